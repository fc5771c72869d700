/*
 * Builds the table view's widgets and carries out the table port's calls on them. The constructor
 * creates every element hidden: the 32 card controls, the played-card places, the name panels, the
 * pack labels, the tip frame, the flying card, the symbol bar and "Game over". Port calls then set
 * pictures, visibility or text, and many of them also report the change to the TischZugang object.
 * Pictures come from the grown-card store when one exists and from the shared frmContainer
 * instance otherwise. Positions go from the game's table to the view through abbildung_.
 */
#include "ui/table/tischansicht.h"

#include "cardcontrol/pikfeld.h"
#include "media/frmcontainer.h"
#include "media/kartenbilder.h"
#include "options/optionen.h"
#include "ui/table/namepanel.h"
#include "ui/table/symbolleiste.h"
#include "ui/table/tiprahmen.h"
#include "ui/table/tischzugang.h"

#include <QApplication>
#include <QCoreApplication>
#include <QLabel>

#include <algorithm>

namespace tarnolo {

namespace {

QString q(const std::string& text) {
    return QString::fromStdString(text);
}

// kTischGruen fills the table itself; kUntenGruen is the ground of the lower half, untergrund_.
const QColor kTischGruen(0, 128, 0);
const QColor kUntenGruen(64, 108, 71);

// The casts truncate toward zero rather than round, so 12.9 becomes 12.
QPoint punkt(const Punkt& p) {
    return {static_cast<int>(p.x), static_cast<int>(p.y)};
}

QRect rechteck(const Rechteck& r) {
    return {static_cast<int>(r.x), static_cast<int>(r.y), static_cast<int>(r.breite), static_cast<int>(r.hoehe)};
}

} // namespace

TischAnsicht::TischAnsicht(TischFenster& fenster, const Optionen& opt, QWidget* eltern)
    : QWidget(eltern), fenster_(fenster), opt_(opt), gesichter_(std::make_unique<Kartenbildspeicher>()) {
    // Never smaller than the plain table (unless the screen is): the human's
    // last row and the symbol bar stay whole.
    setMinimumSize(static_cast<int>(kBasisBreite), static_cast<int>(kBasisHoehe));
    // The table paints its own green. The palette copy is reused for the lower half, with only its
    // Window colour changed.
    setAutoFillBackground(true);
    QPalette farben = palette();
    farben.setColor(QPalette::Window, kTischGruen);
    setPalette(farben);

    untergrund_ = new QWidget(this);
    untergrund_->setAutoFillBackground(true);
    farben.setColor(QPalette::Window, kUntenGruen);
    untergrund_->setPalette(farben);
    untergrund_->hide();

    TischKartenAnlegen();
    // Players and packs count from 1, so entry 0 of panels_, pack_ and ablage_ stays null and the
    // arrays have three entries.
    for (int p = 1; p <= 2; ++p) {
        panels_.at(static_cast<std::size_t>(p)) = new NamePanel(this, p);
        panels_.at(static_cast<std::size_t>(p))->hide();
    }
    for (int i = 1; i <= 2; ++i) {
        // The pictures are drawn when the pack is first shown.
        QLabel* pack = new QLabel(this);
        pack->resize(i == 1 ? QSize(96, 140) : QSize(93, 137));
        pack->setScaledContents(true);
        pack->setAccessibleName(QCoreApplication::translate("TischAnsicht", "Kartenpaket"));
        pack->hide();
        pack_.at(static_cast<std::size_t>(i)) = pack;
    }
    tipRahmen_ = new TipRahmen(this);
    wanderkarte_ = pikfeld::KarteErzeugen(this);
    wanderkarte_->hide();

    status_ = new SymbolLeiste(this);
    leistenFarbenSetzen();
    // symbolGeklickt is read at each click, so the owner may set it after construction; while it
    // is unset, clicks are dropped.
    status_->befehl = [this](int i) {
        if (symbolGeklickt) {
            symbolGeklickt(i);
        }
    };
    status_->hide();

    labGame_ = new QLabel(this);
    QPalette gelb = labGame_->palette();
    gelb.setColor(QPalette::WindowText, Qt::yellow);
    labGame_->setPalette(gelb);
    labGame_->setAlignment(Qt::AlignCenter);
    labGame_->hide();

    zugang_ = std::make_unique<TischZugang>(*this);
}

TischAnsicht::~TischAnsicht() = default;

void TischAnsicht::leistenFarbenSetzen() {
    // The status bar has the window's own face colour, not the table's green.
    QPalette leiste = QApplication::palette();
    leiste.setColor(QPalette::Window, leiste.color(QPalette::Button));
    status_->setPalette(leiste);
    logoSetzen();
}

void TischAnsicht::logoSetzen() {
    const QPalette& leiste = status_->palette();
    // The bar counts as dark when its ground is darker than its text. For example, ground
    // lightness 40 against text 230 picks the logo for a dark ground.
    const bool dunkel = leiste.color(QPalette::Window).lightness() < leiste.color(QPalette::WindowText).lightness();
    status_->imgTarnLogo()->setPixmap(leistenBilder().imgTarnLogo(dunkel));
}

void TischAnsicht::changeEvent(QEvent* ereignis) {
    QWidget::changeEvent(ereignis);
    // A new palette of the desktop reaches every widget as a palette change;
    // the table sets its own green before the bar exists.
    if (ereignis->type() == QEvent::PaletteChange && status_ != nullptr) {
        leistenFarbenSetzen();
    }
}

void TischAnsicht::TischKartenAnlegen() {
    // Slots count from 1 to 32, and karten_[0] stays null. The controls are created from 32 down,
    // and each new sibling stacks above the earlier ones, so the loop at the end must raise 17 to
    // 32 back over 1 to 16.
    for (int b = 32; b >= 1; --b) {
        auto* k = pikfeld::KarteErzeugen(this);
        k->hide();
        // b is captured by value, so each control reports its own slot.
        connect(k, &pikfeld::Karte92136::Click, this, [this, b] {
            if (karteGeklickt) {
                karteGeklickt(b);
            }
        });
        karten_.at(static_cast<std::size_t>(b)) = k;
    }
    for (int p = 1; p <= 2; ++p) {
        auto* ablage = pikfeld::KarteErzeugen(this);
        // Each played-card place starts with the empty picture, recorded in ablageBilder_ like any
        // later picture.
        ablage->setPicture(frmContainer::instanz().imgDummy());
        ablage->hide();
        ablage_.at(static_cast<std::size_t>(p)) = ablage;
        ablageBilder_.at(static_cast<std::size_t>(p)) = Bild::leer();
    }
    // Upper cards lie on their lower cards.
    for (int s = 17; s <= 32; ++s) {
        karten(s)->raise();
    }
}

void TischAnsicht::angezeigt() {
    angezeigt_ = true;
}

void TischAnsicht::untergrundEinblenden() {
    untergrund_->show();
}

void TischAnsicht::symbolLeisteEinblenden() {
    status_->show();
}

// --- Pictures ------------------------------------------------------------------

QPixmap TischAnsicht::packBild(int pack) const {
    const frmContainer& bilder = grosseBilder_ ? *grosseBilder_ : frmContainer::instanz();
    // The pack is dealt from: its top card shows the back of this game's cards.
    const int rueckseite = std::clamp(opt_.OptRueckseite, 1, 8);
    return pack == 1 ? bilder.imgPack1(rueckseite) : bilder.imgPack2(rueckseite);
}

QPixmap TischAnsicht::karteInNormalgroesse(const Bild& bild) const {
    // The windows over the table show cards at their plain size, drawn for
    // the screen. A grown table's picture is brought down to exactly that:
    // its own pixel size, rounded for the table's scale, would leave the
    // plain card a fraction of a pixel too short or too long.
    const QPixmap tisch = tischBild(bild);
    const qreal verhaeltnis = devicePixelRatioF();
    // The target is in device pixels: on a screen with ratio 2, the plain card needs twice its
    // width and height.
    const QSize ziel = QSize(pikfeld::Karte92136::Breite, pikfeld::Karte92136::Hoehe) * verhaeltnis;
    // A null picture, or one already at the exact size and ratio, is returned unchanged, so it is
    // not scaled again.
    if (tisch.isNull() || (tisch.size() == ziel && tisch.devicePixelRatio() == verhaeltnis)) {
        return tisch;
    }
    QPixmap klein = tisch.scaled(ziel, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // With the ratio set, the smaller pixmap lays out at the card's plain logical size.
    klein.setDevicePixelRatio(verhaeltnis);
    return klein;
}

QPixmap TischAnsicht::tischBild(const Bild& bild) const {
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
    // This line is reached only when bild.art holds a value outside the three listed kinds; it
    // yields a null pixmap.
    return {};
}

const frmContainer& TischAnsicht::leistenBilder() const {
    return leistenBildspeicher_ ? *leistenBildspeicher_ : frmContainer::instanz();
}

QPixmap TischAnsicht::symbolBild(int index, int bild) const {
    // The picture store's names of the symbols, by symbol index.
    static constexpr std::array<const char*, 7> kNamen = {"imgSpeaker",      "imgOptionen", "imgStop",   "imgAuto",
                                                          "imgLetzterStich", "imgTip",      "imgSchenke"};
    return leistenBilder().nachName(QString::fromLatin1(kNamen.at(static_cast<std::size_t>(index))), bild);
}

// --- The table port --------------------------------------------------------------

void TischAnsicht::karteBild(int slot, const Bild& bild) {
    // The picture is kept by slot beside the one drawn on the control.
    kartenBilder_.at(static_cast<std::size_t>(slot)) = bild;
    karten(slot)->setPicture(tischBild(bild));
    zugang_->karte(slot, bild);
}

void TischAnsicht::karteSichtbar(int slot, bool sichtbar) {
    karten(slot)->setVisible(sichtbar);
    // An upper card that leaves bares its lower card at once.
    if (!sichtbar && slot > 16) {
        karten(slot - 16)->Refresh();
    }
}

void TischAnsicht::karteFreigeben(int slot, bool frei) {
    karten(slot)->setEnabled(frei);
}

Punkt TischAnsicht::slotPosition(int slot) const {
    // This returns the slot's place on the game's table; on a grown table its place on the view
    // differs, through abbildung_.
    return anordnung_.karten[slot];
}

void TischAnsicht::ablageBild(int spieler, const Bild& bild) {
    ablageBilder_.at(static_cast<std::size_t>(spieler)) = bild;
    ausgespielte_karte(spieler)->setPicture(tischBild(bild));
    ausgespielte_karte(spieler)->Refresh();
    zugang_->ablage(spieler, bild);
}

void TischAnsicht::ablageSichtbar(int spieler, bool sichtbar) {
    ausgespielte_karte(spieler)->setVisible(sichtbar);
}

Punkt TischAnsicht::ablagePosition(int spieler) const {
    return anordnung_.ablage[spieler];
}

int TischAnsicht::kartenbilderLaden(int kartensatz) {
    bildKartensatz_ = gesichter_->laden(kartensatz);
    return bildKartensatz_;
}

void TischAnsicht::packZeigen(int pack, int spieler, bool sichtbar) {
    QLabel* bild = imgPack(pack);
    if (sichtbar) {
        // The picture is set only on showing, so it uses the back option in force at that moment.
        bild->setPixmap(packBild(pack));
    }
    // The owner is stored before packLegen, which lays the pack by it.
    packSpieler_.at(static_cast<std::size_t>(pack)) = spieler;
    packLegen(pack);
    bild->setVisible(sichtbar);
    // Raising puts the pack above the cards already laid.
    bild->raise();
}

void TischAnsicht::fliegen(const Bild& bild, const std::vector<Punkt>& punkte) {
    wanderBild_ = bild;
    wanderkarte_->setPicture(tischBild(bild));
    zugang_->wanderkarte(bild);
    for (const Punkt& p : punkte) {
        // If the window is closing, the flight ends early and the card stays where it last stood.
        if (fenster_.fensterEndet()) {
            return;
        }
        // A resize during the flight moves the rest of it along.
        wanderPunkt_ = p;
        wanderkarte_->move(punkt(abbildung_.punkt(p)));
        wanderkarte_->show();
        wanderkarte_->raise();
        // bildTakt waits for a display frame while handling events, so each point is one visible
        // step, and clicks or resizes can arrive mid-flight.
        fenster_.bildTakt();
    }
}

void TischAnsicht::wanderkarteVerstecken() {
    // A cleared wanderPunkt_ marks that no card is flying.
    wanderPunkt_.reset();
    wanderkarte_->hide();
}

void TischAnsicht::RahmePanel(int spieler) {
    // The player to move gets the yellow border and the other player white.
    picRahmen(1)->Shape1->randfarbeSetzen(spieler == 1 ? Qt::yellow : Qt::white);
    picRahmen(2)->Shape1->randfarbeSetzen(spieler == 1 ? Qt::white : Qt::yellow);
    zugang_->amZug(spieler);
}

void TischAnsicht::augenAnzeigen(int spieler, const std::string& text, bool sichtbar) {
    picRahmen(spieler)->augen->setText(q(text));
    picRahmen(spieler)->augen->setVisible(sichtbar);
    // repaint draws at once instead of queuing an update for the event loop.
    picRahmen(spieler)->augen->repaint();
}

void TischAnsicht::punkteAnzeigen(int spieler, const std::string& text) {
    picRahmen(spieler)->labGesamt->setText(q(text));
}

void TischAnsicht::punkteTooltip(const std::string& text) {
    for (int p = 1; p <= 2; ++p) {
        picRahmen(p)->labGesamt->setToolTip(q(text));
    }
}

void TischAnsicht::namenAnzeigen(const std::string& name1, const std::string& name2) {
    // Entry 0 is unused, so namen_[p] belongs to player p.
    namen_ = {"", name1, name2};
    picRahmen(1)->spielerbez->setText(q(name1));
    picRahmen(2)->spielerbez->setText(q(name2));
    zugang_->auffrischen();
}

void TischAnsicht::anzeigenEinblenden(bool augenSichtbar) {
    for (int p = 1; p <= 2; ++p) {
        picRahmen(p)->spielerbez->show();
        picRahmen(p)->augen->setVisible(augenSichtbar);
        picRahmen(p)->show();
        ausgespielte_karte(p)->show();
    }
}

bool TischAnsicht::anzeigenSichtbar() const {
    return picRahmen(1)->isVisible();
}

void TischAnsicht::trumpfSymbol(int bildIndex, int vorhand, const std::string& tooltip) {
    zugang_->trumpf(bildIndex, vorhand, tooltip);
    // Index 0 means no trump: both panels lose their picture and tip.
    if (bildIndex == 0) {
        for (int p = 1; p <= 2; ++p) {
            picRahmen(p)->imgTrumpf->clear();
            picRahmen(p)->imgTrumpf->setToolTip({});
        }
        return;
    }
    picRahmen(vorhand)->imgTrumpf->setPixmap(frmContainer::instanz().trumpffarbe(bildIndex));
    picRahmen(vorhand)->imgTrumpf->setToolTip(q(tooltip));
    // 3 - vorhand is the other player (1 and 2 swap). Only that panel's tip is cleared here.
    picRahmen(3 - vorhand)->imgTrumpf->setToolTip({});
}

void TischAnsicht::titel(const std::string& text) {
    fenster_.fensterTitel(text);
}

void TischAnsicht::menue(Menue m, const MenueEintrag& eintrag) {
    fenster_.fensterMenue(m, eintrag);
}

void TischAnsicht::symbol(int index, const SymbolEintrag& eintrag) {
    SymbolKnopf* s = status_->imgSymbol(index);
    symbolBilder_.at(static_cast<std::size_t>(index)) = eintrag.bild;
    // Setting the picture also drops any frame drawn on the symbol.
    s->bildSetzen(symbolBild(index, eintrag.bild));
    s->setEnabled(eintrag.aktiv);
    s->setToolTip(q(eintrag.tooltip));
    s->setAccessibleName(q(eintrag.tooltip));
}

void TischAnsicht::tischKarteAngeklickt() {
    // A click on the table flattens the symbols' hover frames.
    status_->SymbolZustandSetzen(0, 0, false);
}

void TischAnsicht::cursor(Cursor c) {
    // Override cursors stack. Popping until none is left undoes any number of earlier calls, so at
    // most one is set afterwards.
    while (QApplication::overrideCursor() != nullptr) {
        QApplication::restoreOverrideCursor();
    }
    if (c != Cursor::Normal) {
        // Sanduhr gives the wait cursor; any other value besides Normal gives the busy cursor.
        QApplication::setOverrideCursor(c == Cursor::Sanduhr ? Qt::WaitCursor : Qt::BusyCursor);
    }
}

void TischAnsicht::tipRahmen(const Rechteck& r, bool sichtbar) {
    if (sichtbar) {
        // The rectangle is mapped from the game's table to the view, then truncated to whole
        // pixels.
        tipRahmen_->setGeometry(rechteck(abbildung_.rechteck(r)));
        tipRahmen_->raise();
    } else {
        // The frame's hiding is reported to zugang_; showing it is not.
        zugang_->rahmenVersteckt();
    }
    tipRahmen_->setVisible(sichtbar);
}

void TischAnsicht::ansagen(const std::string& text) {
    zugang_->ansagen(text);
}

void TischAnsicht::vorleseFokus(int stapel, int slot) {
    zugang_->fokus(stapel, slot);
}

void TischAnsicht::gameOverText(int schriftgroesse) {
    gameOverGroesse_ = schriftgroesse;
    // A size of zero or less hides the label, yet gameOverGroesse_ still keeps that size.
    if (schriftgroesse <= 0) {
        labGame_->hide();
        return;
    }
    labGame_->setText(QStringLiteral("Game\nover"));
    // The font is set while the label is still hidden, before it is shown and centred.
    gameOverSchrift();
    labGame_->show();
    gameOverMitteln();
    labGame_->raise();
}

void TischAnsicht::ereignisseVerarbeiten() {
    // This runs pending events on the calling stack, so a click handled here can re-enter the view
    // and its port methods.
    QCoreApplication::processEvents();
}

bool TischAnsicht::istMinimiert() const {
    return fenster_.fensterMinimiert();
}

bool TischAnsicht::programmEndet() const {
    // The flight loop asks the window the same question directly on each step.
    return fenster_.fensterEndet();
}

void TischAnsicht::beenden() {
    fenster_.fensterBeenden();
}

} // namespace tarnolo
