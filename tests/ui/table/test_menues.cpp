// The main window's menu bar, the symbol bar and the window's own commands:
// the menu tree with captions, shortcuts and start states, the symbols' frames
// at their pixel borders, the sound toggle, and when the quit question is
// asked.

#include "app/bauangaben.h"
#include "fixtures/dialog_hilfen.h"
#include "flow/kopflos.h"
#include "media/frmcontainer.h"
#include "ui/table/hfo.h"
#include "ui/table/symbolleiste.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QSignalSpy>
#include <QtTest>

#include <map>
#include <vector>

using namespace tarnolo;
using testhilfe::maus;

namespace {

// Answers the quit question (or any message box) with Yes or No and notes
// its text; it stops when it goes out of scope.
class FragenBeantworter : public QObject {
public:
    // The 10 ms timer only fires while some event loop runs, so the answer comes from inside the
    // message box's own modal loop; the call that opened the box returns once the chosen button
    // has closed it.
    explicit FragenBeantworter(bool ja) : ja_(ja) {
        connect(&takt_, &QTimer::timeout, this, [this] { antworten(); });
        takt_.start(10);
    }
    // Text of every box answered, in the order they came; the tests compare it with exactly one
    // expected question or with an empty list.
    QStringList fragen;

private:
    // Only a QMessageBox that is the active modal widget counts; with no modal window, or another
    // kind, a tick does nothing, so an idle poll records nothing.
    void antworten() {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            fragen << box->text();
            box->button(ja_ ? QMessageBox::Yes : QMessageBox::No)->click();
        }
    }
    // Chooses Yes when true and No when false, for every box this object answers.
    bool ja_;
    // A member, so the polling stops with the object at the end of the test's scope.
    QTimer takt_;
};

// A null first pixmap compares unequal, so two missing images never pass as the same; both sides
// go to ARGB32 first so that only pixels are compared, not the storage format.
bool gleichesBild(const QPixmap& a, const QPixmap& b) {
    return !a.isNull() &&
           a.toImage().convertToFormat(QImage::Format_ARGB32) == b.toImage().convertToFormat(QImage::Format_ARGB32);
}

// One row of the menu tree: a menu, an entry or a separator ("-").
struct Zeile {
    // The defaults (no key, enabled, visible) let the expected list write only the fields that
    // differ from an ordinary entry.
    Zeile(const QString& n, const QString& t, const QKeySequence& k = {}, bool a = true, bool v = true)
        : name(n), text(t), taste(k), aktiv(a), sichtbar(v) {}
    QString name;
    QString text;
    QKeySequence taste;
    bool aktiv;
    bool sichtbar;
};

// One string per row, so a failing QCOMPARE shows the whole row, e.g. `m_statistik "&Statistik..."
// [Ctrl+T] aktiv sichtbar`.
QString beschreiben(const Zeile& z) {
    return QStringLiteral("%1 \"%2\" [%3] %4 %5")
        .arg(z.name, z.text, z.taste.toString(), z.aktiv ? QStringLiteral("aktiv") : QStringLiteral("inaktiv"),
             z.sichtbar ? QStringLiteral("sichtbar") : QStringLiteral("versteckt"));
}

// For an entry that opens a menu, the name is the menu's object name and the key stays empty;
// separators read "-" whatever text they carry.
Zeile zeile(const QAction* a) {
    if (a->menu() != nullptr) {
        return {a->menu()->objectName(), a->text(), {}, a->isEnabled(), a->isVisible()};
    }
    return {a->objectName(), a->isSeparator() ? QStringLiteral("-") : a->text(), a->shortcut(), a->isEnabled(),
            a->isVisible()};
}

// The menu bar from left to right, each menu followed by its entries.
std::vector<Zeile> menueBaum(QMenuBar* leiste) {
    // Goes one level deep: a submenu inside a menu becomes a row, but its own entries are not
    // listed.
    std::vector<Zeile> baum;
    for (const QAction* oben : leiste->actions()) {
        baum.push_back(zeile(oben));
        if (oben->menu() != nullptr) {
            for (const QAction* a : oben->menu()->actions()) {
                baum.push_back(zeile(a));
            }
        }
    }
    return baum;
}

// Combines Ctrl with the key, so kStrg(Qt::Key_T) equals the sequence Ctrl+T that the menu's
// shortcut reports.
const QKeySequence kStrg(int taste) {
    return QKeySequence(Qt::CTRL | static_cast<Qt::Key>(taste));
}

// Plain mouse events on one symbol, in the symbol's pixels.
void bewegen(QWidget* s, int x, int y) {
    // A hover: the move carries no held button.
    maus(s, QEvent::MouseMove, {x, y}, Qt::NoButton, Qt::NoButton);
}
void ziehen(QWidget* s, int x, int y) {
    // A drag: the move reports the left button as still held.
    maus(s, QEvent::MouseMove, {x, y}, Qt::NoButton, Qt::LeftButton);
}
void druecken(QWidget* s, int x, int y) {
    // The pressed button and the held set are both the left button, as Qt reports a press.
    maus(s, QEvent::MouseButtonPress, {x, y}, Qt::LeftButton, Qt::LeftButton);
}
void loslassen(QWidget* s, int x, int y) {
    // The event names the left button while no button is held any more, as after a real release.
    maus(s, QEvent::MouseButtonRelease, {x, y}, Qt::LeftButton, Qt::NoButton);
}

// One mouse event of the given kind at a point in the symbol's own pixels.
struct Schritt {
    enum Art { Bewegen, Ziehen, Druecken, Loslassen } art;
    int x;
    int y;
};

// A symbol bar alone, counting the commands of its symbols.
struct Leiste {
    // Each command the bar sends is recorded by symbol index; all seven symbols get the same solid
    // image whose colour rahmenPixel uses to tell unframed pixels; showing the bar lets the
    // symbols take mouse events and be grabbed.
    Leiste() {
        leiste.befehl = [this](int i) { befehle.push_back(i); };
        QPixmap bild(32, 32);
        bild.fill(QColor(200, 40, 160));
        for (int i = 0; i < 7; ++i) {
            leiste.imgSymbol(i)->bildSetzen(bild);
        }
        leiste.show();
    }
    // Sends the steps to symbol i in order; the expected state is the one after the last step.
    void ausfuehren(int i, const std::vector<Schritt>& schritte) {
        QWidget* s = leiste.imgSymbol(i);
        for (const Schritt& t : schritte) {
            switch (t.art) {
            case Schritt::Bewegen:
                bewegen(s, t.x, t.y);
                break;
            case Schritt::Ziehen:
                ziehen(s, t.x, t.y);
                break;
            case Schritt::Druecken:
                druecken(s, t.x, t.y);
                break;
            case Schritt::Loslassen:
                loslassen(s, t.x, t.y);
                break;
            }
        }
    }
    // Built without a parent, so it stands as its own window, apart from any main window.
    SymbolLeiste leiste{nullptr};
    std::vector<int> befehle;
};

} // namespace

// Lets a QTest data column hold a whole step list.
Q_DECLARE_METATYPE(std::vector<Schritt>)

class TestMenues : public QObject {
    Q_OBJECT

private slots:
    // A confirmed quit tells every event loop to end, and every later modal
    // window would close at once; a short run of the application's own loop
    // clears that again, as a new start of the program would.
    void cleanup() {
        // The exit is queued before the loop starts, so exec runs the loop once and returns at
        // once, after every test function.
        QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
        QCoreApplication::exec();
    }

    // Passing the build's own details makes the web entry depend on whether this build names an
    // address.
    void menueBaumBeimStart() {
        KopflosSpeicher speicher;
        hfo fenster(speicher, 1, BauangabenDesProgramms());
        const QString web = BauangabenDesProgramms().webadresse;
        // Menus in bar order, each followed by its entries; the last-trick and automatic-play
        // commands sit directly on the bar, which is why their rows carry no entries.
        const std::vector<Zeile> erwartet = {
            {"m_spiel", "&Spiel"},
            {"m_aufgabe", "Spiel &abkürzen", Qt::Key_F3, false},
            {"m_zuruecknehmen", "&Zurücknehmen", kStrg(Qt::Key_Z), false},
            {"m_wiederherstellen", "&Wiederherstellen", kStrg(Qt::Key_Y), false},
            {"m_neues_spiel", "&Neue Partie beginnen", Qt::Key_F5},
            {"m_nochmal", "&Nochmal mit diesen Karten", {}, false},
            {"m_spiel_nr", "Spiel &Nr. ..."},
            {"m_karten_zeigen", "&Karten zeigen", {}, false, false}, // Qt greys out what it hides
            {"m_spielverlauf", "Spielver&lauf...", {}, false},       // once a game has ended
            {"m_trenn_statistik", "-"},
            {"m_statistik", "&Statistik...", kStrg(Qt::Key_T)},
            {"m_spielliste", "S&pielliste...", kStrg(Qt::Key_L)},
            {"mLine", "-"},
            {"m_einstellungen", "&Optionen...", kStrg(Qt::Key_O)},
            {"m_ton", "&Ton aus"},
            {"m_vollbild", "&Vollbild", Qt::Key_F11},
            {"m_trenn3", "-"},
            {"m_tarnolo_beenden", "Tarnolo &beenden", Qt::Key_F4},
            {"m_letzter_stich", "&Letzter Stich"},
            {"m_allein_weiterspielen", "&Automatisch weiterspielen ", {}, false},
            {"m_hilfe", "&?"},
            {"m_inhalt", "&Inhalt"}, // F1 opens it too, without showing in the menu
            {"m_trenn1", "-"},
            {"m_suchen", "&Suchen..."},
            {"m_hilfe_benutzen", "&Hilfe benutzen"},
            {"m_trenn", "-"},
            {"m_tip", "&Karte vorschlagen lassen", kStrg(Qt::Key_K), false},
            {"m_trenn2", "-"},
            {"m_autoren", "&Autorenkontakt", kStrg(Qt::Key_A)},
            // The web page the build names; a build without one shows no entry.
            {"m_internet", WebadresseImMenue(web), {}, !web.isEmpty(), !web.isEmpty()},
            {"m_trenn4", "-"},
            {"m_boss", "&Boss kommt <ESC>"},
            {"m_info", "&Info... ", kStrg(Qt::Key_I)},
        };
        // Both lists are walked to the longer length, so a missing or extra row fails at the first
        // index where they part, shown as "(fehlt)" or "(zu viel)".
        const std::vector<Zeile> baum = menueBaum(fenster.menuBar());
        for (std::size_t i = 0; i < std::max(baum.size(), erwartet.size()); ++i) {
            const QString ist = i < baum.size() ? beschreiben(baum[i]) : QStringLiteral("(fehlt)");
            const QString soll = i < erwartet.size() ? beschreiben(erwartet[i]) : QStringLiteral("(zu viel)");
            QCOMPARE(ist, soll);
        }
        // The two commands on the bar open no menu.
        QVERIFY(fenster.aktion(Menue::m_letzter_stich)->menu() == nullptr);
        QVERIFY(fenster.aktion(Menue::m_allein_weiterspielen)->menu() == nullptr);
    }

    // Shortcuts work on the window while their entry is enabled, with the
    // menus closed. The game is busy, so the commands themselves refuse.
    void tastenkuerzelLoesenAus() {
        // Shortcuts sent to the window handle only act while the window is active, hence the wait.
        KopflosSpeicher speicher;
        hfo fenster(speicher, 1);
        fenster.show();
        fenster.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&fenster));
        // With an animation marked as running the commands refuse to act, yet their actions'
        // triggered signals still fire, which is all the spies count.
        fenster.spiel().ablauf.AnimationLaeuft = true;
        QSignalSpy tip(fenster.aktion(Menue::m_tip), &QAction::triggered);
        QSignalSpy abkuerzen(fenster.aktion(Menue::m_aufgabe), &QAction::triggered);
        QSignalSpy neu(fenster.aktion(Menue::m_neues_spiel), &QAction::triggered);
        QSignalSpy zurueck(fenster.aktion(Menue::m_zuruecknehmen), &QAction::triggered);

        // Tip, shortening and undo are disabled at start, so none of these three keys may trigger;
        // F5 is left out of this first round since its entry is enabled from the start.
        QTest::keyClick(fenster.windowHandle(), Qt::Key_K, Qt::ControlModifier);
        QTest::keyClick(fenster.windowHandle(), Qt::Key_F3);
        QTest::keyClick(fenster.windowHandle(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(tip.count(), 0); // disabled at start
        QCOMPARE(abkuerzen.count(), 0);
        QCOMPARE(zurueck.count(), 0);

        // Once the three entries are enabled, each of the four keys triggers its action exactly
        // once.
        fenster.spiel().menueAktiv(Menue::m_tip, true);
        fenster.spiel().menueAktiv(Menue::m_aufgabe, true);
        fenster.spiel().menueAktiv(Menue::m_zuruecknehmen, true);
        QTest::keyClick(fenster.windowHandle(), Qt::Key_K, Qt::ControlModifier);
        QTest::keyClick(fenster.windowHandle(), Qt::Key_F3);
        QTest::keyClick(fenster.windowHandle(), Qt::Key_F5);
        QTest::keyClick(fenster.windowHandle(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(tip.count(), 1);
        QCOMPARE(abkuerzen.count(), 1);
        QCOMPARE(neu.count(), 1);
        QCOMPARE(zurueck.count(), 1);
    }

    // Each menu opens below the menu bar at the window's left edge and is hidden again before the
    // next, so each screenshot holds one menu.
    void offeneMenuesFotografieren() {
        KopflosSpeicher speicher;
        hfo fenster(speicher, 1);
        fenster.show();
        for (const char* name : {"m_spiel", "m_hilfe"}) {
            auto* menue = fenster.findChild<QMenu*>(QLatin1String(name));
            QVERIFY(menue != nullptr);
            menue->popup(fenster.mapToGlobal(QPoint(0, fenster.menuBar()->height())));
            QTRY_VERIFY(menue->isVisible());
            QVERIFY(testhilfe::bildschirmfoto(menue, QStringLiteral("menue_") + QLatin1String(name)));
            menue->hide();
        }
    }

    // --- The symbol bar -------------------------------------------------------

    void symbolMaus_data() {
        // The state reads 0 flat, 1 raised, 2 pressed, as rahmenPixel's cases name them.
        QTest::addColumn<std::vector<Schritt>>("schritte");
        QTest::addColumn<int>("zustand");
        QTest::addColumn<int>("befehle");
        QTest::addColumn<double>("massstab");
        using S = Schritt;
        // Every case on the plain bar and on a bar grown to twice its size,
        // where each point of the plain symbol covers two pixels each way.
        const auto zeile = [](const char* name, const std::vector<S>& schritte, int zustand, int befehle) {
            // Every point is scaled by truncation, so at 2x the border point 28 becomes 56 and 27
            // becomes 54.
            for (const double m : {1.0, 2.0}) {
                std::vector<S> gewachsen = schritte;
                for (S& t : gewachsen) {
                    t.x = static_cast<int>(t.x * m);
                    t.y = static_cast<int>(t.y * m);
                }
                QTest::addRow("%s, %gx", name, m) << gewachsen << zustand << befehle << m;
            }
        };
        // On the 32 x 32 symbol hovering raises it from X 2 and Y 2 up to X 27 and Y 26; X 1, X 28
        // and Y 27 lie outside.
        zeile("schweben oben links innen", std::vector<S>{{S::Bewegen, 2, 2}}, 1, 0);
        zeile("schweben unten rechts innen", std::vector<S>{{S::Bewegen, 27, 26}}, 1, 0);
        // The first move inside raises the symbol, so a final state 0 shows that moving out
        // flattens it again.
        zeile("schweben X 28 ist aussen", std::vector<S>{{S::Bewegen, 10, 10}, {S::Bewegen, 28, 10}}, 0, 0);
        zeile("schweben Y 27 ist aussen", std::vector<S>{{S::Bewegen, 10, 10}, {S::Bewegen, 10, 27}}, 0, 0);
        zeile("schweben X 1 ist aussen", std::vector<S>{{S::Bewegen, 1, 10}}, 0, 0);
        // A press presses only inside, and there, at 27,27, Y 27 counts as inside, unlike for
        // hovering.
        zeile("druecken X 1 drueckt nicht", std::vector<S>{{S::Druecken, 1, 10}}, 0, 0);
        zeile("druecken 2,2", std::vector<S>{{S::Druecken, 2, 2}}, 2, 0);
        zeile("druecken 27,27", std::vector<S>{{S::Druecken, 27, 27}}, 2, 0);
        zeile("druecken X 28 drueckt nicht", std::vector<S>{{S::Druecken, 28, 10}}, 0, 0);
        // Press and release inside send one command and leave the symbol flat.
        zeile("klick innen", std::vector<S>{{S::Druecken, 10, 10}, {S::Loslassen, 10, 10}}, 0, 1);
        zeile("klick am Rand 27,27", std::vector<S>{{S::Druecken, 27, 27}, {S::Loslassen, 27, 27}}, 0, 1);
        // A click on X 1 sends nothing and leaves the symbol raised.
        zeile("klick auf X 1", std::vector<S>{{S::Druecken, 1, 10}, {S::Loslassen, 1, 10}}, 1, 0);
        // Dragging out while held shows the symbol raised; dragging back presses it again, and
        // only a release inside sends the command.
        zeile("hinaus ziehen", std::vector<S>{{S::Druecken, 10, 10}, {S::Ziehen, 30, 30}}, 1, 0);
        zeile("hinaus und zurueck", std::vector<S>{{S::Druecken, 10, 10}, {S::Ziehen, 30, 30}, {S::Ziehen, 10, 10}}, 2,
              0);
        zeile("hinaus, zurueck, loslassen",
              std::vector<S>{{S::Druecken, 10, 10}, {S::Ziehen, 30, 30}, {S::Ziehen, 10, 10}, {S::Loslassen, 10, 10}},
              0, 1);
        // Releasing outside sends nothing and leaves the symbol raised, also at X 28, just past
        // the border.
        zeile("draussen loslassen", std::vector<S>{{S::Druecken, 10, 10}, {S::Ziehen, 30, 30}, {S::Loslassen, 30, 30}},
              1, 0);
        zeile("draussen gehalten, X 28",
              std::vector<S>{{S::Druecken, 10, 10}, {S::Ziehen, 28, 10}, {S::Loslassen, 28, 10}}, 1, 0);
    }

    // The scale is set before the size check, so at 2x the symbol must measure 64 x 64; a sent
    // command must carry the symbol's own index.
    void symbolMaus() {
        QFETCH(std::vector<Schritt>, schritte);
        QFETCH(int, zustand);
        QFETCH(int, befehle);
        QFETCH(double, massstab);
        Leiste l;
        l.leiste.massstabSetzen(massstab);
        QCOMPARE(l.leiste.imgSymbol(SymbolTip)->size(), QSize(32, 32) * massstab);
        l.ausfuehren(SymbolTip, schritte);
        QCOMPARE(l.leiste.SymbolZustand(SymbolTip), zustand);
        QCOMPARE(static_cast<int>(l.befehle.size()), befehle);
        if (befehle > 0) {
            QCOMPARE(l.befehle.front(), static_cast<int>(SymbolTip));
        }
    }

    // Hovering a second symbol flattens the first, so at most one of the two shows a frame.
    void nurEinSymbolZeigtEinenRahmen() {
        Leiste l;
        bewegen(l.leiste.imgSymbol(SymbolTip), 10, 10);
        bewegen(l.leiste.imgSymbol(SymbolLetzterStich), 10, 10);
        QCOMPARE(l.leiste.SymbolZustand(SymbolTip), 0);
        QCOMPARE(l.leiste.SymbolZustand(SymbolLetzterStich), 1);

        // Over the strip's background between the symbols nothing changes;
        // over the bar or the logo every symbol goes flat.
        maus(l.leiste.imgSymbole(), QEvent::MouseMove, {2, 2}, Qt::NoButton, Qt::NoButton);
        QCOMPARE(l.leiste.SymbolZustand(SymbolLetzterStich), 1);
        maus(l.leiste.imgTarnLogo(), QEvent::MouseMove, {5, 5}, Qt::NoButton, Qt::NoButton);
        QCOMPARE(l.leiste.SymbolZustand(SymbolLetzterStich), 0);

        // A press on the strip's background flattens a pressed symbol, while a plain hover there
        // changed nothing.
        druecken(l.leiste.imgSymbol(SymbolTon), 10, 10);
        QCOMPARE(l.leiste.SymbolZustand(SymbolTon), 2);
        maus(l.leiste.imgSymbole(), QEvent::MouseButtonPress, {2, 2}, Qt::LeftButton, Qt::LeftButton);
        QCOMPARE(l.leiste.SymbolZustand(SymbolTon), 0);
    }

    // A disabled symbol stays flat and sends no command through hover, press and release.
    void ausgeschaltetesSymbolBekommtKeineMaus() {
        Leiste l;
        l.leiste.imgSymbol(SymbolSchenken)->setEnabled(false);
        l.ausfuehren(SymbolSchenken,
                     {{Schritt::Bewegen, 10, 10}, {Schritt::Druecken, 10, 10}, {Schritt::Loslassen, 10, 10}});
        QCOMPARE(l.leiste.SymbolZustand(SymbolSchenken), 0);
        QVERIFY(l.befehle.empty());
    }

    // The frame's pixels: top and left in the first colour, right and bottom
    // in the second, each line without its end point.
    void rahmenPixel() {
        // The top line runs X 2 to 28 at Y 2 and the left line Y 2 to 28 at X 2; the right line
        // runs Y 2 to 28 at X 29 and the bottom line from X 3 at Y 28, so (2,28) belongs to the
        // left line and (3,28) to the bottom.
        Leiste l;
        SymbolKnopf* s = l.leiste.imgSymbol(SymbolAuto);
        const QColor bild(200, 40, 160);
        const QColor flaeche = s->palette().color(QPalette::Button);
        const QColor hell = s->palette().color(QPalette::Light);
        const QColor schatten = s->palette().color(QPalette::Dark);
        const QPoint ersteFarbe[] = {{2, 2}, {15, 2}, {28, 2}, {2, 15}, {2, 28}};
        const QPoint zweiteFarbe[] = {{29, 2}, {29, 15}, {29, 28}, {15, 28}, {3, 28}};
        // Points just beside the lines' ends and corners, e.g. (29,29) below the right line's last
        // point and (28,3) inside it, plus the centre, must keep the image's colour.
        const QPoint nieGemalt[] = {{1, 1}, {30, 29}, {15, 15}, {28, 3}, {3, 27}, {1, 28}, {29, 29}};
        // Grabs the symbol as drawn now and checks the three point sets; the image colour equals
        // the Leiste fill, so an unframed pixel shows it.
        const auto pruefen = [&](const QColor& a, const QColor& b, const char* fall) {
            const QImage bildschirm = s->grab().toImage();
            for (const QPoint& p : ersteFarbe) {
                QVERIFY2(bildschirm.pixel(p) == a.rgb(), fall);
            }
            for (const QPoint& p : zweiteFarbe) {
                QVERIFY2(bildschirm.pixel(p) == b.rgb(), fall);
            }
            for (const QPoint& p : nieGemalt) {
                QVERIFY2(bildschirm.pixel(p) == bild.rgb(), fall);
            }
        };
        // Before any state is set no frame is drawn at all; the later flat state paints its frame
        // in the button colour instead, and a new image drops the frame again.
        pruefen(bild, bild, "nie gerahmt");
        l.leiste.SymbolZustandSetzen(SymbolAuto, 1, false);
        pruefen(hell, schatten, "gehoben");
        QVERIFY(testhilfe::bildschirmfoto(s, QStringLiteral("symbol_gehoben_gross")));
        l.leiste.SymbolZustandSetzen(SymbolAuto, 2, false);
        pruefen(schatten, hell, "gedrueckt");
        l.leiste.SymbolZustandSetzen(SymbolAuto, 0, false);
        pruefen(flaeche, flaeche, "flach");
        QPixmap neu(32, 32);
        neu.fill(bild);
        s->bildSetzen(neu);
        pruefen(bild, bild, "neues Bild");
    }

    // The headless window's bar is compared with the shared image container, index 1 for the
    // enabled look and 0 for the disabled one among these symbols.
    void symbolLeisteImFenster() {
        KopflosSpeicher speicher;
        hfo fenster(speicher, 1);
        fenster.symbolLeisteAnzeigen();
        const frmContainer& c = frmContainer::instanz();
        struct Soll {
            int index;
            QPixmap bild;
            const char* tooltip;
            bool aktiv;
        };
        // Each row: symbol index, expected picture, tooltip and whether it is enabled at start.
        const Soll soll[] = {
            {SymbolTon, c.imgSpeaker(1), "Ton (eingeschaltet)", true},
            {SymbolOptionen, c.imgOptionen(1), "Optionen", true}, // follows its entry
            // Each symbol looks as its entry is at start: automatic play,
            // the tip and shortening are not available before a deal; the
            // last-trick entry is (it says that no trick has been played).
            {SymbolStop, c.imgStop(0), "Alleinspiel abbrechen", false},
            {SymbolAuto, c.imgAuto(0), "Automatisch spielen", false},
            {SymbolLetzterStich, c.imgLetzterStich(1), "Letzter Stich", true},
            {SymbolTip, c.imgTip(0), "Kartenvorschlag", false},
            {SymbolSchenken, c.imgSchenke(0), "Rest schenken", false},
        };
        for (const Soll& z : soll) {
            SymbolKnopf* s = fenster.picStatus()->imgSymbol(z.index);
            QVERIFY2(gleichesBild(s->bild(), z.bild), z.tooltip);
            QCOMPARE(s->toolTip(), QString::fromUtf8(z.tooltip));
            QCOMPARE(s->isEnabled(), z.aktiv);
        }

        // Tip and shortening symbols follow their entries.
        fenster.spiel().menueAktiv(Menue::m_tip, true);
        fenster.spiel().TipKnopfAktuallisieren();
        fenster.spiel().menueAktiv(Menue::m_aufgabe, true);
        fenster.spiel().SchenkenAktuallisieren();
        QVERIFY(fenster.picStatus()->imgSymbol(SymbolTip)->isEnabled());
        QVERIFY(gleichesBild(fenster.picStatus()->imgSymbol(SymbolTip)->bild(), c.imgTip(1)));
        QVERIFY(fenster.picStatus()->imgSymbol(SymbolSchenken)->isEnabled());
        QVERIFY(gleichesBild(fenster.picStatus()->imgSymbol(SymbolSchenken)->bild(), c.imgSchenke(1)));
        fenster.spiel().menueAktiv(Menue::m_tip, false);
        fenster.spiel().TipKnopfAktuallisieren();
        QVERIFY(!fenster.picStatus()->imgSymbol(SymbolTip)->isEnabled());
        QVERIFY(gleichesBild(fenster.picStatus()->imgSymbol(SymbolTip)->bild(), c.imgTip(0)));
    }

    // The screenshots need a shown window and bar; a press on another symbol flattens the hovered
    // one, checked before the second shot.
    void gehobenUndGedruecktFotografieren() {
        KopflosSpeicher speicher;
        hfo fenster(speicher, 1);
        fenster.show();
        fenster.symbolLeisteAnzeigen();
        fenster.picStatus()->show();
        SymbolLeiste* leiste = fenster.picStatus();
        bewegen(leiste->imgSymbol(SymbolAuto), 10, 10);
        QVERIFY(testhilfe::bildschirmfoto(leiste, QStringLiteral("symbolleiste_gehoben")));
        druecken(leiste->imgSymbol(SymbolTon), 10, 10);
        QCOMPARE(leiste->SymbolZustand(SymbolAuto), 0);
        QVERIFY(testhilfe::bildschirmfoto(leiste, QStringLiteral("symbolleiste_gedrueckt")));
    }

    // --- Sound on and off -------------------------------------------------------

    void tonUmschalten() {
        // Every toggle, by symbol or by menu entry, must change the flag, the entry's caption, the
        // tooltip and the picture together.
        KopflosSpeicher speicher;
        hfo fenster(speicher, 1);
        fenster.show();
        fenster.symbolLeisteAnzeigen();
        SymbolKnopf* ton = fenster.picStatus()->imgSymbol(SymbolTon);
        QAction* eintrag = fenster.aktion(Menue::m_ton);
        const frmContainer& c = frmContainer::instanz();
        const auto pruefen = [&](bool aus) {
            QCOMPARE(fenster.spiel().ablauf.TonAus, aus);
            QCOMPARE(eintrag->text(), aus ? QStringLiteral("&Ton an") : QStringLiteral("&Ton aus"));
            QCOMPARE(ton->toolTip(),
                     aus ? QStringLiteral("Ton (ausgeschaltet)") : QStringLiteral("Ton (eingeschaltet)"));
            QVERIFY(gleichesBild(ton->bild(), c.imgSpeaker(aus ? 0 : 1)));
        };
        pruefen(false);
        testhilfe::klicken(ton, {10, 10});
        pruefen(true);
        // After a full click the sound symbol ends flat.
        QCOMPARE(fenster.picStatus()->SymbolZustand(SymbolTon), 0);
        testhilfe::klicken(ton, {10, 10});
        pruefen(false);
        eintrag->trigger();
        pruefen(true);
        eintrag->trigger();
        pruefen(false);
    }

    // --- The desktop's usual keys beside the game's own ---------------------------

    // A new match by the game's key or the desktop's: in a running match the
    // game's own question comes first, and No keeps the match.
    void neuePartieTasten_data() {
        QTest::addColumn<QKeySequence>("taste");
        QTest::newRow("F5") << QKeySequence(Qt::Key_F5);
        QTest::newRow("Strg+N") << kStrg(Qt::Key_N);
    }

    // The state is set up as a running match with the human to move, so a new match asks first;
    // answering No leaves game number and score as they were.
    void neuePartieTasten() {
        QFETCH(QKeySequence, taste);
        KopflosSpeicher speicher;
        hfo fenster(speicher, 1);
        fenster.show();
        fenster.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&fenster));
        Spielstand& st = fenster.stand();
        st.PartieStatus = PartieZustand::Laeuft;
        st.SpielNr = 3;
        st.Punkte[1] = 5;
        st.SpielerAmZug = kMensch;
        FragenBeantworter antworten(false);
        // The key's command opens the question inside this call, and the answerer's timer closes
        // it there.
        QTest::keySequence(fenster.windowHandle(), taste);
        QCOMPARE(antworten.fragen, QStringList{QStringLiteral("Möchtest Du die laufende Partie abbrechen?")});
        QCOMPARE(st.SpielNr, 3);
        QCOMPARE(st.Punkte[1], 5);
    }

    // Full screen by either key or by the entry: the window fills the screen,
    // the table fills the window below the menu bar with the symbol bar at its
    // bottom, and the same key brings the window back as it was.
    void vollbild_data() {
        // The empty sequence marks the row that uses the menu entry instead of a key.
        QTest::addColumn<QKeySequence>("taste");
        QTest::newRow("F11") << QKeySequence(Qt::Key_F11);
        QTest::newRow("Strg+Umschalt+F") << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F);
        QTest::newRow("Menue") << QKeySequence();
    }

    // The window is shown and active first so the keys reach it, and its geometry is kept to
    // compare after returning.
    void vollbild() {
        QFETCH(QKeySequence, taste);
        KopflosSpeicher speicher;
        hfo fenster(speicher, 1);
        fenster.show();
        fenster.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&fenster));
        fenster.symbolLeisteAnzeigen();
        fenster.picStatus()->show();
        const QRect vorher = fenster.geometry();
        QVERIFY(!fenster.m_vollbild()->isChecked());
        const auto umschalten = [&] {
            if (taste.isEmpty()) {
                fenster.m_vollbild()->trigger();
            } else {
                QTest::keySequence(fenster.windowHandle(), taste);
            }
        };
        umschalten();
        QTRY_VERIFY(fenster.isFullScreen());
        QVERIFY(fenster.m_vollbild()->isChecked());
        const QRect bildschirm = fenster.screen()->geometry();
        // Full screen means the whole frame equals the screen's geometry.
        QTRY_COMPARE(fenster.frameGeometry(), bildschirm);
        QTRY_COMPARE(fenster.tisch()->height(), fenster.height() - fenster.menuBar()->height());
        QCOMPARE(fenster.tisch()->width(), fenster.width());
        // bottom() is the last pixel row, so the symbol bar ends exactly on the table's last row.
        QCOMPARE(fenster.picStatus()->geometry().bottom(), fenster.tisch()->height() - 1);
        umschalten();
        QTRY_VERIFY(!fenster.isFullScreen());
        QVERIFY(!fenster.m_vollbild()->isChecked());
        QTRY_COMPARE(fenster.geometry(), vorher);
    }

    // No key is taken twice: every shortcut of the window runs one thing, and
    // within the menu bar and the game menu, where "&Vollbild" joined, every
    // access key is one entry's (the automatic-play entry counted with both
    // its captions). The help menu keeps its own two entries on I, "&Inhalt"
    // and "&Info... ", between which the key moves; the game menu its three
    // entries that deal, on N, for the same reason.
    void keineTasteDoppelt() {
        // Every key string may be claimed once; a second claim fails and names both owners.
        KopflosSpeicher speicher;
        hfo fenster(speicher, 1, BauangabenDesProgramms());
        std::map<QString, QString> belegt;
        const auto belegen = [&](const QKeySequence& taste, const QString& wer) {
            const QString name = taste.toString();
            QVERIFY2(belegt.emplace(name, wer).second,
                     qPrintable(name + QStringLiteral(": ") + belegt[name] + QStringLiteral(" und ") + wer));
        };
        // Shortcuts of every action in the window count, also of actions outside the menus.
        for (const QAction* a : fenster.findChildren<QAction*>()) {
            for (const QKeySequence& taste : a->shortcuts()) {
                belegen(taste, a->objectName());
            }
        }
        for (const QShortcut* k : fenster.findChildren<QShortcut*>()) {
            belegen(k->key(), QStringLiteral("QShortcut"));
        }
        // The boss key is read before any shortcut.
        belegen(QKeySequence(Qt::Key_Escape), QStringLiteral("m_boss"));
        // Each of these keys must be bound; the map holds a key string at most once, so the count
        // is 0 or 1.
        for (const QKeySequence& neu : {QKeySequence(Qt::Key_F11), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F),
                                        kStrg(Qt::Key_N), kStrg(Qt::Key_Q)}) {
            QVERIFY2(belegt.count(neu.toString()) == 1, qPrintable(neu.toString()));
        }

        // "&&" is a literal ampersand, so it is masked before the search; the copy keeps the
        // text's length, so the index fits the original, e.g. "Spiel &Nr. ..." gives 'n' and a
        // text with no marker gives a null QChar.
        const auto zugriff = [](const QString& text) {
            const qsizetype i = QString(text).replace(QStringLiteral("&&"), QStringLiteral("__")).indexOf('&');
            return i >= 0 && i + 1 < text.size() ? text.at(i + 1).toLower() : QChar();
        };
        // Separators, hidden entries and the shared captions are left out, the extra captions
        // added; every caption left must have an access key that no other caption has.
        const auto eindeutig = [&](const QList<QAction*>& eintraege, const QStringList& weitere,
                                   const QStringList& teilen = {}) {
            QStringList texte = weitere;
            for (const QAction* a : eintraege) {
                if (!a->isSeparator() && a->isVisible() && !teilen.contains(a->text())) {
                    texte << a->text();
                }
            }
            // Entries that share a key on purpose all have it, and count once.
            if (!teilen.isEmpty()) {
                for (const QString& t : teilen) {
                    QCOMPARE(zugriff(t), zugriff(teilen.front()));
                }
                texte << teilen.front();
            }
            std::map<QChar, QString> buchstaben;
            for (const QString& t : texte) {
                const QChar b = zugriff(t);
                QVERIFY2(!b.isNull(), qPrintable(t));
                QVERIFY2(buchstaben.emplace(b, t).second, qPrintable(buchstaben[b] + QStringLiteral(" und ") + t));
            }
        };
        // The automatic-play entry's second caption is added, since only one of its captions is on
        // the bar at a time.
        eindeutig(fenster.menuBar()->actions(), {QStringLiteral("S&elbst weiterspielen")});
        // The three entries that deal share N and count once.
        eindeutig(fenster.findChild<QMenu*>(QStringLiteral("m_spiel"))->actions(), {},
                  {QStringLiteral("&Neue Partie beginnen"), QStringLiteral("&Nochmal mit diesen Karten"),
                   QStringLiteral("Spiel &Nr. ...")});
    }

    // --- Program end ------------------------------------------------------------

    // The game's own key and the desktop's usual one ask alike.
    void beendenFrage_data() {
        // The status column is cast to PartieZustand; each row's name tells the state it stands
        // for.
        QTest::addColumn<QKeySequence>("taste");
        QTest::addColumn<int>("partieStatus");
        QTest::addColumn<bool>("bestaetigt");
        QTest::addColumn<bool>("ja");
        QTest::addColumn<bool>("gefragt");
        QTest::addColumn<bool>("beendet");
        // Each case runs for both keys, named e.g. "F4, im Spiel, Nein": before the first deal, or
        // once already confirmed, the program ends without asking; in a game it asks, and the
        // answer decides.
        for (const QKeySequence& taste : {QKeySequence(Qt::Key_F4), kStrg(Qt::Key_Q)}) {
            const QByteArray name = taste.toString().toLatin1();
            QTest::newRow(name + ", vor dem ersten Geben") << taste << 3 << false << false << false << true;
            QTest::newRow(name + ", im Spiel, Nein") << taste << 0 << false << false << true << false;
            QTest::newRow(name + ", im Spiel, Ja") << taste << 0 << false << true << true << true;
            QTest::newRow(name + ", schon bestaetigt") << taste << 0 << true << false << false << true;
        }
    }

    // programmEndet tells whether the quit went through.
    void beendenFrage() {
        QFETCH(QKeySequence, taste);
        QFETCH(int, partieStatus);
        QFETCH(bool, bestaetigt);
        QFETCH(bool, ja);
        QFETCH(bool, gefragt);
        QFETCH(bool, beendet);
        KopflosSpeicher speicher;
        hfo fenster(speicher, 1);
        fenster.show();
        fenster.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&fenster));
        fenster.stand().PartieStatus = static_cast<PartieZustand>(partieStatus);
        fenster.spiel().ablauf.BeendenBestaetigt = bestaetigt;
        FragenBeantworter antworten(ja);
        QTest::keySequence(fenster.windowHandle(), taste);
        QCOMPARE(antworten.fragen.size(), gefragt ? 1 : 0);
        if (gefragt) {
            QCOMPARE(antworten.fragen.front(), QStringLiteral("Möchtest Du Tarnolo wirklich beenden?"));
        }
        QCOMPARE(fenster.programmEndet(), beendet);
    }

    void schliessfeldFragtImmer_data() {
        QTest::addColumn<bool>("ja");
        QTest::newRow("Nein") << false;
        QTest::newRow("Ja") << true;
    }

    // close() returns whether the window closed: No keeps it open and visible, Yes ends the
    // program.
    void schliessfeldFragtImmer() {
        QFETCH(bool, ja);
        KopflosSpeicher speicher;
        hfo fenster(speicher, 1);
        fenster.show();
        fenster.stand().PartieStatus = PartieZustand::Programmstart; // even before the first deal
        FragenBeantworter antworten(ja);
        QCOMPARE(fenster.close(), ja);
        QCOMPARE(antworten.fragen, QStringList{QStringLiteral("Möchtest Du Tarnolo wirklich beenden?")});
        QCOMPARE(fenster.programmEndet(), ja);
        QCOMPARE(fenster.isVisible(), !ja);
    }

    // beenden first lets the close go through with no question, even with a match running.
    void programmSchliesstOhneFrage() {
        KopflosSpeicher speicher;
        hfo fenster(speicher, 1);
        fenster.show();
        fenster.stand().PartieStatus = PartieZustand::Laeuft;
        FragenBeantworter antworten(false);
        fenster.beenden();
        QVERIFY(fenster.close());
        QVERIFY(antworten.fragen.isEmpty());
    }
};

// Builds the application and runs each private slot, with cleanup after each.
QTEST_MAIN(TestMenues)
#include "test_menues.moc"
