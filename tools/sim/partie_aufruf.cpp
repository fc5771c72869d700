// The command lines of tarnolo-sim that play whole matches or score a
// finished position.

#include "argumente.h"
#include "echterspeicher.h"
#include "partie.h"
#include "stellungsdatei.h"

#include "model/bewertung.h"
#include "options/kopplungen.h"
#include "options/optionen.h"

#include <chrono>
#include <cstring>
#include <iomanip>
#include <iostream>
#include <limits>

namespace tarnolo {

namespace {

// Printed only after an argument error, so the usage goes to the error stream next to the message.
void hilfe(std::ostream& aus) {
    aus << "Aufruf: tarnolo-sim --stellung DATEI --bewerten\n"
           "        tarnolo-sim --partie [--partien N] [--punkte P] [--skatregeln] [--knapp] [--seed S]\n"
           "                    [--speicher ORDNER [--fortsetzen]]\n";
}

/// The text with each line feed written as the two characters \n.
std::string einzeilig(const std::string& text) {
    // Keeps the result text on the same output line as the points; for example, "a\nb" becomes a,
    // backslash, n, b.
    std::string zeile;
    for (const char c : text) {
        zeile += c == '\n' ? std::string("\\n") : std::string(1, c);
    }
    return zeile;
}

// Exits with 2 when the file cannot be read or NichtBewertbar gives a reason. Otherwise it prints
// the points under the file's own options and returns 0.
int bewerten(const std::string& datei) {
    const auto gelesen = StellungsdateiLesen(datei, std::cerr);
    if (!gelesen) {
        return 2;
    }
    // Copies the position and options out of the const read result.
    auto [st, opt] = *gelesen;
    if (const std::string warum = NichtBewertbar(st); !warum.empty()) {
        std::cerr << datei << ": " << warum << "\n";
        return 2;
    }
    const int punkte = SpielBewerten(st, WertungAus(opt));
    std::cout << punkte << " " << einzeilig(st.ErgebnisText) << "\n";
    return 0;
}

void bilanzZeigen(const PartieEinstellungen& e, const PartieBilanz& b) {
    // Returns 0 when there are no matches; for example, 250 games over 100 matches gives 2.50.
    const auto je = [](long n, long von) { return von > 0 ? static_cast<double>(n) / static_cast<double>(von) : 0.0; };
    // Fixed and precision only affect the doubles printed below; the long counts still print as
    // whole numbers.
    std::cout << std::fixed << std::setprecision(2);
    std::cout << "matches: " << b.partien << " to " << e.punkte << " points, "
              << (e.skatregeln ? "Skat rules" : "simple count") << "\n";
    std::cout << "games: " << b.spiele << " (" << je(b.spiele, b.partien) << " per match, shortest " << b.kuerzeste
              << ", longest " << b.laengste << ")\n";
    std::cout << "won by player 1: " << b.gewonnen[1] << ", by player 2: " << b.gewonnen[2] << "\n";
    std::cout << "decision games: " << b.entscheidungsspiele << ", drawn games: " << b.remis << "\n";
    std::cout << "highest winning score: " << b.hoechsterStand << "\n";
    std::cout << "matches ended without a winner or a decision game: " << b.ohneEntscheidung << "\n";
    std::cout << "rule violations: " << b.fehler << "\n";
    // A time of 0 is replaced by 1 second, so a run too short to time shows the plain match count.
    std::cout << "matches per second: " << je(b.partien, 1) / (b.sekunden > 0 ? b.sekunden : 1.0) << "\n";
    std::cout << "matches per CPU-second: " << je(b.partien, 1) / (b.cpuSekunden > 0 ? b.cpuSekunden : 1.0) << "\n";
}

// Without a folder the in-memory store is used. With a folder, a null store from
// EchtenSpeicherOeffnen means the build lacks Qt, and the run exits with 2.
int partienSpielen(const PartieEinstellungen& einstellungen, const std::string& speicherOrdner) {
    KopflosSpeicher imSpeicher;
    std::unique_ptr<SpeicherPort> echt;
    if (!speicherOrdner.empty()) {
        echt = EchtenSpeicherOeffnen(speicherOrdner);
        if (!echt) {
            std::cerr << "--speicher needs a build with Qt\n";
            return 2;
        }
    }
    MeldenderSpeicher meldend(echt ? *echt : imSpeicher, std::cout);
    // The reporting wrapper is used only for a real store, so in-memory runs print no
    // "gespeichert" lines.
    SpeicherPort& speicher = echt ? static_cast<SpeicherPort&>(meldend) : imSpeicher;
    PartieSimulator sim(einstellungen, speicher, std::cout);
    const PartieBilanz b = sim.spielen();
    bilanzZeigen(einstellungen, b);
    // Exits with 1 when any result broke the match rules or any match ended without a winner or a
    // decision game.
    return b.fehler == 0 && b.ohneEntscheidung == 0 ? 0 : 1;
}

// Scans every argument after the program name, option values included, and needs an exact match.
bool kommtVor(int argc, char** argv, const char* wort) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], wort) == 0) {
            return true;
        }
    }
    return false;
}

} // namespace

// kommtVor first decides whether this command line belongs here at all, so any other command line
// returns nullopt untouched. Only then is every argument parsed, and an unknown one becomes exit
// code 2.
std::optional<int> PartieAufruf(int argc, char** argv) {
    const bool partie = kommtVor(argc, argv, "--partie");
    const bool bewerte = kommtVor(argc, argv, "--bewerten");
    if (!partie && !bewerte) {
        return std::nullopt;
    }
    PartieEinstellungen e;
    // Without --seed the seed is the steady clock's tick count, so each run deals differently;
    // --seed in the loop overrides it.
    e.saat = static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    std::string speicherOrdner;
    std::string stellung;
    // --punkte is held to the range ZahlBereich gives for the Punkte option.
    const Bereich laengen = ZahlBereich(*OptionZuSchluessel("Punkte"));
    try {
        for (int i = 1; i < argc; ++i) {
            const std::string arg = argv[i];
            // An option that takes a value matches only when another argument follows. At the end
            // of argv it falls through to the error branch as incomplete.
            const bool wert = i + 1 < argc;
            // These were already detected by kommtVor; listing them here keeps them out of the
            // unknown-argument branch.
            if (arg == "--partie" || arg == "--bewerten") {
            } else if (arg == "--stellung" && wert) {
                stellung = argv[++i];
            } else if (arg == "--partien" && wert) {
                e.partien = ZahlArgument<long>(arg, argv[++i], 1, kHoechsteAnzahl);
            } else if (arg == "--punkte" && wert) {
                e.punkte = ZahlArgument(arg, argv[++i], laengen.von, laengen.bis);
            } else if (arg == "--seed" && wert) {
                e.saat = ZahlArgument(arg, argv[++i], std::uint64_t{0}, std::numeric_limits<std::uint64_t>::max());
            } else if (arg == "--skatregeln") {
                e.skatregeln = true;
            } else if (arg == "--knapp") {
                e.verlauf = false;
            } else if (arg == "--speicher" && wert) {
                speicherOrdner = argv[++i];
            } else if (arg == "--fortsetzen") {
                e.fortsetzen = true;
            } else {
                throw ArgumentFehler("unknown or incomplete argument '" + arg + "'");
            }
        }
        // The two modes exclude each other. Options such as --punkte are still parsed in
        // --bewerten mode but are not used there.
        if (bewerte && (partie || stellung.empty())) {
            throw ArgumentFehler("--bewerten needs --stellung and goes without --partie");
        }
        // --fortsetzen needs a store folder, since it begins with the match stored there.
        if (!bewerte && (!stellung.empty() || (e.fortsetzen && speicherOrdner.empty()))) {
            throw ArgumentFehler("--partie goes without --stellung, and --fortsetzen needs --speicher");
        }
    } catch (const ArgumentFehler& f) {
        std::cerr << "tarnolo-sim: " << f.what() << "\n";
        hilfe(std::cerr);
        return 2;
    }
    if (bewerte) {
        return bewerten(stellung);
    }
    return partienSpielen(e, speicherOrdner);
}

} // namespace tarnolo
