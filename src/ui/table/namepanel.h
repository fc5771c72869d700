#pragma once
// One player's name panel beside his played-card place: the name frame with
// the name and the running card points, the match-point frame and the trump
// symbol of the forehand.

#include <QLabel>
#include <QWidget>

#include <vector>

namespace tarnolo {

/// A filled rounded rectangle with a one-pixel border (the panels' frames).
class RundRahmen : public QWidget {
public:
    RundRahmen(QWidget* eltern, QColor fuellung);
    void randfarbeSetzen(QColor farbe);
    QColor randfarbe() const { return rand_; }
    /// The corner radius grows with the table.
    void massstabSetzen(double massstab);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QColor fuellung_;
    QColor rand_ = Qt::white;
    double massstab_ = 1;
};

class NamePanel : public QWidget {
public:
    /// Player 1 (the human, lower half) or 2 (the computer, upper half).
    NamePanel(QWidget* eltern, int spieler);

    RundRahmen* Shape1 = nullptr;
    RundRahmen* shapePkt = nullptr;
    QLabel* spielerbez = nullptr; ///< the name
    QLabel* augen = nullptr;      ///< running card points
    QLabel* labGesamt = nullptr;  ///< match points
    QLabel* imgTrumpf = nullptr;

    /// Cards that grow with the window: the panel, its frames, labels and
    /// fonts take their plain sizes times `massstab`.
    void massstabSetzen(double massstab);

private:
    struct Teil {
        QWidget* element;
        QRect ort;       ///< at plain size
        int schrift = 0; ///< pixel size of its font at plain size; 0 none
    };
    QSize groesse_;
    std::vector<Teil> teile_;
};

} // namespace tarnolo
