// The start screen, the about box and the contact window through the real
// windows: what the start screen's check box stores and when, each choice
// leading into the game through the main window's start-up, continuing with
// an empty or broken store, and the build's version, web address and contact
// reaching the help menu and its windows.

#include "fixtures/dialog_hilfen.h"

#include "app/bauangaben.h"
#include "app/programmstart.h"
#include "flow/kopflos.h"
#include "ui/dialogs/atoutknopf.h"
#include "ui/dialogs/frmatout.h"
#include "ui/dialogs/frminfo.h"
#include "ui/dialogs/frmkontakt.h"
#include "ui/dialogs/frmoptionen.h"
#include "ui/dialogs/frmstart.h"
#include "ui/table/hfo.h"
#include "ui/table/namepanel.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QUrl>
#include <QtTest>

#include <map>
#include <memory>

using namespace tarnolo;

namespace {

/// The store in memory, remembering every write and sync in order.
class MerkSpeicher : public KopflosSpeicher {
public:
    // Each entry is either "key=value" for a write or "sync" for a call to synchronisieren, in the
    // order the calls came. The Start fixture clears it after seeding, so only writes made by the
    // code under test remain.
    std::vector<std::string> protokoll;
    void schreiben(const std::string& schluessel, const std::string& wert) override {
        // The value is passed on to the in-memory store first, so later reads through lesen see
        // it; only then is the write recorded.
        KopflosSpeicher::schreiben(schluessel, wert);
        protokoll.push_back(schluessel + "=" + wert);
    }
    bool synchronisieren() override {
        // The sync is recorded but not passed to the base class, and it always reports success. A
        // test can then check that "sync" came last without the flush ever failing.
        protokoll.push_back("sync");
        return true;
    }
};

/// Answers the game's windows after the start screen as a player in a hurry:
/// the trump choice by its first suit, everything else by its default button.
/// The start screen and the options dialog are the test's.
class Antworter : public QObject {
public:
    Antworter() {
        // The timer polls every 20 ms instead of reacting to a signal. Each modal dialog runs its
        // own event loop, and the timer also fires inside those loops, so every dialog that opens
        // during start-up gets answered.
        connect(&takt_, &QTimer::timeout, this, [this] { antworten(); });
        takt_.start(20);
    }
    // The text of every message box answered, in order. Tests expect it to stay empty wherever no
    // question or error may appear.
    QStringList meldungen;

private:
    void antworten() {
        QWidget* w = QApplication::activeModalWidget();
        // The handler returns without touching the start screen or the options dialog. This leaves
        // the handlers the test registered for those two windows in control.
        if (w == nullptr || qobject_cast<frmStart*>(w) != nullptr || qobject_cast<frmOptionen*>(w) != nullptr) {
            return;
        }
        if (auto* box = qobject_cast<QMessageBox*>(w)) {
            // The text is recorded, and then the box falls through to the default-button search
            // below, which answers it.
            meldungen << box->text();
        }
        if (auto* atout = qobject_cast<frmAtout*>(w)) {
            // The first suit's image button is clicked before OK. The early return keeps the
            // default-button search from also acting on this dialog.
            testhilfe::klicken(atout->imgKnopf(1));
            atout->cmdOK()->click();
            return;
        }
        // Only the first visible default button is clicked. A window without one stays open, and
        // the next tick of the timer tries it again.
        for (auto* knopf : w->findChildren<QPushButton*>()) {
            if (knopf->isDefault() && knopf->isVisible()) {
                knopf->click();
                return;
            }
        }
    }
    // The timer is a member, so answering stops when its Antworter is destroyed together with the
    // Start fixture.
    QTimer takt_;
};

/// The main window started up to the point where the start screen is
/// handled by `bedienen`.
struct Start {
    explicit Start(const std::map<std::string, std::string>& gespeichert = {}) {
        // The stored values go through the same write path the program uses. Clearing protokoll
        // afterwards means the tests see only the writes made from here on. The window is created
        // after seeding, so it sees the seeded values.
        for (const auto& [schluessel, wert] : gespeichert) {
            speicher.schreiben(schluessel, wert);
        }
        speicher.protokoll.clear();
        fenster = std::make_unique<hfo>(speicher, 3);
        fenster->uhr().zeitfaktorSetzen(0.02);
    }
    Spielstand& st() const { return fenster->stand(); }
    Optionen& opt() const { return fenster->optionen(); }

    /// Runs the start-up; `bedienen` is the user of the start screen (none
    /// when it must not appear). True once start-up has come to its end: a
    /// dealt game with nothing modal open, or the program ending.
    bool starten(std::function<void(frmStart*)> bedienen) {
        if (bedienen) {
            // The handler is registered before start-up is queued, so it is already waiting when
            // the start screen becomes modal. Without bedienen nothing watches for the start
            // screen, and startbildschirm stays false.
            testhilfe::beiModal<frmStart>([this, bedienen](frmStart* f) {
                // This records that the start screen appeared at all. abgeschaltetGehtEsGleichLos
                // checks this flag to show that the screen was skipped.
                startbildschirm = true;
                bedienen(f);
            });
        }
        // Start-up is queued rather than called, so execution reaches qWaitFor. Its event
        // processing then runs the start-up, the modal loops and the Antworter's timer.
        QTimer::singleShot(0, fenster.get(), [this] { ProgrammStarten(*fenster); });
        // The wait ends either when the program ends, or when game 1 or later is dealt with no
        // animation running and no modal widget open. A window left open therefore makes the wait
        // fail after 20000 ms instead of letting it pass early.
        return QTest::qWaitFor(
            [this] {
                return fenster->programmEndet() || (st().SpielNr >= 1 && !fenster->spiel().ablauf.AnimationLaeuft &&
                                                    QApplication::activeModalWidget() == nullptr);
            },
            20000);
    }

    // Members are destroyed in reverse order, so the window goes before the store it was given at
    // construction.
    MerkSpeicher speicher;
    std::unique_ptr<hfo> fenster;
    // The answerer starts polling as soon as the fixture is built and keeps polling for the whole
    // test case.
    Antworter antworter;
    bool startbildschirm = false;
};

/// A stored match as the start screen is told of it.
const Fortsetzung kGespeichert{true, "Fortsetzen: 5. Spiel, 12:7"};

bool enthaelt(const std::vector<std::string>& protokoll, const std::string& eintrag) {
    return std::find(protokoll.begin(), protokoll.end(), eintrag) != protokoll.end();
}

/// Every visible control of the window has an accessible name.
void namenPruefen(QWidget* fenster) {
    // Only buttons and labels are checked. isVisibleTo looks at visibility relative to the window,
    // so controls hidden on purpose are skipped.
    for (QWidget* w : fenster->findChildren<QWidget*>()) {
        if (w->isVisibleTo(fenster) && (qobject_cast<QAbstractButton*>(w) || qobject_cast<QLabel*>(w))) {
            // The object name is the failure message, so a failing check names the control that
            // has no accessible name.
            QVERIFY2(!w->accessibleName().isEmpty(), qPrintable(w->objectName()));
            // The check box text contains a line break, so its accessible name must be set apart
            // from its text to pass this check.
            QVERIFY2(!w->accessibleName().contains(QLatin1Char('\n')), qPrintable(w->objectName()));
        }
    }
}

/// The banner spans the inner width, and no text of the window is cut.
void anordnungPruefen(QDialog* fenster, QLabel* banner, QLabel* text) {
    // The banner must sit at the top-left corner, span the window's full width and be exactly 78
    // pixels high.
    QCOMPARE(banner->geometry(), QRect(0, 0, fenster->width(), 78));
    // heightForWidth gives the height the wrapped text needs at the label's current width, so a
    // shorter label would cut off lines.
    QVERIFY(text->height() >= text->heightForWidth(text->width()));
    for (QWidget* w : fenster->findChildren<QWidget*>()) {
        if (w->isVisibleTo(fenster)) {
            QVERIFY2(fenster->rect().contains(w->geometry()), qPrintable(w->objectName()));
            // Every control other than a label must be at least as wide as its minimum size hint.
            // Labels are exempt because they can wrap their text.
            QVERIFY2(w->width() >= w->minimumSizeHint().width() || qobject_cast<QLabel*>(w),
                     qPrintable(w->objectName()));
        }
    }
}

} // namespace

class TestStartfenster : public QObject {
    Q_OBJECT

private slots:
    // An ending program tells every event loop to end; a short run of the
    // application's own loop clears that again before the next case.
    void cleanup() {
        // The exit is queued before exec starts. exec therefore handles the pending events once
        // and returns.
        QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
        QCoreApplication::exec();
    }

    // --- The start screen alone ------------------------------------------------

    void startbildschirmAufbau() {
        Optionen opt;
        MerkSpeicher speicher;
        // kGespeichert offers a match that can be continued, so Command3 gets that match's text as
        // its tool tip.
        frmStart f(opt, speicher, kGespeichert);
        f.show();
        QCOMPARE(f.windowTitle(), QStringLiteral("Karmin Tarnolo"));
        QCOMPARE(f.Command1()->text(), QStringLiteral("&Neue Partie"));
        QCOMPARE(f.Command3()->text(), QStringLiteral("&Fortsetzen"));
        QCOMPARE(f.Command2()->text(), QStringLiteral("&Optionen"));
        QCOMPARE(f.Command1()->toolTip(), QStringLiteral("Spiel starten"));
        QCOMPARE(f.Command3()->toolTip(), QStringLiteral("Fortsetzen: 5. Spiel, 12:7"));
        QCOMPARE(f.Command2()->toolTip(), QStringLiteral("Spieleinstellungen"));
        QCOMPARE(f.chkWillkommen()->text().replace(QLatin1Char('\n'), QLatin1Char(' ')),
                 QStringLiteral("Dieses Fenster beim nächsten Start nicht mehr anzeigen"));
        QCOMPARE(f.chkWillkommen()->toolTip(), QStringLiteral("Dieses Fenster zukünftig nicht mehr anzeigen"));
        // Command1 is the default button, which is why Return chooses a new match in
        // escapeWaehltNichts.
        QVERIFY(f.Command1()->isDefault());
        // With a fresh Optionen the box starts unchecked, because the box shows OptWillkommen
        // reversed.
        QVERIFY(!f.chkWillkommen()->isChecked());
        QCOMPARE(f.labInfo()->text(), frmStart::InfoText());
        // The buttons from top to bottom, one width, beside the text.
        QVERIFY(f.Command1()->y() < f.Command3()->y() && f.Command3()->y() < f.Command2()->y());
        QCOMPARE(f.Command1()->width(), f.Command2()->width());
        QVERIFY(f.labInfo()->geometry().right() < f.Command1()->x());
        anordnungPruefen(&f, f.imgverlauf(), f.labInfo());
        namenPruefen(&f);
        QCOMPARE(f.Command1()->accessibleName(), QStringLiteral("Neue Partie"));
        // Saves a picture of the window under the given name and reports whether that worked.
        QVERIFY(testhilfe::bildschirmfoto(&f, QStringLiteral("frmStart")));
    }

    // The box shows the option reversed; what it stores when the window closes.
    void haekchenSpeichern_data() {
        QTest::addColumn<bool>("anfangs");        // OptWillkommen when the screen opens
        QTest::addColumn<int>("klicks");          // clicks on the check box
        QTest::addColumn<QString>("schliessen");  // "neu", "optionen", "fortsetzen" or "kreuz"
        QTest::addColumn<QString>("gespeichert"); // "Willkommen=..." or "" for nothing stored
        // Worked example: anfangs true and one click make OptWillkommen false. Closing the window
        // then stores "Willkommen=0".
        QTest::newRow("Haken und Neue Partie") << true << 1 << "neu"
                                               << "Willkommen=0";
        // Two clicks bring the option back to its starting value, so nothing is stored even though
        // the box was touched.
        QTest::newRow("Haken und wieder weg") << true << 2 << "neu"
                                              << "";
        QTest::newRow("nichts geklickt") << true << 0 << "fortsetzen"
                                         << "";
        // Closing with the title bar's cross also stores the changed option.
        QTest::newRow("Haken und Kreuz") << true << 1 << "kreuz"
                                         << "Willkommen=0";
        QTest::newRow("Haken und Optionen") << true << 1 << "optionen"
                                            << "Willkommen=0";
        // Here OptWillkommen goes from false to true with one click, and the stored value is -1.
        QTest::newRow("abgeschaltet, Haken weg") << false << 1 << "neu"
                                                 << "Willkommen=-1";
    }

    void haekchenSpeichern() {
        QFETCH(bool, anfangs);
        QFETCH(int, klicks);
        QFETCH(QString, schliessen);
        QFETCH(QString, gespeichert);
        Optionen opt;
        opt.OptWillkommen = anfangs;
        MerkSpeicher speicher;
        frmStart f(opt, speicher, kGespeichert);
        f.show();
        // WillkommenBeimLaden reports the option's value at the moment the window opened. The box
        // shows that value reversed.
        QCOMPARE(f.chkWillkommen()->isChecked(), !anfangs);
        QCOMPARE(f.WillkommenBeimLaden(), anfangs);
        for (int i = 0; i < klicks; ++i) {
            // The click lands 6 pixels from the left edge, at half the box's height. This puts it
            // at the left end of the check box, independent of how wide its text is.
            QTest::mouseClick(f.chkWillkommen(), Qt::LeftButton, {}, QPoint(6, f.chkWillkommen()->height() / 2));
        }
        // An odd number of clicks flips the option and an even number leaves it as it was. Each
        // click changes opt immediately.
        QCOMPARE(opt.OptWillkommen, klicks % 2 == 0 ? anfangs : !anfangs);
        QVERIFY(speicher.protokoll.empty()); // nothing before the window closes
        if (schliessen == QLatin1String("kreuz")) {
            QVERIFY(f.close());
        } else {
            // Any name other than "neu" or "optionen" maps to Command3, the Fortsetzen button.
            QPushButton* knopf = schliessen == QLatin1String("neu")        ? f.Command1()
                                 : schliessen == QLatin1String("optionen") ? f.Command2()
                                                                           : f.Command3();
            knopf->click();
        }
        QVERIFY(!f.isVisible());
        // Closing with the cross is expected to give StartWahl 0. The three buttons give 1, 2 and
        // 3.
        const int wahl = schliessen == QLatin1String("neu")          ? 1
                         : schliessen == QLatin1String("optionen")   ? 2
                         : schliessen == QLatin1String("fortsetzen") ? 3
                                                                     : 0;
        QCOMPARE(static_cast<int>(f.StartWahl()), wahl);
        if (gespeichert.isEmpty()) {
            QVERIFY(speicher.protokoll.empty());
        } else {
            // All options are written, and put on disk at once.
            QVERIFY(enthaelt(speicher.protokoll, gespeichert.toStdString()));
            // "Punkte=30" is an option the test never changed. Finding it shows that the whole set
            // of options was written, not only the changed key.
            QVERIFY(enthaelt(speicher.protokoll, "Punkte=30"));
            // The sync comes after the last write, so everything is put on disk in one go.
            QCOMPARE(speicher.protokoll.back(), std::string("sync"));
        }
    }

    void escapeWaehltNichts() {
        Optionen opt;
        MerkSpeicher speicher;
        frmStart f(opt, speicher, kGespeichert);
        f.show();
        // Escape leaves the start screen open with no choice made. Return then triggers the
        // default button, Command1.
        QTest::keyClick(&f, Qt::Key_Escape);
        QVERIFY(f.isVisible());
        QCOMPARE(f.StartWahl(), StartKnopf::Keiner);
        QTest::keyClick(&f, Qt::Key_Return);
        QVERIFY(!f.isVisible());
        QCOMPARE(f.StartWahl(), StartKnopf::NeuePartie);
    }

    // --- Start-up acting on the choice -------------------------------------------

    void neuePartie() {
        // The seeded store describes a match in progress. A new match discards it: the game number
        // restarts at 1 and player 1's points at 0.
        Start s(std::map<std::string, std::string>{{"SpielNr", "7"}, {"Punkte1", "11"}, {"Vorhand", "1"}});
        QVERIFY(s.starten([](frmStart* f) { f->Command1()->click(); }));
        QVERIFY(s.startbildschirm);
        QCOMPARE(s.st().SpielNr, 1);
        QCOMPARE(s.st().Punkte[1], 0);
        QCOMPARE(s.fenster->windowTitle(), QStringLiteral("Karmin Tarnolo [1. Spiel]"));
    }

    void optionenDannNeuePartie() {
        Start s;
        bool optionenGesehen = false;
        QVERIFY(s.starten([&](frmStart* f) {
            // This handler is registered inside the start screen's handler before Command2 is
            // clicked, so it is already waiting when the options dialog opens.
            testhilfe::beiModal<frmOptionen>([&](frmOptionen* o) {
                optionenGesehen = true;
                // The options dialog appears before any game has been dealt.
                QCOMPARE(s.st().SpielNr, 0); // before the first deal
                o->txtName(1)->setText(QStringLiteral("Grete"));
                o->Command3()->click();
            });
            f->Command2()->click();
        }));
        QVERIFY(optionenGesehen);
        QCOMPARE(s.st().SpielNr, 1);
        QCOMPARE(s.opt().SpielerName[1], std::string("Grete"));
        // The changed name reaches both the live options and the store, under the key Spieler1.
        QCOMPARE(s.speicher.lesen("Spieler1", ""), std::string("Grete"));
    }

    // "&Fortsetzen" is offered only for a match that can be continued, and
    // its tool tip names the game it continues with and the score. Where
    // nothing is offered a click on it does nothing, and the user starts a
    // new match instead.
    void fortsetzen_data() {
        QTest::addColumn<QStringList>("gespeichert");
        QTest::addColumn<QString>("tooltip");
        QTest::addColumn<QString>("titel");
        QTest::addColumn<int>("punkte1");
        QTest::addColumn<int>("punkte2");
        const QString nichts = QStringLiteral("Keine Partie zum Fortsetzen gespeichert");
        // Worked example: SpielNr 7 stored means play continues with game 8, so the tool tip reads
        // "8. Spiel, 11:4" and the title shows [8. Spiel].
        QTest::newRow("gespeicherte Partie")
            << QStringList{"Punkte1=11", "Punkte2=4", "SpielNr=7", "Vorhand=2"} << "Fortsetzen: 8. Spiel, 11:4"
            << "Karmin Tarnolo [8. Spiel]" << 11 << 4;
        // A tie at 31:31 can still be continued. In the "schon gewonnen" row below, 31:4 cannot.
        QTest::newRow("Entscheidungsspiel")
            << QStringList{"Punkte1=31", "Punkte2=31", "SpielNr=12", "Vorhand=1"} << "Fortsetzen: 13. Spiel, 31:31"
            << "Karmin Tarnolo [13. Spiel]" << 31 << 31;
        QTest::newRow("nichts gespeichert") << QStringList{} << nichts << "Karmin Tarnolo [1. Spiel]" << 0 << 0;
        // SpielNr 0 with zero points counts as a match that has ended, so nothing is offered.
        QTest::newRow("nach dem Partieende") << QStringList{"Punkte1=0", "Punkte2=0", "SpielNr=0", "Vorhand=2"}
                                             << nichts << "Karmin Tarnolo [1. Spiel]" << 0 << 0;
        // Scores that are not numbers make the stored match unreadable. Start-up then proceeds as
        // if nothing were stored and shows no message.
        QTest::newRow("unlesbar") << QStringList{"Punkte1=elf", "Punkte2=4", "SpielNr=acht", "Vorhand=2"} << nichts
                                  << "Karmin Tarnolo [1. Spiel]" << 0 << 0;
        QTest::newRow("ausser Bereich") << QStringList{"Punkte1=11", "Punkte2=4", "SpielNr=-3", "Vorhand=9"} << nichts
                                        << "Karmin Tarnolo [1. Spiel]" << 0 << 0;
        QTest::newRow("schon gewonnen") << QStringList{"Punkte1=31", "Punkte2=4", "SpielNr=12", "Vorhand=2"} << nichts
                                        << "Karmin Tarnolo [1. Spiel]" << 0 << 0;
    }

    void fortsetzen() {
        QFETCH(QStringList, gespeichert);
        QFETCH(QString, tooltip);
        QFETCH(QString, titel);
        QFETCH(int, punkte1);
        QFETCH(int, punkte2);
        std::map<std::string, std::string> werte;
        for (const QString& w : gespeichert) {
            // Each entry is split at its first '='. section(0, 0) takes the part before it as the
            // key, and section(1) takes everything after it as the value.
            werte[w.section(QLatin1Char('='), 0, 0).toStdString()] = w.section(QLatin1Char('='), 1).toStdString();
        }
        Start s(werte);
        // Whether a match is offered is read from the expected tool tip: every tool tip for
        // "nothing to continue" begins with "Keine".
        const bool angeboten = !tooltip.startsWith(QStringLiteral("Keine"));
        bool gesehen = false;
        QVERIFY(s.starten([&](frmStart* f) {
            gesehen = true;
            // When nothing is offered the button stays visible but disabled, and its tool tip
            // explains why.
            QCOMPARE(f->Command3()->isEnabled(), angeboten);
            QVERIFY(f->Command3()->isVisible());
            QCOMPARE(f->Command3()->toolTip(), tooltip);
            QCOMPARE(f->Command3()->accessibleDescription(), tooltip);
            // This is a real mouse click, which a disabled button ignores. The screen must then
            // stay open with no choice made, and Command1 lets start-up finish.
            QTest::mouseClick(f->Command3(), Qt::LeftButton);
            if (!angeboten) {
                QVERIFY(f->isVisible());
                QCOMPARE(f->StartWahl(), StartKnopf::Keiner);
                f->Command1()->click();
            }
        }));
        QVERIFY(gesehen);
        QCOMPARE(s.fenster->windowTitle(), titel);
        QCOMPARE(s.st().Punkte[1], punkte1);
        QCOMPARE(s.st().Punkte[2], punkte2);
        // The score frame for player 1 shows the restored points in the form "N Pkt.".
        QCOMPARE(s.fenster->picRahmen(1)->labGesamt->text(), QStringLiteral("%1 Pkt.").arg(punkte1));
        // Even an unreadable or out-of-range store must produce no message box.
        QVERIFY(s.antworter.meldungen.isEmpty());
        QVERIFY(!s.fenster->programmEndet());
    }

    void schliessfeldBeendetOhneFrage() {
        Start s;
        QVERIFY(s.starten([](frmStart* f) {
            // The option is changed before closing, so the check below can show that it is stored
            // even though the program ends.
            QTest::mouseClick(f->chkWillkommen(), Qt::LeftButton, {}, QPoint(6, f->chkWillkommen()->height() / 2));
            f->close();
        }));
        QVERIFY(s.fenster->programmEndet());
        // Closing the start screen ends the program before any game is dealt.
        QCOMPARE(s.st().SpielNr, 0);
        QVERIFY(s.antworter.meldungen.isEmpty()); // no quit question
        // The option changed on the screen is stored all the same.
        QCOMPARE(s.speicher.lesen("Willkommen", ""), std::string("0"));
    }

    void abgeschaltetGehtEsGleichLos() {
        // A stored "Willkommen=0" turns the start screen off. starten gets no handler, because no
        // start screen may appear.
        Start s(std::map<std::string, std::string>{{"Willkommen", "0"}});
        QVERIFY(s.starten({}));
        QVERIFY(!s.startbildschirm);
        QCOMPARE(s.st().SpielNr, 1);
        // Starting without the screen must not write the option back as turned on.
        QVERIFY(s.speicher.protokoll.empty() || !enthaelt(s.speicher.protokoll, "Willkommen=-1"));
    }

    // --- The about box and the contact window ------------------------------------

    void infoFenster() {
        // The name and the version are passed in directly, so the text can be checked without the
        // build's own values.
        frmInfo f(QStringLiteral("Karmin Tarnolo"), QStringLiteral("9.8.7"));
        f.show();
        QCOMPARE(f.windowTitle(), QStringLiteral("Info zu Karmin Tarnolo"));
        const QString text = f.labInfo()->text();
        // The first two lines are the name and "Version" with the version, each ended by a line
        // break.
        QVERIFY(text.startsWith(QStringLiteral("Karmin Tarnolo\nVersion 9.8.7\n")));
        QVERIFY(text.contains(QStringLiteral("GNU General Public License, Version 3 oder jeder späteren Version")));
        QVERIFY(text.contains(QStringLiteral("kdegames-card-data-kf5")));
        QCOMPARE(f.cmdOK()->text(), QStringLiteral("OK"));
        QVERIFY(f.cmdOK()->isDefault());
        QVERIFY(f.cmdOK()->y() > f.labInfo()->geometry().bottom());
        anordnungPruefen(&f, f.imgverlauf(), f.labInfo());
        namenPruefen(&f);
        QVERIFY(testhilfe::bildschirmfoto(&f, QStringLiteral("frmInfo")));
        // Return closes the box through its default OK button.
        QTest::keyClick(&f, Qt::Key_Return);
        QVERIFY(!f.isVisible());
    }

    void kontaktFenster_data() {
        QTest::addColumn<QString>("web");
        QTest::addColumn<QString>("kontakt");
        QTest::newRow("nichts eingestellt") << ""
                                            << "";
        QTest::newRow("nur Webseite") << "https://spiele.example.org/tarnolo/"
                                      << "";
        QTest::newRow("nur Kontakt") << ""
                                     << "tarnolo@example.org";
        QTest::newRow("beides") << "https://spiele.example.org/tarnolo/"
                                << "tarnolo@example.org";
    }

    void kontaktFenster() {
        QFETCH(QString, web);
        QFETCH(QString, kontakt);
        QList<QUrl> geoeffnet;
        // The callback takes the place of the browser. It records each address and reports
        // success, so no browser is started.
        frmKontakt f(QStringLiteral("Karmin Tarnolo"), web, kontakt, [&](const QUrl& u) {
            geoeffnet << u;
            return true;
        });
        f.show();
        QCOMPARE(f.windowTitle(), QStringLiteral("Autorenkontakt"));
        QVERIFY(!f.imgLogo()->pixmap().isNull());
        const QString text = f.labKontakt()->text();
        // The Webseite button is shown only when an address is set.
        QCOMPARE(f.cmdWebseite()->isVisible(), !web.isEmpty());
        // With an empty address this check holds trivially, because every QString contains the
        // empty string.
        QCOMPARE(text.contains(web), true);
        // An '@' appears in the text only when a contact is set.
        QCOMPARE(text.contains(QLatin1Char('@')), !kontakt.isEmpty());
        if (!kontakt.isEmpty()) {
            QVERIFY(text.contains(kontakt));
        }
        if (web.isEmpty() && kontakt.isEmpty()) {
            // Honest about what there is, and where help is found instead.
            QVERIFY(text.contains(QStringLiteral("keine Webseite und keine Kontaktadresse")));
            QVERIFY(text.contains(QStringLiteral("Hilfe (F1)")));
            QVERIFY(!text.contains(QStringLiteral("http")));
        }
        QCOMPARE(f.cmdOK()->text(), QStringLiteral("&OK"));
        QVERIFY(f.cmdOK()->isDefault());
        namenPruefen(&f);
        if (!web.isEmpty()) {
            // A click opens exactly the configured address once, and the window stays open
            // afterwards.
            f.cmdWebseite()->click();
            QCOMPARE(geoeffnet, QList<QUrl>{QUrl(web)});
            QVERIFY(f.isVisible());
            if (!kontakt.isEmpty()) {
                QVERIFY(testhilfe::bildschirmfoto(&f, QStringLiteral("frmKontakt_eingestellt")));
            }
        } else if (kontakt.isEmpty()) {
            QVERIFY(testhilfe::bildschirmfoto(&f, QStringLiteral("frmKontakt")));
        }
        // Escape closes the contact window, unlike the start screen, which stays open on Escape.
        QTest::keyClick(&f, Qt::Key_Escape);
        QVERIFY(!f.isVisible());
        // Over the whole test case the opener is called at most once, namely by the single button
        // click.
        QVERIFY(geoeffnet.size() <= 1);
    }

    // Only web pages are handed to the browser, and a failure is said.
    void webseiteNichtGeoeffnet_data() {
        QTest::addColumn<QString>("adresse");
        QTest::addColumn<bool>("oeffnerKlappt");
        QTest::addColumn<bool>("gefragt");
        // The opener is called and fails, so the user is told.
        QTest::newRow("Browser scheitert") << "https://spiele.example.org/" << false << true;
        // A file address is never handed to the opener, yet the same message appears.
        QTest::newRow("keine Webseite") << "file:///etc/passwd" << true << false;
    }

    void webseiteNichtGeoeffnet() {
        QFETCH(QString, adresse);
        QFETCH(bool, oeffnerKlappt);
        QFETCH(bool, gefragt);
        int aufrufe = 0;
        QString meldung;
        // The handler is registered before the call so that it can answer the message box
        // WebseiteOeffnen shows. Accepting the box lets the call return.
        testhilfe::beiModal<QMessageBox>([&meldung](QMessageBox* box) {
            meldung = box->text();
            box->accept();
        });
        WebseiteOeffnen(nullptr, QStringLiteral("Karmin Tarnolo"), adresse, [&](const QUrl&) {
            ++aufrufe;
            return oeffnerKlappt;
        });
        QCOMPARE(aufrufe, gefragt ? 1 : 0);
        // Both cases show the same opening sentence, and the message ends with the address,
        // whichever of the two failed.
        QVERIFY(meldung.startsWith(QStringLiteral("Die Webseite konnte nicht geöffnet werden.")));
        QVERIFY(meldung.endsWith(adresse));
    }

    // The values the build was configured with, through the help menu.
    void bauangabenImHilfeMenue() {
        // The expected values are macros set by the build. Either may be empty, and the checks
        // below cover both cases.
        const QString web = QStringLiteral(ERWARTETE_WEBADRESSE);
        const QString kontakt = QStringLiteral(ERWARTETER_KONTAKT);
        KopflosSpeicher speicher;
        hfo fenster(speicher, 1, BauangabenDesProgramms());
        QList<QUrl> geoeffnet;
        // The opener is replaced before the menu is used, so triggering the menu item records the
        // address instead of opening a browser.
        fenster.webseitenOeffnerSetzen([&](const QUrl& u) {
            geoeffnet << u;
            return true;
        });
        fenster.show();
        auto* internet = fenster.findChild<QAction*>(QStringLiteral("m_internet"));
        // The menu item is hidden when there is no address. Its text comes from WebadresseImMenue
        // in both cases.
        QCOMPARE(internet->isVisible(), !web.isEmpty());
        QCOMPARE(internet->text(), WebadresseImMenue(web));
        if (!web.isEmpty()) {
            QVERIFY(!internet->text().startsWith(QStringLiteral("http")));
            internet->trigger();
            QCOMPARE(geoeffnet, QList<QUrl>{QUrl(web)});
        }

        QString kontaktText;
        bool knopf = false;
        // The handler is registered before the menu item is triggered so that it can read the
        // contact window and then close it.
        testhilfe::beiModal<frmKontakt>([&](frmKontakt* f) {
            kontaktText = f->labKontakt()->text();
            knopf = f->cmdWebseite()->isVisible();
            f->cmdOK()->click();
        });
        fenster.findChild<QAction*>(QStringLiteral("m_autoren"))->trigger();
        // The window shows the same text that KontaktText builds from the build's address and
        // contact.
        QCOMPARE(kontaktText, frmKontakt::KontaktText(web, kontakt));
        QCOMPARE(knopf, !web.isEmpty());

        QString infoText;
        QString titel;
        testhilfe::beiModal<frmInfo>([&](frmInfo* f) {
            infoText = f->labInfo()->text();
            titel = f->windowTitle();
            f->cmdOK()->click();
        });
        fenster.findChild<QAction*>(QStringLiteral("m_info"))->trigger();
        QCOMPARE(titel, QStringLiteral("Info zu Karmin Tarnolo"));
        // String literal concatenation places the build's version between "Version " and a line
        // break.
        QVERIFY(infoText.contains(QStringLiteral("Version " ERWARTETE_VERSION "\n")));
    }

    void menueAdresse_data() {
        QTest::addColumn<QString>("adresse");
        QTest::addColumn<QString>("text");
        QTest::newRow("leer") << ""
                              << "";
        // The scheme and a trailing slash are dropped, and a path is kept.
        QTest::newRow("https mit Schrägstrich") << "https://www.example.org/"
                                                << "www.example.org";
        QTest::newRow("http mit Pfad") << "http://example.org/spiele/tarnolo"
                                       << "example.org/spiele/tarnolo";
        // Qt menus treat a single '&' as a shortcut marker, so the text doubles it to show a
        // literal '&'.
        QTest::newRow("Und-Zeichen") << "https://example.org/?a=1&b=2"
                                     << "example.org/?a=1&&b=2";
    }

    void menueAdresse() {
        QFETCH(QString, adresse);
        QFETCH(QString, text);
        QCOMPARE(WebadresseImMenue(adresse), text);
    }
};

// QTEST_MAIN creates the application and runs every private slot of the test object as a test
// case.
QTEST_MAIN(TestStartfenster)
#include "test_startfenster.moc"
