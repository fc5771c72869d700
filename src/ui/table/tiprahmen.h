#pragma once
// The tip frame and keyboard cursor: a hollow rectangle with a two-pixel
// border around one of the human's piles, blinking yellow and red.

#include <QWidget>

namespace tarnolo {

class TipRahmen : public QWidget {
public:
    explicit TipRahmen(QWidget* eltern);
    void farbeWechseln();
    QColor farbe() const { return farbe_; }
    /// The border grows with the table.
    void massstabSetzen(double massstab);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QColor farbe_ = Qt::yellow;
    double massstab_ = 1;
};

} // namespace tarnolo
