#pragma once
// The exact end of a game. With every card's place known (the real table,
// or one arrangement the look-ahead dealt onto the covered slots) it finds
// the best play of both sides to the sixteenth trick and the value of the
// end so reached for either player, by the scoring in force: the match
// points with the thresholds that move them (the game won, Schneider,
// Schwarz) and the card points that break near ties (SpielWertFuer).
//
// The search does not look at the whole value at every node. What the rest
// of the game brings player 1 is counted as one number,
//     32 x the card points player 1 takes from now on
//     + 1 if he takes his first trick of the game, - 1 if player 2 does,
// the first tricks counting only while Schwarz counts. The value of the end
// rises with that number whatever came before: more card points are never
// worse for player 1, and with the points equal his own first trick can
// only save him from Schwarz and the other's can only save the other. Best
// play for the number is therefore best play for the value. The number of a
// position does not depend on how it was reached, once the position names
// who is still without a trick, so a table keyed by the cards still in
// play, the player to lead and those without a trick remembers it.
//
// The search is alpha-beta over whole tricks (the lead, then every answer
// the rules allow): the table's best lead of a position first, then the
// leads that win their trick for sure, the richest before, and the answers
// that take the trick. Of two lower cards of one player that play alike
// (one suit, the same points, no card in play ranking between them) only
// one is tried.

#include "model/bewertung.h"
#include "model/spielstand.h"

#include <array>
#include <cstdint>
#include <vector>

namespace tarnolo {

class Loeser {
public:
    /// The table remembers up to 2^tabellenBits positions.
    explicit Loeser(int tabellenBits = 16);

    /// Takes the arrangement of `st` (every card's slot, the trump, the
    /// forehand) and the scoring in force. What the search learned stays as
    /// long as both are the ones it had before.
    void vorbereiten(const Spielstand& st, const Wertung& wertung);

    /// The value for player p of the game on `st` (the arrangement given to
    /// vorbereiten, a card to play) with best play of both sides.
    double Wert(const Spielstand& st, int p);
    /// The same once the player to move has played `slot`, which the rules allow.
    double WertNach(const Spielstand& st, int slot, int p);
    /// The best card for the player to move: the lowest slot among equals.
    int BesteKarte(const Spielstand& st);
    /// Wert when it is above `schranke`; otherwise a value not above it,
    /// found with less search.
    double WertUeber(const Spielstand& st, int p, double schranke);

    /// Positions searched since the Loeser was made.
    long knoten() const { return knoten_; }

private:
    struct Eintrag {
        std::uint32_t rest = 0;
        std::uint32_t generation = 0;
        std::int16_t unten = 0; ///< the value is at least this
        std::int16_t oben = 0;  ///< and at most this
        std::int8_t art = 0;    ///< the player to lead times 4 plus the players without a trick
        std::int8_t beste = 0;  ///< slot of the best lead found, 0 if none
    };
    struct Wurzel; // the position of a Spielstand in the search's terms
    struct Zug {
        int slot = 0;
        int wert = 0;
    };

    Wurzel wurzel(const Spielstand& st);
    /// The best allowed card and what the rest brings after it; slot 0 if none.
    Zug besterZug(const Wurzel& w, int alpha, int beta);
    int restWert(const Wurzel& w, int slot, int alpha, int beta);
    double endWert(const Wurzel& w, int rest, int p);

    // What the rest of the game brings player 1 as the search counts it,
    // exact inside the window alpha..beta and a bound outside it. `ohne`
    // names the players still without a trick, `augen` the card points
    // still to take.
    int ausspielen(std::uint32_t rest, int amZug, int ohne, int augen, int alpha, int beta);
    int bedienen(std::uint32_t rest, int karte, int ohne, int augen, int alpha, int beta);
    int stichEnde(std::uint32_t rest, int karte, int antwort, int ohne, int augen, int alpha, int beta);
    bool gleichwertig(int karte, std::uint32_t versucht, std::uint32_t imSpiel) const;
    int ausspielReihe(std::uint32_t karten, std::uint32_t rest, int amZug, std::array<int, 16>& reihe) const;
    int antwortReihe(std::uint32_t karten, int karte, std::array<int, 16>& reihe) const;
    bool gewinntFolger(int fuehrend, int folgend) const {
        return farbe_[fuehrend] == farbe_[folgend] ? rang_[folgend] > rang_[fuehrend] : farbe_[folgend] == trumpf_;
    }
    std::uint32_t offen(std::uint32_t rest) const;
    std::uint32_t erlaubt(std::uint32_t rest, int karte, int spieler) const;
    Eintrag& eintrag(std::uint32_t rest, int amZug, int ohne);

    // The arrangement, per slot 1..32.
    std::array<int, kKarten + 1> farbe_{};
    std::array<int, kKarten + 1> rang_{};
    std::array<int, kKarten + 1> augen_{};
    std::array<std::uint32_t, 3> besitz_{}; ///< slots of player 1 and 2
    std::array<std::uint32_t, 6> farben_{}; ///< slots of suit group 1..5
    int trumpf_ = 0;

    Spielstand ende_; ///< the arrangement, to score ends on
    Wertung wertung_; ///< the scoring in force
    std::vector<Eintrag> tabelle_;
    std::uint32_t maske_ = 0;
    std::uint32_t generation_ = 0;
    long knoten_ = 0;
};

} // namespace tarnolo
