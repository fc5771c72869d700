// The face files: where they are searched, how one card set stands in for the
// other, the message when none is installed, and how a file's picture is cut
// into the 32 faces.

#include "media/kartenbilder.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>

using tarnolo::Kartenbildspeicher;

namespace {

/// The colour of cell `zelle` in a test sheet marked `kennung`.
QColor zellFarbe(int kennung, int zelle) {
    // The mark sets the green channel (40 per mark) and the cell sets red and blue, so one pixel
    // identifies both; for example, mark 3, cell 5 gives (45, 120, 175). All channels stay within
    // 0 to 255 for marks 1 to 6 and cells 0 to 31.
    return QColor(10 + zelle * 7, 40 * kennung, 200 - zelle * 5);
}

/// A face sheet of 4 x 8 plain-coloured cells, each colour telling the sheet
/// and the cell.
void bogenAblegen(const QString& pfad, int kennung, QSize zelle = {92, 136}) {
    // 8 columns by 4 rows; the default 92 x 136 cells give a 736 x 544 sheet with no alpha
    // channel.
    QImage bogen(zelle.width() * 8, zelle.height() * 4, QImage::Format_RGB32);
    QPainter maler(&bogen);
    for (int z = 0; z < 32; ++z) {
        // Cell z goes to column z % 8 and row z / 8; for example, z = 13 is filled at (460, 136).
        maler.fillRect(QRect(QPoint((z % 8) * zelle.width(), (z / 8) * zelle.height()), zelle), zellFarbe(kennung, z));
    }
    // The painter is ended before the image is saved.
    maler.end();
    // The file carries a .DLL name but holds PNG data.
    QVERIFY(bogen.save(pfad, "PNG"));
}

// Reads the centre pixel, away from cell borders where scaling can blend neighbouring cells, and
// returns the mark 1 to 6 whose colour for cell wert - 1 it matches; 0 means the face came from
// another cell or sheet.
int kennungVon(const QPixmap& gesicht, int wert) {
    const QColor c = gesicht.toImage().pixelColor(gesicht.width() / 2, gesicht.height() / 2);
    for (int kennung = 1; kennung <= 6; ++kennung) {
        if (c == zellFarbe(kennung, wert - 1)) {
            return kennung;
        }
    }
    return 0;
}

/// A working folder (made the current one) and two system folders.
struct Ordner {
    QTemporaryDir arbeit;
    QTemporaryDir system1;
    QTemporaryDir system2;
    // This member is initialised before the constructor body runs, so it records the old current
    // folder before the working folder replaces it.
    QString vorher = QDir::currentPath();
    // Filled by the message callback, one "title|text" entry per message.
    QStringList meldungen;

    Ordner() { QDir::setCurrent(arbeit.path()); }
    // The destructor body runs before the members are destroyed, so the old current folder is
    // restored before the temporary folders are removed.
    ~Ordner() { QDir::setCurrent(vorher); }

    Kartenbildspeicher speicher() {
        // The store searches exactly these two system folders, in this order.
        Kartenbildspeicher s({system1.path(), system2.path()});
        s.meldungSetzen([this](const QString& titel, const QString& text) { meldungen << titel + "|" + text; });
        // Ratio 1 is the default for every test that does not set its own.
        s.zielVerhaeltnisSetzen(1);
        return s;
    }
};

// Where each file lies in a case: "" nowhere, "a" working folder, "s1"/"s2"
// the system folders.
struct Lage {
    // One field per face file, in the order FACE24GF, FACES_F, FACE24GD, FACES_D.
    QString gf24, gf, gd24, gd;
};

// Any value other than "a" or "s1" selects the second system folder; callers pass only non-empty
// values.
QString ordnerPfad(Ordner& o, const QString& wo) {
    if (wo == "a") {
        return o.arbeit.path();
    }
    return wo == "s1" ? o.system1.path() : o.system2.path();
}

} // namespace

// Registering Lage lets it serve as a QTest data column.
Q_DECLARE_METATYPE(Lage)

class TestKartenbilder : public QObject {
    Q_OBJECT

private slots:
    // gewaehlt and ergebnis are the set asked for and the set laden returns (1 for the F files, 2
    // for the D files); dateiF and dateiD are the expected KartenDatei results, with an "s1/" or
    // "s2/" prefix for system folders; the last two columns name the file decoded at ratio 2 and
    // at ratio 1.
    void sucheUndErsatz_data() {
        QTest::addColumn<Lage>("lage");
        QTest::addColumn<int>("gewaehlt");
        QTest::addColumn<int>("ergebnis");
        QTest::addColumn<QString>("dateiF");
        QTest::addColumn<QString>("dateiD");
        QTest::addColumn<QString>("geladenAus");
        QTest::addColumn<QString>("geladenBeiEins");

        // Sheet marks: FACE24GF 1, FACES_F 2, FACE24GD 3, FACES_D 4.
        QTest::newRow("alle im Arbeitsordner, Systemordner wird nicht gebraucht")
            << Lage{"a", "a", "a", "a"} << 2 << 2 << "FACE24GF.DLL"
            << "FACE24GD.DLL"
            << "FACE24GD.DLL"
            << "FACES_D.DLL";
        // The D set is chosen with only its plain file present, in system folder 1, so both ratios
        // decode FACES_D.
        QTest::newRow("deutsche 24-Bit fehlt, einfache im Systemordner")
            << Lage{"a", "", "", "s1"} << 2 << 2 << "FACE24GF.DLL"
            << "s1/FACES_D.DLL"
            << "FACES_D.DLL"
            << "FACES_D.DLL";
        // The large F file in a system folder is found before the plain one in the working folder,
        // yet ratio 1 decodes the plain F file from the working folder.
        QTest::newRow("erste Wahl im Systemordner schlaegt zweite im Arbeitsordner")
            << Lage{"s2", "a", "", ""} << 1 << 1 << "s2/FACE24GF.DLL"
            << ""
            << "FACE24GF.DLL"
            << "FACES_F.DLL";
        // With no plain files present, ratio 1 also decodes the large D file.
        QTest::newRow("erster Systemordner vor dem zweiten") << Lage{"s2", "", "s1", ""} << 2 << 2 << "s2/FACE24GF.DLL"
                                                             << "s1/FACE24GD.DLL"
                                                             << "FACE24GD.DLL"
                                                             << "FACE24GD.DLL";
        // D is asked for but only F exists, so laden returns 1, the set actually loaded.
        QTest::newRow("deutsch gewaehlt, nur franzoesisch da") << Lage{"", "a", "", ""} << 2 << 1 << "FACES_F.DLL"
                                                               << ""
                                                               << "FACES_F.DLL"
                                                               << "FACES_F.DLL";
        // Falls back the other way: F is asked for, only the plain D exists, and laden returns 2.
        QTest::newRow("franzoesisch gewaehlt, nur deutsch da") << Lage{"", "", "", "s2"} << 1 << 2 << ""
                                                               << "s2/FACES_D.DLL"
                                                               << "FACES_D.DLL"
                                                               << "FACES_D.DLL";
        // F is asked for and both large files exist, so the choice is kept.
        QTest::newRow("franzoesisch gewaehlt, beide da") << Lage{"s1", "", "a", ""} << 1 << 1 << "s1/FACE24GF.DLL"
                                                         << "FACE24GD.DLL"
                                                         << "FACE24GF.DLL"
                                                         << "FACE24GF.DLL";
    }

    void sucheUndErsatz() {
        QFETCH(Lage, lage);
        QFETCH(int, gewaehlt);
        QFETCH(int, ergebnis);
        QFETCH(QString, dateiF);
        QFETCH(QString, dateiD);
        QFETCH(QString, geladenAus);
        QFETCH(QString, geladenBeiEins);
        Ordner o;
        // kennung follows this array order, which gives the marks 1 to 4 named above.
        const std::pair<QString, QString> dateien[] = {{lage.gf24, "FACE24GF.DLL"},
                                                       {lage.gf, "FACES_F.DLL"},
                                                       {lage.gd24, "FACE24GD.DLL"},
                                                       {lage.gd, "FACES_D.DLL"}};
        int kennung = 0;
        int erwarteteKennung = 0;
        int kennungBeiEins = 0;
        for (const auto& [wo, name] : dateien) {
            ++kennung;
            if (!wo.isEmpty()) {
                bogenAblegen(QDir(ordnerPfad(o, wo)).filePath(name), kennung);
            }
            // The expected mark is the array position of the named file, whether or not that file
            // was laid down.
            erwarteteKennung = name == geladenAus ? kennung : erwarteteKennung;
            kennungBeiEins = name == geladenBeiEins ? kennung : kennungBeiEins;
        }
        // The system folders also hold every file where the working folder
        // has it, so a search that went on would be seen.
        if (lage.gf24 == "a" && lage.gd24 == "a") {
            bogenAblegen(o.system1.filePath("FACE24GF.DLL"), 5);
            bogenAblegen(o.system1.filePath("FACE24GD.DLL"), 6);
        }

        // Prefixed names become absolute system paths; other names stay bare, as KartenDatei
        // reports files found in the working folder, which is the current folder.
        auto erwartet = [&o](const QString& d) {
            if (d.startsWith("s1/")) {
                return o.system1.filePath(d.mid(3));
            }
            return d.startsWith("s2/") ? o.system2.filePath(d.mid(3)) : d;
        };
        // The search is the same for every screen. A screen that needs more
        // than the plain faces takes the file the search found; where a card
        // covers exactly its 92 x 136 pixels, the plain file of the same set
        // is decoded instead wherever it lies.
        for (const qreal verhaeltnis : {2.0, 1.0}) {
            Kartenbildspeicher s = o.speicher();
            s.zielVerhaeltnisSetzen(verhaeltnis);
            QCOMPARE(s.laden(gewaehlt), ergebnis);
            QCOMPARE(s.KartenDatei(1), erwartet(dateiF));
            QCOMPARE(s.KartenDatei(2), erwartet(dateiD));
            // The message list is shared by both stores and must stay empty throughout.
            QVERIFY(o.meldungen.isEmpty());
            QVERIFY(s.geladen());
            const int soll = verhaeltnis == 1.0 ? kennungBeiEins : erwarteteKennung;
            QVERIFY(s.geladeneDatei().endsWith(verhaeltnis == 1.0 ? geladenBeiEins : geladenAus));
            // Cards 1 and 32 are the first and last cells; the others lie across all four rows.
            for (int wert : {1, 7, 14, 21, 28, 32}) {
                QCOMPARE(kennungVon(s.gesicht(wert), wert), soll);
            }
        }
    }

    // Either choice returns 1 when no file is found.
    void keineDateiMeldetSichUndLaedtNichts_data() {
        QTest::addColumn<int>("gewaehlt");
        QTest::addColumn<int>("ergebnis");
        QTest::newRow("franzoesisch") << 1 << 1;
        QTest::newRow("deutsch") << 2 << 1;
    }

    void keineDateiMeldetSichUndLaedtNichts() {
        QFETCH(int, gewaehlt);
        QFETCH(int, ergebnis);
        Ordner o;
        Kartenbildspeicher s = o.speicher();
        QCOMPARE(s.laden(gewaehlt), ergebnis);
        // Exactly one message, with its title and text joined by "|".
        QCOMPARE(o.meldungen, QStringList({"Karmin Tarnolo|Konnte Karten-DLL nicht finden\n"
                                           "Führen Sie das SETUP-Programm erneut aus!"}));
        QVERIFY(!s.geladen());
        // With nothing loaded, no face is served and both file names are empty.
        QVERIFY(s.gesicht(1).isNull());
        QVERIFY(s.KartenDatei(1).isEmpty());
        QVERIFY(s.KartenDatei(2).isEmpty());
    }

    void kaputteDateiZaehltAlsFehlend() {
        Ordner o;
        // The file exists but does not decode as a picture, so the search treats it as missing and
        // moves on to the plain D file in system folder 2.
        QFile kaputt(o.arbeit.filePath("FACE24GD.DLL"));
        QVERIFY(kaputt.open(QIODevice::WriteOnly));
        kaputt.write("MZ this is no picture");
        kaputt.close();
        bogenAblegen(o.system2.filePath("FACES_D.DLL"), 4);
        Kartenbildspeicher s = o.speicher();
        QCOMPARE(s.laden(2), 2);
        QCOMPARE(s.KartenDatei(2), o.system2.filePath("FACES_D.DLL"));
        // Mark 4 at card 5 proves the faces came from the plain D file.
        QCOMPARE(kennungVon(s.gesicht(5), 5), 4);
    }

    void zelleVorWertIstKarteWert() {
        Ordner o;
        bogenAblegen(o.arbeit.filePath("FACES_F.DLL"), 2);
        Kartenbildspeicher s = o.speicher();
        s.laden(1);
        for (int wert = 1; wert <= 32; ++wert) {
            const QImage bild = s.gesicht(wert).toImage();
            QCOMPARE(bild.size(), QSize(92, 136));
            // The whole face is one cell: its corners have the cell's colour.
            QCOMPARE(bild.pixelColor(0, 0), zellFarbe(2, wert - 1));
            QCOMPARE(bild.pixelColor(91, 135), zellFarbe(2, wert - 1));
        }
        // Values outside 1 to 32 give a null pixmap.
        QVERIFY(s.gesicht(0).isNull());
        QVERIFY(s.gesicht(33).isNull());
    }

    // Columns: cell size in the file, target ratio, expected pixel size and pixel ratio of each
    // face.
    void pixelverhaeltnis_data() {
        QTest::addColumn<QSize>("zelle");
        QTest::addColumn<qreal>("ziel");
        QTest::addColumn<QSize>("groesse");
        QTest::addColumn<qreal>("verhaeltnis");
        // Cells three times the plain size are reduced to 92 x 136 on a ratio-1 screen.
        QTest::newRow("dreifach auf einfachem Schirm") << QSize(276, 408) << 1.0 << QSize(92, 136) << 1.0;
        QTest::newRow("dreifach auf doppeltem Schirm") << QSize(276, 408) << 2.0 << QSize(184, 272) << 2.0;
        QTest::newRow("dreifach auf dreifachem Schirm") << QSize(276, 408) << 3.0 << QSize(276, 408) << 3.0;
        // Plain cells are never enlarged: on a ratio-2 screen they keep 92 x 136 pixels at ratio
        // 1.
        QTest::newRow("einfach auf doppeltem Schirm") << QSize(92, 136) << 2.0 << QSize(92, 136) << 1.0;
        QTest::newRow("doppelt auf einfachem Schirm") << QSize(184, 272) << 1.0 << QSize(92, 136) << 1.0;
    }

    void pixelverhaeltnis() {
        QFETCH(QSize, zelle);
        QFETCH(qreal, ziel);
        QFETCH(QSize, groesse);
        QFETCH(qreal, verhaeltnis);
        Ordner o;
        // Only the large D file exists, with mark 3 and the row's cell size.
        bogenAblegen(o.arbeit.filePath("FACE24GD.DLL"), 3, zelle);
        Kartenbildspeicher s = o.speicher();
        s.zielVerhaeltnisSetzen(ziel);
        s.laden(2);
        for (int wert : {1, 20, 32}) {
            const QPixmap g = s.gesicht(wert);
            QCOMPARE(g.size(), groesse);
            QCOMPARE(g.devicePixelRatio(), verhaeltnis);
            // Always exactly one card control in logical pixels.
            QCOMPARE(g.deviceIndependentSize(), QSizeF(92, 136));
            QCOMPARE(kennungVon(g, wert), 3);
        }
    }

    void massstab_data() {
        QTest::addColumn<qreal>("massstab");
        QTest::addColumn<qreal>("verhaeltnis");
        QTest::addColumn<QSize>("groesse");
        QTest::addColumn<QString>("datei");
        QTest::newRow("einfach") << 1.0 << 1.0 << QSize(92, 136) << "FACES_D.DLL";
        // Scale 1.5 at ratio 1 needs 138 x 204 pixels, more than the plain cells, so the large
        // file is used and reduced from 276 x 408.
        QTest::newRow("anderthalbfach") << 1.5 << 1.0 << QSize(138, 204) << "FACE24GD.DLL";
        QTest::newRow("anderthalbfach, doppelter Schirm") << 1.5 << 2.0 << QSize(276, 408) << "FACE24GD.DLL";
        // Scale 4 would need 368 x 544 pixels, but the largest cells have 276 x 408; the face
        // keeps those pixels, and its logical size of 368 x 544 gives a pixel ratio of 276 / 368 =
        // 0.75.
        QTest::newRow("vierfach nimmt die groessten Zellen") << 4.0 << 1.0 << QSize(276, 408) << "FACE24GD.DLL";
        // Scale 1 on a ratio-2 screen needs 184 x 272 pixels, so the large file is used.
        QTest::newRow("einfach, doppelter Schirm") << 1.0 << 2.0 << QSize(184, 272) << "FACE24GD.DLL";
    }

    // Cards that grow with the window: the faces cover the grown card and
    // come from the large file as soon as the plain one would be enlarged.
    void massstab() {
        QFETCH(qreal, massstab);
        QFETCH(qreal, verhaeltnis);
        QFETCH(QSize, groesse);
        QFETCH(QString, datei);
        Ordner o;
        bogenAblegen(o.system1.filePath("FACE24GD.DLL"), 3, {276, 408});
        bogenAblegen(o.system1.filePath("FACES_D.DLL"), 4);
        Kartenbildspeicher s = o.speicher();
        s.zielVerhaeltnisSetzen(verhaeltnis);
        QCOMPARE(s.laden(2), 2);
        // Setting 1.0, the scale the store started with, returns false; every other scale here
        // returns true.
        QCOMPARE(s.massstabSetzen(massstab), massstab != 1.0);
        QVERIFY(s.geladeneDatei().endsWith(datei));
        for (int wert : {2, 19, 31}) {
            const QPixmap g = s.gesicht(wert);
            QCOMPARE(g.size(), groesse);
            // The logical size follows the scale exactly; for example, 1.5 gives 138 x 204.
            QCOMPARE(g.deviceIndependentSize(), QSizeF(92 * massstab, 136 * massstab));
            QCOMPARE(kennungVon(g, wert), datei == "FACES_D.DLL" ? 4 : 3);
        }
        // Back to plain cards: the plain faces again.
        s.zielVerhaeltnisSetzen(1);
        s.massstabSetzen(1);
        QVERIFY(s.geladeneDatei().endsWith("FACES_D.DLL"));
        QCOMPARE(s.gesicht(7).size(), QSize(92, 136));
        QCOMPARE(kennungVon(s.gesicht(7), 7), 4);
    }

    void doppelteGesichter_data() {
        // Values: "daneben" beside the large file, "Arbeitsordner" both in the working folder,
        // "anderswo" in system folder 2, "" absent, and the damaged variants named in each row.
        QTest::addColumn<QString>("lage"); // where FACE2XGD.DLL lies and what it holds
        QTest::addColumn<qreal>("massstab");
        QTest::addColumn<qreal>("verhaeltnis");
        QTest::addColumn<QString>("datei");
        QTest::addColumn<QSize>("groesse");
        // The large file (mark 3) and the plain one (mark 4) lie in the first
        // system folder, the doubled one (mark 5) as the case says.
        QTest::newRow("einfach") << "daneben" << 1.0 << 1.0 << "FACES_D.DLL" << QSize(92, 136);
        // Doubled cells of 184 x 272 cover the 138 x 204 this scale needs, so they are used
        // instead of the large ones.
        QTest::newRow("anderthalbfach") << "daneben" << 1.5 << 1.0 << "FACE2XGD.DLL" << QSize(138, 204);
        QTest::newRow("doppelter Schirm") << "daneben" << 1.0 << 2.0 << "FACE2XGD.DLL" << QSize(184, 272);
        QTest::newRow("doppelt") << "daneben" << 2.0 << 1.0 << "FACE2XGD.DLL" << QSize(184, 272);
        // 92 x 0.8 = 73.6 and 136 x 0.8 = 108.8 round to 74 x 109, which is still taken from the
        // doubled file.
        QTest::newRow("verkleinert") << "daneben" << 0.8 << 1.0 << "FACE2XGD.DLL" << QSize(74, 109);
        // 92 x 2.1 = 193.2 and 136 x 2.1 = 285.6 give 193 x 286, more than the doubled cells hold,
        // so the large file is used.
        QTest::newRow("etwas mehr als doppelt") << "daneben" << 2.1 << 1.0 << "FACE24GD.DLL" << QSize(193, 286);
        // Scale 1.5 on a ratio-2 screen needs 276 x 408 pixels, exactly the large cells.
        QTest::newRow("dreifach") << "daneben" << 1.5 << 2.0 << "FACE24GD.DLL" << QSize(276, 408);
        QTest::newRow("beide im Arbeitsordner") << "Arbeitsordner" << 1.5 << 1.0 << "FACE2XGD.DLL" << QSize(138, 204);
        // A doubled file in another folder from the large one is ignored.
        QTest::newRow("doppelte in anderem Ordner") << "anderswo" << 1.5 << 1.0 << "FACE24GD.DLL" << QSize(138, 204);
        QTest::newRow("doppelte fehlt") << "" << 1.5 << 1.0 << "FACE24GD.DLL" << QSize(138, 204);
        // A doubled file older than the large one is ignored.
        QTest::newRow("doppelte aelter als die grosse") << "aelter" << 1.5 << 1.0 << "FACE24GD.DLL" << QSize(138, 204);
        // Cells of 150 x 220 are not twice the plain size, so the file is ignored.
        QTest::newRow("doppelte mit anderen Zellen")
            << "andere Zellen" << 1.5 << 1.0 << "FACE24GD.DLL" << QSize(138, 204);
        QTest::newRow("doppelte ist kein Bild") << "kein Bild" << 1.5 << 1.0 << "FACE24GD.DLL" << QSize(138, 204);
        QTest::newRow("doppelte abgeschnitten") << "abgeschnitten" << 1.5 << 1.0 << "FACE24GD.DLL" << QSize(138, 204);
    }

    // The large faces reduced to twice the plain size stand in for the large
    // ones wherever a card needs no more pixels than they hold, but only
    // beside the large file they were made from.
    void doppelteGesichter() {
        QFETCH(QString, lage);
        QFETCH(qreal, massstab);
        QFETCH(qreal, verhaeltnis);
        QFETCH(QString, datei);
        QFETCH(QSize, groesse);
        Ordner o;
        // The large file lies in the working folder only in the "Arbeitsordner" row; otherwise it
        // is in system folder 1.
        const QString grossOrdner = lage == "Arbeitsordner" ? o.arbeit.path() : o.system1.path();
        bogenAblegen(QDir(grossOrdner).filePath("FACE24GD.DLL"), 3, {276, 408});
        bogenAblegen(o.system1.filePath("FACES_D.DLL"), 4);
        // The doubled file lies beside the large one, except in the "anderswo" row.
        const QString doppelt =
            QDir(lage == "anderswo" ? o.system2.path() : grossOrdner).filePath(QStringLiteral("FACE2XGD.DLL"));
        if (lage == "kein Bild") {
            QFile kaputt(doppelt);
            QVERIFY(kaputt.open(QIODevice::WriteOnly));
            kaputt.write("MZ this is no picture");
        } else if (!lage.isEmpty()) {
            bogenAblegen(doppelt, 5, lage == "andere Zellen" ? QSize(150, 220) : QSize(184, 272));
        }
        if (lage == "aelter") {
            QFile f(doppelt);
            QVERIFY(f.open(QIODevice::ReadWrite));
            // Setting the file time one hour back makes the doubled file older than the large
            // file, which was written moments before.
            QVERIFY(f.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime));
        } else if (lage == "abgeschnitten") {
            // The header still reads; the pixels do not.
            QFile f(doppelt);
            // Halving the file keeps the PNG header readable but cuts off pixel data.
            QVERIFY(f.resize(f.size() / 2));
        }

        Kartenbildspeicher s = o.speicher();
        s.zielVerhaeltnisSetzen(verhaeltnis);
        // laden runs before the scale is set, so the search result below does not depend on the
        // scale.
        QCOMPARE(s.laden(2), 2);
        s.massstabSetzen(massstab);
        // The search itself still names the large file.
        QVERIFY(s.KartenDatei(2).endsWith("FACE24GD.DLL"));
        QVERIFY2(s.geladeneDatei().endsWith(datei), qPrintable(s.geladeneDatei()));
        // The expected mark follows from the file name: 5 for the doubled file, 3 for the large
        // one, 4 for the plain one.
        const int kennung = datei == "FACE2XGD.DLL" ? 5 : datei == "FACE24GD.DLL" ? 3 : 4;
        for (int wert : {1, 12, 25, 32}) {
            const QPixmap g = s.gesicht(wert);
            QCOMPARE(g.size(), groesse);
            // Only the logical width is compared; a fractional value such as 73.6 at scale 0.8 is
            // expected as is.
            QCOMPARE(g.deviceIndependentSize().width(), 92 * massstab);
            QCOMPARE(kennungVon(g, wert), kennung);
        }
        QVERIFY(o.meldungen.isEmpty());
    }

    // A file whose header reads but whose pixels do not leaves the faces
    // loaded before, also when the scale changes afterwards.
    void unlesbarerSatzLaesstDieGesichterDavor() {
        Ordner o;
        bogenAblegen(o.arbeit.filePath("FACES_F.DLL"), 2);
        // The plain D file is truncated afterwards, so only its header still reads.
        bogenAblegen(o.system1.filePath("FACES_D.DLL"), 4);
        QFile d(o.system1.filePath("FACES_D.DLL"));
        QVERIFY(d.resize(d.size() / 2));
        Kartenbildspeicher s = o.speicher();
        QCOMPARE(s.laden(1), 1);
        QCOMPARE(kennungVon(s.gesicht(3), 3), 2);
        // The return value is not checked; what matters is that the store stays loaded with the
        // French faces and sends no message.
        s.laden(2);
        QVERIFY(s.geladen());
        QVERIFY(o.meldungen.isEmpty());
        QCOMPARE(kennungVon(s.gesicht(3), 3), 2);
        // Scale 1.5 still counts as a change, but with no large file available the faces still
        // come from FACES_F in the working folder.
        QVERIFY(s.massstabSetzen(1.5));
        QCOMPARE(s.geladeneDatei(), QStringLiteral("FACES_F.DLL"));
        QCOMPARE(kennungVon(s.gesicht(3), 3), 2);
    }

    // The decoded file is let go once every face of a resolution is made;
    // the faces stay, and a new resolution reads the file it needs again,
    // the same one included.
    void bogenGehtMitDemLetztenGesicht() {
        Ordner o;
        // All three D files lie in system folder 1.
        bogenAblegen(o.system1.filePath("FACE24GD.DLL"), 3, {276, 408});
        bogenAblegen(o.system1.filePath("FACE2XGD.DLL"), 5, {184, 272});
        bogenAblegen(o.system1.filePath("FACES_D.DLL"), 4);
        Kartenbildspeicher s = o.speicher();
        QCOMPARE(s.laden(2), 2);
        struct Schritt {
            qreal massstab;
            QSize groesse;
            int kennung;
        };
        // 1.6 gives 147.2 x 217.6, or 147 x 218, still within the doubled cells; the last step
        // returns to 1.0 and decodes the plain file again.
        for (const Schritt& schritt : {Schritt{1.0, {92, 136}, 4}, Schritt{1.5, {138, 204}, 5},
                                       Schritt{1.6, {147, 218}, 5}, Schritt{1.0, {92, 136}, 4}}) {
            s.massstabSetzen(schritt.massstab);
            // Faces are requested from 32 down to 1, so card 1 is the last face of each resolution
            // to be made.
            for (int wert = 32; wert >= 1; --wert) {
                const QPixmap g = s.gesicht(wert);
                QCOMPARE(g.size(), schritt.groesse);
                QCOMPARE(kennungVon(g, wert), schritt.kennung);
                // The sheet is held after each face until the 32nd face of this resolution is
                // made, when it is let go.
                QCOMPARE(s.bogenGehalten(), wert > 1);
            }
            QVERIFY(s.geladen());
            // The faces made are still there.
            QCOMPARE(kennungVon(s.gesicht(9), 9), schritt.kennung);
            QVERIFY(!s.bogenGehalten());
        }
        QVERIFY(o.meldungen.isEmpty());
    }

    void wechselSuchtNeuUndLaedtDenAnderenSatz() {
        Ordner o;
        bogenAblegen(o.arbeit.filePath("FACES_F.DLL"), 2);
        bogenAblegen(o.system1.filePath("FACES_D.DLL"), 4);
        Kartenbildspeicher s = o.speicher();
        // Each call to laden searches again; the second switches to the D faces.
        QCOMPARE(s.laden(1), 1);
        QCOMPARE(kennungVon(s.gesicht(9), 9), 2);
        QCOMPARE(s.laden(2), 2);
        QCOMPARE(kennungVon(s.gesicht(9), 9), 4);

        // Files are searched anew each time: a file that went away is missed.
        QVERIFY(QFile::remove(o.system1.filePath("FACES_D.DLL")));
        // With the plain D file gone, the same call falls back to set 1, clears KartenDatei(2) and
        // shows the French faces again.
        QCOMPARE(s.laden(2), 1);
        QVERIFY(s.KartenDatei(2).isEmpty());
        QCOMPARE(kennungVon(s.gesicht(9), 9), 2);
    }

    void systemverzeichnis() {
        // The variable is saved and restored around the check.
        const QByteArray vorher = qgetenv("TARNOLO_DATEN_DIR");
        QTemporaryDir daten;
        qputenv("TARNOLO_DATEN_DIR", daten.path().toUtf8());
        // SystemVerzeichnis gives the variable's folder with a trailing slash.
        QCOMPARE(tarnolo::SystemVerzeichnis(), daten.path() + "/");
        const QStringList ordner = tarnolo::Systemordner();
        QCOMPARE(ordner.first(), daten.path());
        const QString programm = QCoreApplication::applicationDirPath();
        // The program folder comes after the variable's folder, and its ../share/tarnolo comes
        // after the program folder.
        QVERIFY(ordner.indexOf(programm) > 0);
        QVERIFY(ordner.indexOf(QDir::cleanPath(programm + "/../share/tarnolo")) > ordner.indexOf(programm));
        qputenv("TARNOLO_DATEN_DIR", vorher);
    }

    // The one search order of every data lookup.
    void systemordnerReihenfolge_data() {
        QTest::addColumn<QString>("umgebung");
        QTest::addColumn<bool>("vorne");
        QTest::newRow("variable set") << "/opt/probe/daten" << true;
        // An empty variable adds no folder to the order.
        QTest::newRow("variable empty") << "" << false;
    }

    void systemordnerReihenfolge() {
        QFETCH(QString, umgebung);
        QFETCH(bool, vorne);
        const QByteArray vorher = qgetenv("TARNOLO_DATEN_DIR");
        qputenv("TARNOLO_DATEN_DIR", umgebung.toUtf8());
        const QStringList ordner = tarnolo::Systemordner();
        // The variable is restored right after the call, before any comparison can fail.
        qputenv("TARNOLO_DATEN_DIR", vorher);

        const QString programm = QCoreApplication::applicationDirPath();
        QStringList erwartet;
        if (vorne) {
            erwartet << umgebung;
        }
        // TARNOLO_DATEN is a build-time folder; removeDuplicates keeps the first occurrence, so a
        // folder that repeats stays at its earliest position.
        erwartet << programm << QDir::cleanPath(programm + "/../share/tarnolo") << QStringLiteral(TARNOLO_DATEN);
        erwartet.removeDuplicates();
        QCOMPARE(ordner, erwartet);
    }

    // Files and folders alike; the first folder in the order that holds the
    // name wins, whatever the later ones hold.
    void datenSuchenNimmtDenErstenOrdner_data() {
        QTest::addColumn<QStringList>("inhalt"); // per folder: "" nothing, "d" a file, "o" a folder
        QTest::addColumn<int>("treffer");        // index of the folder found, -1 none
        QTest::newRow("only in the last") << QStringList{"", "", "d"} << 2;
        QTest::newRow("in the middle and last") << QStringList{"", "d", "d"} << 1;
        QTest::newRow("everywhere") << QStringList{"d", "d", "d"} << 0;
        QTest::newRow("a folder of that name") << QStringList{"", "o", "d"} << 1;
        QTest::newRow("nowhere") << QStringList{"", "", ""} << -1;
    }

    void datenSuchenNimmtDenErstenOrdner() {
        QFETCH(QStringList, inhalt);
        QFETCH(int, treffer);
        QTemporaryDir a, b, c;
        const QStringList ordner = {a.path(), b.path(), c.path()};
        for (int i = 0; i < ordner.size(); ++i) {
            if (inhalt[i] == "d") {
                // Opening for writing creates an empty file, which is closed when datei goes out
                // of scope.
                QFile datei(ordner[i] + "/Probe");
                QVERIFY(datei.open(QIODevice::WriteOnly));
            } else if (inhalt[i] == "o") {
                QVERIFY(QDir(ordner[i]).mkdir("Probe"));
            }
        }
        // Returns the folder plus "/Probe" for the first folder holding that name, whether it is a
        // file or a folder, and a null QString when no folder holds it.
        const QString gefunden = tarnolo::DatenSuchen("Probe", ordner);
        QCOMPARE(gefunden, treffer < 0 ? QString() : ordner[treffer] + "/Probe");
    }
};

QTEST_MAIN(TestKartenbilder)
#include "test_kartenbilder.moc"
