#pragma once
// A table position written as text, one fact per line, read into the whole
// shared state. Tests lay their positions with it and the simulator reads
// position files with it.
//
//   trumpf Herz          Karo, Herz, Pik, Kreuz or Grand; no line: trump not named yet
//   amzug 2              SpielerAmZug
//   vorhand 1
//   stichzahl 7          completed tricks
//   augen 30 45          Augen(1) Augen(2)
//   stiche 3 4           Stiche(1) Stiche(2)
//   stich 28             slots of the current trick in playing order (0 to 2)
//   staerke 2            OptStaerke
//   option Schneider 0   an option key of the settings store with its stored text
//   slot 1 HeA verdeckt  slot, card, state: verdeckt, offen, stich or weg (all 32)
//   rest weg             the slots without a line hold the cards without a
//                        line, in ascending order, all gone (short positions)
//
// `#` starts a comment; blank lines are ignored. A position that cannot occur
// in a game is refused with a StellungFehler naming the line.

#include "spielstand.h"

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

/// The shared state of the position text; throws StellungFehler.
Spielstand StellungLesen(const std::string& text);

/// Card value of a short name ("HeA", "Ka10", "PiD", "KrB"), 0 if it names no card.
int KartenWertAusKuerzel(const std::string& kuerzel);

} // namespace tarnolo
