/*
 * Shows the games of a match as a table above a chart of the score, with a CSV export and, when
 * offered, a way into one game's review. The table model and the chart are built from the list
 * given; a selected row with a stored record enables the review button, and opening the review
 * parses that record and hands it to the caller's callback. When the callback names a step, the
 * window keeps the game and step in wunsch_ and closes with accept.
 */
#include "ui/dialogs/spiellistefenster.h"

#include "model/woerter.h"
#include "ui/dialogs/fenstergroesse.h"
#include "ui/dialogs/meldungen.h"
#include "ui/dialogs/spiellistenmodell.h"
#include "ui/dialogs/statistikdiagramme.h"

#include <QChart>
#include <QChartView>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPushButton>
#include <QSaveFile>
#include <QSplitter>
#include <QStandardPaths>
#include <QTableView>
#include <QVBoxLayout>

namespace tarnolo {

namespace {

// Default file chooser: proposes spielliste.csv in the user's documents folder; an empty string
// means the user cancelled.
QString dateiDialog(QWidget* eltern) {
    const QString ordner = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QFileDialog::getSaveFileName(
        eltern, QCoreApplication::translate("SpiellisteFenster", "Spielliste speichern"),
        QDir(ordner).filePath(QStringLiteral("spielliste.csv")),
        QCoreApplication::translate("SpiellisteFenster", "CSV-Dateien (*.csv);;Alle Dateien (*)"));
}

} // namespace

SpiellisteFenster::SpiellisteFenster(const Spielliste& liste, const ListenNamen& namen, QWidget* eltern,
                                     std::function<QString(QWidget*)> dateiWaehlen)
    : QDialog(eltern), liste_(liste), namen_(namen),
      dateiWaehlen_(dateiWaehlen ? std::move(dateiWaehlen) : std::function<QString(QWidget*)>(dateiDialog)) {
    setWindowTitle(
        QCoreApplication::translate("SpiellisteFenster", "%1 - Spielliste").arg(QString::fromStdString(TitelText)));
    setObjectName(QCoreApplication::translate("SpiellisteFenster", "Spielliste"));

    modell_ = new SpiellistenModell(liste_, namen_, this);
    tabelle_ = new QTableView;
    tabelle_->setModel(modell_);
    tabelle_->setAccessibleName(QCoreApplication::translate("SpiellisteFenster", "Spielliste"));
    tabelle_->setAccessibleDescription(
        liste_.empty() ? QCoreApplication::translate("SpiellisteFenster", "Noch kein Spiel in dieser Partie")
                       : QCoreApplication::translate("SpiellisteFenster", "Ein Spiel je Zeile"));
    tabelle_->verticalHeader()->hide();
    tabelle_->setSelectionBehavior(QAbstractItemView::SelectRows);
    tabelle_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tabelle_->setAlternatingRowColors(true);
    tabelle_->resizeColumnsToContents();
    // The last game is selected and scrolled into view; an empty list selects nothing.
    if (modell_->rowCount() > 0) {
        tabelle_->selectRow(modell_->rowCount() - 1);
        tabelle_->scrollToBottom();
    }

    verlauf_ = new QChartView(VerlaufDiagramm(liste_, namen_));
    verlauf_->setRenderHint(QPainter::Antialiasing);
    verlauf_->setAccessibleName(QCoreApplication::translate("SpiellisteFenster", "Verlauf der Partie"));
    // With games played, the chart's description reads the score after the last one; e.g. game 7
    // with scores 120 and 95 reads "Stand nach Spiel 7: <human> 120, <computer> 95".
    verlauf_->setAccessibleDescription(
        liste_.empty() ? QCoreApplication::translate("SpiellisteFenster", "Noch kein Spiel")
                       : QCoreApplication::translate("SpiellisteFenster", "Stand nach Spiel %1: %2 %3, %4 %5")
                             .arg(liste_.back().spielNr)
                             .arg(QString::fromStdString(namen_.mensch))
                             .arg(liste_.back().stand1)
                             .arg(QString::fromStdString(namen_.computer))
                             .arg(liste_.back().stand2));
    verlauf_->setMinimumHeight(220);

    auto* teiler = new QSplitter(Qt::Vertical);
    teiler->addWidget(tabelle_);
    teiler->addWidget(verlauf_);

    auto* knoepfe = new QDialogButtonBox;
    export_ = knoepfe->addButton(QCoreApplication::translate("SpiellisteFenster", "Als &CSV speichern..."),
                                 QDialogButtonBox::ActionRole);
    // An empty list has nothing to export.
    export_->setEnabled(!liste_.empty());
    knoepfe_ = knoepfe;
    // Joins the buttons only when offered: the box shows what it holds.
    verlaufKnopf_ = new QPushButton(QCoreApplication::translate("SpiellisteFenster", "Spiel&verlauf..."), this);
    verlaufKnopf_->setAutoDefault(false);
    verlaufKnopf_->hide();
    connect(verlaufKnopf_, &QPushButton::clicked, this, &SpiellisteFenster::verlaufZeigen);
    connect(tabelle_, &QTableView::doubleClicked, this, &SpiellisteFenster::verlaufZeigen);
    // Changing the current row rechecks whether the selected game can be reviewed.
    connect(tabelle_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &SpiellisteFenster::verlaufKnopfFreigeben);
    QPushButton* schliessen = knoepfe->addButton(QCoreApplication::translate("SpiellisteFenster", "&Schließen"),
                                                 QDialogButtonBox::RejectRole);
    export_->setAutoDefault(false);
    // Enter closes the window; the export button does not take Enter as auto-default.
    schliessen->setDefault(true);
    connect(export_, &QPushButton::clicked, this, &SpiellisteFenster::exportieren);
    connect(knoepfe, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(teiler, 1);
    layout->addWidget(knoepfe);
    tabelle_->setFocus();
    GroesseAnBildschirm(this, QSize(1180, 700));
    // Half each: a long match scrolls in the table, the chart needs room for
    // its axes.
    teiler->setStretchFactor(0, 1);
    teiler->setStretchFactor(1, 1);
    // E.g. a window 700 pixels high gives 350 to the table and 350 to the chart.
    teiler->setSizes({height() / 2, height() / 2});
}

void SpiellisteFenster::verlaufAnbieten(VerlaufOeffnen oeffnen) {
    // The callback is stored first, since the enable check below depends on it.
    verlaufOeffnen_ = std::move(oeffnen);
    knoepfe_->addButton(verlaufKnopf_, QDialogButtonBox::ActionRole);
    verlaufKnopf_->show();
    verlaufKnopfFreigeben();
}

const SpiellistenZeile* SpiellisteFenster::gewaehlteZeile() const {
    const int zeile = tabelle_->currentIndex().row();
    // currentIndex has row -1 when nothing is current; any row outside the list also yields null.
    return zeile >= 0 && zeile < static_cast<int>(liste_.size()) ? &liste_[static_cast<std::size_t>(zeile)] : nullptr;
}

void SpiellisteFenster::verlaufKnopfFreigeben() {
    const SpiellistenZeile* zeile = gewaehlteZeile();
    // Enabled only with a callback, a selected row and a stored record for that game.
    verlaufKnopf_->setEnabled(verlaufOeffnen_ && zeile != nullptr && !zeile->protokoll.empty());
}

void SpiellisteFenster::verlaufZeigen() {
    const SpiellistenZeile* zeile = gewaehlteZeile();
    // Reached from the button and from a double click, so the same checks guard both.
    if (!verlaufOeffnen_ || zeile == nullptr || zeile->protokoll.empty()) {
        return;
    }
    Spielprotokoll spiel;
    try {
        // A record that cannot be read ends with a warning instead of opening the review.
        spiel = ProtokollLesen(zeile->protokoll);
    } catch (const ProtokollFehler&) {
        Meldung(this, QString::fromStdString(TitelText),
                QCoreApplication::translate("SpiellisteFenster",
                                            "Der Verlauf dieses Spiels ist beschädigt und kann nicht gezeigt werden."),
                QMessageBox::Warning);
        return;
    }
    // The callback returns an optional step; without one the window stays open.
    if (const auto schritt = verlaufOeffnen_(spiel)) {
        wunsch_.emplace(std::move(spiel), *schritt);
        accept();
    }
}

void SpiellisteFenster::exportieren() {
    const QString pfad = dateiWaehlen_(this);
    // An empty path means the choice was cancelled.
    if (!pfad.isEmpty()) {
        csvSpeichern(pfad);
    }
}

bool SpiellisteFenster::csvSpeichern(const QString& pfad) {
    const std::string text = SpiellisteCsv(liste_, namen_);
    QSaveFile datei(pfad);
    // The steps short-circuit: a failed open skips the write, and a short write skips commit, so
    // QSaveFile never replaces the target file with a partial one.
    const bool ok = datei.open(QIODevice::WriteOnly) &&
                    datei.write(text.data(), static_cast<qint64>(text.size())) == static_cast<qint64>(text.size()) &&
                    datei.commit();
    if (!ok) {
        // The message names the path in native form and the file's error text.
        Meldung(
            this, QString::fromStdString(TitelText),
            QCoreApplication::translate("SpiellisteFenster", "Die Spielliste konnte nicht gespeichert werden:\n%1\n%2")
                .arg(QDir::toNativeSeparators(pfad), datei.errorString()),
            QMessageBox::Warning);
    }
    return ok;
}

} // namespace tarnolo
