#include "options/sprache.h"

namespace tarnolo {

namespace {

bool istDeutsch(std::string_view name) {
    const std::string_view sprache = name.substr(0, name.find_first_of("-_"));
    return sprache == "de" || sprache == "DE";
}

} // namespace

Sprache SpracheWaehlen(int wahl, const std::vector<std::string>& desktopSprachen) {
    switch (wahl) {
    case kSpracheDeutsch:
        return Sprache::Deutsch;
    case kSpracheEnglisch:
        return Sprache::Englisch;
    default:
        return !desktopSprachen.empty() && istDeutsch(desktopSprachen.front()) ? Sprache::Deutsch : Sprache::Englisch;
    }
}

std::string_view SprachKuerzel(Sprache sprache) {
    return sprache == Sprache::Englisch ? "en" : "de";
}

} // namespace tarnolo
