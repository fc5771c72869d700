#pragma once
// Qt's own texts in German: key names in the menus ("Strg+O"), the context
// menus of text fields, the standard buttons and the help engine's messages.
// The program always speaks German, whatever language the desktop is set to,
// so the German catalogues are loaded whatever the locale says.

#include <QStringList>

namespace tarnolo {

/// The catalogues loaded at start, in the order they are tried.
QStringList QtKatalogNamen();

/// Installs Qt's German catalogues from `ordner` (empty: Qt's own
/// translations folder) into the running application. A catalogue that is
/// missing or unreadable is skipped: the program then shows Qt's English
/// texts there and starts anyway. Returns the names of the catalogues loaded.
QStringList QtUebersetzungenLaden(const QString& ordner = {});

} // namespace tarnolo
