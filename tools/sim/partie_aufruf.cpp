// The command lines of tarnolo-sim that play whole matches or score a
// finished position.

#include "echterspeicher.h"
#include "partie.h"

#include "game/bewertung.h"
#include "game/stellung.h"

#include <chrono>
#include <cstring>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <sstream>

namespace tarnolo {

namespace {

void hilfe() {
    std::cout << "Aufruf: tarnolo-sim --stellung DATEI --bewerten\n"
                 "        tarnolo-sim --partie [--partien N] [--punkte P] [--skatregeln] [--knapp] [--seed S]\n"
                 "                    [--speicher ORDNER [--fortsetzen]]\n";
}

/// The text with each line feed written as the two characters \n.
std::string einzeilig(const std::string& text) {
    std::string zeile;
    for (const char c : text) {
        zeile += c == '\n' ? std::string("\\n") : std::string(1, c);
    }
    return zeile;
}

int bewerten(const std::string& datei) {
    std::ifstream in(datei);
    if (!in) {
        std::cerr << datei << ": cannot be read\n";
        return 2;
    }
    std::stringstream text;
    text << in.rdbuf();
    Spielstand st;
    try {
        st = StellungLesen(text.str());
    } catch (const StellungFehler& f) {
        std::cerr << datei << ": " << f.what() << "\n";
        return 2;
    }
    if (st.Trumpf == 0 || st.StichZahl != 16) {
        std::cerr << datei << ": only a finished game (stichzahl 16) is scored\n";
        return 2;
    }
    const int punkte = SpielBewerten(st);
    std::cout << punkte << " " << einzeilig(st.ErgebnisText) << "\n";
    return 0;
}

void bilanzZeigen(const PartieEinstellungen& e, const PartieBilanz& b) {
    const auto je = [](long n, long von) { return von > 0 ? static_cast<double>(n) / static_cast<double>(von) : 0.0; };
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
    std::cout << "matches per second: " << je(b.partien, 1) / (b.sekunden > 0 ? b.sekunden : 1.0) << "\n";
    std::cout << "matches per CPU-second: " << je(b.partien, 1) / (b.cpuSekunden > 0 ? b.cpuSekunden : 1.0) << "\n";
}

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
    SpeicherPort& speicher = echt ? static_cast<SpeicherPort&>(meldend) : imSpeicher;
    PartieSimulator sim(einstellungen, speicher, std::cout);
    const PartieBilanz b = sim.spielen();
    bilanzZeigen(einstellungen, b);
    return b.fehler == 0 && b.ohneEntscheidung == 0 ? 0 : 1;
}

bool kommtVor(int argc, char** argv, const char* wort) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], wort) == 0) {
            return true;
        }
    }
    return false;
}

} // namespace

std::optional<int> PartieAufruf(int argc, char** argv) {
    const bool partie = kommtVor(argc, argv, "--partie");
    const bool bewerte = kommtVor(argc, argv, "--bewerten");
    if (!partie && !bewerte) {
        return std::nullopt;
    }
    PartieEinstellungen e;
    e.saat = static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    std::string speicherOrdner;
    std::string stellung;
    try {
        for (int i = 1; i < argc; ++i) {
            const std::string arg = argv[i];
            const bool wert = i + 1 < argc;
            if (arg == "--partie" || arg == "--bewerten") {
            } else if (arg == "--stellung" && wert) {
                stellung = argv[++i];
            } else if (arg == "--partien" && wert) {
                e.partien = std::stol(argv[++i]);
            } else if (arg == "--punkte" && wert) {
                e.punkte = std::stoi(argv[++i]);
                if (e.punkte < 1) {
                    throw std::out_of_range("punkte");
                }
            } else if (arg == "--seed" && wert) {
                e.saat = std::stoull(argv[++i]);
            } else if (arg == "--skatregeln") {
                e.skatregeln = true;
            } else if (arg == "--knapp") {
                e.verlauf = false;
            } else if (arg == "--speicher" && wert) {
                speicherOrdner = argv[++i];
            } else if (arg == "--fortsetzen") {
                e.fortsetzen = true;
            } else {
                throw std::invalid_argument(arg);
            }
        }
    } catch (const std::exception&) {
        hilfe();
        return 2;
    }
    if (bewerte) {
        if (partie || stellung.empty()) {
            hilfe();
            return 2;
        }
        return bewerten(stellung);
    }
    if (!stellung.empty() || (e.fortsetzen && speicherOrdner.empty())) {
        hilfe();
        return 2;
    }
    return partienSpielen(e, speicherOrdner);
}

} // namespace tarnolo
