#pragma once
// The record of one game: everything needed to deal it again and play it to
// where it stands. The running game is kept by writing its record after
// every move; continuing, taking back and reviewing all replay it.
//
// Its text, one fact per line, versioned by the first line:
//
//   Tarnolo-Spiel 1
//   blatt 123456789          the deal number
//   spiel 5                  the game's number in the match
//   punkte 12 7              the match points before the game
//   vorhand 1
//   wiederholung             the game is a replay (the same cards again, a
//                            deal chosen by number): it changes neither the
//                            match score nor the statistics
//   zurueckgenommen          a card of the human was taken back in the game
//   option Staerke 2         every option in force, as the settings store
//                            holds it (control characters and % as %XX)
//   karten HeA Ka10 ...      the card of slots 1..32 as dealt
//   trumpf Herz              once named: Karo, Herz, Pik, Kreuz or Grand
//   zug 25 mensch            every card in order: its slot and who chose it
//                            (mensch, tip: the card the tip showed,
//                            automatik: the computer for the human, computer)
//   abgekuerzt               the human gave the rest of the game away
//
// The reader checks the record as the game would: the cards must be the deal
// of its number and every play legal at its point. It refuses anything else
// with a ProtokollFehler naming the line, and never replays half a record.

#include "model/spielstand.h"
#include "model/uebersetzen.h"
#include "options/optionen.h"

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace tarnolo {

/// Who chose a card of the record.
enum class Herkunft { Mensch, Tip, Automatik, Computer };

struct ProtokollZug {
    int slot = 0;
    Herkunft herkunft = Herkunft::Mensch;
    bool operator==(const ProtokollZug&) const = default;
};

struct Spielprotokoll {
    std::uint32_t blattnummer = 0;
    int spielNr = 0; ///< the game's number in the match, 1 for the first
    int punkte1 = 0; ///< the match points before the game
    int punkte2 = 0;
    int vorhand = 0;
    Optionen optionen; ///< the options in force
    SlotTabelle karten;
    int trumpf = 0; ///< 0 while trump is not named
    std::vector<ProtokollZug> zuege;
    bool abgekuerzt = false;
    bool wiederholung = false;    ///< a replay: the match and the statistics leave it out
    bool zurueckgenommen = false; ///< a card was taken back during the game
};

/// The version the first line names; a record of another version is refused.
inline constexpr int kProtokollVersion = 1;

class ProtokollFehler : public std::runtime_error {
public:
    ProtokollFehler(int zeile, const std::string& was)
        : std::runtime_error(Einsetzen(Uebersetzen("Protokoll", "Zeile %1: %2"), {std::to_string(zeile), was})),
          zeile_(zeile) {}
    int zeile() const { return zeile_; }

private:
    int zeile_;
};

/// The record's text.
std::string ProtokollText(const Spielprotokoll& protokoll);

/// The record of the text; throws ProtokollFehler at the first line that is
/// not one of a record this program would write.
Spielprotokoll ProtokollLesen(const std::string& text);

/// The table after the record's first `zuege` plays, as the game had it:
/// the deal with lower cards covered, trump, the cards played, the trick on
/// the table, card points and tricks. For a record the reader took.
Spielstand ProtokollTisch(const Spielprotokoll& protokoll, std::size_t zuege);

/// The record without its last plays: the human's last card (or the
/// automatic play's, or the tip's) and the computer's answers that followed
/// it, marked as taken back. Nothing when the record holds no card of the
/// human's side or the game has ended.
std::optional<Spielprotokoll> OhneLetztenMenschenzug(const Spielprotokoll& protokoll);

/// Plays the card in `slot` on the table as the game does: into the trick,
/// and a complete trick to its winner with its card points.
void ZugAusfuehren(Spielstand& st, int slot);

/// True when the record's game has ended: 16 tricks played or shortened.
bool ProtokollBeendet(const Spielprotokoll& protokoll);

} // namespace tarnolo
