/*
 * Maps the one known class identifier to a new card; any other identifier yields nullptr.
 */
#include "cardcontrol/pikfeld.h"

namespace pikfeld {

QWidget* SteuerelementErzeugen(const QString& klasse, QWidget* eltern) {
    if (klasse == QLatin1String(KlasseKarte92136)) {
        return new Karte92136(eltern);
    }
    return nullptr;
}

} // namespace pikfeld
