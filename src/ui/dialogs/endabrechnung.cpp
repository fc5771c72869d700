/*
 * Builds the match result window in its constructor: the figure label sized to the largest frame,
 * the result text to its right and a button row beneath, placed by the ergebnislayout helpers. A
 * timer advances a frame counter through JumperSchritt, and rahmenBild maps the counter to a jump
 * frame (tag 1) or a small frame (tags 2 and 3). Closing buttons and reject go through schliessen,
 * which records the button, stops the timer and ends the dialog. "&Letzter Stich" and a declined
 * quit only record a result and leave the window open.
 */
#include "ui/dialogs/endabrechnung.h"

#include "flow/zeiten.h"
#include "ui/dialogs/ergebnislayout.h"
#include "ui/dialogs/systemmenue.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include <algorithm>

namespace tarnolo {

namespace {

constexpr int kMindestBreite = 360;
constexpr int kKnopfBreite = 96;

// What the little figure does, by the picture's tag.
QString FigurName(int tag) {
    switch (tag) {
    case 1:
        return QCoreApplication::translate("Endabrechnung", "springende Figur");
    case 2:
        return QCoreApplication::translate("Endabrechnung", "Figur zuckt mit den Schultern");
    case 3:
        return QCoreApplication::translate("Endabrechnung", "weinende Figur");
    default:
        return {};
    }
}

} // namespace

// The counter is raised first, then wrapped by tag. Tag 1: 5 becomes 6, which exceeds 5, so 0. Tag
// 2: 2 becomes 3, so 1. Tag 3: 6 becomes 7, so 5; 5 becomes 6 and stays; 0 becomes 1, so 5. Other
// tags only count up.
int JumperSchritt(int tag, int zaehler) {
    ++zaehler;
    switch (tag) {
    case 1:
        return zaehler > 5 ? 0 : zaehler;
    case 2:
        return zaehler > 2 ? 1 : zaehler;
    case 3:
        return (zaehler <= 5 || zaehler > 6) ? 5 : zaehler;
    default:
        return zaehler;
    }
}

Endabrechnung::Endabrechnung(const EndabrechnungFenster& fenster, const QString& titel,
                             const EndabrechnungBilder& bilder, std::function<void()> letzterStich,
                             std::function<bool()> beendenAbfrage, QWidget* eltern, std::function<void()> spielliste)
    : QDialog(eltern), bilder_(bilder), zeigeLetztenStich_(std::move(letzterStich)),
      beendenAbfrage_(std::move(beendenAbfrage)), tag_(static_cast<int>(fenster.bildTag)) {
    namespace L = ergebnislayout;
    setWindowTitle(titel);
    SystemmenueKuerzen(this, true);

    // The picture is as large as the largest frame; each frame is painted at
    // its top-left corner.
    QSize bildGroesse(1, 1);
    for (const QPixmap& p : bilder_.Jumper) {
        bildGroesse = bildGroesse.expandedTo(p.deviceIndependentSize().toSize());
    }
    for (const QPixmap& p : bilder_.bild) {
        bildGroesse = bildGroesse.expandedTo(p.deviceIndependentSize().toSize());
    }
    bild_ = new QLabel(this);
    bild_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    bild_->setGeometry(QRect(QPoint(L::kRand, L::kRand), bildGroesse));
    bild_->setProperty("tag", tag_);
    bild_->setAccessibleName(FigurName(tag_));

    info1_ = new QLabel(QString::fromStdString(fenster.text), this);
    // right() is the last pixel of the picture, so +1 is the first column after it.
    const int textLinks = bild_->geometry().right() + 1 + L::kTextAbstand;
    L::textSetzen(info1_, textLinks);

    neu_ = new QPushButton(QCoreApplication::translate("Endabrechnung", "&Neue Partie"), this);
    letzterStich_ = new QPushButton(QCoreApplication::translate("Endabrechnung", "&Letzter Stich"), this);
    beenden_ = new QPushButton(QCoreApplication::translate("Endabrechnung", "&Beenden"), this);
    entscheidung_ = new QPushButton(QCoreApplication::translate("Endabrechnung", "&Entscheidungs-spiel"), this);
    spielliste_ = new QPushButton(QCoreApplication::translate("Endabrechnung", "&Spielliste"), this);
    // With auto-default off, a button that takes focus does not become the default, so Enter keeps
    // meaning "&Neue Partie".
    for (QPushButton* knopf : {neu_, letzterStich_, beenden_, entscheidung_, spielliste_}) {
        knopf->setAutoDefault(false);
    }
    neu_->setDefault(true);
    letzterStich_->setVisible(fenster.letzterStich);
    entscheidung_->setVisible(fenster.entscheidungsspiel);
    // The sheet button appears only when a callback was given.
    spielliste_->setVisible(static_cast<bool>(spielliste));
    if (spielliste) {
        connect(spielliste_, &QPushButton::clicked, this, std::move(spielliste));
    }

    connect(neu_, &QPushButton::clicked, this, [this] { schliessen(ErgebnisKnopf::NeuePartie); });
    connect(letzterStich_, &QPushButton::clicked, this, [this] {
        // Viewing the last trick counts as a new match while the window stays open.
        ergebnis_ = ErgebnisKnopf::NeuePartie;
        if (zeigeLetztenStich_) {
            zeigeLetztenStich_();
        }
    });
    connect(beenden_, &QPushButton::clicked, this, &Endabrechnung::beendenKlick);
    connect(entscheidung_, &QPushButton::clicked, this, [this] { schliessen(ErgebnisKnopf::Entscheidungsspiel); });

    // Without "&Letzter Stich", "&Beenden" moves into its place.
    const std::vector<QPushButton*> knoepfe{neu_, letzterStich_, beenden_, entscheidung_, spielliste_};
    const int knopfRechts = L::knopfReihe(info1_, knoepfe, textLinks, kKnopfBreite);
    // The window is at least kMindestBreite wide, even for a narrow button row.
    const int grundBreite = std::max(kMindestBreite, knopfRechts + L::kRechterRand);
    setFixedSize(L::fensterGroesse(info1_, knoepfe, grundBreite, knopfRechts));

    timer_ = new QTimer(this);
    timer_->setInterval(zeiten::kJumperMs);
    connect(timer_, &QTimer::timeout, this, &Endabrechnung::Timer1_Timer);
    timer_->start();
    // Until the first tick the picture shows the frame that precedes the
    // first one in the cycle, so no frame is shown twice in a row.
    const int vorBild = tag_ == 2 ? 2 : tag_ == 3 ? 6 : 0;
    bild_->setPixmap(rahmenBild(vorBild));

    FormZentrieren(this, -100);
}

QPixmap Endabrechnung::rahmenBild(int zaehler) const {
    // Tags other than 1..3 or counters out of range give a null pixmap, so the label shows
    // nothing.
    if (tag_ == 1 && zaehler >= 0 && zaehler < static_cast<int>(bilder_.Jumper.size())) {
        return bilder_.Jumper.at(static_cast<std::size_t>(zaehler));
    }
    if ((tag_ == 2 || tag_ == 3) && zaehler >= 0 && zaehler < static_cast<int>(bilder_.bild.size())) {
        return bilder_.bild.at(static_cast<std::size_t>(zaehler));
    }
    return {};
}

void Endabrechnung::Timer1_Timer() {
    zaehler_ = JumperSchritt(tag_, zaehler_);
    bild_->setPixmap(rahmenBild(zaehler_));
}

void Endabrechnung::showEvent(QShowEvent* ereignis) {
    QDialog::showEvent(ereignis);
    // Setting focus after the window is shown gives the default button the keyboard focus.
    neu_->setFocus();
}

void Endabrechnung::schliessen(ErgebnisKnopf ergebnis) {
    ergebnis_ = ergebnis;
    timer_->stop();
    // The button's enum value becomes the dialog's result code.
    done(static_cast<int>(ergebnis_));
}

void Endabrechnung::beendenKlick() {
    // Without a quit callback the answer counts as no: NichtBeendet is recorded and the window
    // stays open.
    if (beendenAbfrage_ && beendenAbfrage_()) {
        schliessen(ErgebnisKnopf::Beenden);
    } else {
        ergebnis_ = ErgebnisKnopf::NichtBeendet;
    }
}

void Endabrechnung::reject() {
    // Routing through schliessen stops the timer and records NeuePartie.
    schliessen(ErgebnisKnopf::NeuePartie);
}

} // namespace tarnolo
