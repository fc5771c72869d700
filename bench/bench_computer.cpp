// How fast the computer player chooses a card, and how fast a whole game runs
// headless through the real flow with the computer on both sides.

#include "computer/computerspieler.h"
#include "computer/meister.h"
#include "computer/vorausspiel.h"
#include "flow/analyse.h"
#include "flow/kopflos.h"
#include "flow/spiel.h"
#include "model/mischen.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <ctime>
#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace tarnolo {
namespace {

/// A table without window, sound or waits, both sides played by the computer.
class KopflosePartie : public SpielBeobachter {
public:
    explicit KopflosePartie(std::uint64_t saat) : zufall_(saat), tisch_(st_), dialoge_(st_, opt_, zufall_) {
        opt_.OptAnimation = false;
        opt_.OptSprache = false;
        opt_.OptTon = false;
        spiel_ = std::make_unique<Spiel>(st_, opt_, Ports{tisch_, dialoge_, klang_, uhr_, speicher_}, zufall_);
        spiel_->ablauf.GeladenerKartensatz = opt_.OptKartensatz;
        spiel_->beobachten(this);
        spiel_->NeuePartieKlick();
    }

    /// Plays on until the current game is over and the next one is dealt.
    void spielZuEnde() {
        const long vorher = spiele_;
        while (spiele_ == vorher) {
            spiel_->KarteAusspielen(spiel_->computer().KarteWaehlen());
            spiel_->ComputerZug();
        }
    }

    /// Copies the table at every choice from trick `von` to trick `bis`.
    void stellungenSammeln(int von, int bis, std::vector<Spielstand>& aus) {
        sammeln_ = &aus;
        von_ = von;
        bis_ = bis;
        spielZuEnde();
        sammeln_ = nullptr;
    }

    void karteGespielt(int) override {
        if (sammeln_ != nullptr && st_.StichZahl >= von_ && st_.StichZahl <= bis_) {
            sammeln_->push_back(st_);
        }
    }
    void spielBeendet() override { ++spiele_; }

    /// The record of the game that ended last.
    const Spielprotokoll& letztesSpiel() const { return *spiel_->LetztesSpiel(); }

private:
    Spielstand st_;
    Optionen opt_;
    Zufall zufall_;
    KopflosTisch tisch_;
    KopflosDialoge dialoge_;
    KopflosKlang klang_;
    KopflosUhr uhr_;
    KopflosSpeicher speicher_;
    std::unique_ptr<Spiel> spiel_;
    long spiele_ = 0;
    std::vector<Spielstand>* sammeln_ = nullptr;
    int von_ = 0;
    int bis_ = 0;
};

class StummerMelder : public FehlerMelder {
public:
    void Programmfehler(int) override {}
};

/// Positions from a few seeded games (by default mid-game, tricks 3 to 12),
/// each with its own computer player at the given strength; `nurAusspielen`
/// keeps only the leads.
struct Stellungen {
    explicit Stellungen(bool nurAusspielen, int staerke = 2, int von = 3, int bis = 12) {
        KopflosePartie partie(20240601);
        std::vector<Spielstand> alle;
        for (int spiel = 0; spiel < 12; ++spiel) {
            partie.stellungenSammeln(von, bis, alle);
        }
        for (const Spielstand& st : alle) {
            if (!nurAusspielen || st.KartenImStich == 0) {
                tische.push_back(st);
            }
        }
        opt.OptStaerke = staerke;
        for (Spielstand& st : tische) {
            spieler.push_back(std::make_unique<Computerspieler>(st, opt, zufall, melder));
        }
    }
    std::deque<Spielstand> tische; // stable addresses for the players
    Optionen opt;
    Zufall zufall{7};
    StummerMelder melder;
    std::vector<std::unique_ptr<Computerspieler>> spieler;
};

void kartenwahl(benchmark::State& state, bool nurAusspielen) {
    Stellungen stellungen(nurAusspielen);
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(stellungen.spieler[i]->KarteWaehlen());
        i = i + 1 == stellungen.spieler.size() ? 0 : i + 1;
    }
    state.counters["Stellungen"] = static_cast<double>(stellungen.spieler.size());
}

void BM_Kartenwahl(benchmark::State& state) {
    kartenwahl(state, false);
}
BENCHMARK(BM_Kartenwahl);

void BM_KartenwahlAusspielen(benchmark::State& state) {
    kartenwahl(state, true);
}
BENCHMARK(BM_KartenwahlAusspielen);

/// Processor time of this thread: what one core spends, however loaded the
/// machine is.
double cpuMillisekunden() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) * 1e-6;
}

/// Adds the median, the 95th percentile and the slowest of the durations as
/// counters, their names ending in `zusatz`.
void verteilungZaehlen(benchmark::State& state, std::vector<double> dauer, const std::string& zusatz = "") {
    std::sort(dauer.begin(), dauer.end());
    const auto bei = [&dauer](double anteil) {
        return dauer[std::min(dauer.size() - 1, static_cast<std::size_t>(anteil * static_cast<double>(dauer.size())))];
    };
    if (!dauer.empty()) {
        state.counters["ms_median" + zusatz] = bei(0.5);
        state.counters["ms_p95" + zusatz] = bei(0.95);
        state.counters["ms_max" + zusatz] = dauer.back();
    }
}

/// Times every decision on its own and adds the distribution as counters;
/// returns the durations in the order of the decisions.
template <class Entscheidung> std::vector<double> einzelnGemessen(benchmark::State& state, Entscheidung entscheidung) {
    std::vector<double> dauer;
    for (auto _ : state) {
        const double vorher = cpuMillisekunden();
        entscheidung();
        dauer.push_back(cpuMillisekunden() - vorher);
    }
    verteilungZaehlen(state, dauer);
    return dauer;
}

/// Positions of 12 whole games, every card of every trick.
constexpr int kMeisterStellungen = 12 * 32;

// The Meister's card choice over positions of every trick of a game, the
// first lead (the most choices, the longest playouts) included; each
// position once.
void meisterKartenwahl(benchmark::State& state, int staerke) {
    Stellungen stellungen(false, staerke, 0, 15);
    // A player with one allowed card has nothing to decide: the counters
    // ending in "_wahl" leave those positions out.
    std::vector<bool> mitWahl;
    for (const Spielstand& st : stellungen.tische) {
        std::array<int, kKarten> erlaubt{};
        mitWahl.push_back(ErlaubteKarten(st, erlaubt) > 1);
    }
    std::size_t i = 0;
    const std::vector<double> dauer = einzelnGemessen(state, [&] {
        benchmark::DoNotOptimize(stellungen.spieler[i]->KarteWaehlen());
        i = i + 1 == stellungen.spieler.size() ? 0 : i + 1;
    });
    std::vector<double> gewaehlt;
    for (std::size_t j = 0; j < dauer.size(); ++j) {
        if (mitWahl[j % mitWahl.size()]) {
            gewaehlt.push_back(dauer[j]);
        }
    }
    verteilungZaehlen(state, gewaehlt, "_wahl");
    state.counters["Stellungen"] = static_cast<double>(stellungen.spieler.size());
    state.counters["mit_Wahl"] = static_cast<double>(std::count(mitWahl.begin(), mitWahl.end(), true));
}

void BM_MeisterKartenwahl(benchmark::State& state) {
    meisterKartenwahl(state, kMeisterStaerke);
}
BENCHMARK(BM_MeisterKartenwahl)->Unit(benchmark::kMillisecond)->Iterations(kMeisterStellungen);

// The old Meister on the same positions, for comparison.
void BM_AlterMeisterKartenwahl(benchmark::State& state) {
    meisterKartenwahl(state, kAlterMeisterStaerke);
}
BENCHMARK(BM_AlterMeisterKartenwahl)->Unit(benchmark::kMillisecond)->Iterations(kMeisterStellungen);

// The Meister's trump choice as forehand: four open cards, every trump played
// out over the deals; each of the deals numbered 1 to 64 once.
void meisterTrumpfwahl(benchmark::State& state, int staerke) {
    Zufall z(99);
    std::vector<Spielstand> tische(64);
    std::uint32_t blattnummer = 1;
    for (Spielstand& st : tische) {
        st.KartenWert = GemischteKarten(blattnummer++);
        BesitzerSetzen(st);
        KartenwerteSetzen(st);
        st.KartenStatus.fuellen(kVerdeckt);
        for (int s = 17; s <= 20; ++s) {
            st.KartenStatus[s] = kOffen;
        }
        st.Vorhand = kComputer;
        st.SpielerAmZug = kComputer;
    }
    Optionen opt;
    opt.OptStaerke = staerke;
    std::size_t i = 0;
    einzelnGemessen(state, [&] {
        benchmark::DoNotOptimize(TrumpfNachStaerke(tische[i], opt, z, 17, 20));
        i = i + 1 == tische.size() ? 0 : i + 1;
    });
}

void BM_MeisterTrumpfwahl(benchmark::State& state) {
    meisterTrumpfwahl(state, kMeisterStaerke);
}
BENCHMARK(BM_MeisterTrumpfwahl)->Unit(benchmark::kMillisecond)->Iterations(64);

void BM_AlterMeisterTrumpfwahl(benchmark::State& state) {
    meisterTrumpfwahl(state, kAlterMeisterStaerke);
}
BENCHMARK(BM_AlterMeisterTrumpfwahl)->Unit(benchmark::kMillisecond)->Iterations(64);

// The analysis of whole games as the review runs it: the human's trump
// choice and every card he chose in games of the flow, one game each time.
void BM_SpielAnalyse(benchmark::State& state) {
    std::vector<Spielprotokoll> spiele;
    {
        KopflosePartie partie(31);
        for (int i = 0; i < 8; ++i) {
            partie.spielZuEnde();
            spiele.push_back(partie.letztesSpiel());
        }
    }
    std::size_t i = 0;
    einzelnGemessen(state, [&] {
        benchmark::DoNotOptimize(SpielAnalysieren(spiele[i]).teure);
        i = (i + 1) % spiele.size();
    });
}
BENCHMARK(BM_SpielAnalyse)->Unit(benchmark::kMillisecond)->Iterations(8);

void BM_GanzesSpiel(benchmark::State& state) {
    KopflosePartie partie(4711);
    for (auto _ : state) {
        partie.spielZuEnde();
    }
    state.counters["Spiele/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_GanzesSpiel);

} // namespace
} // namespace tarnolo
