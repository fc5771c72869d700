/*
 * Reads a position file through three checks; each failure writes "DATEI: reason" and returns
 * nothing. The path must not be a folder, the whole file must be readable in binary, and
 * StellungLesen must accept its text.
 */
#include "stellungsdatei.h"

#include "flow/stellung.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>

namespace tarnolo {

std::optional<Stellung> StellungsdateiLesen(const std::string& datei, std::ostream& fehler) {
    std::error_code ec;
    // With an error_code, a missing path yields false instead of throwing, so it goes on to the
    // open check.
    if (std::filesystem::is_directory(datei, ec)) {
        fehler << datei << ": is a folder, not a position file\n";
        return std::nullopt;
    }
    std::ifstream in(datei, std::ios::binary);
    std::string text;
    bool gelesen = in.is_open();
    try {
        if (gelesen) {
            text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        }
    } catch (const std::exception&) {
        gelesen = false; // the file buffer reports a failed read this way
    }
    if (!gelesen || in.bad()) {
        fehler << datei << ": cannot be read\n";
        return std::nullopt;
    }
    try {
        return StellungLesen(text);
    } catch (const StellungFehler& f) {
        fehler << datei << ": " << f.what() << "\n";
        return std::nullopt;
    }
}

} // namespace tarnolo
