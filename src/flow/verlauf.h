#pragma once
// Stepping through a finished game: what the table showed after each card
// of its record, the trick to show beside it, and one line that says what
// happened. Step 0 is the deal as it lay once trump was named; step k the
// table after the record's first k plays.

#include "flow/spielprotokoll.h"

#include <array>
#include <cstddef>
#include <string>

namespace tarnolo {

struct VerlaufSchritt {
    Spielstand tisch;           ///< the table after the step's plays, as the game had it
    std::array<int, 2> stich{}; ///< the trick to show in playing order: the open trick, or the one just taken
    bool stichGenommen = false; ///< the two cards are a complete trick, taken by `stichSieger`
    int stichSieger = 0;
    std::string text; ///< "Zug 3 von 32: Du spielst Herz Ass."
};

/// Step `schritt` (0 .. the record's plays) of the record; the names of
/// `kartensatz` and the computer's name in the text.
VerlaufSchritt VerlaufZeigen(const Spielprotokoll& protokoll, std::size_t schritt, int kartensatz,
                             const std::string& computerName);

/// The state line of a step's table: "Trumpf: Herz · Augen: Du 34, Computer
/// 20 · Stiche: Du 3, Computer 2".
std::string VerlaufStand(const Spielstand& tisch, int kartensatz, const std::string& computerName);

} // namespace tarnolo
