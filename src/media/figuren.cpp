// The little card man of the result windows: a playing card with a face,
// arms and legs, who jumps for a won match, shrugs at a draw and weeps at a
// loss. All frames come from one drawing with different poses.

#include "media/bildmaler.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tarnolo::bilder {

namespace {

constexpr QSize kRahmen(35, 31);
constexpr qreal kBoden = 29.3;

struct Haltung {
    qreal dy = 0;        ///< lift of the whole figure; negative is up
    qreal neigung = 0;   ///< tilt in degrees
    qreal armLinks = 20; ///< arm angles in degrees, 0 hanging, 180 straight up
    qreal armRechts = 20;
    qreal knie = 0;       ///< 0 straight legs, 1 pulled up
    int mund = 1;         ///< 1 smile, 0 flat, -1 sad
    qreal traene = -1;    ///< position 0..1 of a falling tear; below 0 none
    bool funkeln = false; ///< golden sparkles around
};

QPainterPath herzPfad(QPointF mitte, qreal g) {
    QPainterPath p;
    p.moveTo(mitte + QPointF(0, g * 0.55));
    p.cubicTo(mitte + QPointF(-g * 0.6, g * 0.05), mitte + QPointF(-g * 0.55, -g * 0.55), mitte + QPointF(0, -g * 0.2));
    p.cubicTo(mitte + QPointF(g * 0.55, -g * 0.55), mitte + QPointF(g * 0.6, g * 0.05), mitte + QPointF(0, g * 0.55));
    return p;
}

void funke(QPainter& maler, QPointF m, qreal r) {
    QPainterPath p;
    p.moveTo(m + QPointF(0, -r));
    p.quadTo(m, m + QPointF(r, 0));
    p.quadTo(m, m + QPointF(0, r));
    p.quadTo(m, m + QPointF(-r, 0));
    p.quadTo(m, m + QPointF(0, -r));
    maler.fillPath(p, QColor(255, 196, 30));
}

void arm(QPainter& maler, QPointF schulter, qreal winkel, int seite) {
    const qreal w = winkel * std::numbers::pi / 180;
    const QPointF hand = schulter + QPointF(seite * 6.2 * std::sin(w), 6.2 * std::cos(w));
    maler.setPen(QPen(QColor(30, 30, 30), 1.3, Qt::SolidLine, Qt::RoundCap));
    maler.drawLine(schulter, hand);
    maler.setPen(QPen(QColor(30, 30, 30), 0.7));
    maler.setBrush(Qt::white);
    maler.drawEllipse(hand, 1.3, 1.3);
}

void bein(QPainter& maler, int seite, qreal knie) {
    const QPointF huefte(seite * 2.6, 8);
    const QPointF kniePunkt = huefte + QPointF(seite * (0.4 + 2.2 * knie), 2.6 - 0.6 * knie);
    const QPointF fuss(seite * (2.8 + 0.4 * knie), 13 - 3 * knie);
    maler.setPen(QPen(QColor(30, 30, 30), 1.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    maler.setBrush(Qt::NoBrush);
    QPainterPath p(huefte);
    p.lineTo(kniePunkt);
    p.lineTo(fuss);
    maler.drawPath(p);
    maler.setPen(Qt::NoPen);
    maler.setBrush(QColor(30, 30, 30));
    maler.drawEllipse(fuss + QPointF(seite * 0.9, 0.3), 1.9, 1.0);
}

void gesicht(QPainter& maler, const Haltung& h) {
    maler.setBrush(QColor(30, 30, 30));
    maler.setPen(Qt::NoPen);
    maler.drawEllipse(QPointF(-2.2, -3.8), 0.95, 1.1);
    maler.drawEllipse(QPointF(2.2, -3.8), 0.95, 1.1);
    if (h.mund < 0) {
        // Sad brows: raised towards the middle.
        maler.setPen(QPen(QColor(30, 30, 30), 0.7, Qt::SolidLine, Qt::RoundCap));
        maler.drawLine(QPointF(-3.4, -5.3), QPointF(-1.3, -6.1));
        maler.drawLine(QPointF(3.4, -5.3), QPointF(1.3, -6.1));
    }
    if (h.mund > 0) {
        maler.setPen(Qt::NoPen);
        maler.setBrush(QColor(255, 120, 130, 150));
        maler.drawEllipse(QPointF(-4, -1.6), 1.1, 0.8);
        maler.drawEllipse(QPointF(4, -1.6), 1.1, 0.8);
    }
    QPainterPath mund(QPointF(-2.3, -1.3));
    const qreal bogen = h.mund > 0 ? 1.2 : (h.mund < 0 ? -1.6 : 0);
    mund.quadTo(QPointF(0, -1.3 + bogen * 1.6), QPointF(2.3, -1.3));
    maler.setPen(QPen(QColor(30, 30, 30), 0.9, Qt::SolidLine, Qt::RoundCap));
    maler.setBrush(Qt::NoBrush);
    maler.drawPath(mund);
    if (h.traene >= 0) {
        const QPointF t(-3.1, -2.6 + h.traene * 4.5);
        QPainterPath tropfen(t + QPointF(0, -1.5));
        tropfen.quadTo(t + QPointF(1.1, 0.2), t + QPointF(0, 0.9));
        tropfen.quadTo(t + QPointF(-1.1, 0.2), t + QPointF(0, -1.5));
        maler.fillPath(tropfen, QColor(60, 150, 255));
    }
}

void kartenmann(QPainter& maler, const Haltung& h) {
    maler.setRenderHint(QPainter::Antialiasing);
    const qreal hoehe = std::max(0.0, -h.dy);
    maler.setPen(Qt::NoPen);
    maler.setBrush(QColor(0, 0, 0, 60));
    maler.drawEllipse(QPointF(17.5, kBoden), 7 - hoehe * 0.5, 1.3);

    maler.save();
    maler.translate(17.5, 15 + h.dy);
    maler.rotate(h.neigung);
    bein(maler, -1, h.knie);
    bein(maler, 1, h.knie);
    arm(maler, QPointF(-5.6, -1.5), h.armLinks, -1);
    arm(maler, QPointF(5.6, -1.5), h.armRechts, 1);
    maler.setPen(QPen(QColor(70, 70, 70), 0.9));
    maler.setBrush(Qt::white);
    maler.drawRoundedRect(QRectF(-6, -8, 12, 16), 2, 2);
    maler.setPen(QPen(QColor(200, 30, 40), 0.5));
    maler.setBrush(Qt::NoBrush);
    maler.drawRoundedRect(QRectF(-4.8, -6.8, 9.6, 13.6), 1.2, 1.2);
    maler.fillPath(herzPfad(QPointF(0, 3.6), 5), QColor(214, 20, 28));
    gesicht(maler, h);
    maler.restore();

    if (h.funkeln) {
        funke(maler, QPointF(4, 6), 2.4);
        funke(maler, QPointF(31, 4), 2);
        funke(maler, QPointF(30.5, 17), 1.6);
    }
}

QImage malen(QSize groesse, qreal verhaeltnis, const Haltung& h) {
    QImage bild = Leinwand(groesse, verhaeltnis);
    QPainter maler(&bild);
    if (groesse != kRahmen) {
        const qreal s = std::min(groesse.width() / qreal(kRahmen.width()), groesse.height() / qreal(kRahmen.height()));
        maler.translate((groesse.width() - kRahmen.width() * s) / 2, (groesse.height() - kRahmen.height() * s) / 2);
        maler.scale(s, s);
    }
    kartenmann(maler, h);
    return bild;
}

} // namespace

QImage JumperMalen(int nummer, qreal verhaeltnis) {
    static const Haltung sprung[] = {
        {.dy = 2, .armLinks = 35, .armRechts = 35, .knie = 1},                       // crouching
        {.dy = -1, .armLinks = 140, .armRechts = 140, .knie = 0},                    // taking off
        {.dy = -4, .armLinks = 165, .armRechts = 165, .knie = 0.4},                  // rising
        {.dy = -6, .armLinks = 150, .armRechts = 150, .knie = 0.9, .funkeln = true}, // at the top
        {.dy = -3, .armLinks = 115, .armRechts = 115, .knie = 0.3},                  // falling
        {.dy = 1, .armLinks = 80, .armRechts = 80, .knie = 0.5},                     // landing
    };
    if (nummer < 0 || nummer > 5) {
        return Leinwand(kRahmen, verhaeltnis);
    }
    return malen(kRahmen, verhaeltnis, sprung[nummer]);
}

QImage KleinbildMalen(int nummer, qreal verhaeltnis) {
    switch (nummer) {
    case 1: // a draw: shrugging, swaying to one side ...
        return malen(kRahmen, verhaeltnis, {.neigung = -9, .armLinks = 120, .armRechts = 120, .mund = 0});
    case 2: // ... and to the other
        return malen(kRahmen, verhaeltnis, {.neigung = 9, .armLinks = 120, .armRechts = 120, .mund = 0});
    case 5: // a loss: weeping, the tear runs down ...
        return malen(kRahmen, verhaeltnis, {.armLinks = 8, .armRechts = 8, .mund = -1, .traene = 0.1});
    case 6: // ... and falls
        return malen(kRahmen, verhaeltnis, {.dy = 0.6, .armLinks = 4, .armRechts = 4, .mund = -1, .traene = 0.9});
    default:
        return Leinwand(kRahmen, verhaeltnis);
    }
}

QImage FigurMalen(int nummer, qreal verhaeltnis) {
    const QSize groesse(32, 32);
    if (nummer == 1) {
        return malen(groesse, verhaeltnis, {.neigung = -4, .armLinks = 6, .armRechts = 6, .mund = -1, .traene = 0.5});
    }
    if (nummer == 2) {
        return malen(groesse, verhaeltnis, {.dy = -2, .armLinks = 160, .armRechts = 160, .knie = 0.3, .funkeln = true});
    }
    return Leinwand(groesse, verhaeltnis);
}

} // namespace tarnolo::bilder
