#include "ui/table/hfo.h"

#include "app/startzeiten.h"
#include "cardcontrol/pikfeld.h"
#include "flow/zeiten.h"
#include "layout/anordnung.h"
#include "media/frmcontainer.h"
#include "media/kartenbilder.h"
#include "media/klang.h"
#include "options/optionen.h"
#include "ui/dialogs/beendenfrage.h"
#include "ui/dialogs/frmstart.h"
#include "ui/dialogs/meldungen.h"
#include "ui/help/hilfe.h"
#include "ui/table/boss.h"
#include "ui/table/namepanel.h"
#include "ui/table/symbolleiste.h"
#include "ui/table/tastenvorschau.h"
#include "ui/table/tiprahmen.h"
#include "ui/table/tischzugang.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QMenuBar>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include <algorithm>

namespace tarnolo {

namespace {

QString q(const std::string& text) {
    return QString::fromStdString(text);
}

const QColor kTischGruen(0, 128, 0);
const QColor kUntenGruen(64, 108, 71);

QPoint punkt(const Punkt& p) {
    return {static_cast<int>(p.x), static_cast<int>(p.y)};
}

QRect rechteck(const Rechteck& r) {
    return {static_cast<int>(r.x), static_cast<int>(r.y), static_cast<int>(r.breite), static_cast<int>(r.hoehe)};
}

// The picture store's names of the symbols, by symbol index.
constexpr std::array<const char*, 7> kSymbolNamen = {"imgSpeaker",      "imgOptionen", "imgStop",   "imgAuto",
                                                     "imgLetzterStich", "imgTip",      "imgSchenke"};

QPixmap symbolBild(const frmContainer& bilder, int index, int bild) {
    return bilder.nachName(QString::fromLatin1(kSymbolNamen.at(static_cast<std::size_t>(index))), bild);
}

} // namespace

hfo::hfo(SpeicherPort& speicher, std::uint64_t saat)
    : zufall_(saat), speicher_(speicher), gesichter_(std::make_unique<Kartenbildspeicher>()),
      klang_(std::make_unique<Klang>(StimmenOrdner())), uhr_([this] { return endet_; }) {
    const DialogBilder& bilder = *this;
    dialoge_ = std::make_unique<Dialoge>(this, st_, zufall_, bilder, klang_.get());
    spiel_ = std::make_unique<Spiel>(st_, Ports{*this, *dialoge_, *klang_, uhr_, speicher_}, zufall_);
    gesichter_->meldungSetzen([this](const QString& titel, const QString& text) {
        Meldung(this, titel.isEmpty() ? q(st_.TitelText) : titel, text, QMessageBox::Critical);
    });

    setWindowTitle(QStringLiteral("Tarnolo"));
    setWindowIcon(QIcon(frmContainer::instanz().Tarn_Icon()));
    QFont schrift = font();
    schrift.setBold(true);
    setFont(schrift);

    tisch_ = new QWidget(this);
    // Never smaller than the plain table (unless the screen is): the human's
    // last row and the symbol bar stay whole.
    tisch_->setMinimumSize(static_cast<int>(kBasisBreite), static_cast<int>(kBasisHoehe));
    tisch_->setAutoFillBackground(true);
    QPalette farben = tisch_->palette();
    farben.setColor(QPalette::Window, kTischGruen);
    tisch_->setPalette(farben);
    setCentralWidget(tisch_);

    untergrund_ = new QWidget(tisch_);
    untergrund_->setAutoFillBackground(true);
    farben.setColor(QPalette::Window, kUntenGruen);
    untergrund_->setPalette(farben);
    untergrund_->hide();

    TischKartenAnlegen();
    for (int p = 1; p <= 2; ++p) {
        panels_[static_cast<std::size_t>(p)] = new NamePanel(tisch_, p);
        panels_[static_cast<std::size_t>(p)]->hide();
    }
    for (int i = 1; i <= 2; ++i) {
        // The pictures are drawn when the pack is first shown.
        pack_[i] = new QLabel(tisch_);
        pack_[i]->resize(i == 1 ? QSize(96, 140) : QSize(93, 137));
        pack_[i]->setScaledContents(true);
        pack_[i]->setAccessibleName(QStringLiteral("Kartenpaket"));
        pack_[i]->hide();
    }
    tipRahmen_ = new TipRahmen(tisch_);
    wanderkarte_ = pikfeld::KarteErzeugen(tisch_);
    wanderkarte_->hide();

    status_ = new SymbolLeiste(tisch_);
    // The status bar has the window's own face colour, not the table's green.
    QPalette leiste = QApplication::palette();
    leiste.setColor(QPalette::Window, leiste.color(QPalette::Button));
    status_->setPalette(leiste);
    status_->imgTarnLogo()->setPixmap(frmContainer::instanz().imgTarnLogo());
    status_->befehl = [this](int i) { symbolBefehl(i); };
    status_->hide();

    labGame_ = new QLabel(tisch_);
    QPalette gelb = labGame_->palette();
    gelb.setColor(QPalette::WindowText, Qt::yellow);
    labGame_->setPalette(gelb);
    labGame_->setAlignment(Qt::AlignCenter);
    labGame_->hide();

    boss_ = new BossTaste(*this, st_);
    tastenVorschau_ = new TastenVorschau(*this, *boss_);
    hilfe_ = new Hilfe(*this);
    hilfe_->meldungSetzen([this](const QString& text) { Meldung(this, q(st_.TitelText), text, QMessageBox::Warning); });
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
    tisch_->installEventFilter(this);
    zugang_ = std::make_unique<TischZugang>(*this);
}

bool hfo::eventFilter(QObject* objekt, QEvent* ereignis) {
    if (objekt == tisch_ && ereignis->type() == QEvent::Paint && !erstesBild_) {
        erstesBild_ = true;
        // The paint ends and the picture reaches the screen before the next
        // round of the event loop.
        QTimer::singleShot(0, this, [this] { nachDemErstenBild(); });
    }
    return QMainWindow::eventFilter(objekt, ereignis);
}

void hfo::nachDemErstenBild() {
    tisch_->removeEventFilter(this);
    // The window manager's frame is known now.
    mindestGroesseSetzen();
    if (!ersteLage_.maximiert && ersteLage_.aussen.breite > 0 && windowState() == Qt::WindowNoState &&
        frameGeometry() != rechteck(ersteLage_.aussen)) {
        ersteLageAnwenden();
    }
    {
        // Asking the platform for its wave output sets up the sound system,
        // which the first picture of the table does not need. No sound is
        // due before the deal has ended.
        startzeiten::Abschnitt klang(startzeiten::Phase::Klang);
        SpracheOhneWaveAusgabe(st_, klang_->waveAusgabeVorhanden());
    }
    if (startzeiten::erstesBildFertig()) {
        beenden();
    }
}

hfo::~hfo() = default;

void hfo::TischKartenAnlegen() {
    for (int b = 32; b >= 1; --b) {
        auto* k = pikfeld::KarteErzeugen(tisch_);
        k->hide();
        connect(k, &pikfeld::Karte92136::Click, this, [this, b] { befehl([this, b] { spiel_->KlickAufKarte(b); }); });
        karten_[static_cast<std::size_t>(b)] = k;
    }
    for (int p = 1; p <= 2; ++p) {
        ablage_[static_cast<std::size_t>(p)] = pikfeld::KarteErzeugen(tisch_);
        ablage_[static_cast<std::size_t>(p)]->setPicture(frmContainer::instanz().imgDummy());
        ablageBilder_[static_cast<std::size_t>(p)] = Bild::leer();
        ablage_[static_cast<std::size_t>(p)]->hide();
    }
    // Upper cards lie on their lower cards.
    for (int s = 17; s <= 32; ++s) {
        karten_[static_cast<std::size_t>(s)]->raise();
    }
}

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

bool hfo::starten() {
    st_.FaktorX = 1;
    st_.FaktorY = 1;
    st_.TitelText = "Karmin Tarnolo";
    const QScreen* bildschirm = screen();
    if (bildschirm != nullptr && bildschirm->geometry().height() < 600) {
        Meldung(nullptr, q(st_.TitelText),
                q(st_.TitelText) + QStringLiteral(" benötigt eine Mindestauflösung von 800*600 Punkten!"),
                QMessageBox::Critical);
        return false;
    }
    setWindowTitle(q(st_.TitelText));
    st_.PartieStatus = 3;
    cursor(Cursor::Sanduhr);
    {
        startzeiten::Abschnitt einstellungen(startzeiten::Phase::Einstellungen);
        // The voice is checked against the wave output once the table is on
        // the screen (nachDemErstenBild).
        EinstellungenLaden(st_, speicher_, true);
    }
    namenAnzeigen(st_.SpielerName[1], st_.SpielerName[2]);
    spiel_->menueText(Menue::m_ton, "&Ton aus");
    st_.GeladenerKartensatz = st_.OptKartensatz;
    FensterGroesseSetzen();
    {
        startzeiten::Abschnitt gesichter(startzeiten::Phase::Gesichter);
        st_.OptKartensatz = gesichter_->laden(st_.OptKartensatz);
        st_.BildKartensatz = st_.OptKartensatz;
    }
    if (!gesichter_->geladen()) {
        cursor(Cursor::Normal);
        return false;
    }
    st_.PartieStatus = 99;
    startzeiten::fensterZeigen();
    show();
    angezeigt_ = true;
    st_.PartieStatus = 3;
    TischAnordnen();
    st_.AbbruchStich = 16;
    st_.StartWahl = 0;
    if (st_.OptWillkommen) {
        cursor(Cursor::Normal);
        frmStart start(st_, speicher_, this);
        start.exec();
        QCoreApplication::processEvents();
    } else {
        st_.StartWahl = 1;
    }
    untergrund_->show();
    symbolLeisteAnzeigen();
    status_->show();
    timer1_->start();
    cursor(Cursor::Normal);
    befehl([this] { spiel_->StartWahlAusfuehren(); });
    return true;
}

void hfo::FensterGroesseSetzen() {
    const QScreen* bildschirm = screen();
    if (bildschirm == nullptr) {
        resize(800, 600);
        return;
    }
    const QRect frei = bildschirm->availableGeometry();
    mindestGroesseSetzen();
    ersteLage_ = ErsteFensterlage(bildschirm->geometry().width(),
                                  {static_cast<double>(frei.x()), static_cast<double>(frei.y()),
                                   static_cast<double>(frei.width()), static_cast<double>(frei.height())});
    if (ersteLage_.maximiert) {
        if (bildschirm->geometry().width() == 640) {
            move(bildschirm->geometry().topLeft());
        }
        setWindowState(Qt::WindowMaximized);
        return;
    }
    setWindowState(Qt::WindowNoState);
    ersteLageAnwenden();
}

// On a screen too small for the plain table with the window's frame and
// menu bar around it, the table gets what the screen has (the cards shrink
// to fit), so the window fits and neither the last row nor the symbol bar is
// cut.
void hfo::mindestGroesseSetzen() {
    const QScreen* bildschirm = screen();
    if (bildschirm == nullptr) {
        return;
    }
    const QRect frei = bildschirm->availableGeometry();
    const QMargins rand = windowHandle() != nullptr ? windowHandle()->frameMargins() : QMargins();
    const Groesse mindest = MindestTisch({0, 0, static_cast<double>(frei.width()), static_cast<double>(frei.height())},
                                         rand.top() + rand.bottom() + menuBar()->sizeHint().height());
    tisch_->setMinimumSize(static_cast<int>(mindest.breite), static_cast<int>(mindest.hoehe));
}

// The outer frame takes the first place; the frame's own margins are known
// only once the window manager has framed the window, so this runs again
// after the first paint.
void hfo::ersteLageAnwenden() {
    const QRect aussen = rechteck(ersteLage_.aussen);
    const QMargins rand = windowHandle() != nullptr ? windowHandle()->frameMargins() : QMargins();
    resize(aussen.width() - rand.left() - rand.right(), aussen.height() - rand.top() - rand.bottom());
    move(aussen.topLeft());
}

void hfo::resizeEvent(QResizeEvent* e) {
    QMainWindow::resizeEvent(e);
    if (isMinimized()) {
        return;
    }
    const QRect frei = screen() != nullptr ? screen()->availableGeometry() : QRect(0, 0, 800, 600);
    const Groesse mindest =
        MindestFenster({0, 0, static_cast<double>(frei.width()), static_cast<double>(frei.height())});
    const int mindestBreite = static_cast<int>(mindest.breite);
    const int mindestHoehe = static_cast<int>(mindest.hoehe);
    if (!isMaximized() && (frameGeometry().width() < mindestBreite || frameGeometry().height() < mindestHoehe)) {
        const QSize rahmen = frameGeometry().size() - size();
        const QSize soll(std::max(width(), mindestBreite - rahmen.width()),
                         std::max(height(), mindestHoehe - rahmen.height()));
        if (soll != size()) {
            resize(soll);
            return;
        }
    }
    TischAnordnen();
}

void hfo::TischAnordnen() {
    if (isMinimized()) {
        return;
    }
    const double w = tisch_->width();
    const double h = tisch_->height();
    TischAnordnung fenster;
    StatusAnordnung status;
    // A table smaller than the plain one (a small screen) shrinks its cards
    // to fit, whatever the option says about growing.
    if (st_.OptKartenGross || w < kBasisBreite || h < kBasisHoehe) {
        const GrosserTisch g = TischAnordnenGross(w, h);
        anordnung_ = g.basis;
        abbildung_ = g.abbildung;
        fenster = g.fenster;
        status = g.status;
    } else {
        anordnung_ = tarnolo::TischAnordnen(w, h, st_.FaktorX, st_.FaktorY);
        abbildung_ = {};
        fenster = anordnung_;
        status = tarnolo::SymbolLeisteAnordnen(w, h, anordnung_);
    }
    massstabAnwenden(abbildung_.faktor);
    for (int s = 1; s <= 32; ++s) {
        karten_[static_cast<std::size_t>(s)]->move(punkt(fenster.karten[s]));
    }
    if (tipRahmen_->isVisible()) {
        spiel_->TipRahmenZeigen(spiel_->tastaturStapel());
    }
    for (int p = 1; p <= 2; ++p) {
        ablage_[static_cast<std::size_t>(p)]->move(punkt(fenster.ablage[p]));
        panels_[static_cast<std::size_t>(p)]->move(punkt(fenster.panel[p]));
    }
    untergrund_->setGeometry(rechteck(fenster.untergrund));
    untergrund_->setVisible(st_.PartieStatus != 99 && angezeigt_);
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
void hfo::massstabAnwenden(double massstab) {
    if (massstab == kartenMassstab_) {
        return;
    }
    kartenMassstab_ = massstab;
    for (int s = 1; s <= 32; ++s) {
        karten_[static_cast<std::size_t>(s)]->setMassstab(massstab);
    }
    for (int p = 1; p <= 2; ++p) {
        ablage_[static_cast<std::size_t>(p)]->setMassstab(massstab);
        panels_[static_cast<std::size_t>(p)]->massstabSetzen(massstab);
        pack_[p]->resize(QSize(p == 1 ? 96 : 93, p == 1 ? 140 : 137) * massstab);
    }
    wanderkarte_->setMassstab(massstab);
    tipRahmen_->massstabSetzen(massstab);
    gesichter_->massstabSetzen(massstab);
    grosseBilder_.reset();
    if (massstab != 1) {
        grosseBilder_ = std::make_unique<frmContainer>(massstab * devicePixelRatioF());
    }
    for (int s = 1; s <= 32; ++s) {
        if (kartenBilder_[static_cast<std::size_t>(s)]) {
            karten(s)->setPicture(tischBild(*kartenBilder_[static_cast<std::size_t>(s)]));
        }
    }
    for (int p = 1; p <= 2; ++p) {
        if (ablageBilder_[static_cast<std::size_t>(p)]) {
            ausgespielte_karte(p)->setPicture(tischBild(*ablageBilder_[static_cast<std::size_t>(p)]));
        }
        if (!pack_[p]->pixmap().isNull()) {
            pack_[p]->setPixmap(packBild(p));
        }
    }
    if (wanderBild_) {
        wanderkarte_->setPicture(tischBild(*wanderBild_));
    }
    gameOverSchrift();
}

void hfo::SymbolLeisteAnordnen(const StatusAnordnung& s) {
    if (s.massstab != leistenMassstab_) {
        leistenMassstab_ = s.massstab;
        leistenBildspeicher_.reset();
        if (s.massstab != 1) {
            leistenBildspeicher_ = std::make_unique<frmContainer>(s.massstab * devicePixelRatioF());
        }
        status_->massstabSetzen(s.massstab);
        status_->imgTarnLogo()->setPixmap(leistenBilder().imgTarnLogo());
        for (int i = 0; i < 7; ++i) {
            const int bild = symbolBilder_.at(static_cast<std::size_t>(i));
            if (bild >= 0) {
                status_->imgSymbol(i)->bildSetzen(symbolBild(leistenBilder(), i, bild));
            }
        }
    }
    status_->setGeometry(rechteck(s.leiste));
    status_->imgSymbole()->move(static_cast<int>(s.symboleLinks), status_->imgSymbole()->y());
    status_->linkeKanteSetzen(s.linkeKanteHell);
    status_->imgTarnLogo()->setVisible(s.logoSichtbar);
}

void hfo::timerTick() {
    if (tipRahmen_->isVisible()) {
        tipRahmen_->farbeWechseln();
    }
    boss_->TitelReparieren();
}

void hfo::closeEvent(QCloseEvent* e) {
    if (endet_) {
        e->accept();
        return;
    }
    if (!BeendenAbfrage(this, q(st_.TitelText))) {
        e->ignore();
        return;
    }
    e->accept();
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

// --- The table port ----------------------------------------------------------

QPixmap hfo::packBild(int pack) const {
    const frmContainer& bilder = grosseBilder_ ? *grosseBilder_ : frmContainer::instanz();
    // The pack is dealt from: its top card shows the back of this game's cards.
    const int rueckseite = std::clamp(st_.OptRueckseite, 1, 8);
    return pack == 1 ? bilder.imgPack1(rueckseite) : bilder.imgPack2(rueckseite);
}

QPixmap hfo::karte(const Bild& bild) const {
    // The windows over the table show cards at their plain size, drawn for
    // the screen. A grown table's picture is brought down to exactly that:
    // its own pixel size, rounded for the table's scale, would leave the
    // plain card a fraction of a pixel too short or too long.
    const QPixmap tisch = tischBild(bild);
    const qreal verhaeltnis = devicePixelRatioF();
    const QSize ziel = QSize(pikfeld::Karte92136::Breite, pikfeld::Karte92136::Hoehe) * verhaeltnis;
    if (tisch.isNull() || (tisch.size() == ziel && tisch.devicePixelRatio() == verhaeltnis)) {
        return tisch;
    }
    QPixmap klein = tisch.scaled(ziel, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    klein.setDevicePixelRatio(verhaeltnis);
    return klein;
}

QPixmap hfo::tischBild(const Bild& bild) const {
    // Grown cards take pictures drawn at their own resolution.
    const frmContainer& bilder = grosseBilder_ ? *grosseBilder_ : frmContainer::instanz();
    switch (bild.art) {
    case Bild::Art::Leer:
        return bilder.imgDummy();
    case Bild::Art::Rueckseite:
        return bilder.ImgDeckblatt(bild.wert);
    case Bild::Art::Karte:
        return gesichter_->gesicht(bild.wert);
    }
    return {};
}

void hfo::karteBild(int slot, const Bild& bild) {
    kartenBilder_[static_cast<std::size_t>(slot)] = bild;
    karten(slot)->setPicture(tischBild(bild));
    zugang_->karte(slot, bild);
}
void hfo::karteSichtbar(int slot, bool sichtbar) {
    karten(slot)->setVisible(sichtbar);
}
void hfo::karteFreigeben(int slot, bool frei) {
    karten(slot)->setEnabled(frei);
}
void hfo::karteNeuZeichnen(int slot) {
    karten(slot)->Refresh();
}
Punkt hfo::slotPosition(int slot) const {
    return anordnung_.karten[slot];
}

void hfo::ablageBild(int spieler, const Bild& bild) {
    ablageBilder_[static_cast<std::size_t>(spieler)] = bild;
    ausgespielte_karte(spieler)->setPicture(tischBild(bild));
    ausgespielte_karte(spieler)->Refresh();
    zugang_->ablage(spieler, bild);
}

void hfo::ablageSichtbar(int spieler, bool sichtbar) {
    ausgespielte_karte(spieler)->setVisible(sichtbar);
}
Punkt hfo::ablagePosition(int spieler) const {
    return anordnung_.ablage[spieler];
}

int hfo::kartenbilderLaden(int kartensatz) {
    return gesichter_->laden(kartensatz);
}

void hfo::packZeigen(int pack, int spieler, bool sichtbar) {
    if (sichtbar) {
        pack_[pack]->setPixmap(packBild(pack));
    }
    packSpieler_[pack] = spieler;
    packLegen(pack);
    pack_[pack]->setVisible(sichtbar);
    pack_[pack]->raise();
}

// The pack lies on the dealer's played-card place.
void hfo::packLegen(int pack) {
    if (packSpieler_[pack] != 0) {
        pack_[pack]->move(punkt(abbildung_.punkt(ablagePosition(packSpieler_[pack]))));
    }
}

void hfo::fliegen(const Bild& bild, const std::vector<Punkt>& punkte) {
    wanderBild_ = bild;
    wanderkarte_->setPicture(tischBild(bild));
    zugang_->wanderkarte(bild);
    for (const Punkt& p : punkte) {
        if (endet_) {
            return;
        }
        // A resize during the flight moves the rest of it along.
        wanderPunkt_ = p;
        wanderkarte_->move(punkt(abbildung_.punkt(p)));
        wanderkarte_->show();
        wanderkarte_->raise();
        uhr_.bildTakt();
    }
}

void hfo::wanderkarteVerstecken() {
    wanderPunkt_.reset();
    wanderkarte_->hide();
}

void hfo::RahmePanel(int spieler) {
    picRahmen(1)->Shape1->randfarbeSetzen(spieler == 1 ? Qt::yellow : Qt::white);
    picRahmen(2)->Shape1->randfarbeSetzen(spieler == 1 ? Qt::white : Qt::yellow);
    zugang_->amZug(spieler);
}

void hfo::augenAnzeigen(int spieler, const std::string& text, bool sichtbar) {
    picRahmen(spieler)->augen->setText(q(text));
    picRahmen(spieler)->augen->setVisible(sichtbar);
    picRahmen(spieler)->augen->repaint();
}

void hfo::punkteAnzeigen(int spieler, const std::string& text) {
    picRahmen(spieler)->labGesamt->setText(q(text));
}

void hfo::punkteTooltip(const std::string& text) {
    for (int p = 1; p <= 2; ++p) {
        picRahmen(p)->labGesamt->setToolTip(q(text));
    }
}

void hfo::namenAnzeigen(const std::string& name1, const std::string& name2) {
    picRahmen(1)->spielerbez->setText(q(name1));
    picRahmen(2)->spielerbez->setText(q(name2));
    zugang_->auffrischen();
}

void hfo::anzeigenEinblenden(bool augenSichtbar) {
    for (int p = 1; p <= 2; ++p) {
        picRahmen(p)->spielerbez->show();
        picRahmen(p)->augen->setVisible(augenSichtbar);
        picRahmen(p)->show();
        ausgespielte_karte(p)->show();
    }
}

bool hfo::anzeigenSichtbar() const {
    return picRahmen(1)->isVisible();
}

void hfo::trumpfSymbol(int bildIndex, int vorhand, const std::string& tooltip) {
    zugang_->trumpf(bildIndex, vorhand, tooltip);
    if (bildIndex == 0) {
        for (int p = 1; p <= 2; ++p) {
            picRahmen(p)->imgTrumpf->clear();
            picRahmen(p)->imgTrumpf->setToolTip({});
        }
        return;
    }
    picRahmen(vorhand)->imgTrumpf->setPixmap(trumpffarbe(bildIndex));
    picRahmen(vorhand)->imgTrumpf->setToolTip(q(tooltip));
    picRahmen(3 - vorhand)->imgTrumpf->setToolTip({});
}

void hfo::titel(const std::string& text) {
    boss_->titelSetzen(q(text));
}

void hfo::menue(Menue m, const MenueEintrag& eintrag) {
    QAction* a = aktionen_.at(m);
    a->setEnabled(eintrag.aktiv);
    a->setVisible(eintrag.sichtbar);
    a->setText(q(eintrag.text));
}

const frmContainer& hfo::leistenBilder() const {
    return leistenBildspeicher_ ? *leistenBildspeicher_ : frmContainer::instanz();
}

void hfo::symbol(int index, const SymbolEintrag& eintrag) {
    SymbolKnopf* s = status_->imgSymbol(index);
    symbolBilder_.at(static_cast<std::size_t>(index)) = eintrag.bild;
    s->bildSetzen(symbolBild(leistenBilder(), index, eintrag.bild));
    s->setEnabled(eintrag.aktiv);
    s->setToolTip(q(eintrag.tooltip));
    s->setAccessibleName(q(eintrag.tooltip));
}

void hfo::symbolZustaendeZuruecksetzen() {
    status_->SymbolZustandSetzen(0, 0, false);
}

void hfo::cursor(Cursor c) {
    while (QApplication::overrideCursor() != nullptr) {
        QApplication::restoreOverrideCursor();
    }
    if (c != Cursor::Normal) {
        QApplication::setOverrideCursor(c == Cursor::Sanduhr ? Qt::WaitCursor : Qt::BusyCursor);
    }
}

void hfo::tipRahmen(const Rechteck& r, bool sichtbar) {
    if (sichtbar) {
        tipRahmen_->setGeometry(rechteck(abbildung_.rechteck(r)));
        tipRahmen_->raise();
    } else {
        zugang_->rahmenVersteckt();
    }
    tipRahmen_->setVisible(sichtbar);
}

void hfo::ansagen(const std::string& text) {
    zugang_->ansagen(text);
}

void hfo::vorleseFokus(int stapel, int slot) {
    zugang_->fokus(stapel, slot);
}

void hfo::gameOverText(int schriftgroesse) {
    gameOverGroesse_ = schriftgroesse;
    if (schriftgroesse <= 0) {
        labGame_->hide();
        return;
    }
    labGame_->setText(QStringLiteral("Game\nover"));
    gameOverSchrift();
    labGame_->show();
    gameOverMitteln();
    labGame_->raise();
}

void hfo::gameOverSchrift() {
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

void hfo::gameOverMitteln() {
    if (!labGame_->isHidden()) {
        labGame_->move((tisch_->width() - labGame_->width()) / 2, (tisch_->height() - labGame_->height()) / 2);
    }
}

void hfo::ereignisseVerarbeiten() {
    QCoreApplication::processEvents();
}

bool hfo::istMinimiert() const {
    return isMinimized();
}

// --- Pictures for the dialogs ------------------------------------------------

QPixmap hfo::trumpffarbe(int index) const {
    return frmContainer::instanz().trumpffarbe(index);
}
QPixmap hfo::imgGrandAus() const {
    return frmContainer::instanz().imgGrandAus();
}
QPixmap hfo::imgTrumpfHilfe(int kartensatz) const {
    return frmContainer::instanz().imgTrumpfHilfe(kartensatz);
}
QPixmap hfo::imgTarnIcon() const {
    return frmContainer::instanz().imgTarnIcon();
}
QPixmap hfo::figur(int nummer) const {
    return frmContainer::instanz().figur(nummer);
}
QPixmap hfo::Jumper(int nummer) const {
    return frmContainer::instanz().Jumper(nummer);
}
QPixmap hfo::bild(int nummer) const {
    return frmContainer::instanz().bild(nummer);
}

} // namespace tarnolo
