#include "media/kartenbilder.h"

#include "media/gesichterbogen.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageReader>
#include <QMessageBox>

#include <algorithm>
#include <cmath>

namespace tarnolo {

namespace {

constexpr int kBreite = 92;
constexpr int kHoehe = 136;

struct Dateinamen {
    const char* ersteWahl;  // high-resolution faces, three times the plain size
    const char* zweiteWahl; // plain faces
    const char* doppelt;    // the high-resolution faces reduced to twice the plain size
};

// Indexed by card set - 1.
constexpr std::array<Dateinamen, 2> kDateien = {{
    {"FACE24GF.DLL", "FACES_F.DLL", "FACE2XGF.DLL"},
    {"FACE24GD.DLL", "FACES_D.DLL", "FACE2XGD.DLL"},
}};

const QString kTitel = QStringLiteral("Karmin Tarnolo");

// A file counts only if it is there and holds a picture we can read; a
// damaged file is passed over like a missing one, so the other files still
// get their chance.
bool brauchbar(const QString& pfad) {
    if (!QFileInfo(pfad).isFile()) {
        return false;
    }
    QImageReader leser(pfad);
    return leser.canRead();
}

} // namespace

QStringList Systemordner() {
    QStringList ordner;
    const QString umgebung = qEnvironmentVariable("TARNOLO_DATEN_DIR");
    if (!umgebung.isEmpty()) {
        ordner << umgebung;
    }
    if (QCoreApplication::instance()) {
        const QString programm = QCoreApplication::applicationDirPath();
        ordner << programm;
        // An installation moved to another prefix keeps its data beside bin/.
        ordner << QDir::cleanPath(programm + QStringLiteral("/../share/tarnolo"));
    }
#ifdef TARNOLO_DATEN
    ordner << QStringLiteral(TARNOLO_DATEN);
#endif
    ordner.removeDuplicates();
    return ordner;
}

QString SystemVerzeichnis() {
    const QStringList ordner = Systemordner();
    if (ordner.isEmpty()) {
        return QStringLiteral("./");
    }
    QString pfad = QDir::cleanPath(ordner.first());
    return pfad.endsWith('/') ? pfad : pfad + '/';
}

QString DatenSuchen(const QString& name, const QStringList& ordner) {
    for (const QString& o : ordner) {
        const QString pfad = QDir(o).absoluteFilePath(name);
        if (QFileInfo::exists(pfad)) {
            return QDir::cleanPath(pfad);
        }
    }
    return {};
}

Kartenbildspeicher::Kartenbildspeicher(QStringList systemordner)
    : systemordner_(std::move(systemordner)), meldung_([](const QString& titel, const QString& text) {
          QMessageBox::critical(nullptr, titel, text, QMessageBox::Ok);
      }) {}

QString Kartenbildspeicher::fehlendText() {
    return QCoreApplication::translate("Kartenbildspeicher",
                                       "Konnte Karten-DLL nicht finden\nFühren Sie das SETUP-Programm erneut aus!");
}

QString Kartenbildspeicher::KartenDatei(int kartensatz) const {
    if (kartensatz < kFranzoesisch || kartensatz > kDeutsch) {
        return {};
    }
    return kartenDatei_[static_cast<std::size_t>(kartensatz - 1)];
}

QString Kartenbildspeicher::suchen(const QString& name) const {
    if (brauchbar(name)) {
        return name;
    }
    for (const QString& ordner : systemordner_) {
        const QString pfad = QDir(ordner).absoluteFilePath(name);
        if (brauchbar(pfad)) {
            return pfad;
        }
    }
    return {};
}

int Kartenbildspeicher::laden(int kartensatz) {
    kartenDatei_ = {};
    // The first-choice files of both sets are searched before any
    // second-choice file, German first.
    for (int satz : {kDeutsch, kFranzoesisch}) {
        kartenDatei_[satz - 1] = suchen(QLatin1String(kDateien[satz - 1].ersteWahl));
    }
    for (int satz : {kDeutsch, kFranzoesisch}) {
        if (kartenDatei_[satz - 1].isEmpty()) {
            kartenDatei_[satz - 1] = suchen(QLatin1String(kDateien[satz - 1].zweiteWahl));
        }
    }
    const bool franzoesisch = !kartenDatei_[kFranzoesisch - 1].isEmpty();
    const bool deutsch = !kartenDatei_[kDeutsch - 1].isEmpty();

    if (!franzoesisch && !deutsch) {
        meldung_(kTitel, fehlendText());
    }
    if (kartensatz == kFranzoesisch && !franzoesisch) {
        kartensatz = kDeutsch;
    }
    if (kartensatz == kDeutsch && !deutsch) {
        kartensatz = kFranzoesisch;
    }
    const bool vorhanden = (kartensatz == kDeutsch && deutsch) || (kartensatz == kFranzoesisch && franzoesisch);
    if (vorhanden) {
        const int vorher = kartensatz_;
        kartensatz_ = kartensatz;
        const QString pfad = quelle();
        const bool gelesen = bildLaden(pfad) || (pfad != KartenDatei(kartensatz) && bildLaden(KartenDatei(kartensatz)));
        if (!gelesen && !geladen()) {
            // A file that looked like a picture but cannot be read leaves the
            // program without faces, just as a missing one.
            meldung_(kTitel, fehlendText());
        }
        if (!gelesen) {
            // The faces of the set loaded before, if any, stay.
            kartensatz_ = vorher;
        }
    }
    return kartensatz;
}

qreal Kartenbildspeicher::aufloesung() const {
    qreal ziel = zielVerhaeltnis_;
    if (ziel <= 0) {
        ziel = qobject_cast<QGuiApplication*>(QCoreApplication::instance()) ? qApp->devicePixelRatio() : 1.0;
    }
    return ziel * massstab_;
}

// The file to decode for the loaded set: where a card covers exactly its
// 92 x 136 pixels, the plain file holds the faces as they are and saves
// decoding and scaling the large one; where it covers at most twice that,
// the large faces reduced to twice the plain size, if they lie beside the
// large file, hold all the pixels needed in less than half the memory;
// otherwise the file the search found, which is the large one wherever it
// exists.
QString Kartenbildspeicher::quelle() const {
    const QString gefunden = KartenDatei(kartensatz_);
    const Dateinamen& namen = kDateien[static_cast<std::size_t>(kartensatz_ - 1)];
    const qreal z = aufloesung();
    if (std::abs(z - 1.0) < 1e-9) {
        const QString einfach = suchen(QLatin1String(namen.zweiteWahl));
        if (!einfach.isEmpty()) {
            return einfach;
        }
    }
    if (z <= 2.0 + 1e-9 && QFileInfo(gefunden).fileName() == QLatin1String(namen.ersteWahl)) {
        const QString doppelt = doppelteDatei(gefunden, QLatin1String(namen.doppelt));
        if (!doppelt.isEmpty()) {
            return doppelt;
        }
    }
    return gefunden;
}

// The faces at twice the plain size are made from the large file beside
// them. One that lies elsewhere, is older than the large file or has other
// cells may belong to other faces and is passed over.
QString Kartenbildspeicher::doppelteDatei(const QString& gross, const QString& name) {
    const QFileInfo grossInfo(gross);
    const QString pfad = gross.contains(QLatin1Char('/')) ? grossInfo.dir().filePath(name) : name;
    const QFileInfo info(pfad);
    if (!info.isFile() || info.lastModified() < grossInfo.lastModified()) {
        return {};
    }
    QImageReader leser(pfad);
    const QSize zellen(kBreite * 2 * gesichterbogen::kSpalten, kHoehe * 2 * gesichterbogen::kZeilen);
    return leser.canRead() && leser.size() == zellen ? pfad : QString();
}

void Kartenbildspeicher::zielVerhaeltnisSetzen(qreal verhaeltnis) {
    zielVerhaeltnis_ = verhaeltnis;
    neuVorbereiten();
}

bool Kartenbildspeicher::massstabSetzen(qreal massstab) {
    if (massstab == massstab_) {
        return false;
    }
    massstab_ = massstab;
    neuVorbereiten();
    return true;
}

// The faces are made anew for the new resolution, from the file it needs;
// that file is decoded when the first face is asked for, so a window that
// changes its size before it shows a face decodes nothing meanwhile.
void Kartenbildspeicher::neuVorbereiten() {
    gesichter_ = {};
    quellePruefen_ = geladen();
}

void Kartenbildspeicher::quelleNachladen() const {
    if (!quellePruefen_) {
        return;
    }
    quellePruefen_ = false;
    const QString pfad = quelle();
    if (pfad.isEmpty() || pfad == bogenPfad_) {
        return;
    }
    // A smaller file that cannot be read after all leaves the file the
    // search found.
    auto* selbst = const_cast<Kartenbildspeicher*>(this);
    const QString gefunden = KartenDatei(kartensatz_);
    if (!selbst->bildLaden(pfad) && pfad != gefunden && gefunden != bogenPfad_) {
        selbst->bildLaden(gefunden);
    }
}

QString Kartenbildspeicher::geladeneDatei() const {
    quelleNachladen();
    return bogenPfad_;
}

bool Kartenbildspeicher::bildLaden(const QString& pfad) {
    if (pfad.isEmpty()) {
        return false;
    }
    QImageReader leser(pfad);
    if (!leser.canRead()) {
        // Keeps the faces loaded before; a file that cannot be read is no
        // reason to lose them.
        return false;
    }
    // The sheet held so far goes before the new one is decoded, so that the
    // two never lie in memory together; should the new one fail after all,
    // the old one is read again.
    const bool hatteBogen = !bogen_.isNull();
    bogen_ = QImage();
    QImage bogen = leser.read();
    const QSize zelle = gesichterbogen::ZellGroesse(bogen);
    if (bogen.isNull() || zelle.width() < 1 || zelle.height() < 1) {
        if (hatteBogen) {
            bogen_ = QImageReader(bogenPfad_).read();
            gesichterbogen::Vorbereiten(bogen_);
        }
        return false;
    }
    gesichterbogen::Vorbereiten(bogen);
    quellePruefen_ = false;
    bogen_ = std::move(bogen);
    bogenPfad_ = pfad;
    gesichter_ = {};
    return true;
}

QPixmap Kartenbildspeicher::gesicht(int wert) const {
    if (wert < 1 || wert > 32 || !geladen()) {
        return {};
    }
    quelleNachladen();
    QPixmap& gesicht = gesichter_[static_cast<std::size_t>(wert - 1)];
    if (!gesicht.isNull()) {
        return gesicht;
    }
    if (bogen_.isNull()) {
        // Let go once every face was made; a new resolution needs it again.
        const_cast<Kartenbildspeicher*>(this)->bildLaden(bogenPfad_);
        if (bogen_.isNull()) {
            return {};
        }
    }
    const qreal z = aufloesung();
    const QSize ziel(static_cast<int>(std::lround(kBreite * z)), static_cast<int>(std::lround(kHoehe * z)));
    gesicht = QPixmap::fromImage(gesichterbogen::Zelle(bogen_, wert - 1, ziel));
    // However large the cell, it covers exactly one card of the current
    // scale.
    gesicht.setDevicePixelRatio(static_cast<qreal>(gesicht.width()) / (kBreite * massstab_));
    // With all 32 faces made the sheet has done its work: a whole game
    // shows every card, and the faces stay for the games after it.
    if (std::none_of(gesichter_.begin(), gesichter_.end(), [](const QPixmap& g) { return g.isNull(); })) {
        bogen_ = QImage();
    }
    return gesicht;
}

} // namespace tarnolo
