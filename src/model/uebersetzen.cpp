#include "model/uebersetzen.h"

#include <atomic>
#include <charconv>
#include <iterator>
#include <vector>

namespace tarnolo {

namespace {

std::atomic<Uebersetzer> aktuellerUebersetzer{nullptr};

} // namespace

void UebersetzerSetzen(Uebersetzer uebersetzer) {
    aktuellerUebersetzer.store(uebersetzer);
}

std::string Uebersetzen(const char* kontext, const char* text) {
    const Uebersetzer uebersetzer = aktuellerUebersetzer.load();
    return uebersetzer == nullptr ? std::string(text) : uebersetzer(kontext, text);
}

std::string Einsetzen(const std::string& vorlage, std::initializer_list<std::string> werte) {
    const std::vector<std::string> liste(werte);
    std::string text;
    text.reserve(vorlage.size());
    for (std::size_t i = 0; i < vorlage.size(); ++i) {
        const bool platzhalter = vorlage[i] == '%' && i + 1 < vorlage.size() && vorlage[i + 1] >= '1' &&
                                 vorlage[i + 1] <= '9' && static_cast<std::size_t>(vorlage[i + 1] - '1') < liste.size();
        if (platzhalter) {
            text += liste[static_cast<std::size_t>(vorlage[i + 1] - '1')];
            ++i;
        } else {
            text += vorlage[i];
        }
    }
    return text;
}

std::string Zehntel(double wert) {
    // std::to_chars, not printf: the program runs under the desktop's C
    // locale, which may write a comma itself.
    char text[48];
    const auto [ende, fehler] = std::to_chars(std::begin(text), std::end(text), wert, std::chars_format::fixed, 1);
    const std::string zahl = fehler == std::errc() ? std::string(text, ende) : std::string();
    const auto punkt = zahl.find('.');
    if (punkt == std::string::npos) {
        return zahl; // inf or nan: nothing to separate
    }
    // The separator is a text of its own, so that each language writes it.
    return Einsetzen(Uebersetzen("Zahlen", "%1,%2"), {zahl.substr(0, punkt), zahl.substr(punkt + 1)});
}

} // namespace tarnolo
