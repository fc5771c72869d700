/*
 * Decides legal plays and trick winners from the slot tables alone.
 */
#include "model/regeln.h"

namespace tarnolo {

bool MussBedienenMit(const Spielstand& st, int slot) {
    // Only the second card of a trick is bound, and a card that follows the led suit is allowed.
    // Jacks count as the trump suit once BubenZuTrumpf has run.
    if (st.KartenImStich != 1 || st.KartenFarbe[slot] == st.AngespielteFarbe) {
        return false;
    }
    for (int s = 1; s <= kKarten; ++s) {
        // Only the mover's open cards count; covered cards are not considered.
        if (s != slot && st.KartenBesitzer[s] == st.SpielerAmZug && st.KartenStatus[s] == kOffen &&
            st.KartenFarbe[s] == st.AngespielteFarbe) {
            return true;
        }
    }
    return false;
}

int StichSieger(const Spielstand& st) {
    const int folger = st.SpielerAmZug;
    const int fuehrer = anderer(folger);
    const int l = st.Stich[1];
    const int f = st.Stich[2];
    // Each trump jack's bit (128..1024) is above every suit card's bit (1..64), so a jack beats
    // any other trump.
    const bool hoeher = st.KartenRang[f] >= st.KartenRang[l];
    if (st.AngespielteFarbe == st.Trumpf) {
        return st.KartenFarbe[f] == st.Trumpf && hoeher ? folger : fuehrer;
    }
    if (st.KartenFarbe[f] == st.Trumpf) {
        return folger;
    }
    if (st.KartenFarbe[f] != st.AngespielteFarbe) {
        return fuehrer;
    }
    return hoeher ? folger : fuehrer;
}

} // namespace tarnolo
