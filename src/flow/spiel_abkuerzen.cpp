// Shortening a game: the human gives all remaining cards to the computer.

#include "flow/spiel.h"
#include "model/uebersetzen.h"

namespace tarnolo {

namespace {

/// The question: give the game up (up to 60 card points) or cut it short,
/// "jetzt schon" while the human could still reach the next stage of points
/// above what he holds.
std::string AbkuerzenFrage(const Spielstand& st) {
    const int a = st.Augen[1];
    const int schwelle = a == 0 ? 0 : a <= 30 ? 31 : a <= 60 ? 60 : a <= 89 ? 90 : 120;
    const bool schon = 120 - st.Augen[2] >= schwelle;
    if (a <= 60) {
        return schon ? Uebersetzen("Meldung", "Möchtest Du das laufende Spiel wirklich jetzt schon aufgeben?")
                     : Uebersetzen("Meldung", "Möchtest Du das laufende Spiel wirklich aufgeben?");
    }
    return schon ? Uebersetzen("Meldung", "Möchtest Du das laufende Spiel wirklich jetzt schon abkürzen?")
                 : Uebersetzen("Meldung", "Möchtest Du das laufende Spiel wirklich abkürzen?");
}

} // namespace

void Spiel::AbkuerzenKlick() {
    // The entry is enabled only while the human is to move between moves;
    // inside a move (a trick being collected) shortening would end the game
    // under the running move.
    if (ablauf.AnimationLaeuft || st.SpielerAmZug != kMensch || ablauf.AutomatikSpiel ||
        !menueEintrag(Menue::m_aufgabe).aktiv) {
        return;
    }
    if (opt.OptTon) {
        Piepsen();
    }
    const bool ja = ports_.dialog.frage(TitelText, AbkuerzenFrage(st));
    wennBeendetAbbrechen();
    if (!ja) {
        return;
    }
    SpielAbkuerzen();
}

void Spiel::SpielAbkuerzen() {
    protokoll_.abgekuerzt = true;
    ProtokollAblegen();
    st.Augen[2] = 120 - st.Augen[1];
    st.Stiche[2] = 16 - st.Stiche[1];
    st.AbbruchStich = st.StichZahl;
    for (int slot = 1; slot <= kKarten; ++slot) {
        ports_.tisch.karteSichtbar(slot, false);
    }
    AblageLeeren(1);
    AblageLeeren(2);
    st.StichZahl = 16;
    AugenAnzeigen();
    TipRahmenVerstecken();
    ports_.tisch.ereignisseVerarbeiten();
    SpielEnde();
}

} // namespace tarnolo
