// Naming trump: the human through the trump choice window, the computer by
// its own choice, then the announcement box and the trump symbol.

#include "flow/spiel.h"
#include "flow/zeiten.h"

namespace tarnolo {

void Spiel::TrumpfBestimmen() {
    if (st.Vorhand == kMensch) {
        while (ports_.tisch.istMinimiert() && !ports_.tisch.programmEndet()) {
            ports_.tisch.ereignisseVerarbeiten();
            Warten(0.05);
        }
        st.Trumpf = ports_.dialog.trumpfWahl();
        wennBeendetAbbrechen();
    } else {
        const int vorgabe = beobachter_ != nullptr ? beobachter_->trumpfVorgeben() : 0;
        st.Trumpf = vorgabe != 0 ? vorgabe : TrumpfNachStaerke(st, zufall_, 17, 20);
    }
}

void Spiel::TrumpfAnsage() {
    if (st.OptSprache && !st.TonAus) {
        const int wurf = zufall_.zahl(3);
        if (wurf < 3) {
            StimmeAbspielen(wurf == 1 ? "IchProbier" : "WirSpielen", true);
            Warten(zeiten::kNachAnsage);
        }
    }
    st.TrumpfBoxHinweis = false;
    TrumpfBoxZeigen();
}

void Spiel::TrumpfBoxZeigen() {
    const std::string& name = st.SpielerName[st.Vorhand];
    const std::string text = st.Trumpf == kGrand ? name + " spielt Grand!"
                                                 : name + " bestimmt " + TrumpfName(st, st.Trumpf) + " zum Trumpf!";
    TrumpfBoxZeigen(text);
}

void Spiel::TrumpfBoxZeigen(const std::string& text) {
    TrumpfBox box;
    box.titel = st.TitelText;
    box.text = text;
    box.bildIndex = st.OptKartensatz == 2 ? st.Trumpf + 5 : st.Trumpf;
    box.bildName = st.TrumpfNamen[box.bildIndex];
    box.schliesstSelbst = !st.OptOK;
    if (!st.TonAus) {
        if (st.TrumpfBoxHinweis && st.OptTon) {
            StimmeAbspielen("Fehlbedient", false);
        } else if (!st.TrumpfBoxHinweis && st.OptSprache) {
            TrumpfSprechen(st.Trumpf);
        }
    }
    ports_.tisch.ansagen(text);
    ports_.dialog.trumpfBox(box);
    wennBeendetAbbrechen();
}

void Spiel::TrumpfSymbolSetzen() {
    const int index = st.OptKartensatz == 2 ? st.Trumpf + 5 : st.Trumpf;
    ports_.tisch.trumpfSymbol(index, st.Vorhand, TrumpfName(st, st.Trumpf));
}

} // namespace tarnolo
