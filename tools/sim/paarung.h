#pragma once
// Two players against each other over the same deals: first A on seat 1 and
// B on seat 2, then the seats swapped, so that each plays every hand once and
// the luck of the cards cancels out.

#include <cstdint>
#include <iosfwd>
#include <string>

namespace tarnolo {

/// The pairing's number for the Hellseher (hellseher.h), who sees every card.
inline constexpr int kHellseher = -1;

/// A player of the pairing: the computer player at strength 1, 2 or 3, the
/// old Meister (4), the Hellseher, or 0 for a player that plays a random
/// legal card (he names trump as the computer does).
struct Teilnehmer {
    int staerke = 2;
    std::string name() const;
};

/// Reads "1", "2", "3", "4", "hellseher" or "zufall"; false for anything else.
bool TeilnehmerLesen(const std::string& text, Teilnehmer& t);

/// Plays n games with each seating from the same seed and prints the table of
/// games and match points won. False when a game went wrong (an illegal play,
/// a point total other than 120) or the two seatings saw different deals.
bool PaarungSpielen(const Teilnehmer& a, const Teilnehmer& b, long n, std::uint64_t saat, std::ostream& aus);

} // namespace tarnolo
