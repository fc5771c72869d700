#pragma once
// The values this program was built with: its version, its menu entry's id,
// and the web page and contact the packager configured (TARNOLO_WEBADRESSE,
// TARNOLO_KONTAKT).

#include "ui/table/programmangaben.h"

namespace tarnolo {

/// The values this program was built with.
const Bauangaben& BauangabenDesProgramms();

} // namespace tarnolo
