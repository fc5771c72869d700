// The back chooser: the eight backs as card controls, the frame around the
// chosen one, click and double click, the random-back box, and how each way
// of closing leaves the working copies.

#include "fixtures/dialog_hilfen.h"

#include "cardcontrol/karte92136.h"
#include "media/frmcontainer.h"
#include "options/optionen.h"
#include "ui/dialogs/frmrueckseiten.h"
#include "ui/dialogs/twips.h"

#include <QCheckBox>
#include <QPushButton>
#include <QtTest/qtestspontaneevent.h>

#include <memory>

using namespace tarnolo;

namespace {

// Test fixture holding the stored options, the working copy the dialog edits, and the dialog
// itself; the tests read opt and wahl after acting on the dialog to see what it changed.
struct Aufbau {
    Optionen opt;
    RueckseitenWahl wahl;
    // Declared after opt and wahl, so it is destroyed first, and the dialog never outlives the two
    // objects it was built with.
    std::unique_ptr<frmRueckseiten> fenster;

    // The defaults put both the stored option and the working copy on back 2 with the random box
    // on. The closing tests expect a rejected dialog to leave the working copy at exactly these
    // values, 2 and true.
    explicit Aufbau(int option = 2, bool zufall = true, int wahl = 2, bool wahlZufall = true) {
        opt.OptRueckseite = option;
        opt.OptRuecksZufall = zufall;
        // The parameter named wahl hides the member of the same name, so the member needs this->
        // here; without it, wahl.WahlRueckseite would look for a member of an int and not compile.
        this->wahl.WahlRueckseite = wahl;
        this->wahl.WahlRuecksZufall = wahlZufall;
    }

    frmRueckseiten& oeffnen() {
        // Assigning a new dialog destroys any earlier one from the same fixture. The lambda gives
        // the dialog back number i as its picture, the same source the layout test compares
        // against.
        fenster =
            std::make_unique<frmRueckseiten>(wahl, opt, [](int i) { return frmContainer::instanz().ImgDeckblatt(i); });
        fenster->show();
        // Making it the active window lets the dialog handle keys and activation as a window in
        // front would.
        QApplication::setActiveWindow(fenster.get());
        return *fenster;
    }

    /// The frame stands around back i: two pixels left and above, three right and below.
    bool rahmenUm(int i) const {
        // The expected frame is the card's 92 by 136 pixels grown by 2 on the left and top and by
        // 3 on the right and bottom: 92 + 2 + 3 = 97 wide and 136 + 2 + 3 = 141 high, starting at
        // the card's corner minus (2, 2). A hidden frame counts as around no card.
        const QRect karte = fenster->imgRueckseite(i)->geometry();
        return fenster->Rahmen()->isVisible() &&
               fenster->Rahmen()->geometry() == QRect(karte.topLeft() - QPoint(2, 2), QSize(97, 141));
    }

    void klick(int i) const {
        // (46, 68) is the middle of a 92 by 136 card, so the click lands well inside the card.
        QTest::mouseClick(static_cast<QWidget*>(fenster->imgRueckseite(i)), Qt::LeftButton, {}, QPoint(46, 68));
    }
};

// Sends a close event marked spontaneous, as the window system does for the title bar's close box,
// whereas QWidget::close() sends a non-spontaneous one. The rows of schliessen expect these two
// ways to leave the working copy differently.
void schliessfeld(QWidget* fenster) {
    QCloseEvent ereignis;
    QSpontaneKeyEvent::setSpontaneous(&ereignis);
    qApp->notify(fenster, &ereignis);
}

bool gleichesBild(const QPixmap& a, const QPixmap& b) {
    // Two null pixmaps give equal empty images, so a missing picture must fail the comparison
    // instead of matching another missing one.
    return !a.isNull() && a.toImage() == b.toImage();
}

} // namespace

class TestFrmRueckseiten : public QObject {
    Q_OBJECT

private slots:
    // Checks a fixed-size window without minimise or maximise box, then each back's class, place,
    // size and picture, then the buttons and the layout of the random box's caption.
    void fensterUndAchtRueckseiten() {
        Aufbau a;
        frmRueckseiten& f = a.oeffnen();
        QCOMPARE(f.windowTitle(), QStringLiteral("Karmin Tarnolo - Kartenrückseiten"));
        QVERIFY(!(f.windowFlags() & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(f.windowFlags() & Qt::WindowMaximizeButtonHint));
        QVERIFY(f.windowFlags() & Qt::WindowCloseButtonHint);
        QCOMPARE(f.minimumSize(), f.maximumSize());
        QVERIFY(f.width() >= 412 && f.height() >= 363);
        // Expected positions in twips, turned into pixels by Px before comparing; entry i - 1
        // belongs to back i, with backs 1 to 4 in the top row and 5 to 8 below.
        const QPoint orte[] = {{195, 195},  {1665, 195},  {3120, 195},  {4572, 192},
                               {210, 2670}, {1680, 2670}, {3135, 2670}, {4590, 2670}};
        for (int i = 1; i <= 8; ++i) {
            pikfeld::Karte92136* karte = f.imgRueckseite(i);
            QCOMPARE(karte->metaObject()->className(), "pikfeld::Karte92136");
            QCOMPARE(karte->pos(), QPoint(Px(orte[i - 1].x()), Px(orte[i - 1].y())));
            QCOMPARE(karte->size(), QSize(92, 136));
            QVERIFY(gleichesBild(karte->Picture(), frmContainer::instanz().ImgDeckblatt(i)));
        }
        QCOMPARE(f.Command1()->text(), QStringLiteral("&Abbrechen"));
        QCOMPARE(f.cmdOK()->text(), QStringLiteral("&OK"));
        QVERIFY(f.cmdOK()->isDefault());
        // The caption wraps instead of being cut, and stays clear of the buttons.
        QCOMPARE(f.chkZufall()->text().replace(QLatin1Char('\n'), QLatin1Char(' ')),
                 QStringLiteral("&Rückseite bei jedem Spiel zufällig wählen"));
        // The box must be at least as large as its size hint, so the wrapped caption is shown
        // whole.
        QVERIFY(f.chkZufall()->width() >= f.chkZufall()->sizeHint().width());
        QVERIFY(f.chkZufall()->height() >= f.chkZufall()->sizeHint().height());
        QVERIFY(f.chkZufall()->geometry().right() < f.Command1()->x());
        QVERIFY(QRect(QPoint(), f.size()).contains(f.chkZufall()->geometry()));
        QVERIFY(QRect(QPoint(), f.size()).contains(f.cmdOK()->geometry()));
    }

    void oeffnetMitDemRahmenUmDieGewaehlteRueckseite_data() {
        QTest::addColumn<int>("wahl");
        QTest::addColumn<bool>("zufall");
        QTest::newRow("5 ohne Zufall") << 5 << false;
        QTest::newRow("1 mit Zufall") << 1 << true;
        QTest::newRow("8") << 8 << false;
    }
    void oeffnetMitDemRahmenUmDieGewaehlteRueckseite() {
        QFETCH(int, wahl);
        QFETCH(bool, zufall);
        // The stored option is 2 in every row, so frame and box must follow the working copy, not
        // the stored option; opening must also leave the working copy unchanged.
        Aufbau a(2, true, wahl, zufall);
        frmRueckseiten& f = a.oeffnen();
        QVERIFY(a.rahmenUm(wahl));
        QCOMPARE(f.chkZufall()->isChecked(), zufall);
        QCOMPARE(a.wahl.WahlRueckseite, wahl);
    }

    void klickSetztDenRahmen() {
        Aufbau a;
        frmRueckseiten& f = a.oeffnen();
        // Clicks back and forth between three backs. Each click moves the frame and the working
        // copy, but it neither closes the dialog nor touches the stored option.
        for (const int i : {3, 7, 4}) {
            a.klick(i);
            QVERIFY(a.rahmenUm(i));
            QCOMPARE(a.wahl.WahlRueckseite, i);
        }
        QVERIFY(f.isVisible());
        QCOMPARE(a.opt.OptRueckseite, 2);
    }

    // Choose back 3 and the box, then close one way or another.
    void schliessen_data() {
        QTest::addColumn<QString>("weg");
        QTest::addColumn<int>("rueckseite");
        QTest::addColumn<bool>("zufall");
        QTest::addColumn<int>("ergebnis");
        // Accepting by button or Return keeps back 3 with the box cleared, while the three
        // rejecting ways must put the working copy back to the fixture's 2 and true. The program's
        // own close still reports Rejected but keeps 3 and false.
        QTest::newRow("OK") << "ok" << 3 << false << int(QDialog::Accepted);
        QTest::newRow("Enter") << "enter" << 3 << false << int(QDialog::Accepted);
        QTest::newRow("Abbrechen") << "abbrechen" << 2 << true << int(QDialog::Rejected);
        QTest::newRow("Esc") << "esc" << 2 << true << int(QDialog::Rejected);
        QTest::newRow("Schliessfeld") << "schliessfeld" << 2 << true << int(QDialog::Rejected);
        // The program closing the window (it is ending) takes nothing back.
        QTest::newRow("vom Programm geschlossen") << "programm" << 3 << false << int(QDialog::Rejected);
    }
    void schliessen() {
        QFETCH(QString, weg);
        QFETCH(int, rueckseite);
        QFETCH(bool, zufall);
        QFETCH(int, ergebnis);
        Aufbau a;
        frmRueckseiten& f = a.oeffnen();
        // Choosing back 3 and toggling the box first means that every row starts from a working
        // copy that differs from the fixture in both fields.
        a.klick(3);
        QTest::mouseClick(f.chkZufall(), Qt::LeftButton, {}, QPoint(8, 8));
        // The fixture starts with the box checked, so one click must clear the working copy at
        // once, before any closing.
        QVERIFY(!a.wahl.WahlRuecksZufall);
        if (weg == QLatin1String("ok")) {
            f.cmdOK()->click();
        } else if (weg == QLatin1String("enter")) {
            QTest::keyClick(&f, Qt::Key_Return);
        } else if (weg == QLatin1String("abbrechen")) {
            f.Command1()->click();
        } else if (weg == QLatin1String("esc")) {
            QTest::keyClick(&f, Qt::Key_Escape);
        } else if (weg == QLatin1String("schliessfeld")) {
            schliessfeld(&f);
        } else {
            f.close();
        }
        QVERIFY(!f.isVisible());
        QCOMPARE(f.result(), ergebnis);
        QCOMPARE(a.wahl.WahlRueckseite, rueckseite);
        QCOMPARE(a.wahl.WahlRuecksZufall, zufall);
        // Whichever way the dialog closes, the stored options stay at 2 and true: the dialog edits
        // only the working copy.
        QCOMPARE(a.opt.OptRueckseite, 2);
        QVERIFY(a.opt.OptRuecksZufall);
    }

    void doppelklickSchliesstMitDieserRueckseite() {
        Aufbau a;
        int klicks = 0;
        // The callback given to testhilfe::beiModal receives the open modal dialog and
        // double-clicks the middle of back 7 on its window handle; exec must then return Accepted.
        testhilfe::beiModal<frmRueckseiten>([&klicks](frmRueckseiten* f) {
            QObject::connect(f->imgRueckseite(7), &pikfeld::Karte92136::Click, [&klicks] { ++klicks; });
            const QPoint mitte = f->imgRueckseite(7)->geometry().center();
            QTest::mouseDClick(f->windowHandle(), Qt::LeftButton, Qt::NoModifier, mitte);
        });
        frmRueckseiten f(a.wahl, a.opt, [](int i) { return frmContainer::instanz().ImgDeckblatt(i); });
        QCOMPARE(f.exec(), int(QDialog::Accepted));
        // The double click must reach the card as exactly one Click, so choosing and closing
        // happen together.
        QCOMPARE(klicks, 1);
        QCOMPARE(a.wahl.WahlRueckseite, 7);
    }

    void zufallWirdBeimAktivierenGezeigt() {
        Aufbau a(2, true, 2, true);
        frmRueckseiten& f = a.oeffnen();
        QVERIFY(f.chkZufall()->isChecked());
        QTest::mouseClick(f.chkZufall(), Qt::LeftButton, {}, QPoint(8, 8));
        QVERIFY(!a.wahl.WahlRuecksZufall);
        // Clicking back 6 moves the frame away from 1, so the check after activation proves that
        // the frame was redrawn.
        a.klick(6);
        // Another window was active in between: activation shows the working copies again.
        a.wahl.WahlRueckseite = 1;
        QEvent aktiv(QEvent::WindowActivate);
        // After the working copy was changed outside the dialog, activation must redraw frame and
        // box from it: frame on 1, box unchecked.
        QApplication::sendEvent(&f, &aktiv);
        QVERIFY(a.rahmenUm(1));
        QVERIFY(!f.chkZufall()->isChecked());
    }

    void mitRahmenAufRueckseite5Fotografieren() {
        Aufbau a(2, false, 5, false);
        frmRueckseiten& f = a.oeffnen();
        QVERIFY(a.rahmenUm(5));
        // The frame is checked first, so the screenshot named rueckseiten_5 shows it in place
        // around back 5.
        QVERIFY(testhilfe::bildschirmfoto(&f, QStringLiteral("rueckseiten_5")));
    }
};

// QTEST_MAIN builds the application object and runs each private slot, with the _data slots
// supplying their rows.
QTEST_MAIN(TestFrmRueckseiten)
#include "test_frmrueckseiten.moc"
