// The settings store over QSettings, pointed at a temporary folder: the file
// it writes, what survives a restart, unreadable values and a store that
// cannot be written.

#include "model/spielstand.h"
#include "options/optionen.h"
#include "store/speicher.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

using namespace tarnolo;

// QtTest runs the private slots in declaration order, calling initTestCase once and init before
// each test, so every test starts without a store file.
class TestSpeicher : public QObject {
    Q_OBJECT

private:
    // Holds the store file for all tests and is deleted together with the test object.
    QTemporaryDir ordner_;

    // Both formats are redirected for the user scope, so the store lands in the given folder
    // whichever of the two formats it uses.
    void ordnerSetzen(const QString& pfad) {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, pfad);
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, pfad);
    }
    QString dateiPfad() const { return ordner_.filePath(QStringLiteral("Karmin Tarnolo.conf")); }
    // A missing file reads as an empty array, so contains() checks on it simply fail.
    QByteArray dateiInhalt() const {
        QFile f(dateiPfad());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    void dateiSchreiben(const QByteArray& inhalt) {
        QFile f(dateiPfad());
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(inhalt);
    }

private slots:
    void initTestCase() {
        QVERIFY(ordner_.isValid());
        ordnerSetzen(ordner_.path());
    }

    // Only the store file is removed here; tests that create a lock beside it remove the lock
    // themselves.
    void init() { QFile::remove(dateiPfad()); }

    void liegtImBenutzerordnerUnterDemProgrammnamen() {
        Einstellungsspeicher speicher;
        QCOMPARE(speicher.datei(), dateiPfad());
    }

    void ohneDateiGeltenDieVorgaben() {
        Einstellungsspeicher speicher;
        QCOMPARE(speicher.lesen("Ton", "-1"), std::string("-1"));
        Optionen opt;
        opt.OptPunkte = 7;
        opt.SpielerName[1] = "x";
        EinstellungenLaden(opt, speicher, true);
        QCOMPARE(opt.OptPunkte, 30);
        QCOMPARE(opt.SpielerName[1], std::string("Anwender"));
        // Reading values and defaults must not create the file.
        QVERIFY2(!QFile::exists(dateiPfad()), "reading writes nothing");
    }

    void optionenUndPartieUeberstehenEinenNeustart() {
        Optionen opt;
        opt.SpielerName[1] = "Jürgen";
        opt.SpielerName[2] = "Grün, Eichel";
        opt.OptPunkte = 61;
        opt.OptAnimation = false;
        opt.OptRueckseite = 7;
        {
            Einstellungsspeicher speicher;
            EinstellungenSpeichern(opt, speicher);
            PartieSpeichern(speicher, {31, 26, 12, 2});
        }
        Einstellungsspeicher neu;
        Optionen geladen;
        EinstellungenLaden(geladen, neu, true);
        for (const auto& option : kOptionen) {
            QCOMPARE(OptionAlsText(geladen, option), OptionAlsText(opt, option));
        }
        QCOMPARE(PartieLesen(neu), (GespeichertePartie{31, 26, 12, 2}));
    }

    void leererNameBleibtLeer() {
        {
            Einstellungsspeicher speicher;
            speicher.schreiben("Spieler1", "");
            // Synced at once, so the new store below finds the empty entry in the file and returns
            // it rather than the default "Anwender".
            speicher.synchronisieren();
        }
        Einstellungsspeicher neu;
        QCOMPARE(neu.lesen("Spieler1", "Anwender"), std::string());
    }

    void dieDateiHaeltDieFormenUnterSettings() {
        Einstellungsspeicher speicher;
        EinstellungenSpeichern(Optionen(), speicher);
        PartieSpeichern(speicher, {3, 0, 2, 1});
        // Synced by the match store at once, while the object still lives.
        const QByteArray inhalt = dateiInhalt();
        // All keys sit under one [Settings] group, with flags written as -1 and truth words as
        // True.
        QVERIFY(inhalt.startsWith("[Settings]\n"));
        for (const char* zeile : {"\nTon=-1\n", "\nAnimation=True\n", "\nPunkte=30\n", "\nPunkte1=3\n", "\nSpielNr=2\n",
                                  "\nVorhand=1\n", "\nSpieler1=Anwender\n"}) {
            QVERIFY2(inhalt.contains(zeile), zeile);
        }
    }

    void unlesbareWerteGebenDieVorgabe() {
        dateiSchreiben("[Settings]\nAnfang=abc\nPunkte=99999999999\nTon=yes\nAnimation=falsch\n"
                       "Rueckseite=0\nSpieler1=a,b\nSpieler2=\nPunkte1=x\nSpielNr=4\n");
        Einstellungsspeicher speicher;
        Optionen opt;
        EinstellungenLaden(opt, speicher, true);
        QCOMPARE(opt.OptAnfang, 3);
        QCOMPARE(opt.OptPunkte, 30);
        QCOMPARE(opt.OptTon, true);
        QCOMPARE(opt.OptAnimation, true);
        QCOMPARE(opt.OptRueckseite, 2);
        // The whole text, comma included, comes back as one name.
        QCOMPARE(opt.SpielerName[1], std::string("a,b"));
        QCOMPARE(opt.SpielerName[2], std::string());
        // Punkte1 is unreadable and reads 0, yet SpielNr=4 is still taken, since each match key is
        // read on its own.
        QCOMPARE(PartieLesen(speicher), (GespeichertePartie{0, 0, 4, 0}));
    }

    void liegengebliebeneSperre_data() {
        QTest::addColumn<QString>("art");
        QTest::addColumn<bool>("gespeichert");
        // Left by a program killed while it locked: nothing written yet, or its process id.
        QTest::newRow("leere Datei") << QStringLiteral("leer") << true;
        QTest::newRow("Datei eines beendeten Prozesses") << QStringLiteral("tot") << true;
        QTest::newRow("Datei mit Unsinn") << QStringLiteral("unsinn") << true;
        // A folder can never be locked: an empty one goes, one with something in it stays.
        QTest::newRow("leerer Ordner") << QStringLiteral("ordner") << true;
        QTest::newRow("Ordner mit Inhalt") << QStringLiteral("voll") << false;
    }
    void liegengebliebeneSperre() {
        QFETCH(QString, art);
        QFETCH(bool, gespeichert);
        // The lock lies beside the store file under its name with ".lock" appended.
        const QString sperre = dateiPfad() + QStringLiteral(".lock");
        if (art == QLatin1String("ordner") || art == QLatin1String("voll")) {
            QVERIFY(QDir().mkdir(sperre));
            if (art == QLatin1String("voll")) {
                QFile drin(sperre + QStringLiteral("/notiz"));
                QVERIFY(drin.open(QIODevice::WriteOnly));
            }
        } else {
            QFile datei(sperre);
            QVERIFY(datei.open(QIODevice::WriteOnly));
            datei.write(art == QLatin1String("tot")      ? "2147483646\ntarnolo\n\n"
                        : art == QLatin1String("unsinn") ? "\x01\x02 kein Prozess"
                                                         : "");
        }
        {
            // Returns within its bounded wait; a save that blocked would never get here.
            Einstellungsspeicher speicher;
            // PartieSpeichern reports whether the file was written, and schreibfehler reports the
            // opposite.
            QCOMPARE(PartieSpeichern(speicher, {7, 5, 4, 2}), gespeichert);
            QCOMPARE(speicher.schreibfehler(), !gespeichert);
            // The values read back even when the write failed, because the store still holds them.
            QCOMPARE(PartieLesen(speicher), (GespeichertePartie{7, 5, 4, 2}));
        }
        QCOMPARE(dateiInhalt().contains("\nPunkte1=7\n"), gespeichert);
        if (gespeichert) {
            QVERIFY2(!QFileInfo::exists(sperre), "the lock is gone after the save");
        } else {
            QVERIFY2(QFile::exists(sperre + QStringLiteral("/notiz")), "what the folder holds is left alone");
            // Removes the folder so that later tests can save.
            QVERIFY(QDir(sperre).removeRecursively());
        }
    }

    void nachEinemFehlschlagSpeichertDerNaechsteVersuch() {
        const QString sperre = dateiPfad() + QStringLiteral(".lock");
        QVERIFY(QDir().mkdir(sperre));
        QFile(sperre + QStringLiteral("/notiz")).open(QIODevice::WriteOnly);
        Einstellungsspeicher speicher;
        speicher.schreiben("Spieler1", "Ute");
        QVERIFY(!PartieSpeichern(speicher, {3, 4, 2, 1}));
        QVERIFY(QDir(sperre).removeRecursively());
        // A later sync writes both the match and the earlier Spieler1 value once the lock folder
        // is gone.
        QVERIFY(speicher.synchronisieren());
        const QByteArray inhalt = dateiInhalt();
        QVERIFY(inhalt.contains("\nPunkte2=4\n"));
        QVERIFY(inhalt.contains("\nSpieler1=Ute\n"));
    }

    void speichernLaesstKeineAnfrageZumSchreibenLiegen() {
        // Without an event loop such requests piled up, one for every save.
        struct Zaehler : QObject {
            int anfragen = 0;
            bool eventFilter(QObject* ziel, QEvent* ereignis) override {
                // The comparison adds 0 or 1 per event; returning false lets every event go on to
                // its target.
                anfragen += ereignis->type() == QEvent::UpdateRequest && qobject_cast<QSettings*>(ziel) != nullptr;
                return false;
            }
        } zaehler;
        Einstellungsspeicher speicher;
        for (int spiel = 1; spiel <= 3; ++spiel) {
            QVERIFY(PartieSpeichern(speicher, {spiel, 0, spiel, 1}));
        }
        // Installed only after the saves, so it sees just the posted events still waiting to be
        // delivered.
        QCoreApplication::instance()->installEventFilter(&zaehler);
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents();
        QCoreApplication::instance()->removeEventFilter(&zaehler);
        QCOMPARE(zaehler.anfragen, 0);
    }

    void optionenKommenOhneSyncBeimNaechstenDurchlaufAufDieFestplatte() {
        Einstellungsspeicher speicher;
        EinstellungenSpeichern(Optionen(), speicher);
        // Saving options does not sync: the file appears only once the event loop has run.
        QVERIFY(!QFile::exists(dateiPfad()));
        QCoreApplication::processEvents();
        QVERIFY(dateiInhalt().contains("\nRueckseite=2\n"));
        QVERIFY(!speicher.schreibfehler());
    }

    void einSpeicherOhneSchreibrechtLaesstDasProgrammWeiterlaufen() {
        // A folder below a plain file can never be created, not even by root.
        QFile sperre(ordner_.filePath(QStringLiteral("sperre")));
        QVERIFY(sperre.open(QIODevice::WriteOnly));
        sperre.close();
        // The store is pointed at a folder below a plain file, so every write fails.
        ordnerSetzen(ordner_.filePath(QStringLiteral("sperre/unter")));
        {
            Einstellungsspeicher speicher;
            PartieSpeichern(speicher, {5, 6, 3, 2});
            QVERIFY(speicher.schreibfehler());
            // The failed write leaves the value readable from the open store.
            QCOMPARE(speicher.lesen("Punkte2", "0"), std::string("6"));
        }
        // Restores the folder for the tests that follow.
        ordnerSetzen(ordner_.path());
    }
};

// Creates a QCoreApplication without a GUI, which the event processing in these tests needs.
QTEST_GUILESS_MAIN(TestSpeicher)
#include "test_speicher.moc"
