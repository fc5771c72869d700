#pragma once
// The program's own settings store (QSettings) in a chosen folder, for runs
// that check what a crash leaves on disk. Only a build with Qt has it.

#include "options/speicherport.h"

#include <memory>
#include <string>

namespace tarnolo {

/// The store in `ordner`; nullptr when this build has no Qt.
std::unique_ptr<SpeicherPort> EchtenSpeicherOeffnen(const std::string& ordner);

} // namespace tarnolo
