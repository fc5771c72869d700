#pragma once
// The announcement box: who named which trump, or a follow-suit hint with the
// symbol of the suit to follow. It closes itself after 1.5 seconds unless the
// user wants to confirm it with "OK".

#include "flow/ports.h"

#include <QDialog>
#include <QPixmap>

class QLabel;
class QPushButton;
class QTimer;

namespace tarnolo {

class frmTrumpf : public QDialog {
    Q_OBJECT
public:
    frmTrumpf(const TrumpfBox& box, const QPixmap& symbol, QWidget* eltern = nullptr);

    /// True when the box was closed by its timer rather than by the user.
    bool vomTimerGeschlossen() const { return vomTimer_; }

    // For tests and screenshots.
    QLabel* labTrumpfText() const { return text_; }
    QLabel* imgTrumpf() const { return symbol_; }
    QPushButton* cmdOK() const { return ok_; }
    QTimer* Timer1() const { return timer_; }

private:
    QLabel* symbol_ = nullptr;
    QLabel* text_ = nullptr;
    QPushButton* ok_ = nullptr;
    QTimer* timer_ = nullptr;
    bool vomTimer_ = false;
};

} // namespace tarnolo
