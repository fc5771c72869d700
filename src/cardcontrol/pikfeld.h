#pragma once
// The card control library's entry point: the program creates every control
// of the library by its class identifier.

#include "cardcontrol/karte92136.h"
#include "cardcontrol/pikfeld_export.h"

#include <QString>
#include <QWidget>

namespace pikfeld {

/// The class identifier of the card control.
inline constexpr const char* KlasseKarte92136 = "Pikfeld.Karte92136";

/// Creates the control named by `klasse` as a child of `eltern`; nullptr for
/// any identifier the library does not know.
PIKFELD_EXPORT QWidget* SteuerelementErzeugen(const QString& klasse, QWidget* eltern = nullptr);

/// Shorthand for the one class: a new card control, created by identifier.
inline Karte92136* KarteErzeugen(QWidget* eltern = nullptr) {
    return qobject_cast<Karte92136*>(SteuerelementErzeugen(QString::fromLatin1(KlasseKarte92136), eltern));
}

} // namespace pikfeld
