/*
 * Plays cards on a Spielstand the way the game does, for the look-ahead. KarteLegen puts one card
 * into the trick and settles a full trick. ErlaubteKarten lists the moves a player may make. Lage
 * saves the fields that playing changes so a table can be set back. Vorausspieler plays its own
 * copy of the table on, with a Profi Computerspieler choosing for whoever is to move.
 */
#include "computer/vorausspiel.h"

#include "model/regeln.h"

namespace tarnolo {

namespace {

constexpr int kProfi = 2;

// The trick is complete: its winner takes the points and leads next, and the
// covered card beneath each played upper card is turned up.
void stichSchliessen(Spielstand& st) {
    const int w = StichSieger(st);
    ++st.Stiche[w];
    st.LetzterGewinner = w;
    st.Augen[w] += st.KartenAugen[st.Stich[1]] + st.KartenAugen[st.Stich[2]];
    StichAbraeumen(st, w, [&st](int unten) { st.KartenStatus[unten] = kOffen; });
}

} // namespace

void KarteLegen(Spielstand& st, int slot) {
    KarteInStichLegen(st, slot);
    // Two cards make a trick, so the second card closes it, and the winner then leads.
    if (st.KartenImStich == 2) {
        stichSchliessen(st);
    }
}

int ErlaubteKarten(const Spielstand& st, std::array<int, kKarten>& slots) {
    int n = 0;
    for (int s = 1; s <= kKarten; ++s) {
        // A slot is allowed when it is open, belongs to the mover, and MussBedienenMit does not
        // bar it. Scanning upward keeps the list in ascending order.
        if (st.KartenStatus[s] == kOffen && st.KartenBesitzer[s] == st.SpielerAmZug && !MussBedienenMit(st, s)) {
            slots[static_cast<std::size_t>(n++)] = s;
        }
    }
    return n;
}

// von and setzen must name the same fields. A field that playing changes but is left out here
// would not be restored by setzen.
Lage Lage::von(const Spielstand& st) {
    Lage l;
    l.KartenStatus = st.KartenStatus;
    l.Aufgedeckt = st.Aufgedeckt;
    l.KartenImStich = st.KartenImStich;
    l.Stich = st.Stich;
    l.Ausspieler = st.Ausspieler;
    l.AngespielteFarbe = st.AngespielteFarbe;
    l.ObereKarteGespielt = st.ObereKarteGespielt;
    l.LetzterStich = st.LetzterStich;
    l.LetzterAusspieler = st.LetzterAusspieler;
    l.LetzterGewinner = st.LetzterGewinner;
    l.SpielerAmZug = st.SpielerAmZug;
    l.StichZahl = st.StichZahl;
    l.Augen = st.Augen;
    l.Stiche = st.Stiche;
    return l;
}

void Lage::setzen(Spielstand& st) const {
    st.KartenStatus = KartenStatus;
    st.Aufgedeckt = Aufgedeckt;
    st.KartenImStich = KartenImStich;
    st.Stich = Stich;
    st.Ausspieler = Ausspieler;
    st.AngespielteFarbe = AngespielteFarbe;
    st.ObereKarteGespielt = ObereKarteGespielt;
    st.LetzterStich = LetzterStich;
    st.LetzterAusspieler = LetzterAusspieler;
    st.LetzterGewinner = LetzterGewinner;
    st.SpielerAmZug = SpielerAmZug;
    st.StichZahl = StichZahl;
    st.Augen = Augen;
    st.Stiche = Stiche;
}

// profi_ is built on tisch_ and opt_, so those two members must stay declared before it.
Vorausspieler::Vorausspieler(const Spielstand& st, const Optionen& opt, Zufall& zufall)
    : tisch_(st), opt_(opt), profi_(tisch_, opt_, zufall, *this) {
    opt_.OptStaerke = kProfi;
}

void Vorausspieler::zuEndeSpielen() {
    spielenBis(16);
}

void Vorausspieler::spielenBis(int stiche) {
    // Each pass plays one card for whoever is to move. A table already at `stiche` tricks is left
    // unchanged.
    while (tisch_.StichZahl < stiche) {
        KarteLegen(tisch_, profi_.KarteWaehlen());
    }
}

} // namespace tarnolo
