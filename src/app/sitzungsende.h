#pragma once
// The end of the desktop session (logout, shutdown) and the end signals: the
// program ends as its close box ends it, but asks nothing, since nobody may
// be there to answer. The running game's record and the settings are written
// on the way out, so the match goes on at the next start.

class QGuiApplication;

namespace tarnolo {

class hfo;

/// Ends the program at once without a question. The window ends first:
/// every running event loop (a modal window that is open, the quit
/// question, a wait) returns, and a message raised while writing (a full
/// disk) no longer waits for an answer. Then the record and the settings go
/// to disk.
void OhneFrageBeenden(hfo& fenster);

/// Calls OhneFrageBeenden when the session manager asks the program to save
/// its data before the session ends, and on SIGTERM, SIGINT and SIGHUP.
void SitzungsendeVerbinden(QGuiApplication& anwendung, hfo& fenster);

} // namespace tarnolo
