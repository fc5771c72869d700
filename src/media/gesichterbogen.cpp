#include "media/gesichterbogen.h"

#include <cstring>

namespace tarnolo::gesichterbogen {

void Vorbereiten(QImage& bogen) {
    if (bogen.depth() != 32) {
        bogen.convertTo(QImage::Format_ARGB32);
    }
}

QSize ZellGroesse(const QImage& bogen) {
    return {bogen.width() / kSpalten, bogen.height() / kZeilen};
}

QImage Zelle(const QImage& bogen, int zelle, QSize ziel) {
    const QSize groesse = ZellGroesse(bogen);
    const int x = (zelle % kSpalten) * groesse.width();
    const int y = (zelle / kSpalten) * groesse.height();
    // A view into the sheet's own pixels: the scaling reads them in place.
    const uchar* anfang = bogen.constBits() + static_cast<qsizetype>(y) * bogen.bytesPerLine() + x * 4;
    const QImage ansicht(anfang, groesse.width(), groesse.height(), bogen.bytesPerLine(), bogen.format());
    if (groesse.width() > ziel.width()) {
        return ansicht.scaled(ziel, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    return ansicht.copy();
}

void ZelleEinsetzen(QImage& bogen, int zelle, const QImage& bild) {
    const QSize groesse = ZellGroesse(bogen);
    if (bild.size() != groesse || bild.format() != bogen.format()) {
        return;
    }
    const int x = (zelle % kSpalten) * groesse.width();
    const int y = (zelle / kSpalten) * groesse.height();
    for (int zeile = 0; zeile < groesse.height(); ++zeile) {
        std::memcpy(bogen.scanLine(y + zeile) + x * 4, bild.constScanLine(zeile),
                    static_cast<std::size_t>(groesse.width()) * 4);
    }
}

} // namespace tarnolo::gesichterbogen
