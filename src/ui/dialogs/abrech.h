#pragma once
// The game result window: the result text of the game with the new match
// score, a figure that cheers or grieves when the human was forehand, and the
// buttons "&Partie fortsetzen", "&Letzter Stich", "&Nochmal mit diesen Karten"
// (the same deal once more, as a replay) and "Spiel&verlauf" for the review
// of the game.

#include "flow/ports.h"

#include <QDialog>
#include <QPixmap>

#include <functional>

class QLabel;
class QPushButton;

namespace tarnolo {

struct AbrechBilder {
    QPixmap icon;   ///< the program icon picture
    QPixmap figur1; ///< the grieving figure (game lost)
    QPixmap figur2; ///< the cheering figure (game won)
};

class abrech : public QDialog {
    Q_OBJECT
public:
    /// `letzterStich` shows the last trick while this window stays open.
    /// `verlauf` opens the game's review likewise, `spielliste` the match's
    /// score sheet; without them the window offers neither.
    abrech(const ErgebnisFenster& fenster, const QString& titel, const AbrechBilder& bilder,
           std::function<void()> letzterStich, QWidget* eltern = nullptr, std::function<void()> verlauf = {},
           std::function<void()> spielliste = {});

    /// The button taken: continue the match, or the last trick was viewed.
    ErgebnisKnopf DialogErgebnis() const { return ergebnis_; }
    /// Closes the window as if `knopf` had been taken (a review opened from
    /// it chose to play on).
    void schliessenMit(ErgebnisKnopf knopf);

    // For tests and screenshots.
    QLabel* infofeld() const { return infofeld_; }
    QLabel* figur(int i) const { return i == 1 ? figur1_ : figur2_; }
    QPushButton* cmdWeiter() const { return weiter_; }
    QPushButton* cmdLetzterStich() const { return letzterStich_; }
    QPushButton* cmdVerlauf() const { return verlauf_; }
    QPushButton* cmdNochmal() const { return nochmal_; }
    QPushButton* cmdSpielliste() const { return spielliste_; }

public slots:
    /// Escape and a close request that still arrives count as the default
    /// button.
    void reject() override;

private:
    void weiter();

    std::function<void()> zeigeLetztenStich_;
    ErgebnisKnopf ergebnis_ = ErgebnisKnopf::Fortsetzen;
    QLabel* icon_ = nullptr;
    QLabel* figur1_ = nullptr;
    QLabel* figur2_ = nullptr;
    QLabel* infofeld_ = nullptr;
    QPushButton* weiter_ = nullptr;
    QPushButton* letzterStich_ = nullptr;
    QPushButton* verlauf_ = nullptr;
    QPushButton* nochmal_ = nullptr;
    QPushButton* spielliste_ = nullptr;
};

} // namespace tarnolo
