#pragma once
// Numbers on tarnolo-sim's command line: the whole text must be the number,
// and it must lie in the option's range; anything else is refused with a
// message that names the option, the range and the text.

#include <charconv>
#include <stdexcept>
#include <string>
#include <string_view>

namespace tarnolo {

class ArgumentFehler : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

/// The number `text` given to `option`, within von..bis; throws ArgumentFehler.
template <class T> T ZahlArgument(std::string_view option, std::string_view text, T von, T bis) {
    T wert{};
    const char* const ende = text.data() + text.size();
    const auto [zeiger, fehler] = std::from_chars(text.data(), ende, wert);
    if (text.empty() || fehler != std::errc() || zeiger != ende || wert < von || wert > bis) {
        throw ArgumentFehler(std::string(option) + " takes a whole number from " + std::to_string(von) + " to " +
                             std::to_string(bis) + ", not '" + std::string(text) + "'");
    }
    return wert;
}

/// The most games or matches one run plays.
inline constexpr long kHoechsteAnzahl = 1000000000;

} // namespace tarnolo
