#pragma once
// The layout both result windows share: a picture at the top left, the text
// beside it, a row of buttons 20 pixels below the text, and a window fitted to
// end 12 pixels below the buttons and 20 pixels right of the text.

#include <QRect>
#include <QSize>

#include <vector>

class QLabel;
class QPushButton;
class QWidget;

namespace tarnolo::ergebnislayout {

inline constexpr int kRand = 12;         ///< margin at the top and the left
inline constexpr int kTextAbstand = 16;  ///< between the picture column and the text
inline constexpr int kKnopfAbstand = 20; ///< from the text down to the buttons
inline constexpr int kUnterRand = 12;    ///< from the buttons down to the window's edge
inline constexpr int kRechterRand = 20;  ///< from the text to the window's right edge
inline constexpr int kKnopfLuecke = 8;   ///< between two buttons
inline constexpr int kKnopfHoehe = 25;

/// Sizes the label to its text at (links, kRand); line feeds at the end of
/// the text are dropped.
void textSetzen(QLabel* text, int links);

/// Puts the visible buttons in a row from `links`, 20 pixels below the text,
/// each at least `mindestBreite` wide; gives the right edge of the last one.
int knopfReihe(const QLabel* text, const std::vector<QPushButton*>& knoepfe, int links, int mindestBreite);

/// The window's inner size: 12 pixels below the lowest button; as wide as
/// `grundBreite`, widened to the text's right edge plus 20 when the text
/// reaches further right than `knopfRechts`.
QSize fensterGroesse(const QLabel* text, const std::vector<QPushButton*>& knoepfe, int grundBreite, int knopfRechts);

} // namespace tarnolo::ergebnislayout
