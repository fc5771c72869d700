/*
 * Keeps the screen-reader names and descriptions of the table's widgets in step with what the
 * table shows. The last picture of each card slot and played-card place is stored, so auffrischen
 * can replay them all when the player names or the card set change. The reading focus is tracked
 * by fokusSlot_: -1 means none, 0 means the frame itself (an empty pile), and above 0 means the
 * card in that slot. fokus always clears the old holder through fokusLoesen before setting the new
 * one.
 */
#include "ui/table/tischzugang.h"

#include "cardcontrol/karte92136.h"
#include "flow/vorlesen.h"
#include "ui/dialogs/zugang.h"
#include "ui/table/namepanel.h"
#include "ui/table/symbolleiste.h"
#include "ui/table/tiprahmen.h"
#include "ui/table/tischansicht.h"

#include <QCoreApplication>
#include <QLabel>

namespace tarnolo {

namespace {

QString q(const std::string& text) {
    return QString::fromStdString(text);
}

// Name and description are always set together, so a widget never keeps a description from an
// earlier picture.
void benennen(QWidget* w, const std::string& name, const std::string& beschreibung) {
    w->setAccessibleName(q(name));
    w->setAccessibleDescription(q(beschreibung));
}

} // namespace

// auffrischen here gives every slot, place and panel a name from the still default pictures,
// before any game is shown.
TischZugang::TischZugang(TischAnsicht& ansicht) : ansicht_(ansicht) {
    ansicht_.setAccessibleName(QCoreApplication::translate("TischZugang", "Kartentisch"));
    ansicht_.picStatus()->imgTarnLogo()->setAccessibleName(QStringLiteral("Tarnolo"));
    ansage_ = AnsageFeldErzeugen(&ansicht_);
    auffrischen();
}

int TischZugang::kartensatz() const {
    return ansicht_.bildKartensatz();
}

const std::string& TischZugang::computerName() const {
    return ansicht_.spielerName(kComputer);
}

void TischZugang::karte(int slot, const Bild& bild) {
    // karten_ has 33 entries, so slot runs 1..32 and entry 0 stays unused.
    karten_[static_cast<std::size_t>(slot)] = bild;
    // A covered card tells nothing but where it lies.
    const bool offen = bild.art == Bild::Art::Karte;
    benennen(ansicht_.karten(slot), BildName(bild, kartensatz()), SlotBeschreibung(slot, offen, computerName()));
}

void TischZugang::ablage(int spieler, const Bild& bild) {
    ablagen_[static_cast<std::size_t>(spieler)] = bild;
    benennen(ansicht_.ausgespielte_karte(spieler), BildName(bild, kartensatz()),
             AblageBeschreibung(spieler, computerName()));
}

void TischZugang::wanderkarte(const Bild& bild) {
    benennen(ansicht_.Wanderkarte(), BildName(bild, kartensatz()),
             QCoreApplication::translate("TischZugang", "fliegende Karte").toStdString());
}

void TischZugang::amZug(int spieler) {
    // Stored so that auffrischen can repeat it; a value of 0 clears the description on both
    // panels.
    amZug_ = spieler;
    for (int p = 1; p <= 2; ++p) {
        ansicht_.picRahmen(p)->setAccessibleDescription(
            p == spieler ? QCoreApplication::translate("TischZugang", "am Zug") : QString());
    }
}

void TischZugang::auffrischen() {
    for (int slot = 1; slot <= kKarten; ++slot) {
        karte(slot, karten_[static_cast<std::size_t>(slot)]);
    }
    for (int p = 1; p <= 2; ++p) {
        ablage(p, ablagen_[static_cast<std::size_t>(p)]);
        ansicht_.picRahmen(p)->setAccessibleName(q(ansicht_.spielerName(p)));
    }
    amZug(amZug_);
    // Only when the empty pile holds the focus is the frame named here; while a card holds it, the
    // frame keeps the name that fokus gave it.
    if (fokusSlot_ == 0) {
        benennen(ansicht_.tiprahmen(), kLeererStapel, StapelText(fokusStapel_, computerName()));
    }
}

void TischZugang::trumpf(int bildIndex, int vorhand, const std::string& name) {
    for (int p = 1; p <= 2; ++p) {
        // Example: with bildIndex 5 and vorhand 2, only panel 2 names the trump; with bildIndex 0,
        // both names are cleared.
        const bool zeigt = bildIndex != 0 && p == vorhand;
        ansicht_.picRahmen(p)->imgTrumpf->setAccessibleName(
            zeigt ? QCoreApplication::translate("TischZugang", "Trumpf %1").arg(q(name)) : QString());
    }
}

void TischZugang::fokusLoesen() {
    if (fokusSlot_ > 0) {
        ansicht_.karten(fokusSlot_)->setLesefokus(false);
    } else if (fokusSlot_ == 0) {
        LesefokusSetzen(ansicht_.tiprahmen(), false);
    }
    // Once this is -1, a second call clears nothing.
    fokusSlot_ = -1;
}

void TischZugang::fokus(int stapel, int slot) {
    // Taken away first, so the pile is read out again even when the frame
    // comes back to the same card.
    fokusLoesen();
    fokusStapel_ = stapel;
    fokusSlot_ = slot;
    // With a card on top, the focus goes to that card and the frame only describes the pile; on an
    // empty pile the frame takes the focus itself.
    if (slot > 0) {
        benennen(ansicht_.tiprahmen(), QCoreApplication::translate("TischZugang", "Rahmen").toStdString(),
                 StapelText(stapel, computerName()));
        ansicht_.karten(slot)->setLesefokus(true);
    } else {
        benennen(ansicht_.tiprahmen(), kLeererStapel, StapelText(stapel, computerName()));
        LesefokusSetzen(ansicht_.tiprahmen(), true);
    }
}

void TischZugang::rahmenVersteckt() {
    fokusLoesen();
}

void TischZugang::ansagen(const std::string& text) {
    Ansagen(ansage_, q(text));
}

} // namespace tarnolo
