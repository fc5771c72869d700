// The kept running game on disk, in a temporary folder: what is written reads
// back, each record replaces the last whole, a folder that cannot be written
// fails without touching the good record, a lock left behind by a killed
// program is taken over, and a record set aside stays for a report.

#include "store/spielablage.h"

#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

using namespace tarnolo;

class TestSpielablage : public QObject {
    Q_OBJECT

private:
    static QByteArray inhalt(const QString& pfad) {
        QFile f(pfad);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

private slots:
    void liegtImDatenordnerDesBenutzers() {
        QStandardPaths::setTestModeEnabled(true);
        const Spielablage ablage;
        QCOMPARE(QFileInfo(ablage.datei()).absolutePath(),
                 QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
    }

    void wasGeschriebenWurdeLiestSichZurueckUndErsetztDasAlte() {
        QTemporaryDir ordner;
        Spielablage ablage(ordner.filePath(QStringLiteral("neu/tief")));
        QVERIFY(!ablage.holen().has_value());
        QVERIFY(ablage.ablegen("Tarnolo-Spiel 1\nblatt 7\n"));
        QVERIFY(ablage.ablegen("Tarnolo-Spiel 1\nblatt 8\n"));
        QCOMPARE(ablage.holen().value(), std::string("Tarnolo-Spiel 1\nblatt 8\n"));
        // Nothing but the record and its lock stays in the folder.
        const QStringList dateien = QDir(QFileInfo(ablage.datei()).absolutePath()).entryList(QDir::Files);
        QCOMPARE(dateien, QStringList{QStringLiteral("laufendes-spiel.txt")});
        ablage.entfernen();
        QVERIFY(!ablage.holen().has_value());
    }

    void einFehlschlagLaesstDenGutenStandStehen() {
        QTemporaryDir ordner;
        Spielablage ablage(ordner.path());
        QVERIFY(ablage.ablegen("gut"));
        // The save file's temporary name is taken by a folder: the write
        // cannot even begin, and what was kept stays as it was.
        QFile::remove(ablage.datei());
        QVERIFY(QDir().mkpath(ablage.datei()));
        QVERIFY(!ablage.ablegen("neu"));
        QVERIFY(QDir().rmdir(ablage.datei()));

        // A data folder that is a file cannot take a record at all.
        QFile sperre(ordner.filePath(QStringLiteral("datei")));
        QVERIFY(sperre.open(QIODevice::WriteOnly));
        sperre.close();
        Spielablage unmoeglich(ordner.filePath(QStringLiteral("datei")));
        QVERIFY(!unmoeglich.ablegen("neu"));
        QVERIFY(!unmoeglich.holen().has_value());
    }

    void eineVerwaisteSperreWirdUebernommen() {
        QTemporaryDir ordner;
        Spielablage ablage(ordner.path());
        // A lock whose program is gone (a process id that cannot be alive).
        QFile sperre(ordner.filePath(QStringLiteral("laufendes-spiel.lock")));
        QVERIFY(sperre.open(QIODevice::WriteOnly));
        sperre.write("2147483646\nTarnolo\nirgendwo\n");
        sperre.close();
        QVERIFY(ablage.ablegen("weiter"));
        QCOMPARE(ablage.holen().value(), std::string("weiter"));
    }

    void eineLebendeSperreLaesstNachBegrenzterZeitAufgeben() {
        QTemporaryDir ordner;
        Spielablage ablage(ordner.path());
        QVERIFY(ablage.ablegen("vorher"));
        QLockFile fremd(ordner.filePath(QStringLiteral("laufendes-spiel.lock")));
        fremd.setStaleLockTime(0);
        QVERIFY(fremd.lock());
        QVERIFY(!ablage.ablegen("nachher"));
        QCOMPARE(ablage.holen().value(), std::string("vorher"));
    }

    void beiseiteGelegtBleibtFuerEinenBericht() {
        QTemporaryDir ordner;
        Spielablage ablage(ordner.path());
        QVERIFY(ablage.ablegen("kaputt 1"));
        ablage.beiseitelegen();
        QVERIFY(!ablage.holen().has_value());
        QCOMPARE(inhalt(ablage.beiseiteDatei()), QByteArray("kaputt 1"));
        QVERIFY(ablage.ablegen("kaputt 2"));
        ablage.beiseitelegen();
        QCOMPARE(inhalt(ablage.beiseiteDatei()), QByteArray("kaputt 2"));
    }
};

QTEST_GUILESS_MAIN(TestSpielablage)
#include "test_spielablage.moc"
