#include "model/karten.h"

#include <array>

namespace tarnolo {

int KartenWertVon(int gruppe, int staerke) {
    for (int v = 1; v <= kKarten; ++v) {
        if (KartenGruppe(v) == gruppe && KartenStaerke(v) == staerke) {
            return v;
        }
    }
    return 0;
}

std::string FarbName(int gruppe, int kartensatz) {
    static const std::array<const char*, 5> franzoesisch = {"Karo", "Herz", "Pik", "Kreuz", "Buben"};
    static const std::array<const char*, 5> deutsch = {"Schellen", "Rot", "Grün", "Eicheln", "Unter"};
    if (gruppe < 1 || gruppe > 5) {
        return {};
    }
    return (kartensatz == 2 ? deutsch : franzoesisch)[static_cast<std::size_t>(gruppe - 1)];
}

std::string BubenName(int kartensatz) {
    return FarbName(5, kartensatz);
}

} // namespace tarnolo
