#pragma once
// Timing of the program's start-up, phase by phase, for the start-up
// benchmark. Measures only when the environment variable TARNOLO_STARTZEITEN
// is set; otherwise every call returns at once. The report goes to standard
// error once the window has drawn itself for the first time; with the value
// "beenden" the program then quits.

#include <QElapsedTimer>

namespace tarnolo::startzeiten {

/// The phases in the order of the report.
enum class Phase {
    Anwendungsobjekt, ///< QApplication and what it loads
    Einstellungen,    ///< the settings store and the options
    Gesichter,        ///< decoding the card faces
    Bildspeicher,     ///< drawing the built-in pictures
    Klang,            ///< sound output set-up (right after the first paint)
    Fensteraufbau,    ///< the main window without the nested phases above
    ErstesBild,       ///< from showing the window to the end of its first paint
    Anzahl
};

/// True when start-up is being measured.
bool aktiv();

/// Starts the clock of the whole start-up; call first thing in main().
void beginnen();

/// Adds the time of its own life, wall-clock and processor time, to a phase,
/// less the time of the phases measured inside it.
class Abschnitt {
public:
    explicit Abschnitt(Phase phase);
    ~Abschnitt();
    Abschnitt(const Abschnitt&) = delete;
    Abschnitt& operator=(const Abschnitt&) = delete;

private:
    Phase phase_;
    bool aktiv_;
    QElapsedTimer uhr_;
    qint64 cpuStart_ = 0;
    qint64 innen_ = 0;    ///< nanoseconds of nested phases
    qint64 cpuInnen_ = 0; ///< processor nanoseconds of nested phases
    Abschnitt* aussen_ = nullptr;
};

/// The window is about to be shown: the clock of the first paint starts.
void fensterZeigen();

/// The first paint of the window has ended: writes the report (once).
/// Returns true when the program was asked to quit after it.
bool erstesBildFertig();

} // namespace tarnolo::startzeiten
