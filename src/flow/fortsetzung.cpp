#include "flow/fortsetzung.h"

#include "model/uebersetzen.h"
#include "options/optionen.h"

namespace tarnolo {

namespace {

Fortsetzung fortsetzungMit(int spielNr, int punkte1, int punkte2) {
    return {true, Einsetzen(Uebersetzen("Spiel", "Fortsetzen: %1. Spiel, %2:%3"),
                            {std::to_string(spielNr), std::to_string(punkte1), std::to_string(punkte2)})};
}

} // namespace

Fortsetzung WasFortsetzen(const SpeicherPort& speicher, int optPunkte,
                          const std::optional<Spielprotokoll>& laufendesSpiel) {
    if (laufendesSpiel) {
        return fortsetzungMit(laufendesSpiel->spielNr, laufendesSpiel->punkte1, laufendesSpiel->punkte2);
    }
    // FortzusetzendePartie gives an empty match for anything it would not
    // restore, and a finished match is stored as game 0: either way the
    // continued match would start at its first game, a new match in all but
    // name.
    const GespeichertePartie partie = FortzusetzendePartie(speicher, optPunkte);
    if (partie.spielNr <= 0) {
        return {false, Uebersetzen("Spiel", "Keine Partie zum Fortsetzen gespeichert")};
    }
    return fortsetzungMit(partie.spielNr + 1, partie.punkte1, partie.punkte2);
}

} // namespace tarnolo
