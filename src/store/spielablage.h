#pragma once
// The kept running game on disk: the record of the game in progress in the
// user's data folder. Each record replaces the last in one step (QSaveFile:
// a new file takes the old one's place only once it is complete), so a crash
// or a full disk never leaves half a record. Another running copy of the game
// may write at the same moment; a lock file orders the two, and a lock left
// behind by a killed program is taken over after a bounded wait, as the
// settings store does.

#include "flow/ablageport.h"

#include <QString>

namespace tarnolo {

class Spielablage : public AblagePort {
public:
    /// The record in `ordner`; empty: the user's data folder.
    explicit Spielablage(QString ordner = {});

    bool ablegen(const std::string& text) override;
    std::optional<std::string> holen() const override;
    void entfernen() override;
    void beiseitelegen() override;

    /// The file of the kept record.
    QString datei() const;
    /// Where a record that could not be continued is kept.
    QString beiseiteDatei() const;

private:
    QString ordner_;
};

} // namespace tarnolo
