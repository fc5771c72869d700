#pragma once
// How the scoring options go together. Skat-rule scoring always comes with
// Grand allowed, without draws and without the extra points of the simple
// count; choosing one of those again leaves Skat-rule scoring. The options
// dialog couples its boxes by this table, and the scoring reads the options
// through the same rule.

#include "model/bewertung.h"
#include "options/optionen.h"

#include <string_view>
#include <utility>
#include <vector>

namespace tarnolo {

/// Setting the switch `wenn` to `wird` sets the switches of `dann`.
struct Kopplung {
    std::string_view wenn;
    bool wird;
    std::vector<std::pair<std::string_view, bool>> dann;
};

/// The couplings by option key, in the order in which they apply.
const std::vector<Kopplung>& Kopplungen();

/// True when a game of 60:60 is a draw: draws are allowed and the game is not
/// scored by Skat rules, which know no draw.
bool RemisGilt(const Optionen& opt);

/// The rules and names the scoring of a game takes from the options in force.
Wertung WertungAus(const Optionen& opt);

} // namespace tarnolo
