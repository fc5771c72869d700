#pragma once
// What the last-trick window shows: the card of the player who led on the
// left, who played which card, who led and who took the trick.

#include "flow/ports.h"
#include "model/spielstand.h"

#include <string>

namespace tarnolo {

/// The window's content for the last completed trick (LetzterStich), the
/// computer named `computerName`, the cards named as card set `kartensatz`.
LetzterStichFenster LetzterStichAnzeige(const Spielstand& st, const std::string& computerName, int kartensatz);

} // namespace tarnolo
