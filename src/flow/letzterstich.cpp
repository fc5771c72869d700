// The last-trick command and the content of its window.

#include "flow/letzterstich.h"

#include "flow/spiel.h"
#include "flow/vorlesen.h"
#include "model/uebersetzen.h"

namespace tarnolo {

LetzterStichFenster LetzterStichAnzeige(const Spielstand& st, const std::string& computerName, int kartensatz) {
    LetzterStichFenster f;
    f.titel = Einsetzen(Uebersetzen("Spiel", "Tarnolo %1. Stich"), {std::to_string(st.StichZahl)});
    // LetzterStich is indexed by player (kMensch 1, kComputer 2) and holds slots, and KartenWert
    // turns each slot into its card value.
    const int mensch = st.KartenWert[st.LetzterStich[1]];
    const int computer = st.KartenWert[st.LetzterStich[2]];
    const std::string& name = computerName;
    // Whoever led is shown on the left, so both the pictures and the names are swapped by this one
    // flag.
    const bool menschKamRaus = st.LetzterAusspieler == kMensch;
    f.links = Bild::karte(menschKamRaus ? mensch : computer);
    f.rechts = Bild::karte(menschKamRaus ? computer : mensch);
    f.nameLinks = KarteVon(menschKamRaus ? kMensch : kComputer, name);
    f.nameRechts = KarteVon(menschKamRaus ? kComputer : kMensch, name);
    f.karteLinks = KartenName(f.links.wert, kartensatz);
    f.karteRechts = KartenName(f.rechts.wert, kartensatz);
    f.info = menschKamRaus ? Uebersetzen("Spiel", "Du kamst raus.")
                           : Einsetzen(Uebersetzen("Spiel", "%1 kam raus."), {name});
    // A second line names who took the trick.
    f.info += std::string(NL) + StichGingAn(st.LetzterGewinner, name);
    return f;
}

void Spiel::LetzterStichKlick() {
    // Before the first trick is complete there is nothing to show, so there is only a beep (if
    // sound is on) and a message.
    if (st.StichZahl == 0) {
        if (opt.OptTon) {
            Piepsen();
        }
        ports_.dialog.meldung(TitelText, Uebersetzen("Spiel", "Es wurde noch kein kompletter Stich gespielt"),
                              MeldungsArt::Information);
        wennBeendetAbbrechen();
        return;
    }
    ports_.dialog.letzterStich(LetzterStichAnzeige(st, opt.SpielerName[2], ablauf.BildKartensatz));
    wennBeendetAbbrechen();
}

} // namespace tarnolo
