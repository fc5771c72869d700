// Every control of the game's dialogs has a name a screen reader can read:
// buttons their captions, pictures what they show, the cards of the last
// trick their names; the five trumps of the trump choice are a choice of one.

#include "dialog_hilfen.h"

#include "game/ui/abrech.h"
#include "game/ui/endabrechnung.h"
#include "game/ui/frmtrumpf.h"
#include "game/ui/stichanz.h"
#include "settings/atoutknopf.h"
#include "settings/frmatout.h"

#include "cardcontrol/karte92136.h"

#include <QAccessible>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include <memory>

using namespace tarnolo;

namespace {

QAccessibleInterface* zugang(QObject* o) {
    return QAccessible::queryAccessibleInterface(o);
}
QString name(QObject* o) {
    return zugang(o)->text(QAccessible::Name);
}

// The visible controls below `i` that a screen reader would announce without
// a name: buttons, pictures, texts and input fields.
void unbenannteSammeln(QAccessibleInterface* i, QStringList& liste) {
    for (int k = 0; k < i->childCount(); ++k) {
        QAccessibleInterface* kind = i->child(k);
        if (kind == nullptr || kind->state().invisible) {
            continue;
        }
        static const QList<QAccessible::Role> rollen = {
            QAccessible::PushButton, QAccessible::Button,     QAccessible::RadioButton,  QAccessible::CheckBox,
            QAccessible::Graphic,    QAccessible::StaticText, QAccessible::EditableText, QAccessible::SpinBox,
            QAccessible::Slider,     QAccessible::ComboBox,   QAccessible::PageTab};
        if (rollen.contains(kind->role()) && kind->text(QAccessible::Name).trimmed().isEmpty()) {
            liste << QString::fromLatin1(kind->object()->metaObject()->className()) + QLatin1Char(' ') +
                         kind->object()->objectName();
        }
        unbenannteSammeln(kind, liste);
    }
}

QStringList unbenannt(QWidget* fenster) {
    fenster->show();
    QStringList liste;
    unbenannteSammeln(zugang(fenster), liste);
    return liste;
}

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

EndabrechnungBilder endBilder(const testhilfe::TestBilder& b) {
    EndabrechnungBilder bilder;
    for (int i = 0; i < 6; ++i) {
        bilder.Jumper.at(static_cast<std::size_t>(i)) = b.Jumper(i);
    }
    for (int i : {1, 2, 5, 6}) {
        bilder.bild.at(static_cast<std::size_t>(i)) = b.bild(i);
    }
    return bilder;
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
    void keinElementOhneNamen_data() {
        QTest::addColumn<QString>("fall");
        for (const char* fall : {"trumpfbox", "trumpfauswahl", "trumpfauswahl ohne Grand", "gewonnen", "verloren",
                                 "partie gewonnen", "unentschieden", "partie verloren", "letzter Stich"}) {
            QTest::newRow(fall) << QString::fromLatin1(fall);
        }
    }

    void keinElementOhneNamen() {
        QFETCH(QString, fall);
        testhilfe::TestBilder b;
        std::unique_ptr<QWidget> fenster;
        if (fall == QLatin1String("trumpfbox")) {
            TrumpfBox box{"Karmin Tarnolo", "Computer bestimmt Rot zum Trumpf!", 7, false, "Rot"};
            fenster = std::make_unique<frmTrumpf>(box, b.trumpffarbe(7));
        } else if (fall.startsWith(QLatin1String("trumpfauswahl"))) {
            fenster =
                std::make_unique<frmAtout>(atoutInhalt(b, !fall.endsWith(QLatin1String("Grand"))), [] { return 2; });
        } else if (fall == QLatin1String("gewonnen") || fall == QLatin1String("verloren")) {
            ErgebnisFenster f;
            f.text = "Du hast gewonnen!\n\nNeuer Zwischenstand: 2:0";
            f.figur = fall == QLatin1String("gewonnen") ? 2 : 1;
            fenster = std::make_unique<abrech>(f, QStringLiteral("Karmin Tarnolo"),
                                               AbrechBilder{b.imgTarnIcon(), b.figur(1), b.figur(2)}, nullptr);
        } else if (fall == QLatin1String("letzter Stich")) {
            fenster = std::make_unique<stichanz>(stich(), b.karte(stich().links), b.karte(stich().rechts));
        } else {
            EndabrechnungFenster f;
            f.text = "Endstand: 31:26";
            f.bildTag = fall == QLatin1String("partie gewonnen") ? 1 : fall == QLatin1String("unentschieden") ? 2 : 3;
            f.entscheidungsspiel = f.bildTag == 2;
            fenster = std::make_unique<Endabrechnung>(f, QStringLiteral("Karmin Tarnolo - Partie beendet"),
                                                      endBilder(b), nullptr, nullptr);
        }
        QCOMPARE(unbenannt(fenster.get()), QStringList());
    }

    void dieFigurenSagenWasSieTun() {
        testhilfe::TestBilder b;
        const struct {
            int tag;
            const char* name;
        } faelle[] = {{1, "springende Figur"}, {2, "Figur zuckt mit den Schultern"}, {3, "weinende Figur"}};
        for (const auto& f : faelle) {
            EndabrechnungFenster fenster;
            fenster.bildTag = f.tag;
            Endabrechnung dialog(fenster, QStringLiteral("Karmin Tarnolo"), endBilder(b), nullptr, nullptr);
            QCOMPARE(name(dialog.Icon_Bild()), QString::fromUtf8(f.name));
        }
        ErgebnisFenster f;
        f.figur = 2;
        abrech gewonnen(f, QStringLiteral("Karmin Tarnolo"), {b.imgTarnIcon(), b.figur(1), b.figur(2)}, nullptr);
        QCOMPARE(name(gewonnen.figur(2)), QStringLiteral("jubelnde Figur"));
        QCOMPARE(name(gewonnen.figur(1)), QStringLiteral("weinende Figur"));
    }

    void trumpfboxNenntIhrSymbol() {
        testhilfe::TestBilder b;
        frmTrumpf box({"Karmin Tarnolo", "Du musst Grün bedienen!", 8, false, "Grün"}, b.trumpffarbe(8));
        QCOMPARE(name(box.imgTrumpf()), QStringLiteral("Grün"));
        QCOMPARE(name(box.labTrumpfText()), QStringLiteral("Du musst Grün bedienen!"));
    }

    void dieTrumpfauswahlIstEineWahlUnterFuenf() {
        testhilfe::TestBilder b;
        frmAtout fenster(atoutInhalt(b, true), [] { return 4; });
        fenster.show();
        const QStringList namen = {"Trumpf-Vorschlag", "Schellen", "Rot", "Grün", "Eicheln", "Grand"};
        for (int i = 0; i <= 5; ++i) {
            QAccessibleInterface* knopf = zugang(fenster.imgKnopf(i));
            QCOMPARE(knopf->text(QAccessible::Name), namen.at(i));
            QCOMPARE(knopf->role(), i == 0 ? QAccessible::Button : QAccessible::RadioButton);
            QCOMPARE(knopf->state().checkable, i != 0);
            QVERIFY(!knopf->state().checked);
        }
        const auto gewaehlt = [&fenster] {
            QList<int> liste;
            for (int i = 1; i <= 5; ++i) {
                if (zugang(fenster.imgKnopf(i))->state().checked) {
                    liste << i;
                }
            }
            return liste;
        };
        testhilfe::klicken(fenster.imgKnopf(2));
        QCOMPARE(gewaehlt(), QList<int>{2});
        testhilfe::klicken(fenster.imgKnopf(0)); // the suggestion: Eicheln
        QCOMPARE(gewaehlt(), QList<int>{4});
        QCOMPARE(name(fenster.cmdOK()), QStringLiteral("Eicheln"));
    }

    void dieKartenDesLetztenStichs() {
        testhilfe::TestBilder b;
        stichanz fenster(stich(), b.karte(stich().links), b.karte(stich().rechts));
        QAccessibleInterface* links = zugang(fenster.KartenPlatz(1));
        QCOMPARE(links->text(QAccessible::Name), QStringLiteral("Herz Ass"));
        QCOMPARE(links->text(QAccessible::Description), QStringLiteral("Computer's Karte"));
        QCOMPARE(name(fenster.KartenPlatz(2)), QStringLiteral("Herz Zehn"));
    }
};

QTEST_MAIN(TestDialognamen)
#include "test_dialognamen.moc"
