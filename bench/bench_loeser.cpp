// How long the exact solver takes for the end of a game with every card
// known, by the number of tricks left: all allowed cards of the player to
// move valued, as the Meister asks it once per dealt arrangement.

#include "computer/loeser.h"
#include "computer/vorausspiel.h"
#include "fixtures/endspiele.h"

#include <benchmark/benchmark.h>

#include <utility>
#include <vector>

namespace tarnolo {
namespace {

/// Random endings with k tricks left, both scorings, half of them with a
/// card already led.
std::vector<std::pair<Spielstand, Wertung>> endspiele(int k) {
    Zufall z(static_cast<std::uint64_t>(1000 + k));
    std::vector<std::pair<Spielstand, Wertung>> alle;
    for (int i = 0; i < 64; ++i) {
        const test::Endspielart art{
            k, i % 2 == 0, i % 4 < 2 ? test::Vorgeschichte::Schneider : test::Vorgeschichte::Schwarz, i % 8 < 4};
        Spielstand st = test::Endspiel(art, z);
        alle.emplace_back(std::move(st), test::EndspielWertung(art));
    }
    return alle;
}

void BM_LoeserAlleKarten(benchmark::State& state) {
    const std::vector<std::pair<Spielstand, Wertung>> tische = endspiele(static_cast<int>(state.range(0)));
    Loeser loeser;
    std::size_t i = 0;
    for (auto _ : state) {
        const auto& [st, wertung] = tische[i];
        // Each ending is an arrangement of its own: nothing learned carries over.
        loeser.vorbereiten(st, wertung);
        std::array<int, kKarten> erlaubt{};
        const int n = ErlaubteKarten(st, erlaubt);
        double summe = 0;
        for (int j = 0; j < n; ++j) {
            summe += loeser.WertNach(st, erlaubt[static_cast<std::size_t>(j)], st.SpielerAmZug);
        }
        benchmark::DoNotOptimize(summe);
        i = i + 1 == tische.size() ? 0 : i + 1;
    }
    state.counters["Knoten"] =
        benchmark::Counter(static_cast<double>(loeser.knoten()), benchmark::Counter::kAvgIterations);
}
// Each ending once, so that the counts compare between runs.
BENCHMARK(BM_LoeserAlleKarten)->DenseRange(4, 12)->Iterations(64)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace tarnolo
