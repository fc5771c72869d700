// How the game begins after the start screen: a new match, the options
// first and then a new match, or the match stored after the last game.

#include "flow/spiel.h"

namespace tarnolo {

void Spiel::StartWahlAusfuehren(StartKnopf StartWahl) {
    ablauf.PartieFortsetzen = false;
    switch (StartWahl) {
    case StartKnopf::NeuePartie:
        AblageLeeren(1);
        AblageLeeren(2);
        NeuePartieKlick();
        break;
    case StartKnopf::OptionenZuerst:
        OptionenKlick();
        AblageLeeren(1);
        AblageLeeren(2);
        NeuePartieKlick();
        break;
    case StartKnopf::Fortsetzen:
        AblageLeeren(1);
        AblageLeeren(2);
        GespeichertePartieFortsetzen();
        break;
    default:
        // Nothing has been dealt yet, so the program ends without asking.
        BeendenKlick();
        break;
    }
}

} // namespace tarnolo
