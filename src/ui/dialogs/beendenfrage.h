#pragma once
// The question asked before the program ends.

#include <QString>

class QWidget;

namespace tarnolo {

/// "Möchtest Du Tarnolo wirklich beenden?" with Yes and No, titled with the
/// program title; true when the user confirms that the program shall end.
bool BeendenAbfrage(QWidget* eltern, const QString& titel);

} // namespace tarnolo
