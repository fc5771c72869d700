// Keyboard play and the boss key on the real window: keys typed on the
// window move the frame and play cards, Space and Enter never reach a
// focused element, and Esc disguises the window until it is opened again.

#include "fixtures/dialog_hilfen.h"
#include "fixtures/position.h"
#include "flow/kopflos.h"
#include "media/frmcontainer.h"
#include "ui/table/boss.h"
#include "ui/table/hfo.h"
#include "ui/table/tiprahmen.h"

#include "cardcontrol/karte92136.h"

#include <QAction>
#include <QKeyEvent>
#include <QMenuBar>
#include <QtTest>

using namespace tarnolo;
using test::lege;

namespace {

// A focusable element on the table that notes every key it gets.
class Lauscher : public QWidget {
public:
    explicit Lauscher(QWidget* eltern) : QWidget(eltern) {
        setFocusPolicy(Qt::StrongFocus);
        resize(10, 10);
    }
    QList<int> tasten;

protected:
    void keyPressEvent(QKeyEvent* e) override { tasten << e->key(); }
};

bool gleichesBild(const QIcon& symbol, const QPixmap& bild) {
    const QSize groesse = bild.deviceIndependentSize().toSize();
    return !bild.isNull() && symbol.pixmap(groesse).toImage().convertToFormat(QImage::Format_ARGB32) ==
                                 bild.toImage().convertToFormat(QImage::Format_ARGB32);
}

// The window with a table in the middle of a game, Kreuz trump, the human to
// lead with keyboard play on:
//   pile 9:  covered Ka7 under the open HeA
//   pile 10: the open PiA, its upper card gone
//   pile 11: empty
// The computer holds the open He7 and Pi7, follows suit and loses the trick.
struct Tisch {
    Tisch() : fenster(speicher, 3) {
        fenster.uhr().zeitfaktorSetzen(0.01);
        fenster.show();
        fenster.activateWindow();
        fenster.kartenbilderLaden(1);
        Spielstand& st = fenster.stand();
        Optionen& opt = fenster.optionen();
        test::tastaturTisch(st, opt, 4);
        st.Vorhand = kMensch;
        lege(st, 9, "Ka7", kVerdeckt);
        lege(st, 25, "HeA", kOffen);
        lege(st, 10, "PiA", kOffen);
        lege(st, 17, "He7", kOffen);
        lege(st, 18, "Pi7", kOffen);
        for (const int s : {9, 25, 10, 17, 18}) {
            fenster.spiel().KarteZeigen(s, st.KartenStatus[s]);
        }
        fenster.TischAnordnen();
    }
    void taste(Qt::Key k) { QTest::keyClick(fenster.windowHandle(), k); }
    // Where the frame stands around pile p: both cards while the lower one is
    // covered, else the one card.
    QRect rahmenUm(int p) {
        const QPoint unten = fenster.karten(p)->pos();
        if (fenster.stand().KartenStatus[p] == kVerdeckt) {
            const QPoint oben = fenster.karten(p + 16)->pos();
            return {unten.x() - 2, unten.y() - 1, oben.x() - unten.x() + 96, 140 + oben.y() - unten.y()};
        }
        return {unten.x() - 2, unten.y() - 1, 96, 139};
    }

    KopflosSpeicher speicher;
    hfo fenster;
};

} // namespace

class TestTastatur : public QObject {
    Q_OBJECT

private slots:
    void pfeiltastenBewegenDenRahmen() {
        Tisch t;
        QVERIFY(QTest::qWaitForWindowActive(&t.fenster));
        QVERIFY(!t.fenster.tiprahmen()->isVisible());
        const struct {
            Qt::Key taste;
            int stapel;
        } zuege[] = {{Qt::Key_Right, 10}, {Qt::Key_Left, 9},  {Qt::Key_Left, 16}, {Qt::Key_Right, 9}, {Qt::Key_Up, 13},
                     {Qt::Key_Up, 9},     {Qt::Key_Down, 13}, {Qt::Key_Left, 12}, {Qt::Key_Right, 13}};
        for (const auto& z : zuege) {
            t.taste(z.taste);
            QCOMPARE(t.fenster.spiel().tastaturStapel(), z.stapel);
            QVERIFY(t.fenster.tiprahmen()->isVisible());
            QCOMPARE(t.fenster.tiprahmen()->geometry(), t.rahmenUm(z.stapel));
        }
        t.taste(Qt::Key_Left);
        t.taste(Qt::Key_Left);
        t.taste(Qt::Key_Left);
        t.taste(Qt::Key_Left); // on pile 9
        QVERIFY(testhilfe::bildschirmfoto(&t.fenster, QStringLiteral("tastatur_rahmen_stapel_9")));
    }

    void ohneTastaturbedienungKeinRahmen() {
        Tisch t;
        t.fenster.optionen().OptTastatur = false;
        t.taste(Qt::Key_Right);
        t.taste(Qt::Key_Up);
        QVERIFY(!t.fenster.tiprahmen()->isVisible());
        QCOMPARE(t.fenster.spiel().tastaturStapel(), 0);
    }

    void leertasteUndEingabeErreichenKeinFokusElement() {
        Tisch t;
        auto* lauscher = new Lauscher(t.fenster.tisch());
        lauscher->show();
        QVERIFY(QTest::qWaitForWindowActive(&t.fenster));
        lauscher->setFocus();
        QTRY_VERIFY(lauscher->hasFocus());

        t.fenster.optionen().OptTastatur = false;
        for (const Qt::Key k : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter, Qt::Key_Left, Qt::Key_A}) {
            t.taste(k);
        }
        QCOMPARE(lauscher->tasten, (QList<int>{Qt::Key_Left, Qt::Key_A}));

        // The other keys are not consumed, with keyboard play on as well.
        lauscher->tasten.clear();
        t.fenster.optionen().OptTastatur = true;
        t.taste(Qt::Key_Right);
        QCOMPARE(lauscher->tasten, QList<int>{Qt::Key_Right});
        QCOMPARE(t.fenster.spiel().tastaturStapel(), 10);
    }

    // After a walk through the menus with the keyboard the bar may keep the
    // focus with no entry marked; the keys belong to the table again.
    void menueleisteMitFokusGibtDieTastenZurueck() {
        Tisch t;
        QVERIFY(QTest::qWaitForWindowActive(&t.fenster));
        t.fenster.menuBar()->setFocus();
        QTRY_VERIFY(t.fenster.menuBar()->hasFocus());
        QVERIFY(t.fenster.menuBar()->activeAction() == nullptr);
        t.taste(Qt::Key_Right);
        QCOMPARE(t.fenster.spiel().tastaturStapel(), 10);
        t.taste(Qt::Key_Escape);
        QCOMPARE(t.fenster.windowTitle(), QStringLiteral("Unbenannt - Editor"));
    }

    void leertasteSpieltDieObereKarte() {
        Tisch t;
        Spielstand& st = t.fenster.stand();
        t.taste(Qt::Key_Right);
        t.taste(Qt::Key_Left); // pile 9, the HeA on the covered Ka7
        t.taste(Qt::Key_Space);
        QCOMPARE(st.StichZahl, 9);
        QCOMPARE(st.LetzterStich[1], 25);
        QCOMPARE(st.LetzterStich[2], 17);
        QCOMPARE(st.KartenStatus[9], kOffen); // turned up after the trick
        QVERIFY(t.fenster.karten(9)->isVisible());
    }

    void eingabeSpieltDieAufgedeckteKarte() {
        Tisch t;
        t.taste(Qt::Key_Right); // pile 10
        t.taste(Qt::Key_Return);
        QCOMPARE(t.fenster.stand().LetzterStich[1], 10);
        QCOMPARE(t.fenster.stand().LetzterStich[2], 18);
    }

    void leertasteAufLeeremStapelTutNichts() {
        Tisch t;
        t.taste(Qt::Key_Right);
        t.taste(Qt::Key_Right); // pile 11
        t.taste(Qt::Key_Space);
        QCOMPARE(t.fenster.stand().StichZahl, 8);
        QCOMPARE(t.fenster.stand().KartenImStich, 0);
        QCOMPARE(t.fenster.stand().KartenStatus[25], kOffen);
        QCOMPARE(t.fenster.stand().KartenStatus[10], kOffen);
    }

    // --- The boss key --------------------------------------------------------

    void bossTaste_data() {
        QTest::addColumn<bool>("ueberMenue");
        QTest::newRow("Esc") << false;
        QTest::newRow("Boss kommt") << true;
    }

    void bossTaste() {
        QFETCH(bool, ueberMenue);
        Tisch t;
        t.fenster.optionen().OptTastatur = false; // the boss key works without it
        t.fenster.ansicht().titel("Karmin Tarnolo [3. Spiel]");
        if (ueberMenue) {
            t.fenster.findChild<QAction*>(QStringLiteral("m_boss"))->trigger();
        } else {
            t.taste(Qt::Key_Escape);
        }
        QCOMPARE(t.fenster.windowTitle(), QStringLiteral("Unbenannt - Editor"));
        QVERIFY(t.fenster.isMinimized());
        QVERIFY(gleichesBild(t.fenster.windowIcon(), frmContainer::instanz().imgNotepad()));
        QCOMPARE(t.fenster.boss()->GemerkterTitel(), QStringLiteral("Karmin Tarnolo [3. Spiel]"));

        // While it stays minimised the timer leaves the disguise alone.
        t.fenster.boss()->TitelReparieren();
        QCOMPARE(t.fenster.windowTitle(), QStringLiteral("Unbenannt - Editor"));

        t.fenster.showNormal();
        QVERIFY(!t.fenster.isMinimized());
        QCOMPARE(t.fenster.windowTitle(), QStringLiteral("Karmin Tarnolo [3. Spiel]"));
        QVERIFY(gleichesBild(t.fenster.windowIcon(), frmContainer::instanz().Tarn_Icon()));
        QVERIFY(t.fenster.boss()->GemerkterTitel().isEmpty());
    }

    // The deal that starts while the window is disguised gives the caption
    // of the new game; the disguise holds, and the restore brings that
    // newest caption back.
    void tarnungUeberstehtEinNeuesSpiel() {
        Tisch t;
        t.fenster.ansicht().titel("Karmin Tarnolo [3. Spiel]");
        t.taste(Qt::Key_Escape);
        QVERIFY(t.fenster.isMinimized());
        t.fenster.ansicht().titel("Karmin Tarnolo [4. Spiel]");
        t.fenster.TischAnordnen();
        t.fenster.boss()->TitelReparieren();
        QCOMPARE(t.fenster.windowTitle(), QStringLiteral("Unbenannt - Editor"));
        QVERIFY(gleichesBild(t.fenster.windowIcon(), frmContainer::instanz().imgNotepad()));
        t.fenster.showNormal();
        QCOMPARE(t.fenster.windowTitle(), QStringLiteral("Karmin Tarnolo [4. Spiel]"));
        QVERIFY(gleichesBild(t.fenster.windowIcon(), frmContainer::instanz().Tarn_Icon()));
    }

    void bossTasteAufMinimiertemFenster() {
        Tisch t;
        t.fenster.ansicht().titel("Karmin Tarnolo [3. Spiel]");
        t.fenster.showMinimized();
        t.fenster.boss()->BossKommt();
        QCOMPARE(t.fenster.windowTitle(), QStringLiteral("Karmin Tarnolo [3. Spiel]"));
        QCOMPARE(t.fenster.boss()->GemerkterTitel(), QStringLiteral("Karmin Tarnolo [3. Spiel]"));
        t.fenster.showNormal();
        QCOMPARE(t.fenster.windowTitle(), QStringLiteral("Karmin Tarnolo [3. Spiel]"));
        QVERIFY(t.fenster.boss()->GemerkterTitel().isEmpty());
    }

    // A second boss key while minimised remembers the disguise itself; the
    // timer then puts the program title back once the window is open.
    void titelReparatur() {
        Tisch t;
        t.fenster.stand().SpielNr = 7;
        t.fenster.ansicht().titel("Karmin Tarnolo [7. Spiel]");
        t.taste(Qt::Key_Escape);
        t.fenster.boss()->BossKommt();
        t.fenster.showNormal();
        QCOMPARE(t.fenster.windowTitle(), QStringLiteral("Unbenannt - Editor"));
        t.fenster.boss()->TitelReparieren();
        QCOMPARE(t.fenster.windowTitle(), QStringLiteral("Karmin Tarnolo[7. Spiel]"));

        t.fenster.ansicht().titel("Karmin Tarnolo [7. Spiel]");
        t.fenster.boss()->TitelReparieren();
        QCOMPARE(t.fenster.windowTitle(), QStringLiteral("Karmin Tarnolo [7. Spiel]"));
    }
};

QTEST_MAIN(TestTastatur)
#include "test_tastatur.moc"
