// Ending the program from the menu, the start screen or the match result.

#include "flow/spiel.h"
#include "model/uebersetzen.h"

namespace tarnolo {

void Spiel::BeendenKlick() {
    // Nothing to lose before the first deal; in the match result window the
    // user has already said yes.
    if (st.PartieStatus != PartieZustand::Programmstart && !ablauf.BeendenBestaetigt) {
        const bool ja = ports_.dialog.frage(TitelText, Uebersetzen("Meldung", texte::BeendenFrage));
        wennBeendetAbbrechen();
        if (!ja) {
            return;
        }
    }
    ports_.tisch.beenden();
    throw ProgrammEndet{};
}

namespace texte {

const char* const BeendenFrage = TARNOLO_TEXT("Meldung", "Möchtest Du Tarnolo wirklich beenden?");
const char* const GameOver = "Game\nover";

} // namespace texte

} // namespace tarnolo
