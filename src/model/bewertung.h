#pragma once
// Scoring a finished game: who won, by which stage, the game value by the
// simple count or by Skat rules, and the result texts in the language in use.
// Pure functions of the table and the scoring rules in force; the texts go to
// ErgebnisText.

#include "model/spielstand.h"

#include <string>

namespace tarnolo {

/// The rules a game is scored by and the names its texts use, as the options
/// in force give them (the options make them, and apply their couplings).
struct Wertung {
    bool skatregeln = false; ///< by Skat rules instead of the simple count
    bool schneider = true;   ///< the simple count scores Schneider
    bool schwarz = true;     ///< the simple count scores Schwarz
    bool remis = true;       ///< a 60:60 game is a draw
    bool soPuGrand = false;  ///< a Grand brings one point more by the simple count
    int partieLaenge = 30;   ///< the points that end a match
    int kartensatz = 1;      ///< 1 French, 2 German names
    std::string computerName = "Computer";
};

/// Which figure the game result window shows the human who was forehand:
/// none, figur(1) who grieves, figur(2) who cheers.
enum class Figur { Keine = 0, Verloren = 1, Gewonnen = 2 };

/// The most points one game can bring: Kreuz with all eleven top trumps and
/// Schwarz (12 x 14), or a Grand with all four jacks and Schwarz (24 x 7), by
/// Skat rules; the simple count gives at most 5.
inline constexpr int kHoechsterSpielwert = 168;

/// Why the position is no finished game that can be scored (trump named, 16
/// tricks, 120 card points taken); empty when it is one.
std::string NichtBewertbar(const Spielstand& st);

/// 1 or 2 for the player with more card points; at 60:60 a draw (0) where
/// draws count, otherwise the player who was not forehand.
int Gewinner(const Spielstand& st, const Wertung& w);

/// 0 plain, 2 Schneider (90 card points or more), 3 Schwarz (all 16 tricks
/// and 120 card points).
int GewinnStufe(const Spielstand& st, int spieler);

/// Base value of the trump: 9, 10, 11, 12 for Karo .. Kreuz, 24 for Grand.
int Grundwert(const Spielstand& st);

/// True when the forehand's 16 cards hold the highest jack ("mit").
bool MitOberstem(const Spielstand& st);

/// The top trumps the forehand holds ("mit") or lacks ("ohne") in a row from
/// the highest jack down: 1..11, in a Grand at most 4.
int SpitzenZaehlen(const Spielstand& st, bool mit);

/// The points of the game, by the simple count or Skat rules; builds
/// ErgebnisText. A draw gives 1 to each player.
int SpielBewerten(Spielstand& st, const Wertung& w);

/// The same points without the text, for a look ahead that plays games to
/// their end many times.
int SpielPunkte(const Spielstand& st, const Wertung& w);

/// The figure of the game result window when the human was forehand: the
/// winner's when the result's sentence says "gewonnen", the loser's when it
/// says "verloren". A suit game that the human wins with Schneider or Schwarz
/// by the simple count says the stage was reached instead, and a draw says
/// neither: both show no figure.
Figur FigurDesErgebnisses(const Spielstand& st, const Wertung& w);

/// Builds ErgebnisText about the last game of a match; gives the points it
/// brought (`punkte` from SpielBewerten with Skat rules, the simple count
/// otherwise).
int LetztesSpielText(Spielstand& st, const Wertung& w, int punkte);

/// "Partie endet bei 30 Punkten" (" Punkt" for a match of one point).
std::string PartieLaengeText(int partieLaenge);

} // namespace tarnolo
