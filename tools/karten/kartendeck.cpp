/*
 * Maps card values 1..32 to element ids of a card-deck SVG and paints them with QSvgRenderer,
 * either one card into its own image or all 32 into one transparent sheet. DeckElement is the only
 * place that builds names, and both painters call it once per card.
 */
#include "kartendeck.h"

#include <QPainter>
#include <QSvgRenderer>

#include <array>
#include <stdexcept>

namespace tarnolo::karten {

namespace {

// Suit groups 1..4; the German deck uses the same names for its suits
// (diamond Schellen, heart Rot, spade Grün, club Eicheln).
constexpr std::array<const char*, 4> kFarben = {"diamond", "heart", "spade", "club"};
// Rank index 1..7 within a suit group.
constexpr std::array<const char*, 7> kRaenge = {"7", "8", "9", "queen", "king", "10", "1"};

} // namespace

QString DeckElement(int wert) {
    // KarteMalen passes its value straight through, so a value outside 1..32 throws here before
    // anything is rendered.
    if (wert < 1 || wert > 32) {
        throw std::out_of_range("card value outside 1..32");
    }
    // Each group holds seven values: value 14 gives group (13 / 7) + 1 = 2 and rank (13 % 7) + 1 =
    // 7, so "1_heart".
    const int gruppe = (wert - 1) / 7 + 1;
    const int rang = (wert - 1) % 7 + 1;
    // Group 5 holds only values 29..32, and its rank picks the jack's suit instead: 32 gives rank
    // 4, so "jack_club".
    if (gruppe == 5) {
        return QStringLiteral("jack_%1").arg(QLatin1String(kFarben[rang - 1]));
    }
    return QStringLiteral("%1_%2").arg(QLatin1String(kRaenge[rang - 1]), QLatin1String(kFarben[gruppe - 1]));
}

QImage KarteMalen(QSvgRenderer& deck, int wert, QSize zelle) {
    QImage bild(zelle, QImage::Format_ARGB32_Premultiplied);
    bild.fill(Qt::transparent);
    QPainter maler(&bild);
    // The target is the whole cell, so the face is stretched to the cell's proportions.
    deck.render(&maler, DeckElement(wert), QRectF(QPointF(0, 0), zelle));
    return bild;
}

QImage GesichterMalen(QSvgRenderer& deck, QSize zelle) {
    QImage bogen(zelle.width() * kSpalten, zelle.height() * kZeilen, QImage::Format_ARGB32_Premultiplied);
    bogen.fill(Qt::transparent);
    QPainter maler(&bogen);
    for (int wert = 1; wert <= 32; ++wert) {
        const int zelleNr = wert - 1;
        // Cell v - 1 sits at column (v - 1) % kSpalten and row (v - 1) / kSpalten. For example,
        // value 10 is cell 9, which is column 1, row 1.
        const QPointF ecke((zelleNr % kSpalten) * zelle.width(), (zelleNr / kSpalten) * zelle.height());
        deck.render(&maler, DeckElement(wert), QRectF(ecke, zelle));
    }
    return bogen;
}

} // namespace tarnolo::karten
