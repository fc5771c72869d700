/*
 * Implements the card widget: a fixed size and a cut-corner mask, picture drawing, saving to and
 * loading from a property map, and turning Qt mouse and key events into signals with reference
 * arguments. Size and mask follow massstab_ and backStyle_; FormAnwenden applies the mask again
 * whenever setMassstab or EigenschaftenLesen changes them. Click fires when a left press on the
 * card is released inside it, unless that press was the second of a double-click, which raised
 * DblClick instead.
 */
#include "cardcontrol/karte92136.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <cmath>

namespace pikfeld {

namespace {

// Qt's button bits already read 1 left, 2 right, 4 middle.
int knopfMaske(Qt::MouseButtons knoepfe) {
    // Example: left and middle held give 1 | 4 = 5.
    return static_cast<int>(knoepfe & (Qt::LeftButton | Qt::RightButton | Qt::MiddleButton));
}

// Shift, Ctrl and Alt sit in bits 25..27 of Qt's modifiers; shifted down
// they give the masks 1, 2 and 4.
int umschaltMaske(Qt::KeyboardModifiers tasten) {
    const auto bits = tasten & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    // Shift 0x02000000 >> 25 = 1, Control 0x04000000 >> 25 = 2, Alt 0x08000000 >> 25 = 4.
    return static_cast<int>(bits.toInt() >> 25);
}

} // namespace

Karte92136::Karte92136(QWidget* eltern) : QWidget(eltern) {
    // The container may only move the card: every resize is refused.
    setFixedSize(Breite, Hoehe);
    setFocusPolicy(Qt::NoFocus);
    // Needed so MouseMove is reported while no button is held.
    setMouseTracking(true);
    FormAnwenden();
    // Installs the accessibility factory once per process, however many cards are created.
    ZugangAnmelden();
}

QRegion Karte92136::Form(double massstab) {
    // Scale 1 reuses the cached plain outline.
    if (massstab == 1) {
        return Form();
    }
    static constexpr int ecke[5][2] = {{0, 0}, {1, 0}, {0, 1}, {2, 1}, {1, 2}};
    const int breite = static_cast<int>(std::lround(Breite * massstab));
    const int hoehe = static_cast<int>(std::lround(Hoehe * massstab));
    const auto kante = [massstab](int i) { return static_cast<int>(std::lround(i * massstab)); };
    QRegion r(0, 0, breite, hoehe);
    for (const auto& p : ecke) {
        // The cut pixel (x, y) grows to the cells from x * m to (x + 1) * m.
        const int x0 = kante(p[0]);
        const int x1 = kante(p[0] + 1);
        const int y0 = kante(p[1]);
        const int y1 = kante(p[1] + 1);
        // Each cut cell is mirrored so that it sits as far from the right and bottom edges as the
        // original sits from the left and top. Example at 1.5: breite = 138; for p = (2,1), x0 = 3
        // and x1 = lround(4.5) = 5, so columns 3..4 and 133..134 are cut.
        for (const int x : {x0, breite - x1}) {
            for (const int y : {y0, hoehe - y1}) {
                r -= QRegion(x, y, x1 - x0, y1 - y0);
            }
        }
    }
    return r;
}

QRegion Karte92136::Form() {
    // Built once, on the first call, and shared by every caller.
    static const QRegion form = [] {
        // Cut pixels of the top-left corner; the others are mirrored.
        static constexpr int ecke[5][2] = {{0, 0}, {1, 0}, {0, 1}, {2, 1}, {1, 2}};
        QRegion r(0, 0, Breite, Hoehe);
        for (const auto& p : ecke) {
            // Four corners times five pixels: 20 pixels are removed, for example (0,0), (91,0),
            // (0,135) and (91,135).
            for (const int x : {p[0], Breite - 1 - p[0]}) {
                for (const int y : {p[1], Hoehe - 1 - p[1]}) {
                    r -= QRegion(x, y, 1, 1);
                }
            }
        }
        return r;
    }();
    return form;
}

void Karte92136::setMassstab(double massstab) {
    // A non-positive or unchanged scale leaves size, mask and drawing as they are.
    if (massstab <= 0 || massstab == massstab_) {
        return;
    }
    massstab_ = massstab;
    setFixedSize(static_cast<int>(std::lround(Breite * massstab)), static_cast<int>(std::lround(Hoehe * massstab)));
    FormAnwenden();
    update();
}

void Karte92136::FormAnwenden() {
    // Only 0 cuts the corners; any other value gives the full rectangle.
    if (backStyle_ == 0) {
        setMask(Form(massstab_));
    } else {
        clearMask();
    }
}

void Karte92136::setPicture(const QPixmap& bild) {
    picture_ = bild;
    Refresh();
}

void Karte92136::setBorderStyle(int stil) {
    borderStyle_ = stil;
    Refresh();
}

void Karte92136::SetFocus() {
    setFocus(Qt::OtherFocusReason);
}

void Karte92136::Refresh() {
    if (isVisible()) {
        // Draws synchronously, and only when the card is visible; a hidden card draws when it is
        // next shown.
        repaint();
    }
}

bool Karte92136::schriftVomBehaelter() const {
    if (!parentWidget()) {
        // Without a parent, the font counts as inherited unless it was set explicitly.
        return !testAttribute(Qt::WA_SetFont);
    }
    // A font set explicitly but equal to the parent's also counts as inherited, so it is not
    // saved.
    return font() == parentWidget()->font();
}

QVariantMap Karte92136::EigenschaftenSchreiben() const {
    QVariantMap tasche;
    // Only values that differ from their defaults are stored; EigenschaftenLesen reads a missing
    // key as the default, so a save followed by a load gives the same state.
    if (backColor_ != 0) {
        tasche.insert(QStringLiteral("BackColor"), backColor_);
    }
    if (foreColor_ != 0) {
        tasche.insert(QStringLiteral("ForeColor"), foreColor_);
    }
    if (!schriftVomBehaelter()) {
        tasche.insert(QStringLiteral("Font"), font());
    }
    if (!picture_.isNull()) {
        tasche.insert(QStringLiteral("Picture"), picture_);
    }
    if (backStyle_ != 0) {
        tasche.insert(QStringLiteral("BackStyle"), backStyle_);
    }
    if (borderStyle_ != 0) {
        tasche.insert(QStringLiteral("BorderStyle"), borderStyle_);
    }
    if (!isEnabled()) {
        tasche.insert(QStringLiteral("Enabled"), false);
    }
    return tasche;
}

void Karte92136::EigenschaftenLesen(const QVariantMap& tasche) {
    backColor_ = tasche.value(QStringLiteral("BackColor"), 0u).toUInt();
    foreColor_ = tasche.value(QStringLiteral("ForeColor"), 0u).toUInt();
    if (tasche.contains(QStringLiteral("Font"))) {
        setFont(tasche.value(QStringLiteral("Font")).value<QFont>());
    } else {
        setFont(QFont()); // an empty font follows the container's again
    }
    // A missing key yields a null pixmap, which clears the picture.
    setPicture(tasche.value(QStringLiteral("Picture")).value<QPixmap>());
    backStyle_ = tasche.value(QStringLiteral("BackStyle"), 0).toInt();
    // BackStyle takes effect on the mask here; setBackStyle alone only stores it.
    FormAnwenden();
    setBorderStyle(tasche.value(QStringLiteral("BorderStyle"), 0).toInt());
    setEnabled(tasche.value(QStringLiteral("Enabled"), true).toBool());
}

void Karte92136::paintEvent(QPaintEvent*) {
    QPainter maler(this);
    if (!picture_.isNull()) {
        // Pictures of higher resolution carry their device pixel ratio, so
        // (0,0) and the logical size are the same on every screen.
        maler.setRenderHint(QPainter::SmoothPixmapTransform);
        if (massstab_ == 1) {
            // At scale 1 the picture is not scaled; it is drawn at its own logical size.
            maler.drawPixmap(0, 0, picture_);
        } else {
            // A grown card fills itself; pictures made for its size are
            // drawn pixel for pixel.
            maler.drawPixmap(rect(), picture_);
        }
    }
    if (borderStyle_ == 1) {
        maler.setPen(palette().color(QPalette::WindowText));
        // The half-pixel offset puts the one-pixel line on the centres of the outermost pixel rows
        // and columns instead of splitting it across two.
        maler.drawRect(QRectF(0.5, 0.5, width() - 1, height() - 1));
    }
}

void Karte92136::mausMelden(void (Karte92136::*signal)(int&, int&, float&, float&), QMouseEvent* ereignis,
                            int knoepfe) {
    // The values are locals passed by reference, so whatever a receiver writes into them is
    // dropped once the signal returns.
    int umschalt = umschaltMaske(ereignis->modifiers());
    float x = static_cast<float>(ereignis->position().x());
    float y = static_cast<float>(ereignis->position().y());
    (this->*signal)(knoepfe, umschalt, x, y);
}

void Karte92136::mousePressEvent(QMouseEvent* ereignis) {
    // Only the left button arms Click; a new press clears the double-click flag.
    if (ereignis->button() == Qt::LeftButton) {
        gedrueckt_ = true;
        doppelklick_ = false;
    }
    mausMelden(&Karte92136::MouseDown, ereignis, knopfMaske(ereignis->button()));
}

void Karte92136::mouseDoubleClickEvent(QMouseEvent* ereignis) {
    if (ereignis->button() != Qt::LeftButton) {
        // A double-click with any other button is handled as an ordinary press and reports
        // MouseDown.
        mousePressEvent(ereignis);
        return;
    }
    // The first press and release have already raised Click; the second
    // press raises DblClick in place of MouseDown.
    gedrueckt_ = true;
    doppelklick_ = true;
    emit DblClick();
}

void Karte92136::mouseMoveEvent(QMouseEvent* ereignis) {
    // buttons() gives every button held, whereas press and release use button(), the one that
    // changed.
    mausMelden(&Karte92136::MouseMove, ereignis, knopfMaske(ereignis->buttons()));
}

void Karte92136::mouseReleaseEvent(QMouseEvent* ereignis) {
    mausMelden(&Karte92136::MouseUp, ereignis, knopfMaske(ereignis->button()));
    // No Click for other buttons, or for a left release whose press did not land on the card.
    if (ereignis->button() != Qt::LeftButton || !gedrueckt_) {
        return;
    }
    gedrueckt_ = false;
    const bool einfach = !doppelklick_;
    doppelklick_ = false;
    // A release after dragging off the card, or the release that ends a double-click, raises no
    // Click.
    if (einfach && rect().contains(ereignis->position().toPoint())) {
        emit Click();
    }
}

void Karte92136::keyPressEvent(QKeyEvent* ereignis) {
    int taste = ereignis->key();
    int umschalt = umschaltMaske(ereignis->modifiers());
    emit KeyDown(taste, umschalt);
    if (!ereignis->text().isEmpty()) {
        // Only the first UTF-16 unit of the text is reported; keys without text, such as bare
        // modifiers, raise KeyDown only.
        int zeichen = ereignis->text().at(0).unicode();
        emit KeyPress(zeichen);
    }
}

void Karte92136::keyReleaseEvent(QKeyEvent* ereignis) {
    // Auto-repeat releases are skipped, so KeyUp fires once per real release while KeyDown
    // repeats.
    if (ereignis->isAutoRepeat()) {
        return;
    }
    int taste = ereignis->key();
    int umschalt = umschaltMaske(ereignis->modifiers());
    emit KeyUp(taste, umschalt);
}

void Karte92136::focusInEvent(QFocusEvent* ereignis) {
    // The base class handles focus first; then the signal is raised.
    QWidget::focusInEvent(ereignis);
    emit GotFocusEvent();
}

} // namespace pikfeld
