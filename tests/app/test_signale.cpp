// SIGTERM, SIGINT and SIGHUP end the game from its event loop: the handler
// only wakes the loop, and the ending (record, settings, quit) runs there.

#include "app/signale.h"

#include <QTimer>
#include <QtTest>

#include <csignal>

class TestSignale : public QObject {
    Q_OBJECT

private slots:
    void terminierenUndAufhaengenBeendenAusDerSchleife() {
        int aufrufe = 0;
        QVERIFY(tarnolo::BeiSignalBeenden([&aufrufe] {
            ++aufrufe;
            QCoreApplication::exit(0);
        }));
        QVERIFY(!tarnolo::BeiSignalBeenden([] {}));
        QTimer::singleShot(0, [] { std::raise(SIGTERM); });
        // Without the handler the signal would have ended the test program.
        QTimer::singleShot(5000, [] { QCoreApplication::exit(1); });
        QCOMPARE(QCoreApplication::exec(), 0);
        QCOMPARE(aufrufe, 1);
        // Raised again, the ending is not repeated while it runs (and Ctrl+C
        // does not end the program behind its back either).
        std::raise(SIGHUP);
        std::raise(SIGINT);
        QCoreApplication::processEvents();
        QCOMPARE(aufrufe, 1);
    }
};

QTEST_GUILESS_MAIN(TestSignale)
#include "test_signale.moc"
