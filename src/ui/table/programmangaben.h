#pragma once
// What the window says about the program: its version, its menu entry's id,
// and the web page and contact of its makers as the packager configured them.
// The project has no public web page or mail address of its own, so both may
// be empty. The program's own values come from its build (app/bauangaben.h).

#include <QString>

namespace tarnolo {

struct Bauangaben {
    QString version;    ///< "1.0.0"
    QString id;         ///< the desktop entry's name without ".desktop"
    QString webadresse; ///< http(s) address, or empty
    QString kontakt;    ///< mail address, or empty
};

/// The web address as a menu shows it: without its scheme and the slash at
/// its end, with "&" doubled so that it marks no access key.
QString WebadresseImMenue(const QString& webadresse);

} // namespace tarnolo
