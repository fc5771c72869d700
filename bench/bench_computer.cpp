// How fast the computer player chooses a card, and how fast a whole game runs
// headless through the real flow with the computer on both sides.

#include "computer/computerspieler.h"
#include "game/kopflos.h"
#include "game/spiel.h"

#include <benchmark/benchmark.h>

#include <deque>
#include <memory>
#include <vector>

namespace tarnolo {
namespace {

/// A table without window, sound or waits, both sides played by the computer.
class KopflosePartie : public SpielBeobachter {
public:
    explicit KopflosePartie(std::uint64_t saat) : zufall_(saat), tisch_(st_), dialoge_(st_, zufall_) {
        st_.OptAnimation = false;
        st_.OptSprache = false;
        st_.OptTon = false;
        st_.GeladenerKartensatz = st_.OptKartensatz;
        spiel_ = std::make_unique<Spiel>(st_, Ports{tisch_, dialoge_, klang_, uhr_, speicher_}, zufall_);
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

private:
    Spielstand st_;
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

/// Mid-game positions (tricks 3 to 12) from a few seeded games, each with
/// its own computer player; `nurAusspielen` keeps only the leads.
struct Stellungen {
    explicit Stellungen(bool nurAusspielen) {
        KopflosePartie partie(20240601);
        std::vector<Spielstand> alle;
        for (int spiel = 0; spiel < 12; ++spiel) {
            partie.stellungenSammeln(3, 12, alle);
        }
        for (const Spielstand& st : alle) {
            if (!nurAusspielen || st.KartenImStich == 0) {
                tische.push_back(st);
            }
        }
        for (Spielstand& st : tische) {
            spieler.push_back(std::make_unique<Computerspieler>(st, zufall, melder));
        }
    }
    std::deque<Spielstand> tische; // stable addresses for the players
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
