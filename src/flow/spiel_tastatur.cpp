// Keyboard play: a frame over the human's eight piles, moved by the arrow
// keys; Space or Enter plays the top card of the framed pile through the same
// acceptance test as a mouse click.

#include "flow/spiel.h"
#include "flow/tasten.h"

namespace tarnolo {

namespace {

constexpr int kErsterStapel = 9;
constexpr int kLetzterStapel = 16;
constexpr int kStapelJeReihe = 4;
constexpr int kObereReiheBis = kErsterStapel + kStapelJeReihe - 1;

// The pile the frame goes to from pile p, or 0 for a key that moves nothing.
// Left and right run through both rows as one ring (12 -> 13, 16 -> 9); up
// and down switch rows in the same column.
int Zielstapel(int p, int taste) {
    // Before the frame was ever placed the first pile stands in, for up and
    // down too, so the frame can never land on one of the computer's piles.
    if (p == 0) {
        p = kErsterStapel;
    }
    switch (taste) {
    case tasten::Links:
        return p - 1 < kErsterStapel ? kLetzterStapel : p - 1;
    case tasten::Rechts:
        return p + 1 > kLetzterStapel ? kErsterStapel : p + 1;
    case tasten::Hoch:
    case tasten::Runter:
        return p <= kObereReiheBis ? p + kStapelJeReihe : p - kStapelJeReihe;
    default:
        return 0;
    }
}

} // namespace

void Spiel::TasteGedrueckt(int taste) {
    if (!opt.OptTastatur) {
        return;
    }
    const int ziel = Zielstapel(tastaturStapel_, taste);
    if (ziel != 0) {
        TipRahmenZeigen(ziel);
    }
}

bool Spiel::ZeichenGetippt(int zeichen) {
    if (zeichen != tasten::Leertaste && zeichen != tasten::Eingabe) {
        return false;
    }
    if (!opt.OptTastatur) {
        return true;
    }
    // The open card is always the top of its pile: the upper card while the
    // lower one is still covered, else the turned-up lower card. Pile 0 (the
    // frame never placed) reads as an empty pile.
    const int p = tastaturStapel_;
    if (st.KartenStatus[p] == kVerdeckt) {
        KlickAufKarte(p + kKarten / 2);
    } else if (st.KartenStatus[p] == kOffen) {
        KlickAufKarte(p);
    }
    return true;
}

void Spiel::TipRahmenStart() {
    if (st.SpielerAmZug == kMensch) {
        tastaturStapel_ = kErsterStapel;
        TipRahmenZeigen(kErsterStapel);
    }
}

} // namespace tarnolo
