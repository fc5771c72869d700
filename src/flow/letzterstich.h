#pragma once
// What the last-trick window shows: the card of the player who led on the
// left, who played which card, who led and who took the trick.

#include "flow/ports.h"
#include "model/spielstand.h"

namespace tarnolo {

/// The window's content for the last completed trick (LetzterStich).
LetzterStichFenster LetzterStichAnzeige(const Spielstand& st);

} // namespace tarnolo
