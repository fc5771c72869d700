// The review window: it steps through the game with buttons, slider and
// keys, shows each step's table and line, shows covered cards on request,
// and runs the analysis beside the window, cancellable, listing the costly
// decisions.

#include "fixtures/gespieltes_spiel.h"
#include "flow/vorlesen.h"
#include "ui/dialogs/abrech.h"
#include "ui/dialogs/frmverlauf.h"

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QtTest/QtTest>

using namespace tarnolo;

namespace {

/// A face source that paints each picture in a colour of its own, so a test
/// can tell a face from a back.
QPixmap bildFuer(const Bild& bild) {
    QPixmap p(92, 136);
    p.fill(bild.art == Bild::Art::Rueckseite ? Qt::blue : QColor(bild.wert * 7, 200, 100));
    return p;
}

frmVerlauf* fenster(const Spielprotokoll& p) {
    return new frmVerlauf(p, 1, "Computer", bildFuer, 3);
}

} // namespace

class TestFrmVerlauf : public QObject {
    Q_OBJECT
private slots:
    void stepsWithButtonsSliderAndKeys() {
        const Spielprotokoll p = test::gespieltesSpiel(4711, kMensch);
        std::unique_ptr<frmVerlauf> f(fenster(p));
        f->show();
        QCOMPARE(f->regler()->maximum(), 32);
        QCOMPARE(f->schritt(), 0);
        QCOMPARE(f->zugText()->text(), QStringLiteral("Das Blatt, wie es gegeben wurde (32 Züge)."));

        f->regler()->setFocus();
        QTest::keyClick(f->regler(), Qt::Key_Right);
        QCOMPARE(f->schritt(), 1);
        QTest::keyClick(f->regler(), Qt::Key_End);
        QCOMPARE(f->schritt(), 32);
        QTest::keyClick(f->regler(), Qt::Key_Left);
        QCOMPARE(f->schritt(), 31);
        QTest::keyClick(f->regler(), Qt::Key_Home);
        QCOMPARE(f->schritt(), 0);
        f->schrittSetzen(40);
        QCOMPARE(f->schritt(), 32);

        // Every step shows the line and the state of the stepper.
        for (const int k : {0, 1, 2, 17, 32}) {
            f->schrittSetzen(k);
            const VerlaufSchritt s = VerlaufZeigen(p, static_cast<std::size_t>(k), 1, "Computer");
            QCOMPARE(f->zugText()->text(), QString::fromStdString(s.text));
            QCOMPARE(f->standText()->text(), QString::fromStdString(VerlaufStand(s.tisch, 1, "Computer")));
            QCOMPARE(f->regler()->accessibleDescription(), QString::fromStdString(s.text));
        }
    }

    void showsCoveredCardsOnlyWhenAsked() {
        const Spielprotokoll p = test::gespieltesSpiel(4711, kMensch);
        std::unique_ptr<frmVerlauf> f(fenster(p));
        f->schrittSetzen(0);
        QCOMPARE(f->tisch()->bildAuf(1), Bild::rueckseite(3));
        QCOMPARE(f->tisch()->bildAuf(17), Bild::karte(p.karten[17]));
        QVERIFY(!f->tisch()->accessibleDescription().contains(QString::fromStdString(KartenName(p.karten[1], 1))));
        f->verdeckte()->setChecked(true);
        QCOMPARE(f->tisch()->bildAuf(1), Bild::karte(p.karten[1]));
        QVERIFY(f->tisch()->accessibleDescription().contains(QString::fromStdString(KartenName(p.karten[1], 1))));
        // A played card lies on no pile any more.
        f->schrittSetzen(32);
        QCOMPARE(f->tisch()->bildAuf(p.zuege[0].slot), Bild::leer());
    }

    void theAnalysisRunsBesideTheWindowAndListsTheCostlyDecisions() {
        const Spielprotokoll p = test::gespieltesSpiel(4711, kMensch);
        std::unique_ptr<frmVerlauf> f(fenster(p));
        f->show();
        QSignalSpy fertig(f.get(), &frmVerlauf::analyseFertig);
        QTest::mouseClick(f->analyseKnopf(), Qt::LeftButton);
        QVERIFY(!f->analyseKnopf()->isEnabled());
        QVERIFY(fertig.wait(60000));
        QVERIFY(f->analyseKnopf()->isEnabled());
        QVERIFY(f->analyse().has_value());

        const SpielAnalyse erwartet = SpielAnalysieren(p);
        QCOMPARE(f->analyse()->teure, erwartet.teure);
        QCOMPARE(f->marken()->count(), erwartet.teure);
        QVERIFY(f->zusammenfassung()->text().startsWith(QString::fromStdString(AnalyseZusammenfassung(erwartet))));
        QVERIFY(f->zusammenfassung()->text().contains(QStringLiteral("Schätzungen")));
        if (erwartet.teure > 0) {
            // A marked decision takes the review to the table it was made on.
            f->marken()->setCurrentRow(0);
            const QString text = f->marken()->item(0)->text();
            QVERIFY(text.contains(QStringLiteral("hätte im Mittel")));
            QVERIFY(f->schritt() <= 32);
        }
    }

    void cancellingStopsTheAnalysis() {
        const Spielprotokoll p = test::gespieltesSpiel(4711, kMensch);
        std::unique_ptr<frmVerlauf> f(fenster(p));
        QSignalSpy fertig(f.get(), &frmVerlauf::analyseFertig);
        f->analyseStarten();
        f->analyseAbbrechen();
        QVERIFY(fertig.wait(60000));
        QVERIFY(f->analyse()->abgebrochen);
        QVERIFY(f->zusammenfassung()->text().startsWith(QStringLiteral("Die Analyse wurde abgebrochen.")));
        QVERIFY(f->analyse()->entscheidungen.size() < SpielAnalysieren(p).entscheidungen.size());
    }

    void theResultWindowOffersTheReviewOnlyWithARecord() {
        ErgebnisFenster inhalt;
        inhalt.text = "Du hast einfach gewonnen!";
        int geoeffnet = 0;
        abrech ohne(inhalt, QStringLiteral("Karmin Tarnolo"), {}, {});
        QVERIFY(ohne.cmdVerlauf()->isHidden());
        abrech mit(inhalt, QStringLiteral("Karmin Tarnolo"), {}, {}, nullptr, [&geoeffnet] { ++geoeffnet; });
        QVERIFY(!mit.cmdVerlauf()->isHidden());
        QCOMPARE(mit.cmdVerlauf()->text(), QStringLiteral("Spiel&verlauf"));
        QTest::mouseClick(mit.cmdVerlauf(), Qt::LeftButton);
        QCOMPARE(geoeffnet, 1);
        QVERIFY(mit.width() > ohne.width() || mit.height() > ohne.height());
    }

    void closingWhileTheAnalysisRunsWaitsForIt() {
        const Spielprotokoll p = test::gespieltesSpiel(4711, kMensch);
        auto* f = fenster(p);
        f->analyseStarten();
        QVERIFY(f->analyseLaeuft());
        delete f; // must neither crash nor leave the work reading a freed record
    }
};

QTEST_MAIN(TestFrmVerlauf)
#include "test_frmverlauf.moc"
