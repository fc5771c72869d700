#include "hellseher.h"

#include "options/kopplungen.h"

namespace tarnolo {

int HellseherSitz::karteWaehlen() {
    const Spielstand& st = sim_.stand();
    loeser_.vorbereiten(st, WertungAus(sim_.optionen()));
    return loeser_.BesteKarte(st);
}

int HellseherSitz::trumpfWaehlen(int von, int /*bis*/) {
    const int ich = BesitzerVonSlot(von);
    Spielstand tisch = sim_.stand();
    const Optionen& opt = sim_.optionen();
    const Wertung wertung = WertungAus(opt);
    // The game as it begins once trump is named: the lower cards covered, the
    // upper ones open, the forehand to lead.
    for (int slot = 1; slot <= kKarten; ++slot) {
        tisch.KartenStatus[slot] = slot <= 16 ? kVerdeckt : kOffen;
    }
    tisch.Vorhand = ich;
    tisch.SpielerAmZug = ich;
    tisch.StichZahl = 0;
    tisch.KartenImStich = 0;
    tisch.Augen = {};
    tisch.Stiche = {};
    int beste = 0;
    double besterWert = 0;
    for (int t = 1; t <= (opt.OptGrand ? kGrand : 4); ++t) {
        KartenwerteSetzen(tisch);
        tisch.Trumpf = t;
        BubenZuTrumpf(tisch);
        loeser_.vorbereiten(tisch, wertung);
        // A later trump needs its value only when it beats the best so far.
        const double wert = beste == 0 ? loeser_.Wert(tisch, ich) : loeser_.WertUeber(tisch, ich, besterWert);
        if (beste == 0 || wert > besterWert) {
            beste = t;
            besterWert = wert;
        }
    }
    return beste;
}

} // namespace tarnolo
