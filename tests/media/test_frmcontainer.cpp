// The picture store: every picture the windows name exists in its size and
// resolution, pictures that stand for different things look different, and
// unknown names give nothing.

#include "media/frmcontainer.h"

#include <QTest>

#include <set>

using tarnolo::frmContainer;

namespace {

/// Pixels that are visibly drawn (not fully or nearly transparent).
int sichtbarePunkte(const QImage& bild) {
    // Counts pixels with alpha above 20 of 255, so faint fringes around shapes are not counted as
    // drawn.
    int n = 0;
    // Converting first lets qAlpha read every source format the same way; a format without alpha
    // converts to fully opaque pixels.
    const QImage b = bild.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < b.height(); ++y) {
        for (int x = 0; x < b.width(); ++x) {
            n += qAlpha(b.pixel(x, y)) > 20 ? 1 : 0;
        }
    }
    return n;
}

/// Mean colour of the opaque part of a picture.
QColor mittelfarbe(const QImage& bild) {
    const QImage b = bild.convertToFormat(QImage::Format_ARGB32);
    double r = 0, g = 0, bl = 0;
    int n = 0;
    for (int y = 0; y < b.height(); ++y) {
        for (int x = 0; x < b.width(); ++x) {
            const QRgb p = b.pixel(x, y);
            // Only pixels with alpha above 200 enter the mean, so partly transparent edge pixels
            // do not shift it.
            if (qAlpha(p) > 200) {
                r += qRed(p);
                g += qGreen(p);
                bl += qBlue(p);
                ++n;
            }
        }
    }
    // A picture with no such pixel gives an invalid QColor instead of a division by zero.
    return n == 0 ? QColor() : QColor(int(r / n), int(g / n), int(bl / n));
}

// Highest HSV saturation, from 0 to 255, among pixels with alpha above 200; 0 means every such
// pixel is grey, black or white, and a fully transparent picture also gives 0.
int hoechsteSaettigung(const QImage& bild) {
    const QImage b = bild.convertToFormat(QImage::Format_ARGB32);
    int s = 0;
    for (int y = 0; y < b.height(); ++y) {
        for (int x = 0; x < b.width(); ++x) {
            if (qAlpha(b.pixel(x, y)) > 200) {
                s = std::max(s, QColor(b.pixel(x, y)).hsvSaturation());
            }
        }
    }
    return s;
}

} // namespace

class TestFrmContainer : public QObject {
    Q_OBJECT

private slots:
    // Runs the full catalogue check at device pixel ratio 1 and again at 2.
    void jedesBildHatSeineGroesse_data() {
        QTest::addColumn<qreal>("verhaeltnis");
        QTest::newRow("einfach") << 1.0;
        QTest::newRow("doppelt") << 2.0;
    }

    void jedesBildHatSeineGroesse() {
        QFETCH(qreal, verhaeltnis);
        const frmContainer store(verhaeltnis);
        int anzahl = 0;
        // Walks every name and index that verzeichnis() lists, so an entry added there is checked
        // here without further changes.
        for (const auto& e : frmContainer::verzeichnis()) {
            for (int i : e.indizes) {
                const QPixmap bild = store.nachName(e.name, i);
                const QString was = QStringLiteral("%1(%2)").arg(e.name).arg(i);
                QVERIFY2(!bild.isNull(), qPrintable(was));
                // The logical size matches the catalogue at every ratio, while the pixel size
                // scales with it; for example, a 92 x 136 entry at ratio 2 has 184 x 272 pixels.
                QCOMPARE(bild.deviceIndependentSize(), QSizeF(e.groesse));
                QCOMPARE(bild.size(), e.groesse * verhaeltnis);
                // Something is drawn: at least a tenth of the picture shows.
                QVERIFY2(sichtbarePunkte(bild.toImage()) * 10 >= bild.width() * bild.height(), qPrintable(was));
                // The count is compared at the end with the sum, 70, so an entry missing from the
                // catalogue or added to it makes the test fail.
                ++anzahl;
            }
        }
        // 8 backs, 10 trump symbols, Grand greyed, 2 suggestion buttons,
        // 7 x 2 symbols, 2 icons, notepad, the logo for a light and a dark
        // bar, banner, 2 packs with each of the 8 backs, the empty place,
        // 2 figures, 6 jumps, 4 small frames.
        QCOMPARE(anzahl, 8 + 10 + 1 + 2 + 14 + 2 + 1 + 2 + 1 + 2 * 8 + 1 + 2 + 6 + 4);
    }

    void benannteZugriffeUndGroessen() {
        // At ratio 1 the pixel sizes equal the logical sizes, so the expected values below are in
        // logical pixels as well.
        const frmContainer store(1);
        QCOMPARE(store.ImgDeckblatt(5).size(), QSize(92, 136));
        QCOMPARE(store.trumpffarbe(10).size(), QSize(32, 32));
        QCOMPARE(store.imgPack1().size(), QSize(96, 140));
        QCOMPARE(store.imgPack2().size(), QSize(93, 137));
        QCOMPARE(store.imgDummy().size(), QSize(92, 136));
        QCOMPARE(store.bild(6).size(), QSize(35, 31));
        QCOMPARE(store.Jumper(0).size(), QSize(35, 31));
        QCOMPARE(store.imgTarnLogo().size(), QSize(126, 27));
        QCOMPARE(store.Tarn_Icon().size(), QSize(16, 16));
        QCOMPARE(store.imgNotepad().size(), QSize(16, 16));
        QCOMPARE(store.imgTarnIcon().size(), QSize(32, 32));
        QCOMPARE(store.figur(2).size(), QSize(32, 32));
        QCOMPARE(store.imgTrumpfHilfe(2).size(), QSize(32, 32));
        QCOMPARE(store.imgGrandAus().size(), QSize(32, 32));
        // Only existence is checked here; no fixed size is expected.
        QVERIFY(!store.TarnVerlauf().isNull());
        // Index 0 and index 1 of each two-state symbol must both be 32 x 32.
        for (int i = 0; i <= 1; ++i) {
            for (const QPixmap& p : {store.imgSpeaker(i), store.imgOptionen(i), store.imgStop(i), store.imgAuto(i),
                                     store.imgLetzterStich(i), store.imgTip(i), store.imgSchenke(i)}) {
                QCOMPARE(p.size(), QSize(32, 32));
            }
        }
    }

    // The rows cover indices just outside each valid range and an unknown name; the last row shows
    // that names are matched case-sensitively.
    void unbekannteNamenUndIndizesGebenNichts_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("index");
        QTest::newRow("Rueckseite 0") << "ImgDeckblatt" << 0;
        QTest::newRow("Rueckseite 9") << "ImgDeckblatt" << 9;
        QTest::newRow("trumpffarbe 0") << "trumpffarbe" << 0;
        QTest::newRow("trumpffarbe 11") << "trumpffarbe" << 11;
        QTest::newRow("bild 3") << "bild" << 3;
        QTest::newRow("bild 4") << "bild" << 4;
        QTest::newRow("Jumper 6") << "Jumper" << 6;
        QTest::newRow("imgTip 2") << "imgTip" << 2;
        QTest::newRow("figur 0") << "figur" << 0;
        QTest::newRow("unbekannt") << "imgKaffee" << 0;
        QTest::newRow("Gross/Klein") << "imgdeckblatt" << 1;
    }

    void unbekannteNamenUndIndizesGebenNichts() {
        QFETCH(QString, name);
        QFETCH(int, index);
        // A null pixmap is the "nothing" result, so a short-lived store is enough.
        QVERIFY(frmContainer(1).nachName(name, index).isNull());
    }

    void unterschiedlicheBilderSehenVerschiedenAus() {
        const frmContainer store(1);
        // Pictures are compared by their raw pixel bytes; the set keeps one entry per distinct
        // content, so equal sizes mean that no two pictures are the same.
        auto verschieden = [](const QList<QPixmap>& bilder) {
            std::set<QByteArray> inhalte;
            for (const QPixmap& p : bilder) {
                const QImage b = p.toImage();
                inhalte.insert(QByteArray(reinterpret_cast<const char*>(b.constBits()), b.sizeInBytes()));
            }
            return static_cast<qsizetype>(inhalte.size()) == bilder.size();
        };
        QList<QPixmap> rueckseiten, trumpf, sprung;
        for (int i = 1; i <= 8; ++i) {
            rueckseiten << store.ImgDeckblatt(i);
        }
        for (int i = 1; i <= 10; ++i) {
            trumpf << store.trumpffarbe(i);
        }
        // The greyed Grand picture must also differ from all ten trump symbols.
        trumpf << store.imgGrandAus();
        for (int i = 0; i <= 5; ++i) {
            sprung << store.Jumper(i);
        }
        QVERIFY(verschieden(rueckseiten));
        QVERIFY(verschieden(trumpf));
        QVERIFY(verschieden(sprung));
        // Only indices 1, 2, 5 and 6 are used, because 3 and 4 give nothing.
        QVERIFY(verschieden({store.bild(1), store.bild(2), store.bild(5), store.bild(6)}));
        QVERIFY(verschieden({store.figur(1), store.figur(2)}));
        QVERIFY(verschieden({store.imgTrumpfHilfe(1), store.imgTrumpfHilfe(2)}));
        for (const QString symbol :
             {"imgSpeaker", "imgOptionen", "imgStop", "imgAuto", "imgLetzterStich", "imgTip", "imgSchenke"}) {
            QVERIFY2(verschieden({store.nachName(symbol, 0), store.nachName(symbol, 1)}), qPrintable(symbol));
        }
    }

    // imgSpeaker is left out here; for the others, index 0 has no coloured pixel at all and index
    // 1 reaches a saturation above 80.
    void inaktiveSymboleSindGrau() {
        const frmContainer store(1);
        for (const QString symbol : {"imgOptionen", "imgStop", "imgAuto", "imgLetzterStich", "imgTip", "imgSchenke"}) {
            QCOMPARE(hoechsteSaettigung(store.nachName(symbol, 0).toImage()), 0);
            QVERIFY2(hoechsteSaettigung(store.nachName(symbol, 1).toImage()) > 80, qPrintable(symbol));
        }
        QCOMPARE(hoechsteSaettigung(store.imgGrandAus().toImage()), 0);
    }

    // Corner pixels of the 92 x 136 back are transparent, while points a few pixels from the
    // edges, such as (3,68) and (46,2), are opaque, so the rounding affects only the corners.
    void rueckseitenHabenRundeEckenUndSindSonstDeckend() {
        const frmContainer store(1);
        for (int i = 1; i <= 8; ++i) {
            const QImage b = store.ImgDeckblatt(i).toImage().convertToFormat(QImage::Format_ARGB32);
            QCOMPARE(qAlpha(b.pixel(0, 0)), 0);
            QCOMPARE(qAlpha(b.pixel(91, 135)), 0);
            for (QPoint p : {QPoint(46, 68), QPoint(3, 68), QPoint(46, 2), QPoint(10, 10), QPoint(88, 130)}) {
                QCOMPARE(qAlpha(b.pixel(p)), 255);
            }
        }
    }

    void farbenDerSymbole() {
        // Red suits are red, black suits dark, the German suits in their
        // colours: Schellen yellow, Rot red, Grün green.
        const frmContainer store(1);
        // Mean colour of the opaque part of trump symbol i.
        auto farbton = [&store](int i) { return mittelfarbe(store.trumpffarbe(i).toImage()); };
        for (int rot : {1, 2, 7}) {
            // Index 1, 2 and 7 count as red when their red is more than twice their green.
            QVERIFY(farbton(rot).red() > 2 * farbton(rot).green());
        }
        for (int schwarz : {3, 4}) {
            // value() is the HSV brightness from 0 to 255, so below 60 means close to black.
            QVERIFY(farbton(schwarz).value() < 60);
        }
        // Index 6 needs strong red and green with blue below green.
        QVERIFY(farbton(6).red() > 150 && farbton(6).green() > 120 && farbton(6).blue() < farbton(6).green());
        // Index 8 counts as green when its green is more than twice its red.
        QVERIFY(farbton(8).green() > 2 * farbton(8).red());
    }

    void derVorratIstEinmalig() {
        // instanz() must return the same object each time, and a repeated lookup must return the
        // same cached pixmap, built at the application's device pixel ratio.
        const frmContainer& a = frmContainer::instanz();
        QCOMPARE(&a, &frmContainer::instanz());
        QCOMPARE(a.ImgDeckblatt(3).cacheKey(), a.ImgDeckblatt(3).cacheKey());
        QCOMPARE(a.ImgDeckblatt(3).devicePixelRatio(), qApp->devicePixelRatio());
    }
};

QTEST_MAIN(TestFrmContainer)
#include "test_frmcontainer.moc"
