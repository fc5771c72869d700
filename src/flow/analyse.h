#pragma once
// The Meister as a teacher: it goes through a finished game and, for every
// decision of the human (naming trump as forehand, and every card he chose
// himself), estimates what each choice he had would have brought on average,
// judged only from what he could see at that moment. A decision whose
// choice brought clearly less than the best one is marked costly.
//
// The estimates come from the Meister's random deals of the cards the human
// could not see, with more deals than it takes in play, so they carry noise
// of a few hundredths of a point; the seed of each decision follows from the
// deal number and the move alone, so a game is judged the same every time.

#include "computer/meister.h"
#include "flow/spielprotokoll.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace tarnolo {

/// A decision is costly from this loss on, in match points.
inline constexpr double kTeuerAb = 0.25;

/// One decision of the human with more than one choice.
struct Entscheidung {
    std::size_t zug = 0;         ///< the plays of the record before it; the trump choice is before play 0
    bool trumpfwahl = false;     ///< naming trump, not a card
    int gewaehlt = 0;            ///< the slot played, or the trump named (1..4, 5 Grand)
    int beste = 0;               ///< the choice with the best estimate
    double verlust = 0;          ///< how much less the choice brought than the best one, >= 0
    bool teuer = false;          ///< verlust reaches kTeuerAb
    std::vector<Wahlwert> werte; ///< every choice the human had with its estimate
};

struct SpielAnalyse {
    std::vector<Entscheidung> entscheidungen;
    int teure = 0;           ///< decisions marked costly
    double verlustSumme = 0; ///< the estimated loss of the costly decisions together
    bool abgebrochen = false;
};

/// How the analysis looks ahead: deals of the hidden cards per decision.
inline constexpr Meister::Denkweise kAnalyseDenkweise{96, 7, 10, 128, 6};

/// Judges the card the player to move played in `slot` on `st` from what he
/// could see; `saat` seeds the deals.
Entscheidung KarteBeurteilen(const Spielstand& st, const Optionen& opt, int slot, std::uint64_t saat);
/// Judges the trump `trumpf` named by the forehand on the table as dealt,
/// who saw the open cards of slots von..bis.
Entscheidung TrumpfBeurteilen(const Spielstand& st, const Optionen& opt, int trumpf, int von, int bis,
                              std::uint64_t saat);

/// Asked before each decision with the decisions done and all of them;
/// false stops the analysis.
using AnalyseFortschritt = std::function<bool(int erledigt, int gesamt)>;

/// Goes through the finished game of the record (read by ProtokollLesen).
SpielAnalyse SpielAnalysieren(const Spielprotokoll& protokoll, const AnalyseFortschritt& weiter = {});

/// What the window says of a costly decision: "Herz Ass hätte im Mittel
/// 0,4 Punkte mehr gebracht." with the card names of `kartensatz`.
std::string VerlustText(const Entscheidung& e, int kartensatz, const SlotTabelle& karten);
/// The summary: how many costly decisions and their loss together.
std::string AnalyseZusammenfassung(const SpielAnalyse& analyse);

} // namespace tarnolo
