// The match: the new-match command, continuing the stored match, the match
// points and the match length on the table.

#include "flow/spiel.h"
#include "model/bewertung.h"
#include "model/uebersetzen.h"
#include "options/optionen.h"

namespace tarnolo {

void Spiel::NeuePartieKlick() {
    // A disabled entry means a card is being played or a trick collected; a
    // new deal in the middle of that would leave the old move to finish on
    // the new table.
    if (ablauf.NeuesSpielLaeuft || st.SpielerAmZug == kComputer || ablauf.AutomatikSpiel || ablauf.AnimationLaeuft ||
        !menueEintrag(Menue::m_neues_spiel).aktiv) {
        return;
    }
    ablauf.NeuesSpielLaeuft = true;
    const bool etwasGeschehen =
        st.Augen[1] > 0 || st.Augen[2] > 0 || st.StichZahl > 0 || st.Punkte[1] > 0 || st.Punkte[2] > 0;
    if (etwasGeschehen && st.Punkte[1] < opt.OptPunkte && st.Punkte[2] < opt.OptPunkte) {
        const bool ja =
            ports_.dialog.frage(TitelText, Uebersetzen("Meldung", "Möchtest Du die laufende Partie abbrechen?"));
        wennBeendetAbbrechen();
        if (!ja) {
            ablauf.NeuesSpielLaeuft = false;
            return;
        }
    }
    // A replay running or interrupting a game ends with the match it belonged to.
    wiederholung_ = false;
    unterbrechung_.reset();
    PartieTischVorbereiten(0, 0, 0);
    if (ablauf.PartieFortsetzen) {
        // A broken or finished match in the store gives a new one.
        GespeichertePartie partie = FortzusetzendePartie(ports_.speicher, opt.OptPunkte);
        if (PartieGezaehlt(statistik_, {partie.spielNr, partie.punkte1, partie.punkte2})) {
            // The program ended between counting the match as finished and
            // clearing the store: the match is over.
            partie = {0, 0, 0, partie.vorhand};
        }
        st.Punkte[1] = partie.punkte1;
        st.Punkte[2] = partie.punkte2;
        st.SpielNr = partie.spielNr;
        st.Vorhand = partie.vorhand == kMensch ? kComputer : kMensch;
    }
    // A new match starts its sheet empty; a continued one shows its games.
    SpiellisteKuerzen(statistik_, st.SpielNr);
    TitelAktualisieren();
    NeuesSpielGeben();
    if (ablauf.PartieFortsetzen) {
        // The restored game kept the forehand it was given; from the next
        // game on the forehand alternates as in any running match.
        st.PartieStatus = PartieZustand::Laeuft;
    }
    ablauf.NeuesSpielLaeuft = false;
}

void Spiel::PartieTischVorbereiten(int punkte1, int punkte2, int spielNr) {
    st.Punkte[1] = punkte1;
    st.Punkte[2] = punkte2;
    PunkteAnzeigen();
    TipRahmenVerstecken();
    if (!ports_.tisch.anzeigenSichtbar()) {
        AnzeigenEinblenden();
    }
    st.SpielNr = spielNr;
    st.PartieStatus =
        st.PartieStatus == PartieZustand::Programmstart ? PartieZustand::ErstesSpiel : PartieZustand::NeuePartie;
}

void Spiel::GespeichertePartieFortsetzen() {
    if (LaufendesSpielFortsetzen()) {
        return;
    }
    ablauf.PartieFortsetzen = true;
    NeuePartieKlick();
    ablauf.PartieFortsetzen = false;
}

void Spiel::information_anzeigen() {
    ports_.tisch.punkteTooltip(PartieLaengeText(opt.OptPunkte));
}

void Spiel::PunkteAnzeigen() {
    for (int p = 1; p <= 2; ++p) {
        const int punkte = st.Punkte[p];
        ports_.tisch.punkteAnzeigen(p, punkte <= 99
                                           ? Einsetzen(Uebersetzen("Spiel", "%1 Pkt."), {std::to_string(punkte)})
                                           : std::to_string(punkte));
    }
}

void Spiel::AnzeigenEinblenden() {
    ports_.tisch.anzeigenEinblenden(opt.OptAugen);
}

} // namespace tarnolo
