#pragma once
// From a card value to its picture in a KDE card deck (SVG): the one place
// that knows the deck's element names, and the painter of the face sheets.

#include <QImage>
#include <QSize>
#include <QString>

class QSvgRenderer;

namespace tarnolo::karten {

/// A face cell at its plain size, the size of the card control.
inline constexpr QSize kZelle{92, 136};
/// The face sheet holds 4 rows of 8 cells, cell v - 1 for card value v.
inline constexpr int kSpalten = 8;
inline constexpr int kZeilen = 4;

/// The deck's element id of card value 1..32: suit groups 1..4 (Karo or
/// Schellen, Herz or Rot, Pik or Grün, Kreuz or Eicheln) in the order 7, 8,
/// 9, Dame, König, Zehn, Ass, then the four jacks; e.g. 4 -> "queen_diamond",
/// 14 -> "1_heart", 32 -> "jack_club".
QString DeckElement(int wert);

/// Card value v drawn to fill a cell of the given size. The decks are a
/// little narrower than 92:136; the face is stretched by those few per cent
/// rather than framed by a margin, so piles and overlaps look like real cards.
QImage KarteMalen(QSvgRenderer& deck, int wert, QSize zelle);

/// The whole sheet of 32 faces.
QImage GesichterMalen(QSvgRenderer& deck, QSize zelle);

} // namespace tarnolo::karten
