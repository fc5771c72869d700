/*
 * Builds without Qt open no store: the folder is ignored and nullptr returned.
 */
#include "echterspeicher.h"

namespace tarnolo {

std::unique_ptr<SpeicherPort> EchtenSpeicherOeffnen(const std::string&) {
    return nullptr;
}

} // namespace tarnolo
