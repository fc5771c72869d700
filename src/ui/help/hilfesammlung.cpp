/*
 * Finds the installed help collection in a list of folders, checks that its documentation file
 * lies beside it, and opens a writable copy of the collection in a cache folder instead of the
 * installed file. The copy carries a stamp of the installed files as a custom value; when the
 * stamp does not match, the copy and its search index are removed and made anew. Each failure
 * leaves a German message in fehler_ and returns nullptr. HilfeKernFreigeben deletes an engine
 * only after waiting for its reader threads.
 */
#include "ui/help/hilfesammlung.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHelpContentModel>
#include <QHelpEngine>
#include <QStandardPaths>
#include <QThread>
#include <QUrl>

#include <algorithm>

namespace tarnolo {

const QString HilfeSammlung::kSammlung = QStringLiteral("tarnolo.qhc");
const QString HilfeSammlung::kDokumentation = QStringLiteral("tarnolo.qch");
const QString HilfeSammlung::kNamensraum = QStringLiteral("tarnolo.hilfe");

// Only English gets its own files and namespace; every other language uses the German help.
HilfeAusgabe HilfeSammlung::ausgabe(Sprache sprache) {
    if (sprache == Sprache::Englisch) {
        return {QStringLiteral("tarnolo_en.qhc"), QStringLiteral("tarnolo_en.qch"), QStringLiteral("tarnolo.help")};
    }
    return {kSammlung, kDokumentation, kNamensraum};
}

namespace {

const QString kStempel = QStringLiteral("tarnolo/quelle");

// What tells one installed help from another: where it lies, and when and
// how large its files were built.
QString stempel(const QFileInfo& sammlung, const QFileInfo& doku) {
    // Path, both modification times and the documentation's size, joined by "|"; a change in any
    // of them makes the copy out of date, while a documentation of the same size and time counts
    // as unchanged.
    return QStringList{sammlung.absoluteFilePath(), QString::number(sammlung.lastModified().toMSecsSinceEpoch()),
                       QString::number(doku.lastModified().toMSecsSinceEpoch()), QString::number(doku.size())}
        .join(QLatin1Char('|'));
}

QString unlesbar(const QString& datei) {
    return QCoreApplication::translate("HilfeSammlung",
                                       "Die Hilfe kann nicht gelesen werden.\nDie Datei „%1“ ist beschädigt oder "
                                       "unvollständig.")
        .arg(QDir::toNativeSeparators(datei));
}

// The copy is current when it names the installed help it was made from.
bool aktuell(const QString& kopie, const QString& stempel) {
    if (!QFileInfo(kopie).isFile()) {
        return false;
    }
    // The copy is opened read-only for the check; if it cannot be set up, it counts as out of date
    // and is made anew.
    QHelpEngineCore kern(kopie);
    kern.setReadOnly(true);
    return kern.setupData() && kern.customValue(kStempel).toString() == stempel;
}

} // namespace

void HilfeKernFreigeben::operator()(QHelpEngine* hilfe) const {
    if (hilfe == nullptr) {
        return;
    }
    // The contents and the keyword list are read by worker threads owned by
    // the engine's inner object, which also holds the models.
    const QObject* innen = static_cast<QObject*>(hilfe->contentModel())->parent();
    if (innen != nullptr) {
        const QList<QThread*> leser = innen->findChildren<QThread*>();
        std::ranges::for_each(leser, [](QThread* t) { t->wait(); });
    }
    delete hilfe;
}

// An empty cache folder means the application's cache location plus "/hilfe".
HilfeSammlung::HilfeSammlung(QStringList ordner, QString cacheOrdner, Sprache sprache)
    : ordner_(std::move(ordner)),
      cacheOrdner_(cacheOrdner.isEmpty()
                       ? QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + QStringLiteral("/hilfe")
                       : std::move(cacheOrdner)),
      dateien_(ausgabe(sprache)) {}

QUrl HilfeSammlung::seite(const QString& datei, const QString& namensraum) {
    return QUrl(QStringLiteral("qthelp://%1/hilfe/%2").arg(namensraum, datei));
}

QString HilfeSammlung::installierteSammlung() const {
    // The first folder, in list order, that holds the collection wins.
    for (const QString& ordner : ordner_) {
        const QString pfad = QDir(ordner).filePath(dateien_.sammlung);
        if (QFileInfo(pfad).isFile()) {
            return pfad;
        }
    }
    return {};
}

HilfeKern HilfeSammlung::oeffnen() {
    fehler_.clear();
    const QString quelle = installierteSammlung();
    // The message names the missing file and every folder searched, one per line.
    if (quelle.isEmpty()) {
        QStringList orte;
        for (const QString& ordner : ordner_) {
            orte << QDir::toNativeSeparators(ordner);
        }
        fehler_ = QCoreApplication::translate("HilfeSammlung",
                                              "Die Hilfe ist nicht installiert.\nDie Datei „%1“ fehlt; gesucht wurde "
                                              "in:\n%2")
                      .arg(dateien_.sammlung, orte.join(QLatin1Char('\n')));
        return nullptr;
    }
    const QFileInfo sammlung(quelle);
    // The documentation is looked for only in the folder where the collection was found.
    const QFileInfo doku(sammlung.dir().filePath(dateien_.dokumentation));
    if (!doku.isFile()) {
        fehler_ = QCoreApplication::translate("HilfeSammlung",
                                              "Die Hilfe ist unvollständig.\nDie Datei „%1“ fehlt im Ordner:\n%2")
                      .arg(dateien_.dokumentation, QDir::toNativeSeparators(sammlung.absolutePath()));
        return nullptr;
    }
    const QString kopie = QDir(cacheOrdner_).filePath(dateien_.sammlung);
    const QString zeichen = stempel(sammlung, doku);
    // A current copy is reused; a missing or stale one is made anew, and if that fails fehler_ is
    // already set.
    if (!aktuell(kopie, zeichen) && !kopieAnlegen(quelle, kopie, zeichen)) {
        return nullptr;
    }
    HilfeKern hilfe(new QHelpEngine(kopie));
    // The copy, unlike the installed file, may be written to by the engine.
    hilfe->setReadOnly(false);
    // The copy must set up, register the expected namespace and deliver a non-empty start page;
    // any failure blames the installed documentation file.
    if (!hilfe->setupData() || !hilfe->registeredDocumentations().contains(dateien_.namensraum) ||
        hilfe->fileData(seite(QStringLiteral("index.html"), dateien_.namensraum)).isEmpty()) {
        fehler_ = unlesbar(doku.absoluteFilePath());
        return nullptr;
    }
    return hilfe;
}

bool HilfeSammlung::kopieAnlegen(const QString& quelle, const QString& kopie, const QString& zeichen) {
    // The old copy goes together with its search index, which Qt keeps in
    // a folder named after the collection.
    QFile::remove(kopie);
    // For "tarnolo.qhc" the index folder is ".tarnolo" inside the cache folder.
    QDir(QDir(cacheOrdner_).filePath(QLatin1Char('.') + QFileInfo(kopie).completeBaseName())).removeRecursively();
    // mkpath also succeeds when the folder exists already.
    if (!QDir().mkpath(cacheOrdner_)) {
        fehler_ = QCoreApplication::translate("HilfeSammlung",
                                              "Die Hilfe kann nicht geöffnet werden.\nDer Ordner „%1“ kann nicht "
                                              "angelegt werden.")
                      .arg(QDir::toNativeSeparators(cacheOrdner_));
        return false;
    }
    {
        // Scoped so the engine over the installed collection is closed before the copy is opened
        // below.
        QHelpEngineCore installiert(quelle);
        installiert.setReadOnly(true);
        // A collection that does not set up or lacks the expected namespace is reported unreadable
        // before anything is copied.
        if (!installiert.setupData() || !installiert.registeredDocumentations().contains(dateien_.namensraum)) {
            fehler_ = unlesbar(quelle);
            return false;
        }
        if (!installiert.copyCollectionFile(kopie)) {
            fehler_ = QCoreApplication::translate("HilfeSammlung",
                                                  "Die Hilfe kann nicht geöffnet werden.\nIn den Ordner „%1“ kann "
                                                  "nicht geschrieben werden.")
                          .arg(QDir::toNativeSeparators(cacheOrdner_));
            return false;
        }
    }
    QHelpEngineCore neu(kopie);
    // The stamp is written last, so a copy whose stamping fails has no matching stamp and is made
    // anew on the next opening.
    if (!neu.setupData() || !neu.setCustomValue(kStempel, zeichen)) {
        fehler_ = unlesbar(kopie);
        return false;
    }
    return true;
}

} // namespace tarnolo
