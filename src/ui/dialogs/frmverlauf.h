#pragma once
// The review of a finished game: the deal, then every card step by step
// (buttons, the arrow keys, Home and End on the slider), the trick, points
// and tricks so far; and the Meister's analysis of the human's decisions,
// which runs beside the window, can be cancelled and lists the costly ones.

#include "flow/analyse.h"
#include "flow/verlauf.h"
#include "ui/dialogs/verlaufstisch.h"

#include <QDialog>
#include <QFutureWatcher>

#include <atomic>
#include <memory>
#include <optional>

class QCheckBox;
class QDialogButtonBox;
class QLabel;
class QListWidget;
class QProgressBar;
class QPushButton;
class QSlider;

namespace tarnolo {

class frmVerlauf : public QDialog {
    Q_OBJECT
public:
    frmVerlauf(Spielprotokoll protokoll, int kartensatz, const std::string& computerName,
               VerlaufsTisch::KartenQuelle karte, int rueckseite, QWidget* eltern = nullptr);
    ~frmVerlauf() override;

    int schritt() const;
    void schrittSetzen(int schritt);

    /// Offers "&Ab hier weiterspielen": it closes the window, which then
    /// names the step shown as the one to play on from.
    void weiterspielenAnbieten();
    /// The step chosen by "&Ab hier weiterspielen"; nothing when the window
    /// was closed otherwise.
    const std::optional<std::size_t>& weiterspielenAb() const { return weiterspielenAb_; }

    /// Starts the analysis beside the window; cancelling stops it before the
    /// next decision.
    void analyseStarten();
    void analyseAbbrechen();
    bool analyseLaeuft() const { return waechter_.isRunning(); }
    /// The finished (or cancelled) analysis; nothing before.
    const std::optional<SpielAnalyse>& analyse() const { return analyse_; }

    // For tests and screenshots.
    VerlaufsTisch* tisch() const { return tisch_; }
    QSlider* regler() const { return regler_; }
    QLabel* zugText() const { return zug_; }
    QLabel* standText() const { return stand_; }
    QCheckBox* verdeckte() const { return verdeckte_; }
    QPushButton* analyseKnopf() const { return analyseKnopf_; }
    QPushButton* abbrechenKnopf() const { return abbrechen_; }
    QPushButton* weiterspielenKnopf() const { return weiterspielen_; }
    QListWidget* marken() const { return marken_; }
    QLabel* zusammenfassung() const { return zusammenfassung_; }

signals:
    void analyseFertig();

private:
    QLayout* steuerungBauen();
    QLayout* analyseBauen();
    void zeigen(int schritt);
    void weiterspielenFreigeben();
    void fortschritt(int erledigt, int gesamt);
    void analyseZeigen();
    QString markenText(const Entscheidung& e) const;

    Spielprotokoll protokoll_;
    int kartensatz_;
    std::string computerName_;
    VerlaufsTisch* tisch_ = nullptr;
    QSlider* regler_ = nullptr;
    QLabel* zug_ = nullptr;
    QLabel* stand_ = nullptr;
    QCheckBox* verdeckte_ = nullptr;
    QPushButton* analyseKnopf_ = nullptr;
    QPushButton* abbrechen_ = nullptr;
    QProgressBar* balken_ = nullptr;
    QListWidget* marken_ = nullptr;
    QLabel* zusammenfassung_ = nullptr;
    QDialogButtonBox* knoepfe_ = nullptr;
    QPushButton* weiterspielen_ = nullptr;
    std::optional<std::size_t> weiterspielenAb_;
    std::shared_ptr<std::atomic<bool>> abbruch_;
    QFutureWatcher<SpielAnalyse> waechter_;
    std::optional<SpielAnalyse> analyse_;
};

} // namespace tarnolo
