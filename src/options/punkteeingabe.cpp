#include "options/punkteeingabe.h"

#include "options/optionen.h"

#include <charconv>
#include <cmath>
#include <system_error>

namespace tarnolo {

namespace {

bool ziffer(char c) {
    return c >= '0' && c <= '9';
}

/// Index of the first character after the digits starting at `i`.
std::size_t ziffernEnde(std::string_view t, std::size_t i) {
    while (i < t.size() && ziffer(t[i])) {
        ++i;
    }
    return i;
}

} // namespace

PunkteEingabe PunkteEingabePruefen(std::string_view eingabe) {
    PunkteEingabe ergebnis;
    std::size_t i = 0;
    while (i < eingabe.size() && (eingabe[i] == ' ' || eingabe[i] == '\t')) {
        ++i;
    }
    const bool negativ = i < eingabe.size() && eingabe[i] == '-';
    if (i < eingabe.size() && (eingabe[i] == '-' || eingabe[i] == '+')) {
        ++i;
    }
    const std::size_t anfang = i;
    i = ziffernEnde(eingabe, i);
    std::size_t ziffern = i - anfang;
    bool offenerPunkt = false;
    if (i < eingabe.size() && eingabe[i] == '.') {
        const std::size_t bruch = ziffernEnde(eingabe, i + 1);
        offenerPunkt = bruch == i + 1;
        ziffern += bruch - (i + 1);
        i = bruch;
    }
    if (ziffern == 0) {
        return ergebnis;
    }
    // An exponent counts only with its digits; "1e" or "1e-" at the end of
    // the entry is an exponent still being typed.
    bool offenerExponent = false;
    if (i < eingabe.size() && (eingabe[i] == 'e' || eingabe[i] == 'E')) {
        std::size_t j = i + 1;
        if (j < eingabe.size() && (eingabe[j] == '-' || eingabe[j] == '+')) {
            ++j;
        }
        const std::size_t ende = ziffernEnde(eingabe, j);
        if (ende > j) {
            i = ende;
        } else {
            offenerExponent = ende == eingabe.size();
        }
    }
    // from_chars takes no plus sign, and no locale decides the decimal point.
    static const Bereich bereich = ZahlBereich(*OptionZuSchluessel("Punkte"));
    std::string zahl = negativ ? "-" : "";
    zahl.append(eingabe.substr(anfang, i - anfang));
    double wert = 0;
    const auto [ende, fehler] = std::from_chars(zahl.data(), zahl.data() + zahl.size(), wert);
    const bool imBereich = wert >= bereich.von && wert < bereich.bis + 1.0;
    if (fehler != std::errc() || ende != zahl.data() + zahl.size() || !imBereich) {
        return ergebnis;
    }
    ergebnis.punkte = static_cast<int>(std::floor(wert));
    ergebnis.text = std::to_string(ergebnis.punkte);
    const bool unfertig = (offenerPunkt && i == eingabe.size()) || offenerExponent;
    ergebnis.art = unfertig ? PunkteEingabe::Art::Unfertig : PunkteEingabe::Art::Gueltig;
    return ergebnis;
}

} // namespace tarnolo
