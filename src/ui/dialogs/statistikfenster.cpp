/*
 * Builds the statistics dialog and refills it from a Statistik held by reference, which must
 * outlive the window. A combo box lists the groups from StatistikGruppen, the table shows the
 * Kennzahlen of the chosen group, and a chart view shows the recent card points. anzeigen rebuilds
 * all three; the constructor calls it and so does a confirmed reset, after the caller's clearing
 * function has run, so the view shows the cleared data. gruppeZeigen follows the combo box's
 * selection.
 */
#include "ui/dialogs/statistikfenster.h"

#include "model/woerter.h"
#include "ui/dialogs/fenstergroesse.h"
#include "ui/dialogs/meldungen.h"
#include "ui/dialogs/statistikdiagramme.h"

#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSplitter>
#include <QTableWidget>
#include <QVBoxLayout>

namespace tarnolo {

namespace {

QString q(const std::string& text) {
    return QString::fromStdString(text);
}

// The question used for frage_ when the constructor gets none.
bool zuruecksetzenFrage(QWidget* eltern) {
    return JaNeinFrage(eltern, q(TitelText),
                       QCoreApplication::translate("StatistikFenster",
                                                   "Möchtest Du die Statistik wirklich zurücksetzen?\n"
                                                   "Alle gezählten Spiele und Partien gehen verloren."));
}

// The flags leave out ItemIsEditable, so a figure can be selected but not changed.
QTableWidgetItem* zelle(const QString& text) {
    auto* z = new QTableWidgetItem(text);
    z->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    return z;
}

} // namespace

StatistikFenster::StatistikFenster(const Statistik& statistik, const ListenNamen& namen,
                                   std::function<void()> zuruecksetzen, QWidget* eltern,
                                   std::function<bool(QWidget*)> frage)
    : QDialog(eltern), statistik_(statistik), namen_(namen), loeschen_(std::move(zuruecksetzen)),
      frage_(frage ? std::move(frage) : std::function<bool(QWidget*)>(zuruecksetzenFrage)) {
    setWindowTitle(QCoreApplication::translate("StatistikFenster", "%1 - Statistik").arg(q(TitelText)));
    setObjectName(QStringLiteral("Statistik"));

    gruppen_ = new QComboBox;
    auto* gruppenName = new QLabel(QCoreApplication::translate("StatistikFenster", "&Spiele:"));
    // With the buddy, the label's access key Alt+S moves the focus to the combo box.
    gruppenName->setBuddy(gruppen_);
    gruppen_->setAccessibleName(QCoreApplication::translate("StatistikFenster", "Spiele"));
    auto* kopf = new QHBoxLayout;
    kopf->addWidget(gruppenName);
    kopf->addWidget(gruppen_, 1);

    // Starts with no rows; gruppeZeigen sets the row count and fills both columns.
    zahlen_ = new QTableWidget(0, 2);
    zahlen_->setHorizontalHeaderLabels({QCoreApplication::translate("StatistikFenster", "Kennzahl"),
                                        QCoreApplication::translate("StatistikFenster", "Wert")});
    zahlen_->setAccessibleName(QCoreApplication::translate("StatistikFenster", "Kennzahlen"));
    zahlen_->verticalHeader()->hide();
    zahlen_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    zahlen_->horizontalHeader()->setStretchLastSection(true);
    zahlen_->setSelectionBehavior(QAbstractItemView::SelectRows);
    zahlen_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    zahlen_->setAlternatingRowColors(true);

    augen_ = new QChartView;
    augen_->setRenderHint(QPainter::Antialiasing);
    augen_->setAccessibleName(QCoreApplication::translate("StatistikFenster", "Augen der letzten Spiele"));
    augen_->setMinimumHeight(230);

    auto* teiler = new QSplitter(Qt::Vertical);
    teiler->addWidget(zahlen_);
    teiler->addWidget(augen_);

    auto* knoepfe = new QDialogButtonBox;
    zuruecksetzen_ = knoepfe->addButton(QCoreApplication::translate("StatistikFenster", "&Zurücksetzen"),
                                        QDialogButtonBox::ResetRole);
    QPushButton* schliessen =
        knoepfe->addButton(QCoreApplication::translate("StatistikFenster", "S&chließen"), QDialogButtonBox::RejectRole);
    // Enter closes; only a click or the access key starts the reset.
    zuruecksetzen_->setAutoDefault(false);
    schliessen->setDefault(true);
    connect(zuruecksetzen_, &QPushButton::clicked, this, &StatistikFenster::zuruecksetzenFragen);
    connect(knoepfe, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Later index changes from the user go straight to gruppeZeigen; anzeigen silences this signal
    // while it refills the list.
    connect(gruppen_, &QComboBox::currentIndexChanged, this, &StatistikFenster::gruppeZeigen);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(kopf);
    layout->addWidget(teiler, 1);
    layout->addWidget(knoepfe);
    // Runs only after every widget exists, because anzeigen fills gruppen_, zahlen_ and augen_ and
    // enables zuruecksetzen_.
    anzeigen();
    zahlen_->setFocus();
    GroesseAnBildschirm(this, QSize(720, 760));
    // Most of the room for the figures, the rest for the chart.
    teiler->setStretchFactor(0, 3);
    teiler->setStretchFactor(1, 2);
    // Uses height() as it stands after GroesseAnBildschirm: for example, 760 gives 456 to the
    // table and 304 to the chart.
    teiler->setSizes({height() * 3 / 5, height() * 2 / 5});
}

void StatistikFenster::anzeigen() {
    // The blocker keeps clear() and addItem() from firing currentIndexChanged one item at a time;
    // group 0 is then shown by the explicit call below.
    gruppenListe_ = StatistikGruppen(statistik_);
    {
        const QSignalBlocker still(gruppen_);
        gruppen_->clear();
        for (const StatistikGruppe& g : gruppenListe_) {
            gruppen_->addItem(q(g.name));
        }
    }
    gruppeZeigen(0);

    // QChartView releases the previous chart without deleting it, so it is deleted here after the
    // swap. On the first call there is no chart yet and the delete does nothing.
    QChart* alt = augen_->chart();
    augen_->setChart(AugenDiagramm(statistik_.augenVerlauf, namen_));
    delete alt;
    const int spiele = static_cast<int>(statistik_.augenVerlauf.size());
    augen_->setAccessibleDescription(
        spiele == 0 ? QCoreApplication::translate("StatistikFenster", "Noch kein Spiel gezählt")
                    : QCoreApplication::translate("StatistikFenster", "Die letzten %1 Spiele").arg(spiele));
    // Reset is offered only while some group (fach) holds counts.
    zuruecksetzen_->setEnabled(!statistik_.faecher.empty());
}

void StatistikFenster::gruppeZeigen(int index) {
    // Skips the index -1 that a cleared combo box reports, and any index past the group list.
    if (index < 0 || index >= static_cast<int>(gruppenListe_.size())) {
        return;
    }
    // setRowCount grows or shrinks the table to the new figures, and setItem replaces each row's
    // old cells.
    const auto kennzahlen = Kennzahlen(statistik_.zaehler(gruppenListe_[static_cast<std::size_t>(index)].fach), namen_);
    zahlen_->setRowCount(static_cast<int>(kennzahlen.size()));
    for (int i = 0; i < static_cast<int>(kennzahlen.size()); ++i) {
        const Kennzahl& k = kennzahlen[static_cast<std::size_t>(i)];
        zahlen_->setItem(i, 0, zelle(q(k.name)));
        zahlen_->setItem(i, 1, zelle(q(k.wert)));
    }
}

void StatistikFenster::zuruecksetzenFragen() {
    // If the answer is not Yes, the statistics and the view stay as they are.
    if (!frage_(this)) {
        return;
    }
    if (loeschen_) {
        loeschen_();
    }
    // The view is refreshed even when no clearing function was given.
    anzeigen();
}

} // namespace tarnolo
