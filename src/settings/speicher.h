#pragma once
// The per-user settings store of the platform: QSettings in user scope under
// the application name "Karmin Tarnolo", every key in the group "Settings".
// Texts are stored as they are given; the option table decides their forms.

#include "game/ports.h"

#include <QSettings>

namespace tarnolo {

class Einstellungsspeicher : public SpeicherPort {
public:
    Einstellungsspeicher();

    std::string lesen(const std::string& schluessel, const std::string& vorgabe) const override;
    void schreiben(const std::string& schluessel, const std::string& wert) override;
    /// Writes the file now (atomically: a new file replaces the old one). A
    /// store that cannot be written keeps its values in memory only.
    void synchronisieren() override;

    /// Where the store lies on this machine.
    QString datei() const { return einstellungen_.fileName(); }
    /// True after the last attempt to write failed.
    bool schreibfehler() const { return einstellungen_.status() != QSettings::NoError; }

private:
    // QSettings reads lazily and caches, so even reading changes its state.
    mutable QSettings einstellungen_;
};

} // namespace tarnolo
