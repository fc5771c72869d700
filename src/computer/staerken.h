#pragma once
// Strength bits the lead tactics name by card, and what a side suit is.

namespace tarnolo::staerke {

inline constexpr int kDame = 8;
inline constexpr int kKoenig = 16;
inline constexpr int kZehn = 32;
inline constexpr int kAss = 64;
inline constexpr int kKaroBube = 128;
inline constexpr int kHerzBube = 256;
inline constexpr int kPikBube = 512;
inline constexpr int kKreuzBube = 1024;

/// A suit 1..4 that is not trump (in a Grand, trump 5, all four).
inline constexpr bool istSeitenfarbe(int f, int trumpf) {
    return f >= 1 && f <= 4 && f != trumpf;
}

} // namespace tarnolo::staerke
