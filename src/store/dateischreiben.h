#pragma once
// Writing and reading the small text files of the user's data folder. A
// file is replaced in one step (QSaveFile: the new file takes the old one's
// place only once it is complete), so a crash or a full disk never leaves
// half a file. Another running copy of the game may write at the same
// moment; a lock file orders the two, and a lock left behind by a killed
// program is taken over after a bounded wait.

#include <QString>

#include <optional>
#include <string>

namespace tarnolo {

/// Replaces `datei` with `text`, holding the lock file `sperre` meanwhile;
/// creates the folder. False when it could not be written.
bool TextErsetzen(const QString& datei, const QString& sperre, const std::string& text);

/// The text of `datei`; nothing when it cannot be opened. A file far larger
/// than any the game writes is read only in part (and then refused by its
/// reader).
std::optional<std::string> TextLesen(const QString& datei);

/// Moves `datei` to `beiseite`, replacing an older one there; where that
/// fails, removes it, so that the next start does not meet it again.
void DateiBeiseitelegen(const QString& datei, const QString& beiseite);

} // namespace tarnolo
