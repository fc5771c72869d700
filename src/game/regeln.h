#pragma once
// The rules of the trick as pure functions of the table: which card the
// player to move may play, and who takes a complete trick. The flow, the
// computer player's look-ahead and the tests all ask these.

#include "spielstand.h"

namespace tarnolo {

/// True when the player to move may not play the card in this slot because
/// he must follow the led suit with another open card.
bool MussBedienenMit(const Spielstand& st, int slot);

/// The winner (1 or 2) of the current trick of two cards; the follower is
/// the player to move.
int StichSieger(const Spielstand& st);

} // namespace tarnolo
