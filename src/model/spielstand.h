#pragma once
// The game state: the 32 table slots, the current and the last trick, the
// game and the match counters. The flow writes it; the computer player reads
// it. The options in force, the flow's own progress and what only the view
// needs are kept by their owners.

#include "model/karten.h"
#include "model/tabelle.h"

#include <cstdint>
#include <string>

namespace tarnolo {

using SlotTabelle = Tabelle<int, kKarten>;
using SpielerTabelle = Tabelle<int, 2>;

/// How the next deal starts (PartieStatus).
enum class PartieZustand {
    Laeuft = 0,        ///< a match is running: the forehand alternates
    NeuePartie = 1,    ///< a new match begins: the forehand follows OptAnfang
    ErstesSpiel = 2,   ///< the first game after start: the table is already empty
    Programmstart = 3, ///< the program has just started and nothing was dealt
};

/// The table and the match: the 32 table slots, the current and the last
/// trick, the game and the match counters.
struct Spielstand {
    // Per-slot tables (slots 1..32).
    SlotTabelle KartenWert;
    SlotTabelle KartenStatus;
    SlotTabelle KartenBesitzer;
    SlotTabelle KartenFarbe;
    SlotTabelle KartenRang;
    SlotTabelle KartenAugen;
    SlotTabelle Aufgedeckt;

    // Current trick.
    int KartenImStich = 0;
    SpielerTabelle Stich; ///< slots in playing order
    int Ausspieler = 0;
    int AngespielteFarbe = 0;
    bool ObereKarteGespielt = false;

    // Last completed trick: element 1 is always the human's card.
    SpielerTabelle LetzterStich;
    int LetzterAusspieler = 0;
    int LetzterGewinner = 0;

    // Current game.
    std::uint32_t Blattnummer = 0; ///< the deal number: the cards dealt follow from it alone
    int Trumpf = 0;
    int Vorhand = 0;
    int Geber = 0;
    int SpielerAmZug = 0;
    int StichZahl = 0;
    SpielerTabelle Augen;
    SpielerTabelle Stiche;
    int AbbruchStich = 16;
    std::string ErgebnisText;

    // Match.
    SpielerTabelle Punkte;
    int SpielNr = 0;
    PartieZustand PartieStatus = PartieZustand::Programmstart;
};

/// Card attributes of every slot from KartenWert.
void KartenwerteSetzen(Spielstand& s);
/// Fixed ownership: slots 1..8 and 17..24 the computer, the rest the human.
void BesitzerSetzen(Spielstand& s);
/// After trump is named every jack carries the trump suit.
void BubenZuTrumpf(Spielstand& s);
/// Marks open lower slots with 1 and open upper slots with 2.
void OffeneKartenMerken(Spielstand& s);

/// Owner of slot s by the fixed table layout.
inline constexpr int BesitzerVonSlot(int slot) {
    return ((slot - 1) % 16) < 8 ? kComputer : kMensch;
}

} // namespace tarnolo
