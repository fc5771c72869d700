/*
 * Lays out the last-trick dialog by hand in pixels. There are two columns, each a name label over
 * a card widget, with the right column lowered by kTiefer; the info text goes below and an OK
 * button sits at the bottom right. Every position depends on the sizes of widgets made earlier, so
 * all of them are created before they are placed. The window is then fixed to the size that
 * results and centred a little above the middle of the screen.
 */
#include "ui/dialogs/stichanz.h"

#include "cardcontrol/pikfeld.h"
#include "ui/dialogs/systemmenue.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QtGlobal>

#include <algorithm>

namespace tarnolo {

namespace {

// All of these distances are in pixels.
constexpr int kRand = 16;
constexpr int kOben = 12;
constexpr int kSpaltenLuecke = 24;
constexpr int kTiefer = 12;     ///< the right card lies a little lower
constexpr int kNameAbstand = 4; ///< from a name down to its card
constexpr int kAbstand = 12;

pikfeld::Karte92136* kartenPlatz(QWidget* eltern, const QPixmap& bild) {
    pikfeld::Karte92136* karte = pikfeld::KarteErzeugen(eltern);
    // qFatal ends the program, so the dialog is never built without its cards.
    if (karte == nullptr) {
        qFatal("Pikfeld.Karte92136 cannot be created");
    }
    karte->setPicture(bild);
    return karte;
}

QLabel* textFeld(QWidget* eltern, const std::string& text) {
    auto* feld = new QLabel(QString::fromStdString(text), eltern);
    feld->setTextFormat(Qt::PlainText);
    // adjustSize gives the label its text's size before the layout reads width() and height().
    feld->adjustSize();
    return feld;
}

} // namespace

stichanz::stichanz(const LetzterStichFenster& fenster, const QPixmap& links, const QPixmap& rechts, QWidget* eltern)
    : QDialog(eltern) {
    setWindowTitle(QString::fromStdString(fenster.titel));
    SystemmenueKuerzen(this, false);

    karte1_ = kartenPlatz(this, links);
    karte2_ = kartenPlatz(this, rechts);
    // Read out as "Herz Dame, Deine Karte", as the names above them say.
    karte1_->setAccessibleName(QString::fromStdString(fenster.karteLinks));
    karte1_->setAccessibleDescription(QString::fromStdString(fenster.nameLinks));
    karte2_->setAccessibleName(QString::fromStdString(fenster.karteRechts));
    karte2_->setAccessibleDescription(QString::fromStdString(fenster.nameRechts));
    name1_ = textFeld(this, fenster.nameLinks);
    name2_ = textFeld(this, fenster.nameRechts);
    info_ = textFeld(this, fenster.info);

    // Each column is as wide as the wider of its card and its name.
    const int spalte1 = std::max(karte1_->width(), name1_->width());
    const int spalte2 = std::max(karte2_->width(), name2_->width());
    const int x1 = kRand;
    const int x2 = x1 + spalte1 + kSpaltenLuecke;
    const int kartenOben = kOben + name1_->height() + kNameAbstand;
    name1_->move(x1, kOben);
    karte1_->move(x1, kartenOben);
    name2_->move(x2, kOben + kTiefer);
    karte2_->move(x2, kartenOben + kTiefer);

    // The info goes under the right card, which is the lower one by kTiefer; bottom() + 1 is the
    // first pixel below it.
    const int infoOben = karte2_->geometry().bottom() + 1 + kAbstand;
    info_->move(x1, infoOben);

    ok_ = new QPushButton(QCoreApplication::translate("stichanz", "&OK"), this);
    ok_->setDefault(true);
    ok_->setAutoDefault(true);
    connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
    // The dialog is as wide as whichever ends further right, the right column or the info text,
    // plus the margin. For example, a column ending at 300 and info ending at 250 give 316.
    const int breite = std::max({x2 + spalte2, x1 + info_->width()}) + kRand;
    // At least 80 wide and always 25 high; the button is right-aligned with the margin and sits
    // kAbstand below the info.
    const QSize okGroesse(std::max(80, ok_->sizeHint().width()), 25);
    ok_->setGeometry(
        QRect(QPoint(breite - kRand - okGroesse.width(), info_->geometry().bottom() + 1 + kAbstand), okGroesse));
    setFixedSize(breite, ok_->geometry().bottom() + 1 + kAbstand);
    ok_->setFocus();
    // -200 twips becomes -13 pixels under integer division, so the dialog sits 13 pixels above the
    // middle.
    FormZentrieren(this, -200);
}

} // namespace tarnolo
