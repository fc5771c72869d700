#include "store/speicher.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QStringList>

namespace tarnolo {

namespace {

// Another running copy of the game holds the lock for the few milliseconds
// of its write. A lock older than this is a leftover, whatever it holds.
constexpr int kSperreVeraltetMs = 1000;
// The longest a save waits for the lock before it gives up.
constexpr int kSperreWartenMs = 2000;

QString schluesselPfad(const std::string& schluessel) {
    return QStringLiteral("Settings/") + QString::fromStdString(schluessel);
}

} // namespace

Einstellungsspeicher::Einstellungsspeicher() : einstellungen_(QSettings::UserScope, QStringLiteral("Karmin Tarnolo")) {
    spaeter_.setSingleShot(true);
    spaeter_.setInterval(0);
    QObject::connect(&spaeter_, &QTimer::timeout, [this] { synchronisieren(); });
}

Einstellungsspeicher::~Einstellungsspeicher() {
    synchronisieren();
}

std::string Einstellungsspeicher::lesen(const std::string& schluessel, const std::string& vorgabe) const {
    if (const auto offen = offen_.find(schluessel); offen != offen_.end()) {
        return offen->second;
    }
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
    offen_[schluessel] = wert;
    // Only an application runs timers; without one the next sync writes it.
    if (QCoreApplication::instance() != nullptr) {
        spaeter_.start();
    }
}

bool Einstellungsspeicher::sperreFrei() {
    const QString pfad = datei() + QStringLiteral(".lock");
    // QSettings makes its folder only after it has locked; the lock needs it first.
    QDir().mkpath(QFileInfo(datei()).absolutePath());
    // A folder can never be locked; an empty one is a leftover and goes, one
    // with something in it stays untouched and the save fails.
    if (QFileInfo(pfad).isDir()) {
        QDir().rmdir(pfad);
    }
    QLockFile sperre(pfad);
    sperre.setStaleLockTime(kSperreVeraltetMs);
    if (!sperre.tryLock(kSperreWartenMs)) {
        return false;
    }
    sperre.unlock();
    return true;
}

bool Einstellungsspeicher::synchronisieren() {
    // After a failed write QSettings still holds the values: try again.
    if (offen_.empty() && !schreibfehler_) {
        return true;
    }
    if (!sperreFrei()) {
        schreibfehler_ = true;
        return false;
    }
    for (const auto& [schluessel, wert] : offen_) {
        einstellungen_.setValue(schluesselPfad(schluessel), QString::fromStdString(wert));
    }
    offen_.clear();
    einstellungen_.sync();
    // The first change asked QSettings to write itself from the event loop;
    // that is done now. Without a loop (the headless simulator) such
    // requests would pile up, one for every save.
    QCoreApplication::removePostedEvents(&einstellungen_, QEvent::UpdateRequest);
    schreibfehler_ = einstellungen_.status() != QSettings::NoError;
    return !schreibfehler_;
}

} // namespace tarnolo
