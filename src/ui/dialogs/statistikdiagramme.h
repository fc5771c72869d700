#pragma once
// The two charts: the match's course (both players' running totals after
// each game) and the card points of the recent games. Each chart owns its
// series; tests read the series' points.

#include "flow/statistik.h"

#include <deque>

class QChart;

namespace tarnolo {

/// A line per player: the running total before the first game of the sheet
/// and after each game, over the game number.
QChart* VerlaufDiagramm(const Spielliste& liste, const ListenNamen& namen);

/// Two bars per recent game: the human's and the computer's card points.
QChart* AugenDiagramm(const std::deque<Augenpaar>& verlauf, const ListenNamen& namen);

} // namespace tarnolo
