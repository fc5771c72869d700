#pragma once
// The match length as the user types it into the options dialog. The entry
// is read as a number from its start (leading blanks skipped; a sign, digits,
// a decimal point and an exponent as far as they form a number) and kept only
// as the decimal text of its whole part within the range of the option
// "Punkte" (1 to 999999).

#include <string>
#include <string_view>

namespace tarnolo {

/// The longest entry the box takes: six digits hold every valid length.
inline constexpr int kPunkteStellen = 6;

struct PunkteEingabe {
    enum class Art {
        Gueltig,  ///< a match length; `text` is what the box shows for it
        Unfertig, ///< a match length still being typed ("12.", "1e"): left as typed
        Ungueltig ///< no number, or one outside the range: beep and put back the stored length
    };
    Art art = Art::Ungueltig;
    int punkte = 0;   ///< the whole part, for Gueltig and Unfertig
    std::string text; ///< the decimal text of `punkte`, for Gueltig
};

PunkteEingabe PunkteEingabePruefen(std::string_view eingabe);

} // namespace tarnolo
