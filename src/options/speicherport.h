#pragma once
// The port of the per-user settings store: the options and the running match
// are read and written through it. The program's store implements it with
// Qt; tests and headless runs keep the values in memory.

#include <string>

namespace tarnolo {

/// The per-user settings store: texts under keys of section "Settings".
class SpeicherPort {
public:
    virtual ~SpeicherPort() = default;
    virtual std::string lesen(const std::string& schluessel, const std::string& vorgabe) const = 0;
    virtual void schreiben(const std::string& schluessel, const std::string& wert) = 0;
    /// Puts what was written onto the disk now, waiting a bounded time at
    /// most; false when that failed. A store that cannot be written is left
    /// as it is, keeps the values in memory and the program goes on.
    virtual bool synchronisieren() { return true; }
};

} // namespace tarnolo
