#pragma once
// The painters of the built-in pictures. Every picture is drawn at its
// logical size times a device pixel ratio and carries that ratio, so it is
// sharp on high-resolution screens. The pictures are this program's own: SVG
// drawings from the resource ":/bilder" and painting code.

#include <QImage>
#include <QSize>
#include <QString>

namespace tarnolo::bilder {

/// An empty, transparent picture of the logical size.
QImage Leinwand(QSize groesse, qreal verhaeltnis);

/// One of the SVG drawings (file name below ":/bilder/") at the logical size.
QImage SvgMalen(const QString& datei, QSize groesse, qreal verhaeltnis);

/// The greyed look of a picture that cannot be used at the moment.
QImage Ausgegraut(const QImage& bild);

/// Card back 1..8, 92 x 136.
QImage RueckseiteMalen(int nummer, qreal verhaeltnis);
/// The card pack while dealing: `lagen` cards under the top one; the full
/// pack (4 lagen) is 96 x 140, the remaining pack (1 lage) 93 x 137.
QImage PackMalen(int lagen, int rueckseite, qreal verhaeltnis);
/// The empty played-card place, 92 x 136.
QImage AblageMalen(qreal verhaeltnis);

/// The game result window's figures: 1 grieving, 2 cheering; 32 x 32.
QImage FigurMalen(int nummer, qreal verhaeltnis);
/// The winner's jump, frames 0..5; 35 x 31.
QImage JumperMalen(int nummer, qreal verhaeltnis);
/// The small frames of the match result: 1 and 2 a draw, 5 and 6 a loss; 35 x 31.
QImage KleinbildMalen(int nummer, qreal verhaeltnis);

/// The logo of the status bar, 126 x 27: dark green lettering for a light
/// bar, light green for a dark one.
QImage LogoMalen(qreal verhaeltnis, bool aufDunkel = false);
/// The banner of the start screen and the about box.
QImage BannerMalen(QSize groesse, qreal verhaeltnis);
/// The trump suggestion button for card set 1 (French) or 2 (German), 32 x 32.
QImage TrumpfHilfeMalen(int kartensatz, qreal verhaeltnis);

} // namespace tarnolo::bilder
