// The boss key where the platform never reports that the window was
// minimised or opened again (Wayland): the window covers its table with an
// empty page and keeps the disguise whatever state the compositor reports,
// until the player comes back to the window or clicks the page; nothing
// waits for the minimised state to end.

#include "flow/kopflos.h"
#include "media/frmcontainer.h"
#include "ui/table/boss.h"
#include "ui/table/hfo.h"

#include <QAction>
#include <QtTest>

using namespace tarnolo;

namespace {

const QString kTarnung = QStringLiteral("Unbenannt - Editor");

bool gleichesBild(const QIcon& symbol, const QPixmap& bild) {
    return symbol.pixmap(bild.size()).toImage().convertToFormat(QImage::Format_ARGB32) ==
           bild.toImage().convertToFormat(QImage::Format_ARGB32);
}

struct Fenster {
    Fenster() : fenster(speicher, 3) {
        fenster.boss()->beobachtbarSetzen(false);
        fenster.resize(900, 700);
        fenster.show();
        fenster.ansicht().titel("Karmin Tarnolo [3. Spiel]");
    }
    void bossKommt() { QTest::keyClick(fenster.windowHandle(), Qt::Key_Escape); }
    void senden(QEvent::Type art) {
        QEvent ereignis(art);
        QApplication::sendEvent(&fenster, &ereignis);
    }
    bool getarnt() const {
        QWidget* seite = fenster.boss()->abdeckung();
        return fenster.windowTitle() == kTarnung && seite != nullptr && seite->isVisible() &&
               seite->geometry() == fenster.rect();
    }
    KopflosSpeicher speicher;
    hfo fenster;
};

} // namespace

class TestBosstarnung : public QObject {
    Q_OBJECT

private slots:
    // Whatever state the compositor reports, and whatever the timer and a
    // new game do meanwhile, the disguise holds; coming back to the window
    // ends it with the newest caption.
    void tarnungHaeltBisZurRueckkehr() {
        Fenster f;
        f.bossKommt();
        QVERIFY(f.getarnt());
        QVERIFY(gleichesBild(f.fenster.windowIcon(), frmContainer::instanz().imgNotepad()));
        f.fenster.setWindowState(Qt::WindowNoState);
        f.fenster.resize(1000, 760);
        f.fenster.boss()->TitelReparieren();
        f.fenster.ansicht().titel("Karmin Tarnolo [4. Spiel]");
        QVERIFY(f.getarnt());
        // A second boss key changes nothing.
        f.bossKommt();
        QCOMPARE(f.fenster.boss()->GemerkterTitel(), QStringLiteral("Karmin Tarnolo [4. Spiel]"));
        // Activated again without having been left: still disguised.
        f.senden(QEvent::WindowActivate);
        QVERIFY(f.getarnt());
        f.senden(QEvent::WindowDeactivate);
        QVERIFY(f.getarnt());
        f.senden(QEvent::WindowActivate);
        QCOMPARE(f.fenster.windowTitle(), QStringLiteral("Karmin Tarnolo [4. Spiel]"));
        QVERIFY(!f.fenster.boss()->abdeckung()->isVisible());
        QVERIFY(gleichesBild(f.fenster.windowIcon(), frmContainer::instanz().Tarn_Icon()));
        QVERIFY(f.fenster.boss()->GemerkterTitel().isEmpty());
    }

    void klickAufDieSeiteBeendetDieTarnung() {
        Fenster f;
        f.fenster.findChild<QAction*>(QStringLiteral("m_boss"))->trigger();
        QVERIFY(f.getarnt());
        QTest::mouseClick(f.fenster.boss()->abdeckung(), Qt::LeftButton, {}, QPoint(300, 300));
        QCOMPARE(f.fenster.windowTitle(), QStringLiteral("Karmin Tarnolo [3. Spiel]"));
        QVERIFY(!f.fenster.boss()->abdeckung()->isVisible());
        // And the boss key works again afterwards.
        f.bossKommt();
        QVERIFY(f.getarnt());
    }

    // The flow waits while the window is minimised (for the trump choice);
    // where that state is only what was asked for, it never waits for it.
    void minimiertNurWennGemeldet() {
        Fenster f;
        f.fenster.showMinimized();
        QVERIFY(f.fenster.isMinimized());
        QVERIFY(!f.fenster.ansicht().istMinimiert());
        f.fenster.boss()->beobachtbarSetzen(true);
        QVERIFY(f.fenster.ansicht().istMinimiert());
    }
};

QTEST_MAIN(TestBosstarnung)
#include "test_bosstarnung.moc"
