// The review window: it steps through the game with buttons, slider and
// keys, shows each step's table and line, shows covered cards on request,
// and runs the analysis beside the window, cancellable, listing the costly
// decisions.

#include "fixtures/dialog_hilfen.h"
#include "fixtures/gespieltes_spiel.h"
#include "flow/vorlesen.h"
#include "ui/dialogs/abrech.h"
#include "ui/dialogs/frmverlauf.h"
#include "ui/dialogs/spiellistefenster.h"

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QTableView>
#include <QtTest/QtTest>

#include <memory>
#include <optional>

using namespace tarnolo;

namespace {

/// A face source that paints each picture in a colour of its own, so a test
/// can tell a face from a back.
QPixmap bildFuer(const Bild& bild) {
    // Every picture is 92 by 136, the card size. Backs are plain blue, and other pictures take a
    // red part of wert times 7, so wert 10 gives (70, 200, 100).
    QPixmap p(92, 136);
    p.fill(bild.art == Bild::Art::Rueckseite ? Qt::blue : QColor(bild.wert * 7, 200, 100));
    return p;
}

frmVerlauf* fenster(const Spielprotokoll& p) {
    // The caller owns the returned window. The 1 and "Computer" match what the tests pass to
    // VerlaufZeigen and VerlaufStand, and 3 is the back shown on covered cards, as the
    // covered-card test expects Bild::rueckseite(3).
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
        // The record from seed 4711 has 32 moves, so the slider runs from 0 to 32 and step 0 is
        // the deal itself.
        QCOMPARE(f->regler()->maximum(), 32);
        QCOMPARE(f->schritt(), 0);
        QCOMPARE(f->zugText()->text(), QStringLiteral("Das Blatt, wie es gegeben wurde (32 Züge)."));

        f->regler()->setFocus();
        // The keys move the slider and the shown step follows it: Right gives 1, End 32, Left 31
        // and Home 0.
        QTest::keyClick(f->regler(), Qt::Key_Right);
        QCOMPARE(f->schritt(), 1);
        QTest::keyClick(f->regler(), Qt::Key_End);
        QCOMPARE(f->schritt(), 32);
        QTest::keyClick(f->regler(), Qt::Key_Left);
        QCOMPARE(f->schritt(), 31);
        QTest::keyClick(f->regler(), Qt::Key_Home);
        QCOMPARE(f->schritt(), 0);
        f->schrittSetzen(40);
        // A step past the end is clamped, so 40 shows step 32.
        QCOMPARE(f->schritt(), 32);

        // Every step shows the line and the state of the stepper.
        for (const int k : {0, 1, 2, 17, 32}) {
            f->schrittSetzen(k);
            // For a sample of steps, the window's texts must equal what VerlaufZeigen and
            // VerlaufStand produce for the same record. The slider's accessible description
            // repeats the move line, so a screen reader hears it whenever the slider moves.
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
        // At the deal, slot 1 is covered and shows back 3 while slot 17 lies open; the table's
        // accessible description must not name the covered card either.
        QCOMPARE(f->tisch()->bildAuf(1), Bild::rueckseite(3));
        QCOMPARE(f->tisch()->bildAuf(17), Bild::karte(p.karten[17]));
        QVERIFY(!f->tisch()->accessibleDescription().contains(QString::fromStdString(KartenName(p.karten[1], 1))));
        // Checking the box turns covered cards face up, both in the picture and in the
        // description.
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
        // The spy records analyseFertig, so the test can wait for the analysis while the event
        // loop keeps running.
        QSignalSpy fertig(f.get(), &frmVerlauf::analyseFertig);
        QTest::mouseClick(f->analyseKnopf(), Qt::LeftButton);
        // The button stays disabled while the analysis runs, so a second run cannot be started.
        QVERIFY(!f->analyseKnopf()->isEnabled());
        QVERIFY(fertig.wait(60000));
        QVERIFY(f->analyseKnopf()->isEnabled());
        QVERIFY(f->analyse().has_value());

        // Running SpielAnalysieren directly on the same record must give the same count of costly
        // decisions as the background run, and the list holds one mark for each.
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
        // Cancelling right after starting still ends with analyseFertig. The result is marked
        // abgebrochen and holds fewer decisions than a full run on the same record.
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
        // The result window shows its review button only when it is given a callback that opens
        // the review. A click calls that callback once, and the extra button makes the window
        // larger in at least one direction.
        abrech ohne(inhalt, QStringLiteral("Karmin Tarnolo"), {}, {});
        QVERIFY(ohne.cmdVerlauf()->isHidden());
        abrech mit(inhalt, QStringLiteral("Karmin Tarnolo"), {}, {}, nullptr, [&geoeffnet] { ++geoeffnet; });
        QVERIFY(!mit.cmdVerlauf()->isHidden());
        QCOMPARE(mit.cmdVerlauf()->text(), QStringLiteral("Spiel&verlauf"));
        QTest::mouseClick(mit.cmdVerlauf(), Qt::LeftButton);
        QCOMPARE(geoeffnet, 1);
        QVERIFY(mit.width() > ohne.width() || mit.height() > ohne.height());
    }

    void playingOnNamesTheStepShownAndClosesTheWindow() {
        const Spielprotokoll p = test::gespieltesSpiel(4711, kMensch);
        std::unique_ptr<frmVerlauf> ohne(fenster(p));
        // Playing on is offered only after weiterspielenAnbieten; a window without that call keeps
        // the button hidden.
        QVERIFY(ohne->weiterspielenKnopf()->isHidden());

        std::unique_ptr<frmVerlauf> f(fenster(p));
        f->weiterspielenAnbieten();
        QVERIFY(!f->weiterspielenKnopf()->isHidden());
        QCOMPARE(f->weiterspielenKnopf()->text(), QStringLiteral("&Ab hier weiterspielen"));
        // After the last card of a game played out there is nothing to play on.
        f->schrittSetzen(32);
        QVERIFY(!f->weiterspielenKnopf()->isEnabled());
        f->schrittSetzen(5);
        QVERIFY(f->weiterspielenKnopf()->isEnabled());
        f->show();
        // Clicking accepts and hides the window, and weiterspielenAb names the step that was
        // shown, here 5.
        QTest::mouseClick(f->weiterspielenKnopf(), Qt::LeftButton);
        QVERIFY(f->isHidden());
        QCOMPARE(f->result(), int(QDialog::Accepted));
        QCOMPARE(f->weiterspielenAb(), std::optional<std::size_t>(5));

        std::unique_ptr<frmVerlauf> zu(fenster(p));
        zu->weiterspielenAnbieten();
        zu->show();
        zu->schrittSetzen(9);
        // Rejecting leaves weiterspielenAb empty, even though step 9 was shown.
        zu->reject();
        QVERIFY2(!zu->weiterspielenAb().has_value(), "closed: no step");
    }

    void theSheetOpensTheReviewOfTheSelectedGame() {
        const Spielprotokoll p = test::gespieltesSpiel(4711, kMensch);
        // Three games: the first has no record, the second has the record of p as text, and the
        // third has text that cannot be read back as a record.
        Spielliste liste(3);
        for (int i = 0; i < 3; ++i) {
            liste[static_cast<std::size_t>(i)].spielNr = i + 1;
        }
        liste[1].protokoll = ProtokollText(p);
        liste[2].protokoll = "Tarnolo-Spiel 1\nkaputt\n";
        SpiellisteFenster f(liste, {"Anna", "Computer", 1});
        QVERIFY2(f.cmdVerlauf()->isHidden(), "offered only where a review can open");
        std::vector<std::string> geoeffnet;
        std::optional<std::size_t> antwort;
        // The callback records each game it is asked to open and returns antwort. An empty answer
        // means the review was only closed, and a step number means play on from that step.
        f.verlaufAnbieten([&](const Spielprotokoll& spiel) {
            geoeffnet.push_back(ProtokollText(spiel));
            return antwort;
        });
        QVERIFY(!f.cmdVerlauf()->isHidden());
        QCOMPARE(f.cmdVerlauf()->text(), QStringLiteral("Spiel&verlauf..."));

        f.tabelle()->setCurrentIndex(f.tabelle()->model()->index(0, 0));
        // Without a record the button is disabled; with one, it opens the review, and after an
        // empty answer the sheet stays visible.
        QVERIFY2(!f.cmdVerlauf()->isEnabled(), "a game without its record");
        f.tabelle()->setCurrentIndex(f.tabelle()->model()->index(1, 0));
        QVERIFY(f.cmdVerlauf()->isEnabled());
        f.show();
        QTest::mouseClick(f.cmdVerlauf(), Qt::LeftButton);
        QCOMPARE(geoeffnet, std::vector<std::string>{ProtokollText(p)});
        QVERIFY2(f.isVisible(), "a review just closed leaves the sheet open");

        // A damaged record says so and opens nothing.
        f.tabelle()->setCurrentIndex(f.tabelle()->model()->index(2, 0));
        QString meldung;
        testhilfe::beiModal<QMessageBox>([&meldung](QMessageBox* box) {
            meldung = box->text();
            box->accept();
        });
        // A damaged record raises a message box and the callback is not called, so geoeffnet keeps
        // its single entry.
        QTest::mouseClick(f.cmdVerlauf(), Qt::LeftButton);
        QCOMPARE(meldung, QStringLiteral("Der Verlauf dieses Spiels ist beschädigt und kann nicht gezeigt werden."));
        QCOMPARE(geoeffnet.size(), std::size_t{1});

        // Playing on from a step closes the sheet and names game and step.
        antwort = 12;
        f.tabelle()->setCurrentIndex(f.tabelle()->model()->index(1, 0));
        QTest::mouseClick(f.cmdVerlauf(), Qt::LeftButton);
        QVERIFY(f.isHidden());
        QVERIFY(f.weiterspielenWunsch().has_value());
        QCOMPARE(ProtokollText(f.weiterspielenWunsch()->first), ProtokollText(p));
        QCOMPARE(f.weiterspielenWunsch()->second, std::size_t{12});
    }

    void closingWhileTheAnalysisRunsWaitsForIt() {
        const Spielprotokoll p = test::gespieltesSpiel(4711, kMensch);
        // A raw pointer, so the window can be deleted at a chosen moment while the analysis is
        // still running.
        auto* f = fenster(p);
        f->analyseStarten();
        QVERIFY(f->analyseLaeuft());
        delete f; // must neither crash nor leave the work reading a freed record
    }
};

// Builds the application object and runs each private slot.
QTEST_MAIN(TestFrmVerlauf)
#include "test_frmverlauf.moc"
