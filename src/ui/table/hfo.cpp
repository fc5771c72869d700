#include "ui/table/hfo.h"

#include "flow/zeiten.h"
#include "media/frmcontainer.h"
#include "media/kartenbilder.h"
#include "media/klang.h"
#include "model/woerter.h"
#include "ui/dialogs/beendenfrage.h"
#include "ui/dialogs/dialoge.h"
#include "ui/dialogs/meldungen.h"
#include "ui/help/hilfe.h"
#include "ui/table/boss.h"
#include "ui/table/dialogbilder.h"
#include "ui/table/tastenvorschau.h"
#include "ui/table/tiprahmen.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QMenuBar>
#include <QTimer>

namespace tarnolo {

namespace {

QString q(const std::string& text) {
    return QString::fromStdString(text);
}

} // namespace

hfo::hfo(SpeicherPort& speicher, std::uint64_t saat, Bauangaben angaben)
    : zufall_(saat), speicher_(speicher), angaben_(std::move(angaben)),
      klang_(std::make_unique<Klang>(StimmenOrdner())), uhr_([this] { return endet_; }) {
    setWindowTitle(QStringLiteral("Tarnolo"));
    setWindowIcon(QIcon(frmContainer::instanz().Tarn_Icon()));
    QFont schrift = font();
    schrift.setBold(true);
    setFont(schrift);

    ansicht_ = new TischAnsicht(*this, opt_, this);
    setCentralWidget(ansicht_);
    dialogBilder_ = std::make_unique<TischDialogBilder>(*ansicht_);
    dialoge_ = std::make_unique<Dialoge>(this, st_, opt_, zufall_, *dialogBilder_, klang_.get());
    spiel_ = std::make_unique<Spiel>(st_, opt_, Ports{*ansicht_, *dialoge_, *klang_, uhr_, speicher_}, zufall_);
    ansicht_->gesichter().meldungSetzen([this](const QString& titel, const QString& text) {
        Meldung(this, titel.isEmpty() ? q(TitelText) : titel, text, QMessageBox::Critical);
    });
    ansicht_->karteGeklickt = [this](int slot) { befehl([this, slot] { spiel_->KlickAufKarte(slot); }); };
    ansicht_->symbolGeklickt = [this](int index) { symbolBefehl(index); };
    ansicht_->rahmenNeuLegen = [this] { spiel_->TipRahmenZeigen(spiel_->tastaturStapel()); };

    boss_ = new BossTaste(*this, st_);
    tastenVorschau_ = new TastenVorschau(*this, *boss_);
    hilfe_ = new Hilfe(*this);
    hilfe_->meldungSetzen([this](const QString& text) { Meldung(this, q(TitelText), text, QMessageBox::Warning); });
    // The boss key works from the help window too and hides it with the game.
    hilfe_->bossTasteSetzen([this] { boss_->BossKommt(); });
    connect(boss_, &BossTaste::verkleidet, hilfe_, &Hilfe::verstecken);
    connect(boss_, &BossTaste::enttarnt, hilfe_, &Hilfe::zurueckholen);
    MenuesAnlegen();
    // The table's bold font is the table's; the menu bar keeps the
    // platform's.
    // (The weight is set explicitly, so it does not resolve to the bold one.)
    QFont platt = QApplication::font();
    platt.setWeight(platt.weight());
    menuBar()->setFont(platt);
    timer1_ = new QTimer(this);
    timer1_->setInterval(zeiten::kFensterTimerMs);
    connect(timer1_, &QTimer::timeout, this, [this] { timerTick(); });
    ansicht_->installEventFilter(this);
    nachDemErstenBild = [this] { WaveAusgabePruefen(); };
}

void hfo::WaveAusgabePruefen() {
    SpracheOhneWaveAusgabe(opt_, klang_->waveAusgabeVorhanden());
}

hfo::~hfo() = default;

void hfo::befehl(const std::function<void()>& ausfuehren) {
    if (endet_) {
        return;
    }
    try {
        ausfuehren();
    } catch (const ProgrammEndet&) {
        QCoreApplication::exit(0);
    }
}

void hfo::timerStarten() {
    timer1_->start();
}

void hfo::timerTick() {
    if (tiprahmen()->isVisible()) {
        tiprahmen()->farbeWechseln();
    }
    boss_->TitelReparieren();
}

void hfo::closeEvent(QCloseEvent* e) {
    if (endet_) {
        e->accept();
        return;
    }
    if (!BeendenAbfrage(this, q(TitelText))) {
        e->ignore();
        return;
    }
    e->accept();
    spiel_->ProtokollAblegen();
    beenden();
}

void hfo::beenden() {
    if (endet_) {
        return;
    }
    endet_ = true;
    timer1_->stop();
    // Leaves every running event loop: waits, flights and modal windows
    // return, and the flow unwinds to the command that started it.
    QCoreApplication::exit(0);
}

bool hfo::fensterMinimiert() const {
    // The boss key knows whether the platform reports minimising; before it
    // exists the window's own state is all there is.
    return boss_ != nullptr ? boss_->minimiert() : isMinimized();
}

void hfo::fensterTitel(const std::string& text) {
    boss_->titelSetzen(q(text));
}

void hfo::fensterMenue(Menue m, const MenueEintrag& eintrag) {
    QAction* a = aktionen_.at(m);
    a->setEnabled(eintrag.aktiv);
    a->setVisible(eintrag.sichtbar);
    a->setText(q(eintrag.text));
}

} // namespace tarnolo
