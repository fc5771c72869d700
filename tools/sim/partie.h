#pragma once
// Plays whole matches headless through the real flow: the computer player on
// both sides, the match result windows answered as a player would (a tie is
// settled by a decision game), every game scored, added, stored and checked.

#include "flow/kopflos.h"
#include "flow/spiel.h"
#include "options/optionen.h"

#include <cstdint>
#include <iosfwd>
#include <memory>
#include <optional>

namespace tarnolo {

struct PartieEinstellungen {
    long partien = 100;
    int punkte = 30;         ///< OptPunkte
    bool skatregeln = false; ///< OptSkatregeln
    bool verlauf = true;     ///< print every game and every match end
    bool fortsetzen = false; ///< begin with the stored match instead of a new one
    std::uint64_t saat = 1;
};

struct PartieBilanz {
    long partien = 0;
    long spiele = 0;
    long gewonnen[3] = {0, 0, 0}; ///< matches won by player 1 and 2
    long entscheidungsspiele = 0;
    long remis = 0;
    long ohneEntscheidung = 0; ///< match ends with neither a winner nor a decision game
    long fehler = 0;           ///< results that break the match rules
    long kuerzeste = 0;        ///< games of the shortest and the longest match
    long laengste = 0;
    long hoechsterStand = 0; ///< the highest final score of a winner
    double sekunden = 0;
    double cpuSekunden = 0; ///< processor time of the process
};

class PartieSimulator : public SpielBeobachter {
public:
    /// The store takes the match after every game; `aus` gets the course.
    PartieSimulator(const PartieEinstellungen& einstellungen, SpeicherPort& speicher, std::ostream& aus);
    ~PartieSimulator() override;

    PartieBilanz spielen();

    void spielBeendet() override;

private:
    class Dialoge;
    friend class Dialoge;

    ErgebnisKnopf spielErgebnis(const ErgebnisFenster& fenster);
    ErgebnisKnopf endabrechnung(const EndabrechnungFenster& fenster);
    /// Checks and prints the game just scored; `gespeichert` is what the
    /// store must hold now.
    void spielZeile(const char* wie, const GespeichertePartie& gespeichert);
    void pruefen(bool ok, const char* was);

    PartieEinstellungen einstellungen_;
    std::ostream& aus_;
    Spielstand st_;
    Optionen opt_;
    Zufall zufall_;
    KopflosTisch tisch_;
    std::unique_ptr<Dialoge> dialoge_;
    KopflosKlang klang_;
    KopflosUhr uhr_;
    SpeicherPort& speicher_;
    std::unique_ptr<Spiel> spiel_;
    PartieBilanz bilanz_;
    int vorher_[3] = {0, 0, 0}; ///< match points before the game was scored
    long spieleDerPartie_ = 0;
    bool neuePartieErwartet_ = false;
};

/// Answers `--partie ...` and `--stellung DATEI --bewerten`: the exit code,
/// or nothing for any other command line.
std::optional<int> PartieAufruf(int argc, char** argv);

/// A store that writes one line "gespeichert P1 P2 SpielNr Vorhand" to the
/// stream before each sync, so a test that kills the program can tell which
/// match states the file may hold.
class MeldenderSpeicher : public SpeicherPort {
public:
    MeldenderSpeicher(SpeicherPort& innen, std::ostream& aus) : innen_(innen), aus_(aus) {}
    std::string lesen(const std::string& schluessel, const std::string& vorgabe) const override {
        return innen_.lesen(schluessel, vorgabe);
    }
    void schreiben(const std::string& schluessel, const std::string& wert) override {
        innen_.schreiben(schluessel, wert);
    }
    bool synchronisieren() override;

private:
    SpeicherPort& innen_;
    std::ostream& aus_;
};

} // namespace tarnolo
