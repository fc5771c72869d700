// tarnolo-sim: plays games headless and prints what happened, or answers
// for one position file what the computer player would do there.

#include "argumente.h"
#include "paarung.h"
#include "partie.h"
#include "simulator.h"
#include "stellungsdatei.h"

#include "computer/computerspieler.h"
#include "computer/meister.h"
#include "options/optionen.h"

#include <chrono>
#include <iomanip>
#include <iostream>
#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

// Prints the usage to the stream it is given: stdout for --help, stderr after a wrong argument.
void hilfe(std::ostream& aus) {
    aus << "Aufruf: tarnolo-sim [--spiele N] [--seed S] [--verlauf]\n"
           "        tarnolo-sim --paarung A B [--spiele N] [--seed S]   (A, B: 1, 2, 3, 4, hellseher oder zufall)\n"
           "        tarnolo-sim --paarungen [--spiele N] [--seed S]     (2 gegen 1, 2 gegen zufall)\n"
           "        tarnolo-sim --stellung DATEI [--staerke 1|2|3|4] [--seed S]\n"
           "        tarnolo-sim --stellung DATEI --trumpfwahl VON BIS [--staerke 1|2|3|4] [--seed S]\n"
           "        tarnolo-sim --stellung DATEI --bewerten\n"
           "        tarnolo-sim --partie [--partien N] [--punkte P] [--skatregeln] [--knapp] [--seed S]\n"
           "                    [--speicher ORDNER [--fortsetzen]]\n";
}

// Failures of the card choice go to the error stream; the answer stays one line.
class FehlerAufStderr : public tarnolo::FehlerMelder {
public:
    void Programmfehler(int nummer) override { std::cerr << "Programmfehler Nr. " << nummer << "\n"; }
};

// Answers one position file with either the trump the strength would name between slots von and
// bis, or the slot of the card the computer player would play. It returns 2 for an unusable file
// or position, 1 when no card can be chosen, and 0 with the answer as the only line on stdout.
int stellungBeantworten(const std::string& datei, std::optional<int> staerke, std::optional<std::pair<int, int>> trumpf,
                        std::uint64_t saat) {
    const auto gelesen = tarnolo::StellungsdateiLesen(datei, std::cerr);
    if (!gelesen) {
        return 2;
    }
    // The structured binding copies the position and options, so --staerke changes only the copy
    // used here.
    auto [st, opt] = *gelesen;
    tarnolo::Zufall zufall(saat);
    if (staerke) {
        opt.OptStaerke = *staerke;
    }
    if (trumpf) {
        // A trump choice belongs before trump is named, so a position whose Trumpf is already set
        // is refused.
        if (st.Trumpf != 0) {
            std::cerr << datei << ": the trump choice needs a position without a trumpf line\n";
            return 2;
        }
        std::cout << tarnolo::TrumpfNachStaerke(st, opt, zufall, trumpf->first, trumpf->second) << "\n";
        return 0;
    }
    // Trumpf 0 means no trump is named yet, and a StichZahl above 15 is treated as past the last
    // trick.
    if (st.Trumpf == 0 || st.StichZahl > 15) {
        std::cerr << datei << ": a card is chosen only after trump is named and before the last trick is done\n";
        return 2;
    }
    FehlerAufStderr melder;
    tarnolo::Computerspieler computer(st, opt, zufall, melder);
    const int slot = computer.KarteWaehlen();
    if (slot == 0) {
        std::cerr << datei << ": the player to move has no open card\n";
        return 1;
    }
    std::cout << slot << "\n";
    return 0;
}

// Rate per thousand, or 0 when nothing was counted; for example, 3 failures in 1500 choices give
// 2.0.
double jeTausend(long n, long von) {
    return von > 0 ? 1000.0 * static_cast<double>(n) / static_cast<double>(von) : 0.0;
}

} // namespace

int main(int argc, char** argv) {
    // A value from PartieAufruf is the exit code of a run it handled itself; without one, the
    // arguments are parsed here.
    if (const auto antwort = tarnolo::PartieAufruf(argc, argv)) {
        return *antwort;
    }
    long spiele = 1000;
    // Without --seed the steady clock's tick count seeds the run, so only a given --seed repeats
    // it.
    std::uint64_t saat = static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    bool verlauf = false;
    std::string stellung;
    std::optional<int> staerke;
    std::optional<std::pair<int, int>> trumpfwahl;
    std::vector<std::pair<tarnolo::Teilnehmer, tarnolo::Teilnehmer>> paarungen;
    // --staerke accepts values from the lowest value of the Staerke option up to
    // kAlterMeisterStaerke.
    const tarnolo::Bereich staerken = tarnolo::ZahlBereich(*tarnolo::OptionZuSchluessel("Staerke"));
    try {
        for (int i = 1; i < argc; ++i) {
            const std::string arg = argv[i];
            if (arg == "--help") {
                hilfe(std::cout);
                return 0;
            }
            // Each option checks that its values follow before consuming them. An option missing
            // its value at the end falls through to the unknown-or-incomplete error.
            if (arg == "--spiele" && i + 1 < argc) {
                spiele = tarnolo::ZahlArgument<long>(arg, argv[++i], 1, tarnolo::kHoechsteAnzahl);
            } else if (arg == "--seed" && i + 1 < argc) {
                // Any 64-bit value is a valid seed, 0 included.
                saat =
                    tarnolo::ZahlArgument(arg, argv[++i], std::uint64_t{0}, std::numeric_limits<std::uint64_t>::max());
            } else if (arg == "--paarung" && i + 2 < argc) {
                tarnolo::Teilnehmer a;
                tarnolo::Teilnehmer b;
                // Each --paarung adds one pairing, so a single call can run several.
                if (!tarnolo::TeilnehmerLesen(argv[i + 1], a) || !tarnolo::TeilnehmerLesen(argv[i + 2], b)) {
                    throw tarnolo::ArgumentFehler("--paarung takes two players: 1, 2, 3, 4, hellseher or zufall");
                }
                i += 2;
                paarungen.emplace_back(a, b);
            } else if (arg == "--paarungen") {
                // This replaces any pairings given so far with strength 2 against strength 1 and
                // strength 2 against the random player (Teilnehmer 0).
                paarungen = {{tarnolo::Teilnehmer{2}, tarnolo::Teilnehmer{1}},
                             {tarnolo::Teilnehmer{2}, tarnolo::Teilnehmer{0}}};
            } else if (arg == "--verlauf") {
                verlauf = true;
            } else if (arg == "--stellung" && i + 1 < argc) {
                stellung = argv[++i];
            } else if (arg == "--staerke" && i + 1 < argc) {
                // Beyond the strengths of the options: the old Meister, for comparisons.
                staerke = tarnolo::ZahlArgument(arg, argv[++i], staerken.von, tarnolo::kAlterMeisterStaerke);
            } else if (arg == "--trumpfwahl" && i + 2 < argc) {
                const int von = tarnolo::ZahlArgument(arg, argv[++i], 1, tarnolo::kKarten);
                // bis uses von as its lower bound, so "--trumpfwahl 5 3" is refused with a range
                // of 5 to kKarten.
                const int bis = tarnolo::ZahlArgument(arg, argv[++i], von, tarnolo::kKarten);
                trumpfwahl = std::make_pair(von, bis);
            } else {
                throw tarnolo::ArgumentFehler("unknown or incomplete argument '" + arg + "'");
            }
        }
    } catch (const tarnolo::ArgumentFehler& f) {
        // Every argument error ends with the message, the usage and exit code 2.
        std::cerr << "tarnolo-sim: " << f.what() << "\n";
        hilfe(std::cerr);
        return 2;
    }
    // A position file takes precedence, so pairings, --spiele and --verlauf are then ignored.
    if (!stellung.empty()) {
        return stellungBeantworten(stellung, staerke, trumpfwahl, saat);
    }
    // These two options only affect a position answer, so giving them without --stellung is an
    // error.
    if (staerke || trumpfwahl) {
        std::cerr << "tarnolo-sim: --staerke and --trumpfwahl need --stellung\n";
        hilfe(std::cerr);
        return 2;
    }
    if (!paarungen.empty()) {
        bool gut = true;
        for (const auto& [a, b] : paarungen) {
            // gut stays on the right so every pairing is still played after one fails.
            gut = tarnolo::PaarungSpielen(a, b, spiele, saat, std::cout) && gut;
            std::cout << "\n";
        }
        return gut ? 0 : 1;
    }
    tarnolo::Simulator sim(saat);
    // nullptr turns the game log off; with --verlauf the log goes to stdout ahead of the summary.
    const auto e = sim.spielen(spiele, verlauf ? &std::cout : nullptr);
    std::cout << std::fixed << std::setprecision(1);
    std::cout << "games: " << e.spiele << "\n";
    // The guards avoid dividing by zero when no time or no game was measured.
    std::cout << "games per second: " << (e.sekunden > 0 ? e.spiele / e.sekunden : 0.0) << "\n";
    std::cout << "games per CPU-second: " << (e.cpuSekunden > 0 ? e.spiele / e.cpuSekunden : 0.0) << "\n";
    std::cout << "won by player 1: " << (e.spiele > 0 ? 100.0 * e.gewonnenVonSpieler1 / e.spiele : 0.0) << "%\n";
    std::cout << "illegal plays: " << e.illegaleZuege << "\n";
    std::cout << "bad point totals: " << e.falscheAugensummen << "\n";
    std::cout << std::setprecision(3);
    std::cout << "failures per 1000 choices: " << jeTausend(e.programmfehler, e.kartenwahlen) << "\n";
    std::cout << "random fallbacks per 1000 choices: " << jeTausend(e.zufallskarten, e.kartenwahlen) << "\n";
    // The digest is printed as 16 zero-padded hex digits, and the stream switches back to decimal
    // afterwards.
    std::cout << "digest of all plays: " << std::hex << std::setw(16) << std::setfill('0') << e.zugPruefsumme
              << std::dec << "\n";
    // Only illegal plays or wrong point totals give exit code 1; failures and random fallbacks are
    // reported but do not change it.
    return e.illegaleZuege == 0 && e.falscheAugensummen == 0 ? 0 : 1;
}
