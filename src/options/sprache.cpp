#include "options/sprache.h"

#include <atomic>

namespace tarnolo {

namespace {

std::atomic<Sprache> inGebrauch{Sprache::Deutsch};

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

void SpracheInGebrauchSetzen(Sprache sprache) {
    inGebrauch.store(sprache);
}

Sprache SpracheInGebrauch() {
    return inGebrauch.load();
}

std::string_view SprachKuerzel(Sprache sprache) {
    return sprache == Sprache::Englisch ? "en" : "de";
}

} // namespace tarnolo
