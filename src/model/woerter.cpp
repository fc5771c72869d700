#include "model/woerter.h"

#include <initializer_list>

namespace tarnolo {

namespace {

template <int N> Tabelle<std::string, N> tabelle(std::initializer_list<const char*> woerter) {
    Tabelle<std::string, N> t;
    int i = 0;
    for (const char* wort : woerter) {
        t[++i] = wort;
    }
    return t;
}

} // namespace

const Tabelle<std::string, 10> TrumpfNamen =
    tabelle<10>({"Karo", "Herz", "Pik", "Kreuz", "Grand", "Schellen", "Rot", "Grün", "Eicheln", "Grand"});

const std::array<std::string, 15> ZahlWorte = {"einen", "einem", "zwei", "drei", "vier",  "fünf",     "sechs", "sieben",
                                               "acht",  "neun",  "zehn", "elf",  "zwölf", "dreizehn", "vieren"};

const Tabelle<std::string, 9> StimmNamen =
    tabelle<9>({"Karo", "Herz", "Pik", "Kreuz", "", "Schellen", "Rot", "Gruen", "Eicheln"});

std::string ZahlWortWaehlen(int n, bool mitSpitzen) {
    if (n == 1 && !mitSpitzen) {
        return ZahlWorte[0];
    }
    if (n == 4 && mitSpitzen) {
        return ZahlWorte[14];
    }
    if (n < 0 || n > 14) {
        return std::to_string(n);
    }
    return ZahlWorte[static_cast<std::size_t>(n)];
}

std::string TrumpfName(int kartensatz, int t) {
    return TrumpfNamen[kartensatz == 2 ? t + 5 : t];
}

} // namespace tarnolo
