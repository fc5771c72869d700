#pragma once
// The kept statistics on disk: the counters and the running match's score
// sheet in one file of the user's data folder, replaced as a whole after
// every game, so that a crash keeps either the old or the new count of a
// game, never half of it.

#include "flow/statistikport.h"

#include <QString>

namespace tarnolo {

class Statistikablage : public StatistikPort {
public:
    /// The statistics in `ordner`; empty: the user's data folder.
    explicit Statistikablage(QString ordner = {});

    bool ablegen(const std::string& text) override;
    std::optional<std::string> holen() const override;
    void beiseitelegen() override;

    /// The file of the statistics.
    QString datei() const;
    /// Where statistics that could not be read are kept.
    QString beiseiteDatei() const;

private:
    QString ordner_;
};

} // namespace tarnolo
