#pragma once
// The one random source of the game: seeded from the clock at start and
// seedable in tests. A draw is a uniform r in [0, 1); a choice among n
// outcomes is Int(r * n) + 1.

#include <cstdint>
#include <random>

namespace tarnolo {

class Zufall {
public:
    explicit Zufall(std::uint64_t saat = 0x5eed) : gen_(saat) {}
    virtual ~Zufall() = default;

    void saeen(std::uint64_t saat) { gen_.seed(saat); }

    /// Uniform number in [0, 1).
    virtual double r() { return std::uniform_real_distribution<double>(0.0, 1.0)(gen_); }

    /// Int(r * n) + 1: a whole number 1..n.
    int zahl(int n) { return static_cast<int>(r() * n) + 1; }

private:
    std::mt19937_64 gen_;
};

} // namespace tarnolo
