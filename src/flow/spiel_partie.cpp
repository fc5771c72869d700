// The match: the new-match command, continuing the stored match, the match
// points and the match length on the table.

#include "flow/spiel.h"
#include "model/bewertung.h"
#include "options/optionen.h"

namespace tarnolo {

void Spiel::NeuePartieKlick() {
    // A disabled entry means a card is being played or a trick collected; a
    // new deal in the middle of that would leave the old move to finish on
    // the new table.
    if (st.NeuesSpielLaeuft || st.SpielerAmZug == kComputer || st.AutomatikSpiel || st.AnimationLaeuft ||
        !menueEintrag(Menue::m_neues_spiel).aktiv) {
        return;
    }
    st.NeuesSpielLaeuft = true;
    const bool etwasGeschehen =
        st.Augen[1] > 0 || st.Augen[2] > 0 || st.StichZahl > 0 || st.Punkte[1] > 0 || st.Punkte[2] > 0;
    if (etwasGeschehen && st.Punkte[1] < st.OptPunkte && st.Punkte[2] < st.OptPunkte) {
        const bool ja = ports_.dialog.frage(st.TitelText, "Möchtest Du die laufende Partie abbrechen?");
        wennBeendetAbbrechen();
        if (!ja) {
            st.NeuesSpielLaeuft = false;
            return;
        }
    }
    st.Punkte[1] = 0;
    st.Punkte[2] = 0;
    PunkteAnzeigen();
    TipRahmenVerstecken();
    if (!ports_.tisch.anzeigenSichtbar()) {
        AnzeigenEinblenden();
    }
    st.SpielNr = 0;
    st.PartieStatus = st.PartieStatus == 3 ? 2 : 1;
    if (st.PartieFortsetzen) {
        // A broken or finished match in the store gives a new one.
        const GespeichertePartie partie = FortzusetzendePartie(ports_.speicher, st.OptPunkte);
        st.Punkte[1] = partie.punkte1;
        st.Punkte[2] = partie.punkte2;
        st.SpielNr = partie.spielNr;
        st.Vorhand = partie.vorhand == kMensch ? kComputer : kMensch;
    }
    TitelAktualisieren();
    NeuesSpielGeben();
    if (st.PartieFortsetzen) {
        // The restored game kept the forehand it was given; from the next
        // game on the forehand alternates as in any running match.
        st.PartieStatus = 0;
    }
    st.NeuesSpielLaeuft = false;
}

void Spiel::GespeichertePartieFortsetzen() {
    st.PartieFortsetzen = true;
    NeuePartieKlick();
    st.PartieFortsetzen = false;
}

void Spiel::information_anzeigen() {
    ports_.tisch.punkteTooltip(PartieLaengeText(st));
}

void Spiel::PunkteAnzeigen() {
    for (int p = 1; p <= 2; ++p) {
        const int punkte = st.Punkte[p];
        ports_.tisch.punkteAnzeigen(p, punkte <= 99 ? std::to_string(punkte) + " Pkt." : std::to_string(punkte));
    }
}

void Spiel::AnzeigenEinblenden() {
    ports_.tisch.anzeigenEinblenden(st.OptAugen);
}

} // namespace tarnolo
