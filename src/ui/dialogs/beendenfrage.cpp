#include "ui/dialogs/beendenfrage.h"

#include "ui/dialogs/meldungen.h"

namespace tarnolo {

bool BeendenAbfrage(QWidget* eltern, const QString& titel) {
    return JaNeinFrage(eltern, titel, QStringLiteral("Möchtest Du Tarnolo wirklich beenden?"));
}

} // namespace tarnolo
