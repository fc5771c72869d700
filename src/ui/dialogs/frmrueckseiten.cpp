/*
 * Shows the eight card backs as card controls at fixed twip positions, with a frame around the
 * chosen one, a check box for a random back and two buttons. Each time the window is shown or
 * activated, the frame and check box are set again from the working copy. A click moves the frame
 * and stores that back in the working copy; a double click does the same and then presses OK.
 * "&Abbrechen", Esc and the user's close box reset the working copy from the options. The caller's
 * RueckseitenWahl is held by reference, so it must outlive the dialog.
 */
#include "ui/dialogs/frmrueckseiten.h"

#include "cardcontrol/pikfeld.h"
#include "model/woerter.h"
#include "options/optionen.h"
#include "ui/dialogs/systemmenue.h"
#include "ui/dialogs/twips.h"
#include "ui/dialogs/zugang.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QPainter>
#include <QPushButton>

namespace tarnolo {

namespace {

// Top-left corners of backs 1 to 8 in twips, as the dialog was designed.
constexpr std::array<QPoint, 9> kOrte = {QPoint(0, 0),       QPoint(195, 195),   QPoint(1665, 195),
                                         QPoint(3120, 195),  QPoint(4572, 192),  QPoint(210, 2670),
                                         QPoint(1680, 2670), QPoint(3135, 2670), QPoint(4590, 2670)};
// The dialog's designed client area in twips; anordnen turns it into the fixed window size.
constexpr int kBreite = 6180;
constexpr int kHoehe = 5445;
constexpr int kLuecke = 8; ///< pixels between the check box and the buttons

} // namespace

// Clicks pass through the frame to the card beneath it, so the chosen back can still be clicked or
// double-clicked.
RueckseitenRahmen::RueckseitenRahmen(QWidget* eltern) : QWidget(eltern) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void RueckseitenRahmen::paintEvent(QPaintEvent*) {
    QPainter maler(this);
    maler.setPen(Qt::NoPen);
    maler.setBrush(palette().color(QPalette::WindowText));
    const QRect r = rect();
    // Four two-pixel bars along the inside of the rectangle.
    maler.drawRect(r.left(), r.top(), r.width(), 2);
    // QRect::bottom() is height minus one, so with a height of 141 the bar covers rows 139 and
    // 140, the last two.
    maler.drawRect(r.left(), r.bottom() - 1, r.width(), 2);
    maler.drawRect(r.left(), r.top(), 2, r.height());
    maler.drawRect(r.right() - 1, r.top(), 2, r.height());
}

// Slot 0 of kOrte and karten_ stays unused, so array indexes match the back numbers 1 to 8.
frmRueckseiten::frmRueckseiten(RueckseitenWahl& wahl, const Optionen& opt,
                               const std::function<QPixmap(int)>& rueckseite, QWidget* eltern)
    : QDialog(eltern), wahl_(wahl), opt_(opt) {
    setObjectName(QStringLiteral("frmRueckseiten"));
    SystemmenueKuerzen(this, false);
    if (eltern != nullptr) {
        setWindowIcon(eltern->window()->windowIcon());
    }
    setWindowTitle(
        QCoreApplication::translate("frmRueckseiten", "%1 - Kartenrückseiten").arg(QString::fromStdString(TitelText)));

    for (int i = 1; i <= 8; ++i) {
        pikfeld::Karte92136* karte = pikfeld::KarteErzeugen(this);
        // The chooser cannot work without its cards, so a failed creation ends the program.
        if (karte == nullptr) {
            qFatal("Pikfeld.Karte92136 cannot be created");
        }
        karte->setObjectName(QStringLiteral("imgRueckseite(%1)").arg(i));
        karte->move(Px(kOrte.at(static_cast<std::size_t>(i)).x()), Px(kOrte.at(static_cast<std::size_t>(i)).y()));
        karte->setPicture(rueckseite(i));
        karte->setAccessibleName(QCoreApplication::translate("frmRueckseiten", "Rückseite %1").arg(i));
        // i is captured by value, so each card reports its own number.
        connect(karte, &pikfeld::Karte92136::Click, this, [this, i] { RueckseiteKlick(i); });
        connect(karte, &pikfeld::Karte92136::DblClick, this, [this, i] { RueckseiteDoppelklick(i); });
        karten_.at(static_cast<std::size_t>(i)) = karte;
    }
    rahmen_ = new RueckseitenRahmen(this);
    rahmen_->setObjectName(QStringLiteral("Rahmen"));
    // At 97 by 141 pixels with two-pixel bars on each side, 93 by 137 pixels are left inside the
    // frame.
    rahmen_->resize(RahmenBreite, RahmenHoehe);
    rahmen_->hide(); // until a back is chosen

    zufall_ = new QCheckBox(this);
    zufall_->setObjectName(QStringLiteral("chkZufall"));
    // The check box writes straight into the working copy. When Aktivieren checks it, toggled
    // fires and writes back the same value.
    connect(zufall_, &QCheckBox::toggled, this, [this](bool an) { wahl_.WahlRuecksZufall = an; });

    abbrechen_ = new QPushButton(QCoreApplication::translate("frmRueckseiten", "&Abbrechen"), this);
    abbrechen_->setObjectName(QStringLiteral("Command1"));
    connect(abbrechen_, &QPushButton::clicked, this, &frmRueckseiten::Abbrechen);
    ok_ = new QPushButton(QCoreApplication::translate("frmRueckseiten", "&OK"), this);
    ok_->setObjectName(QStringLiteral("cmdOK"));
    ok_->setDefault(true);
    connect(ok_, &QPushButton::clicked, this, &QDialog::accept);

    anordnen();
    FormZentrieren(this, 0);
}

void frmRueckseiten::anordnen() {
    // The designed gap is 4830 - 3510 - 1200 = 120 twips. If a longer caption widens Abbrechen, OK
    // moves right to keep that gap, but never left of its designed place.
    TwipsSetzen(abbrechen_, 3510, 4965, 1200, 345);
    TwipsSetzen(ok_, 4830, 4965, 1200, 345);
    // The buttons keep their gap when a caption makes one of them wider.
    ok_->move(std::max(ok_->x(), abbrechen_->geometry().right() + 1 + Px(4830 - 3510 - 1200)), ok_->y());
    // The caption wraps as far as the buttons leave room for it.
    const QString text = QCoreApplication::translate("frmRueckseiten", "&Rückseite bei jedem Spiel zufällig wählen");
    zufall_->setText(text);
    const QRect ort = TwipsRechteck(225, 4890, 2220, 435);
    // The wrapping width runs from the check box's left edge to kLuecke pixels before Abbrechen.
    zufall_->setText(Umbrechen(zufall_, text, abbrechen_->x() - kLuecke - ort.x()));
    zufall_->setAccessibleName(Vorlesetext(text)); // one line, however it wraps
    TwipsSetzen(zufall_, 225, 4890, 2220, 435);
    setFixedSize(Umfang(this, TwipsRechteck(0, 0, kBreite, kHoehe).size(), kLuecke));
}

bool frmRueckseiten::event(QEvent* ereignis) {
    // Each opening and each return to the window shows the working copy again, not whatever the
    // controls last held.
    if (ereignis->type() == QEvent::Show || ereignis->type() == QEvent::WindowActivate) {
        Aktivieren();
    }
    return QDialog::event(ereignis);
}

void frmRueckseiten::Aktivieren() {
    // A stored back outside 1..8 is ignored there, so the frame stays hidden or where it was.
    RueckseiteKlick(wahl_.WahlRueckseite);
    zufall_->setChecked(wahl_.WahlRuecksZufall);
}

void frmRueckseiten::RueckseiteKlick(int i) {
    if (i < 1 || i > 8) {
        return;
    }
    const QPoint ecke = imgRueckseite(i)->pos();
    // Moving the frame two pixels up and left puts its bars just outside the card's top-left
    // corner; raise then keeps it above the card.
    rahmen_->move(ecke - QPoint(2, 2));
    rahmen_->show();
    rahmen_->raise();
    wahl_.WahlRueckseite = i;
    // What the frame shows, for screen readers.
    for (int k = 1; k <= 8; ++k) {
        imgRueckseite(k)->setAccessibleDescription(k == i ? QCoreApplication::translate("frmRueckseiten", "gewählt")
                                                          : QString());
    }
}

void frmRueckseiten::RueckseiteDoppelklick(int i) {
    // The click before it has already chosen the back.
    RueckseiteKlick(i);
    // Pressing OK accepts the dialog and leaves the working copy as chosen.
    ok_->click();
}

void frmRueckseiten::Abbrechen() {
    // Cancelling puts back the values from the options, undoing every click made while the dialog
    // was open.
    wahl_.WahlRueckseite = opt_.OptRueckseite;
    wahl_.WahlRuecksZufall = opt_.OptRuecksZufall;
    done(Rejected);
}

void frmRueckseiten::reject() {
    Abbrechen();
}

void frmRueckseiten::closeEvent(QCloseEvent* ereignis) {
    // The user's close box cancels; the program closing the window keeps
    // what was chosen.
    if (ereignis->spontaneous()) {
        Abbrechen();
    } else {
        done(Rejected);
    }
    ereignis->accept();
}

} // namespace tarnolo
