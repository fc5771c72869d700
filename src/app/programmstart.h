#pragma once
// The program's start-up from the main window to the first game: the screen
// is checked, the options are read, the window takes its first place, the
// card faces are loaded, the window is shown, the start screen asks how to
// begin, and its choice starts the game. Each phase is timed when start-up
// is measured (startzeiten.h).

namespace tarnolo {

class hfo;

/// Runs the start-up of `fenster` up to its first dealt game. False when the
/// program cannot run (the screen is too small, no card faces were found)
/// and must end.
bool ProgrammStarten(hfo& fenster);

} // namespace tarnolo
