// Renders the face files of the game from the KDE card decks:
//   tarnolo-karten <output folder> <German deck .svgz> <French deck .svgz>
// Each file holds one PNG picture of 4 x 8 faces. The first-choice files carry
// faces at three times the plain size for high-resolution screens and grown
// cards. The plain faces, and the faces at twice the plain size that the game
// decodes instead of the large ones wherever a card covers at most twice its
// plain pixels, are cut from the large file as it is read back, exactly as the
// game cuts them, so either file gives the same pixels at its own size.

#include "kartendeck.h"
#include "media/gesichterbogen.h"

#include <QBuffer>
#include <QDir>
#include <QGuiApplication>
#include <QImageReader>
#include <QImageWriter>
#include <QSaveFile>
#include <QSvgRenderer>

#include <cstdio>

namespace {

constexpr int kHoheAufloesung = 3;

QByteArray alsPng(const QImage& bogen) {
    QByteArray daten;
    QBuffer puffer(&daten);
    puffer.open(QIODevice::WriteOnly);
    QImageWriter schreiber(&puffer, "png");
    return schreiber.write(bogen) ? daten : QByteArray();
}

bool schreiben(const QByteArray& png, const QString& pfad) {
    QSaveFile datei(pfad);
    return !png.isEmpty() && datei.open(QIODevice::WriteOnly) && datei.write(png) == png.size() && datei.commit();
}

/// A smaller sheet: every cell of the large sheet, read back from its PNG,
/// scaled to `zelle` in the form the PNG decodes to.
QImage kleinererBogen(const QImage& gross, QSize zelle) {
    namespace bogen = tarnolo::gesichterbogen;
    QImage klein(zelle.width() * bogen::kSpalten, zelle.height() * bogen::kZeilen, gross.format());
    for (int nr = 0; nr < bogen::kSpalten * bogen::kZeilen; ++nr) {
        bogen::ZelleEinsetzen(klein, nr, bogen::Zelle(gross, nr, zelle));
    }
    return klein;
}

QImage zuruecklesen(const QByteArray& png) {
    QBuffer puffer;
    puffer.setData(png);
    QImage bild = QImageReader(&puffer, "png").read();
    tarnolo::gesichterbogen::Vorbereiten(bild);
    return bild;
}

struct Dateien {
    QString gross;   ///< three times the plain size
    QString doppelt; ///< twice the plain size
    QString einfach; ///< the plain size
};

bool satzSchreiben(const QString& deckPfad, const QDir& ziel, const Dateien& dateien) {
    QSvgRenderer deck(deckPfad);
    if (!deck.isValid()) {
        std::fprintf(stderr, "tarnolo-karten: cannot read the deck %s\n", qPrintable(deckPfad));
        return false;
    }
    using namespace tarnolo::karten;
    const QByteArray grossPng = alsPng(GesichterMalen(deck, kZelle * kHoheAufloesung));
    const QImage gross = zuruecklesen(grossPng);
    // The large file first: a smaller file is never older than the file it
    // was cut from.
    const bool gut = schreiben(grossPng, ziel.filePath(dateien.gross)) &&
                     schreiben(alsPng(kleinererBogen(gross, kZelle * 2)), ziel.filePath(dateien.doppelt)) &&
                     schreiben(alsPng(kleinererBogen(gross, kZelle)), ziel.filePath(dateien.einfach));
    if (!gut) {
        std::fprintf(stderr, "tarnolo-karten: cannot write into %s\n", qPrintable(ziel.path()));
    }
    return gut;
}

} // namespace

int main(int argc, char** argv) {
    // No display is needed to paint into images.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 4) {
        std::fprintf(stderr, "usage: tarnolo-karten <output folder> <German deck> <French deck>\n");
        return 2;
    }
    const QDir ziel(args[1]);
    const bool gut = satzSchreiben(args[2], ziel, {"FACE24GD.DLL", "FACE2XGD.DLL", "FACES_D.DLL"}) &&
                     satzSchreiben(args[3], ziel, {"FACE24GF.DLL", "FACE2XGF.DLL", "FACES_F.DLL"});
    return gut ? 0 : 1;
}
