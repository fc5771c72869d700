/*
 * Builds one player's name panel at fixed plain-size places, which differ a little for the human
 * and the computer, and scales it. The constructor records each part's plain geometry and font
 * size once. massstabSetzen rebuilds every part from those records, not from the current sizes, so
 * scaling again and again never adds up rounding.
 */
#include "ui/table/namepanel.h"

#include <QCoreApplication>
#include <QPainter>

#include <cmath>

namespace tarnolo {

namespace {

const QColor kUntenGruen(64, 108, 71); // &H00476C40
const QColor kTischGruen(0, 128, 0);
const QColor kDunkelGruen(0, 64, 0);

// Bold Verdana at a given pixel size, with white text. Vertical centring is always added to the
// horizontal alignment given.
QLabel* beschriftung(QWidget* eltern, QRect ort, int pixel, Qt::Alignment ausrichtung) {
    auto* l = new QLabel(eltern);
    l->setGeometry(ort);
    QFont schrift(QStringLiteral("Verdana"));
    schrift.setPixelSize(pixel);
    schrift.setBold(true);
    l->setFont(schrift);
    // A palette, not a style sheet: a style sheet would reach the label's
    // tool tip too and paint it white on nothing. Names show as typed.
    QPalette farben = l->palette();
    farben.setColor(QPalette::WindowText, Qt::white);
    l->setPalette(farben);
    l->setTextFormat(Qt::PlainText);
    l->setAlignment(ausrichtung | Qt::AlignVCenter);
    return l;
}

} // namespace

RundRahmen::RundRahmen(QWidget* eltern, QColor fuellung) : QWidget(eltern), fuellung_(fuellung) {
    // The frame lets mouse events fall through to whatever lies beneath it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void RundRahmen::randfarbeSetzen(QColor farbe) {
    rand_ = farbe;
    update();
}

void RundRahmen::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(rand_, 1));
    p.setBrush(fuellung_);
    // The half-pixel inset keeps the one-pixel border inside the widget. The corner radius is 8 at
    // plain size, so 12 at scale 1.5.
    p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 8 * massstab_, 8 * massstab_);
}

void RundRahmen::massstabSetzen(double massstab) {
    massstab_ = massstab;
    update();
}

NamePanel::NamePanel(QWidget* eltern, int spieler) : QWidget(eltern) {
    const bool mensch = spieler == 1;
    resize(mensch ? QSize(246, 43) : QSize(242, 44));
    setAutoFillBackground(true);
    QPalette farben = palette();
    farben.setColor(QPalette::Window, mensch ? kUntenGruen : kTischGruen);
    setPalette(farben);

    Shape1 = new RundRahmen(this, kDunkelGruen);
    Shape1->setGeometry(0, 0, 169, 43);
    shapePkt = new RundRahmen(this, kDunkelGruen);
    shapePkt->setGeometry(170, 0, 70, 43);
    spielerbez = beschriftung(this, mensch ? QRect(8, 6, 117, 18) : QRect(8, 5, 116, 18), 13, Qt::AlignLeft);
    augen = beschriftung(this, mensch ? QRect(8, 23, 101, 17) : QRect(8, 23, 106, 17), 13, Qt::AlignLeft);
    augen->setText(QStringLiteral("0"));
    labGesamt = beschriftung(this, QRect(173, 13, 64, 18), 16, Qt::AlignHCenter);
    labGesamt->setText(QCoreApplication::translate("NamePanel", "0 Pkt."));
    imgTrumpf = new QLabel(this);
    imgTrumpf->setGeometry(mensch ? QRect(130, 5, 32, 32) : QRect(128, 6, 32, 32));
    imgTrumpf->setScaledContents(true);

    // The snapshot must follow all the geometry set above; massstabSetzen works only from these
    // plain values.
    groesse_ = size();
    // The frames and the trump picture keep schrift at 0, so only the three labels' fonts are
    // scaled.
    for (QWidget* w : std::initializer_list<QWidget*>{Shape1, shapePkt, imgTrumpf}) {
        teile_.push_back({w, w->geometry()});
    }
    for (QLabel* l : {spielerbez, augen, labGesamt}) {
        teile_.push_back({l, l->geometry(), l->font().pixelSize()});
    }
}

void NamePanel::massstabSetzen(double massstab) {
    // Rounds to the nearest pixel: a height of 43 at scale 1.5 gives 64.5, which becomes 65.
    const auto mal = [massstab](int v) { return static_cast<int>(std::lround(v * massstab)); };
    resize(mal(groesse_.width()), mal(groesse_.height()));
    for (const Teil& t : teile_) {
        t.element->setGeometry(mal(t.ort.x()), mal(t.ort.y()), mal(t.ort.width()), mal(t.ort.height()));
        if (t.schrift > 0) {
            QFont schrift = t.element->font();
            schrift.setPixelSize(mal(t.schrift));
            t.element->setFont(schrift);
        }
    }
    Shape1->massstabSetzen(massstab);
    shapePkt->massstabSetzen(massstab);
}

} // namespace tarnolo
