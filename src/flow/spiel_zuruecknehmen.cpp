// Taking a card back: the record loses the human's last card and the
// computer's answers after it, and the game is dealt again and replayed to
// that point, so the table is the one the record describes, not a repaired
// copy of the one shown. Restoring replays the longer record the same way.

#include "flow/spiel.h"

#include <algorithm>

namespace tarnolo {

bool Spiel::RuecknahmeFrei() const {
    return opt.OptZuruecknehmen && nachspiel_ == nullptr && !ablauf.AnimationLaeuft && !ablauf.AutomatikSpiel &&
           !ablauf.TipModus && !ablauf.NeuesSpielLaeuft && st.SpielerAmZug == kMensch && st.KartenImStich < 2 &&
           st.StichZahl < 16;
}

bool Spiel::ZuruecknehmenMoeglich() const {
    return RuecknahmeFrei() && OhneLetztenMenschenzug(protokoll_).has_value();
}

bool Spiel::FuehrtWeiter(const Spielprotokoll& wieder) const {
    return wieder.blattnummer == protokoll_.blattnummer && wieder.zuege.size() > protokoll_.zuege.size() &&
           std::equal(protokoll_.zuege.begin(), protokoll_.zuege.end(), wieder.zuege.begin());
}

void Spiel::WiederherstellbareKuerzen() {
    // A card played by hand either walks the way of the kept plays (the same
    // card again, answered alike) or leaves it; records it reached or left
    // have nothing left to bring back.
    while (!wiederherstellbar_.empty() && !FuehrtWeiter(wiederherstellbar_.back())) {
        wiederherstellbar_.pop_back();
    }
}

bool Spiel::WiederherstellenMoeglich() const {
    return RuecknahmeFrei() && !wiederherstellbar_.empty() && FuehrtWeiter(wiederherstellbar_.back());
}

void Spiel::ZuruecknehmenAktualisieren() {
    menueAktiv(Menue::m_zuruecknehmen, ZuruecknehmenMoeglich());
    menueAktiv(Menue::m_wiederherstellen, WiederherstellenMoeglich());
}

void Spiel::ZuruecknehmenKlick() {
    if (!ZuruecknehmenMoeglich()) {
        return;
    }
    // The replay below replaces protokoll_, so it reads from a copy. The
    // computer's answers on the way follow from the deal number and the move
    // alone: playing the same card again brings the same answers.
    const Spielprotokoll ohne = *OhneLetztenMenschenzug(protokoll_);
    wiederherstellbar_.push_back(protokoll_);
    TipRahmenVerstecken();
    ProtokollNachspielen(ohne);
}

void Spiel::WiederherstellenKlick() {
    if (!WiederherstellenMoeglich()) {
        return;
    }
    Spielprotokoll wieder = std::move(wiederherstellbar_.back());
    wiederherstellbar_.pop_back();
    // A card was taken back in this game, whatever comes back now.
    wieder.zurueckgenommen = true;
    TipRahmenVerstecken();
    ProtokollNachspielen(wieder);
}

} // namespace tarnolo
