#include "model/mischen.h"

#include "model/karten.h"
#include "model/zufall.h"

namespace tarnolo {

SlotTabelle GemischteKarten(std::uint32_t blattnummer) {
    Zufall zufall(blattnummer);
    SlotTabelle werte;
    std::array<bool, kKarten + 1> benutzt{};
    for (int slot = 1; slot <= kKarten; ++slot) {
        int wert = 0;
        do {
            wert = zufall.zahl(kKarten);
        } while (benutzt[static_cast<std::size_t>(wert)]);
        werte[slot] = wert;
        benutzt[static_cast<std::size_t>(wert)] = true;
    }
    return werte;
}

} // namespace tarnolo
