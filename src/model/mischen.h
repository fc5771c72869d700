#pragma once
// The deal of a deal number: which card lies in which of the 32 slots.

#include "model/spielstand.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace tarnolo {

/// The card values of slots 1..32 that the deal `blattnummer` deals. A
/// rejection shuffle: slot by slot a card is drawn, Int(r * 32) + 1, until
/// one not dealt yet comes up. The draws come from a generator seeded with
/// the number alone, so a number deals the same cards wherever it is dealt.
SlotTabelle GemischteKarten(std::uint32_t blattnummer);

/// The deal number a text names: decimal digits, blanks around them allowed,
/// 1..kHoechsteBlattnummer. Nothing for any other text.
std::optional<std::uint32_t> BlattnummerLesen(std::string_view text);

} // namespace tarnolo
