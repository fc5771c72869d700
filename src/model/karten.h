#pragma once
// The card model: a card is a value 1..32; suits 1..4 hold seven cards each
// (7, 8, 9, Dame, König, Zehn, Ass), group 5 the four jacks.

#include <string>

namespace tarnolo {

inline constexpr int kKarten = 32;
inline constexpr int kGrand = 5; ///< trump 5: only the jacks are trump; also the jacks' own group

// Slot states.
inline constexpr int kVerdeckt = 1;
inline constexpr int kOffen = 2;
inline constexpr int kImStich = 3;
inline constexpr int kWeg = 4;

inline constexpr int kMensch = 1;
inline constexpr int kComputer = 2;

inline constexpr int anderer(int spieler) {
    return 3 - spieler;
}

/// Suit group 1..5 of card value v.
inline constexpr int KartenGruppe(int v) {
    return (v - 1) / 7 + 1;
}
/// Rank index 1..7 within the suit (jacks 1..4).
inline constexpr int KartenRangIndex(int v) {
    return (v - 1) % 7 + 1;
}

/// Card points (Augen) of card value v.
inline constexpr int KartenAugenVon(int v) {
    if (KartenGruppe(v) == 5) {
        return 2;
    }
    constexpr int augen[8] = {0, 0, 0, 0, 3, 4, 10, 11};
    return augen[KartenRangIndex(v)];
}

/// Strength bit of card value v: 1..64 for suit cards, 128..1024 for jacks.
inline constexpr int KartenStaerke(int v) {
    const int i = KartenRangIndex(v);
    return KartenGruppe(v) == 5 ? (64 << i) : (1 << (i - 1));
}

/// Card value of the card with this suit group and strength bit (0 if none).
int KartenWertVon(int gruppe, int staerke);

/// Suit name of group 1..4 in card set 1 (French) or 2 (German); group 5
/// gives the name of the jacks.
std::string FarbName(int gruppe, int kartensatz);

/// The name of the jacks: "Buben" or "Unter".
std::string BubenName(int kartensatz);

} // namespace tarnolo
