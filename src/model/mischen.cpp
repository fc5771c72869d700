/*
 * Turns a deal number into the card values of the 32 slots, and reads a deal number from text.
 */
#include "model/mischen.h"

#include "model/karten.h"
#include "model/zufall.h"

#include <charconv>

namespace tarnolo {

SlotTabelle GemischteKarten(std::uint32_t blattnummer) {
    Zufall zufall(blattnummer);
    SlotTabelle werte;
    // Index 0 is unused; a true entry at 1..32 marks a value already dealt, so each value lands in
    // exactly one slot.
    std::array<bool, kKarten + 1> benutzt{};
    for (int slot = 1; slot <= kKarten; ++slot) {
        int wert = 0;
        // Draws again while the value is taken, so later slots tend to need more draws than the
        // first.
        do {
            wert = zufall.zahl(kKarten);
        } while (benutzt[static_cast<std::size_t>(wert)]);
        werte[slot] = wert;
        benutzt[static_cast<std::size_t>(wert)] = true;
    }
    return werte;
}

std::optional<std::uint32_t> BlattnummerLesen(std::string_view text) {
    const auto anfang = text.find_first_not_of(" \t");
    if (anfang == std::string_view::npos) {
        return std::nullopt;
    }
    text = text.substr(anfang, text.find_last_not_of(" \t") - anfang + 1);
    // from_chars would take a sign; a deal number is digits alone.
    if (text.front() < '0' || text.front() > '9') {
        return std::nullopt;
    }
    std::uint64_t nummer = 0;
    const auto [ende, fehler] = std::from_chars(text.data(), text.data() + text.size(), nummer);
    // Example: " 123 " gives 123, while "12a", "0" and "-5" give nothing.
    if (fehler != std::errc() || ende != text.data() + text.size() || nummer < 1 || nummer > kHoechsteBlattnummer) {
        return std::nullopt;
    }
    return static_cast<std::uint32_t>(nummer);
}

} // namespace tarnolo
