// Scoring a finished position read from any text: a position the scoring
// takes gives a winner, points within what a game can bring and a result
// text, by either scheme.

#include "fuzz_pruefen.h"

#include "flow/stellung.h"
#include "model/bewertung.h"
#include "options/kopplungen.h"

#include <cstddef>
#include <cstdint>
#include <string>

using namespace tarnolo;
using fuzz::pruefen;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    Stellung gelesen;
    try {
        gelesen = StellungLesen(std::string(reinterpret_cast<const char*>(daten), groesse));
    } catch (const StellungFehler&) {
        return 0;
    }
    if (!NichtBewertbar(gelesen.st).empty()) {
        return 0;
    }
    for (const bool skatregeln : {false, true}) {
        Spielstand st = gelesen.st;
        Optionen opt = gelesen.opt;
        opt.OptSkatregeln = skatregeln;
        const Wertung wertung = WertungAus(opt);
        const int gewinner = Gewinner(st, wertung);
        pruefen(gewinner >= 0 && gewinner <= 2, "the winner is a player or a draw");
        pruefen(gewinner != 0 || !skatregeln, "Skat rules know no draw");
        const int punkte = SpielBewerten(st, wertung);
        pruefen(punkte >= 1 && punkte <= kHoechsterSpielwert, "a game brings 1 to kHoechsterSpielwert points");
        pruefen(!st.ErgebnisText.empty(), "the result has a text");
        const int letztes = LetztesSpielText(st, wertung, punkte);
        pruefen(letztes >= 1 && letztes <= kHoechsterSpielwert, "the last game of a match brings its points");
        pruefen(!st.ErgebnisText.empty(), "the last game has a text");
    }
    return 0;
}
