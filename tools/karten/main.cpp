// Renders the four face files of the game from the KDE card decks:
//   tarnolo-karten <output folder> <German deck .svgz> <French deck .svgz>
// Each file holds one PNG picture of 4 x 8 faces. The first-choice files carry
// faces at three times the plain size for high-resolution screens; the plain
// faces are cut from the large file as it is read back, exactly as the game
// cuts them for a screen of plain resolution, so either file gives the same
// pixels there.

#include "kartendeck.h"
#include "settings/gesichterbogen.h"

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

/// The plain sheet: every cell of the large sheet, read back from its PNG,
/// scaled to the plain cell size in the form the PNG decodes to.
QImage einfacherBogen(const QByteArray& grossPng) {
    QBuffer puffer;
    puffer.setData(grossPng);
    QImage gross = QImageReader(&puffer, "png").read();
    namespace bogen = tarnolo::gesichterbogen;
    bogen::Vorbereiten(gross);
    using tarnolo::karten::kZelle;
    QImage einfach(kZelle.width() * bogen::kSpalten, kZelle.height() * bogen::kZeilen, gross.format());
    for (int zelle = 0; zelle < bogen::kSpalten * bogen::kZeilen; ++zelle) {
        bogen::ZelleEinsetzen(einfach, zelle, bogen::Zelle(gross, zelle, kZelle));
    }
    return einfach;
}

bool satzSchreiben(const QString& deckPfad, const QDir& ziel, const QString& datei24, const QString& dateiEinfach) {
    QSvgRenderer deck(deckPfad);
    if (!deck.isValid()) {
        std::fprintf(stderr, "tarnolo-karten: cannot read the deck %s\n", qPrintable(deckPfad));
        return false;
    }
    using namespace tarnolo::karten;
    const QByteArray gross = alsPng(GesichterMalen(deck, kZelle * kHoheAufloesung));
    const bool gut = schreiben(gross, ziel.filePath(datei24)) &&
                     schreiben(alsPng(einfacherBogen(gross)), ziel.filePath(dateiEinfach));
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
    const bool gut = satzSchreiben(args[2], ziel, QStringLiteral("FACE24GD.DLL"), QStringLiteral("FACES_D.DLL")) &&
                     satzSchreiben(args[3], ziel, QStringLiteral("FACE24GF.DLL"), QStringLiteral("FACES_F.DLL"));
    return gut ? 0 : 1;
}
