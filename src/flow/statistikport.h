#pragma once
// The port of the kept statistics: the counters and the running match's
// score sheet, replaced as a whole after every game. The program keeps them
// in a file of the user's data folder; tests keep them in memory.

#include <optional>
#include <string>

namespace tarnolo {

class StatistikPort {
public:
    virtual ~StatistikPort() = default;
    /// Replaces the kept text in one step: a half-written text never
    /// replaces a good one. False when it could not be written.
    virtual bool ablegen(const std::string& text) = 0;
    /// The kept text; nothing when none is kept yet.
    virtual std::optional<std::string> holen() const = 0;
    /// Moves a text that could not be read aside, kept for a report, so that
    /// the counting starts afresh.
    virtual void beiseitelegen() = 0;
};

/// The statistics kept in memory: for tests and headless runs.
class StatistikImSpeicher : public StatistikPort {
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
