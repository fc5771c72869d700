#include "store/dateischreiben.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSaveFile>

namespace tarnolo {

namespace {

// A live copy of the game holds the lock for the milliseconds of its write;
// an older lock is a leftover.
constexpr int kSperreVeraltetMs = 1000;
// The longest a write waits for the lock before it gives up.
constexpr int kSperreWartenMs = 2000;
// The game's files are a few kilobytes; anything far larger is not one, and
// reading it whole would only cost memory.
constexpr qint64 kGroessterText = 1 << 20;

} // namespace

bool TextErsetzen(const QString& datei, const QString& sperre, const std::string& text) {
    if (!QDir().mkpath(QFileInfo(datei).absolutePath())) {
        return false;
    }
    QLockFile schloss(sperre);
    schloss.setStaleLockTime(kSperreVeraltetMs);
    if (!schloss.tryLock(kSperreWartenMs)) {
        return false;
    }
    QSaveFile neu(datei);
    if (!neu.open(QIODevice::WriteOnly)) {
        return false;
    }
    const auto laenge = static_cast<qint64>(text.size());
    if (neu.write(text.data(), laenge) != laenge) {
        neu.cancelWriting();
        return false;
    }
    return neu.commit();
}

std::optional<std::string> TextLesen(const QString& datei) {
    QFile alt(datei);
    if (!alt.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    const QByteArray inhalt = alt.read(kGroessterText + 1);
    return std::string(inhalt.constData(), static_cast<std::size_t>(inhalt.size()));
}

void DateiBeiseitelegen(const QString& datei, const QString& beiseite) {
    QFile::remove(beiseite);
    if (!QFile::rename(datei, beiseite)) {
        QFile::remove(datei);
    }
}

} // namespace tarnolo
