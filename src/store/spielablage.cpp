#include "store/spielablage.h"

#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QSaveFile>
#include <QStandardPaths>

namespace tarnolo {

namespace {

// A live copy of the game holds the lock for the milliseconds of its write;
// an older lock is a leftover.
constexpr int kSperreVeraltetMs = 1000;
// The longest a write waits for the lock before it gives up.
constexpr int kSperreWartenMs = 2000;
// A record is a few kilobytes; anything far larger is not one, and reading
// it whole would only cost memory.
constexpr qint64 kGroessterText = 1 << 20;

} // namespace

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
    if (!QDir().mkpath(ordner_)) {
        return false;
    }
    QLockFile sperre(ordner_ + QStringLiteral("/laufendes-spiel.lock"));
    sperre.setStaleLockTime(kSperreVeraltetMs);
    if (!sperre.tryLock(kSperreWartenMs)) {
        return false;
    }
    QSaveFile datei(this->datei());
    if (!datei.open(QIODevice::WriteOnly)) {
        return false;
    }
    const auto laenge = static_cast<qint64>(text.size());
    if (datei.write(text.data(), laenge) != laenge) {
        datei.cancelWriting();
        return false;
    }
    return datei.commit();
}

std::optional<std::string> Spielablage::holen() const {
    QFile datei(this->datei());
    if (!datei.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    const QByteArray inhalt = datei.read(kGroessterText + 1);
    return std::string(inhalt.constData(), static_cast<std::size_t>(inhalt.size()));
}

void Spielablage::entfernen() {
    QFile::remove(datei());
}

void Spielablage::beiseitelegen() {
    QFile::remove(beiseiteDatei());
    if (!QFile::rename(datei(), beiseiteDatei())) {
        // Whatever stands in the way, the next start must not meet the record again.
        QFile::remove(datei());
    }
}

} // namespace tarnolo
