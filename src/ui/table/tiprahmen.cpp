/*
 * Draws the tip frame as a hollow rectangle that lets mouse clicks pass through to the cards
 * beneath it, and swaps yellow and red on each colour change.
 */
#include "ui/table/tiprahmen.h"

#include "ui/dialogs/zugang.h"

#include <QPainter>

namespace tarnolo {

TipRahmen::TipRahmen(QWidget* eltern) : QWidget(eltern) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // Screen readers follow the frame itself when it stands on an empty pile.
    ZugangsRolleSetzen(this, QAccessible::Graphic);
    hide();
}

void TipRahmen::farbeWechseln() {
    farbe_ = farbe_ == QColor(Qt::yellow) ? QColor(Qt::red) : QColor(Qt::yellow);
    update();
}

void TipRahmen::massstabSetzen(double massstab) {
    massstab_ = massstab;
    update();
}

void TipRahmen::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const double breite = 2 * massstab_;
    p.setPen(QPen(farbe_, breite));
    p.setBrush(Qt::NoBrush);
    // The pen is centred on the rectangle's edge, so an inset of half its width keeps the whole
    // border inside; at scale 1.5 the 3-pixel pen is inset by 1.5.
    p.drawRect(QRectF(rect()).adjusted(breite / 2, breite / 2, -breite / 2, -breite / 2));
}

} // namespace tarnolo
