/*
 * Picks a trump for the forehand from his open cards in slots von..bis with fixed hand counts and
 * no look-ahead. zaehlen tallies the cards, farbeWaehlen picks the suit, and grandLohnt may turn
 * the pick into a Grand when the options allow one. One random draw both sets the order in which
 * suits are visited and opens one of the Grand rules.
 */
#include "computer/computerspieler.h"

#include <array>

namespace tarnolo {

namespace {

struct Handzaehlung {
    std::array<int, 6> anzahl{};   // per suit group 1..5
    std::array<int, 5> staerken{}; // strength sum per suit 1..4
    int zehnUndAss = 0;            // T: Zehn or Ass
    int asse = 0;                  // A: Ass
};

// Group 5 holds the jacks: they count toward anzahl[5] but not toward any suit's strength sum, so
// 1..4 weigh only plain cards.
Handzaehlung zaehlen(const Spielstand& st, int von, int bis) {
    Handzaehlung h;
    for (int slot = von; slot <= bis; ++slot) {
        const int gruppe = st.KartenFarbe[slot];
        const int rang = st.KartenRang[slot];
        ++h.anzahl[static_cast<std::size_t>(gruppe)];
        if (gruppe != 5) {
            h.staerken[static_cast<std::size_t>(gruppe)] += rang;
        }
        // With the strength bits, rank 32 (Zehn) and 64 (Ass) lie in the first range; only 64 lies
        // in the second.
        h.zehnUndAss += (rang > 16 && rang < 128) ? 1 : 0;
        h.asse += (rang > 32 && rang < 128) ? 1 : 0;
    }
    return h;
}

// Most cards first, then the weaker cards, then the visiting order that
// starts at a random suit.
int farbeWaehlen(const Handzaehlung& h, int start) {
    int best = -1;
    int wahl = 0;
    // Five steps visit the start suit twice, e.g. start 3 visits 3, 4, 1, 2, 3. A tie in count
    // goes to the lower strength sum; an equal sum keeps the suit met first.
    for (int schritt = 0; schritt < 5; ++schritt) {
        const int i = (start - 1 + schritt) % 4 + 1;
        const auto n = static_cast<std::size_t>(i);
        if (h.anzahl[n] > best) {
            best = h.anzahl[n];
            wahl = i;
        }
        if (h.anzahl[n] == best && h.staerken[n] < h.staerken[static_cast<std::size_t>(wahl)]) {
            wahl = i;
        }
    }
    return wahl;
}

bool grandLohnt(const Handzaehlung& h, int a, int wahl) {
    const int buben = h.anzahl[5];
    const int farbe = h.anzahl[static_cast<std::size_t>(wahl)];
    const int t = h.zehnUndAss;
    const int asse = h.asse;
    // The first rule holds only when the draw a is 2 or 3, so the same hand may be played as Grand
    // or in a suit.
    return ((a == 2 || a == 3) && farbe < 2 && buben >= 1 && asse >= 1) || (buben >= 1 && t > 2) || t == 4 ||
           buben > 2 || (farbe < 2 && asse > 1) || (farbe < 2 && t > 2 && asse > 0) || (t > 3 && asse > 2);
}

} // namespace

int TrumpfWaehlen(const Spielstand& st, const Optionen& opt, Zufall& zufall, int von, int bis) {
    const int a = static_cast<int>(zufall.r() * 4);
    const Handzaehlung h = zaehlen(st, von, bis);
    const int wahl = farbeWaehlen(h, a + 1);
    if (!opt.OptGrand) {
        return wahl;
    }
    return grandLohnt(h, a, wahl) ? kGrand : wahl;
}

} // namespace tarnolo
