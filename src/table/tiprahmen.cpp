#include "tiprahmen.h"

#include <QPainter>

namespace tarnolo {

TipRahmen::TipRahmen(QWidget* eltern) : QWidget(eltern) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
}

void TipRahmen::farbeWechseln() {
    farbe_ = farbe_ == QColor(Qt::yellow) ? QColor(Qt::red) : QColor(Qt::yellow);
    update();
}

void TipRahmen::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setPen(QPen(farbe_, 2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
}

} // namespace tarnolo
