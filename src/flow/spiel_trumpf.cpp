// Naming trump: the human through the trump choice window, the computer by
// its own choice, then the announcement box and the trump symbol.

#include "flow/spiel.h"
#include "flow/zeiten.h"
#include "model/uebersetzen.h"

namespace tarnolo {

// The seed for move 0 is set first, so the computer's trump depends on the deal alone. A replay
// that recorded a trump takes it and keeps replaying; otherwise the replay stops here. The human
// chooses in a dialog; for the computer an observer's choice comes first and TrumpfNachStaerke
// decides otherwise.
void Spiel::TrumpfBestimmen() {
    ZugZufall(0);
    if (nachspiel_ != nullptr && nachspiel_->trumpf != 0) {
        st.Trumpf = nachspiel_->trumpf;
        return;
    }
    // Kept before trump was named: from here the game goes on as dealt.
    NachspielBeenden();
    if (st.Vorhand == kMensch) {
        // Polls every 0.05 seconds until the window is no longer minimized or the program is
        // ending.
        while (ports_.tisch.istMinimiert() && !ports_.tisch.programmEndet()) {
            ports_.tisch.ereignisseVerarbeiten();
            Warten(0.05);
        }
        st.Trumpf = ports_.dialog.trumpfWahl();
        wennBeendetAbbrechen();
    } else {
        const int vorgabe = beobachter_ != nullptr ? beobachter_->trumpfVorgeben() : 0;
        st.Trumpf = vorgabe != 0 ? vorgabe : TrumpfNachStaerke(st, opt, zufall_, 17, 20);
    }
}

void Spiel::TrumpfAnsage() {
    if (opt.OptSprache && !ablauf.TonAus) {
        // A throw of 1 or 2 plays one of the two voice lines; a 3 says nothing.
        const int wurf = zufall_.zahl(3);
        if (wurf < 3) {
            StimmeAbspielen(wurf == 1 ? "IchProbier" : "WirSpielen", true);
            Warten(zeiten::kNachAnsage);
        }
    }
    ablauf.TrumpfBoxHinweis = false;
    TrumpfBoxZeigen();
}

void Spiel::TrumpfBoxZeigen() {
    const std::string& name = opt.SpielerName[st.Vorhand];
    const std::string text = st.Trumpf == kGrand ? Einsetzen(Uebersetzen("Spiel", "%1 spielt Grand!"), {name})
                                                 : Einsetzen(Uebersetzen("Spiel", "%1 bestimmt %2 zum Trumpf!"),
                                                             {name, TrumpfName(opt.OptKartensatz, st.Trumpf)});
    TrumpfBoxZeigen(text);
}

void Spiel::TrumpfBoxZeigen(const std::string& text) {
    TrumpfBox box;
    box.titel = TitelText;
    box.text = text;
    // Card set 2 takes the picture index shifted by 5, the same way TrumpfSymbolSetzen does.
    box.bildIndex = opt.OptKartensatz == 2 ? st.Trumpf + 5 : st.Trumpf;
    box.bildName = TrumpfName(opt.OptKartensatz, st.Trumpf);
    box.schliesstSelbst = !opt.OptOK;
    if (!ablauf.TonAus) {
        // A follow-suit hint plays the "Fehlbedient" sound when sound is on; an ordinary
        // announcement speaks the trump when speech is on.
        if (ablauf.TrumpfBoxHinweis && opt.OptTon) {
            StimmeAbspielen("Fehlbedient", false);
        } else if (!ablauf.TrumpfBoxHinweis && opt.OptSprache) {
            TrumpfSprechen(st.Trumpf);
        }
    }
    ports_.tisch.ansagen(text);
    ports_.dialog.trumpfBox(box);
    wennBeendetAbbrechen();
}

void Spiel::TrumpfSymbolSetzen() {
    const int index = opt.OptKartensatz == 2 ? st.Trumpf + 5 : st.Trumpf;
    ports_.tisch.trumpfSymbol(index, st.Vorhand, TrumpfName(opt.OptKartensatz, st.Trumpf));
}

} // namespace tarnolo
