#pragma once
// The match's score sheet: one row per finished game with the running
// totals, and its export as comma-separated values.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace tarnolo {

/// How a finished game counts: a normal game, one in which a card was taken
/// back (counted in counters of their own), or a replayed deal (counted
/// nowhere, and its points stay out of the sheet's totals).
enum class Zaehlart { Normal, MitZuruecknahme, Wiederholung };

/// One row of the score sheet.
struct SpiellistenZeile {
    int spielNr = 0;
    std::int64_t blatt = 0;
    int vorhand = 0; ///< 1 the human, 2 the computer
    int trumpf = 0;  ///< 1..5
    int augen1 = 0;
    int augen2 = 0;
    int gewinner = 0; ///< 0 a draw
    int stufe = 0;    ///< the winner's stage: 0 plain, 2 Schneider, 3 Schwarz
    int punkte1 = 0;  ///< the points this game gave each player
    int punkte2 = 0;
    int stand1 = 0; ///< the running totals after it
    int stand2 = 0;
    Zaehlart art = Zaehlart::Normal;
    /// The game's record as text, for its review; empty where none was kept
    /// (a sheet from before records were kept with it).
    std::string protokoll{};
    bool operator==(const SpiellistenZeile&) const = default;
};

using Spielliste = std::vector<SpiellistenZeile>;

/// The running totals before the game of `zeile`, human first: a replay's
/// points never entered them.
std::pair<int, int> StandVorher(const SpiellistenZeile& zeile);

/// What the sheet's texts name: the players and the card set's suits.
struct ListenNamen {
    std::string mensch = "Anwender";
    std::string computer = "Computer";
    int kartensatz = 1;
};

/// The sheet's column headings, as the window and the export show them.
std::vector<std::string> SpiellistenKoepfe(const ListenNamen& namen);

/// The cells of one row, in the order of the headings.
std::vector<std::string> SpiellistenZellen(const SpiellistenZeile& zeile, const ListenNamen& namen);

/// The sheet as comma-separated values (RFC 4180): a heading line, one line
/// per game, CRLF line ends, fields quoted where they need it. A field that
/// a spreadsheet would take for a formula (a player's name starting with
/// "=", "+", "-" or "@") is prefixed with an apostrophe.
std::string SpiellisteCsv(const Spielliste& liste, const ListenNamen& namen);

} // namespace tarnolo
