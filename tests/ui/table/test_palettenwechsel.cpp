// The desktop switches between a light and a dark palette while the game
// runs: the symbol bar takes the desktop's new button colour and draws in it,
// its logo's lettering stays readable on it, the table keeps its own green, and the trump choice that is open draws its
// strip again in the new colours, with the buttons as they stand.

#include "fixtures/dialog_hilfen.h"
#include "fixtures/kontrast.h"
#include "flow/kopflos.h"
#include "ui/dialogs/atoutknopf.h"
#include "ui/dialogs/frmatout.h"
#include "ui/table/hfo.h"
#include "ui/table/symbolleiste.h"

#include <QStyle>
#include <QtTest>

using namespace tarnolo;

namespace {

QPalette hellePalette() {
    // The Fusion style is the application's, set at the start of the test.
    return QApplication::style()->standardPalette();
}

/// The mean colour of the logo's letters: its opaque pixels right of the
/// program icon.
QColor schriftFarbe(const QImage& logo) {
    const QImage bild = logo.convertToFormat(QImage::Format_ARGB32);
    const int links = static_cast<int>(30 * bild.devicePixelRatio());
    double r = 0;
    double g = 0;
    double b = 0;
    int zahl = 0;
    for (int y = 0; y < bild.height(); ++y) {
        for (int x = links; x < bild.width(); ++x) {
            const QColor c = bild.pixelColor(x, y);
            if (c.alpha() == 255) {
                r += c.redF();
                g += c.greenF();
                b += c.blueF();
                ++zahl;
            }
        }
    }
    return zahl == 0 ? QColor() : QColor::fromRgbF(r / zahl, g / zahl, b / zahl);
}

AtoutInhalt atoutInhalt(const testhilfe::TestBilder& b) {
    AtoutInhalt inhalt;
    for (int i = 0; i <= 5; ++i) {
        inhalt.bilder.at(static_cast<std::size_t>(i)) = b.trumpffarbe(i + 1);
    }
    inhalt.namen = {QString(), "Karo", "Herz", "Pik", "Kreuz", "Grand"};
    inhalt.grandAus = b.imgGrandAus();
    inhalt.grandErlaubt = true;
    return inhalt;
}

} // namespace

class TestPalettenwechsel : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QApplication::setStyle(QStringLiteral("Fusion")); }
    void cleanup() { QApplication::setPalette(hellePalette()); }

    void symbolleisteFolgtDerTischBleibtGruen() {
        QApplication::setPalette(hellePalette());
        KopflosSpeicher speicher;
        hfo fenster(speicher, 1);
        fenster.resize(800, 600);
        fenster.show();
        fenster.ansicht().symbolLeisteEinblenden();
        QVERIFY(QTest::qWaitForWindowExposed(&fenster));
        const QColor gruen = fenster.tisch()->palette().color(QPalette::Window);
        for (const QPalette& p : {testhilfe::dunklePalette(), hellePalette()}) {
            QApplication::setPalette(p);
            QCoreApplication::processEvents();
            QCOMPARE(fenster.picStatus()->palette().color(QPalette::Window), p.color(QPalette::Button));
            QCOMPARE(fenster.picStatus()->palette().color(QPalette::Light), p.color(QPalette::Light));
            QCOMPARE(fenster.tisch()->palette().color(QPalette::Window), gruen);
            // Drawn: the bar's ground between its symbols is the new colour.
            const QImage bild = fenster.picStatus()->grab().toImage();
            QCOMPARE(bild.pixelColor(bild.width() - 2, bild.height() / 2).rgb(), p.color(QPalette::Button).rgb());
            // The logo's lettering stands out from the bar.
            QCOMPARE(testhilfe::kontrast(schriftFarbe(fenster.picStatus()->imgTarnLogo()->pixmap().toImage()),
                                         p.color(QPalette::Button)) >= 4.5,
                     true);
            if (p == testhilfe::dunklePalette()) {
                testhilfe::bildschirmfoto(&fenster, QStringLiteral("dunkel_tisch"));
            }
        }
    }

    void trumpfauswahlZeichnetNeu() {
        QApplication::setPalette(hellePalette());
        testhilfe::TestBilder b;
        frmAtout fenster(atoutInhalt(b), [] { return 2; });
        fenster.show();
        QVERIFY(QTest::qWaitForWindowExposed(&fenster));
        // Button 3 chosen: pressed; the focus on button 1.
        testhilfe::klicken(fenster.imgKnopf(3));
        QVERIFY(fenster.KnopfGedrueckt(3));
        auto* leiste = fenster.findChild<Knopfleiste*>();
        QVERIFY(leiste != nullptr);
        const QPoint grund(leiste->width() - 3, 1);
        const QPoint oben3 = frmAtout::knopfOrt(3) + QPoint(10, -2);
        const QPoint oben2 = frmAtout::knopfOrt(2) + QPoint(10, -2);
        for (const QPalette& p : {testhilfe::dunklePalette(), hellePalette()}) {
            QApplication::setPalette(p);
            QCoreApplication::processEvents();
            QCOMPARE(leiste->pixel(grund).rgb(), p.color(QPalette::Window).rgb());
            // The pressed button's upper edge is in shadow, the others' in light.
            QCOMPARE(leiste->pixel(oben3).rgb(), p.color(QPalette::Dark).rgb());
            QCOMPARE(leiste->pixel(oben2).rgb(), p.color(QPalette::Light).rgb());
            QVERIFY(fenster.KnopfGedrueckt(3));
        }
    }
};

QTEST_MAIN(TestPalettenwechsel)
#include "test_palettenwechsel.moc"
