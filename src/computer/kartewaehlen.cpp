#include "computerspieler.h"

namespace tarnolo {

int Computerspieler::ZufallsKarte() {
    for (;;) {
        const int slot = static_cast<int>(zufall_.r() * 32) + 1;
        if (st_.KartenStatus[slot] == kOffen && st_.KartenBesitzer[slot] == st_.SpielerAmZug) {
            return slot;
        }
    }
}

// The tactics are not written yet: the choice is the random fallback, drawn
// among the cards of the led suit while the mover must follow it.
int Computerspieler::KarteWaehlen() {
    OffeneKartenMerken(st_);
    if (st_.KartenImStich == 1) {
        for (;;) {
            const int slot = ZufallsKarte();
            if (st_.KartenFarbe[slot] == st_.AngespielteFarbe) {
                return slot;
            }
            bool bedienbar = false;
            for (int s = 1; s <= kKarten; ++s) {
                bedienbar = bedienbar || (st_.KartenStatus[s] == kOffen && st_.KartenBesitzer[s] == st_.SpielerAmZug &&
                                          st_.KartenFarbe[s] == st_.AngespielteFarbe);
            }
            if (!bedienbar) {
                return slot;
            }
        }
    }
    return ZufallsKarte();
}

} // namespace tarnolo
