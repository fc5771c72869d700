// Every control of the game's dialogs has a name a screen reader can read:
// buttons their captions, pictures what they show, the cards of the last
// trick their names; the five trumps of the trump choice are a choice of one.

#include "fixtures/dialog_hilfen.h"
#include "fixtures/zugang_hilfen.h"

#include "flow/kopflos.h"
#include "model/spielstand.h"
#include "ui/dialogs/abrech.h"
#include "ui/dialogs/atoutknopf.h"
#include "ui/dialogs/endabrechnung.h"
#include "ui/dialogs/frmatout.h"
#include "ui/dialogs/frminfo.h"
#include "ui/dialogs/frmkontakt.h"
#include "ui/dialogs/frmstart.h"
#include "ui/dialogs/frmtrumpf.h"
#include "ui/dialogs/meldungen.h"
#include "ui/dialogs/stichanz.h"

#include "cardcontrol/karte92136.h"

#include <QAccessible>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QtTest>

#include <memory>

using namespace tarnolo;

namespace {

using testhilfe::zugang;

// Shorthand for the name the accessibility helper reports for a control.
QString name(QObject* o) {
    return testhilfe::zugangsName(o);
}

// Shows the window, then lists the controls the helper finds without a name; an empty list means
// every control passes.
QStringList unbenannt(QWidget* fenster) {
    fenster->show();
    return testhilfe::unbenannt(fenster);
}

// `grand` goes straight into `grandErlaubt`, so one window can be checked with Grand allowed and
// once without.
AtoutInhalt atoutInhalt(const testhilfe::TestBilder& b, bool grand) {
    AtoutInhalt inhalt;
    inhalt.bilder[0] = b.imgTrumpfHilfe(2);
    inhalt.namen = {QString(), "Schellen", "Rot", "Grün", "Eicheln", "Grand"};
    for (int i = 1; i <= 5; ++i) {
        inhalt.bilder.at(static_cast<std::size_t>(i)) = b.trumpffarbe(i + 5);
    }
    inhalt.grandAus = b.imgGrandAus();
    inhalt.grandErlaubt = grand;
    return inhalt;
}

LetzterStichFenster stich() {
    LetzterStichFenster f;
    f.titel = "Tarnolo 5. Stich";
    f.links = Bild::karte(14);
    f.rechts = Bild::karte(13);
    f.nameLinks = "Computer's Karte";
    f.nameRechts = "Deine Karte";
    f.info = "Computer kam raus.\nStich ging an Dich.";
    f.karteLinks = "Herz Ass";
    f.karteRechts = "Herz Zehn";
    return f;
}

} // namespace

class TestDialognamen : public QObject {
    Q_OBJECT

private slots:
    // One row per window or state; `keinElementOhneNamen` builds the window from the row's name.
    void keinElementOhneNamen_data() {
        QTest::addColumn<QString>("fall");
        for (const char* fall :
             {"trumpfbox", "trumpfauswahl", "trumpfauswahl ohne Grand", "gewonnen", "verloren", "partie gewonnen",
              "unentschieden", "partie verloren", "letzter Stich", "startbildschirm", "info", "kontakt"}) {
            QTest::newRow(fall) << QString::fromLatin1(fall);
        }
    }

    void keinElementOhneNamen() {
        QFETCH(QString, fall);
        testhilfe::TestBilder b;
        Optionen opt; // for the start screen, outlives it
        KopflosSpeicher speicher;
        std::unique_ptr<QWidget> fenster;
        if (fall == QLatin1String("trumpfbox")) {
            TrumpfBox box{"Karmin Tarnolo", "Computer bestimmt Rot zum Trumpf!", 7, false, "Rot"};
            fenster = std::make_unique<frmTrumpf>(box, b.trumpffarbe(7));
        } else if (fall.startsWith(QLatin1String("trumpfauswahl"))) {
            fenster =
                std::make_unique<frmAtout>(atoutInhalt(b, !fall.endsWith(QLatin1String("Grand"))), [] { return 2; });
        } else if (fall == QLatin1String("gewonnen") || fall == QLatin1String("verloren")) {
            // The two rows share the text and differ only in the figure shown.
            ErgebnisFenster f;
            f.text = "Du hast gewonnen!\n\nNeuer Zwischenstand: 2:0";
            f.figur = fall == QLatin1String("gewonnen") ? Figur::Gewonnen : Figur::Verloren;
            fenster = std::make_unique<abrech>(f, QStringLiteral("Karmin Tarnolo"),
                                               AbrechBilder{b.imgTarnIcon(), b.figur(1), b.figur(2)}, nullptr);
        } else if (fall == QLatin1String("startbildschirm")) {
            fenster = std::make_unique<frmStart>(opt, speicher, Fortsetzung{true, "Fortsetzen: 5. Spiel, 12:7"});
        } else if (fall == QLatin1String("info")) {
            fenster = std::make_unique<frmInfo>(QStringLiteral("Karmin Tarnolo"), QStringLiteral("1.0"));
        } else if (fall == QLatin1String("kontakt")) {
            fenster =
                std::make_unique<frmKontakt>(QStringLiteral("Karmin Tarnolo"), QStringLiteral("https://example.org"),
                                             QStringLiteral("post@example.org"));
        } else if (fall == QLatin1String("letzter Stich")) {
            fenster = std::make_unique<stichanz>(stich(), b.karte(stich().links), b.karte(stich().rechts));
        } else {
            // The remaining rows are the three ends of a match; "partie verloren", and any other
            // name reaching here, gives `Verloren`. Only a draw is marked as a deciding game.
            EndabrechnungFenster f;
            f.text = "Endstand: 31:26";
            f.bildTag = fall == QLatin1String("partie gewonnen") ? PartieAusgang::Gewonnen
                        : fall == QLatin1String("unentschieden") ? PartieAusgang::Unentschieden
                                                                 : PartieAusgang::Verloren;
            f.entscheidungsspiel = f.bildTag == PartieAusgang::Unentschieden;
            fenster = std::make_unique<Endabrechnung>(f, QStringLiteral("Karmin Tarnolo - Partie beendet"),
                                                      testhilfe::endBilder(b), nullptr, nullptr);
        }
        // Comparing with an empty list makes a failure print the unnamed controls.
        QCOMPARE(unbenannt(fenster.get()), QStringList());
    }

    // A message box reads its text and buttons; its symbol says what it means.
    void meldungenNennenIhrSymbol_data() {
        QTest::addColumn<int>("symbol");
        QTest::addColumn<QString>("name");
        QTest::newRow("frage") << int(QMessageBox::Question) << "Frage";
        QTest::newRow("information") << int(QMessageBox::Information) << "Information";
        QTest::newRow("warnung") << int(QMessageBox::Warning) << "Warnung";
        QTest::newRow("fehler") << int(QMessageBox::Critical) << "Fehler";
    }

    void meldungenNennenIhrSymbol() {
        QFETCH(int, symbol);
        QFETCH(QString, name);
        // Starts non-empty so that, if the handler never runs, the comparison below fails instead
        // of passing on an empty list.
        QStringList ohneNamen{QStringLiteral("not checked")};
        QString symbolName;
        testhilfe::beiModal<QMessageBox>([&](QMessageBox* box) {
            ohneNamen = testhilfe::unbenannt(box);
            // The icon is looked up by the object name Qt gives a message box's icon label.
            symbolName = testhilfe::zugangsName(box->findChild<QLabel*>(QStringLiteral("qt_msgboxex_icon_label")));
            // Closing the box lets the blocking call below return.
            box->reject();
        });
        // The data column holds the symbol as an int; a question goes through the yes/no call,
        // every other symbol is cast back and passed to `Meldung`.
        if (symbol == QMessageBox::Question) {
            JaNeinFrage(nullptr, QStringLiteral("Karmin Tarnolo"),
                        QStringLiteral("Möchtest Du Tarnolo wirklich beenden?"));
        } else {
            Meldung(nullptr, QStringLiteral("Karmin Tarnolo"), QStringLiteral("Die Datei fehlt."),
                    static_cast<QMessageBox::Icon>(symbol));
        }
        QCOMPARE(ohneNamen.join(QStringLiteral(", ")), QString());
        QCOMPARE(symbolName, name);
    }

    void dieFigurenSagenWasSieTun() {
        testhilfe::TestBilder b;
        // Each end of a match paired with the name its figure must read out.
        const struct {
            PartieAusgang tag;
            const char* name;
        } faelle[] = {{PartieAusgang::Gewonnen, "springende Figur"},
                      {PartieAusgang::Unentschieden, "Figur zuckt mit den Schultern"},
                      {PartieAusgang::Verloren, "weinende Figur"}};
        for (const auto& f : faelle) {
            EndabrechnungFenster fenster;
            fenster.bildTag = f.tag;
            Endabrechnung dialog(fenster, QStringLiteral("Karmin Tarnolo"), testhilfe::endBilder(b), nullptr, nullptr);
            QCOMPARE(name(dialog.Icon_Bild()), QString::fromUtf8(f.name));
        }
        ErgebnisFenster f;
        f.figur = Figur::Gewonnen;
        // A won round shows two figures: the second must read as cheering, the first as weeping.
        abrech gewonnen(f, QStringLiteral("Karmin Tarnolo"), {b.imgTarnIcon(), b.figur(1), b.figur(2)}, nullptr);
        QCOMPARE(name(gewonnen.figur(2)), QStringLiteral("jubelnde Figur"));
        QCOMPARE(name(gewonnen.figur(1)), QStringLiteral("weinende Figur"));
    }

    void trumpfboxNenntIhrSymbol() {
        testhilfe::TestBilder b;
        // Trump 8 is Grün here; the picture must read as its trump colour, the text label as its
        // sentence.
        frmTrumpf box({"Karmin Tarnolo", "Du musst Grün bedienen!", 8, false, "Grün"}, b.trumpffarbe(8));
        QCOMPARE(name(box.imgTrumpf()), QStringLiteral("Grün"));
        QCOMPARE(name(box.labTrumpfText()), QStringLiteral("Du musst Grün bedienen!"));
    }

    void dieTrumpfauswahlIstEineWahlUnterFuenf() {
        testhilfe::TestBilder b;
        // The suggestion callback returns 4, the index of Eicheln in the names below.
        frmAtout fenster(atoutInhalt(b, true), [] { return 4; });
        fenster.show();
        const QStringList namen = {"Trumpf-Vorschlag", "Schellen", "Rot", "Grün", "Eicheln", "Grand"};
        // Slot 0 is a plain button; slots 1 to 5 are checkable radio buttons, and none is checked
        // when the window opens.
        for (int i = 0; i <= 5; ++i) {
            QAccessibleInterface* knopf = zugang(fenster.imgKnopf(i));
            QCOMPARE(knopf->text(QAccessible::Name), namen.at(i));
            QCOMPARE(knopf->role(), i == 0 ? QAccessible::Button : QAccessible::RadioButton);
            QCOMPARE(knopf->state().checkable, i != 0);
            QVERIFY(!knopf->state().checked);
        }
        // Collects the checked indices among the five trumps; a one-element list shows the choice
        // is exclusive.
        const auto gewaehlt = [&fenster] {
            QList<int> liste;
            for (int i = 1; i <= 5; ++i) {
                if (zugang(fenster.imgKnopf(i))->state().checked) {
                    liste << i;
                }
            }
            return liste;
        };
        // Clicking Rot checks it alone.
        testhilfe::klicken(fenster.imgKnopf(2));
        QCOMPARE(gewaehlt(), QList<int>{2});
        // Clicking the suggestion checks trump 4 and clears Rot; OK then reads as the trump it
        // would confirm.
        testhilfe::klicken(fenster.imgKnopf(0)); // the suggestion: Eicheln
        QCOMPARE(gewaehlt(), QList<int>{4});
        QCOMPARE(name(fenster.cmdOK()), QStringLiteral("Eicheln"));
    }

    void dieKartenDesLetztenStichs() {
        testhilfe::TestBilder b;
        stichanz fenster(stich(), b.karte(stich().links), b.karte(stich().rechts));
        // The left place is read by its card's name, with its owner as the description; the right
        // one is named after its card.
        QAccessibleInterface* links = zugang(fenster.KartenPlatz(1));
        QCOMPARE(links->text(QAccessible::Name), QStringLiteral("Herz Ass"));
        QCOMPARE(links->text(QAccessible::Description), QStringLiteral("Computer's Karte"));
        QCOMPARE(name(fenster.KartenPlatz(2)), QStringLiteral("Herz Zehn"));
    }
};

QTEST_MAIN(TestDialognamen)
#include "test_dialognamen.moc"
