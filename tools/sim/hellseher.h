#pragma once
// "Hellseher", a player for the simulator alone: it sees every card, the
// covered ones too, and plays the rest of the game exactly. No player can
// do better on the same deals, so what the others lose against it measures
// how far they are from perfect play. The game's window never offers it.

#include "simulator.h"

#include "computer/loeser.h"

namespace tarnolo {

class HellseherSitz : public Sitzspieler {
public:
    explicit HellseherSitz(Simulator& sim) : sim_(sim) {}
    int karteWaehlen() override;
    /// The trump whose game, played exactly by both sides, is worth the most.
    int trumpfWaehlen(int von, int bis) override;

private:
    Simulator& sim_;
    /// A whole game from its first trick wants a large table of positions.
    Loeser loeser_{20};
};

} // namespace tarnolo
