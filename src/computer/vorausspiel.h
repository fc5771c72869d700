#pragma once
// Playing a game on to its end without a window, as the look-ahead of the
// strongest level needs it thousands of times per decision: a card goes into
// the trick, a complete trick to its winner, and the covered card beneath a
// played upper card is turned up, exactly as the game does it. The "Profi"
// chain chooses for both sides.

#include "computer/computerspieler.h"
#include "model/spielstand.h"
#include "model/zufall.h"

#include <array>

namespace tarnolo {

/// Plays the card in `slot` for the player to move.
void KarteLegen(Spielstand& st, int slot);

/// The slots the player to move may play, ascending; returns their number.
int ErlaubteKarten(const Spielstand& st, std::array<int, kKarten>& slots);

/// What playing cards changes on a table; enough to set a table back.
struct Lage {
    SlotTabelle KartenStatus;
    SlotTabelle Aufgedeckt;
    int KartenImStich = 0;
    SpielerTabelle Stich;
    int Ausspieler = 0;
    int AngespielteFarbe = 0;
    bool ObereKarteGespielt = false;
    SpielerTabelle LetzterStich;
    int LetzterAusspieler = 0;
    int LetzterGewinner = 0;
    int SpielerAmZug = 0;
    int StichZahl = 0;
    SpielerTabelle Augen;
    SpielerTabelle Stiche;

    static Lage von(const Spielstand& st);
    void setzen(Spielstand& st) const;
};

/// Plays games to their end on its own table with the "Profi" chain for
/// both sides. Failures inside the chain are counted, not shown.
class Vorausspieler : private FehlerMelder {
public:
    /// A copy of `st` becomes the table; the chain plays at strength 2.
    Vorausspieler(const Spielstand& st, const Optionen& opt, Zufall& zufall);

    Spielstand& tisch() { return tisch_; }
    /// Plays the current game of the table to its sixteenth trick.
    void zuEndeSpielen();
    /// Plays on until `stiche` tricks are complete.
    void spielenBis(int stiche);
    long fehler() const { return fehler_; }

private:
    void Programmfehler(int) override { ++fehler_; }

    Spielstand tisch_;
    Optionen opt_;
    Computerspieler profi_;
    long fehler_ = 0;
};

} // namespace tarnolo
