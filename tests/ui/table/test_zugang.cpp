// The table as a screen reader meets it, through Qt's accessibility
// interfaces: the names and descriptions of the cards in both card sets, the
// reading focus that follows the keyboard frame, the message of the status
// element after a card is played, and the names of the symbols, panels and
// trump symbol. (Qt hands out accessibility events only while a screen reader
// listens, which it never does here; the order of the messages is tested
// with the flow.)

#include "fixtures/position.h"
#include "flow/kopflos.h"
#include "ui/table/hfo.h"
#include "ui/table/namepanel.h"
#include "ui/table/symbolleiste.h"
#include "ui/table/tiprahmen.h"
#include "ui/table/tischzugang.h"

#include "cardcontrol/karte92136.h"

#include <QAccessible>
#include <QtTest>

using namespace tarnolo;
using test::lege;

namespace {

QAccessibleInterface* zugang(QObject* o) {
    return QAccessible::queryAccessibleInterface(o);
}
QString name(QObject* o) {
    return zugang(o)->text(QAccessible::Name);
}
QString beschreibung(QObject* o) {
    return zugang(o)->text(QAccessible::Description);
}
bool fokussiert(QObject* o) {
    return zugang(o)->state().focused;
}

// The window in the middle of a game, Kreuz trump, the human to lead with
// keyboard play on; the computer is called "Hal":
//   pile 9: the open HeA on the covered Ka7; pile 10: the open PiA alone;
//   pile 11 empty; the computer's pile 1: the open He7 on the covered Kr7,
//   pile 2: the open Pi7 alone.
struct Tisch {
    explicit Tisch(int kartensatz) : fenster(speicher, 3) {
        fenster.uhr().zeitfaktorSetzen(0.01);
        fenster.show();
        fenster.activateWindow();
        Spielstand& st = fenster.stand();
        Optionen& opt = fenster.optionen();
        opt.SpielerName[2] = "Hal";
        opt.OptKartensatz = kartensatz;
        fenster.spiel().ablauf.BildKartensatz = fenster.kartenbilderLaden(kartensatz);
        test::tastaturTisch(st, opt, 4);
        st.Vorhand = kMensch;
        lege(st, 9, "Ka7", kVerdeckt);
        lege(st, 25, "HeA", kOffen);
        lege(st, 10, "PiA", kOffen);
        lege(st, 1, "Kr7", kVerdeckt);
        lege(st, 17, "He7", kOffen);
        lege(st, 2, "Pi7", kOffen);
        for (const int s : {9, 25, 10, 1, 17, 2}) {
            fenster.spiel().KarteZeigen(s, st.KartenStatus[s]);
        }
        fenster.ansicht().namenAnzeigen(opt.SpielerName[1], opt.SpielerName[2]);
        fenster.ansicht().anzeigenEinblenden(true);
        fenster.TischAnordnen();
    }

    void taste(Qt::Key k) { QTest::keyClick(fenster.windowHandle(), k); }
    QWidget* ansage() const { return fenster.zugang()->ansageFeld(); }
    KopflosSpeicher speicher;
    hfo fenster;
};

} // namespace

class TestZugang : public QObject {
    Q_OBJECT

private slots:
    void kartenNamen_data() {
        QTest::addColumn<int>("kartensatz");
        QTest::addColumn<int>("slot");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("beschreibung");
        const auto zeile = [](const char* titel, int satz, int slot, const char* name, const char* beschreibung) {
            QTest::newRow(titel) << satz << slot << QString::fromUtf8(name) << QString::fromUtf8(beschreibung);
        };
        zeile("offen oben", 1, 25, "Herz Ass", "offen, obere Karte, Dein Stapel 1");
        zeile("offen unten", 1, 10, "Pik Ass", "offen, untere Karte, Dein Stapel 2");
        zeile("verdeckt", 1, 9, "verdeckte Karte", "verdeckt, untere Karte, Dein Stapel 1");
        zeile("Computer offen", 1, 17, "Herz 7", "offen, obere Karte, Stapel 1 von Hal");
        zeile("Computer verdeckt", 1, 1, "verdeckte Karte", "verdeckt, untere Karte, Stapel 1 von Hal");
        zeile("deutsch offen oben", 2, 25, "Rot Ass", "offen, obere Karte, Dein Stapel 1");
        zeile("deutsch offen unten", 2, 10, "Grün Ass", "offen, untere Karte, Dein Stapel 2");
        zeile("deutsch Computer", 2, 2, "Grün 7", "offen, untere Karte, Stapel 2 von Hal");
        zeile("deutsch verdeckt", 2, 9, "verdeckte Karte", "verdeckt, untere Karte, Dein Stapel 1");
    }

    void kartenNamen() {
        QFETCH(int, kartensatz);
        QFETCH(int, slot);
        QFETCH(QString, name);
        QFETCH(QString, beschreibung);
        Tisch t(kartensatz);
        QAccessibleInterface* karte = zugang(t.fenster.karten(slot));
        QVERIFY(karte != nullptr);
        QCOMPARE(karte->role(), QAccessible::Graphic);
        QCOMPARE(karte->text(QAccessible::Name), name);
        QCOMPARE(karte->text(QAccessible::Description), beschreibung);
        QVERIFY(karte->state().focusable);
        QVERIFY(!karte->state().focused);
    }

    // The computer leads: its card lies on its place, is named there and is
    // read out after the frame has come back to the human's pile.
    void dieKarteDesComputers() {
        Tisch t(2);
        Spielstand& st = t.fenster.stand();
        st.KartenStatus[17] = kWeg;
        t.fenster.karten(17)->hide();
        st.SpielerAmZug = kComputer;
        t.fenster.befehl([&t] { t.fenster.spiel().ComputerZug(); });

        QCOMPARE(st.KartenImStich, 1);
        pikfeld::Karte92136* ablage = t.fenster.ausgespielte_karte(kComputer);
        QCOMPARE(name(ablage), QStringLiteral("Grün 7"));
        QCOMPARE(beschreibung(ablage), QStringLiteral("Platz für Hal's ausgespielte Karte"));
        QCOMPARE(name(t.fenster.ausgespielte_karte(kMensch)), QStringLiteral("leer"));

        // The frame came back to the human's first pile; the computer's card
        // is what the status element says last.
        QVERIFY(fokussiert(t.fenster.karten(25)));
        QAccessibleInterface* ansage = zugang(t.ansage());
        QCOMPARE(ansage->role(), QAccessible::Notification);
        QCOMPARE(ansage->text(QAccessible::Name), QStringLiteral("Hal's Karte: Grün 7"));
        QVERIFY2(t.ansage()->size().isEmpty(), "the status element takes no room on the table");
    }

    // Playing a card by key: the human's card, the computer's answer and the
    // trick's winner are read out; the frame comes back to the turned-up card.
    void einStichMitDerTastatur() {
        Tisch t(1);
        t.taste(Qt::Key_Right);
        t.taste(Qt::Key_Left); // pile 9, the HeA
        t.taste(Qt::Key_Space);
        QCOMPARE(t.fenster.stand().StichZahl, 9);
        QCOMPARE(name(t.ansage()), QStringLiteral("Stich ging an Dich."));
        QCOMPARE(name(t.fenster.karten(9)), QStringLiteral("Karo 7"));
        QCOMPARE(beschreibung(t.fenster.karten(9)), QStringLiteral("offen, untere Karte, Dein Stapel 1"));
        QVERIFY(fokussiert(t.fenster.karten(9)));
    }

    void derFokusFolgtDemRahmen() {
        Tisch t(1);
        QVERIFY(QTest::qWaitForWindowActive(&t.fenster));
        QVERIFY(!fokussiert(t.fenster.karten(25)));
        t.taste(Qt::Key_Right);
        QVERIFY(fokussiert(t.fenster.karten(10)));

        // An empty pile: the frame itself is read.
        t.taste(Qt::Key_Right);
        TipRahmen* rahmen = t.fenster.tiprahmen();
        QCOMPARE(name(rahmen), QStringLiteral("leerer Stapel"));
        QCOMPARE(beschreibung(rahmen), QStringLiteral("Dein Stapel 3"));
        QVERIFY(fokussiert(rahmen));
        QVERIFY(!fokussiert(t.fenster.karten(10)));

        t.taste(Qt::Key_Left);
        QVERIFY(fokussiert(t.fenster.karten(10)));
        t.taste(Qt::Key_Left); // pile 9: its upper card, not the covered one
        QVERIFY(fokussiert(t.fenster.karten(25)));
        QVERIFY(!fokussiert(t.fenster.karten(10)));
        QVERIFY(!fokussiert(rahmen));
        QVERIFY(!fokussiert(t.fenster.karten(9)));
        QVERIFY2(QApplication::focusWidget() != t.fenster.karten(25), "the keyboard focus stays where it was");
    }

    void symboleUndAnzeigen() {
        Tisch t(1);
        t.fenster.symbolLeisteAnzeigen();
        for (int i = 0; i < SymbolAnzahl; ++i) {
            SymbolKnopf* s = t.fenster.picStatus()->imgSymbol(i);
            QVERIFY(!s->toolTip().isEmpty());
            QCOMPARE(name(s), s->toolTip());
            QCOMPARE(zugang(s)->role(), QAccessible::Button);
        }
        QCOMPARE(name(t.fenster.picStatus()->imgSymbol(SymbolTon)), QStringLiteral("Ton (eingeschaltet)"));

        t.fenster.ansicht().trumpfSymbol(7, kComputer, "Rot");
        QCOMPARE(name(t.fenster.picRahmen(kComputer)->imgTrumpf), QStringLiteral("Trumpf Rot"));
        QVERIFY(name(t.fenster.picRahmen(kMensch)->imgTrumpf).isEmpty());
        t.fenster.ansicht().trumpfSymbol(0, 0, {});
        QVERIFY(name(t.fenster.picRahmen(kComputer)->imgTrumpf).isEmpty());

        t.fenster.ansicht().RahmePanel(kComputer);
        QCOMPARE(name(t.fenster.picRahmen(kComputer)), QStringLiteral("Hal"));
        QCOMPARE(beschreibung(t.fenster.picRahmen(kComputer)), QStringLiteral("am Zug"));
        QVERIFY(beschreibung(t.fenster.picRahmen(kMensch)).isEmpty());

        // Renaming the computer renames its piles.
        t.fenster.optionen().SpielerName[2] = "Eva";
        t.fenster.ansicht().namenAnzeigen("Anwender", "Eva");
        QCOMPARE(beschreibung(t.fenster.karten(17)), QStringLiteral("offen, obere Karte, Stapel 1 von Eva"));
        QCOMPARE(name(t.fenster.picRahmen(kComputer)), QStringLiteral("Eva"));
    }
};

QTEST_MAIN(TestZugang)
#include "test_zugang.moc"
