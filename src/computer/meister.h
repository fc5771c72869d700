#pragma once
// The strongest level, "Meister": for every decision it deals the cards it
// cannot see many times at random, consistently with everything on the table,
// plays each allowed choice out to the end of the game in every such deal
// with the "Profi" chain for both sides, and takes the choice that brings the
// most match points on average (card points break near ties).
//
// It is fair: it reads the table only through what the player to move sees,
// the open cards, the cards in the trick and the gone ones. A covered card
// does not oblige to follow suit, so not following shows nothing about the
// covered cards: every arrangement of the unseen cards over the covered
// slots is possible, and the deals are drawn from all of them alike.

#include "model/bewertung.h"
#include "model/spielstand.h"
#include "model/zufall.h"
#include "options/optionen.h"

#include <cstdint>

namespace tarnolo {

/// OptStaerke of the strongest level.
inline constexpr int kMeisterStaerke = 3;
/// The Meister as it played before it solved the ends of games, with the
/// "Profi" playouts alone. Only the simulator asks for it, to measure the
/// Meister against it; no option of the game reaches it.
inline constexpr int kAlterMeisterStaerke = 4;

class Meister {
public:
    /// Deals per decision, chosen by measurement (400 deals against "Profi",
    /// seats swapped): 24 deals won 59.9% of the match points, 48 won 63.9%,
    /// 96 won 64.6% at twice the cost. A decision stays far within 100 ms.
    static constexpr int kStichproben = 48;

    /// Every decision with the same seed on the same view takes the same
    /// turn; `staerke` kAlterMeisterStaerke plays as the old Meister.
    explicit Meister(std::uint64_t saat, int staerke = kMeisterStaerke)
        : zufall_(saat), alt_(staerke == kAlterMeisterStaerke) {}

    /// The slot the player to move plays; 0 if he has no open card.
    int KarteWaehlen(const Spielstand& st, const Optionen& opt);
    /// The trump (1..4, 5 Grand) for the forehand, who sees the open cards of
    /// slots von..bis; the table is as dealt, before the jacks are folded.
    int TrumpfWaehlen(const Spielstand& st, const Optionen& opt, int von, int bis);

private:
    Zufall zufall_;
    bool alt_ = false;
};

/// A seed for the Meister, one draw from the game's random source.
std::uint64_t MeisterSaat(Zufall& zufall);

/// What a finished game is worth for player p: his match points minus the
/// other's, and a small share of the card point difference.
double SpielWertFuer(const Spielstand& st, const Wertung& wertung, int p);

} // namespace tarnolo
