#pragma once
// One player's name panel beside his played-card place: the name frame with
// the name and the running card points, the match-point frame and the trump
// symbol of the forehand.

#include <QLabel>
#include <QWidget>

namespace tarnolo {

/// A filled rounded rectangle with a one-pixel border (the panels' frames).
class RundRahmen : public QWidget {
public:
    RundRahmen(QWidget* eltern, QColor fuellung);
    void randfarbeSetzen(QColor farbe);
    QColor randfarbe() const { return rand_; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QColor fuellung_;
    QColor rand_ = Qt::white;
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
};

} // namespace tarnolo
