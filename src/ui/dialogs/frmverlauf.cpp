/*
 * Replays a recorded game in a dialog: a slider holds the step, from 0 for the deal up to the
 * number of recorded moves, and every change of it redraws the table, the move text and the score
 * through zeigen. The analysis runs on a worker thread through QtConcurrent on its own copy of the
 * record; progress reaches the window by queued calls, a shared atomic flag cancels it, and a
 * future watcher hands the result to analyseZeigen. The destructor sets that flag and waits, so
 * the worker has ended before the window's members go.
 */
#include "ui/dialogs/frmverlauf.h"

#include "flow/vorlesen.h"
#include "model/woerter.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QSlider>
#include <QStyle>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>

namespace tarnolo {

namespace {

QString q(const std::string& text) {
    return QString::fromStdString(text);
}

// An icon-only step button; the name serves as tool tip and screen-reader name, and without
// auto-default Enter does not fire it.
QPushButton* schrittKnopf(QStyle::StandardPixmap bild, const QString& name, QWidget* eltern) {
    auto* knopf = new QPushButton(eltern->style()->standardIcon(bild), QString(), eltern);
    knopf->setToolTip(name);
    knopf->setAccessibleName(name);
    knopf->setAutoDefault(false);
    return knopf;
}

/// What a screen reader says of the table: every card that can be seen.
QString tischBeschreibung(const VerlaufsTisch& tisch, const Spielstand& st, int kartensatz,
                          const std::string& computerName) {
    QStringList teile;
    // Computer first, then the human: a card counts when the player owns it, it has not gone into
    // a trick and the table shows its face, so covered cards stay out unless they are shown. E.g.
    // two visible computer cards and none of the human's give "<computer>: A, B. Deine Karten:
    // keine offen."
    for (const int spieler : {kComputer, kMensch}) {
        QStringList karten;
        for (int slot = 1; slot <= kKarten; ++slot) {
            const Bild bild = tisch.bildAuf(slot);
            if (st.KartenBesitzer[slot] == spieler && st.KartenStatus[slot] != kImStich &&
                bild.art == Bild::Art::Karte) {
                karten << q(KartenName(bild.wert, kartensatz));
            }
        }
        const QString wer =
            spieler == kMensch ? QCoreApplication::translate("frmVerlauf", "Deine Karten") : q(computerName);
        teile << wer + QStringLiteral(": ") +
                     (karten.isEmpty() ? QCoreApplication::translate("frmVerlauf", "keine offen") : karten.join(", "));
    }
    return teile.join(QStringLiteral(". ")) + QStringLiteral(".");
}

} // namespace

frmVerlauf::frmVerlauf(Spielprotokoll protokoll, int kartensatz, const std::string& computerName,
                       VerlaufsTisch::KartenQuelle karte, int rueckseite, QWidget* eltern)
    : QDialog(eltern), protokoll_(std::move(protokoll)), kartensatz_(kartensatz), computerName_(computerName),
      abbruch_(std::make_shared<std::atomic<bool>>(false)) {
    setWindowTitle(tr("Spielverlauf"));
    setObjectName(QStringLiteral("frmVerlauf"));
    auto* spalte = new QVBoxLayout(this);
    auto* kopf = new QLabel(tr("%1. Spiel, Blatt Nr. %2").arg(protokoll_.spielNr).arg(protokoll_.blattnummer), this);
    spalte->addWidget(kopf);
    tisch_ = new VerlaufsTisch(std::move(karte), rueckseite, this);
    tisch_->setAccessibleName(tr("Tisch"));
    spalte->addWidget(tisch_, 1);
    zug_ = new QLabel(this);
    zug_->setWordWrap(true);
    stand_ = new QLabel(this);
    spalte->addWidget(zug_);
    spalte->addWidget(stand_);
    spalte->addLayout(steuerungBauen());
    spalte->addLayout(analyseBauen());
    knoepfe_ = new QDialogButtonBox(this);
    // Joins the buttons only when offered: the box shows what it holds.
    weiterspielen_ = new QPushButton(tr("&Ab hier weiterspielen"), this);
    weiterspielen_->setAutoDefault(false);
    weiterspielen_->setToolTip(
        tr("Dieses Spiel ab dem gezeigten Zug selbst weiterspielen (zählt nicht für die Partie)"));
    weiterspielen_->hide();
    connect(weiterspielen_, &QPushButton::clicked, this, [this] {
        // The step shown at the click is stored before accept, so the caller can read it through
        // weiterspielenAb.
        weiterspielenAb_ = static_cast<std::size_t>(schritt());
        accept();
    });
    QPushButton* schliessen = knoepfe_->addButton(tr("&Schließen"), QDialogButtonBox::RejectRole);
    schliessen->setAutoDefault(false);
    connect(knoepfe_, &QDialogButtonBox::rejected, this, &QDialog::reject);
    spalte->addWidget(knoepfe_);
    connect(&waechter_, &QFutureWatcher<SpielAnalyse>::finished, this, &frmVerlauf::analyseZeigen);
    // Shows the deal first; the slider gets focus so the arrow keys, Home and End step through the
    // game at once.
    zeigen(0);
    regler_->setFocus();
}

frmVerlauf::~frmVerlauf() {
    // The analysis reads this window's record: it must stop before it goes.
    abbruch_->store(true);
    // The flag stops the worker at its next progress report; waiting here keeps the worker from
    // outliving the window.
    waechter_.waitForFinished();
}

QLayout* frmVerlauf::steuerungBauen() {
    auto* zeile = new QHBoxLayout;
    QPushButton* anfang = schrittKnopf(QStyle::SP_MediaSkipBackward, tr("Zum Anfang (Pos1)"), this);
    QPushButton* zurueck = schrittKnopf(QStyle::SP_MediaSeekBackward, tr("Einen Zug zurück (Pfeil links)"), this);
    QPushButton* weiter = schrittKnopf(QStyle::SP_MediaSeekForward, tr("Einen Zug weiter (Pfeil rechts)"), this);
    QPushButton* ende = schrittKnopf(QStyle::SP_MediaSkipForward, tr("Zum Ende (Ende)"), this);
    regler_ = new QSlider(Qt::Horizontal, this);
    // One step per recorded move plus step 0 for the deal; e.g. 20 moves give the range 0 to 20.
    regler_->setRange(0, static_cast<int>(protokoll_.zuege.size()));
    regler_->setPageStep(2);
    regler_->setAccessibleName(tr("Zug"));
    verdeckte_ = new QCheckBox(tr("&Verdeckte Karten zeigen"), this);
    zeile->addWidget(anfang);
    zeile->addWidget(zurueck);
    zeile->addWidget(regler_, 1);
    zeile->addWidget(weiter);
    zeile->addWidget(ende);
    zeile->addWidget(verdeckte_);
    connect(anfang, &QPushButton::clicked, this, [this] { schrittSetzen(0); });
    // Stepping below 0 or past the end is left to the slider, which clamps the value.
    connect(zurueck, &QPushButton::clicked, this, [this] { schrittSetzen(schritt() - 1); });
    connect(weiter, &QPushButton::clicked, this, [this] { schrittSetzen(schritt() + 1); });
    connect(ende, &QPushButton::clicked, this, [this] { schrittSetzen(regler_->maximum()); });
    connect(regler_, &QSlider::valueChanged, this, &frmVerlauf::zeigen);
    connect(verdeckte_, &QCheckBox::toggled, this, [this](bool an) {
        tisch_->verdeckteZeigen(an);
        // The slider's value does not change here, so its signal would not fire; the step is
        // redrawn directly to show or hide the covered cards.
        zeigen(schritt());
    });
    return zeile;
}

QLayout* frmVerlauf::analyseBauen() {
    auto* spalte = new QVBoxLayout;
    auto* zeile = new QHBoxLayout;
    analyseKnopf_ = new QPushButton(tr("&Analyse"), this);
    analyseKnopf_->setAutoDefault(false);
    abbrechen_ = new QPushButton(tr("Analyse a&bbrechen"), this);
    abbrechen_->setAutoDefault(false);
    abbrechen_->hide();
    balken_ = new QProgressBar(this);
    balken_->setAccessibleName(tr("Fortschritt der Analyse"));
    balken_->hide();
    zeile->addWidget(analyseKnopf_);
    zeile->addWidget(balken_, 1);
    zeile->addWidget(abbrechen_);
    zeile->addStretch();
    spalte->addLayout(zeile);
    marken_ = new QListWidget(this);
    marken_->setAccessibleName(tr("Teure Entscheidungen"));
    // A few lines; the table keeps its size and the list scrolls.
    marken_->setMaximumHeight(marken_->fontMetrics().lineSpacing() * 5 + 2 * marken_->frameWidth() + 4);
    marken_->hide();
    zusammenfassung_ = new QLabel(this);
    zusammenfassung_->setWordWrap(true);
    zusammenfassung_->setText(
        tr("Die Analyse lässt den Meister jede Deiner Entscheidungen nachrechnen, nur mit dem, was Du damals sehen "
           "konntest. Ihre Zahlen sind Schätzungen aus vielen zufälligen Verteilungen der verdeckten Karten."));
    spalte->addWidget(marken_);
    spalte->addWidget(zusammenfassung_);
    connect(analyseKnopf_, &QPushButton::clicked, this, &frmVerlauf::analyseStarten);
    connect(abbrechen_, &QPushButton::clicked, this, &frmVerlauf::analyseAbbrechen);
    connect(marken_, &QListWidget::currentRowChanged, this, [this](int zeile) {
        // Row -1 comes when the list is cleared; the jump happens only while an analysis result
        // exists. Each entry carries its decision's move index, which becomes the slider step.
        if (zeile >= 0 && analyse_) {
            const QVariant schritt = marken_->item(zeile)->data(Qt::UserRole);
            schrittSetzen(schritt.toInt());
        }
    });
    return spalte;
}

int frmVerlauf::schritt() const {
    return regler_->value();
}

void frmVerlauf::schrittSetzen(int schritt) {
    // The slider keeps it within the game and shows the step when it moves.
    regler_->setValue(schritt);
}

void frmVerlauf::zeigen(int schritt) {
    // Each call asks VerlaufZeigen for the step anew and fills the table, move text, score and the
    // screen-reader descriptions from its result.
    const VerlaufSchritt s = VerlaufZeigen(protokoll_, static_cast<std::size_t>(schritt), kartensatz_, computerName_);
    tisch_->schrittZeigen(s);
    zug_->setText(q(s.text));
    stand_->setText(q(VerlaufStand(s.tisch, kartensatz_, computerName_)));
    tisch_->setAccessibleDescription(tischBeschreibung(*tisch_, s.tisch, kartensatz_, computerName_));
    regler_->setAccessibleDescription(q(s.text));
    // Whether the game can be continued depends on the step, so the button is rechecked after each
    // redraw.
    weiterspielenFreigeben();
}

void frmVerlauf::weiterspielenAnbieten() {
    knoepfe_->addButton(weiterspielen_, QDialogButtonBox::ActionRole);
    weiterspielen_->show();
    weiterspielenFreigeben();
}

void frmVerlauf::weiterspielenFreigeben() {
    // Covers calls made before the constructor has created the button.
    if (weiterspielen_ == nullptr) {
        return;
    }
    // After the game's last card there is nothing left to play on.
    const bool zuEnde = static_cast<std::size_t>(schritt()) == protokoll_.zuege.size() &&
                        ProtokollBeendet(protokoll_) && !protokoll_.abgekuerzt;
    weiterspielen_->setEnabled(!zuEnde);
}

void frmVerlauf::analyseStarten() {
    if (analyseLaeuft()) {
        return;
    }
    abbruch_->store(false);
    // The old result is dropped before the list is cleared, so the list's row change cannot move
    // the slider.
    analyse_.reset();
    marken_->clear();
    analyseKnopf_->setEnabled(false);
    abbrechen_->show();
    balken_->setValue(0);
    balken_->show();
    zusammenfassung_->setText(tr("Der Meister rechnet …"));
    // The worker holds its own copy of the shared pointer and of the record, so the flag stays
    // alive as long as the worker uses it.
    const auto abbruch = abbruch_;
    waechter_.setFuture(QtConcurrent::run([this, abbruch, protokoll = protokoll_] {
        return SpielAnalysieren(protokoll, [this, abbruch](int erledigt, int gesamt) {
            // Progress is reported on the worker thread; the widgets are updated on the window's
            // thread through a queued call. Returning false asks the analysis to stop once the
            // flag is set.
            QMetaObject::invokeMethod(
                this, [this, erledigt, gesamt] { fortschritt(erledigt, gesamt); }, Qt::QueuedConnection);
            return !abbruch->load();
        });
    }));
}

void frmVerlauf::analyseAbbrechen() {
    // Only sets the flag; the worker notices it at its next report, and the watcher's finished
    // signal still leads to analyseZeigen.
    abbruch_->store(true);
}

void frmVerlauf::fortschritt(int erledigt, int gesamt) {
    // The total comes with every report, so the range is set each time.
    balken_->setRange(0, gesamt);
    balken_->setValue(erledigt);
}

QString frmVerlauf::markenText(const Entscheidung& e) const {
    const QString verlust = q(VerlustText(e, kartensatz_, protokoll_.karten));
    if (e.trumpfwahl) {
        // A trump choice names the chosen trump, otherwise the card played; move numbers are shown
        // counting from 1.
        return tr("Trumpfwahl: Du hast %1 gewählt. %2").arg(q(TrumpfName(kartensatz_, e.gewaehlt)), verlust);
    }
    return tr("Zug %1: Du hast %2 gespielt. %3")
        .arg(e.zug + 1)
        .arg(q(KartenName(protokoll_.karten[e.gewaehlt], kartensatz_)), verlust);
}

void frmVerlauf::analyseZeigen() {
    // Runs on the watcher's finished signal, also after a cancel; only decisions marked costly go
    // into the list, each tagged with its move index, and the list is hidden when none are.
    analyse_ = waechter_.result();
    analyseKnopf_->setEnabled(true);
    abbrechen_->hide();
    balken_->hide();
    marken_->clear();
    for (const Entscheidung& e : analyse_->entscheidungen) {
        if (e.teuer) {
            auto* eintrag = new QListWidgetItem(markenText(e), marken_);
            eintrag->setData(Qt::UserRole, static_cast<int>(e.zug));
        }
    }
    marken_->setVisible(marken_->count() > 0);
    const QString text =
        analyse_->abgebrochen ? tr("Die Analyse wurde abgebrochen.") : q(AnalyseZusammenfassung(*analyse_));
    zusammenfassung_->setText(text + tr(" Die Zahlen sind Schätzungen des Meisters, keine sicheren Werte."));
    emit analyseFertig();
}

} // namespace tarnolo
