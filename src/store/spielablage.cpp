#include "store/spielablage.h"

#include "store/dateischreiben.h"

#include <QFile>
#include <QStandardPaths>

namespace tarnolo {

Spielablage::Spielablage(QString ordner)
    : ordner_(ordner.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
                               : std::move(ordner)) {}

QString Spielablage::datei() const {
    return ordner_ + QStringLiteral("/laufendes-spiel.txt");
}

QString Spielablage::beiseiteDatei() const {
    return ordner_ + QStringLiteral("/laufendes-spiel.nicht-fortsetzbar.txt");
}

bool Spielablage::ablegen(const std::string& text) {
    return TextErsetzen(datei(), ordner_ + QStringLiteral("/laufendes-spiel.lock"), text);
}

std::optional<std::string> Spielablage::holen() const {
    return TextLesen(datei());
}

void Spielablage::entfernen() {
    QFile::remove(datei());
}

void Spielablage::beiseitelegen() {
    DateiBeiseitelegen(datei(), beiseiteDatei());
}

} // namespace tarnolo
