#pragma once
// Qt's own texts in German: key names in the menus ("Strg+O"), the context
// menus of text fields, the standard buttons and the help engine's messages.
// Whenever the program speaks German, whatever language the desktop is set
// to, the German catalogues are loaded whatever the locale says; in English
// Qt speaks its own language.

#include <QList>
#include <QStringList>

class QTranslator;

namespace tarnolo {

/// The catalogues loaded at start, in the order they are tried.
QStringList QtKatalogNamen();

/// Installs Qt's German catalogues from `ordner` (empty: Qt's own
/// translations folder) into the running application. A catalogue that is
/// missing or unreadable is skipped: the program then shows Qt's English
/// texts there and starts anyway. Returns the names of the catalogues loaded;
/// `katalogeAus`, if given, receives the translators installed.
QStringList QtUebersetzungenLaden(const QString& ordner = {}, QList<QTranslator*>* katalogeAus = nullptr);

} // namespace tarnolo
