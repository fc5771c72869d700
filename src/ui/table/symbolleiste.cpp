#include "ui/table/symbolleiste.h"

#include "ui/dialogs/zugang.h"

#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

#include <cmath>

namespace tarnolo {

namespace {

// Left edges of the symbols inside the strip, by symbol index 0..6.
constexpr std::array<int, 7> kLinks = {204, 172, 137, 106, 38, 5, 71};

bool innen(const QPointF& p) {
    return p.x() > 1 && p.x() < 28 && p.y() > 1 && p.y() < 28;
}

// The strip keeps the separator lines that group the symbols. Moving over
// its background between the symbols leaves their frames alone; a click on it
// falls through to the bar, which flattens them.
class Streifen : public QWidget {
public:
    using QWidget::QWidget;
    double massstab = 1;

protected:
    void mouseMoveEvent(QMouseEvent* e) override { e->accept(); }

    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.scale(massstab, massstab);
        const int unten = static_cast<int>(0.9 * height() / massstab);
        const QColor hell = palette().color(QPalette::Light);
        const QColor schatten = palette().color(QPalette::Dark);
        const auto linie = [&](int x, const QColor& farbe) {
            p.setPen(farbe);
            p.drawLine(x, 0, x, unten);
        };
        linie(kLinks[1] - 2, hell);
        linie(kLinks[1] - 3, schatten);
        linie(kLinks[3] - 1, hell);
        linie(kLinks[3] - 2, schatten);
    }
};

} // namespace

SymbolKnopf::SymbolKnopf(SymbolLeiste& leiste, int index, QWidget* eltern)
    : QWidget(eltern), leiste_(leiste), index_(index) {
    setMouseTracking(true);
    resize(32, 32);
    ZugangsRolleSetzen(this, QAccessible::Button);
}

void SymbolKnopf::bildSetzen(const QPixmap& bild) {
    bild_ = bild;
    mitRahmen_ = false;
    update();
}

void SymbolKnopf::massstabSetzen(double massstab) {
    massstab_ = massstab;
    resize(QSize(32, 32) * massstab);
    update();
}

void SymbolKnopf::rahmenZeichnen() {
    mitRahmen_ = true;
    update();
}

// The frame is four one-pixel lines from (2,2) to (29,28), each without its
// end point: top and left in the first colour, right and bottom in the
// second. Flat, both colours are the button face, which wipes out an earlier
// frame; a symbol never framed shows its picture alone.
void SymbolKnopf::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.scale(massstab_, massstab_);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawPixmap(0, 0, bild_);
    if (!mitRahmen_) {
        return;
    }
    const int z = leiste_.SymbolZustand(index_);
    const QColor flaeche = palette().color(QPalette::Button);
    const QColor hell = palette().color(QPalette::Light);
    const QColor schatten = palette().color(QPalette::Dark);
    const QColor a = z == 0 ? flaeche : z == 1 ? hell : schatten;
    const QColor b = z == 0 ? flaeche : z == 1 ? schatten : hell;
    p.setPen(a);
    p.drawLine(2, 2, 28, 2);
    p.drawLine(2, 28, 2, 3);
    p.setPen(b);
    p.drawLine(29, 2, 29, 27);
    p.drawLine(29, 28, 3, 28);
}

void SymbolKnopf::mouseMoveEvent(QMouseEvent* e) {
    const QPointF p = e->position() / massstab_;
    const bool drin = p.x() >= 2 && p.x() <= 27 && p.y() >= 2 && p.y() <= 26;
    const bool taste = e->buttons() != Qt::NoButton;
    const int gewollt = drin ? (taste ? 2 : 1) : (taste ? 1 : 0);
    if (gewollt != leiste_.SymbolZustand(index_)) {
        leiste_.SymbolZustandSetzen(index_, gewollt, false);
    }
}

void SymbolKnopf::mousePressEvent(QMouseEvent* e) {
    if (innen(e->position() / massstab_) && leiste_.SymbolZustand(index_) != 2) {
        leiste_.SymbolZustandSetzen(index_, 2, false);
    }
}

void SymbolKnopf::mouseReleaseEvent(QMouseEvent* e) {
    if (leiste_.SymbolZustand(index_) != 1) {
        leiste_.SymbolZustandSetzen(index_, 1, false);
    }
    if (innen(e->position() / massstab_)) {
        leiste_.SymbolZustandSetzen(index_, 0, false);
        if (leiste_.befehl) {
            leiste_.befehl(index_);
        }
    }
}

// Leaving the symbol without a button held flattens it, even when no move
// over its border pixels was seen on the way out. With a button held the
// symbol keeps the mouse and stays raised until the button comes up.
void SymbolKnopf::leaveEvent(QEvent*) {
    if (QGuiApplication::mouseButtons() == Qt::NoButton && leiste_.SymbolZustand(index_) == 1) {
        leiste_.SymbolZustandSetzen(index_, 0, false);
    }
}

void SymbolKnopf::focusOutEvent(QFocusEvent*) {
    if (leiste_.SymbolZustand(index_) != 0) {
        leiste_.SymbolZustandSetzen(index_, 0, false);
    }
}

SymbolLeiste::SymbolLeiste(QWidget* eltern) : QWidget(eltern) {
    resize(381, 32);
    setMouseTracking(true);
    setAutoFillBackground(true);
    logo_ = new QLabel(this);
    logo_->setGeometry(4, 4, 126, 27);
    logo_->setMouseTracking(true);
    leiste_ = new Streifen(this);
    leiste_->setGeometry(142, 2, 239, 32);
    leiste_->setMouseTracking(true);
    for (int i = 0; i < 7; ++i) {
        auto* s = new SymbolKnopf(*this, i, leiste_);
        s->move(kLinks[static_cast<std::size_t>(i)], 0);
        symbole_[static_cast<std::size_t>(i)] = s;
    }
}

void SymbolLeiste::SymbolZustandSetzen(int i, int zustand, bool nurDieses) {
    if (!nurDieses) {
        for (int j = 0; j < 7; ++j) {
            if (j != i && zustand_[static_cast<std::size_t>(j)] != 0) {
                SymbolZustandSetzen(j, 0, true);
            }
        }
    }
    zustand_[static_cast<std::size_t>(i)] = zustand;
    symbole_[static_cast<std::size_t>(i)]->rahmenZeichnen();
}

void SymbolLeiste::linkeKanteSetzen(bool hell) {
    linkeKanteHell_ = hell;
    update();
}

void SymbolLeiste::massstabSetzen(double massstab) {
    if (massstab == massstab_) {
        return;
    }
    massstab_ = massstab;
    const auto mal = [massstab](int wert) { return static_cast<int>(std::lround(wert * massstab)); };
    logo_->setGeometry(mal(4), mal(4), mal(126), mal(27));
    // The logo's picture keeps its plain logical size and fills the label.
    logo_->setScaledContents(massstab != 1);
    static_cast<Streifen*>(leiste_)->massstab = massstab;
    leiste_->setGeometry(leiste_->x(), mal(2), mal(239), mal(32));
    for (int i = 0; i < 7; ++i) {
        symbole_[static_cast<std::size_t>(i)]->massstabSetzen(massstab);
        symbole_[static_cast<std::size_t>(i)]->move(mal(kLinks[static_cast<std::size_t>(i)]), 0);
    }
    leiste_->update();
}

void SymbolLeiste::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setPen(palette().color(QPalette::Light));
    p.drawLine(0, 0, width(), 0);
    p.setPen(palette().color(linkeKanteHell_ ? QPalette::Light : QPalette::Button));
    p.drawLine(0, 0, 0, height());
}

// Moving over the bar outside the symbols, over the logo, or clicking the
// strip's background flattens every symbol (mouse events of the logo and the
// strip fall through to the bar).
void SymbolLeiste::mouseMoveEvent(QMouseEvent*) {
    SymbolZustandSetzen(0, 0, false);
}

void SymbolLeiste::mousePressEvent(QMouseEvent*) {
    SymbolZustandSetzen(0, 0, false);
}

} // namespace tarnolo
