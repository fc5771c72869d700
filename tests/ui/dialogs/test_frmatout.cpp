// The trump choice dialog: its drawn buttons follow the mouse and the space
// bar, the suggestion presses the suggested trump, Grand can be barred, and
// the dialog cannot be closed without a choice. Also the quit question and
// the trimming of a dialog's title bar.

#include "fixtures/dialog_hilfen.h"

#include "model/spielstand.h"
#include "ui/dialogs/atoutknopf.h"
#include "ui/dialogs/beendenfrage.h"
#include "ui/dialogs/frmatout.h"
#include "ui/dialogs/systemmenue.h"

#include <QCloseEvent>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest/qtestspontaneevent.h>

#include <memory>

using namespace tarnolo;
using testhilfe::druecken;
using testhilfe::klicken;
using testhilfe::loslassen;
using testhilfe::ziehen;

namespace {

// Name tables indexed by trump number. Slot 0 stays empty because the suggestion button has no
// suit. Slots 1..4 are the suits and 5 is Grand. Index 3 gives "Pik" or "Grün", which the space
// bar test expects on the OK button.
const std::array<QString, 6> kFranzoesisch{QString(), "Karo", "Herz", "Pik", "Kreuz", "Grand"};
const std::array<QString, 6> kDeutsch{QString(), "Schellen", "Rot", "Grün", "Eicheln", "Grand"};

// Builds a shown, active trump dialog from test pictures. The suggestion callback counts its calls
// in vorschlaege and answers with vorschlag, so a test sets vorschlag before it clicks button 0.
struct Aufbau {
    int vorschlag = 3;
    int vorschlaege = 0;
    std::unique_ptr<frmAtout> fenster;

    // Image slot 0 gets the suggestion picture and slots 1..5 the trump colours. grandAus is the
    // picture a barred Grand button shows, which grandGesperrt compares.
    explicit Aufbau(bool grandErlaubt = true, const std::array<QString, 6>& namen = kFranzoesisch) {
        testhilfe::TestBilder bilder;
        AtoutInhalt inhalt;
        inhalt.bilder[0] = bilder.imgTrumpfHilfe(1);
        for (int i = 1; i <= 5; ++i) {
            inhalt.bilder.at(static_cast<std::size_t>(i)) = bilder.trumpffarbe(i);
        }
        inhalt.namen = namen;
        inhalt.grandAus = bilder.imgGrandAus();
        inhalt.grandErlaubt = grandErlaubt;
        // The callback captures this. fenster is declared after the two counters, so it is
        // destroyed before them and the callback never outlives the fields it touches.
        fenster = std::make_unique<frmAtout>(inhalt, [this] {
            ++vorschlaege;
            return vorschlag;
        });
        fenster->show();
        // Making the dialog the active window lets key presses and focus changes reach its
        // buttons, which the space bar and focus tests need.
        QApplication::setActiveWindow(fenster.get());
    }

    AtoutKnopf* knopf(int i) const { return fenster->imgKnopf(i); }

    /// The colour of the top edge of button i's frame on the strip.
    QColor obereKante(int i) const {
        // Probes two pixels above the button's top edge on the strip picture, at offsets from the
        // position knopfOrt gives.
        const QPoint o = frmAtout::knopfOrt(i);
        return fenster->picKnoepfe()->pixel(o + QPoint(10, -2));
    }
    // Probes just right of the button. A button spans 32 pixels across, as the drag test's "x <
    // 32" shows.
    QColor rechteKante(int i) const {
        const QPoint o = frmAtout::knopfOrt(i);
        return fenster->picKnoepfe()->pixel(o + QPoint(32, 10));
    }
    // Probes three pixels left of the button, where the focus frame is drawn: black while the
    // button has focus, the window colour otherwise.
    QColor fokusRahmen(int i) const {
        const QPoint o = frmAtout::knopfOrt(i);
        return fenster->picKnoepfe()->pixel(o + QPoint(-3, 10));
    }
    // As stored in the strip's 8-bit drawing.
    QColor farbe(QPalette::ColorRole rolle) const { return QColor(fenster->palette().color(rolle).rgb()); }
    // The shadow, light and face colours are read through farbe, so each one drops alpha the same
    // way before it is compared with a strip pixel.
    QColor schatten() const { return farbe(QPalette::Dark); }
    QColor licht() const { return farbe(QPalette::Light); }
    QColor flaeche() const { return farbe(QPalette::Window); }

    /// True when button i looks pressed and is recorded as pressed.
    bool gedrueckt(int i) const {
        // A button counts as pressed only when the recorded state and the drawn bevel agree. A
        // sunken button has the shadow on top and the light on the right; erhaben checks the
        // reverse.
        return fenster->KnopfGedrueckt(i) && obereKante(i) == schatten() && rechteKante(i) == licht();
    }
    bool erhaben(int i) const {
        return !fenster->KnopfGedrueckt(i) && obereKante(i) == licht() && rechteKante(i) == schatten();
    }
};

// A close request marked spontaneous comes from the window system. The dialog refuses such
// requests without a choice, while close() from the program still works
// (dasProgrammKannEsSchliessen).
void spontanSchliessen(QWidget* fenster) {
    QCloseEvent ereignis;
    // Sent as the window system sends it (sendEvent would take the flag away).
    QSpontaneKeyEvent::setSpontaneous(&ereignis);
    qApp->notify(fenster, &ereignis);
}

} // namespace

class TestFrmAtout : public QObject {
    Q_OBJECT

private slots:
    // The fresh dialog has no trump (0). OK is disabled but is the default button, and all six
    // buttons are raised at their designed places. The window size is fixed at 263 by 95.
    void oeffnetOhneWahl() {
        Aufbau a;
        QCOMPARE(a.fenster->windowTitle(), QStringLiteral("Tarnolo - Trumpfauswahl"));
        QCOMPARE(a.fenster->Trumpf(), 0);
        QVERIFY(!a.fenster->cmdOK()->isEnabled());
        QCOMPARE(a.fenster->cmdOK()->text(), QStringLiteral("&OK"));
        QVERIFY(a.fenster->cmdOK()->isDefault());
        for (int i = 0; i <= 5; ++i) {
            QVERIFY2(a.erhaben(i), qPrintable(QString::number(i)));
            QCOMPARE(a.knopf(i)->pos(), frmAtout::knopfOrt(i));
            QVERIFY(a.knopf(i)->isEnabled());
        }
        QCOMPARE(a.knopf(0)->toolTip(), QStringLiteral("Trumpf-Vorschlag"));
        QCOMPARE(a.knopf(2)->toolTip(), QStringLiteral("Herz"));
        QCOMPARE(a.knopf(5)->toolTip(), QStringLiteral("Grand"));
        // The etched line along the bottom of the strip.
        const int h = a.fenster->picKnoepfe()->height();
        QCOMPARE(a.fenster->picKnoepfe()->pixel(QPoint(100, h - 2)), a.schatten());
        QCOMPARE(a.fenster->picKnoepfe()->pixel(QPoint(100, h - 1)), a.licht());
        QCOMPARE(a.fenster->size(), QSize(263, 95));
    }

    void klickWaehltUndOkTraegtDenNamen() {
        Aufbau a;
        // A click inside button 2 chooses Herz at once. OK is enabled and named after the suit,
        // and its tooltip appends " ansagen".
        klicken(a.knopf(2));
        QCOMPARE(a.fenster->Trumpf(), 2);
        QVERIFY(a.gedrueckt(2));
        QVERIFY(a.fenster->cmdOK()->isEnabled());
        QCOMPARE(a.fenster->cmdOK()->text(), QStringLiteral("Herz"));
        QCOMPARE(a.fenster->cmdOK()->toolTip(), QStringLiteral("Herz ansagen"));

        // Kreuz next: Herz springs back, Kreuz stays pressed.
        klicken(a.knopf(4));
        QCOMPARE(a.fenster->Trumpf(), 4);
        QVERIFY(a.erhaben(2));
        QVERIFY(a.gedrueckt(4));
        QCOMPARE(a.fenster->cmdOK()->text(), QStringLiteral("Kreuz"));
    }

    // While the mouse is held, the look follows the pointer in and out of the button. A release
    // outside chooses nothing, so Trumpf stays 0 and OK stays disabled.
    void herausziehenUndDraussenLoslassenWaehltNichts() {
        Aufbau a;
        AtoutKnopf* k = a.knopf(3);
        druecken(k, {10, 10});
        QVERIFY(a.gedrueckt(3));
        ziehen(k, {40, 10});
        QVERIFY(a.erhaben(3));
        ziehen(k, {31, 32}); // still inside: x < 32 and y <= 32
        QVERIFY(a.gedrueckt(3));
        ziehen(k, {10, -1});
        QVERIFY(a.erhaben(3));
        loslassen(k, {10, -1});
        QVERIFY(a.erhaben(3));
        QCOMPARE(a.fenster->Trumpf(), 0);
        QVERIFY(!a.fenster->cmdOK()->isEnabled());
    }

    // Leaving the button and coming back before the release still counts as a click inside, so
    // trump 1 is chosen.
    void zurueckziehenUndDrinnenLoslassenWaehlt() {
        Aufbau a;
        AtoutKnopf* k = a.knopf(1);
        druecken(k, {5, 5});
        ziehen(k, {-5, 5});
        ziehen(k, {5, 5});
        loslassen(k, {5, 5});
        QCOMPARE(a.fenster->Trumpf(), 1);
        QVERIFY(a.gedrueckt(1));
    }

    // A second press on the already chosen button, dragged off and released outside, neither
    // raises it nor clears the choice.
    void gewaehlterKnopfBleibtBeimHerausziehenGedrueckt() {
        Aufbau a;
        klicken(a.knopf(2));
        druecken(a.knopf(2), {5, 5});
        ziehen(a.knopf(2), {50, 5});
        loslassen(a.knopf(2), {50, 5});
        QVERIFY(a.gedrueckt(2));
        QCOMPARE(a.fenster->Trumpf(), 2);
    }

    void leertaste_data() {
        QTest::addColumn<bool>("deutsch");
        QTest::addColumn<QString>("name");
        QTest::newRow("französisch") << false << "Pik";
        QTest::newRow("deutsch") << true << "Grün";
    }
    // The space bar works like the mouse. The press only shows the button pressed (Trumpf still
    // 0); the release chooses. The row decides which name table feeds the OK caption.
    void leertaste() {
        QFETCH(bool, deutsch);
        QFETCH(QString, name);
        Aufbau a(true, deutsch ? kDeutsch : kFranzoesisch);
        a.knopf(3)->setFocus();
        QTest::keyPress(a.knopf(3), Qt::Key_Space);
        QVERIFY(a.gedrueckt(3));
        QCOMPARE(a.fenster->Trumpf(), 0);
        QTest::keyRelease(a.knopf(3), Qt::Key_Space);
        QCOMPARE(a.fenster->Trumpf(), 3);
        QCOMPARE(a.fenster->cmdOK()->text(), name);
        QCOMPARE(a.fenster->cmdOK()->toolTip(), name + QStringLiteral(" ansagen"));
    }

    void gehalteneLeertasteWaehltErstBeimLoslassen() {
        Aufbau a;
        // The last argument marks an auto-repeat release. Such a release, sent while the key is
        // held, must not choose.
        QKeyEvent wiederholt(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "), true);
        QTest::keyPress(a.knopf(1), Qt::Key_Space);
        QApplication::sendEvent(a.knopf(1), &wiederholt);
        QCOMPARE(a.fenster->Trumpf(), 0);
        QTest::keyRelease(a.knopf(1), Qt::Key_Space);
        QCOMPARE(a.fenster->Trumpf(), 1);
    }

    // The wait for an active window is needed for focus to move. One click on the suggestion
    // button calls the callback once. Its answer 4 is pressed and gets the focus and the black
    // focus frame, while button 0 springs back.
    void vorschlag() {
        Aufbau a;
        QVERIFY(QTest::qWaitForWindowActive(a.fenster.get()));
        a.vorschlag = 4;
        klicken(a.knopf(0));
        QCOMPARE(a.vorschlaege, 1);
        QCOMPARE(a.fenster->Trumpf(), 4);
        QVERIFY(a.gedrueckt(4));
        QVERIFY(a.erhaben(0)); // the suggestion button springs back
        QVERIFY(a.knopf(4)->hasFocus());
        QVERIFY(a.fenster->KnopfFokus(4));
        QVERIFY(!a.fenster->KnopfFokus(0));
        QCOMPARE(a.fokusRahmen(4), QColor(Qt::black));
        QCOMPARE(a.fokusRahmen(0), a.flaeche());
        QCOMPARE(a.fenster->cmdOK()->text(), QStringLiteral("Kreuz"));
    }

    // The focus frame follows the focus from button 2 to button 3, but button 2 stays pressed as
    // the choice.
    void fokusVerlustLaesstDieWahlGedrueckt() {
        Aufbau a;
        QVERIFY(QTest::qWaitForWindowActive(a.fenster.get()));
        a.knopf(2)->setFocus();
        klicken(a.knopf(2));
        QCOMPARE(a.fokusRahmen(2), QColor(Qt::black));
        a.knopf(3)->setFocus();
        QVERIFY(!a.fenster->KnopfFokus(2));
        QCOMPARE(a.fokusRahmen(2), a.flaeche());
        QVERIFY(a.gedrueckt(2));
        QCOMPARE(a.fokusRahmen(3), QColor(Qt::black));
    }

    // With Grand barred, button 5 is disabled and shows the grandAus picture. Neither a click on
    // it nor a suggestion of 5 sets a trump, and choosing suit 1 leaves it disabled.
    void grandGesperrt() {
        Aufbau a(false);
        testhilfe::TestBilder bilder;
        QVERIFY(!a.knopf(5)->isEnabled());
        QCOMPARE(a.knopf(5)->bild().toImage(), bilder.imgGrandAus().toImage());
        klicken(a.knopf(5));
        QCOMPARE(a.fenster->Trumpf(), 0);
        // A suggestion of Grand cannot slip through either.
        a.vorschlag = 5;
        klicken(a.knopf(0));
        QCOMPARE(a.fenster->Trumpf(), 0);
        QVERIFY(!a.fenster->cmdOK()->isEnabled());
        // Choosing another trump leaves Grand barred.
        klicken(a.knopf(1));
        QVERIFY(!a.knopf(5)->isEnabled());
    }

    // Without a choice, OK is disabled. Escape and Return then do nothing, and the window system's
    // close request is refused.
    void ohneWahlNichtZuSchliessen() {
        Aufbau a;
        QVERIFY(!(a.fenster->windowFlags() & Qt::WindowCloseButtonHint));
        QVERIFY(!(a.fenster->windowFlags() & Qt::WindowMinMaxButtonsHint));
        QTest::keyClick(a.fenster.get(), Qt::Key_Escape);
        QVERIFY(a.fenster->isVisible());
        QTest::keyClick(a.fenster.get(), Qt::Key_Return);
        QVERIFY(a.fenster->isVisible());
        spontanSchliessen(a.fenster.get());
        QVERIFY(a.fenster->isVisible());
        // Even with a choice only its own buttons close it.
        klicken(a.knopf(1));
        QTest::keyClick(a.fenster.get(), Qt::Key_Escape);
        spontanSchliessen(a.fenster.get());
        QVERIFY(a.fenster->isVisible());
    }

    void schliessenMitOkEnterOderDoppelklick_data() {
        QTest::addColumn<int>("weg");
        QTest::newRow("OK") << 0;
        QTest::newRow("Enter") << 1;
        QTest::newRow("Doppelklick") << 2;
    }
    // The dialog is hidden first so that exec() can show it modally. The zero-delay timer runs
    // inside exec's event loop, and each of the three ways must end exec with Accepted and trump
    // 2.
    void schliessenMitOkEnterOderDoppelklick() {
        QFETCH(int, weg);
        Aufbau a;
        a.fenster->hide();
        QTimer::singleShot(0, a.fenster.get(), [&a, weg] {
            klicken(a.knopf(2));
            if (weg == 0) {
                a.fenster->cmdOK()->click();
            } else if (weg == 1) {
                QTest::keyClick(a.fenster.get(), Qt::Key_Return);
            } else {
                // A double click on the chosen button closes the dialog like OK does.
                testhilfe::maus(a.knopf(2), QEvent::MouseButtonDblClick, {5, 5}, Qt::LeftButton, Qt::LeftButton);
            }
        });
        QCOMPARE(a.fenster->exec(), int(QDialog::Accepted));
        QCOMPARE(a.fenster->Trumpf(), 2);
    }

    // The first press is taken back by a release outside. The double click then only presses
    // button 1; the release after it chooses 1 but leaves the dialog open.
    void doppelklickOhneWahlSchliesstNicht() {
        Aufbau a;
        druecken(a.knopf(1), {5, 5});
        loslassen(a.knopf(1), {50, 5}); // taken back
        testhilfe::maus(a.knopf(1), QEvent::MouseButtonDblClick, {5, 5}, Qt::LeftButton, Qt::LeftButton);
        QVERIFY(a.fenster->isVisible());
        QVERIFY(a.gedrueckt(1));
        loslassen(a.knopf(1), {5, 5});
        QCOMPARE(a.fenster->Trumpf(), 1);
        QVERIFY(a.fenster->isVisible());
    }

    // A close() from the program is not a spontaneous request, so it closes the dialog even with
    // Trumpf 0.
    void dasProgrammKannEsSchliessen() {
        Aufbau a;
        QVERIFY(a.fenster->close());
        QVERIFY(!a.fenster->isVisible());
        QCOMPARE(a.fenster->Trumpf(), 0);
    }

    void zerstoertWaehrendEinKnopfDenFokusHat() {
        // Destroying the shown dialog hides it and takes the focus from the
        // button; that report must not reach the half-destroyed dialog (the
        // sanitizer build stops at such a call).
        auto a = std::make_unique<Aufbau>();
        QVERIFY(QTest::qWaitForWindowActive(a->fenster.get()));
        a->knopf(3)->setFocus();
        QVERIFY(a->knopf(3)->hasFocus());
        // QPointer becomes null once the button is destroyed along with the dialog. The spy's
        // recorded arguments stay readable afterwards, and argument 1 is the focus flag.
        QPointer<AtoutKnopf> knopf = a->knopf(3);
        QSignalSpy fokus(knopf.data(), &AtoutKnopf::fokus);
        a->fenster.reset();
        QVERIFY(knopf.isNull());
        QVERIFY2(!fokus.isEmpty(), "the button lost the focus while the dialog went");
        QCOMPARE(fokus.last().at(1).toBool(), false);
    }

    void vorschlagAusDenVierOffenenKartenDesMenschen() {
        // Ass, Zehn and König of Herz and the seven of Karo in slots 29..32:
        // the suggestion is Herz whatever the random draw.
        Spielstand st;
        Optionen opt;
        for (int s = 1; s <= 32; ++s) {
            // Cards start as the identity mapping. The four swaps then move cards 14, 13, 12 and 1
            // into slots 29..32.
            st.KartenWert[s] = s;
        }
        const std::array<int, 4> hand{14, 13, 12, 1};
        for (int i = 0; i < 4; ++i) {
            std::swap(st.KartenWert[29 + i], st.KartenWert[hand.at(static_cast<std::size_t>(i))]);
        }
        KartenwerteSetzen(st);
        Zufall zufall(7);
        testhilfe::TestBilder bilder;
        QWidget haupt;
        Dialoge dialoge(&haupt, st, opt, zufall, bilder);
        // The handler is registered before trumpfWahl runs the dialog. It presses the suggestion
        // button, expects Herz on OK and accepts, so trumpfWahl returns 2.
        testhilfe::beiModal<frmAtout>([](frmAtout* f) {
            klicken(f->imgKnopf(0));
            QCOMPARE(f->cmdOK()->text(), QStringLiteral("Herz"));
            f->cmdOK()->click();
        });
        QCOMPARE(dialoge.trumpfWahl(), 2);
    }

    void titelleisteGekuerzt_data() {
        QTest::addColumn<bool>("ohneSchliessen");
        QTest::newRow("ohne Schließen") << true;
        QTest::newRow("mit Schließen") << false;
    }
    // SystemmenueKuerzen always keeps the title and drops minimize and maximize. It drops the
    // close button only when its flag is true.
    void titelleisteGekuerzt() {
        QFETCH(bool, ohneSchliessen);
        QDialog d;
        SystemmenueKuerzen(&d, ohneSchliessen);
        QCOMPARE(bool(d.windowFlags() & Qt::WindowCloseButtonHint), !ohneSchliessen);
        QVERIFY(!(d.windowFlags() & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(d.windowFlags() & Qt::WindowMaximizeButtonHint));
        QVERIFY(d.windowFlags() & Qt::WindowTitleHint);
    }

    void beendenAbfrage_data() {
        QTest::addColumn<int>("antwort");
        QTest::addColumn<bool>("ergebnis");
        QTest::newRow("Ja") << int(QMessageBox::Yes) << true;
        QTest::newRow("Nein") << int(QMessageBox::No) << false;
        // The row value 0 stands for "press Escape". Escape counts as a no, like the No button.
        QTest::newRow("Escape") << 0 << false;
    }
    void beendenAbfrage() {
        QFETCH(int, antwort);
        QFETCH(bool, ergebnis);
        testhilfe::beiModal<QMessageBox>([antwort](QMessageBox* box) {
            QCOMPARE(box->text(), QStringLiteral("Möchtest Du Tarnolo wirklich beenden?"));
            QCOMPARE(box->windowTitle(), QStringLiteral("Karmin Tarnolo"));
            QCOMPARE(box->icon(), QMessageBox::Question);
            QCOMPARE(box->button(QMessageBox::Yes)->text(), QStringLiteral("&Ja"));
            QCOMPARE(box->button(QMessageBox::No)->text(), QStringLiteral("&Nein"));
            if (antwort == 0) {
                QTest::keyClick(box, Qt::Key_Escape);
            } else {
                box->button(static_cast<QMessageBox::StandardButton>(antwort))->click();
            }
        });
        QCOMPARE(BeendenAbfrage(nullptr, QStringLiteral("Karmin Tarnolo")), ergebnis);
    }
};

QTEST_MAIN(TestFrmAtout)
#include "test_frmatout.moc"
