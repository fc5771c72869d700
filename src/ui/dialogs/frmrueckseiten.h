#pragma once
// frmRueckseiten: the eight card backs as card controls, a frame around the
// chosen one and the choice of a random back for every game. It changes only
// the working copies WahlRueckseite and WahlRuecksZufall; "&Abbrechen", Esc
// and the close box put them back to the options.

#include <QDialog>
#include <QPixmap>

#include <array>
#include <functional>

class QCheckBox;
class QPushButton;

namespace pikfeld {
class Karte92136;
}

namespace tarnolo {

struct Optionen;

/// The back chosen while the options dialog is open: the chooser changes
/// only this working copy, the dialog's "OK" takes it into the options.
struct RueckseitenWahl {
    int WahlRueckseite = 2;
    bool WahlRuecksZufall = true;
};

/// The frame around the chosen back: a two-pixel outline, click-through.
class RueckseitenRahmen : public QWidget {
public:
    explicit RueckseitenRahmen(QWidget* eltern);

protected:
    void paintEvent(QPaintEvent*) override;
};

class frmRueckseiten : public QDialog {
    Q_OBJECT
public:
    /// `rueckseite(i)` is the picture of back i (1..8).
    /// `wahl` is the working copy it changes; "&Abbrechen" sets it back to
    /// the options `opt`.
    frmRueckseiten(RueckseitenWahl& wahl, const Optionen& opt, const std::function<QPixmap(int)>& rueckseite,
                   QWidget* eltern = nullptr);

    static constexpr int RahmenBreite = 97;
    static constexpr int RahmenHoehe = 141;

    // Elements by their window names, for tests and screenshots.
    pikfeld::Karte92136* imgRueckseite(int i) const { return karten_.at(static_cast<std::size_t>(i)); }
    QWidget* Rahmen() const { return rahmen_; }
    QCheckBox* chkZufall() const { return zufall_; }
    QPushButton* Command1() const { return abbrechen_; }
    QPushButton* cmdOK() const { return ok_; }

public slots:
    /// Esc: as "&Abbrechen".
    void reject() override;

protected:
    bool event(QEvent* ereignis) override;
    void closeEvent(QCloseEvent* ereignis) override;

private:
    void Aktivieren();
    void RueckseiteKlick(int i);
    void RueckseiteDoppelklick(int i);
    void Abbrechen();
    void anordnen();

    RueckseitenWahl& wahl_;
    const Optionen& opt_;
    std::array<pikfeld::Karte92136*, 9> karten_{};
    RueckseitenRahmen* rahmen_ = nullptr;
    QCheckBox* zufall_ = nullptr;
    QPushButton* abbrechen_ = nullptr;
    QPushButton* ok_ = nullptr;
};

} // namespace tarnolo
