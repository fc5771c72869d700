#pragma once
// The per-user settings store of the platform: QSettings in user scope under
// the application name "Karmin Tarnolo", every key in the group "Settings".
// Texts are stored as they are given; the option table decides their forms.
//
// A save never freezes the game. QSettings waits without end for its lock
// file, and a lock left behind by a killed program (an empty file, a folder)
// can hold it for half a minute or forever. So what is written stays here
// until a sync has made sure, within a bounded wait, that the lock can be
// taken; only then does QSettings get the values and write them.

#include "options/speicherport.h"

#include <QSettings>
#include <QTimer>

#include <map>
#include <string>

namespace tarnolo {

class Einstellungsspeicher : public SpeicherPort {
public:
    Einstellungsspeicher();
    /// Writes what is still pending, with the same bounded wait as any sync.
    ~Einstellungsspeicher() override;

    std::string lesen(const std::string& schluessel, const std::string& vorgabe) const override;
    /// Keeps the value; it goes to disk with the next sync, at the latest
    /// when the event loop next runs.
    void schreiben(const std::string& schluessel, const std::string& wert) override;
    /// Writes the file now (atomically: a new file replaces the old one).
    /// False when the lock could not be had in time or the file could not be
    /// written; the values then stay in memory and the next sync tries again.
    bool synchronisieren() override;

    /// Where the store lies on this machine.
    QString datei() const { return einstellungen_.fileName(); }
    /// True after the last attempt to write failed.
    bool schreibfehler() const { return schreibfehler_; }

private:
    /// Makes sure the lock file can be taken now: removes a lock that was left
    /// behind (a dead program's, an empty or unreadable one, an empty folder)
    /// and waits a bounded time for a live one.
    bool sperreFrei();

    // QSettings reads lazily and caches, so even reading changes its state.
    mutable QSettings einstellungen_;
    std::map<std::string, std::string> offen_; ///< written but not yet handed to QSettings
    QTimer spaeter_;
    bool schreibfehler_ = false;
};

} // namespace tarnolo
