#pragma once
// The language of one run of the program, decided once before the first
// window opens: the stored choice "Sprache der Oberfläche", or the desktop's
// language. German needs no catalogue of the program's own (its texts are
// written in German) but Qt's German one; English needs the program's
// English catalogue, and Qt's own texts are English already.

#include "options/sprache.h"

#include <QStringList>

namespace tarnolo {

class SpeicherPort;

/// Sets up the language the stored choice asks for, with the desktop's
/// interface languages.
Sprache OberflaecheEinrichten(const SpeicherPort& speicher);

/// Sets up the language of `wahl` (the stored number) and `desktopSprachen`
/// (preferred first): installs the catalogues into the running application,
/// lets the plain rooms' texts follow, and makes it the language in use.
Sprache OberflaecheEinrichten(int wahl, const QStringList& desktopSprachen);

/// Removes what OberflaecheEinrichten installed: German again (for tests
/// that set up more than one language in one process).
void OberflaecheZuruecksetzen();

/// Where the program's English catalogue lies (built into the program).
QString EnglischerKatalog();

} // namespace tarnolo
