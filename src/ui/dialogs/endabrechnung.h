#pragma once
// The match result window: the verdict over the match, the text of the last
// game, a small animation chosen by the verdict, and the buttons "&Neue
// Partie", "&Letzter Stich", "&Beenden" and, on a tie, "&Entscheidungs-spiel".

#include "flow/ports.h"

#include <QDialog>
#include <QPixmap>

#include <array>
#include <functional>

class QLabel;
class QPushButton;
class QTimer;

namespace tarnolo {

/// The frame counter after one tick of the animation with the picture's tag:
/// tag 1 runs 1..5, 0, 1..; tag 2 alternates 1 and 2; tag 3 alternates 5 and 6.
int JumperSchritt(int tag, int zaehler);

struct EndabrechnungBilder {
    std::array<QPixmap, 6> Jumper; ///< the six frames of the winner's jump (tag 1)
    std::array<QPixmap, 7> bild;   ///< bild(1), bild(2) (tie) and bild(5), bild(6) (lost); others unused
};

class Endabrechnung : public QDialog {
    Q_OBJECT
public:
    /// `titel` is the whole caption; `letzterStich` shows the last trick
    /// while this window stays open; `beendenAbfrage` asks whether the
    /// program shall end.
    Endabrechnung(const EndabrechnungFenster& fenster, const QString& titel, const EndabrechnungBilder& bilder,
                  std::function<void()> letzterStich, std::function<bool()> beendenAbfrage, QWidget* eltern = nullptr,
                  std::function<void()> spielliste = {});

    /// The button taken: a new match (or the last trick viewed), quit
    /// confirmed or not, the decision game.
    ErgebnisKnopf DialogErgebnis() const { return ergebnis_; }

    /// Shows the next frame of the animation (the timer calls it every 200 ms).
    void Timer1_Timer();
    int bildZaehler() const { return zaehler_; }

    // For tests and screenshots.
    QLabel* info1() const { return info1_; }
    QLabel* Icon_Bild() const { return bild_; }
    QPushButton* cmdNeu() const { return neu_; }
    QPushButton* cmdLetzterStich() const { return letzterStich_; }
    QPushButton* cmdBeenden() const { return beenden_; }
    QPushButton* cmdEntscheidung() const { return entscheidung_; }
    QPushButton* cmdSpielliste() const { return spielliste_; }
    QTimer* Timer1() const { return timer_; }

public slots:
    /// Escape and a close request that still arrives count as the default
    /// button "&Neue Partie".
    void reject() override;

protected:
    void showEvent(QShowEvent* ereignis) override;

private:
    void schliessen(ErgebnisKnopf ergebnis);
    void beendenKlick();
    QPixmap rahmenBild(int zaehler) const;

    EndabrechnungBilder bilder_;
    std::function<void()> zeigeLetztenStich_;
    std::function<bool()> beendenAbfrage_;
    int tag_ = 1;
    int zaehler_ = 0;
    ErgebnisKnopf ergebnis_ = ErgebnisKnopf::NeuePartie;
    QLabel* bild_ = nullptr;
    QLabel* info1_ = nullptr;
    QPushButton* neu_ = nullptr;
    QPushButton* letzterStich_ = nullptr;
    QPushButton* beenden_ = nullptr;
    QPushButton* entscheidung_ = nullptr;
    QPushButton* spielliste_ = nullptr;
    QTimer* timer_ = nullptr;
};

} // namespace tarnolo
