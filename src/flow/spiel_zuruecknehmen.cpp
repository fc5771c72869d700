// Taking a card back: the record loses the human's last card and the
// computer's answers after it, and the game is dealt again and replayed to
// that point, so the table is the one the record describes, not a repaired
// copy of the one shown.

#include "flow/spiel.h"

namespace tarnolo {

bool Spiel::ZuruecknehmenMoeglich() const {
    return opt.OptZuruecknehmen && nachspiel_ == nullptr && !ablauf.AnimationLaeuft && !ablauf.AutomatikSpiel &&
           !ablauf.TipModus && !ablauf.NeuesSpielLaeuft && st.SpielerAmZug == kMensch && st.KartenImStich < 2 &&
           st.StichZahl < 16 && OhneLetztenMenschenzug(protokoll_).has_value();
}

void Spiel::ZuruecknehmenAktualisieren() {
    menueAktiv(Menue::m_zuruecknehmen, ZuruecknehmenMoeglich());
}

void Spiel::ZuruecknehmenKlick() {
    if (!ZuruecknehmenMoeglich()) {
        return;
    }
    // The replay below replaces protokoll_, so it reads from a copy. The
    // computer's answers on the way follow from the deal number and the move
    // alone: playing the same card again brings the same answers.
    const Spielprotokoll ohne = *OhneLetztenMenschenzug(protokoll_);
    TipRahmenVerstecken();
    ProtokollNachspielen(ohne);
}

} // namespace tarnolo
