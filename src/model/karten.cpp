/*
 * Converts between card values and their suit group and strength bit, and names the suits in the
 * French or the German card set.
 */
#include "model/karten.h"

#include "model/uebersetzen.h"

#include <array>

namespace tarnolo {

int KartenWertVon(int gruppe, int staerke) {
    // A linear search over all 32 values; a group and strength that no card has, such as group 5
    // with bit 64, gives 0.
    for (int v = 1; v <= kKarten; ++v) {
        if (KartenGruppe(v) == gruppe && KartenStaerke(v) == staerke) {
            return v;
        }
    }
    return 0;
}

std::string FarbName(int gruppe, int kartensatz) {
    static const std::array<const char*, 5> franzoesisch = {
        TARNOLO_TEXT("Karten", "Karo"), TARNOLO_TEXT("Karten", "Herz"), TARNOLO_TEXT("Karten", "Pik"),
        TARNOLO_TEXT("Karten", "Kreuz"), TARNOLO_TEXT("Karten", "Buben")};
    static const std::array<const char*, 5> deutsch = {
        TARNOLO_TEXT("Karten", "Schellen"), TARNOLO_TEXT("Karten", "Rot"), TARNOLO_TEXT("Karten", "Grün"),
        TARNOLO_TEXT("Karten", "Eicheln"), TARNOLO_TEXT("Karten", "Unter")};
    // Groups outside 1..5 give an empty name, and any card set other than 2 gives the French
    // names.
    if (gruppe < 1 || gruppe > 5) {
        return {};
    }
    return Uebersetzen("Karten", (kartensatz == 2 ? deutsch : franzoesisch)[static_cast<std::size_t>(gruppe - 1)]);
}

std::string BubenName(int kartensatz) {
    return FarbName(5, kartensatz);
}

} // namespace tarnolo
