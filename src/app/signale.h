#pragma once
// Ending on a signal: SIGTERM (the system shutting down, `kill`), SIGINT
// (Ctrl+C in the terminal) and SIGHUP (the terminal gone) end the game as its
// own quit command does, after the running game's record and the settings
// are on disk. A signal handler may do almost nothing, so it only writes a
// byte into a pipe; the event loop reads it and does the rest.

#include <functional>

namespace tarnolo {

/// Calls `beenden` from the event loop when SIGTERM, SIGINT or SIGHUP
/// arrives. Once per program; false when the pipe or the handlers could not
/// be set up.
bool BeiSignalBeenden(std::function<void()> beenden);

} // namespace tarnolo
