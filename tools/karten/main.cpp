// Renders the four face files of the game from the KDE card decks:
//   tarnolo-karten <output folder> <German deck .svgz> <French deck .svgz>
// Each file holds one PNG picture of 4 x 8 faces. The first-choice files carry
// faces at three times the plain size for high-resolution screens.

#include "kartendeck.h"

#include <QDir>
#include <QGuiApplication>
#include <QImageWriter>
#include <QSaveFile>
#include <QSvgRenderer>

#include <cstdio>

namespace {

constexpr int kHoheAufloesung = 3;

bool schreiben(const QImage& bogen, const QString& pfad) {
    QSaveFile datei(pfad);
    if (!datei.open(QIODevice::WriteOnly)) {
        return false;
    }
    QImageWriter schreiber(&datei, "png");
    return schreiber.write(bogen) && datei.commit();
}

bool satzSchreiben(const QString& deckPfad, const QDir& ziel, const QString& datei24, const QString& dateiEinfach) {
    QSvgRenderer deck(deckPfad);
    if (!deck.isValid()) {
        std::fprintf(stderr, "tarnolo-karten: cannot read the deck %s\n", qPrintable(deckPfad));
        return false;
    }
    using namespace tarnolo::karten;
    const bool gut = schreiben(GesichterMalen(deck, kZelle * kHoheAufloesung), ziel.filePath(datei24)) &&
                     schreiben(GesichterMalen(deck, kZelle), ziel.filePath(dateiEinfach));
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
