#include "ui/dialogs/frmoptionen.h"

#include "model/woerter.h"
#include "options/kopplungen.h"
#include "options/optionen.h"
#include "options/punkteeingabe.h"
#include "ui/dialogs/frmrueckseiten.h"
#include "ui/dialogs/systemmenue.h"
#include "ui/dialogs/twips.h"
#include "ui/dialogs/zugang.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTabBar>
#include <QTabWidget>

#include <algorithm>

namespace tarnolo {

/// A frame of option buttons for one option, declared as data (kStaerke and
/// kKartensatz below): the buttons are named name(wert), and one more button
/// is one more entry of `knoepfe`.
struct Wahlgruppe {
    struct Knopf {
        int wert; ///< the option's value when this button is selected
        const char* text;
        const char* tipp;
    };
    const char* name;
    const char* titel;
    const char* schluessel;
    int x, y, breite, hoehe; ///< twips on its tab
    std::vector<Knopf> knoepfe;
};

namespace {

// --- The controls that show an option ---------------------------------------

/// Where a check box lies: in one of the frames or on a tab.
enum Platz { Ton, Sonderpunkte, Abrechnung, Spielregeln, Oberflaeche };

struct Kasten {
    const char* name;
    const char* text;
    const char* tipp;
    const char* schluessel; ///< its option in the settings store
    Platz platz;
    int x = 0; ///< twips on a tab
    int y = 0; ///< twips on a tab; in a frame the row
    int breite = 0;
    int hoehe = 0;
};

// The check boxes in the order in which they are filled. Filling a box fires
// its coupling, so this order decides what a stored contradiction (Skat-rule
// scoring together with draws, say) shows as: the extra points first, then
// the Skat-rule box, then Grand and draws. On a tab a box stands at its twips
// position; what it covers moves down.
const Kasten kKaesten[] = {
    {"chkSprache", QT_TRANSLATE_NOOP("frmOptionen", "Sprachausgabe"), "", "Sprache", Ton, 0, 2},
    {"chkGeraeusch", QT_TRANSLATE_NOOP("frmOptionen", "Geräusche"), "", "Ton", Ton, 0, 1},
    {"chkSchneider", QT_TRANSLATE_NOOP("frmOptionen", "Schneider"),
     QT_TRANSLATE_NOOP("frmOptionen", "Schneider bei weniger als 31 Punkte"), "Schneider", Sonderpunkte, 0, 1},
    {"chkSchwarz", QT_TRANSLATE_NOOP("frmOptionen", "Schwarz"),
     QT_TRANSLATE_NOOP("frmOptionen", "Schwarz bei 0 Augen und keinen Stich"), "Schwarz", Sonderpunkte, 0, 2},
    {"chkGrand", QT_TRANSLATE_NOOP("frmOptionen", "Grand"),
     QT_TRANSLATE_NOOP("frmOptionen", "Grand (Buben sind Trumpf)"), "SoPuGrand", Sonderpunkte, 0, 3},
    {"chkSkat", QT_TRANSLATE_NOOP("frmOptionen", "Sp&ielabrechnung nach Skatregeln"), "", "Skatregeln", Abrechnung, 165,
     1725, 3525, 405},
    {"chkGrandErlaubt", QT_TRANSLATE_NOOP("frmOptionen", "Grand zulässig"),
     QT_TRANSLATE_NOOP("frmOptionen", "Buben als alleiniger Trumpf möglich"), "Grand", Spielregeln, 0, 1},
    {"chkRemis", QT_TRANSLATE_NOOP("frmOptionen", "Remis zulässig"),
     QT_TRANSLATE_NOOP("frmOptionen", "Unentschieden (60:60 Punkte)"), "Remis", Spielregeln, 0, 2},
    {"chkAnimation", QT_TRANSLATE_NOOP("frmOptionen", "Animationseffekte"),
     QT_TRANSLATE_NOOP("frmOptionen", "Karten optisch über den Bildschirm wandern lassen"), "Animation", Oberflaeche,
     120, 2475},
    {"chkAugen", QT_TRANSLATE_NOOP("frmOptionen", "A&ugen mitzählen"),
     QT_TRANSLATE_NOOP("frmOptionen", "Augenwerte der gewonnenen Stiche anzeigen"), "Augen", Oberflaeche, 120, 1170},
    {"chkTastatur", QT_TRANSLATE_NOOP("frmOptionen", "&Tastaturbedienung zulassen"),
     QT_TRANSLATE_NOOP("frmOptionen", "Steuerung des gesammten Spiels auch über Tastatur möglich"), "Tastatur",
     Oberflaeche, 120, 1500},
    {"chkBoxen", QT_TRANSLATE_NOOP("frmOptionen", "&Hinweisboxen bestätigen"),
     QT_TRANSLATE_NOOP("frmOptionen", "Hinweisfenster verschwinden erst nach Klicken der OK-Schaltfläche"), "OK",
     Oberflaeche, 120, 1815},
    {"chkWillkommen", QT_TRANSLATE_NOOP("frmOptionen", "S&tartbildschirm nach Programmstart"),
     QT_TRANSLATE_NOOP("frmOptionen", "Nach Programmstart Auswahlfenster anzeigen"), "Willkommen", Oberflaeche, 120,
     2145},
    {"chkKartenGross", QT_TRANSLATE_NOOP("frmOptionen", "Karten mit dem &Fenster vergrößern"),
     QT_TRANSLATE_NOOP("frmOptionen", "Karten, Namensfelder und Schriften wachsen mit dem Fenster"), "KartenGross",
     Oberflaeche, 120, 3735},
    {"chkZuruecknehmen", QT_TRANSLATE_NOOP("frmOptionen", "&Zurücknehmen erlauben"),
     QT_TRANSLATE_NOOP("frmOptionen", "Die eigene letzte Karte samt den Antworten des Computers zurücknehmen (Strg+Z)"),
     "Zuruecknehmen", Oberflaeche, 120, 4050},
};

const Wahlgruppe kStaerke = {"optSpielstärke",
                             QT_TRANSLATE_NOOP("frmOptionen", "S&pielstärke:"),
                             "Staerke",
                             2535,
                             2130,
                             2160,
                             1050,
                             {{1, QT_TRANSLATE_NOOP("frmOptionen", "Einsteiger"), ""},
                              {2, QT_TRANSLATE_NOOP("frmOptionen", "Profi"), ""},
                              {3, QT_TRANSLATE_NOOP("frmOptionen", "Meister"), ""}}};

const Wahlgruppe kKartensatz = {
    "optKartensatz",
    QT_TRANSLATE_NOOP("frmOptionen", "&Kartensatz"),
    "Kartensatz",
    90,
    135,
    3600,
    960,
    {{1, QT_TRANSLATE_NOOP("frmOptionen", "Französisch"),
      QT_TRANSLATE_NOOP("frmOptionen", "Franz. Motive: Karo, Herz, Pik und Kreuz")},
     {2, QT_TRANSLATE_NOOP("frmOptionen", "Deutsch"),
      QT_TRANSLATE_NOOP("frmOptionen", "Deutsche Motive: Schellen, Rot, Grün und Eicheln")}}};

/// The check box that shows the option of a key.
const char* kastenName(std::string_view schluessel) {
    const auto it = std::find_if(std::begin(kKaesten), std::end(kKaesten),
                                 [schluessel](const Kasten& k) { return schluessel == k.schluessel; });
    return it == std::end(kKaesten) ? "" : it->name;
}

template <class T> using Zugriff = T& (*)(Optionen&);

/// The field of the options that holds the option of a key.
template <class T> Zugriff<T> feld(const char* schluessel) {
    const Option* option = OptionZuSchluessel(schluessel);
    if (option == nullptr || !std::holds_alternative<Zugriff<T>>(option->feld)) {
        qFatal("frmOptionen: option %s is unknown or of another type", schluessel);
    }
    return std::get<Zugriff<T>>(option->feld);
}

QString q(const char* text) {
    return QString::fromUtf8(text);
}

/// A text of the tables above in the language in use.
QString uebersetzt(const char* text) {
    return QCoreApplication::translate("frmOptionen", text);
}

/// A number option as the dialog shows it. A value outside the option's
/// range shows as the option's default, so that no control shows nothing
/// and "OK" never writes such a value back.
int gezeigterWert(const char* schluessel, int wert) {
    const Option& option = *OptionZuSchluessel(schluessel);
    const Bereich bereich = ZahlBereich(option);
    if (wert >= bereich.von && wert <= bereich.bis) {
        return wert;
    }
    return Zahl32Lesen(option.vorgabe).value_or(bereich.von);
}

// --- Geometry ------------------------------------------------------------------

// The dialog and its parts in twips, as designed.
constexpr int kBreite = 5400;
constexpr int kHoehe = 4875;
const QRect kTabStrip(120, 120, 5100, 4215);
const QPoint kRahmenImTab(200, 470); ///< where a tab's frame lies in the tab strip
constexpr int kKnopfOben = 4425;
constexpr int kKnopfRechts = 4035 + 1200; ///< right edge of the last button
constexpr int kKnopfBreite = 1200;
constexpr int kKnopfHoehe = 345;
constexpr int kKnopfLuecke = 90; ///< between two buttons
constexpr int kRand = 4;         ///< pixels kept free around what grew

/// A label; with a buddy its access key moves the focus there (and only
/// then is its "&" a mark rather than a character, so it is given first),
/// and screen readers name the buddy by it. Of a heading and a box's own
/// label, the box's own label comes second and names it.
QLabel* beschriftung(QWidget* eltern, const char* name, const QString& text, QWidget* buddy = nullptr) {
    auto* label = new QLabel(eltern);
    label->setObjectName(q(name));
    label->setTextFormat(Qt::PlainText);
    label->setBuddy(buddy);
    label->setText(text);
    NachBeschriftungBenennen(label);
    return label;
}

/// A frame whose controls stand in a column (and, for option buttons, a
/// second column beside it).
QGroupBox* rahmenMitSpalte(QWidget* eltern, const QString& titel) {
    auto* rahmen = new QGroupBox(titel, eltern);
    auto* spalten = new QGridLayout(rahmen);
    spalten->setContentsMargins(8, 0, 8, 2);
    spalten->setVerticalSpacing(0);
    return rahmen;
}

void inSpalte(QGroupBox* rahmen, QWidget* element) {
    auto* spalten = static_cast<QGridLayout*>(rahmen->layout());
    spalten->addWidget(element, spalten->count(), 0);
}

} // namespace

frmOptionen::frmOptionen(Optionen& opt, std::function<QPixmap(int)> rueckseite, std::function<void()> piepsen,
                         QWidget* eltern)
    : QDialog(eltern), opt_(opt), rueckseitenBild_(std::move(rueckseite)), piepsen_(std::move(piepsen)) {
    laedt_ = true;
    setObjectName(QStringLiteral("frmOptionen"));
    SystemmenueKuerzen(this, false);
    if (eltern != nullptr) {
        setWindowIcon(eltern->window()->windowIcon());
    }
    setWindowTitle(QCoreApplication::translate("frmOptionen", "%1 - Optionen").arg(QString::fromStdString(TitelText)));

    tabs_ = new QTabWidget(this);
    tabs_->setObjectName(QStringLiteral("TabStrip1"));
    // Tab captions are never shortened; the strip grows for them instead.
    tabs_->setElideMode(Qt::ElideNone);
    tabs_->setUsesScrollButtons(false);
    AllgemeinAnlegen(seiteAnlegen(1, QCoreApplication::translate("frmOptionen", "&Allgemein")));
    AbrechnungAnlegen(seiteAnlegen(2, QCoreApplication::translate("frmOptionen", "A&brechnung")));
    OberflaecheAnlegen(seiteAnlegen(3, QCoreApplication::translate("frmOptionen", "&Oberfläche/Bedienung")));
    for (const Kasten& k : kKaesten) {
        kaesten_.push_back({findChild<QCheckBox*>(q(k.name)), feld<bool>(k.schluessel)});
    }
    KnoepfeAnlegen();
    anordnen();
    connect(tabs_, &QTabWidget::currentChanged, this, &frmOptionen::TabWechsel);

    OptionenAnzeigen();
    laedt_ = false;
    FormZentrieren(this, 0);
}

QWidget* frmOptionen::seiteAnlegen(int nummer, const QString& titel) {
    auto* seite = new QWidget;
    auto* rahmen = new QWidget(seite);
    rahmen->setObjectName(QStringLiteral("frarahmen(%1)").arg(nummer));
    rahmen_.at(static_cast<std::size_t>(nummer)) = rahmen;
    tabs_->addTab(seite, titel);
    return rahmen;
}

QAbstractButton* frmOptionen::knopf(const QString& name) const {
    return findChild<QAbstractButton*>(name);
}

void frmOptionen::KaestenAnlegen(int platz, QWidget* behaelter) {
    std::vector<const Kasten*> hier;
    for (const Kasten& k : kKaesten) {
        if (k.platz == platz) {
            hier.push_back(&k);
        }
    }
    // Created from top to bottom, so Tab walks them as they stand.
    std::stable_sort(hier.begin(), hier.end(), [](const Kasten* a, const Kasten* b) { return a->y < b->y; });
    for (const Kasten* k : hier) {
        auto* kasten = new QCheckBox(uebersetzt(k->text), behaelter);
        kasten->setObjectName(q(k->name));
        kasten->setToolTip(uebersetzt(k->tipp));
        if (auto* rahmen = qobject_cast<QGroupBox*>(behaelter)) {
            inSpalte(rahmen, kasten);
        } else {
            TwipsSetzen(kasten, k->x, k->y, k->breite, k->hoehe);
        }
        connect(kasten, &QCheckBox::toggled, this, [this, k](bool an) {
            AenderungMerken();
            koppeln(k->schluessel, an);
        });
    }
}

QWidget* frmOptionen::WahlgruppeAnlegen(const Wahlgruppe& g, QWidget* behaelter, WahlBindung& bindung) {
    QGroupBox* rahmen = rahmenMitSpalte(behaelter, uebersetzt(g.titel));
    bindung.schluessel = g.schluessel;
    bindung.feld = feld<int>(g.schluessel);
    for (const Wahlgruppe::Knopf& w : g.knoepfe) {
        auto* knopf = new QRadioButton(uebersetzt(w.text), rahmen);
        knopf->setObjectName(q(g.name) + QStringLiteral("(%1)").arg(w.wert));
        knopf->setToolTip(uebersetzt(w.tipp));
        inSpalte(rahmen, knopf);
        bindung.knoepfe.emplace_back(knopf, w.wert);
        connect(knopf, &QRadioButton::toggled, this, &frmOptionen::AenderungMerken);
    }
    return rahmen;
}

void frmOptionen::AllgemeinAnlegen(QWidget* r) {
    name2_ = new QLineEdit(r);
    name2_->setObjectName(QStringLiteral("txtName(2)"));
    name1_ = new QLineEdit(r);
    name1_->setObjectName(QStringLiteral("txtName(1)"));
    TwipsSetzen(beschriftung(r, "labName(0)", QCoreApplication::translate("frmOptionen", "&Spielernamen:"), name2_),
                165, 210);
    QLabel* computer = beschriftung(r, "labName(1)", QCoreApplication::translate("frmOptionen", "&Computer:"), name2_);
    TwipsSetzen(computer, 165, 510);
    QLabel* anwender = beschriftung(r, "labName(2)", QCoreApplication::translate("frmOptionen", "A&nwender:"), name1_);
    TwipsSetzen(anwender, 180, 915);
    // The boxes stand right of the longer of the two names' labels.
    const int links = std::max(Px(1020), std::max(computer->geometry().right(), anwender->geometry().right()) + 5);
    TwipsSetzen(name2_, 1020, 495, 1410, 315);
    TwipsSetzen(name1_, 1020, 870, 1410, 315);
    for (QLineEdit* box : {name1_, name2_}) {
        box->setMaxLength(kNamensLaenge);
        box->move(links, box->y());
        connect(box, &QLineEdit::textChanged, this, &frmOptionen::AenderungMerken);
    }

    ausspieler_ = new QComboBox(r);
    ausspieler_->setObjectName(QStringLiteral("comAusspieler"));
    ausspieler_->addItems({QCoreApplication::translate("frmOptionen", "Mensch"),
                           QCoreApplication::translate("frmOptionen", "Computer"),
                           QCoreApplication::translate("frmOptionen", "Zufällig bestimmen")});
    TwipsSetzen(beschriftung(r, "labName(3)", QCoreApplication::translate("frmOptionen", "&Vorhand:"), ausspieler_),
                180, 1350);
    TwipsSetzen(ausspieler_, 180, 1590, 1815, 315);
    connect(ausspieler_, &QComboBox::currentIndexChanged, this, &frmOptionen::AenderungMerken);

    QGroupBox* ton = rahmenMitSpalte(r, QCoreApplication::translate("frmOptionen", "To&n:"));
    KaestenAnlegen(Ton, ton);
    TwipsSetzen(ton, 210, 2130, 2160, 1050);
    QWidget* staerke = WahlgruppeAnlegen(kStaerke, r, staerke_);
    TwipsSetzen(staerke, kStaerke.x, kStaerke.y, kStaerke.breite, kStaerke.hoehe);
    // The strength frame grows for its three buttons; the sound frame beside
    // it keeps the same height.
    ton->resize(ton->width(), std::max(ton->height(), staerke->height()));
}

void frmOptionen::AbrechnungAnlegen(QWidget* r) {
    punkte_ = new QLineEdit(r);
    punkte_->setObjectName(QStringLiteral("txtPunkte"));
    punkte_->setMaxLength(kPunkteStellen);
    punkte_->setToolTip(QCoreApplication::translate("frmOptionen", "Wert zwischen 1 und 999999 Punkte"));
    TwipsSetzen(beschriftung(r, "Label1", QCoreApplication::translate("frmOptionen", "&Partieende bei:"), punkte_), 135,
                210);
    TwipsSetzen(punkte_, 120, 480, 705, 300);
    // Wide enough for the longest length it takes.
    const int ziffern = punkte_->fontMetrics().horizontalAdvance(QString(kPunkteStellen, QLatin1Char('9')));
    punkte_->resize(std::max(punkte_->width(), ziffern + 12), punkte_->height());
    connect(punkte_, &QLineEdit::textChanged, this, &frmOptionen::PunkteGeaendert);
    QLabel* einheit = beschriftung(r, "Label2", QCoreApplication::translate("frmOptionen", "Punkte"));
    TwipsSetzen(einheit, 855, 525);
    einheit->move(std::max(einheit->x(), punkte_->geometry().right() + 3), einheit->y());

    QGroupBox* sonderpunkte = rahmenMitSpalte(r, QCoreApplication::translate("frmOptionen", "&Sonderpunkte für:"));
    KaestenAnlegen(Sonderpunkte, sonderpunkte);
    TwipsSetzen(sonderpunkte, 2100, 225, 1935, 1320);
    KaestenAnlegen(Abrechnung, r);
    QGroupBox* regeln = rahmenMitSpalte(r, QCoreApplication::translate("frmOptionen", "Spi&elregeln:"));
    KaestenAnlegen(Spielregeln, regeln);
    TwipsSetzen(regeln, 165, 2175, 3840, 1035);
}

void frmOptionen::OberflaecheAnlegen(QWidget* r) {
    auto* kartensatz = static_cast<QGroupBox*>(WahlgruppeAnlegen(kKartensatz, r, kartensatz_));
    // The back chooser's button beside the option buttons.
    rueckseite_ = new QPushButton(QCoreApplication::translate("frmOptionen", "&Rückseite..."), kartensatz);
    rueckseite_->setObjectName(QStringLiteral("cmdRueckseite"));
    connect(rueckseite_, &QPushButton::clicked, this, &frmOptionen::RueckseiteWaehlen);
    auto* spalten = static_cast<QGridLayout*>(kartensatz->layout());
    spalten->addWidget(rueckseite_, 0, 1, spalten->rowCount(), 1, Qt::AlignRight | Qt::AlignVCenter);
    spalten->setColumnStretch(0, 1);
    TwipsSetzen(kartensatz, kKartensatz.x, kKartensatz.y, kKartensatz.breite, kKartensatz.hoehe);

    KaestenAnlegen(Oberflaeche, r);

    const QString tempoTipp =
        QCoreApplication::translate("frmOptionen", "Regelt die Geschwindigkeit der Kartenanimationen");
    QLabel* tempoText =
        beschriftung(r, "Label3", QCoreApplication::translate("frmOptionen", "-   Animationsgeschwindigkeit   +"));
    tempoText->setToolTip(tempoTipp);
    tempoText->setAlignment(Qt::AlignCenter);
    tempo_ = new QSlider(Qt::Horizontal, r);
    tempo_->setObjectName(QStringLiteral("sldTempo"));
    tempo_->setToolTip(tempoTipp);
    // Its label's "-" and "+" are drawn ends of the scale, not words.
    tempo_->setAccessibleName(QCoreApplication::translate("frmOptionen", "Animationsgeschwindigkeit"));
    tempo_->setRange(1, 9);
    tempo_->setSingleStep(1);
    tempo_->setPageStep(1);
    tempo_->setTickPosition(QSlider::TicksBelow);
    tempo_->setTickInterval(1);
    connect(tempo_, &QSlider::valueChanged, this, &frmOptionen::AenderungMerken);
    // The label's "-" and "+" mark the ends of the slider: the slider is as
    // wide as the label needs.
    TwipsSetzen(tempo_, 1125, 3135, 2175, 510);
    tempo_->resize(std::max(tempo_->width(), tempoText->sizeHint().width() - 4), tempo_->height());
    tempoText->setGeometry(tempo_->x() - 2, Px(2895), tempo_->width() + 4, tempoText->sizeHint().height());
    // Tab walks the page as it stands: the slider comes before the boxes below it.
    auto* kartenGross = findChild<QCheckBox*>(QStringLiteral("chkKartenGross"));
    setTabOrder(tempo_, kartenGross);
    auto* zuruecknehmen = findChild<QCheckBox*>(QStringLiteral("chkZuruecknehmen"));
    setTabOrder(kartenGross, zuruecknehmen);
    SpracheAnlegen(r);
    setTabOrder(zuruecknehmen, sprache_);
}

void frmOptionen::SpracheAnlegen(QWidget* r) {
    sprache_ = new QComboBox(r);
    sprache_->setObjectName(QStringLiteral("comSprache"));
    // Each language by its own name, so that whoever cannot read the one in
    // use still finds the own.
    sprache_->addItems({QCoreApplication::translate("frmOptionen", "Automatisch"), QStringLiteral("Deutsch"),
                        QStringLiteral("English")});
    QLabel* titel =
        beschriftung(r, "labSprache", QCoreApplication::translate("frmOptionen", "Sprache &der Oberfläche:"), sprache_);
    TwipsSetzen(titel, 120, 4425);
    TwipsSetzen(sprache_, 2250, 4380, 1500, 315);
    sprache_->move(std::max(sprache_->x(), titel->geometry().right() + 6), sprache_->y());
    titel->move(titel->x(), sprache_->y() + (sprache_->height() - titel->height()) / 2);
    QLabel* hinweis = beschriftung(r, "labSpracheHinweis",
                                   QCoreApplication::translate("frmOptionen", "Wirkt ab dem nächsten Programmstart."));
    TwipsSetzen(hinweis, 120, 4755);
    hinweis->move(hinweis->x(), std::max(hinweis->y(), sprache_->geometry().bottom() + 3));
    sprache_->setAccessibleDescription(hinweis->text());
    connect(sprache_, &QComboBox::currentIndexChanged, this, &frmOptionen::AenderungMerken);
}

void frmOptionen::KnoepfeAnlegen() {
    const auto knopf = [this](const char* name, const QString& text, const QString& tipp) {
        auto* k = new QPushButton(text, this);
        k->setObjectName(q(name));
        k->setToolTip(tipp);
        return k;
    };
    ok_ = knopf("Command3", QCoreApplication::translate("frmOptionen", "OK"),
                QCoreApplication::translate("frmOptionen", "Änderungen übernehmen und Fenster schließen"));
    abbrechen_ = knopf("Command2", QCoreApplication::translate("frmOptionen", "Abbrechen"),
                       QCoreApplication::translate("frmOptionen", "Fenster schließen und Änderungen verwerfen"));
    widerrufen_ = knopf("cmdWiderrufen", QCoreApplication::translate("frmOptionen", "Widerrufen"),
                        QCoreApplication::translate("frmOptionen", "Änderungen Rückgängig machen"));
    ok_->setDefault(true);
    widerrufen_->setEnabled(false);
    connect(ok_, &QPushButton::clicked, this, &frmOptionen::OK);
    connect(abbrechen_, &QPushButton::clicked, this, [this] { done(Rejected); });
    connect(widerrufen_, &QPushButton::clicked, this, &frmOptionen::Widerrufen);
}

void frmOptionen::anordnen() {
    // Each tab's frame holds what it shows; the tab strip grows to the
    // largest of them.
    const int tabLeiste = tabs_->tabBar()->sizeHint().height();
    const QPoint ecke(Px(kRahmenImTab.x()) - 2, std::max(0, Px(kRahmenImTab.y()) - tabLeiste));
    for (int i = 1; i <= 3; ++i) {
        QWidget* rahmen = frarahmen(i);
        Nachruecken(rahmen);
        rahmen->setGeometry(QRect(ecke, Umfang(rahmen, QSize(), 0)));
        rahmen->parentWidget()->setMinimumSize(rahmen->geometry().bottomRight().x() + 1 + kRand,
                                               rahmen->geometry().bottomRight().y() + 1 + kRand);
    }
    const QRect soll = TwipsRechteck(kTabStrip.x(), kTabStrip.y(), kTabStrip.width(), kTabStrip.height());
    tabs_->setGeometry(QRect(soll.topLeft(), soll.size().expandedTo(tabs_->minimumSizeHint())));

    // The buttons in a row below the tab strip, flush with its right edge.
    const int zuwachs = tabs_->width() - soll.width();
    int rechts = Px(kKnopfRechts) + zuwachs;
    const int oben = std::max(Px(kKnopfOben), tabs_->geometry().bottom() + 1 + Px(kKnopfOben) - soll.bottom() - 1);
    for (QPushButton* k : {widerrufen_, abbrechen_, ok_}) {
        const QSize groesse = QSize(Px(kKnopfBreite), Px(kKnopfHoehe)).expandedTo(k->sizeHint());
        k->setGeometry(rechts - groesse.width(), oben, groesse.width(), groesse.height());
        rechts = k->x() - Px(kKnopfLuecke);
    }
    setFixedSize(Umfang(this, TwipsRechteck(0, 0, kBreite, kHoehe).size(), kRand));
}

// --- Filling and taking over ---------------------------------------------------

void frmOptionen::OptionenAnzeigen() {
    name1_->setText(QString::fromStdString(opt_.SpielerName[1]));
    name2_->setText(QString::fromStdString(opt_.SpielerName[2]));
    waehlen(staerke_);
    ausspieler_->setCurrentIndex(gezeigterWert("Anfang", opt_.OptAnfang) - 1);
    for (const KastenBindung& k : kaesten_) {
        k.kasten->setChecked(k.feld(opt_));
    }
    punkte_->setText(QString::number(gezeigterWert("Punkte", opt_.OptPunkte)));
    tempo_->setValue(10 - gezeigterWert("Animationstempo", opt_.OptAnimationstempo));
    waehlen(kartensatz_);
    wahl_.WahlRueckseite = gezeigterWert("Rueckseite", opt_.OptRueckseite);
    wahl_.WahlRuecksZufall = opt_.OptRuecksZufall;
    sprache_->setCurrentIndex(gezeigterWert("Oberflaechensprache", opt_.OptOberflaechensprache));
}

void frmOptionen::waehlen(const WahlBindung& bindung) {
    const int gewaehlt = gezeigterWert(bindung.schluessel, bindung.feld(opt_));
    for (const auto& [knopf, wert] : bindung.knoepfe) {
        if (wert == gewaehlt) {
            knopf->setChecked(true);
        }
    }
}

void frmOptionen::OptionenUebernehmen() {
    opt_.SpielerName[1] = name1_->text().toStdString();
    opt_.SpielerName[2] = name2_->text().toStdString();
    for (WahlBindung* b : {&staerke_, &kartensatz_}) {
        for (const auto& [knopf, wert] : b->knoepfe) {
            if (knopf->isChecked()) {
                b->feld(opt_) = wert;
            }
        }
    }
    opt_.OptAnfang = ausspieler_->currentIndex() + 1;
    opt_.OptAnimationstempo = 10 - tempo_->value();
    const PunkteEingabe punkte = PunkteEingabePruefen(punkte_->text().toStdString());
    if (punkte.art != PunkteEingabe::Art::Ungueltig) {
        opt_.OptPunkte = punkte.punkte;
    }
    for (const KastenBindung& k : kaesten_) {
        k.feld(opt_) = k.kasten->isChecked();
    }
    opt_.OptRueckseite = wahl_.WahlRueckseite;
    opt_.OptRuecksZufall = wahl_.WahlRuecksZufall;
    opt_.OptOberflaechensprache = sprache_->currentIndex();
}

void frmOptionen::AenderungMerken() {
    if (laedt_) {
        return;
    }
    geaendert_ = true;
    widerrufen_->setEnabled(true);
}

// --- What the user does --------------------------------------------------------

void frmOptionen::koppeln(std::string_view schluessel, bool an) {
    for (const Kopplung& k : Kopplungen()) {
        if (schluessel != k.wenn || an != k.wird) {
            continue;
        }
        for (const auto& [anderer, zustand] : k.dann) {
            findChild<QCheckBox*>(q(kastenName(anderer)))->setChecked(zustand);
        }
    }
}

void frmOptionen::PunkteGeaendert(const QString& text) {
    if (laedt_) {
        return;
    }
    const PunkteEingabe e = PunkteEingabePruefen(text.toStdString());
    switch (e.art) {
    case PunkteEingabe::Art::Ungueltig:
        piepsen_();
        // The stored length comes back, selected, so the next key types over it.
        punkte_->setText(QString::number(gezeigterWert("Punkte", opt_.OptPunkte)));
        punkte_->selectAll();
        break;
    case PunkteEingabe::Art::Gueltig:
        if (text != QString::fromStdString(e.text)) {
            punkte_->setText(QString::fromStdString(e.text));
        }
        break;
    case PunkteEingabe::Art::Unfertig:
        break;
    }
    AenderungMerken();
}

void frmOptionen::RueckseiteWaehlen() {
    frmRueckseiten waehler(wahl_, opt_, rueckseitenBild_, this);
    waehler.exec();
    if (wahl_.WahlRueckseite != opt_.OptRueckseite || wahl_.WahlRuecksZufall != opt_.OptRuecksZufall) {
        AenderungMerken();
    }
}

void frmOptionen::Widerrufen() {
    // Refilled as by the user, so the dialog stays changed.
    OptionenAnzeigen();
    widerrufen_->setEnabled(false);
}

void frmOptionen::OK() {
    if (geaendert_) {
        OptionenUebernehmen();
    }
    accept();
}

void frmOptionen::reject() {
    if (widerrufen_->isEnabled()) {
        widerrufen_->click();
    }
}

void frmOptionen::TabWechsel() {
    if (!tabs_->isVisible()) {
        return;
    }
    switch (tabs_->currentIndex()) {
    case 0:
        name2_->setFocus(Qt::OtherFocusReason);
        break;
    case 1:
        punkte_->setFocus(Qt::OtherFocusReason);
        break;
    default:
        for (const auto& [knopf, wert] : kartensatz_.knoepfe) {
            if (knopf->isChecked()) {
                knopf->setFocus(Qt::OtherFocusReason);
            }
        }
        break;
    }
}

void frmOptionen::showEvent(QShowEvent* ereignis) {
    QDialog::showEvent(ereignis);
    if (!aktiviert_) {
        aktiviert_ = true;
        TabWechsel();
    }
}

void frmOptionen::closeEvent(QCloseEvent* ereignis) {
    // The close box is "Abbrechen", whoever asks.
    done(Rejected);
    ereignis->accept();
}

} // namespace tarnolo
