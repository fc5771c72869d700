#pragma once
// The player's statistics and the match's score sheet: what a finished game
// or match changes in the counters, the streaks and the best and worst game,
// and the rows of the sheet with their running totals. Counting happens once
// per game: a game remembers its identity, so one that ends a second time
// (continued after a crash in the instant between two writes) changes nothing.

#include "flow/ports.h"
#include "flow/spielliste.h"

#include <array>
#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace tarnolo {

/// Games won, lost and drawn by the human.
struct Ausgaenge {
    int gewonnen = 0;
    int verloren = 0;
    int remis = 0;
    int anzahl() const { return gewonnen + verloren + remis; }
    bool operator==(const Ausgaenge&) const = default;
};

/// One remarkable game: its value for the human (points won minus points
/// lost), the human's card points, trump and deal number (0: none yet).
struct Merkspiel {
    int wert = 0;
    int augen = 0;
    int trumpf = 0;
    std::int64_t blatt = 0;
    bool vorhanden() const { return blatt != 0; }
    bool operator==(const Merkspiel&) const = default;
};

/// The counters of one group of games.
struct Statistikzaehler {
    Ausgaenge spiele;
    Ausgaenge alsVorhand;
    Ausgaenge alsHinterhand;
    std::array<Ausgaenge, 5> nachTrumpf{}; ///< Karo, Herz, Pik, Kreuz, Grand
    int schneiderGegeben = 0;              ///< the human won with Schneider
    int schneiderBekommen = 0;             ///< the computer did
    int schwarzGegeben = 0;
    int schwarzBekommen = 0;
    std::int64_t augenSumme = 0; ///< the human's card points over all games
    Ausgaenge partien;
    int spielSerie = 0; ///< games won in a row up to the last one
    int laengsteSpielSerie = 0;
    int partieSerie = 0;
    int laengstePartieSerie = 0;
    Merkspiel bestes;
    Merkspiel schlechtestes;

    /// The human's average card points per game; 0 without games.
    double augenSchnitt() const;
    bool operator==(const Statistikzaehler&) const = default;
};

/// Which games a group of counters holds: one kind of game, one strength of
/// the computer (0: every strength) and one scoring scheme (0: both,
/// 1 the simple count, 2 Skat rules).
struct Fach {
    Zaehlart art = Zaehlart::Normal;
    int staerke = 0;
    int wertung = 0;
    auto operator<=>(const Fach&) const = default;
};

/// A match as the settings store keeps it: games played and both scores.
struct Matchstand {
    int spielNr = 0;
    int punkte1 = 0;
    int punkte2 = 0;
    bool operator==(const Matchstand&) const = default;
};

/// Everything the counting needs to know about a finished game.
struct Spielereignis {
    Zaehlart art = Zaehlart::Normal;
    int staerke = 2;
    bool skatregeln = false;
    std::int64_t blatt = 0;
    int spielNr = 0;
    int vorher1 = 0; ///< the match points before the game
    int vorher2 = 0;
    int vorhand = 1;
    int trumpf = 1;
    int augen1 = 0;
    int augen2 = 0;
    int gewinner = 0;
    int stufe = 0;
    int punkte = 0; ///< the game's points (each player's in a draw)
    /// The match this game ended, unless it ended in a tie.
    std::optional<PartieAusgang> partie;
    /// The game's record as text, kept with its row of the score sheet.
    std::string protokoll{};
};

/// The human's and the computer's card points of one recent game.
struct Augenpaar {
    int mensch = 0;
    int computer = 0;
    bool operator==(const Augenpaar&) const = default;
};

/// How many recent games the card-point chart shows.
inline constexpr std::size_t kAugenVerlauf = 20;

struct Statistik {
    std::map<Fach, Statistikzaehler> faecher;
    std::deque<Augenpaar> augenVerlauf; ///< the last games counted, oldest first
    Spielliste spielliste;
    /// The identity of the last game counted: deal, game number and the
    /// match score before it.
    std::array<std::int64_t, 4> zuletzt{};
    /// The last match counted as ended, as the store held it before its last
    /// game and after it; cleared by the next game.
    std::optional<std::array<Matchstand, 2>> beendetePartie;
    bool operator==(const Statistik&) const = default;

    /// The counters of a group; empty ones where no game was counted.
    Statistikzaehler zaehler(const Fach& fach) const;
};

/// Counts a finished game (and the match it ended) in its own group and in
/// the total of its kind, and writes its row of the score sheet. False, and
/// nothing changed, when this game was counted already.
bool SpielZaehlen(Statistik& s, const Spielereignis& e);

/// Counts a match that ended in a tie without a decision game, after its last
/// game was counted. False when it was counted already.
bool PartieUnentschiedenZaehlen(Statistik& s, const Spielereignis& letztesSpiel);

/// True when the stored match is one the statistics counted as ended: the
/// program died between counting it and clearing the store.
bool PartieGezaehlt(const Statistik& s, const Matchstand& gespeichert);

/// Clears the counters; the score sheet of the running match stays.
void StatistikZuruecksetzen(Statistik& s);

/// Keeps the sheet's rows up to game `spielNr` (0 clears it).
void SpiellisteKuerzen(Statistik& s, int spielNr);

/// A group of games the statistics window offers, with its German name.
struct StatistikGruppe {
    Fach fach;
    std::string name;
};

/// The groups to choose from: all normal games first, then each strength and
/// scheme, then the games with a take-back; every group that holds a game,
/// and the first always.
std::vector<StatistikGruppe> StatistikGruppen(const Statistik& s);

/// One figure of the window: what it counts and its value, as shown.
struct Kennzahl {
    std::string name;
    std::string wert;
};

/// The figures of one group, in the window's order.
std::vector<Kennzahl> Kennzahlen(const Statistikzaehler& z, const ListenNamen& namen);

/// The text the statistics are kept in, one fact per line.
std::string StatistikText(const Statistik& s);

class StatistikFehler : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The statistics of the text; throws StatistikFehler on anything that is
/// not a text StatistikText writes.
Statistik StatistikLesen(const std::string& text);

} // namespace tarnolo
