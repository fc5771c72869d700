#include "ui/dialogs/abrech.h"

#include "ui/dialogs/ergebnislayout.h"
#include "ui/dialogs/systemmenue.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>

#include <algorithm>

namespace tarnolo {

namespace {

constexpr int kMindestBreite = 320;
constexpr int kKnopfBreite = 118;
constexpr QPoint kFigurVersatz(7, 20); // 105 and 300 twips from the icon's corner

QLabel* bildFeld(QWidget* eltern, const QPixmap& bild, QPoint ort) {
    auto* feld = new QLabel(eltern);
    feld->setPixmap(bild);
    feld->setAttribute(Qt::WA_TranslucentBackground);
    feld->move(ort);
    feld->resize(bild.deviceIndependentSize().toSize().expandedTo(QSize(1, 1)));
    return feld;
}

} // namespace

abrech::abrech(const ErgebnisFenster& fenster, const QString& titel, const AbrechBilder& bilder,
               std::function<void()> letzterStich, QWidget* eltern, std::function<void()> verlauf,
               std::function<void()> spielliste)
    : QDialog(eltern), zeigeLetztenStich_(std::move(letzterStich)) {
    namespace L = ergebnislayout;
    setWindowTitle(titel);
    SystemmenueKuerzen(this, true);

    const QPoint iconOrt(L::kRand, L::kRand);
    icon_ = bildFeld(this, bilder.icon, iconOrt);
    figur1_ = bildFeld(this, bilder.figur1, iconOrt + kFigurVersatz);
    figur2_ = bildFeld(this, bilder.figur2, iconOrt + kFigurVersatz);
    figur1_->setVisible(fenster.figur == Figur::Verloren);
    figur2_->setVisible(fenster.figur == Figur::Gewonnen);
    icon_->setAccessibleName(QStringLiteral("Tarnolo"));
    figur1_->setAccessibleName(QCoreApplication::translate("abrech", "weinende Figur"));
    figur2_->setAccessibleName(QCoreApplication::translate("abrech", "jubelnde Figur"));
    const int bildRechts =
        std::max({icon_->geometry().right(), figur1_->geometry().right(), figur2_->geometry().right()}) + 1;

    infofeld_ = new QLabel(QString::fromStdString(fenster.text), this);
    const int textLinks = bildRechts + L::kTextAbstand;
    L::textSetzen(infofeld_, textLinks);

    letzterStich_ = new QPushButton(QCoreApplication::translate("abrech", "&Letzter Stich"), this);
    letzterStich_->setAutoDefault(false);
    letzterStich_->setVisible(fenster.letzterStich);
    connect(letzterStich_, &QPushButton::clicked, this, [this] {
        ergebnis_ = ErgebnisKnopf::NeuePartie;
        if (zeigeLetztenStich_) {
            zeigeLetztenStich_();
        }
    });
    verlauf_ = new QPushButton(QCoreApplication::translate("abrech", "Spiel&verlauf"), this);
    verlauf_->setAutoDefault(false);
    verlauf_->setVisible(static_cast<bool>(verlauf));
    connect(verlauf_, &QPushButton::clicked, this, std::move(verlauf));
    nochmal_ = new QPushButton(QCoreApplication::translate("abrech", "&Nochmal mit diesen Karten"), this);
    nochmal_->setObjectName(QStringLiteral("cmdNochmal"));
    nochmal_->setAutoDefault(false);
    nochmal_->setVisible(fenster.nochmal);
    connect(nochmal_, &QPushButton::clicked, this, [this] {
        ergebnis_ = ErgebnisKnopf::Nochmal;
        done(static_cast<int>(ergebnis_));
    });
    weiter_ = new QPushButton(QCoreApplication::translate("abrech", "&Partie fortsetzen"), this);
    weiter_->setAutoDefault(false);
    weiter_->setDefault(true);
    connect(weiter_, &QPushButton::clicked, this, &abrech::weiter);

    spielliste_ = new QPushButton(QCoreApplication::translate("abrech", "&Spielliste"), this);
    spielliste_->setAutoDefault(false);
    spielliste_->setVisible(static_cast<bool>(spielliste));
    if (spielliste) {
        connect(spielliste_, &QPushButton::clicked, this, std::move(spielliste));
    }

    const std::vector<QPushButton*> knoepfe{spielliste_, verlauf_, letzterStich_, nochmal_, weiter_};
    const int knopfRechts = L::knopfReihe(infofeld_, knoepfe, textLinks, kKnopfBreite);
    const int grundBreite = std::max(kMindestBreite, knopfRechts + L::kRechterRand);
    setFixedSize(L::fensterGroesse(infofeld_, knoepfe, grundBreite, weiter_->geometry().right() + 1));
    weiter_->setFocus();
    FormZentrieren(this, 0);
}

void abrech::schliessenMit(ErgebnisKnopf knopf) {
    ergebnis_ = knopf;
    done(static_cast<int>(ergebnis_));
}

void abrech::weiter() {
    ergebnis_ = ErgebnisKnopf::Fortsetzen;
    done(static_cast<int>(ergebnis_));
}

void abrech::reject() {
    weiter();
}

} // namespace tarnolo
