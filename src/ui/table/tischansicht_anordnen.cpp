// Placing and scaling the table view's elements for its size: the layout
// arithmetic decides where everything lies, the view moves its elements
// there and gives them pictures drawn for the scale.

#include "cardcontrol/pikfeld.h"
#include "media/frmcontainer.h"
#include "media/kartenbilder.h"
#include "options/optionen.h"
#include "ui/table/namepanel.h"
#include "ui/table/symbolleiste.h"
#include "ui/table/tiprahmen.h"
#include "ui/table/tischansicht.h"

#include <QLabel>

#include <cmath>

namespace tarnolo {

namespace {

QPoint punkt(const Punkt& p) {
    return {static_cast<int>(p.x), static_cast<int>(p.y)};
}

// Each edge to its nearest pixel: what lies edge to edge on the table (the
// lower half's background and the symbol bar on the window's bottom edge)
// still meets, where cutting the place and the size apart could leave a
// pixel of the table between.
QRect rechteck(const Rechteck& r) {
    const QPoint links(static_cast<int>(std::lround(r.x)), static_cast<int>(std::lround(r.y)));
    const QPoint rechts(static_cast<int>(std::lround(r.x + r.breite)), static_cast<int>(std::lround(r.y + r.hoehe)));
    return {links, rechts - QPoint(1, 1)};
}

} // namespace

void TischAnsicht::TischAnordnen() {
    if (fenster_.fensterMinimiert()) {
        return;
    }
    const double w = width();
    const double h = height();
    TischAnordnung tisch;
    StatusAnordnung status;
    // A table smaller than the plain one (a small screen) shrinks its cards
    // to fit, whatever the option says about growing.
    if (opt_.OptKartenGross || w < kBasisBreite || h < kBasisHoehe) {
        const GrosserTisch g = TischAnordnenGross(w, h);
        anordnung_ = g.basis;
        abbildung_ = g.abbildung;
        tisch = g.fenster;
        status = g.status;
    } else {
        anordnung_ = tarnolo::TischAnordnen(w, h, FaktorX, FaktorY);
        abbildung_ = {};
        tisch = anordnung_;
        status = tarnolo::SymbolLeisteAnordnen(w, h, anordnung_);
    }
    massstabAnwenden(abbildung_.faktor);
    for (int s = 1; s <= 32; ++s) {
        karten(s)->move(punkt(tisch.karten[s]));
    }
    if (tipRahmen_->isVisible() && rahmenNeuLegen) {
        rahmenNeuLegen();
    }
    for (int p = 1; p <= 2; ++p) {
        ausgespielte_karte(p)->move(punkt(tisch.ablage[p]));
        picRahmen(p)->move(punkt(tisch.panel[p]));
    }
    untergrund_->setGeometry(rechteck(tisch.untergrund));
    // Until the window has been shown for the first time the lower half's
    // background stays hidden.
    untergrund_->setVisible(angezeigt_);
    untergrund_->lower();
    // What lies on the table for a while (the pack while dealing, the flying
    // card at its last point, "Game over") moves along with it.
    for (int p = 1; p <= 2; ++p) {
        packLegen(p);
    }
    if (wanderPunkt_) {
        wanderkarte_->move(punkt(abbildung_.punkt(*wanderPunkt_)));
    }
    gameOverMitteln();
    SymbolLeisteAnordnen(status);
}

// Everything that grows with the cards takes the new scale, and every card
// gets its picture again, made for that scale.
void TischAnsicht::massstabAnwenden(double massstab) {
    if (massstab == kartenMassstab_) {
        return;
    }
    kartenMassstab_ = massstab;
    for (int s = 1; s <= 32; ++s) {
        karten(s)->setMassstab(massstab);
    }
    for (int p = 1; p <= 2; ++p) {
        ausgespielte_karte(p)->setMassstab(massstab);
        picRahmen(p)->massstabSetzen(massstab);
        imgPack(p)->resize(QSize(p == 1 ? 96 : 93, p == 1 ? 140 : 137) * massstab);
    }
    wanderkarte_->setMassstab(massstab);
    tipRahmen_->massstabSetzen(massstab);
    gesichter_->massstabSetzen(massstab);
    grosseBilder_.reset();
    if (massstab != 1) {
        grosseBilder_ = std::make_unique<frmContainer>(massstab * devicePixelRatioF());
    }
    for (int s = 1; s <= 32; ++s) {
        if (const auto& bild = kartenBilder_.at(static_cast<std::size_t>(s))) {
            karten(s)->setPicture(tischBild(*bild));
        }
    }
    for (int p = 1; p <= 2; ++p) {
        if (const auto& bild = ablageBilder_.at(static_cast<std::size_t>(p))) {
            ausgespielte_karte(p)->setPicture(tischBild(*bild));
        }
        if (!imgPack(p)->pixmap().isNull()) {
            imgPack(p)->setPixmap(packBild(p));
        }
    }
    if (wanderBild_) {
        wanderkarte_->setPicture(tischBild(*wanderBild_));
    }
    gameOverSchrift();
}

void TischAnsicht::SymbolLeisteAnordnen(const StatusAnordnung& s) {
    if (s.massstab != leistenMassstab_) {
        leistenMassstab_ = s.massstab;
        leistenBildspeicher_.reset();
        if (s.massstab != 1) {
            leistenBildspeicher_ = std::make_unique<frmContainer>(s.massstab * devicePixelRatioF());
        }
        status_->massstabSetzen(s.massstab);
        logoSetzen();
        for (int i = 0; i < SymbolAnzahl; ++i) {
            const int bild = symbolBilder_.at(static_cast<std::size_t>(i));
            if (bild >= 0) {
                status_->imgSymbol(i)->bildSetzen(symbolBild(i, bild));
            }
        }
    }
    status_->setGeometry(rechteck(s.leiste));
    status_->imgSymbole()->move(static_cast<int>(s.symboleLinks), status_->imgSymbole()->y());
    status_->linkeKanteSetzen(s.linkeKanteHell);
    status_->imgTarnLogo()->setVisible(s.logoSichtbar);
}

// The pack lies on the dealer's played-card place.
void TischAnsicht::packLegen(int pack) {
    const int spieler = packSpieler_.at(static_cast<std::size_t>(pack));
    if (spieler != 0) {
        imgPack(pack)->move(punkt(abbildung_.punkt(ablagePosition(spieler))));
    }
}

void TischAnsicht::gameOverSchrift() {
    if (gameOverGroesse_ <= 0) {
        return;
    }
    // The words grow with the cards; on the plain table they keep their
    // whole point size.
    QFont schrift = labGame_->font();
    if (kartenMassstab_ == 1) {
        schrift.setPointSize(gameOverGroesse_);
    } else {
        schrift.setPointSizeF(gameOverGroesse_ * kartenMassstab_);
    }
    schrift.setBold(true);
    labGame_->setFont(schrift);
    labGame_->adjustSize();
}

void TischAnsicht::gameOverMitteln() {
    if (!labGame_->isHidden()) {
        labGame_->move((width() - labGame_->width()) / 2, (height() - labGame_->height()) / 2);
    }
}

} // namespace tarnolo
