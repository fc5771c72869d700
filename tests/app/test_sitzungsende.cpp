// The end of the desktop session and SIGTERM in the middle of a game: the
// program ends as its close box ends it, without a question (not even the one
// that is open at that moment), and the running game is on disk to be
// continued.

#include "app/programmstart.h"
#include "app/sitzungsende.h"
#include "cardcontrol/karte92136.h"
#include "flow/kopflos.h"
#include "store/speicher.h"
#include "store/spielablage.h"
#include "ui/dialogs/atoutknopf.h"
#include "ui/dialogs/frmatout.h"
#include "ui/table/hfo.h"

#include <QAction>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QSessionManager>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <csignal>

using namespace tarnolo;

namespace {

enum class Weg { Sitzungsende, Signal };
enum class Offen { Nichts, Beendenfrage, Optionen };

/// What the session manager does when the desktop session ends. Qt makes
/// the application's session manager as its child; the signal is sent with
/// that object, as the platform sends it.
void sitzungEndet() {
    auto* verwalter = qApp->findChild<QSessionManager*>();
    QVERIFY(verwalter != nullptr);
    emit qApp->commitDataRequest(*verwalter);
}

/// Plays as a player in a hurry: the start screen and the trump window are
/// answered at once; the human plays one card. `bereit` is called once the
/// human is to move again after that card, or, with `haltBei` given, once a
/// modal window of that class is open (the human plays on until then).
class Spieler : public QObject {
public:
    Spieler(hfo& fenster, std::function<void()> bereit, QString haltBei = {})
        : fenster_(fenster), bereit_(std::move(bereit)), haltBei_(std::move(haltBei)) {
        connect(&takt_, &QTimer::timeout, this, [this] { schritt(); });
        takt_.start(20);
    }
    int gespielt = 0;

private:
    void schritt() {
        if (QWidget* w = QApplication::activeModalWidget()) {
            if (!haltBei_.isEmpty() && QString::fromLatin1(w->metaObject()->className()) == haltBei_) {
                takt_.stop();
                bereit_();
                return;
            }
            antworten(w);
            return;
        }
        Spielstand& st = fenster_.stand();
        if (klickOffen_ || st.SpielNr < 1 || st.SpielerAmZug != kMensch || fenster_.spiel().ablauf.AnimationLaeuft) {
            return;
        }
        if (gespielt > 0 && haltBei_.isEmpty()) {
            takt_.stop();
            bereit_();
            return;
        }
        for (int s = 9; s <= 32; ++s) {
            if ((s <= 16 || s >= 25) && fenster_.spiel().KlickAngenommen(s) && !fenster_.spiel().MussBedienen(s)) {
                ++gespielt;
                // Clicked from a call of its own: the card may lead on to a
                // window that waits, and this timer must go on meanwhile.
                QTimer::singleShot(
                    0, this, [this, s] { QTest::mouseClick(fenster_.karten(s), Qt::LeftButton, {}, QPoint(46, 68)); });
                return;
            }
        }
    }
    static void antworten(QWidget* w) {
        if (auto* atout = qobject_cast<frmAtout*>(w)) {
            QTest::mouseClick(static_cast<QWidget*>(atout->imgKnopf(1)), Qt::LeftButton, {}, QPoint(10, 10));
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
    hfo& fenster_;
    std::function<void()> bereit_;
    QString haltBei_;
    bool klickOffen_ = false; ///< a card is chosen, its click still to come
    QTimer takt_;
};

/// Starts the program in `fenster` and runs its event loop until it ends;
/// its exit code, or 7 when it has not ended after a minute.
int bisZumEnde(hfo& fenster) {
    QTimer::singleShot(0, &fenster, [&fenster] { QVERIFY(ProgrammStarten(fenster)); });
    QTimer wache;
    wache.setSingleShot(true);
    QObject::connect(&wache, &QTimer::timeout, qApp, [] { QCoreApplication::exit(7); });
    wache.start(60000);
    return QCoreApplication::exec();
}

} // namespace

Q_DECLARE_METATYPE(Weg)
Q_DECLARE_METATYPE(Offen)

class TestSitzungsende : public QObject {
    Q_OBJECT

private slots:
    // Ending a test's game ends every event loop; a short run of the
    // application's own loop clears that again, as a new start would.
    void cleanup() {
        QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
        QCoreApplication::exec();
    }

    void endetOhneFrageUndBehaeltDasSpiel_data() {
        QTest::addColumn<Weg>("weg");
        QTest::addColumn<Offen>("offen");
        QTest::addColumn<bool>("ablageKaputt");
        // The signal handler is set up once per program: by the first row.
        QTest::newRow("SIGTERM, Beendenfrage offen") << Weg::Signal << Offen::Beendenfrage << false;
        QTest::newRow("Sitzungsende im Spiel") << Weg::Sitzungsende << Offen::Nichts << false;
        QTest::newRow("Sitzungsende, Beendenfrage offen") << Weg::Sitzungsende << Offen::Beendenfrage << false;
        QTest::newRow("Sitzungsende, Optionen offen") << Weg::Sitzungsende << Offen::Optionen << false;
        // The disk fails just then: the warning about it must not wait for
        // an answer either.
        QTest::newRow("Sitzungsende, Ablage scheitert") << Weg::Sitzungsende << Offen::Nichts << true;
    }

    void endetOhneFrageUndBehaeltDasSpiel() {
        QFETCH(Weg, weg);
        QFETCH(Offen, offen);
        QFETCH(bool, ablageKaputt);
        QTemporaryDir ordner;
        const QString ablageOrdner = ordner.filePath(QStringLiteral("ablage"));
        Spielablage ablage(ablageOrdner);
        KopflosSpeicher speicher;
        hfo fenster(speicher, 42);
        fenster.uhr().zeitfaktorSetzen(0.02);
        fenster.spiel().ablageSetzen(&ablage);
        SitzungsendeVerbinden(*qApp, fenster);

        const auto beenden = [weg] {
            if (weg == Weg::Signal) {
                std::raise(SIGTERM);
            } else {
                sitzungEndet();
            }
        };
        QString offenesFenster;
        QTimer blick;
        Spieler spieler(fenster, [&] {
            if (ablageKaputt) {
                // A file where the folder should be: the record cannot be written.
                QVERIFY(QDir(ablageOrdner).removeRecursively());
                QFile sperre(ablageOrdner);
                QVERIFY(sperre.open(QIODevice::WriteOnly));
            }
            if (offen == Offen::Nichts) {
                beenden();
                return;
            }
            // Once the window is open and waits for its answer, the session ends.
            connect(&blick, &QTimer::timeout, &fenster, [&, beenden] {
                if (QWidget* w = QApplication::activeModalWidget()) {
                    blick.stop();
                    offenesFenster = QString::fromLatin1(w->metaObject()->className());
                    beenden();
                }
            });
            blick.start(10);
            if (offen == Offen::Beendenfrage) {
                fenster.close();
            } else {
                fenster.aktion(Menue::m_einstellungen)->trigger();
            }
        });
        QCOMPARE(bisZumEnde(fenster), 0);
        QVERIFY(fenster.programmEndet());
        if (offen == Offen::Beendenfrage) {
            QCOMPARE(offenesFenster, QStringLiteral("QMessageBox"));
        } else if (offen == Offen::Optionen) {
            QCOMPARE(offenesFenster, QStringLiteral("tarnolo::frmOptionen"));
        }
        if (ablageKaputt) {
            return;
        }
        // The record of the running game holds the card played; the next
        // start offers to continue it.
        const int spielNr = fenster.stand().SpielNr;
        hfo naechster(speicher, 43);
        naechster.spiel().ablageSetzen(&ablage);
        const auto fortsetzbar = naechster.spiel().FortsetzbaresSpiel();
        QVERIFY(fortsetzbar.has_value());
        QCOMPARE(fortsetzbar->spielNr, spielNr);
        QVERIFY(!fortsetzbar->zuege.empty());
    }

    // The session ends while the start screen asks how to begin: the game
    // kept from the last run is still there to be continued.
    void startbildschirmBehaeltDasGehalteneSpiel() {
        QTemporaryDir ordner;
        Spielablage ablage(ordner.path());
        KopflosSpeicher speicher;
        std::size_t zuege = 0;
        {
            hfo fenster(speicher, 42);
            fenster.uhr().zeitfaktorSetzen(0.02);
            fenster.spiel().ablageSetzen(&ablage);
            SitzungsendeVerbinden(*qApp, fenster);
            Spieler spieler(fenster, [] { sitzungEndet(); });
            QCOMPARE(bisZumEnde(fenster), 0);
            const auto gehalten = fenster.spiel().FortsetzbaresSpiel();
            QVERIFY(gehalten.has_value());
            zuege = gehalten->zuege.size();
        }
        hfo wieder(speicher, 43);
        wieder.spiel().ablageSetzen(&ablage);
        SitzungsendeVerbinden(*qApp, wieder);
        Spieler start(
            wieder, [] { sitzungEndet(); }, QStringLiteral("tarnolo::frmStart"));
        QCOMPARE(bisZumEnde(wieder), 0);
        QVERIFY(wieder.programmEndet());
        const auto danach = wieder.spiel().FortsetzbaresSpiel();
        QVERIFY(danach.has_value());
        QCOMPARE(danach->zuege.size(), zuege);
    }

    // The session ends while the result of a finished game is shown: the
    // match as stored with that game stays on disk for the next start, and
    // the finished game is not offered to be continued.
    void ergebnisFensterOffenPartieBleibt() {
        QTemporaryDir ordner;
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, ordner.filePath(QStringLiteral("einst")));
        Spielablage ablage(ordner.filePath(QStringLiteral("ablage")));
        int punkte1 = -1;
        {
            Einstellungsspeicher speicher;
            hfo fenster(speicher, 42);
            fenster.uhr().zeitfaktorSetzen(0.02);
            fenster.spiel().ablageSetzen(&ablage);
            SitzungsendeVerbinden(*qApp, fenster);
            Spieler spieler(
                fenster,
                [&] {
                    punkte1 = fenster.stand().Punkte[1];
                    sitzungEndet();
                },
                QStringLiteral("tarnolo::abrech"));
            QCOMPARE(bisZumEnde(fenster), 0);
            QVERIFY(fenster.programmEndet());
        }
        QVERIFY(punkte1 >= 0);
        Einstellungsspeicher wieder;
        const GespeichertePartie partie = PartieLesen(wieder);
        QCOMPARE(partie.spielNr, 1);
        QCOMPARE(partie.punkte1, punkte1);
        hfo naechster(wieder, 43);
        naechster.spiel().ablageSetzen(&ablage);
        QVERIFY(!naechster.spiel().FortsetzbaresSpiel().has_value());
    }
};

QTEST_MAIN(TestSitzungsende)
#include "test_sitzungsende.moc"
