#include "flow/fortsetzung.h"

#include "options/optionen.h"

namespace tarnolo {

Fortsetzung WasFortsetzen(const SpeicherPort& speicher, int optPunkte) {
    // FortzusetzendePartie gives an empty match for anything it would not
    // restore, and a finished match is stored as game 0: either way the
    // continued match would start at its first game, a new match in all but
    // name.
    const GespeichertePartie partie = FortzusetzendePartie(speicher, optPunkte);
    if (partie.spielNr <= 0) {
        return {false, "Keine Partie zum Fortsetzen gespeichert"};
    }
    return {true, "Fortsetzen: " + std::to_string(partie.spielNr + 1) + ". Spiel, " + std::to_string(partie.punkte1) +
                      ":" + std::to_string(partie.punkte2)};
}

} // namespace tarnolo
