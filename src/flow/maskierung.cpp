/*
 * Masks the bytes that would break a line or a word of the text files as "%" plus two upper-case
 * hex digits, and reads that form back. The two functions are inverse for any string. Unmasking
 * fails as a whole on any malformed escape instead of passing it on.
 */
#include "flow/maskierung.h"

#include <charconv>

namespace tarnolo {

std::string ProzentMaskieren(std::string_view wert, std::string_view auchDiese) {
    static const char* const ziffern = "0123456789ABCDEF";
    std::string text;
    for (const char c : wert) {
        const auto b = static_cast<unsigned char>(c);
        // '%' itself is always masked, so every '%' in masked text starts an escape and unmasking
        // is unambiguous.
        if (b < 0x20 || b == 0x7f || c == '%' || auchDiese.find(c) != std::string_view::npos) {
            text += '%';
            text += ziffern[b >> 4];
            text += ziffern[b & 15];
        } else {
            text += c;
        }
    }
    return text;
}

std::optional<std::string> ProzentEntmaskieren(std::string_view text) {
    std::string wert;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            wert += text[i];
            continue;
        }
        unsigned int b = 0;
        // An escape needs two more characters: "ab%4" ends too early and is rejected.
        if (i + 2 >= text.size()) {
            return std::nullopt;
        }
        const auto [ende, fehler] = std::from_chars(text.data() + i + 1, text.data() + i + 3, b, 16);
        // Checking `ende` makes sure both characters were hex digits: "%4G" parses only the "4"
        // and is rejected.
        if (fehler != std::errc() || ende != text.data() + i + 3) {
            return std::nullopt;
        }
        wert += static_cast<char>(b);
        i += 2;
    }
    return wert;
}

} // namespace tarnolo
