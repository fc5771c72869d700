// The last-trick command and the content of its window.

#include "letzterstich.h"

#include "spiel.h"

namespace tarnolo {

LetzterStichFenster LetzterStichAnzeige(const Spielstand& st) {
    LetzterStichFenster f;
    f.titel = "Tarnolo " + std::to_string(st.StichZahl) + ". Stich";
    const Bild mensch = Bild::karte(st.KartenWert[st.LetzterStich[1]]);
    const Bild computer = Bild::karte(st.KartenWert[st.LetzterStich[2]]);
    const std::string deine = "Deine Karte";
    const std::string seine = st.SpielerName[2] + "'s Karte";
    if (st.LetzterAusspieler == kMensch) {
        f.links = mensch;
        f.rechts = computer;
        f.nameLinks = deine;
        f.nameRechts = seine;
        f.info = "Du kamst raus.";
    } else {
        f.links = computer;
        f.rechts = mensch;
        f.nameLinks = seine;
        f.nameRechts = deine;
        f.info = st.SpielerName[2] + " kam raus.";
    }
    f.info += std::string(NL) + "Stich ging an " + (st.LetzterGewinner == kMensch ? "Dich." : st.SpielerName[2] + ".");
    return f;
}

void Spiel::LetzterStichKlick() {
    if (st.StichZahl == 0) {
        if (st.OptTon) {
            Piepsen();
        }
        ports_.dialog.meldung(st.TitelText, "Es wurde noch kein kompletter Stich gespielt", MeldungsArt::Information);
        wennBeendetAbbrechen();
        return;
    }
    ports_.dialog.letzterStich(LetzterStichAnzeige(st));
    wennBeendetAbbrechen();
}

} // namespace tarnolo
