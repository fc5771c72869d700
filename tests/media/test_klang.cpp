// The wave output: header reading, missing files, the time limit of a
// synchronous sound and the cut-off by a later sound. The machines that run
// the tests have no audio hardware, where a started sound claims to play
// forever; `MitAusgabe` pretends an output device exists so that the
// playing path runs into exactly that. The phrases' language picks the
// folder: the English speech lies in the subfolder "en", the noises once
// for both languages.

#include "media/klang.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QSoundEffect>
#include <QTemporaryDir>
#include <QTimer>
#include <QtEndian>
#include <QtTest>

using tarnolo::Klang;
using tarnolo::Sprache;
using tarnolo::WaveDauerMs;

// Registers Sprache so it can be used as a column type in QTest data tables.
Q_DECLARE_METATYPE(tarnolo::Sprache)

namespace {

// Inherits every Klang constructor and overrides only the device check.
class MitAusgabe : public Klang {
public:
    using Klang::Klang;
    bool waveAusgabeVorhanden() const override { return true; }
};

// Stores v least significant byte first, as RIFF requires: 0x12345678 is written as 78 56 34 12.
QByteArray le32(quint32 v) {
    QByteArray b(4, '\0');
    qToLittleEndian(v, b.data());
    return b;
}

QByteArray le16(quint16 v) {
    QByteArray b(2, '\0');
    qToLittleEndian(v, b.data());
    return b;
}

// A RIFF chunk is made of a four-byte id, the little-endian content length, then the content. Odd
// content gets one zero pad byte that the length does not count, so "INFOabc" gives length 7 and
// 16 bytes in total.
QByteArray chunk(const QByteArray& id, const QByteArray& inhalt) {
    QByteArray c = id + le32(static_cast<quint32>(inhalt.size())) + inhalt;
    if (inhalt.size() % 2 != 0) {
        c.append('\0');
    }
    return c;
}

QByteArray fmtChunk(quint16 format, quint32 rate, quint16 kanaele, quint16 bits) {
    // The block size is the number of bytes per frame: 2 for mono 16-bit, 4 for stereo 16-bit. The
    // byte rate is rate times block, for example 44100 * 2 = 88200.
    const quint16 block = static_cast<quint16>(kanaele * bits / 8);
    return chunk("fmt ", le16(format) + le16(kanaele) + le32(rate) + le32(rate * block) + le16(block) + le16(bits));
}

QByteArray riff(const QByteArray& chunks) {
    // The RIFF size counts "WAVE" plus all chunks, which is the file length minus 8.
    return "RIFF" + le32(static_cast<quint32>(4 + chunks.size())) + "WAVE" + chunks;
}

/// A mono 16-bit PCM wave of a quiet tone lasting `ms` at 8 kHz.
QByteArray welle(int ms) {
    // At 8 kHz there are 8 samples per millisecond, two bytes each. For 300 ms that is 2400
    // samples or 4800 bytes, forming a square wave with a period of 20 samples and an amplitude of
    // 3000.
    const int proben = 8 * ms;
    QByteArray daten(proben * 2, '\0');
    for (int i = 0; i < proben; ++i) {
        qToLittleEndian(static_cast<qint16>((i % 20 < 10) ? 3000 : -3000), daten.data() + 2 * i);
    }
    return riff(fmtChunk(1, 8000, 1, 16) + chunk("data", daten));
}

} // namespace

class TestKlang : public QObject {
    Q_OBJECT

    QTemporaryDir ordner_;

    // Writes into the test's temporary folder and appends .wav to the name. Any failure aborts the
    // whole run, since later tests depend on these files.
    QString schreiben(const QString& name, const QByteArray& inhalt) {
        const QString pfad = ordner_.filePath(name + ".wav");
        QFile datei(pfad);
        if (!datei.open(QIODevice::WriteOnly) || datei.write(inhalt) != inhalt.size()) {
            qFatal("cannot write %s", qPrintable(pfad));
        }
        return pfad;
    }

private slots:
    // These files are shared by all tests: a 0.3 s tone, a 20 s tone, and a file that is not a
    // playable wave.
    void initTestCase() {
        QVERIFY(ordner_.isValid());
        schreiben("Kurz", welle(300));
        schreiben("Lang", welle(20000));
        schreiben("Kaputt", "RIFF\x04\0\0\0WAVE");
    }

    void dauerAusDemKopf_data() {
        QTest::addColumn<QByteArray>("inhalt");
        QTest::addColumn<int>("ms");
        // At 44.1 kHz, 16 bit, mono, 88200 bytes last one second. In stereo the frames are 4
        // bytes, giving 22050 frames or 500 ms. At 8 kHz 8-bit, 2000 bytes give 250 ms.
        const QByteArray sekunde(88200, '\x01'); // 44.1 kHz, 16 bit, mono
        QTest::newRow("PCM mono 44.1 kHz") << riff(fmtChunk(1, 44100, 1, 16) + chunk("data", sekunde)) << 1000;
        QTest::newRow("stereo halves the time") << riff(fmtChunk(1, 44100, 2, 16) + chunk("data", sekunde)) << 500;
        QTest::newRow("8 kHz, 8 bit") << riff(fmtChunk(1, 8000, 1, 8) + chunk("data", QByteArray(2000, '\x80'))) << 250;
        QTest::newRow("extensible format tag") << riff(fmtChunk(0xFFFE, 44100, 1, 16) + chunk("data", sekunde)) << 1000;
        QTest::newRow("other chunks before the data, one of odd size")
            << riff(chunk("LIST", "INFOabc") + fmtChunk(1, 44100, 1, 16) + chunk("fact", "1234") +
                    chunk("data", sekunde))
            << 1000;
        // The header claims ten seconds but only one follows, and the expected 1000 ms shows that
        // the duration comes from the bytes actually present.
        QTest::newRow("header claims more data than the file holds")
            << riff(fmtChunk(1, 44100, 1, 16)) + "data" + le32(10 * 88200) + sekunde << 1000;
        // A format tag that is neither PCM (1) nor extensible (0xFFFE) yields no duration.
        QTest::newRow("compressed format") << riff(fmtChunk(2, 44100, 1, 4) + chunk("data", sekunde)) << -1;
        QTest::newRow("data before fmt") << riff(chunk("data", sekunde) + fmtChunk(1, 44100, 1, 16)) << -1;
        QTest::newRow("no data chunk") << riff(fmtChunk(1, 44100, 1, 16)) << -1;
        QTest::newRow("not a wave file") << QByteArray("ID3\x03\0\0\0\0\0\0 something else") << -1;
        // The RIFF header is 12 bytes and the fmt chunk 24, so cutting at 24 bytes leaves only the
        // chunk id, its size and 4 of its 16 content bytes.
        QTest::newRow("cut inside the fmt chunk") << riff(fmtChunk(1, 44100, 1, 16)).left(24) << -1;
        QTest::newRow("empty file") << QByteArray() << -1;
    }

    void dauerAusDemKopf() {
        QFETCH(QByteArray, inhalt);
        QFETCH(int, ms);
        // Every row writes to the same file, Kopf.wav, replacing the previous row's content.
        const std::optional<int> dauer = WaveDauerMs(schreiben("Kopf", inhalt));
        // A negative `ms` marks the rows for which no duration may be returned.
        if (ms < 0) {
            QVERIFY(!dauer.has_value());
        } else {
            QVERIFY(dauer.has_value());
            QCOMPARE(*dauer, ms);
        }
    }

    void fehlendeDateiHatKeineDauer() { QVERIFY(!WaveDauerMs(ordner_.filePath("GibtEsNicht.wav")).has_value()); }

    // The files the build made for the game, when it could make them.
    void erzeugteDateienSindLesbar() {
        // The test skips rather than fails when the build produced no wave files.
        const QString stimmen = qEnvironmentVariable("TARNOLO_DATEN_DIR") + "/Stimmen";
        if (!QFile::exists(stimmen + "/Herz.wav")) {
            QSKIP("the build made no wave files (espeak-ng or sox missing)");
        }
        for (const char* name :
             {"Karo", "Herz", "Pik", "Kreuz", "Schellen", "Rot", "Gruen", "Eicheln", "Grand", "Buben", "Schneider",
              "IchProbier", "WirSpielen", "Ding1", "Ding2", "Troet1", "Troet2", "Fehlbedient"}) {
            const std::optional<int> dauer = WaveDauerMs(stimmen + "/" + name + ".wav");
            QVERIFY2(dauer.has_value(), name);
            // Each spoken word or noise must last between 0.2 and 3 seconds according to its
            // header.
            QVERIFY2(*dauer >= 200 && *dauer <= 3000, name);
        }
    }

    void pfadLiegtImOrdner() {
        Klang klang("/opt/spiel/Stimmen");
        // With the one-argument constructor, pfad puts the name plus .wav directly in the folder,
        // with no language subfolder.
        QCOMPARE(klang.pfad("Gruen"), QString("/opt/spiel/Stimmen/Gruen.wav"));
    }

    // In English, the noises (Ding, Troet, Fehlbedient) stay in the main folder. Every other name
    // goes to "en", including names pfad does not know.
    void dateiNachSprache_data() {
        QTest::addColumn<Sprache>("sprache");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("datei");
        QTest::newRow("German trump") << Sprache::Deutsch << "Herz"
                                      << "Herz.wav";
        QTest::newRow("German phrase") << Sprache::Deutsch << "IchProbier"
                                       << "IchProbier.wav";
        QTest::newRow("German noise") << Sprache::Deutsch << "Ding1"
                                      << "Ding1.wav";
        QTest::newRow("English trump") << Sprache::Englisch << "Herz"
                                       << "en/Herz.wav";
        QTest::newRow("English German-set trump") << Sprache::Englisch << "Gruen"
                                                  << "en/Gruen.wav";
        QTest::newRow("English Grand") << Sprache::Englisch << "Buben"
                                       << "en/Buben.wav";
        QTest::newRow("English phrase") << Sprache::Englisch << "WirSpielen"
                                        << "en/WirSpielen.wav";
        QTest::newRow("English Schneider") << Sprache::Englisch << "Schneider"
                                           << "en/Schneider.wav";
        QTest::newRow("English bell") << Sprache::Englisch << "Ding2"
                                      << "Ding2.wav";
        QTest::newRow("English horn") << Sprache::Englisch << "Troet1"
                                      << "Troet1.wav";
        QTest::newRow("English buzz") << Sprache::Englisch << "Fehlbedient"
                                      << "Fehlbedient.wav";
        QTest::newRow("English, a name not known as a noise") << Sprache::Englisch << "Neu"
                                                              << "en/Neu.wav";
    }

    void dateiNachSprache() {
        QFETCH(Sprache, sprache);
        QFETCH(QString, name);
        QFETCH(QString, datei);
        Klang klang("/opt/spiel/Stimmen", sprache);
        // pfad takes a std::string, and the whole path must match.
        QCOMPARE(klang.pfad(name.toStdString()), "/opt/spiel/Stimmen/" + datei);
    }

    // In English a phrase whose English file is missing stays silent even
    // though the German one is there; a noise plays from the shared folder.
    void englischSpieltNieDeutsch_data() {
        // An empty `gespielt` means nothing may start.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("gespielt");
        QTest::newRow("English file present") << "Pik"
                                              << "en/Pik.wav";
        QTest::newRow("only the German file") << "Herz"
                                              << "";
        QTest::newRow("noise") << "Ding1"
                               << "Ding1.wav";
        // Troet1 is a noise, so it is looked up only in the main folder; its copy under en is not
        // used.
        QTest::newRow("noise present only in the English folder") << "Troet1"
                                                                  << "";
    }

    void englischSpieltNieDeutsch() {
        QFETCH(QString, name);
        QFETCH(QString, gespielt);
        QTemporaryDir stimmen;
        // Sets up the German Herz, Pik and Ding1 in the main folder, with only Pik and Troet1
        // under en.
        QVERIFY(QDir(stimmen.path()).mkdir("en"));
        for (const char* datei : {"Herz.wav", "Pik.wav", "Ding1.wav", "en/Pik.wav", "en/Troet1.wav"}) {
            QFile f(stimmen.filePath(datei));
            QVERIFY(f.open(QIODevice::WriteOnly) && f.write(welle(300)) > 0);
        }
        MitAusgabe klang(stimmen.path(), Sprache::Englisch);
        // false plays without waiting for the sound to end.
        klang.abspielen(name.toStdString(), false);
        if (gespielt.isEmpty()) {
            QVERIFY(klang.aktuellerKlang() == nullptr);
        } else {
            QVERIFY(klang.aktuellerKlang() != nullptr);
            // The current sound's source must be exactly the expected file's URL.
            QCOMPARE(klang.aktuellerKlang()->source(), QUrl::fromLocalFile(stimmen.filePath(gespielt)));
        }
    }

    // The build's files against the pick: in English every sound the German
    // folder holds is found, and what is taken from the German folder has no
    // English recording (so no spoken word is taken for a noise).
    void erzeugteDateienAufEnglisch() {
        const QString stimmen = qEnvironmentVariable("TARNOLO_DATEN_DIR") + "/Stimmen";
        // Every wave name found in the main folder.
        const QStringList namen = QDir(stimmen).entryList({"*.wav"}, QDir::Files);
        // Also requires the marker file en/.vollstaendig, so an English folder that was only
        // partly built skips instead of failing.
        if (namen.isEmpty() || !QFile::exists(stimmen + "/en/.vollstaendig")) {
            QSKIP("the build made no wave files (espeak-ng or sox missing)");
        }
        Klang englisch(stimmen, Sprache::Englisch);
        for (const QString& datei : namen) {
            const std::string name = QFileInfo(datei).completeBaseName().toStdString();
            const QString pfad = englisch.pfad(name);
            const std::optional<int> dauer = WaveDauerMs(pfad);
            QVERIFY2(dauer.has_value(), qPrintable(pfad));
            QVERIFY2(*dauer >= 200 && *dauer <= 3000, qPrintable(pfad));
            // When the English pick lands in the main folder, no English file of that name may
            // exist. Otherwise the English recording would have been passed over.
            if (QFileInfo(pfad).dir() == QDir(stimmen)) {
                QVERIFY2(!QFile::exists(stimmen + "/en/" + datei), qPrintable(datei));
            }
        }
    }

    void fehlendeOderKaputteDateiSpieltNichts_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("missing") << "GibtEsNicht";
        QTest::newRow("no wave") << "Kaputt";
    }

    void fehlendeOderKaputteDateiSpieltNichts() {
        QFETCH(QString, name);
        MitAusgabe klang(ordner_.path());
        // Whether the file is missing or broken, nothing starts, so aktuellerKlang stays null even
        // when waiting was asked for.
        klang.abspielen(name.toStdString(), true);
        QVERIFY(klang.aktuellerKlang() == nullptr);

        // Nor does it cut off the sound that is playing.
        klang.abspielen("Kurz", false);
        // Kurz was started without waiting, so it is still the current sound.
        const QSoundEffect* laufend = klang.aktuellerKlang();
        QVERIFY(laufend != nullptr);
        klang.abspielen(name.toStdString(), false);
        // The same pointer proves that the failing call left the running sound in place.
        QCOMPARE(klang.aktuellerKlang(), laufend);
    }

    void ohneAusgabegeraetSpieltNichts() {
        // A plain Klang without the override, so its own device check decides.
        Klang klang(ordner_.path());
        if (klang.waveAusgabeVorhanden()) {
            QSKIP("this machine has an audio output");
        }
        // On a machine without audio, even a synchronous call on the 20 s file must start nothing.
        klang.abspielen("Lang", true);
        QVERIFY(klang.aktuellerKlang() == nullptr);
    }

    void asynchronKehrtSofortZurueck() {
        MitAusgabe klang(ordner_.path());
        QElapsedTimer uhr;
        uhr.start();
        klang.abspielen("Lang", false);
        // The call must return without waiting for the 20 s file to finish.
        QVERIFY(uhr.elapsed() < 10000); // far below the file's 20 s
        QVERIFY(klang.aktuellerKlang() != nullptr);
        QCOMPARE(klang.aktuellerKlang()->source(), QUrl::fromLocalFile(klang.pfad("Lang")));
    }

    // Without audio hardware the sound never reports its end: the wait must
    // end after the file's length all the same.
    void synchronEndetSpaetestensNachDerDateilaenge() {
        MitAusgabe klang(ordner_.path());
        QElapsedTimer uhr;
        uhr.start();
        klang.abspielen("Kurz", true);
        QVERIFY(uhr.elapsed() < 10000); // a hang guard, not a speed test: the file lasts 0.3 s
        QVERIFY(klang.aktuellerKlang() != nullptr);
    }

    void spaetererKlangSchneidetAb() {
        MitAusgabe klang(ordner_.path());
        klang.abspielen("Lang", false);
        // QPointer turns null when its QObject is destroyed. This lets the test see that the later
        // call disposed of the first sound effect.
        QPointer<const QSoundEffect> erster(klang.aktuellerKlang());
        klang.abspielen("Kurz", false);
        QVERIFY(erster.isNull());
        // The sound started last is now the current one.
        QCOMPARE(klang.aktuellerKlang()->source(), QUrl::fromLocalFile(klang.pfad("Kurz")));
    }

    void spaetererKlangBeendetDasWarten() {
        MitAusgabe klang(ordner_.path());
        // The timer can fire only while the synchronous wait for Lang processes events. Its call
        // then starts Kurz, which must cut Lang off and end that wait.
        QTimer::singleShot(50, &klang, [&klang] { klang.abspielen("Kurz", false); });
        QElapsedTimer uhr;
        uhr.start();
        klang.abspielen("Lang", true);
        QVERIFY(uhr.elapsed() < 10000); // the 20 s file was cut off
        // After the wait, the sound that cut in is the one left current.
        QCOMPARE(klang.aktuellerKlang()->source(), QUrl::fromLocalFile(klang.pfad("Kurz")));
    }
};

QTEST_MAIN(TestKlang)
#include "test_klang.moc"
