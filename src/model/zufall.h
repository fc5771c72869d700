#pragma once
// The one random source of the game. A draw is a uniform r in [0, 1); a
// choice among n outcomes is Int(r * n) + 1.
//
// Deal numbers must deal the same cards on every machine, so nothing here
// goes through std::uniform_*_distribution, whose results differ between
// standard libraries: the generator's output is defined bit for bit by the
// C++ standard, and r is its top 53 bits times 2^-53, exact in a double.

#include <cstdint>
#include <random>

namespace tarnolo {

class Zufall {
public:
    explicit Zufall(std::uint64_t saat = 0x5eed) : gen_(saat) {}
    virtual ~Zufall() = default;

    void saeen(std::uint64_t saat) { gen_.seed(saat); }

    /// Uniform number in [0, 1).
    virtual double r() { return static_cast<double>(gen_() >> 11) * 0x1.0p-53; }

    /// Int(r * n) + 1: a whole number 1..n.
    int zahl(int n) { return static_cast<int>(r() * n) + 1; }

    /// The generator's next 64 bits, to seed another source from this one.
    std::uint64_t roh() { return gen_(); }

private:
    std::mt19937_64 gen_;
};

/// The highest deal number; a game's deal number is 1..kHoechsteBlattnummer.
inline constexpr std::uint32_t kHoechsteBlattnummer = 999'999'999;

/// The seed of one random decision in the game of deal `blattnummer`: `zug`
/// 0 for the trump choice, 1..32 for the card played as the zug-th, and
/// kVorhandZug for drawing the first forehand. A decision taken again after
/// the same moves (a game continued or replayed) draws the same numbers.
/// The bits are mixed (SplitMix64) so that neighbouring numbers and moves
/// seed unrelated sequences.
inline constexpr int kVorhandZug = 33;
inline std::uint64_t ZugSaat(std::uint32_t blattnummer, int zug) {
    std::uint64_t z =
        (static_cast<std::uint64_t>(blattnummer) << 8) + static_cast<std::uint64_t>(zug) + 0x9e3779b97f4a7c15ULL;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

} // namespace tarnolo
