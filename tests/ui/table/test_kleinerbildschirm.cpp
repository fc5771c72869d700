// The main window on a small screen, 800 x 600 as the smallest the game
// runs on: whether maximised or made as small as it goes, the whole table
// shows. The offscreen platform's screen is made that small before the
// application starts.

#include "cardcontrol/karte92136.h"
#include "flow/kopflos.h"
#include "ui/table/hfo.h"
#include "ui/table/symbolleiste.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMenuBar>
#include <QScreen>
#include <QTemporaryDir>
#include <QtTest>

using namespace tarnolo;

class TestKleinerBildschirm : public QObject {
    Q_OBJECT

private slots:
    // A window that fills a small screen (maximised, as an 800 x 600 screen
    // gets it) or that is made as small as it goes shows the whole table: the
    // lowest cards and the symbol bar end inside the window, the table on its
    // bottom edge. A large menu font makes the menu bar taller than the
    // window manager's frame could be guessed, as with large fonts.
    void ganzerTischAufKleinemBildschirm_data() {
        QTest::addColumn<bool>("maximiert");
        QTest::addColumn<int>("schrift");
        QTest::newRow("maximiert") << true << 0;
        QTest::newRow("maximiert, grosse Schrift") << true << 26;
        QTest::newRow("kleinste Groesse") << false << 0;
        QTest::newRow("kleinste Groesse, grosse Schrift") << false << 26;
    }

    void ganzerTischAufKleinemBildschirm() {
        QFETCH(bool, maximiert);
        QFETCH(int, schrift);
        const QFont vorher = QApplication::font();
        if (schrift > 0) {
            QFont gross = vorher;
            gross.setPointSize(schrift);
            QApplication::setFont(gross);
        }
        KopflosSpeicher speicher;
        hfo fenster(speicher, 1);
        QApplication::setFont(vorher);
        if (fenster.screen()->geometry().size() != QSize(800, 600)) {
            QSKIP("needs a screen of 800 x 600");
        }
        fenster.optionen().OptKartenGross = false;
        bool gemalt = false;
        fenster.nachDemErstenBild = [&gemalt] { gemalt = true; };
        if (maximiert) {
            fenster.FensterGroesseSetzen();
        }
        fenster.show();
        if (!maximiert) {
            fenster.resize(500, 300);
        }
        QTRY_VERIFY(gemalt);
        QTest::qWait(50);
        if (maximiert) {
            QVERIFY(fenster.isMaximized());
            // A side border may reach past a screen exactly as wide as the
            // table (the cards keep their size for it); the height fits.
            QVERIFY(fenster.frameGeometry().bottom() <= fenster.screen()->availableGeometry().bottom());
        }
        const int innen = fenster.height();
        const auto unten = [&fenster](const QWidget* w) { return w->mapTo(&fenster, QPoint(0, w->height())).y(); };
        QTRY_COMPARE(unten(fenster.tisch()), innen);
        for (const int s : {13, 16, 29, 32}) {
            QVERIFY2(unten(fenster.karten(s)) <= innen, qPrintable(QString::number(s)));
        }
        QCOMPARE(unten(fenster.picStatus()), innen);
        QVERIFY(fenster.picStatus()->height() >= 32);
    }
};

int main(int argc, char** argv) {
    // The offscreen platform reads its screens from a file named in its
    // options; other platforms keep their own screen.
    QTemporaryDir ordner;
    if (qgetenv("QT_QPA_PLATFORM") == "offscreen") {
        const QString datei = ordner.filePath(QStringLiteral("bildschirm.json"));
        QFile f(datei);
        if (!f.open(QIODevice::WriteOnly) ||
            f.write(R"({"screens": [{"name": "klein", "x": 0, "y": 0, "width": 800, "height": 600,)"
                    R"( "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})") < 0) {
            return 2;
        }
        f.close();
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QDir::toNativeSeparators(datei).toLocal8Bit());
    }
    QApplication app(argc, argv);
    TestKleinerBildschirm test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_kleinerbildschirm.moc"
