#pragma once
// Values inside the program's line-based text files (the game record, the
// statistics): the characters that would break a line or a word written as
// "%" and two hex digits, and back.

#include <optional>
#include <string>
#include <string_view>

namespace tarnolo {

/// Control characters, DEL, '%' and each character of `auchDiese` as %XX.
std::string ProzentMaskieren(std::string_view wert, std::string_view auchDiese = {});

/// The value of a masked text; nothing when a "%" is not followed by two hex
/// digits.
std::optional<std::string> ProzentEntmaskieren(std::string_view text);

} // namespace tarnolo
