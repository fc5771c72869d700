#pragma once
// The port of the kept running game: the record of the game in progress,
// written after every move so that quitting, logging out or a crash loses
// nothing. The program keeps it in a file of the user's data folder; tests
// keep it in memory.

#include <optional>
#include <string>

namespace tarnolo {

class AblagePort {
public:
    virtual ~AblagePort() = default;
    /// Replaces the kept record with `text` in one step: a half-written
    /// record never replaces a good one. False when it could not be written.
    virtual bool ablegen(const std::string& text) = 0;
    /// The kept record; nothing when none is kept (or it cannot be read).
    virtual std::optional<std::string> holen() const = 0;
    /// Forgets the kept record: its game has ended and counted.
    virtual void entfernen() = 0;
    /// Moves a record that could not be continued aside, kept for a report,
    /// so that the next start does not meet it again.
    virtual void beiseitelegen() = 0;
};

/// The record kept in memory: for tests and headless runs.
class AblageImSpeicher : public AblagePort {
public:
    bool ablegen(const std::string& text) override {
        if (!schreibbar) {
            return false;
        }
        abgelegt = text;
        ++schreibvorgaenge;
        return true;
    }
    std::optional<std::string> holen() const override { return abgelegt; }
    void entfernen() override { abgelegt.reset(); }
    void beiseitelegen() override {
        beiseite = abgelegt;
        abgelegt.reset();
    }

    std::optional<std::string> abgelegt;
    std::optional<std::string> beiseite;
    bool schreibbar = true;
    int schreibvorgaenge = 0;
};

} // namespace tarnolo
