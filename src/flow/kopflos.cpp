#include "flow/kopflos.h"

#include "computer/computerspieler.h"

namespace tarnolo {

// The table of an 800 x 562 window: columns 2, 101, 200, 299, rows 1, 141,
// 281, 421, upper cards 3 units right of and below their lower cards.
Punkt KopflosTisch::slotPosition(int slot) const {
    const int stapel = (slot - 1) % 16;
    const double oben = slot > 16 ? 3 : 0;
    return {2 + 99.0 * (stapel % 4) + oben, 1 + 140.0 * (stapel / 4) + oben};
}

Punkt KopflosTisch::ablagePosition(int spieler) const {
    return {419, spieler == kMensch ? 281.0 : 141.0};
}

int KopflosDialoge::trumpfWahl() {
    return TrumpfWaehlen(st_, opt_, zufall_, 29, 32);
}

std::string KopflosSpeicher::lesen(const std::string& schluessel, const std::string& vorgabe) const {
    const auto it = werte_.find(schluessel);
    return it == werte_.end() ? vorgabe : it->second;
}

} // namespace tarnolo
