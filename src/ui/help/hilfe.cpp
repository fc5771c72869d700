/*
 * Hilfe builds the help window lazily in holen on the first command, opening the help through
 * HilfeSammlung and reporting its error text through the message callback; later commands reuse
 * that window. The window is a child of the main window held in a QPointer, so once it is deleted
 * the next command builds a new one. versteckt_ records whether the boss key hid it, so
 * zurueckholen shows only a window it hid itself.
 */
#include "ui/help/hilfe.h"

#include "ui/help/hilfefenster.h"

#include <QHelpEngine>
#include <QMessageBox>
#include <QScreen>
#include <QShortcut>

#include <algorithm>

namespace tarnolo {

const QString Hilfe::kHilfeBenutzen = QStringLiteral("hilfe_benutzen.html");

namespace {

// The first opening puts the help at the right of the screen, beside the
// cards, which lie on the left of the table.
void platzieren(QWidget& hilfe, const QWidget& spiel) {
    const QScreen* bildschirm = spiel.screen();
    if (bildschirm == nullptr) {
        return;
    }
    const QRect bereich = bildschirm->availableGeometry();
    // Aims at 52% of the screen width, at least 600 (or the whole width on a narrower screen) and
    // at most the window's current width: on a 1280 wide screen 665 lies between 600 and 920 and
    // is kept.
    const int breite = std::clamp(bereich.width() * 13 / 25, std::min(600, bereich.width()), hilfe.width());
    const QSize groesse(breite, std::min(hilfe.height(), bereich.height() * 9 / 10));
    hilfe.resize(groesse);
    // The right edge sits a fortieth of the screen width in from the right, the top a twentieth
    // down.
    hilfe.move(bereich.right() - groesse.width() - bereich.width() / 40, bereich.top() + bereich.height() / 20);
}

} // namespace

Hilfe::Hilfe(QWidget& fenster, HilfeSammlung sammlung)
    : QObject(&fenster), fenster_(fenster), sammlung_(std::move(sammlung)), meldung_([this](const QString& text) {
          QMessageBox::warning(&fenster_, QStringLiteral("Karmin Tarnolo"), text);
      }) {}

HilfeFenster* Hilfe::holen() {
    if (hilfeFenster_ == nullptr) {
        HilfeKern hilfe = sammlung_.oeffnen();
        // On failure no window is kept, so the next command tries to open the help again.
        if (hilfe == nullptr) {
            meldung_(sammlung_.fehler());
            return nullptr;
        }
        hilfeFenster_ = new HilfeFenster(std::move(hilfe), &fenster_);
        platzieren(*hilfeFenster_, fenster_);
        // Esc does nothing until bossTasteSetzen has given it an action.
        auto* esc = new QShortcut(QKeySequence(Qt::Key_Escape), hilfeFenster_);
        connect(esc, &QShortcut::activated, this, [this] {
            if (boss_) {
                boss_();
            }
        });
    }
    versteckt_ = false;
    return hilfeFenster_;
}

void Hilfe::verstecken() {
    if (hilfeFenster_ != nullptr && hilfeFenster_->isVisible()) {
        hilfeFenster_->hide();
        versteckt_ = true;
    }
}

void Hilfe::zurueckholen() {
    if (hilfeFenster_ != nullptr && versteckt_) {
        hilfeFenster_->show();
    }
    // Cleared in every case, so only the next boss key can arm it again.
    versteckt_ = false;
}

void Hilfe::Inhalt() {
    if (HilfeFenster* f = holen()) {
        f->Inhalt();
    }
}

void Hilfe::Suchen() {
    if (HilfeFenster* f = holen()) {
        f->Suchen();
    }
}

void Hilfe::HilfeBenutzen() {
    if (HilfeFenster* f = holen()) {
        f->SeiteZeigen(kHilfeBenutzen);
    }
}

} // namespace tarnolo
