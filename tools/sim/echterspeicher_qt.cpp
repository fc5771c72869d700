/*
 * Sets QSettings' native user-scope path to the folder before creating Einstellungsspeicher, so
 * settings opened afterwards land there.
 */
#include "echterspeicher.h"

#include "store/speicher.h"

namespace tarnolo {

std::unique_ptr<SpeicherPort> EchtenSpeicherOeffnen(const std::string& ordner) {
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, QString::fromStdString(ordner));
    return std::make_unique<Einstellungsspeicher>();
}

} // namespace tarnolo
