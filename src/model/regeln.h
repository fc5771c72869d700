#pragma once
// The rules of the trick as pure functions of the table: which card the
// player to move may play, and who takes a complete trick. The flow, the
// computer player's look-ahead and the tests all ask these.

#include "model/spielstand.h"

namespace tarnolo {

/// True when the player to move may not play the card in this slot because
/// he must follow the led suit with another open card.
bool MussBedienenMit(const Spielstand& st, int slot);

/// The winner (1 or 2) of the current trick of two cards; the follower is
/// the player to move.
int StichSieger(const Spielstand& st);

/// Lays the card in `slot` into the trick. The first card of a trick sets
/// the suit to follow and passes the move to the other player; after the
/// second the trick is complete and the player to move is the follower.
inline void KarteInStichLegen(Spielstand& st, int slot) {
    st.KartenStatus[slot] = kImStich;
    ++st.KartenImStich;
    st.ObereKarteGespielt = slot > 16;
    st.Stich[st.KartenImStich] = slot;
    if (st.KartenImStich == 1) {
        st.AngespielteFarbe = st.KartenFarbe[slot];
        st.Ausspieler = st.SpielerAmZug;
        st.SpielerAmZug = anderer(st.SpielerAmZug);
    }
}

/// Clears the complete trick once its winner `w` has taken it: the last
/// trick is kept in the order human card first, the played cards are gone,
/// `umdrehen(slot)` turns up the covered card beneath each played upper card,
/// and `w` leads the next trick. The game turns cards up on the table, the
/// look-ahead only in its copy of the state.
template <typename Umdrehen> void StichAbraeumen(Spielstand& st, int w, Umdrehen&& umdrehen) {
    st.KartenImStich = 0;
    const bool menschKamRaus = st.Ausspieler == kMensch;
    st.LetzterStich[1] = menschKamRaus ? st.Stich[1] : st.Stich[2];
    st.LetzterStich[2] = menschKamRaus ? st.Stich[2] : st.Stich[1];
    for (int i = 1; i <= 2; ++i) {
        const int slot = st.Stich[i];
        st.KartenStatus[slot] = kWeg;
        if (slot > 16) {
            umdrehen(slot - 16);
        }
        st.Stich[i] = 0;
    }
    st.LetzterAusspieler = st.Ausspieler;
    st.SpielerAmZug = w;
    ++st.StichZahl;
}

} // namespace tarnolo
