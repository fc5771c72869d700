// The generated face files: their layout, and that cell v - 1 shows card v
// as the deck draws it, in both card sets and both resolutions.

#include "kartendeck.h"
#include "media/frmcontainer.h"
#include "media/kartenbilder.h"

#include <QDir>
#include <QPainter>
#include <QSvgRenderer>
#include <QTest>

#include <stdexcept>

using namespace tarnolo::karten;

namespace {

// The folder holding the generated face files: the value of TARNOLO_DATEN_DIR when that variable
// is set, otherwise the current working directory.
QString datenOrdner() {
    return qEnvironmentVariable("TARNOLO_DATEN_DIR", QDir::currentPath());
}

/// Mean difference per colour channel (0..255) of two pictures of one size,
/// each laid on white.
double abstand(const QImage& a, const QImage& b) {
    // Each picture is first drawn over opaque white. Transparent pixels then count as white, and
    // both pictures become RGB32, so their scan lines can be read as plain QRgb arrays. `b` must
    // be at least as large as `a`, because the loops run over `a`'s size.
    auto aufWeiss = [](const QImage& bild) {
        QImage w(bild.size(), QImage::Format_RGB32);
        w.fill(Qt::white);
        QPainter p(&w);
        p.drawImage(0, 0, bild);
        return w;
    };
    const QImage x = aufWeiss(a);
    const QImage y = aufWeiss(b);
    double summe = 0;
    for (int j = 0; j < x.height(); ++j) {
        const QRgb* zx = reinterpret_cast<const QRgb*>(x.constScanLine(j));
        const QRgb* zy = reinterpret_cast<const QRgb*>(y.constScanLine(j));
        for (int i = 0; i < x.width(); ++i) {
            summe += std::abs(qRed(zx[i]) - qRed(zy[i])) + std::abs(qGreen(zx[i]) - qGreen(zy[i])) +
                     std::abs(qBlue(zx[i]) - qBlue(zy[i]));
        }
    }
    // The absolute differences over all three channels are summed, then divided by three times the
    // pixel count. For example, a 2x1 picture differing by 30 in red at one pixel gives 30 / 6 =
    // 5.
    return summe / (3.0 * x.width() * x.height());
}

/// The value of the deck card that looks most like `bild`.
int aehnlichsteKarte(const QImage& bild, const std::vector<QImage>& karten) {
    // The start value lies above any possible distance, which is at most 255, so the first card
    // always takes the lead. Because the comparison is strict, a tie keeps the lower card value.
    // `karten` must hold at least 32 pictures, indexed by value - 1.
    int beste = 0;
    double kleinster = 1e9;
    for (int wert = 1; wert <= 32; ++wert) {
        const double d = abstand(bild, karten[wert - 1]);
        if (d < kleinster) {
            kleinster = d;
            beste = wert;
        }
    }
    return beste;
}

// Renders card values 1 to 32 at the given size, so element i holds card i + 1. This is the
// indexing that aehnlichsteKarte expects.
std::vector<QImage> alleKarten(QSvgRenderer& deck, QSize zelle) {
    std::vector<QImage> karten;
    for (int wert = 1; wert <= 32; ++wert) {
        karten.push_back(KarteMalen(deck, wert, zelle));
    }
    return karten;
}

/// Mean colour of the opaque part of a picture.
QColor mittelfarbe(const QImage& bild) {
    // Unpremultiplied ARGB32 keeps each pixel's colour channels independent of its alpha, so
    // averaging them gives true colours.
    const QImage b = bild.convertToFormat(QImage::Format_ARGB32);
    double r = 0, g = 0, bl = 0;
    int n = 0;
    for (int y = 0; y < b.height(); ++y) {
        for (int x = 0; x < b.width(); ++x) {
            const QRgb p = b.pixel(x, y);
            // Only nearly opaque pixels (alpha above 200) enter the mean. Transparent background
            // and faded edges are left out.
            if (qAlpha(p) > 200) {
                r += qRed(p);
                g += qGreen(p);
                bl += qBlue(p);
                ++n;
            }
        }
    }
    // If no pixel is opaque enough, the result is an invalid QColor rather than a division by
    // zero.
    return n == 0 ? QColor() : QColor(int(r / n), int(g / n), int(bl / n));
}

double farbabstand(QColor a, QColor b) {
    // Euclidean distance in RGB space; for example, pure red against black gives 255.
    return std::hypot(a.red() - b.red(), a.green() - b.green(), a.blue() - b.blue());
}

// Since the cell index is value - 1, these samples cover all four rows of the 8-by-4 sheet: 1 to 8
// fall in row 0, 13 and 15 in row 1, 20 and 22 in row 2, and 27 to 32 in row 3, including the last
// cell.
const int kStichproben[] = {1, 4, 5, 7, 8, 13, 15, 20, 22, 27, 29, 30, 31, 32};

} // namespace

class TestKartengesichter : public QObject {
    Q_OBJECT

private slots:
    // The rows pin DeckElement's order. Each suit takes seven values from the 7 up to the ace,
    // which is named with 1: Karo 1 to 7, Herz 8 to 14, Pik from 15, Kreuz 22 to 28. The four
    // Buben come after all suits, as 29 to 32.
    void deckElementJeKartenwert_data() {
        QTest::addColumn<int>("wert");
        QTest::addColumn<QString>("element");
        QTest::newRow("Karo 7") << 1 << "7_diamond";
        QTest::newRow("Karo Dame") << 4 << "queen_diamond";
        QTest::newRow("Karo Koenig") << 5 << "king_diamond";
        QTest::newRow("Karo Zehn") << 6 << "10_diamond";
        QTest::newRow("Karo Ass") << 7 << "1_diamond";
        QTest::newRow("Herz 7") << 8 << "7_heart";
        QTest::newRow("Herz Ass") << 14 << "1_heart";
        QTest::newRow("Pik 9") << 17 << "9_spade";
        QTest::newRow("Kreuz 7") << 22 << "7_club";
        QTest::newRow("Kreuz Ass") << 28 << "1_club";
        QTest::newRow("Karo Bube") << 29 << "jack_diamond";
        QTest::newRow("Herz Bube") << 30 << "jack_heart";
        QTest::newRow("Pik Bube") << 31 << "jack_spade";
        QTest::newRow("Kreuz Bube") << 32 << "jack_club";
    }

    void deckElementJeKartenwert() {
        QFETCH(int, wert);
        QFETCH(QString, element);
        QCOMPARE(DeckElement(wert), element);
    }

    // Both SVG decks must contain an element for every value. The set proves the 32 names are
    // distinct, and the values just outside the range, 0 and 33, must throw std::out_of_range.
    void jedesElementGibtEsInBeidenDecks() {
        QSvgRenderer deutsch(QStringLiteral(TARNOLO_DECK_DEUTSCH));
        QSvgRenderer franzoesisch(QStringLiteral(TARNOLO_DECK_FRANZOESISCH));
        QSet<QString> namen;
        for (int wert = 1; wert <= 32; ++wert) {
            QVERIFY(deutsch.elementExists(DeckElement(wert)));
            QVERIFY(franzoesisch.elementExists(DeckElement(wert)));
            namen.insert(DeckElement(wert));
        }
        QCOMPARE(namen.size(), 32);
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, DeckElement(0));
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, DeckElement(33));
    }

    // `faktor` is the multiple of kZelle that each file's cells have: 1 for plain, 2 for doubled,
    // 3 for the large files.
    void dateienZeigenDieKartenDesDecks_data() {
        QTest::addColumn<QString>("datei");
        QTest::addColumn<QString>("deck");
        QTest::addColumn<int>("faktor");
        QTest::newRow("FACES_D") << "FACES_D.DLL" << TARNOLO_DECK_DEUTSCH << 1;
        QTest::newRow("FACE2XGD") << "FACE2XGD.DLL" << TARNOLO_DECK_DEUTSCH << 2;
        QTest::newRow("FACE24GD") << "FACE24GD.DLL" << TARNOLO_DECK_DEUTSCH << 3;
        QTest::newRow("FACES_F") << "FACES_F.DLL" << TARNOLO_DECK_FRANZOESISCH << 1;
        QTest::newRow("FACE2XGF") << "FACE2XGF.DLL" << TARNOLO_DECK_FRANZOESISCH << 2;
        QTest::newRow("FACE24GF") << "FACE24GF.DLL" << TARNOLO_DECK_FRANZOESISCH << 3;
    }

    void dateienZeigenDieKartenDesDecks() {
        QFETCH(QString, datei);
        QFETCH(QString, deck);
        QFETCH(int, faktor);
        // A missing or unreadable file yields a null image, and the failure message names the
        // file.
        const QImage bogen(QDir(datenOrdner()).filePath(datei));
        QVERIFY2(!bogen.isNull(), qPrintable(datei));
        const QSize zelle = kZelle * faktor;
        // The sheet is 8 cells wide and 4 cells high, one cell per card value.
        QCOMPARE(bogen.size(), QSize(zelle.width() * 8, zelle.height() * 4));

        QSvgRenderer renderer(deck);
        // The reference pictures are rendered at plain size and are used to identify each cut-out
        // cell whatever its resolution.
        const std::vector<QImage> karten = alleKarten(renderer, kZelle);
        for (int wert : kStichproben) {
            // Cell n lies in column n % 8 and row n / 8. For example, value 20 is cell 19, which
            // sits in column 3, row 2.
            const int zelleNr = wert - 1;
            const QImage bild =
                bogen.copy(QRect(QPoint((zelleNr % 8) * zelle.width(), (zelleNr / 8) * zelle.height()), zelle));
            // The plain and doubled faces are the large ones reduced as the
            // game reduces them for a screen of that resolution.
            const QImage vorlage = faktor == 3 ? KarteMalen(renderer, wert, zelle)
                                               : KarteMalen(renderer, wert, kZelle * 3)
                                                     .convertToFormat(QImage::Format_ARGB32)
                                                     .scaled(zelle, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            // A mean difference below one level per channel means the cell matches the rendering
            // practically pixel for pixel.
            QVERIFY2(abstand(bild, vorlage) < 1.0, qPrintable(QString::number(wert)));
            const QImage klein = bild.scaled(kZelle, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            // This second check does not depend on how the reference was scaled. Once reduced to
            // plain size, the cell must resemble its own card more than any of the other 31.
            QCOMPARE(aehnlichsteKarte(klein, karten), wert);
        }
    }

    void deutscheFarbzeichenPassenZumDeck() {
        // Our drawn symbols Schellen, Rot, Grün, Eicheln come closest in colour
        // to the deck's own bell, heart, leaf and acorn.
        QSvgRenderer deck(QStringLiteral(TARNOLO_DECK_DEUTSCH));
        // The deck's four German suit symbols, in the same order as trump colours 6 to 9 below.
        const char* zeichen[] = {"bell", "heart", "leaf", "acorn"};
        QColor deckFarben[4];
        for (int i = 0; i < 4; ++i) {
            // Each symbol is rendered at 32x32 onto a transparent ground, so mittelfarbe averages
            // only the pixels the symbol itself draws.
            QImage bild(32, 32, QImage::Format_ARGB32_Premultiplied);
            bild.fill(Qt::transparent);
            QPainter p(&bild);
            deck.render(&p, QLatin1String(zeichen[i]), QRectF(0, 0, 32, 32));
            // Ending the painter first ensures the drawing is finished before the image is read.
            p.end();
            deckFarben[i] = mittelfarbe(bild);
        }
        const tarnolo::frmContainer store(1);
        for (int i = 0; i < 4; ++i) {
            const QColor unsere = mittelfarbe(store.trumpffarbe(6 + i).toImage());
            // Finds the nearest deck colour by farbabstand. Because the comparison is strict, a
            // tie keeps the lower index.
            int naechste = 0;
            for (int j = 1; j < 4; ++j) {
                if (farbabstand(unsere, deckFarben[j]) < farbabstand(unsere, deckFarben[naechste])) {
                    naechste = j;
                }
            }
            // Symbol i must be nearest to deck symbol i. For example, Rot must lie nearer the
            // heart than the bell, leaf or acorn.
            QCOMPARE(naechste, i);
        }
    }

    // As the rows pair them, card set 1 is the French deck and card set 2 the German deck.
    void speicherGibtDieGesichterDesGewaehltenSatzes_data() {
        QTest::addColumn<int>("kartensatz");
        QTest::addColumn<QString>("deck");
        QTest::newRow("franzoesisch") << 1 << TARNOLO_DECK_FRANZOESISCH;
        QTest::newRow("deutsch") << 2 << TARNOLO_DECK_DEUTSCH;
    }

    void speicherGibtDieGesichterDesGewaehltenSatzes() {
        QFETCH(int, kartensatz);
        QFETCH(QString, deck);
        tarnolo::Kartenbildspeicher speicher({datenOrdner()});
        // At screen ratio 1 the store is expected to decode the large FACE24 file, as the next
        // checks assert. laden must return the set it was asked for.
        speicher.zielVerhaeltnisSetzen(1);
        QCOMPARE(speicher.laden(kartensatz), kartensatz);
        QVERIFY(speicher.KartenDatei(kartensatz).contains("FACE24"));

        QSvgRenderer renderer(deck);
        const std::vector<QImage> karten = alleKarten(renderer, kZelle);
        for (int wert : kStichproben) {
            const QImage bild = speicher.gesicht(wert).toImage();
            // The faces come out at plain cell size even though they were decoded from the large
            // file.
            QCOMPARE(bild.size(), kZelle);
            QCOMPARE(aehnlichsteKarte(bild, karten), wert);
        }
    }

    void gleichePixelWieDerZuschnittDesGrossenBogens_data() {
        QTest::addColumn<int>("kartensatz");
        QTest::addColumn<QString>("grosseDatei");
        QTest::addColumn<qreal>("verhaeltnis");
        QTest::newRow("franzoesisch, einfacher Schirm") << 1 << "FACE24GF.DLL" << 1.0;
        QTest::newRow("franzoesisch, doppelter Schirm") << 1 << "FACE24GF.DLL" << 2.0;
        QTest::newRow("deutsch, einfacher Schirm") << 2 << "FACE24GD.DLL" << 1.0;
        QTest::newRow("deutsch, doppelter Schirm") << 2 << "FACE24GD.DLL" << 2.0;
    }

    // Whichever file the store decodes for a screen, the faces are the very
    // pixels it used to make by copying each large cell and scaling the copy.
    void gleichePixelWieDerZuschnittDesGrossenBogens() {
        QFETCH(int, kartensatz);
        QFETCH(QString, grosseDatei);
        QFETCH(qreal, verhaeltnis);
        const QImage gross(QDir(datenOrdner()).filePath(grosseDatei));
        QVERIFY(!gross.isNull());
        // The cell size is derived from the file itself as width / 8 by height / 4.
        const QSize zelle(gross.width() / 8, gross.height() / 4);
        // The target pixel size is 92x136 times the ratio; at 2.0 that is 184x272.
        const QSize ziel(qRound(92 * verhaeltnis), qRound(136 * verhaeltnis));

        tarnolo::Kartenbildspeicher speicher({datenOrdner()});
        speicher.zielVerhaeltnisSetzen(verhaeltnis);
        QCOMPARE(speicher.laden(kartensatz), kartensatz);
        // Neither screen decodes the large file itself.
        QVERIFY(!speicher.geladeneDatei().endsWith(grosseDatei));
        // Five values spread over the sheet, from the first cell (1) to the last (32).
        for (int wert : {1, 6, 14, 27, 32}) {
            const int z = wert - 1;
            const QImage bild =
                gross.copy((z % 8) * zelle.width(), (z / 8) * zelle.height(), zelle.width(), zelle.height());
            // The reference face: the large cell copied, smoothly scaled to the target size and
            // tagged with the screen ratio.
            QPixmap frueher = QPixmap::fromImage(bild.scaled(ziel, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
            frueher.setDevicePixelRatio(verhaeltnis);
            const QPixmap jetzt = speicher.gesicht(wert);
            QCOMPARE(jetzt.size(), ziel);
            QCOMPARE(jetzt.devicePixelRatio(), verhaeltnis);
            // Both sides are converted to one format, so QCOMPARE's exact equality tests pixels
            // rather than storage formats.
            QCOMPARE(jetzt.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied),
                     frueher.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied));
        }
    }

    // The face size depends on the product of `massstab` and `verhaeltnis`. Scale 1.5 at ratio 1
    // and scale 1 at ratio 1.5 both need 138x204 pixels; scale 0.8 needs 74x109.
    void zwischengroessenAusDenDoppeltenGesichtern_data() {
        QTest::addColumn<int>("kartensatz");
        QTest::addColumn<qreal>("massstab");
        QTest::addColumn<qreal>("verhaeltnis");
        QTest::newRow("franzoesisch, Karten anderthalbfach") << 1 << 1.5 << 1.0;
        QTest::newRow("deutsch, Karten anderthalbfach") << 2 << 1.5 << 1.0;
        QTest::newRow("deutsch, Schirm anderthalbfach") << 2 << 1.0 << 1.5;
        QTest::newRow("deutsch, Karten eineinviertelfach") << 2 << 1.25 << 1.0;
        QTest::newRow("franzoesisch, Karten verkleinert") << 1 << 0.8 << 1.0;
    }

    // Between the plain and the doubled size the faces are reduced from the
    // doubled ones instead of the large ones: the same cards, differing from
    // the large file's reduction by no more than resampling does.
    void zwischengroessenAusDenDoppeltenGesichtern() {
        QFETCH(int, kartensatz);
        QFETCH(qreal, massstab);
        QFETCH(qreal, verhaeltnis);
        const QImage gross(QDir(datenOrdner()).filePath(kartensatz == 1 ? "FACE24GF.DLL" : "FACE24GD.DLL"));
        QVERIFY(!gross.isNull());
        const QSize zelle(gross.width() / 8, gross.height() / 4);
        const qreal z = massstab * verhaeltnis;
        // qRound applies to fractional sizes: at 1.25 the size is 115x170, and at 0.8 the values
        // 73.6 and 108.8 become 74 and 109.
        const QSize ziel(qRound(92 * z), qRound(136 * z));

        QSvgRenderer renderer(QString(kartensatz == 1 ? TARNOLO_DECK_FRANZOESISCH : TARNOLO_DECK_DEUTSCH));
        const std::vector<QImage> karten = alleKarten(renderer, kZelle);

        tarnolo::Kartenbildspeicher speicher({datenOrdner()});
        speicher.zielVerhaeltnisSetzen(verhaeltnis);
        QCOMPARE(speicher.laden(kartensatz), kartensatz);
        // The scale is set after laden, and it is after this change that the store must hold the
        // doubled file.
        speicher.massstabSetzen(massstab);
        QVERIFY(speicher.geladeneDatei().endsWith(kartensatz == 1 ? "FACE2XGF.DLL" : "FACE2XGD.DLL"));
        for (int wert : kStichproben) {
            const int n = wert - 1;
            const QImage frueher =
                gross.copy((n % 8) * zelle.width(), (n / 8) * zelle.height(), zelle.width(), zelle.height())
                    .scaled(ziel, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            const QPixmap jetzt = speicher.gesicht(wert);
            QCOMPARE(jetzt.size(), ziel);
            // The logical width is 92 times the card scale whatever the screen ratio, because the
            // pixel width is divided by the pixmap's ratio. For example, 138 pixels at ratio 1.5
            // give a logical width of 92.
            QCOMPARE(jetzt.deviceIndependentSize().width(), 92 * massstab);
            QImage bild = jetzt.toImage();
            // With ratio 1, drawImage in abstand lays the picture out pixel for pixel. At its own
            // ratio it would cover only part of the white ground.
            bild.setDevicePixelRatio(1);
            // Reducing twice differs from reducing once by a few levels of
            // 255 on average; a face one pixel off lies 18 and more away.
            const double d = abstand(bild, frueher);
            // The failure message gives both the card value and the measured distance.
            QVERIFY2(d < 10.0, qPrintable(QStringLiteral("%1: %2").arg(wert).arg(d)));
            const QImage klein = bild.scaled(kZelle, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            // As in the file test, the reduced face must resemble its own card most among all 32.
            QCOMPARE(aehnlichsteKarte(klein, karten), wert);
        }
    }
};

QTEST_MAIN(TestKartengesichter)
#include "test_kartengesichter.moc"
