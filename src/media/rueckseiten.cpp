// The eight card backs, the two pack pictures and the empty played-card place.
// Each back is a white card with a thin edge and a patterned inner field whose
// rounded corners are cut with antialiasing.

#include "media/bildmaler.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>
#include <functional>
#include <numbers>

namespace tarnolo::bilder {

namespace {

// The card's logical size; every picture here is painted in these units and Leinwand receives the
// pixel ratio separately.
constexpr QSize kKarte(92, 136);
// The patterned field, inset 5 on every side (5 + 82 + 5 = 92, 5 + 126 + 5 = 136).
const QRectF kInnen(5, 5, 82, 126);
// The centre of the card, where the medallions, the crescent and the sunburst are placed.
const QPointF kMitte(46, 68);
constexpr qreal kPi = std::numbers::pi;

// The white card with its grey edge; `ecke` shifts it so that PackMalen can stack several grounds.
void kartenGrund(QPainter& maler, QPointF ecke = {0, 0}) {
    maler.setPen(QPen(QColor(105, 105, 105), 1));
    maler.setBrush(Qt::white);
    // The half-pixel offset puts the 1-wide pen on pixel centres, and 91 x 135 plus the pen's half
    // width on each side fills exactly 0..92 by 0..136.
    maler.drawRoundedRect(QRectF(ecke + QPointF(0.5, 0.5), QSizeF(91, 135)), 4.5, 4.5);
}

// Paints the pattern on its own layer and cuts it to the inner field.
void innenfeld(QPainter& maler, qreal verhaeltnis, const std::function<void(QPainter&)>& muster) {
    // A separate layer, so that cutting the pattern cannot erase the card ground already on
    // `maler`.
    QImage lage = Leinwand(kKarte, verhaeltnis);
    {
        QPainter p(&lage);
        p.setRenderHint(QPainter::Antialiasing);
        // Patterns may paint beyond the inner field; the cut below removes all of that overflow.
        muster(p);
        QPainterPath aussen;
        aussen.addRect(QRectF(QPointF(0, 0), kKarte));
        // With OddEvenFill the path is the whole card minus the rounded inner field, so only the
        // ring outside the field is erased.
        aussen.addRoundedRect(kInnen, 3, 3);
        aussen.setFillRule(Qt::OddEvenFill);
        // DestinationOut clears the layer wherever the path is filled, and antialiasing leaves
        // soft edges at the rounded corners.
        p.setCompositionMode(QPainter::CompositionMode_DestinationOut);
        p.fillPath(aussen, Qt::black);
    }
    // The inner block has already ended the painter on `lage`, so the layer is finished before it
    // is drawn.
    maler.drawImage(QPointF(0, 0), lage);
}

// A rounded frame inset `abstand` from the inner field, drawn after the pattern so it lies above
// it.
void rahmen(QPainter& maler, qreal abstand, QColor farbe, qreal breite) {
    maler.setPen(QPen(farbe, breite));
    maler.setBrush(Qt::NoBrush);
    maler.drawRoundedRect(kInnen.adjusted(abstand, abstand, -abstand, -abstand), 2, 2);
}

// A diamond whose four tips lie straight above, right of, below and left of `mitte`.
QPainterPath raute(QPointF mitte, qreal halbBreite, qreal halbHoehe) {
    QPainterPath p;
    p.moveTo(mitte.x(), mitte.y() - halbHoehe);
    p.lineTo(mitte.x() + halbBreite, mitte.y());
    p.lineTo(mitte.x(), mitte.y() + halbHoehe);
    p.lineTo(mitte.x() - halbBreite, mitte.y());
    p.closeSubpath();
    return p;
}

// A five-pointed star pointing up: ten vertices alternating between the full radius and 0.42 of
// it, 36° apart and starting at -90°, which is the top because y grows downward.
QPainterPath stern(QPointF mitte, qreal radius) {
    QPainterPath p;
    for (int i = 0; i < 10; ++i) {
        const qreal r = i % 2 == 0 ? radius : radius * 0.42;
        const qreal w = -kPi / 2 + i * kPi / 5;
        const QPointF q = mitte + QPointF(r * std::cos(w), r * std::sin(w));
        i == 0 ? p.moveTo(q) : p.lineTo(q);
    }
    p.closeSubpath();
    return p;
}

// 1: navy with a fine white lattice and a medallion holding a diamond.
void gitter(QPainter& maler, qreal verhaeltnis) {
    innenfeld(maler, verhaeltnis, [](QPainter& p) {
        p.fillRect(kInnen, QColor(28, 63, 148));
        p.setPen(QPen(QColor(120, 162, 236), 0.9));
        // Forty pairs of 45° lines, 6 apart, that span the whole 136-high layer; whatever falls
        // outside the inner field is cut away.
        for (qreal k = -140; k < 100; k += 6) {
            p.drawLine(QPointF(k, 0), QPointF(k + 136, 136));
            p.drawLine(QPointF(k, 136), QPointF(k + 136, 0));
        }
    });
    rahmen(maler, 3, Qt::white, 1.2);
    maler.setPen(QPen(Qt::white, 1.4));
    maler.setBrush(QColor(20, 44, 110));
    maler.drawEllipse(kMitte, 15, 22);
    maler.setPen(Qt::NoPen);
    maler.setBrush(Qt::white);
    maler.drawPath(raute(kMitte, 8, 13));
    maler.setBrush(QColor(28, 63, 148));
    maler.drawPath(raute(kMitte, 4, 7));
}

// 2: red argyle with golden stitched lines.
void argyle(QPainter& maler, qreal verhaeltnis) {
    innenfeld(maler, verhaeltnis, [](QPainter& p) {
        p.fillRect(kInnen, QColor(168, 18, 28));
        // Five columns by six rows: each cell is 16.4 x 21, and the diamonds touch at their tips.
        const qreal w = kInnen.width() / 5;
        const qreal h = kInnen.height() / 6;
        QPen naht(QColor(232, 193, 90), 0.8, Qt::DashLine);
        naht.setDashPattern({2.5, 2});
        for (int i = 0; i < 5; ++i) {
            for (int j = 0; j < 6; ++j) {
                const QPointF m(kInnen.left() + (i + 0.5) * w, kInnen.top() + (j + 0.5) * h);
                p.setPen(Qt::NoPen);
                // Alternating by (i + j) makes neighbouring diamonds dark and light, as in a
                // chessboard.
                p.setBrush((i + j) % 2 == 0 ? QColor(118, 8, 16) : QColor(204, 44, 52));
                p.drawPath(raute(m, w / 2, h / 2));
                p.setPen(naht);
                p.setBrush(Qt::NoBrush);
                p.drawPath(raute(m, w / 2, h / 2));
            }
        }
    });
    rahmen(maler, 2.5, QColor(232, 193, 90), 1.2);
}

// 3: deep green with a guilloche rosette in the middle and in the corners.
void rosette(QPainter& maler, qreal verhaeltnis) {
    innenfeld(maler, verhaeltnis, [](QPainter& p) {
        QRadialGradient grund(kMitte, 80);
        grund.setColorAt(0, QColor(30, 128, 66));
        grund.setColorAt(1, QColor(6, 60, 26));
        p.fillRect(kInnen, grund);
        // Draws `anzahl` circles of `radius` evenly spaced on a ring of radius `abstand` around
        // `m`; their overlaps form the guilloche.
        auto kranz = [&p](QPointF m, int anzahl, qreal abstand, qreal radius) {
            for (int k = 0; k < anzahl; ++k) {
                const qreal w = 2 * kPi * k / anzahl;
                p.drawEllipse(m + QPointF(abstand * std::cos(w), abstand * std::sin(w)), radius, radius);
            }
        };
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(210, 236, 170, 170), 0.6));
        kranz(kMitte, 24, 12, 17);
        p.setPen(QPen(QColor(236, 206, 120, 190), 0.6));
        kranz(kMitte, 36, 30, 8);
        for (QPointF ecke : {kInnen.topLeft(), kInnen.topRight(), kInnen.bottomLeft(), kInnen.bottomRight()}) {
            // Each corner rosette is centred on a corner of the inner field, so only its inner
            // quarter survives the cut.
            kranz(ecke, 16, 7, 10);
        }
    });
    rahmen(maler, 3, QColor(236, 206, 120), 1.1);
}

// 4: night sky with a golden crescent and stars.
void sterne(QPainter& maler, qreal verhaeltnis) {
    innenfeld(maler, verhaeltnis, [](QPainter& p) {
        QLinearGradient himmel(0, kInnen.top(), 0, kInnen.bottom());
        himmel.setColorAt(0, QColor(8, 16, 60));
        himmel.setColorAt(1, QColor(30, 60, 140));
        p.fillRect(kInnen, himmel);
        // A fixed scatter, the same on every start.
        unsigned zahl = 20240611u;
        // A 32-bit linear congruential step that wraps modulo 2^32; the top 24 bits divided by
        // 2^24 give a value in [0, 1).
        auto naechste = [&zahl] {
            zahl = zahl * 1664525u + 1013904223u;
            return (zahl >> 8) / static_cast<qreal>(1u << 24);
        };
        p.setPen(Qt::NoPen);
        // Each star uses four numbers from the sequence, so changing the count or the order of
        // calls moves every star after it.
        for (int i = 0; i < 46; ++i) {
            const QPointF ort(kInnen.left() + naechste() * kInnen.width(), kInnen.top() + naechste() * kInnen.height());
            // The product of two uniform values favours small stars; the size ranges from 0.8 up
            // to 3.4.
            const qreal groesse = 0.8 + naechste() * naechste() * 2.6;
            // Every third star is white (16 of the 46), the rest golden.
            p.setBrush(i % 3 == 0 ? QColor(255, 255, 255, 220) : QColor(255, 214, 110, 235));
            p.drawPath(stern(ort, groesse));
        }
        QPainterPath mond;
        mond.addEllipse(kMitte, 17, 17);
        QPainterPath schatten;
        schatten.addEllipse(kMitte + QPointF(8, -5), 15, 15);
        QRadialGradient gold(kMitte - QPointF(6, 6), 24);
        gold.setColorAt(0, QColor(255, 240, 170));
        gold.setColorAt(1, QColor(214, 160, 40));
        p.setBrush(gold);
        // The offset circle removed from the moon leaves a crescent that opens toward the upper
        // right.
        p.drawPath(mond.subtracted(schatten));
        p.setBrush(QColor(255, 230, 140));
        p.drawPath(stern(kMitte + QPointF(9, 4), 4.5));
    });
    rahmen(maler, 3, QColor(255, 214, 110), 0.9);
}

// 5: burgundy chequers with a cream medallion holding the four suits.
void schach(QPainter& maler, qreal verhaeltnis) {
    innenfeld(maler, verhaeltnis, [](QPainter& p) {
        const qreal s = 6;
        // Squares of 6 continue until they pass the field: 15 columns cover 90 of the 82 width and
        // 22 rows cover 132 of the 126 height; innenfeld cuts off the excess.
        for (int i = 0; i * s < kInnen.width() + s; ++i) {
            for (int j = 0; j * s < kInnen.height() + s; ++j) {
                p.fillRect(QRectF(kInnen.left() + i * s, kInnen.top() + j * s, s, s),
                           (i + j) % 2 == 0 ? QColor(110, 15, 35) : QColor(146, 28, 54));
            }
        }
    });
    rahmen(maler, 2.5, QColor(242, 226, 190), 1.2);
    maler.setPen(QPen(QColor(196, 156, 64), 2.2));
    maler.setBrush(QColor(246, 234, 206));
    maler.drawEllipse(kMitte, 25, 36);
    maler.setPen(QPen(QColor(110, 15, 35), 0.8));
    maler.setBrush(Qt::NoBrush);
    maler.drawEllipse(kMitte, 21.5, 32.5);
    const std::pair<const char*, QPointF> farben[] = {
        {"herz.svg", {0, -17}}, {"pik.svg", {11, 0}}, {"karo.svg", {0, 17}}, {"kreuz.svg", {-11, 0}}};
    for (const auto& [datei, versatz] : farben) {
        // Each suit symbol is rendered by SvgMalen at the target pixel ratio, so it stays sharp
        // instead of being scaled afterwards.
        maler.drawImage(QRectF(kMitte + versatz - QPointF(6.5, 6.5), QSizeF(13, 13)),
                        SvgMalen(QLatin1String(datei), {13, 13}, verhaeltnis));
    }
}

// 6: teal with rows of waves.
void wellen(QPainter& maler, qreal verhaeltnis) {
    innenfeld(maler, verhaeltnis, [](QPainter& p) {
        QLinearGradient wasser(0, kInnen.top(), 0, kInnen.bottom());
        wasser.setColorAt(0, QColor(16, 128, 138));
        wasser.setColorAt(1, QColor(4, 66, 82));
        p.fillRect(kInnen, wasser);
        int zeile = 0;
        // Rows every 6.5 start above the field and end below it, so no gap shows at the top or
        // bottom edge.
        for (qreal y = kInnen.top() - 2; y < kInnen.bottom() + 4; y += 6.5, ++zeile) {
            QPainterPath welle;
            // Odd rows are shifted by half a period, so the crests of neighbouring rows alternate.
            const qreal phase = zeile % 2 == 0 ? 0 : kPi;
            for (qreal x = kInnen.left() - 2; x <= kInnen.right() + 2; x += 1) {
                const QPointF q(x, y + 2 * std::sin(2 * kPi * x / 16 + phase));
                // The comparison is exact on the first pass because `x` starts from the same
                // expression; every later point extends the path.
                x == kInnen.left() - 2 ? welle.moveTo(q) : welle.lineTo(q);
            }
            p.setPen(QPen(zeile % 3 == 0 ? QColor(255, 255, 255, 190) : QColor(140, 220, 226, 160), 1.1));
            p.drawPath(welle);
        }
    });
    rahmen(maler, 3, Qt::white, 1);
}

// 7: black and gold sunburst.
void sonne(QPainter& maler, qreal verhaeltnis) {
    innenfeld(maler, verhaeltnis, [](QPainter& p) {
        p.fillRect(kInnen, QColor(18, 18, 18));
        QRadialGradient gold(kMitte, 90);
        gold.setColorAt(0, QColor(250, 216, 120));
        gold.setColorAt(1, QColor(150, 108, 30));
        p.setPen(Qt::NoPen);
        p.setBrush(gold);
        constexpr int kStrahlen = 32;
        // Only the even-numbered of the 32 sectors are filled, giving 16 golden rays 11.25° wide.
        for (int k = 0; k < kStrahlen; k += 2) {
            const qreal a1 = 2 * kPi * k / kStrahlen;
            const qreal a2 = 2 * kPi * (k + 1) / kStrahlen;
            QPainterPath keil;
            keil.moveTo(kMitte);
            // A radius of 130 reaches far past the card corners, which are about 82 from the
            // centre, so each ray reaches the edge of the field.
            keil.lineTo(kMitte + QPointF(130 * std::cos(a1), 130 * std::sin(a1)));
            keil.lineTo(kMitte + QPointF(130 * std::cos(a2), 130 * std::sin(a2)));
            keil.closeSubpath();
            p.drawPath(keil);
        }
    });
    const QColor gold(226, 186, 92);
    rahmen(maler, 2.5, gold, 1.2);
    rahmen(maler, 5, gold, 0.7);
    maler.setPen(QPen(gold, 1.6));
    maler.setBrush(QColor(18, 18, 18));
    maler.drawEllipse(kMitte, 13, 13);
    maler.setPen(QPen(gold, 0.7));
    maler.drawEllipse(kMitte, 9.5, 9.5);
    maler.setPen(Qt::NoPen);
    maler.setBrush(gold);
    maler.drawPath(raute(kMitte, 4.5, 7));
}

// 8: cream with rows of small suit symbols and a red double frame.
void farbzeichen(QPainter& maler, qreal verhaeltnis) {
    // The four symbols are rendered once, before the pattern, and the lambda captures them by
    // reference.
    const char* farben[] = {"karo.svg", "pik.svg", "herz.svg", "kreuz.svg"};
    QImage zeichen[4];
    for (int i = 0; i < 4; ++i) {
        zeichen[i] = SvgMalen(QLatin1String(farben[i]), {9, 9}, verhaeltnis);
    }
    innenfeld(maler, verhaeltnis, [&zeichen](QPainter& p) {
        p.fillRect(kInnen, QColor(248, 241, 222));
        // Rows inside the double frame, every other row shifted by half a step.
        const QRectF feld = kInnen.adjusted(11.5, 11.5, -11.5, -11.5);
        const qreal schritt = feld.width() / 5;
        const int zeilen = qRound(feld.height() / schritt);
        const qreal zeilenSchritt = feld.height() / zeilen;
        for (int j = 0; j <= zeilen; ++j) {
            const bool versetzt = j % 2 == 1;
            // Even rows hold six symbols from edge to edge of `feld`; odd rows hold five, set
            // between them.
            for (int i = 0; i <= (versetzt ? 4 : 5); ++i) {
                const QPointF m(feld.left() + (i + (versetzt ? 0.5 : 0)) * schritt, feld.top() + j * zeilenSchritt);
                // Indexing by (i + j) % 4 moves the suit sequence on by one in each row.
                p.drawImage(QRectF(m - QPointF(4.5, 4.5), QSizeF(9, 9)), zeichen[(i + j) % 4]);
            }
        }
    });
    rahmen(maler, 2.5, QColor(176, 20, 30), 1.4);
    rahmen(maler, 4.8, QColor(176, 20, 30), 0.6);
}

} // namespace

// Number 1..8 picks the back pattern; any other number returns the empty canvas from Leinwand.
QImage RueckseiteMalen(int nummer, qreal verhaeltnis) {
    using Maler = void (*)(QPainter&, qreal);
    static constexpr Maler muster[] = {gitter, argyle, rosette, sterne, schach, wellen, sonne, farbzeichen};
    QImage bild = Leinwand(kKarte, verhaeltnis);
    if (nummer < 1 || nummer > 8) {
        return bild;
    }
    QPainter maler(&bild);
    maler.setRenderHint(QPainter::Antialiasing);
    kartenGrund(maler);
    muster[nummer - 1](maler, verhaeltnis);
    return bild;
}

QImage PackMalen(int lagen, int rueckseite, qreal verhaeltnis) {
    // The canvas grows by `lagen` in each direction for the offset cards; for example, 3 layers
    // give 95 x 139.
    QImage bild = Leinwand(kKarte + QSize(lagen, lagen), verhaeltnis);
    QPainter maler(&bild);
    maler.setRenderHint(QPainter::Antialiasing);
    // The cards below show as edges to the right and below the top card.
    for (int i = lagen; i >= 1; --i) {
        kartenGrund(maler, QPointF(i, i));
    }
    maler.drawImage(QPointF(0, 0), RueckseiteMalen(rueckseite, verhaeltnis));
    return bild;
}

QImage AblageMalen(qreal verhaeltnis) {
    QImage bild = Leinwand(kKarte, verhaeltnis);
    QPainter maler(&bild);
    maler.setRenderHint(QPainter::Antialiasing);
    QPen strich(QColor(255, 255, 255, 120), 1.2, Qt::DashLine);
    strich.setDashPattern({4, 3});
    maler.setPen(strich);
    maler.setBrush(QColor(0, 0, 0, 38));
    // The outline is inset 1 on each side, so the 1.2-wide dashed pen stays inside the 92 x 136
    // canvas.
    maler.drawRoundedRect(QRectF(1, 1, 90, 134), 5, 5);
    return bild;
}

} // namespace tarnolo::bilder
