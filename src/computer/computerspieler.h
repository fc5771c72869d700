#pragma once
// The computer player's entry points: the card choice for the player to move
// and the trump choice from four open cards. It reads the shared state and
// changes only its own per-suit picture (and slots a tactic marks for a
// moment and restores).

#include "game/spielstand.h"
#include "game/zufall.h"

namespace tarnolo {

/// Receives the failures the card choice recovers from.
class FehlerMelder {
public:
    virtual ~FehlerMelder() = default;
    virtual void Programmfehler(int nummer) = 0;
};

class Computerspieler {
public:
    Computerspieler(Spielstand& st, Zufall& zufall, FehlerMelder& melder) : st_(st), zufall_(zufall), melder_(melder) {}

    /// The slot (1..32) of the card the player to move plays next.
    int KarteWaehlen();
    /// A random open card of the player to move.
    int ZufallsKarte();

private:
    Spielstand& st_;
    Zufall& zufall_;
    FehlerMelder& melder_;
};

/// The trump (1..4 a suit, 5 Grand) named from the open cards in slots
/// von..bis, before the jacks are folded into the trump.
int TrumpfWaehlen(const Spielstand& st, Zufall& zufall, int von, int bis);

} // namespace tarnolo
