#pragma once
// The first size of a resizable window: what it would like, but never more
// than most of the screen it opens on, so it fits a small screen whole.

#include <QSize>

class QWidget;

namespace tarnolo {

/// Resizes `fenster` to `wunsch`, shrunk to nine tenths of the available
/// area of its screen.
void GroesseAnBildschirm(QWidget* fenster, QSize wunsch);

} // namespace tarnolo
