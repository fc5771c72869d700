#pragma once
// The match's score sheet: a table of its games with the running totals, a
// chart of the totals over the match, and the export as a CSV file.

#include "flow/spielliste.h"

#include <QDialog>

#include <functional>

class QChartView;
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

    // For tests and screenshots.
    QTableView* tabelle() const { return tabelle_; }
    QChartView* verlauf() const { return verlauf_; }
    QPushButton* cmdExport() const { return export_; }

private:
    void exportieren();

    Spielliste liste_;
    ListenNamen namen_;
    std::function<QString(QWidget*)> dateiWaehlen_;
    SpiellistenModell* modell_ = nullptr;
    QTableView* tabelle_ = nullptr;
    QChartView* verlauf_ = nullptr;
    QPushButton* export_ = nullptr;
};

} // namespace tarnolo
