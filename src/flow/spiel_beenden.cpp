// Ending the program from the menu, the start screen or the match result.

#include "flow/spiel.h"

namespace tarnolo {

void Spiel::BeendenKlick() {
    // Nothing to lose before the first deal; in the match result window the
    // user has already said yes.
    if (st.PartieStatus != PartieZustand::Programmstart && !ablauf.BeendenBestaetigt) {
        const bool ja = ports_.dialog.frage(TitelText, texte::BeendenFrage);
        wennBeendetAbbrechen();
        if (!ja) {
            return;
        }
    }
    ports_.tisch.beenden();
    throw ProgrammEndet{};
}

namespace texte {

const char* const BeendenFrage = "Möchtest Du Tarnolo wirklich beenden?";
const char* const GameOver = "Game\nover";

} // namespace texte

} // namespace tarnolo
