#pragma once
// Placing dialog elements by the positions they were designed with, in twips
// (15 to a pixel), without ever cutting a caption: an element is at least as
// large as its caption needs, and what grows pushes later elements aside.

#include <QRect>
#include <QString>

class QAbstractButton;
class QWidget;

namespace tarnolo {

/// Pixels of a length in twips, rounded to the nearest pixel.
int Px(int twips);
QRect TwipsRechteck(int x, int y, int breite, int hoehe);

/// Puts the element at the twips position with the twips size, widened and
/// heightened to its size hint where that is larger; a size of 0 takes the
/// size hint.
void TwipsSetzen(QWidget* element, int x, int y, int breite = 0, int hoehe = 0);

/// Moves every visible child of `behaelter` that covers a child placed
/// before it (by top, then left) down below that child.
void Nachruecken(QWidget* behaelter, int luecke = 2);

/// The size that holds every visible child of `behaelter` with `rand`
/// pixels to spare on the right and at the bottom, and at least `mindestens`.
QSize Umfang(const QWidget* behaelter, QSize mindestens, int rand);

/// Breaks the caption of a check box or option button at blanks so that it
/// fits into `breite` pixels, as a caption wraps in a box that is too narrow
/// for it; a caption that fits stays on one line.
QString Umbrechen(const QAbstractButton* knopf, const QString& text, int breite);

} // namespace tarnolo
