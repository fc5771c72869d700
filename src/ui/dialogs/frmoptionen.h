#pragma once
// frmOptionen: every option of the game on three tabs. The dialog works on
// the options it is given: it fills its controls from them and copies them
// back only on "OK" after a change; "Abbrechen", the close box
// and the program ending apply nothing. Esc takes back the changes while
// "Widerrufen" is enabled and does nothing otherwise.
//
// Controls that show an option are declared in tables in frmoptionen.cpp
// (check boxes, groups of option buttons), each naming its option key of the
// settings store; a new check box or option button is one more row there.

#include "ui/dialogs/frmrueckseiten.h"

#include <QDialog>
#include <QPixmap>

#include <array>
#include <functional>
#include <string_view>
#include <vector>

class QAbstractButton;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSlider;
class QTabWidget;

namespace tarnolo {

struct Optionen;
struct Wahlgruppe;

class frmOptionen : public QDialog {
    Q_OBJECT
public:
    /// `rueckseite(i)` gives the picture of card back i (1..8) for the back
    /// chooser; `piepsen` sounds the warning beep.
    frmOptionen(Optionen& opt, std::function<QPixmap(int)> rueckseite, std::function<void()> piepsen,
                QWidget* eltern = nullptr);

    /// True while the controls are filled: what filling changes is no change.
    bool Laedt() const { return laedt_; }
    /// True after the first change by the user.
    bool Geaendert() const { return geaendert_; }

    /// Fills every control from the options (and the back chooser's working copy).
    void OptionenAnzeigen();
    /// Copies every control into the options.
    void OptionenUebernehmen();
    /// Marks the dialog changed, unless it is being filled.
    void AenderungMerken();

    // Elements by their window names, for tests and screenshots.
    /// The back chooser's working copy of the card back.
    RueckseitenWahl& Rueckseitenwahl() { return wahl_; }

    QTabWidget* TabStrip1() const { return tabs_; }
    QWidget* frarahmen(int i) const { return rahmen_.at(static_cast<std::size_t>(i)); }
    QLineEdit* txtName(int i) const { return i == 1 ? name1_ : name2_; }
    QComboBox* comAusspieler() const { return ausspieler_; }
    QLineEdit* txtPunkte() const { return punkte_; }
    QSlider* sldTempo() const { return tempo_; }
    /// "Sprache der Oberfläche": 0 follows the desktop, 1 German, 2 English.
    QComboBox* comSprache() const { return sprache_; }
    QPushButton* cmdRueckseite() const { return rueckseite_; }
    QPushButton* Command3() const { return ok_; }
    QPushButton* Command2() const { return abbrechen_; }
    QPushButton* cmdWiderrufen() const { return widerrufen_; }
    /// A check box or option button by its window name ("chkSkat", "optKartensatz(2)").
    QAbstractButton* knopf(const QString& name) const;

public slots:
    /// Esc presses "Widerrufen" while it is enabled.
    void reject() override;

protected:
    void showEvent(QShowEvent* ereignis) override;
    void closeEvent(QCloseEvent* ereignis) override;

private:
    struct KastenBindung {
        QCheckBox* kasten;
        bool& (*feld)(Optionen&);
    };
    struct WahlBindung {
        std::vector<std::pair<QRadioButton*, int>> knoepfe; ///< button and its value
        const char* schluessel = nullptr;                   ///< the option's key
        int& (*feld)(Optionen&) = nullptr;
    };

    QWidget* seiteAnlegen(int nummer, const QString& titel);
    void AllgemeinAnlegen(QWidget* rahmen);
    void AbrechnungAnlegen(QWidget* rahmen);
    void OberflaecheAnlegen(QWidget* rahmen);
    void SpracheAnlegen(QWidget* rahmen);
    void KaestenAnlegen(int platz, QWidget* behaelter);
    QWidget* WahlgruppeAnlegen(const Wahlgruppe& gruppe, QWidget* behaelter, WahlBindung& bindung);
    void KnoepfeAnlegen();
    void anordnen();
    void waehlen(const WahlBindung& bindung);

    void TabWechsel();
    void koppeln(std::string_view schluessel, bool an);
    void PunkteGeaendert(const QString& text);
    void RueckseiteWaehlen();
    void Widerrufen();
    void OK();

    Optionen& opt_;
    RueckseitenWahl wahl_;
    std::function<QPixmap(int)> rueckseitenBild_;
    std::function<void()> piepsen_;
    bool laedt_ = false;
    bool geaendert_ = false;
    bool aktiviert_ = false;

    QTabWidget* tabs_ = nullptr;
    std::array<QWidget*, 4> rahmen_{};
    QLineEdit* name1_ = nullptr;
    QLineEdit* name2_ = nullptr;
    QComboBox* ausspieler_ = nullptr;
    QLineEdit* punkte_ = nullptr;
    QSlider* tempo_ = nullptr;
    QComboBox* sprache_ = nullptr;
    QPushButton* rueckseite_ = nullptr;
    QPushButton* ok_ = nullptr;
    QPushButton* abbrechen_ = nullptr;
    QPushButton* widerrufen_ = nullptr;
    std::vector<KastenBindung> kaesten_; ///< in the order of filling
    WahlBindung staerke_;
    WahlBindung kartensatz_;
};

} // namespace tarnolo
