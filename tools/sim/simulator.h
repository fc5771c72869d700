#pragma once
// Plays whole games headless through the real flow, with the computer player
// choosing the cards of both sides, and counts what went on.

#include "flow/kopflos.h"
#include "flow/spiel.h"
#include "flow/stellung.h"

#include <array>
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <memory>
#include <vector>

namespace tarnolo {

struct SimErgebnis {
    long spiele = 0;
    long gewonnenVonSpieler1 = 0;
    long illegaleZuege = 0;
    long falscheAugensummen = 0;
    long kartenwahlen = 0;
    long programmfehler = 0;
    long zufallskarten = 0; ///< card choices left to the random fallback
    double sekunden = 0;    ///< wall-clock time
    double cpuSekunden = 0; ///< processor time of the process, which a loaded machine does not stretch
    long gewonnenVonSpieler2 = 0;
    long punkteSpieler1 = 0; ///< match points the scoring gave each player
    long punkteSpieler2 = 0;
    std::uint64_t blattPruefsumme = 0; ///< over every deal and forehand, in order (trump is played, not dealt)
    std::uint64_t zugPruefsumme = 0;   ///< over every card played, in order: equal runs play alike
    /// Per game, when asked for: match points of player 1 minus those of player 2.
    std::vector<std::int16_t> bilanz;
};

/// Chooses the cards of one seat in place of the game's own computer player.
class Sitzspieler {
public:
    virtual ~Sitzspieler() = default;
    /// The slot to play for SpielerAmZug, who sits on this seat.
    virtual int karteWaehlen() = 0;
    /// The trump this seat names as forehand from its open cards in slots
    /// von..bis; 0 leaves it to the game's own choice for OptStaerke.
    virtual int trumpfWaehlen(int /*von*/, int /*bis*/) { return 0; }
};

class Simulator : public SpielBeobachter {
public:
    explicit Simulator(std::uint64_t saat);
    ~Simulator() override;

    Spielstand& stand() { return st_; }
    Optionen& optionen() { return opt_; }
    Spiel& spiel() { return *spiel_; }

    /// Plays n games; with `verlauf` each trick is printed to `aus`.
    SimErgebnis spielen(long n, std::ostream* verlauf = nullptr);

    void karteGespielt(int slot) override;
    void stichBeendet() override;
    void spielBeendet() override;
    int karteVorgeben() override;
    int trumpfVorgeben() override;

    /// Seats another player on seat 1 or 2 (nullptr: the game's computer player).
    void sitzBesetzen(int spieler, Sitzspieler* sitz) { sitze_[static_cast<std::size_t>(spieler)] = sitz; }
    /// Keeps the balance of every game in SimErgebnis::bilanz.
    void bilanzMerken(bool merken) { bilanzMerken_ = merken; }

private:
    class ZaehlDialoge;

    Spielstand st_;
    Optionen opt_;
    Zufall zufall_;
    KopflosTisch tisch_;
    std::unique_ptr<ZaehlDialoge> dialoge_;
    KopflosKlang klang_;
    KopflosUhr uhr_;
    KopflosSpeicher speicher_;
    std::unique_ptr<Spiel> spiel_;
    SimErgebnis ergebnis_;
    std::ostream* verlauf_ = nullptr;
    std::string stichText_;
    std::array<Sitzspieler*, 3> sitze_{};
    bool bilanzMerken_ = false;
};

} // namespace tarnolo
