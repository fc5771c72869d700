#pragma once
// frmStart: the start screen. It greets the user after program start and
// asks how to begin: a new match, the options first, or the stored match,
// which it offers only when there is one and names on the button's tool tip;
// closed with its close box it chooses nothing. Its check box switches it
// off for later starts, and a change of that option is stored as the window
// closes, however it closes.

#include "flow/fortsetzung.h"
#include "flow/ports.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QPushButton;

namespace tarnolo {

class SpeicherPort;
struct Optionen;

class frmStart : public QDialog {
    Q_OBJECT
public:
    /// The window's check box switches the start screen option of `opt`;
    /// "&Fortsetzen" is offered as `fortsetzung` says.
    frmStart(Optionen& opt, SpeicherPort& speicher, const Fortsetzung& fortsetzung, QWidget* eltern = nullptr);

    /// The button taken; none when the window was closed with its close box.
    StartKnopf StartWahl() const { return wahl_; }

    /// The greeting beside the buttons.
    static QString InfoText();

    /// Whether the start screen was on when it opened.
    bool WillkommenBeimLaden() const { return willkommenBeimLaden_; }

    // Elements by their window names, for tests and screenshots.
    QLabel* imgverlauf() const { return verlauf_; }
    QLabel* labInfo() const { return info_; }
    QPushButton* Command1() const { return neu_; }
    QPushButton* Command2() const { return optionen_; }
    QPushButton* Command3() const { return fortsetzen_; }
    QCheckBox* chkWillkommen() const { return willkommen_; }

public slots:
    /// Escape chooses nothing: only the buttons and the close box close the
    /// window.
    void reject() override {}
    void done(int ergebnis) override;

protected:
    void closeEvent(QCloseEvent* ereignis) override;

private:
    void anordnen();
    void waehlen(StartKnopf wahl);

    Optionen& opt_;
    StartKnopf wahl_ = StartKnopf::Keiner;
    SpeicherPort& speicher_;
    bool willkommenBeimLaden_ = true;
    bool geschlossen_ = false;

    QLabel* verlauf_ = nullptr;
    QLabel* info_ = nullptr;
    QPushButton* neu_ = nullptr;
    QPushButton* fortsetzen_ = nullptr;
    QPushButton* optionen_ = nullptr;
    QCheckBox* willkommen_ = nullptr;
};

} // namespace tarnolo
