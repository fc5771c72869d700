#pragma once
// Wave output over Qt Multimedia: the game's phrases and sound effects from
// the "Stimmen" folder, and the platform beep.

#include "flow/ports.h"
#include "options/sprache.h"

#include <QObject>
#include <QString>

#include <memory>
#include <optional>

class QSoundEffect;

namespace tarnolo {

/// Playing time of a PCM wave file in milliseconds, read from its header;
/// nothing when the file is missing or is no PCM wave file.
std::optional<int> WaveDauerMs(const QString& pfad);

/// The "Stimmen" folder in the first system folder that holds one; when none
/// does, the one the program folder would hold (nothing is heard then).
QString StimmenOrdner();

/// Whether `name` is a noise (a bell, a horn, the buzz) rather than spoken
/// words: a noise is the same in every language.
bool IstGeraeusch(const std::string& name);

/// The wave file of `name` in `ordner` for `sprache`: the folder's own file
/// for German and for every noise, the one of its subfolder "en" for English
/// speech. There is no fallback to the German phrase: a missing English file
/// is not heard.
QString StimmDatei(const QString& ordner, const std::string& name, Sprache sprache);

class Klang : public QObject, public KlangPort {
    Q_OBJECT
public:
    /// `ordner` holds the wave files, <name>.wav each, and the English
    /// phrases in its subfolder "en"; `sprache` picks the phrases' language.
    explicit Klang(const QString& ordner, Sprache sprache = SpracheInGebrauch(), QObject* parent = nullptr);
    ~Klang() override;

    /// Plays `name`.wav and cuts off the sound still playing. With
    /// `abwarten` it returns when the sound has ended, and at the latest
    /// after the file's own length; user input waits meanwhile. A missing
    /// file, or a machine without wave output, plays nothing and returns
    /// at once.
    void abspielen(const std::string& name, bool abwarten) override;
    void piepsen() override;
    bool waveAusgabeVorhanden() const override;

    /// The file `abspielen(name, ...)` plays.
    QString pfad(const std::string& name) const;
    const QString& ordner() const { return ordner_; }
    /// The sound started last, while it has not been cut off; else nullptr.
    const QSoundEffect* aktuellerKlang() const { return aktuell_.get(); }

private:
    void bisZumEndeWarten(int dauerMs);

    QString ordner_;
    Sprache sprache_;
    std::unique_ptr<QSoundEffect> aktuell_;
};

} // namespace tarnolo
