#pragma once
// The match's score sheet: a table of its games with the running totals, a
// chart of the totals over the match, and the export as a CSV file.

#include "flow/spielliste.h"
#include "flow/spielprotokoll.h"

#include <QDialog>

#include <cstddef>
#include <functional>
#include <optional>
#include <utility>

class QChartView;
class QDialogButtonBox;
class QLabel;
class QPushButton;
class QTableView;

namespace tarnolo {

class SpiellistenModell;

class SpiellisteFenster : public QDialog {
    Q_OBJECT
public:
    /// `dateiWaehlen` asks where to save the export (empty: cancelled); by
    /// default the desktop's file dialog.
    SpiellisteFenster(const Spielliste& liste, const ListenNamen& namen, QWidget* eltern = nullptr,
                      std::function<QString(QWidget*)> dateiWaehlen = {});

    /// Writes the export to `pfad` in one step; false, and a message, when
    /// that failed.
    bool csvSpeichern(const QString& pfad);

    /// Opens a game's review and answers the step the human chose to play on
    /// from, or nothing.
    using VerlaufOeffnen = std::function<std::optional<std::size_t>(const Spielprotokoll&)>;
    /// Offers "Spiel&verlauf..." (and a double click on a row) for the games
    /// whose record the sheet kept. A step chosen there closes this window,
    /// which then names the game and the step.
    void verlaufAnbieten(VerlaufOeffnen oeffnen);
    const std::optional<std::pair<Spielprotokoll, std::size_t>>& weiterspielenWunsch() const { return wunsch_; }
    /// The review of the selected row's game, where its record was kept.
    void verlaufZeigen();

    // For tests and screenshots.
    QTableView* tabelle() const { return tabelle_; }
    QChartView* verlauf() const { return verlauf_; }
    QPushButton* cmdExport() const { return export_; }
    QPushButton* cmdVerlauf() const { return verlaufKnopf_; }

private:
    void exportieren();
    const SpiellistenZeile* gewaehlteZeile() const;
    void verlaufKnopfFreigeben();

    Spielliste liste_;
    ListenNamen namen_;
    std::function<QString(QWidget*)> dateiWaehlen_;
    SpiellistenModell* modell_ = nullptr;
    QTableView* tabelle_ = nullptr;
    QChartView* verlauf_ = nullptr;
    QPushButton* export_ = nullptr;
    QDialogButtonBox* knoepfe_ = nullptr;
    QPushButton* verlaufKnopf_ = nullptr;
    VerlaufOeffnen verlaufOeffnen_;
    std::optional<std::pair<Spielprotokoll, std::size_t>> wunsch_;
};

} // namespace tarnolo
