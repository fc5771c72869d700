#pragma once
// Cutting one face of a face sheet to the size a screen needs. The program's
// face store and the generator of the plain face files share it, so that the
// plain faces are the very pixels the store would make from the large ones.

#include <QImage>
#include <QSize>

namespace tarnolo::gesichterbogen {

/// The sheet holds 4 rows of 8 cells, cell v - 1 for card value v.
inline constexpr int kSpalten = 8;
inline constexpr int kZeilen = 4;

/// The sheet in a form whose cells can be read in place: 32 bits a pixel.
/// A decoded face file is that already (ARGB32) and stays as it is, since
/// scaling it in its own form gives the pixels the faces have always had;
/// any other form is converted once.
void Vorbereiten(QImage& bogen);

/// The size of one cell of the sheet.
QSize ZellGroesse(const QImage& bogen);

/// Cell `zelle` (0..31) of a prepared sheet: read through a view of the sheet
/// (no copy of the cell) and smoothly scaled down to `ziel` when it is larger;
/// a cell that is not larger is copied unchanged.
QImage Zelle(const QImage& bogen, int zelle, QSize ziel);

/// Writes `bild` (of the sheet's cell size and form) into cell `zelle` of
/// the sheet, pixel for pixel.
void ZelleEinsetzen(QImage& bogen, int zelle, const QImage& bild);

} // namespace tarnolo::gesichterbogen
