#pragma once
// What the fuzz targets share: a broken promise ends the run with a message,
// so that libFuzzer keeps the input that broke it.

#include <cstdio>
#include <cstdlib>

namespace tarnolo::fuzz {

inline void pruefen(bool gilt, const char* was) {
    if (!gilt) {
        std::fprintf(stderr, "broken: %s\n", was);
        std::abort();
    }
}

} // namespace tarnolo::fuzz
