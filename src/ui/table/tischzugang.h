#pragma once
// The table as a screen reader meets it: every card control, played-card
// place, name panel, trump symbol and the frame carry a name and a
// description that say what a sighted player sees; the frame's pile is the
// reading focus; a status element reads out what happens. Nothing of this
// shows on the screen.

#include "flow/ports.h"

#include <array>
#include <string>

class QWidget;

namespace tarnolo {

class TischAnsicht;

class TischZugang {
public:
    /// Names the window's fixed elements; the window's table must exist.
    explicit TischZugang(TischAnsicht& ansicht);

    /// Table slot 1..32 shows `bild` now.
    void karte(int slot, const Bild& bild);
    /// The played-card place of player 1 or 2 shows `bild` now.
    void ablage(int spieler, const Bild& bild);
    /// The flying card shows `bild`.
    void wanderkarte(const Bild& bild);
    /// Player 1 or 2 is to move: his name panel says so.
    void amZug(int spieler);
    /// The player names or the card set changed: every name and description anew.
    void auffrischen();
    /// The trump symbol on the forehand's panel, or none (bildIndex 0).
    void trumpf(int bildIndex, int vorhand, const std::string& name);

    /// The frame stands on pile 1..16 with its top card in `slot` (0: empty).
    void fokus(int stapel, int slot);
    /// The frame is hidden: nothing on the table holds the reading focus.
    void rahmenVersteckt();
    void ansagen(const std::string& text);

    QWidget* ansageFeld() const { return ansage_; }

private:
    int kartensatz() const;
    const std::string& computerName() const;
    void fokusLoesen();

    TischAnsicht& ansicht_;
    QWidget* ansage_ = nullptr;
    std::array<Bild, 33> karten_{};
    std::array<Bild, 3> ablagen_{};
    int amZug_ = 0;
    int fokusStapel_ = 0;
    int fokusSlot_ = -1; ///< -1: no reading focus on the table
};

} // namespace tarnolo
