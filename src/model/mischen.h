#pragma once
// The deal of a deal number: which card lies in which of the 32 slots.

#include "model/spielstand.h"

#include <cstdint>

namespace tarnolo {

/// The card values of slots 1..32 that the deal `blattnummer` deals. A
/// rejection shuffle: slot by slot a card is drawn, Int(r * 32) + 1, until
/// one not dealt yet comes up. The draws come from a generator seeded with
/// the number alone, so a number deals the same cards wherever it is dealt.
SlotTabelle GemischteKarten(std::uint32_t blattnummer);

} // namespace tarnolo
