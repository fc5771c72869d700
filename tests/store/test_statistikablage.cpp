// The kept statistics on disk, in a temporary folder: what is written reads
// back whole, a damaged file is set aside, and a writer killed with SIGKILL
// at any moment leaves a file that reads and counts exactly the games it had
// finished (at most the one in flight more).

#include "flow/statistik.h"
#include "store/statistikablage.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <cstdio>

using namespace tarnolo;

namespace {

/// The child's work: counts one won game after another into the statistics
/// of `ordner`, and reports each once its write has returned.
int schreiberLaufen(const QString& ordner) {
    Statistikablage ablage(ordner);
    for (;;) {
        const auto text = ablage.holen();
        Statistik s = text ? StatistikLesen(*text) : Statistik{};
        const int n = s.zaehler({Zaehlart::Normal, 0, 0}).spiele.anzahl() + 1;
        Spielereignis e;
        e.spielNr = n;
        e.blatt = n;
        e.gewinner = 1;
        e.augen1 = 61;
        SpielZaehlen(s, e);
        if (!ablage.ablegen(StatistikText(s))) {
            return 2;
        }
        std::printf("%d\n", n);
        std::fflush(stdout);
    }
}

int gezaehlt(const Statistikablage& ablage) {
    const auto text = ablage.holen();
    return text ? StatistikLesen(*text).zaehler({Zaehlart::Normal, 0, 0}).spiele.anzahl() : 0;
}

} // namespace

class TestStatistikablage : public QObject {
    Q_OBJECT

private slots:
    void liegtImDatenordnerDesBenutzers() {
        QStandardPaths::setTestModeEnabled(true);
        const Statistikablage ablage;
        QCOMPARE(QFileInfo(ablage.datei()).absolutePath(),
                 QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
        QVERIFY(QFileInfo(ablage.datei()).fileName() != QStringLiteral("laufendes-spiel.txt"));
    }

    void wasGeschriebenWurdeLiestSichZurueck() {
        QTemporaryDir ordner;
        Statistikablage ablage(ordner.filePath(QStringLiteral("neu")));
        QVERIFY(!ablage.holen().has_value());
        QVERIFY(ablage.ablegen("eins"));
        QVERIFY(ablage.ablegen("zwei"));
        QCOMPARE(ablage.holen().value(), std::string("zwei"));
        QCOMPARE(QDir(ordner.filePath(QStringLiteral("neu"))).entryList(QDir::Files),
                 QStringList{QStringLiteral("statistik.txt")});
    }

    void beschaedigtWirdDanebenAufbewahrt() {
        QTemporaryDir ordner;
        Statistikablage ablage(ordner.path());
        QVERIFY(ablage.ablegen("kaputt"));
        ablage.beiseitelegen();
        QVERIFY(!ablage.holen().has_value());
        QFile beiseite(ablage.beiseiteDatei());
        QVERIFY(beiseite.open(QIODevice::ReadOnly));
        QCOMPARE(beiseite.readAll(), QByteArray("kaputt"));
        QCOMPARE(QFileInfo(ablage.beiseiteDatei()).absolutePath(), QFileInfo(ablage.datei()).absolutePath());
    }

    void einGetoeteterSchreiberVerliertUndVerdoppeltNichts() {
        QTemporaryDir ordner;
        Statistikablage ablage(ordner.path());
        int berichtet = 0;
        // Rounds of a writer killed after a different number of games each
        // time, the first at once; the next round goes on from what is kept.
        for (const int spiele : {0, 1, 3, 7, 2, 12}) {
            QProcess kind;
            kind.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--schreiber"), ordner.path()});
            QVERIFY(kind.waitForStarted());
            int gelesen = 0;
            while (gelesen < spiele) {
                if (!kind.canReadLine()) {
                    QVERIFY2(kind.waitForReadyRead(30000), "the writer reports its games");
                    continue;
                }
                berichtet = kind.readLine().trimmed().toInt();
                ++gelesen;
            }
            ::kill(static_cast<pid_t>(kind.processId()), SIGKILL);
            QVERIFY(kind.waitForFinished());
            while (kind.canReadLine()) {
                berichtet = kind.readLine().trimmed().toInt();
            }
            const int n = gezaehlt(ablage); // throws, and fails the test, on a damaged file
            QVERIFY2(n == berichtet || n == berichtet + 1,
                     qPrintable(QStringLiteral("kept %1, reported %2").arg(n).arg(berichtet)));
            berichtet = n;
        }
        const QStringList dateien = QDir(ordner.path()).entryList(QDir::Files);
        QVERIFY2(!dateien.contains(ablage.beiseiteDatei()), "nothing was damaged");
    }
};

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc == 3 && QByteArray(argv[1]) == "--schreiber") {
        return schreiberLaufen(QString::fromLocal8Bit(argv[2]));
    }
    TestStatistikablage test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_statistikablage.moc"
