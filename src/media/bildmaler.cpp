#include "media/bildmaler.h"

#include <QCoreApplication>
#include <QFont>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QSvgRenderer>

// The drawings are compiled into the program's static library, whose
// resource registration the linker would drop unless something refers to it.
static void bilderRessourceLaden() {
    static const bool geladen = [] {
        Q_INIT_RESOURCE(bilder);
        return true;
    }();
    (void)geladen;
}

namespace tarnolo::bilder {

QImage Leinwand(QSize groesse, qreal verhaeltnis) {
    QImage bild(groesse * verhaeltnis, QImage::Format_ARGB32_Premultiplied);
    bild.setDevicePixelRatio(verhaeltnis);
    bild.fill(Qt::transparent);
    return bild;
}

QImage SvgMalen(const QString& datei, QSize groesse, qreal verhaeltnis) {
    bilderRessourceLaden();
    QImage bild = Leinwand(groesse, verhaeltnis);
    QSvgRenderer zeichnung(QStringLiteral(":/bilder/") + datei);
    QPainter maler(&bild);
    zeichnung.render(&maler, QRectF(QPointF(0, 0), groesse));
    return bild;
}

QImage Ausgegraut(const QImage& bild) {
    QImage grau = bild.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < grau.height(); ++y) {
        auto* zeile = reinterpret_cast<QRgb*>(grau.scanLine(y));
        for (int x = 0; x < grau.width(); ++x) {
            const QRgb p = zeile[x];
            // Lightened grey at lower opacity, the usual look of an unusable button.
            const int g = 110 + qGray(p) * 120 / 255;
            zeile[x] = qRgba(g, g, g, qAlpha(p) * 3 / 4);
        }
    }
    grau.setDevicePixelRatio(bild.devicePixelRatio());
    return grau.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

namespace {

QFont schrift(qreal pixel, bool kursiv) {
    QFont f(QStringLiteral("DejaVu Serif"));
    f.setStyleHint(QFont::Serif);
    f.setBold(true);
    f.setItalic(kursiv);
    f.setPixelSize(qRound(pixel));
    return f;
}

// Text as a path, so its outline and shadow can be drawn like any shape.
QPainterPath textPfad(const QString& text, const QFont& f, QPointF grundlinie) {
    QPainterPath pfad;
    pfad.addText(grundlinie, f, text);
    return pfad;
}

// A small playing card with one suit symbol, as on the banner.
void kleineKarte(QPainter& maler, QRectF rahmen, const QString& farbe, qreal verhaeltnis) {
    maler.setPen(QPen(QColor(60, 60, 60), 0.8));
    maler.setBrush(Qt::white);
    maler.drawRoundedRect(rahmen, 2.5, 2.5);
    // The symbol sits in the upper left, where the fan leaves it visible.
    const qreal s = rahmen.width() * 0.5;
    const QSize groesse(qRound(s), qRound(s));
    const QPointF mitte(rahmen.left() + rahmen.width() * 0.36, rahmen.top() + rahmen.height() * 0.28);
    maler.drawImage(QRectF(mitte - QPointF(s / 2, s / 2), QSizeF(groesse)), SvgMalen(farbe, groesse, verhaeltnis * 2));
}

} // namespace

QImage LogoMalen(qreal verhaeltnis, bool aufDunkel) {
    const QSize groesse(126, 27);
    QImage bild = Leinwand(groesse, verhaeltnis);
    QPainter maler(&bild);
    maler.setRenderHint(QPainter::Antialiasing);
    maler.drawImage(QRectF(0, 0.5, 26, 26), SvgMalen(QStringLiteral("programm.svg"), {26, 26}, verhaeltnis));

    const QFont f = schrift(21, true);
    const QPainterPath text = textPfad(QStringLiteral("Tarnolo"), f, QPointF(30, 21));
    const qreal breite = text.boundingRect().right();
    QPainterPath passend = text;
    if (breite > groesse.width() - 1) {
        // A wider substitute font is squeezed into the logo's width.
        QTransform t;
        t.translate(30, 0);
        t.scale((groesse.width() - 31) / (breite - 30), 1);
        t.translate(-30, 0);
        passend = t.map(text);
    }
    maler.setPen(Qt::NoPen);
    // The shadow sets the letters off the bar; on a dark bar it is dark.
    maler.setBrush(aufDunkel ? QColor(0, 0, 0, 200) : QColor(255, 255, 255, 200));
    maler.drawPath(passend.translated(1, 1));
    QLinearGradient verlauf(0, 5, 0, 22);
    verlauf.setColorAt(0, aufDunkel ? QColor(190, 240, 190) : QColor(40, 140, 60));
    verlauf.setColorAt(1, aufDunkel ? QColor(110, 200, 120) : QColor(8, 72, 24));
    maler.setBrush(verlauf);
    maler.drawPath(passend);
    return bild;
}

QImage BannerMalen(QSize groesse, qreal verhaeltnis) {
    QImage bild = Leinwand(groesse, verhaeltnis);
    QPainter maler(&bild);
    maler.setRenderHint(QPainter::Antialiasing);
    const qreal w = groesse.width();
    const qreal h = groesse.height();

    QLinearGradient verlauf(0, 0, w, 0);
    verlauf.setColorAt(0, QColor(6, 58, 20));
    verlauf.setColorAt(0.55, QColor(18, 120, 44));
    verlauf.setColorAt(1, QColor(120, 196, 120));
    maler.fillRect(QRectF(0, 0, w, h), verlauf);
    // A soft light band across the top.
    QLinearGradient glanz(0, 0, 0, h);
    glanz.setColorAt(0, QColor(255, 255, 255, 60));
    glanz.setColorAt(0.5, QColor(255, 255, 255, 0));
    maler.fillRect(QRectF(0, 0, w, h), glanz);

    // Three fanned cards on the right.
    const QString farben[] = {QStringLiteral("karo.svg"), QStringLiteral("pik.svg"), QStringLiteral("herz.svg")};
    const QPointF drehpunkt(w - 52, h + 18);
    for (int i = 0; i < 3; ++i) {
        maler.save();
        maler.translate(drehpunkt);
        maler.rotate(-22 + i * 22);
        maler.translate(-drehpunkt);
        maler.setPen(Qt::NoPen);
        maler.setBrush(QColor(0, 0, 0, 70));
        maler.drawRoundedRect(QRectF(drehpunkt.x() - 17, h * 0.17 + 2, 36, 52), 3, 3);
        kleineKarte(maler, QRectF(drehpunkt.x() - 19, h * 0.17, 36, 52), farben[i], verhaeltnis);
        maler.restore();
    }

    const QFont gross = schrift(h * 0.46, true);
    const QPainterPath titel = textPfad(QStringLiteral("Tarnolo"), gross, QPointF(16, h * 0.58));
    maler.setPen(Qt::NoPen);
    maler.setBrush(QColor(0, 0, 0, 110));
    maler.drawPath(titel.translated(2, 2));
    maler.setBrush(Qt::white);
    maler.setPen(QPen(QColor(6, 58, 20), 0.8));
    maler.drawPath(titel);

    QFont klein = schrift(h * 0.17, false);
    klein.setBold(false);
    klein.setLetterSpacing(QFont::AbsoluteSpacing, 1.2);
    maler.setFont(klein);
    maler.setPen(QColor(230, 245, 230));
    maler.drawText(QPointF(20, h * 0.84), QCoreApplication::translate("Bildmaler", "Skat zu zweit"));
    return bild;
}

QImage TrumpfHilfeMalen(int kartensatz, qreal verhaeltnis) {
    static const QString franzoesisch[] = {QStringLiteral("karo.svg"), QStringLiteral("herz.svg"),
                                           QStringLiteral("pik.svg"), QStringLiteral("kreuz.svg")};
    static const QString deutsch[] = {QStringLiteral("schellen.svg"), QStringLiteral("rot.svg"),
                                      QStringLiteral("gruen.svg"), QStringLiteral("eicheln.svg")};
    const QString* farben = kartensatz == 2 ? deutsch : franzoesisch;
    QImage bild = Leinwand({32, 32}, verhaeltnis);
    QPainter maler(&bild);
    // The four suits of the set in the corners, the question over them.
    const QPointF ecken[] = {{0, 0}, {18, 0}, {0, 18}, {18, 18}};
    for (int i = 0; i < 4; ++i) {
        maler.drawImage(QRectF(ecken[i], QSizeF(14, 14)), SvgMalen(farben[i], {14, 14}, verhaeltnis));
    }
    maler.drawImage(QRectF(0, 0, 32, 32), SvgMalen(QStringLiteral("frage.svg"), {32, 32}, verhaeltnis));
    return bild;
}

} // namespace tarnolo::bilder
