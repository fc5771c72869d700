/*
 * Derives the per-slot data. KartenwerteSetzen must run before BubenZuTrumpf, which overwrites the
 * jacks' group 5; running KartenwerteSetzen again afterward resets the jacks to 5.
 */
#include "model/spielstand.h"

namespace tarnolo {

void KartenwerteSetzen(Spielstand& s) {
    for (int slot = 1; slot <= kKarten; ++slot) {
        const int v = s.KartenWert[slot];
        s.KartenFarbe[slot] = KartenGruppe(v);
        s.KartenRang[slot] = KartenStaerke(v);
        s.KartenAugen[slot] = KartenAugenVon(v);
    }
}

void BesitzerSetzen(Spielstand& s) {
    for (int slot = 1; slot <= kKarten; ++slot) {
        s.KartenBesitzer[slot] = BesitzerVonSlot(slot);
    }
}

void BubenZuTrumpf(Spielstand& s) {
    for (int slot = 1; slot <= kKarten; ++slot) {
        // In a Grand (Trumpf 5) this leaves the jacks unchanged.
        if (s.KartenFarbe[slot] == 5) {
            s.KartenFarbe[slot] = s.Trumpf;
        }
    }
}

void OffeneKartenMerken(Spielstand& s) {
    for (int slot = 1; slot <= kKarten; ++slot) {
        if (s.KartenStatus[slot] == kOffen) {
            // Only open slots are written; marks already on the other slots stay as they were.
            s.Aufgedeckt[slot] = slot <= 16 ? 1 : 2;
        }
    }
}

} // namespace tarnolo
