/*
 * Keeps a persistent drawing for the trump dialog's button strip and turns each picture field's
 * input into signals. Knopfleiste holds an RGB32 image that linie, rahmen and leeren draw into and
 * paintEvent copies onto the widget. That image is regrown to the widget size on resize or on the
 * next draw, keeping what was already drawn in its top-left corner. AtoutKnopf paints its picture
 * stretched over 32 x 32 and reports left mouse, space key and focus changes with its number,
 * leaving their meaning to the dialog. gehalten_ ties a release to a press made on the same field.
 */
#include "ui/dialogs/atoutknopf.h"

#include "ui/dialogs/zugang.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace tarnolo {

namespace {

constexpr int kKnopfGroesse = 32;

} // namespace

Knopfleiste::Knopfleiste(QWidget* eltern) : QWidget(eltern) {
    // paintEvent covers the widget with the image, so Qt need not erase the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void Knopfleiste::resizeEvent(QResizeEvent* /*ereignis*/) {
    // Growing here gives paintEvent an image of the widget's size to copy, with the earlier
    // drawing kept.
    leinwand();
}

QImage& Knopfleiste::leinwand() {
    // Only a size change rebuilds: the new image is filled with the window colour and the old
    // drawing is copied to its origin, so shrinking crops and growing adds background. Example:
    // 100 x 20 to 120 x 20 keeps columns 0..99 and fills 100..119.
    if (zeichnung_.size() != size()) {
        QImage neu(size(), QImage::Format_RGB32);
        neu.fill(palette().color(QPalette::Window));
        {
            QPainter maler(&neu);
            maler.drawImage(0, 0, zeichnung_);
        }
        zeichnung_ = neu;
    }
    return zeichnung_;
}

void Knopfleiste::linie(QPoint von, QPoint bis, const QColor& farbe) {
    if (von == bis || size().isEmpty()) {
        return;
    }
    // Step back one pixel from the end point towards the start.
    const int dx = (bis.x() > von.x()) - (bis.x() < von.x());
    const int dy = (bis.y() > von.y()) - (bis.y() < von.y());
    QPainter maler(&leinwand());
    // Width 0 is a one-pixel cosmetic pen, so exactly the named pixels change.
    maler.setPen(QPen(farbe, 0));
    maler.drawLine(von, bis - QPoint(dx, dy));
    update();
}

void Knopfleiste::rahmen(QPoint a, QPoint b, const QColor& farbe) {
    if (size().isEmpty()) {
        return;
    }
    QPainter maler(&leinwand());
    maler.setPen(QPen(farbe, 0));
    maler.setBrush(Qt::NoBrush);
    // QRect(a, b) includes both corners and normalized accepts them in any order; drawRect with a
    // one-pixel pen reaches one past right and bottom, hence the -1. Example: a (0,0), b (31,31)
    // gives 32 x 32, reduced to 31 x 31, outlined from 0 to 31.
    maler.drawRect(QRect(a, b).normalized().adjusted(0, 0, -1, -1));
    update();
}

void Knopfleiste::leeren(const QColor& grund) {
    leinwand().fill(grund);
    update();
}

QColor Knopfleiste::pixel(QPoint p) const {
    // A point outside the image, or any point before the first draw, gives an invalid QColor
    // instead of reading out of range.
    return zeichnung_.valid(p) ? QColor(zeichnung_.pixel(p)) : QColor();
}

void Knopfleiste::paintEvent(QPaintEvent* /*ereignis*/) {
    QPainter maler(this);
    maler.drawImage(0, 0, zeichnung_);
}

AtoutKnopf::AtoutKnopf(int nummer, QWidget* eltern) : QWidget(eltern), nummer_(nummer) {
    setFixedSize(kKnopfGroesse, kKnopfGroesse);
    setFocusPolicy(Qt::StrongFocus);
    // The five trumps are a choice of one; the suggestion is a plain button.
    ZugangsRolleSetzen(this, nummer == 0 ? QAccessible::Button : QAccessible::RadioButton);
    if (nummer != 0) {
        GewaehltSetzen(this, false);
    }
}

void AtoutKnopf::setBild(const QPixmap& bild) {
    bild_ = bild;
    update();
}

void AtoutKnopf::paintEvent(QPaintEvent* /*ereignis*/) {
    if (bild_.isNull()) {
        return;
    }
    QPainter maler(this);
    // The picture is stretched to the field, so smooth scaling keeps it from looking blocky.
    maler.setRenderHint(QPainter::SmoothPixmapTransform);
    maler.drawPixmap(rect(), bild_);
}

void AtoutKnopf::mousePressEvent(QMouseEvent* ereignis) {
    if (ereignis->button() != Qt::LeftButton) {
        return;
    }
    gehalten_ = true;
    emit mausRunter(nummer_);
}

void AtoutKnopf::mouseMoveEvent(QMouseEvent* ereignis) {
    // buttons() is the state during the move, so only drags with the left button held are
    // reported.
    if ((ereignis->buttons() & Qt::LeftButton) != 0) {
        emit mausBewegt(nummer_, ereignis->position().toPoint());
    }
}

void AtoutKnopf::mouseReleaseEvent(QMouseEvent* ereignis) {
    // A release with no press or double click on this field is ignored, for example a press that
    // began elsewhere.
    if (ereignis->button() != Qt::LeftButton || !gehalten_) {
        return;
    }
    gehalten_ = false;
    const QPoint pos = ereignis->position().toPoint();
    emit mausHoch(nummer_, pos);
    // Qt keeps sending events to the pressed field after the mouse leaves it, so pos may lie
    // outside. mausHoch is always reported, while a release outside cancels the click.
    if (rect().contains(pos)) {
        emit klick(nummer_);
    }
}

void AtoutKnopf::mouseDoubleClickEvent(QMouseEvent* ereignis) {
    if (ereignis->button() != Qt::LeftButton) {
        return;
    }
    // Qt delivers a double click in place of the second press; setting gehalten_ here lets the
    // following release count as a click.
    gehalten_ = true;
    emit doppelklick(nummer_);
}

void AtoutKnopf::keyPressEvent(QKeyEvent* ereignis) {
    if (ereignis->key() == Qt::Key_Space) {
        emit leertasteRunter(nummer_);
        return;
    }
    // Other keys go to QWidget, which leaves them to the parent dialog.
    QWidget::keyPressEvent(ereignis);
}

void AtoutKnopf::keyReleaseEvent(QKeyEvent* ereignis) {
    if (ereignis->key() == Qt::Key_Space) {
        // A held key repeats releases too; only the real one is a click.
        if (!ereignis->isAutoRepeat()) {
            emit leertasteHoch(nummer_);
        }
        return;
    }
    QWidget::keyReleaseEvent(ereignis);
}

void AtoutKnopf::focusInEvent(QFocusEvent* /*ereignis*/) {
    emit fokus(nummer_, true);
}

void AtoutKnopf::focusOutEvent(QFocusEvent* ereignis) {
    // A tool tip or menu popping up takes no focus from the dialog's view.
    if (ereignis->reason() != Qt::PopupFocusReason) {
        emit fokus(nummer_, false);
    }
}

} // namespace tarnolo
