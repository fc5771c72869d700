// tarnolo-sim: plays games headless and prints what happened.

#include "simulator.h"

#include <chrono>
#include <cstring>
#include <iomanip>
#include <iostream>
#include <string>

namespace {

void hilfe() {
    std::cout << "Aufruf: tarnolo-sim [--spiele N] [--seed S] [--verlauf]\n";
}

} // namespace

int main(int argc, char** argv) {
    long spiele = 1000;
    std::uint64_t saat = static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    bool verlauf = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--spiele" && i + 1 < argc) {
            spiele = std::stol(argv[++i]);
        } else if (arg == "--seed" && i + 1 < argc) {
            saat = std::stoull(argv[++i]);
        } else if (arg == "--verlauf") {
            verlauf = true;
        } else {
            hilfe();
            return arg == "--help" ? 0 : 2;
        }
    }
    tarnolo::Simulator sim(saat);
    const auto e = sim.spielen(spiele, verlauf ? &std::cout : nullptr);
    std::cout << std::fixed << std::setprecision(1);
    std::cout << "games: " << e.spiele << "\n";
    std::cout << "games per second: " << (e.sekunden > 0 ? e.spiele / e.sekunden : 0.0) << "\n";
    std::cout << "won by player 1: " << (e.spiele > 0 ? 100.0 * e.gewonnenVonSpieler1 / e.spiele : 0.0) << "%\n";
    std::cout << "illegal plays: " << e.illegaleZuege << "\n";
    std::cout << "bad point totals: " << e.falscheAugensummen << "\n";
    return e.illegaleZuege == 0 && e.falscheAugensummen == 0 ? 0 : 1;
}
