#include "model/uebersetzen.h"

#include <atomic>

namespace tarnolo {

namespace {

std::atomic<Uebersetzer> aktuellerUebersetzer{nullptr};

} // namespace

void UebersetzerSetzen(Uebersetzer uebersetzer) {
    aktuellerUebersetzer.store(uebersetzer);
}

std::string Uebersetzen(const char* kontext, const char* text) {
    const Uebersetzer uebersetzer = aktuellerUebersetzer.load();
    return uebersetzer == nullptr ? std::string(text) : uebersetzer(kontext, text);
}

} // namespace tarnolo
