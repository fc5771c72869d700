#pragma once
// A table position written as text, one fact per line, read into the game
// state and the options in force. Tests lay their positions with it and the
// simulator reads position files with it.
//
//   trumpf Herz          Karo, Herz, Pik, Kreuz or Grand; no line: trump not named yet
//   amzug 2              SpielerAmZug
//   vorhand 1
//   stichzahl 7          completed tricks
//   augen 30 45          Augen(1) Augen(2)
//   stiche 3 4           Stiche(1) Stiche(2)
//   stich 28             the slot of the card led to the current trick, if any
//                        (a trick of two cards is collected before anyone moves)
//   staerke 2            OptStaerke
//   option Schneider 0   an option key of the settings store with its stored
//                        text, in the range the store takes (a switch also as
//                        True or False; a name is cut to its longest length)
//   slot 1 HeA verdeckt  slot, card, state: verdeckt, offen, stich or weg (all 32)
//   rest weg             the slots without a line hold the cards without a
//                        line, in ascending order, all gone (short positions)
//
// `#` starts a comment; blank lines and a byte order mark are ignored. A
// position that cannot occur in a game is refused with a StellungFehler
// naming the line; words quoted from the text show control characters as \xNN.

#include "model/spielstand.h"
#include "options/optionen.h"

#include <stdexcept>
#include <string>

namespace tarnolo {

class StellungFehler : public std::runtime_error {
public:
    StellungFehler(int zeile, const std::string& was)
        : std::runtime_error("line " + std::to_string(zeile) + ": " + was), zeile_(zeile) {}
    int zeile() const { return zeile_; }

private:
    int zeile_;
};

/// A table position: the game state and the options it is played under.
struct Stellung {
    Spielstand st;
    Optionen opt;
};

/// The position of the text; throws StellungFehler.
Stellung StellungLesen(const std::string& text);

/// Card value of a short name ("HeA", "Ka10", "PiD", "KrB"), 0 if it names no card.
int KartenWertAusKuerzel(const std::string& kuerzel);
/// Short name of a card value ("HeA", "Ka10", "KrB"); "--" for none.
std::string KartenKuerzel(int wert);

} // namespace tarnolo
