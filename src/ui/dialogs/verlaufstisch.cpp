#include "ui/dialogs/verlaufstisch.h"

#include <QPainter>

namespace tarnolo {

namespace {

constexpr int kBreite = 92;
constexpr int kHoehe = 136;
constexpr int kRand = 10;
constexpr int kAbstand = 100;    ///< from one pile to the next
constexpr int kVersatz = 30;     ///< the upper card lies this far below the lower one
constexpr int kStichHoehe = 176; ///< the band of the trick between the players

int stapelHoehe() {
    return kHoehe + kVersatz;
}

/// The place of the lower card of pile 1..16: the computer's piles 1..8
/// above, the human's 9..16 below.
QPoint stapelOrt(int stapel) {
    const int spalte = (stapel - 1) % 8;
    const int y = stapel <= 8 ? kRand : kRand + stapelHoehe() + kStichHoehe;
    return {kRand + spalte * kAbstand, y};
}

} // namespace

VerlaufsTisch::VerlaufsTisch(KartenQuelle karte, int rueckseite, QWidget* eltern)
    : QWidget(eltern), karte_(std::move(karte)), rueckseite_(rueckseite) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

QSize VerlaufsTisch::tischGroesse() {
    return {2 * kRand + 7 * kAbstand + kBreite, 2 * kRand + 2 * stapelHoehe() + kStichHoehe};
}

QSize VerlaufsTisch::sizeHint() const {
    return tischGroesse();
}

QSize VerlaufsTisch::minimumSizeHint() const {
    return tischGroesse() / 2;
}

void VerlaufsTisch::schrittZeigen(const VerlaufSchritt& schritt) {
    schritt_ = schritt;
    update();
}

void VerlaufsTisch::verdeckteZeigen(bool zeigen) {
    verdeckteZeigen_ = zeigen;
    update();
}

Bild VerlaufsTisch::bildAuf(int slot) const {
    const int status = schritt_.tisch.KartenStatus[slot];
    if (status == kOffen || status == kImStich || (status == kVerdeckt && verdeckteZeigen_)) {
        return Bild::karte(schritt_.tisch.KartenWert[slot]);
    }
    return status == kVerdeckt ? Bild::rueckseite(rueckseite_) : Bild::leer();
}

void VerlaufsTisch::karteMalen(QPainter& maler, const QRect& ort, int slot) const {
    const Bild bild = bildAuf(slot);
    // A card in the trick is drawn there, not on its pile.
    if (bild.art == Bild::Art::Leer || schritt_.tisch.KartenStatus[slot] == kImStich) {
        return;
    }
    maler.drawPixmap(ort, karte_(bild));
    if (schritt_.tisch.KartenStatus[slot] == kVerdeckt && bild.art == Bild::Art::Karte) {
        maler.fillRect(ort.adjusted(2, 2, -2, -2), QColor(0, 0, 0, 70));
    }
}

void VerlaufsTisch::paintEvent(QPaintEvent*) {
    QPainter maler(this);
    maler.fillRect(rect(), QColor(0, 0x80, 0));
    const QSize groesse = tischGroesse();
    const double mass = std::min(width() / double(groesse.width()), height() / double(groesse.height()));
    maler.translate((width() - groesse.width() * mass) / 2, (height() - groesse.height() * mass) / 2);
    maler.scale(mass, mass);
    maler.setRenderHint(QPainter::SmoothPixmapTransform);
    for (int stapel = 1; stapel <= 16; ++stapel) {
        const QPoint ort = stapelOrt(stapel);
        karteMalen(maler, QRect(ort, QSize(kBreite, kHoehe)), stapel);
        if (schritt_.tisch.KartenStatus[stapel + 16] == kOffen) {
            karteMalen(maler, QRect(ort + QPoint(0, kVersatz), QSize(kBreite, kHoehe)), stapel + 16);
        }
    }
    // The trick: the led card left, the answer right, in the middle band.
    const int y = kRand + stapelHoehe() + (kStichHoehe - kHoehe) / 2;
    const int mitte = groesse.width() / 2;
    for (int i = 0; i < 2; ++i) {
        const int slot = schritt_.stich[static_cast<std::size_t>(i)];
        if (slot != 0) {
            const QRect ort(mitte - kBreite - 10 + i * (kBreite + 20), y, kBreite, kHoehe);
            maler.drawPixmap(ort, karte_(Bild::karte(schritt_.tisch.KartenWert[slot])));
        }
    }
}

} // namespace tarnolo
