#pragma once
// The arithmetic of the flying card: which positions it takes, step by step,
// for dealing, for playing a card and for collecting a trick. The window only
// shows the points, one per display frame.

#include "layout/geometrie.h"

#include <vector>

namespace tarnolo {

/// Rounding to the nearest integer, halves to the even neighbour.
double R(double v);

/// A dealt card flying from the dealer's place to a slot (covered: 10 steps
/// times the tempo, open: 20).
std::vector<Punkt> FlugGeben(Punkt start, Punkt ziel, bool offen, int tempo);

/// A played card flying from its slot to the player's played-card place.
std::vector<Punkt> FlugAusspielen(Punkt start, Punkt ziel, int tempo);

/// The loser's card sliding vertically to the winner's place; the last point
/// is exactly the winner's place.
std::vector<Punkt> FlugEinsammeln(Punkt verlierer, Punkt gewinner, int tempo);

} // namespace tarnolo
