#include "ui/dialogs/frmstart.h"

#include "media/frmcontainer.h"
#include "model/woerter.h"
#include "options/optionen.h"
#include "ui/dialogs/systemmenue.h"
#include "ui/dialogs/twips.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>

#include <algorithm>

namespace tarnolo {

namespace {

// The window's inner size and its parts in twips, as designed.
constexpr int kBreite = 4530;
constexpr int kHoehe = 3210;
constexpr int kBannerHoehe = 1170;
constexpr int kKnopfRechts = 3270 + 1140; ///< right edge of the buttons
constexpr int kRand = 4;                  ///< pixels kept free around what grew

/// The name a screen reader reads for a control: its caption without the
/// access-key mark and without line breaks.
QString vorlesbar(const QString& text) {
    QString name = text;
    name.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    name.remove(QLatin1Char('&'));
    name.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return name.simplified();
}

} // namespace

QString frmStart::InfoText() {
    return QCoreApplication::translate("frmStart",
                                       "Willkommen bei Tarnolo!\n\nMöchtest Du eine neue Partie beginnen, die zuletzt "
                                       "gespeicherte Partie fortsetzen oder zuerst die Optionen einstellen?");
}

frmStart::frmStart(Optionen& opt, SpeicherPort& speicher, const Fortsetzung& fortsetzung, QWidget* eltern)
    : QDialog(eltern), opt_(opt), speicher_(speicher) {
    setObjectName(QStringLiteral("frmStart"));
    SystemmenueKuerzen(this, false);
    if (eltern != nullptr) {
        setWindowIcon(eltern->window()->windowIcon());
    }
    setWindowTitle(QString::fromStdString(TitelText));

    verlauf_ = new QLabel(this);
    verlauf_->setObjectName(QStringLiteral("imgverlauf"));
    verlauf_->setPixmap(frmContainer::instanz().TarnVerlauf());
    verlauf_->setScaledContents(true);
    verlauf_->setAccessibleName(QStringLiteral("Tarnolo"));

    info_ = new QLabel(InfoText(), this);
    info_->setObjectName(QStringLiteral("labInfo"));
    info_->setTextFormat(Qt::PlainText);
    info_->setWordWrap(true);
    info_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    info_->setAccessibleName(vorlesbar(InfoText()));

    const auto knopf = [this](const char* name, const QString& text, const QString& tipp) {
        auto* k = new QPushButton(text, this);
        k->setObjectName(QLatin1String(name));
        k->setToolTip(tipp);
        k->setAccessibleName(vorlesbar(text));
        k->setAccessibleDescription(tipp);
        return k;
    };
    // Created from top to bottom, so Tab walks them as they stand.
    neu_ = knopf("Command1", QCoreApplication::translate("frmStart", "&Neue Partie"),
                 QCoreApplication::translate("frmStart", "Spiel starten"));
    fortsetzen_ = knopf("Command3", QCoreApplication::translate("frmStart", "&Fortsetzen"),
                        QString::fromStdString(fortsetzung.text));
    // With nothing stored the button would start a new match under another
    // name; it stays in its place, unavailable, and its tool tip says why.
    fortsetzen_->setEnabled(fortsetzung.moeglich);
    optionen_ = knopf("Command2", QCoreApplication::translate("frmStart", "&Optionen"),
                      QCoreApplication::translate("frmStart", "Spieleinstellungen"));
    neu_->setDefault(true);
    connect(neu_, &QPushButton::clicked, this, [this] { waehlen(StartKnopf::NeuePartie); });
    connect(optionen_, &QPushButton::clicked, this, [this] { waehlen(StartKnopf::OptionenZuerst); });
    connect(fortsetzen_, &QPushButton::clicked, this, [this] { waehlen(StartKnopf::Fortsetzen); });

    const QString frage =
        QCoreApplication::translate("frmStart", "Dieses Fenster beim nächsten Start nicht mehr anzeigen");
    willkommen_ = new QCheckBox(frage, this);
    willkommen_->setObjectName(QStringLiteral("chkWillkommen"));
    willkommen_->setToolTip(QCoreApplication::translate("frmStart", "Dieses Fenster zukünftig nicht mehr anzeigen"));
    willkommen_->setAccessibleName(frage);
    willkommen_->setAccessibleDescription(willkommen_->toolTip());

    anordnen();

    willkommenBeimLaden_ = opt_.OptWillkommen;
    willkommen_->setChecked(!opt_.OptWillkommen);
    // Connected after filling: only the user's click changes the option.
    connect(willkommen_, &QCheckBox::toggled, this, [this](bool an) { opt_.OptWillkommen = !an; });

    neu_->setFocus(Qt::OtherFocusReason);
    FormZentrieren(this, 0);
}

void frmStart::anordnen() {
    verlauf_->setGeometry(0, 0, Px(kBreite), Px(kBannerHoehe));
    TwipsSetzen(info_, 60, 1230, 2790, 1515);
    // The buttons share one width, wide enough for every caption, and keep
    // their right edge; the text beside them gives way if they grow.
    int breite = Px(1140);
    for (QPushButton* k : {neu_, fortsetzen_, optionen_}) {
        breite = std::max(breite, k->sizeHint().width());
    }
    const int links = Px(kKnopfRechts) - breite;
    int oben = Px(1395);
    for (QPushButton* k : {neu_, fortsetzen_, optionen_}) {
        k->setGeometry(links, oben, breite, std::max(Px(345), k->sizeHint().height()));
        oben += Px(420);
    }
    const int textBreite = std::min(info_->width(), links - info_->x() - kRand);
    info_->resize(textBreite, std::max(info_->height(), info_->heightForWidth(textBreite)));

    // The check box's caption breaks onto a second line rather than widen
    // the window.
    willkommen_->setText(Umbrechen(willkommen_, willkommen_->text(), Px(4350)));
    TwipsSetzen(willkommen_, 135, 2850, 4350, 315);
    Nachruecken(this);

    // The banner spans the window's inner width, whatever it grew to.
    const QSize groesse = Umfang(this, TwipsRechteck(0, 0, kBreite, kHoehe).size(), kRand);
    verlauf_->resize(groesse.width(), verlauf_->height());
    setFixedSize(groesse);
}

void frmStart::waehlen(StartKnopf wahl) {
    wahl_ = wahl;
    done(Accepted);
}

void frmStart::done(int ergebnis) {
    if (!geschlossen_) {
        geschlossen_ = true;
        if (opt_.OptWillkommen != willkommenBeimLaden_) {
            EinstellungenSpeichern(opt_, speicher_);
            speicher_.synchronisieren();
        }
    }
    QDialog::done(ergebnis);
}

void frmStart::closeEvent(QCloseEvent* ereignis) {
    // The close box chooses nothing, and start-up ends the program.
    done(Rejected);
    ereignis->accept();
}

} // namespace tarnolo
