#pragma once
// The last-trick window: the two cards of the last complete trick, the card
// of the player who led on the left, with who played which, who led and who
// took the trick.

#include "flow/ports.h"

#include <QDialog>
#include <QPixmap>

class QLabel;
class QPushButton;

namespace pikfeld {
class Karte92136;
}

namespace tarnolo {

class stichanz : public QDialog {
    Q_OBJECT
public:
    stichanz(const LetzterStichFenster& fenster, const QPixmap& links, const QPixmap& rechts,
             QWidget* eltern = nullptr);

    // For tests and screenshots; i is 1 (left) or 2 (right).
    pikfeld::Karte92136* KartenPlatz(int i) const { return i == 1 ? karte1_ : karte2_; }
    QLabel* txt_name(int i) const { return i == 1 ? name1_ : name2_; }
    QLabel* txt_info() const { return info_; }
    QPushButton* cmdOK() const { return ok_; }

private:
    pikfeld::Karte92136* karte1_ = nullptr;
    pikfeld::Karte92136* karte2_ = nullptr;
    QLabel* name1_ = nullptr;
    QLabel* name2_ = nullptr;
    QLabel* info_ = nullptr;
    QPushButton* ok_ = nullptr;
};

} // namespace tarnolo
