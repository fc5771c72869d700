// Renders the program's icon for the desktop's icon theme:
//   tarnolo-symbol <icon .svg> <size in pixels> <output .png>
// The picture fills the square on a transparent ground.

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSaveFile>
#include <QSvgRenderer>

#include <cstdio>

int main(int argc, char** argv) {
    // No display is needed to paint into an image.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    bool zahl = false;
    const int groesse = args.size() == 4 ? args[2].toInt(&zahl) : 0;
    if (!zahl || groesse < 1 || groesse > 4096) {
        std::fprintf(stderr, "usage: tarnolo-symbol <icon .svg> <size 1..4096> <output .png>\n");
        return 2;
    }
    QSvgRenderer zeichnung(args[1]);
    if (!zeichnung.isValid()) {
        std::fprintf(stderr, "tarnolo-symbol: cannot read %s\n", qPrintable(args[1]));
        return 1;
    }
    QImage bild(groesse, groesse, QImage::Format_ARGB32_Premultiplied);
    bild.fill(Qt::transparent);
    QPainter maler(&bild);
    maler.setRenderHint(QPainter::Antialiasing);
    zeichnung.render(&maler);
    maler.end();

    QSaveFile datei(args[3]);
    if (!datei.open(QIODevice::WriteOnly) || !bild.save(&datei, "png") || !datei.commit()) {
        std::fprintf(stderr, "tarnolo-symbol: cannot write %s\n", qPrintable(args[3]));
        return 1;
    }
    return 0;
}
