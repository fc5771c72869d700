#pragma once
// Reading a position file for tarnolo-sim: the file must be a readable file,
// and its text a position the reader takes.

#include "flow/stellung.h"

#include <iosfwd>
#include <optional>
#include <string>

namespace tarnolo {

/// The position in `datei`; nothing, with "DATEI: why" written to `fehler`,
/// when the file cannot be read or its position is refused.
std::optional<Stellung> StellungsdateiLesen(const std::string& datei, std::ostream& fehler);

} // namespace tarnolo
