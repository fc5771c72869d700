#pragma once
// The statistics window: the figures of one group of games (all, one
// strength and scoring scheme, the games with a take-back), a chart of the
// recent games' card points, and "&Zurücksetzen", which asks first.

#include "flow/statistik.h"

#include <QDialog>

#include <functional>

class QChartView;
class QComboBox;
class QPushButton;
class QTableWidget;

namespace tarnolo {

class StatistikFenster : public QDialog {
    Q_OBJECT
public:
    /// Shows `statistik`, which `zuruecksetzen` clears once the question was
    /// answered Yes; `frage` asks it (by default a message box).
    StatistikFenster(const Statistik& statistik, const ListenNamen& namen, std::function<void()> zuruecksetzen,
                     QWidget* eltern = nullptr, std::function<bool(QWidget*)> frage = {});

    /// Shows the figures of the statistics as they are now.
    void anzeigen();

    // For tests and screenshots.
    QComboBox* gruppen() const { return gruppen_; }
    QTableWidget* zahlen() const { return zahlen_; }
    QChartView* augen() const { return augen_; }
    QPushButton* cmdZuruecksetzen() const { return zuruecksetzen_; }

private:
    void gruppeZeigen(int index);
    void zuruecksetzenFragen();

    const Statistik& statistik_;
    ListenNamen namen_;
    std::function<void()> loeschen_;
    std::function<bool(QWidget*)> frage_;
    std::vector<StatistikGruppe> gruppenListe_;
    QComboBox* gruppen_ = nullptr;
    QTableWidget* zahlen_ = nullptr;
    QChartView* augen_ = nullptr;
    QPushButton* zuruecksetzen_ = nullptr;
};

} // namespace tarnolo
