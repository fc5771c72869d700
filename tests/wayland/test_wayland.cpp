// The game on a Wayland desktop, under a headless weston of its own (see
// unter_weston.sh): it starts, deals, plays a trick, hides behind the boss
// key although the compositor never says whether the window is minimised,
// opens the options over the table, and quits. The window's pictures go to
// the screenshot folder of the build.

#include "app/programmstart.h"
#include "app/qtuebersetzungen.h"
#include "cardcontrol/karte92136.h"
#include "fixtures/dialog_hilfen.h"
#include "flow/kopflos.h"
#include "store/spielablage.h"
#include "ui/dialogs/atoutknopf.h"
#include "ui/dialogs/frmatout.h"
#include "ui/dialogs/frmoptionen.h"
#include "ui/table/boss.h"
#include "ui/table/hfo.h"

#include <QAction>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QWindow>
#include <QtTest>

using namespace tarnolo;

namespace {

// Answers the start screen, the trump choice, the result and the quit
// question as a player in a hurry would; the options are left to the test.
class Antworter : public QObject {
public:
    Antworter() {
        connect(&takt_, &QTimer::timeout, this, [this] { antworten(); });
        takt_.start(20);
    }
    QStringList gesehen;

private:
    void antworten() {
        QWidget* w = QApplication::activeModalWidget();
        if (w == nullptr || qobject_cast<frmOptionen*>(w) != nullptr) {
            return;
        }
        gesehen << QString::fromLatin1(w->metaObject()->className());
        // Every window of the game opens over the main window.
        if (w->windowHandle() != nullptr && w->windowHandle()->transientParent() == nullptr) {
            gesehen << QStringLiteral("ohne Elternfenster");
        }
        if (auto* atout = qobject_cast<frmAtout*>(w)) {
            testhilfe::klicken(atout->imgKnopf(1));
            atout->cmdOK()->click();
            return;
        }
        for (auto* knopf : w->findChildren<QPushButton*>()) {
            if (knopf->isDefault() && knopf->isVisible()) {
                knopf->click();
                return;
            }
        }
    }
    QTimer takt_;
};

int gespielteKarten(const Spielstand& st) {
    return st.StichZahl * 2 + st.KartenImStich;
}

} // namespace

class TestWayland : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        const QByteArray fehler = qgetenv("TARNOLO_WESTON_FEHLER");
        if (!fehler.isEmpty()) {
            QSKIP(qPrintable(QStringLiteral("weston startet auf diesem Rechner nicht: ") +
                             QString::fromLocal8Bit(fehler)));
        }
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("wayland"));
        QVERIFY(!BossTaste::MinimierenBeobachtbar());
        // As the program does at its start.
        QVERIFY(QtUebersetzungenLaden().contains(QStringLiteral("qtbase_de")));
    }

    void startGebenStichBossOptionenBeenden() {
        QTemporaryDir ordner;
        Spielablage ablage(ordner.path());
        KopflosSpeicher speicher;
        hfo fenster(speicher, 42);
        fenster.uhr().zeitfaktorSetzen(0.02);
        fenster.spiel().ablageSetzen(&ablage);
        Spielstand& st = fenster.stand();
        auto antworter = std::make_unique<Antworter>();

        // Start and deal.
        QTimer::singleShot(0, &fenster, [&] { QVERIFY(ProgrammStarten(fenster)); });
        QTRY_VERIFY_WITH_TIMEOUT(fenster.isVisible(), 20000);
        QVERIFY(QTest::qWaitForWindowExposed(&fenster, 20000));
        QTRY_VERIFY_WITH_TIMEOUT(
            st.SpielNr >= 1 && st.SpielerAmZug == kMensch && !fenster.spiel().ablauf.AnimationLaeuft, 30000);
        QVERIFY(antworter->gesehen.contains(QStringLiteral("tarnolo::frmStart")));

        // One trick: the human plays until a trick is complete.
        const int stiche = st.StichZahl;
        while (st.StichZahl == stiche) {
            QTRY_VERIFY_WITH_TIMEOUT(st.SpielerAmZug == kMensch && !fenster.spiel().ablauf.AnimationLaeuft, 30000);
            if (st.StichZahl != stiche) {
                break;
            }
            int wahl = 0;
            for (int s = 9; s <= 32 && wahl == 0; ++s) {
                if ((s <= 16 || s >= 25) && fenster.spiel().KlickAngenommen(s) && !fenster.spiel().MussBedienen(s)) {
                    wahl = s;
                }
            }
            QVERIFY(wahl != 0);
            const int vorher = gespielteKarten(st);
            QTest::mouseClick(fenster.karten(wahl), Qt::LeftButton, {}, QPoint(46, 68));
            QTRY_VERIFY_WITH_TIMEOUT(gespielteKarten(st) > vorher, 30000);
        }
        QTRY_VERIFY_WITH_TIMEOUT(!fenster.spiel().ablauf.AnimationLaeuft, 30000);
        testhilfe::bildschirmfoto(&fenster, QStringLiteral("wayland_tisch"));

        // The boss key: the compositor answers the request to minimise with
        // a plain window state; the disguise holds all the same.
        const QString titel = fenster.windowTitle();
        fenster.findChild<QAction*>(QStringLiteral("m_boss"))->trigger();
        QCOMPARE(fenster.windowTitle(), QStringLiteral("Unbenannt - Editor"));
        QTRY_VERIFY_WITH_TIMEOUT(!fenster.isMinimized(), 10000);
        QCOMPARE(fenster.windowTitle(), QStringLiteral("Unbenannt - Editor"));
        QVERIFY(fenster.boss()->abdeckung() != nullptr && fenster.boss()->abdeckung()->isVisible());
        fenster.boss()->TitelReparieren();
        QCOMPARE(fenster.windowTitle(), QStringLiteral("Unbenannt - Editor"));
        testhilfe::bildschirmfoto(&fenster, QStringLiteral("wayland_boss"));
        QTest::mouseClick(fenster.boss()->abdeckung(), Qt::LeftButton);
        QCOMPARE(fenster.windowTitle(), titel);
        QVERIFY(!fenster.boss()->abdeckung()->isVisible());

        // The options open over the table, as a window of the main window.
        QWindow* ueber = nullptr;
        testhilfe::beiModal<frmOptionen>([&](frmOptionen* f) {
            QVERIFY(QTest::qWaitForWindowExposed(f, 10000));
            ueber = f->windowHandle()->transientParent();
            testhilfe::bildschirmfoto(f, QStringLiteral("wayland_optionen"));
            f->Command2()->click();
        });
        QCOMPARE(fenster.aktion(Menue::m_einstellungen)->shortcut().toString(QKeySequence::NativeText),
                 QStringLiteral("Strg+O"));
        fenster.aktion(Menue::m_einstellungen)->trigger();
        QCOMPARE(ueber, fenster.windowHandle());

        // Quit from the menu: the question is answered, and the program's
        // event loop ends.
        QTimer::singleShot(0, &fenster, [&] { fenster.aktion(Menue::m_tarnolo_beenden)->trigger(); });
        QTimer wache;
        wache.setSingleShot(true);
        connect(&wache, &QTimer::timeout, qApp, [] { QCoreApplication::exit(7); });
        wache.start(30000);
        QCOMPARE(QCoreApplication::exec(), 0);
        QVERIFY(fenster.programmEndet());
        QVERIFY(antworter->gesehen.contains(QStringLiteral("QMessageBox")));
        QVERIFY2(!antworter->gesehen.contains(QStringLiteral("ohne Elternfenster")),
                 qPrintable(antworter->gesehen.join(QLatin1Char(' '))));
    }
};

QTEST_MAIN(TestWayland)
#include "test_wayland.moc"
