#pragma once
// What "&Fortsetzen" on the start screen continues: whether anything is
// kept that can be continued, and the words that say what it is. The start
// screen shows only what this decides.

#include "flow/spielprotokoll.h"
#include "options/speicherport.h"

#include <optional>
#include <string>

namespace tarnolo {

struct Fortsetzung {
    bool moeglich = false; ///< something is stored that can be continued
    /// The button's tool tip: what continuing puts on the table ("Fortsetzen:
    /// 5. Spiel, 12:7"), or that nothing is stored.
    std::string text;
    bool operator==(const Fortsetzung&) const = default;
};

/// Continuing takes the kept running game first (`laufendesSpiel`, as
/// Spiel::FortsetzbaresSpiel finds it), named by its number and the score
/// before it; otherwise the match stored after one of its games and not yet
/// decided, named by the game that comes next and the score. A store that
/// holds no match, a finished one or one that cannot be read, and no running
/// game, offer nothing.
Fortsetzung WasFortsetzen(const SpeicherPort& speicher, int optPunkte,
                          const std::optional<Spielprotokoll>& laufendesSpiel);

} // namespace tarnolo
