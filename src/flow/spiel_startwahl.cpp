// How the game begins after the start screen: a new match, the options
// first and then a new match, or the match stored after the last game.

#include "flow/spiel.h"

namespace tarnolo {

void Spiel::StartWahlAusfuehren() {
    st.PartieFortsetzen = false;
    switch (st.StartWahl) {
    case 1:
        AblageLeeren(1);
        AblageLeeren(2);
        NeuePartieKlick();
        break;
    case 2:
        OptionenKlick();
        AblageLeeren(1);
        AblageLeeren(2);
        NeuePartieKlick();
        break;
    case 3:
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
