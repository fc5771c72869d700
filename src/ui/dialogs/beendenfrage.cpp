/*
 * Asks the quit question as a yes/no box through JaNeinFrage and returns its answer unchanged.
 */
#include "ui/dialogs/beendenfrage.h"

#include <QCoreApplication>

#include "ui/dialogs/meldungen.h"

namespace tarnolo {

bool BeendenAbfrage(QWidget* eltern, const QString& titel) {
    return JaNeinFrage(eltern, titel, QCoreApplication::translate("Beenden", "Möchtest Du Tarnolo wirklich beenden?"));
}

} // namespace tarnolo
