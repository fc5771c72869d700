#include "store/statistikablage.h"

#include "store/dateischreiben.h"

#include <QStandardPaths>

namespace tarnolo {

Statistikablage::Statistikablage(QString ordner)
    : ordner_(ordner.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
                               : std::move(ordner)) {}

QString Statistikablage::datei() const {
    return ordner_ + QStringLiteral("/statistik.txt");
}

QString Statistikablage::beiseiteDatei() const {
    return ordner_ + QStringLiteral("/statistik.beschaedigt.txt");
}

bool Statistikablage::ablegen(const std::string& text) {
    return TextErsetzen(datei(), ordner_ + QStringLiteral("/statistik.lock"), text);
}

std::optional<std::string> Statistikablage::holen() const {
    return TextLesen(datei());
}

void Statistikablage::beiseitelegen() {
    DateiBeiseitelegen(datei(), beiseiteDatei());
}

} // namespace tarnolo
