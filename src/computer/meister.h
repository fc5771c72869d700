#pragma once
// The strongest level, "Meister": for every decision it deals the cards it
// cannot see many times at random, consistently with everything on the table,
// values each allowed choice in every such deal, and takes the choice that
// brings the most match points on average (card points break near ties).
//
// How it values a choice depends on how much of the game is left. In the
// last tricks (Denkweise::loeserStiche) it solves the rest of the game
// exactly in every deal (loeser.h), taking every arrangement of the unseen
// cards once where they are few. Before that it plays the game on with the
// "Profi" chain for both sides until the last tricks (Denkweise::uebergabe)
// and solves those exactly; the trump choice likewise.
//
// It is fair: it reads the table only through what the player to move sees,
// the open cards, the cards in the trick and the gone ones. A covered card
// does not oblige to follow suit, so not following shows nothing about the
// covered cards: every arrangement of the unseen cards over the covered
// slots is possible, and the deals are drawn from all of them alike. The
// solver sees every card of a deal, but a deal is made only of what the
// player may know and of chance.

#include "model/bewertung.h"
#include "model/spielstand.h"
#include "model/zufall.h"
#include "options/optionen.h"

#include <array>
#include <cstdint>
#include <vector>

namespace tarnolo {

/// A choice (a slot, or a trump 1..4, 5 Grand) and what it brings on average
/// over the deals the Meister looked at, in match points for the chooser.
struct Wahlwert {
    int wahl = 0;
    double wert = 0;
};

/// OptStaerke of the strongest level.
inline constexpr int kMeisterStaerke = 3;
/// The Meister as it played before it solved the ends of games, with the
/// "Profi" playouts alone. Only the simulator asks for it, to measure the
/// Meister against it; no option of the game reaches it.
inline constexpr int kAlterMeisterStaerke = 4;

class Meister {
public:
    /// How a Meister looks ahead.
    struct Denkweise {
        int stichproben;     ///< deals per card choice before the last tricks
        int uebergabe;       ///< tricks left where the playouts hand over to the solver; 0: never
        int loeserStiche;    ///< tricks left from which every deal is solved to the end; 0: never
        int trumpfProben;    ///< deals per trump choice
        int trumpfUebergabe; ///< the same hand-over for the trump choice
    };

    /// The game's Meister. Measured against the old Meister (1,000 deals per
    /// seating, seats swapped, seed 21), each step added: solving the last 8
    /// tricks won 54.7% of the match points, the last 10 tricks 55.6%;
    /// handing the playouts over to the solver at 6 tricks left 57.8%;
    /// with 10 and 7 tricks and the trump choice handing over at 6 tricks
    /// 59.5%, with 96 deals for the trump choice 60.0%. Beyond that the gains
    /// were within the noise of such runs and the cost grew. The trump choice
    /// takes 64 deals: 96 cost it 11 to 15 ms of one core in the median, 64
    /// cost 7.6 ms, and the half point they were worth lies within that noise.
    static constexpr Denkweise kMeister{48, 7, 10, 64, 6};
    /// The old Meister: 48 deals played to the end by the "Profi" chain, for
    /// cards and trump alike. Against the Profi (400 deals per seating) 24
    /// deals won 59.9% of the match points, 48 won 63.9%, 96 won 64.6% at
    /// twice the cost.
    static constexpr Denkweise kAlterMeister{48, 0, 0, 48, 0};
    /// Deals and positions the solver may take per card choice in the last
    /// tricks: every arrangement when there are at most this many, else
    /// random deals, at least kLoeserMindestens, until kKnotenBudget
    /// positions are searched.
    static constexpr int kLoeserProben = 96;
    static constexpr int kLoeserMindestens = 16;
    static constexpr long kKnotenBudget = 400000;

    /// Every decision with the same seed on the same view takes the same
    /// turn; `staerke` kAlterMeisterStaerke plays as the old Meister.
    explicit Meister(std::uint64_t saat, int staerke = kMeisterStaerke)
        : zufall_(saat), denkweise_(staerke == kAlterMeisterStaerke ? kAlterMeister : kMeister) {}
    /// A Meister that looks ahead as `denkweise` says.
    Meister(std::uint64_t saat, const Denkweise& denkweise) : zufall_(saat), denkweise_(denkweise) {}

    /// The slot the player to move plays; 0 if he has no open card.
    int KarteWaehlen(const Spielstand& st, const Optionen& opt);
    /// The trump (1..4, 5 Grand) for the forehand, who sees the open cards of
    /// slots von..bis; the table is as dealt, before the jacks are folded.
    int TrumpfWaehlen(const Spielstand& st, const Optionen& opt, int von, int bis);

    /// What each allowed card brings the player to move, as KarteWaehlen
    /// weighs them; empty without an open card, no deal looked at when there
    /// is only one.
    std::vector<Wahlwert> KartenBewerten(const Spielstand& st, const Optionen& opt);
    /// What each trump brings the forehand, as TrumpfWaehlen weighs them.
    std::vector<Wahlwert> TrumpfeBewerten(const Spielstand& st, const Optionen& opt, int von, int bis);

private:
    std::array<double, kGrand> trumpfSummen(const Spielstand& st, const Optionen& opt, int von, int bis);

    Zufall zufall_;
    Denkweise denkweise_;
};

/// A seed for the Meister, one draw from the game's random source.
std::uint64_t MeisterSaat(Zufall& zufall);

/// What a finished game is worth for player p: his match points minus the
/// other's, and a small share of the card point difference.
double SpielWertFuer(const Spielstand& st, const Wertung& wertung, int p);

} // namespace tarnolo
