#include "model/spielstand.h"

namespace tarnolo {

Spielstand::Spielstand() {
    SpielerName[1] = "Anwender";
    SpielerName[2] = "Computer";
    TexteFuellen(*this);
}

void KartenwerteSetzen(Spielstand& s) {
    for (int slot = 1; slot <= kKarten; ++slot) {
        const int v = s.KartenWert[slot];
        s.KartenFarbe[slot] = KartenGruppe(v);
        s.KartenRang[slot] = KartenStaerke(v);
        s.KartenAugen[slot] = KartenAugenVon(v);
    }
}

void BesitzerSetzen(Spielstand& s) {
    for (int slot = 1; slot <= kKarten; ++slot) {
        s.KartenBesitzer[slot] = BesitzerVonSlot(slot);
    }
}

void BubenZuTrumpf(Spielstand& s) {
    for (int slot = 1; slot <= kKarten; ++slot) {
        if (s.KartenFarbe[slot] == 5) {
            s.KartenFarbe[slot] = s.Trumpf;
        }
    }
}

void OffeneKartenMerken(Spielstand& s) {
    for (int slot = 1; slot <= kKarten; ++slot) {
        if (s.KartenStatus[slot] == kOffen) {
            s.Aufgedeckt[slot] = slot <= 16 ? 1 : 2;
        }
    }
}

void TexteFuellen(Spielstand& s) {
    static const char* const trumpf[10] = {"Karo",     "Herz", "Pik",  "Kreuz",   "Grand",
                                           "Schellen", "Rot",  "Grün", "Eicheln", "Grand"};
    for (int i = 1; i <= 10; ++i) {
        s.TrumpfNamen[i] = trumpf[i - 1];
    }
    s.ZahlWorte = {"einen", "einem", "zwei", "drei", "vier",  "fünf",     "sechs", "sieben",
                   "acht",  "neun",  "zehn", "elf",  "zwölf", "dreizehn", "vieren"};
    static const char* const stimmen[9] = {"Karo", "Herz", "Pik", "Kreuz", "", "Schellen", "Rot", "Gruen", "Eicheln"};
    for (int i = 1; i <= 9; ++i) {
        s.StimmNamen[i] = stimmen[i - 1];
    }
}

std::string ZahlWortWaehlen(const Spielstand& s, int n, bool mitSpitzen) {
    if (n == 1 && !mitSpitzen) {
        return s.ZahlWorte[0];
    }
    if (n == 4 && mitSpitzen) {
        return s.ZahlWorte[14];
    }
    if (n < 0 || n > 14) {
        return std::to_string(n);
    }
    return s.ZahlWorte[static_cast<std::size_t>(n)];
}

std::string TrumpfName(const Spielstand& s, int t) {
    return s.TrumpfNamen[s.OptKartensatz == 2 ? t + 5 : t];
}

} // namespace tarnolo
