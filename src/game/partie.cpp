// The match: the new-match command, the match points and the match length.

#include "spiel.h"

namespace tarnolo {

void Spiel::NeuePartieKlick() {
    if (st.NeuesSpielLaeuft || st.SpielerAmZug == kComputer || st.AutomatikSpiel || st.AnimationLaeuft) {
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
        st.Punkte[1] = std::stoi(ports_.speicher.lesen("Punkte1", "0"));
        st.Punkte[2] = std::stoi(ports_.speicher.lesen("Punkte2", "0"));
        st.SpielNr = std::stoi(ports_.speicher.lesen("SpielNr", "0"));
        st.Vorhand = ports_.speicher.lesen("Vorhand", "0") == "1" ? 2 : 1;
    }
    TitelAktualisieren();
    NeuesSpielGeben();
    st.NeuesSpielLaeuft = false;
}

void Spiel::information_anzeigen() {
    ports_.tisch.punkteTooltip("Partie endet bei " + std::to_string(st.OptPunkte) +
                               (st.OptPunkte == 1 ? " Punkt" : " Punkten"));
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
