#include "speicher.h"

#include <QStringList>

namespace tarnolo {

namespace {

QString schluesselPfad(const std::string& schluessel) {
    return QStringLiteral("Settings/") + QString::fromStdString(schluessel);
}

} // namespace

Einstellungsspeicher::Einstellungsspeicher() : einstellungen_(QSettings::UserScope, QStringLiteral("Karmin Tarnolo")) {}

std::string Einstellungsspeicher::lesen(const std::string& schluessel, const std::string& vorgabe) const {
    const QVariant wert = einstellungen_.value(schluesselPfad(schluessel));
    if (!wert.isValid()) {
        return vorgabe;
    }
    // A hand-edited value with a comma reads as a list; it is still one text.
    if (wert.typeId() == QMetaType::QStringList) {
        return wert.toStringList().join(QLatin1Char(',')).toStdString();
    }
    return wert.toString().toStdString();
}

void Einstellungsspeicher::schreiben(const std::string& schluessel, const std::string& wert) {
    einstellungen_.setValue(schluesselPfad(schluessel), QString::fromStdString(wert));
}

void Einstellungsspeicher::synchronisieren() {
    einstellungen_.sync();
}

} // namespace tarnolo
