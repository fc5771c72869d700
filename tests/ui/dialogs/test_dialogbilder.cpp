// Pictures of every dialog for review by eye, saved as PNG files into the
// folder "screenshots" of the build tree, drawn with the program's own
// pictures and the card faces beside the program.

#include "fixtures/dialog_hilfen.h"

#include "media/frmcontainer.h"
#include "media/kartenbilder.h"
#include "ui/dialogs/abrech.h"
#include "ui/dialogs/atoutknopf.h"
#include "ui/dialogs/beendenfrage.h"
#include "ui/dialogs/endabrechnung.h"
#include "ui/dialogs/frmatout.h"
#include "ui/dialogs/frmtrumpf.h"
#include "ui/dialogs/stichanz.h"

#include <QAbstractButton>
#include <QFileInfo>
#include <QMessageBox>

#include <memory>

using namespace tarnolo;

namespace {

/// The program's own pictures and card faces, as the game shows them.
class Bilder : public DialogBilder {
public:
    // Each picture comes straight from the shared frmContainer instance, so the shots show the
    // same pictures the game draws with.
    QPixmap trumpffarbe(int index) const override { return lager().trumpffarbe(index); }
    QPixmap imgGrandAus() const override { return lager().imgGrandAus(); }
    QPixmap imgTrumpfHilfe(int kartensatz) const override { return lager().imgTrumpfHilfe(kartensatz); }
    QPixmap imgTarnIcon() const override { return lager().imgTarnIcon(); }
    QPixmap figur(int nummer) const override { return lager().figur(nummer); }
    QPixmap Jumper(int nummer) const override { return lager().Jumper(nummer); }
    QPixmap bild(int nummer) const override { return lager().bild(nummer); }
    // A Bild of kind Karte takes its face from the French set by b.wert; any other kind takes the
    // card back numbered b.wert from the container.
    QPixmap karte(const Bild& b) const override {
        return b.art == Bild::Art::Karte ? faces().gesicht(b.wert) : lager().ImgDeckblatt(b.wert);
    }

private:
    static const frmContainer& lager() { return frmContainer::instanz(); }
    // The card faces are loaded once, on the first call, into a function-local static and kept for
    // every later shot; reports from loading go to a handler that drops them.
    static const Kartenbildspeicher& faces() {
        static Kartenbildspeicher speicher = [] {
            Kartenbildspeicher s;
            s.meldungSetzen([](const QString&, const QString&) {});
            s.laden(Kartenbildspeicher::kFranzoesisch);
            return s;
        }();
        return speicher;
    }
};

// Shows the window, makes it the active one and waits until it is both exposed and active before
// saving it under name. A failed check returns from this helper only, but QtTest still records the
// failure against the running test.
void foto(QWidget* fenster, const QString& name) {
    fenster->show();
    QApplication::setActiveWindow(fenster);
    QVERIFY(QTest::qWaitForWindowExposed(fenster));
    QVERIFY(QTest::qWaitForWindowActive(fenster));
    QVERIFY2(testhilfe::bildschirmfoto(fenster, name), qPrintable(name));
}

// Slot 0 holds the help picture of card set 1, and slots 1 to 5 hold trumpffarbe(1..5) beside the
// names Karo to Grand. The empty first name pairs with the help picture, and grand decides whether
// Grand may be chosen.
AtoutInhalt atoutInhalt(const Bilder& b, bool grand) {
    AtoutInhalt inhalt;
    inhalt.bilder[0] = b.imgTrumpfHilfe(1);
    const std::array<QString, 6> namen{QString(), "Karo", "Herz", "Pik", "Kreuz", "Grand"};
    for (int i = 1; i <= 5; ++i) {
        inhalt.bilder.at(static_cast<std::size_t>(i)) = b.trumpffarbe(i);
    }
    inhalt.namen = namen;
    inhalt.grandAus = b.imgGrandAus();
    inhalt.grandErlaubt = grand;
    return inhalt;
}

// The same last trick that stichInhalt in the dialog tests builds: card 14 on the left, card 13 on
// the right.
LetzterStichFenster stich() {
    return {"Tarnolo 5. Stich", Bild::karte(14), Bild::karte(13),
            "Computer's Karte", "Deine Karte",   "Computer kam raus.\nStich ging an Dich."};
}

} // namespace

class TestDialogbilder : public QObject {
    Q_OBJECT

private slots:
    void trumpfauswahl() {
        Bilder b;
        frmAtout offen(atoutInhalt(b, true), [] { return 2; });
        foto(&offen, "dialog_frmatout_offen");
        // The second window is shown before the click so that imgKnopf(0) is on screen when it is
        // pressed. It is then photographed with that choice made and Grand not allowed.
        frmAtout gewaehlt(atoutInhalt(b, false), [] { return 2; });
        gewaehlt.show();
        testhilfe::klicken(gewaehlt.imgKnopf(0));
        foto(&gewaehlt, "dialog_frmatout_herz_ohne_grand");
    }

    void trumpfbox() {
        Bilder b;
        // The icon index in the TrumpfBox (4, then 2) matches the trumpffarbe picture passed
        // beside it, so the shot pairs the text with its own symbol.
        frmTrumpf ansage({"Karmin Tarnolo", "Computer bestimmt Kreuz zum Trumpf!", 4, false}, b.trumpffarbe(4));
        foto(&ansage, "dialog_frmtrumpf_ansage");
        frmTrumpf hinweis({"Karmin Tarnolo", "Du mußt Herz bedienen!", 2, false}, b.trumpffarbe(2));
        foto(&hinweis, "dialog_frmtrumpf_hinweis");
    }

    void spielergebnis() {
        Bilder b;
        ErgebnisFenster f;
        f.text = "Du hast dein Spiel gewonnen!\nKreuz mit zwei, Spiel drei, Schneider vier\n\nDu erhältst somit\n"
                 "4 mal 12(Kreuz) = 48 Punkte.\n\nNeuer Zwischenstand: 48:0\n\nPartie endet bei 100 Punkten.";
        f.figur = Figur::Gewonnen;
        abrech gewonnen(f, "Karmin Tarnolo", {b.imgTarnIcon(), b.figur(1), b.figur(2)}, {});
        foto(&gewonnen, "dialog_abrech_gewonnen");
        // One ErgebnisFenster is reused. Setting letzterStich to false for the second shot hides
        // the last-trick button, which is what "abgekuerzt" names.
        f.text = "Du hast verloren!\n\nComputer erhält 2 Punkte.\n\nNeuer Zwischenstand: 0:2\n\n"
                 "Partie endet bei 30 Punkten.";
        f.figur = Figur::Verloren;
        f.letzterStich = false;
        abrech verloren(f, "Karmin Tarnolo", {b.imgTarnIcon(), b.figur(1), b.figur(2)}, {});
        foto(&verloren, "dialog_abrech_verloren_abgekuerzt");
    }

    void endabrechnung() {
        Bilder b;
        EndabrechnungBilder bilder;
        // All six Jumper pictures are filled, but bild only at 1, 2, 5 and 6. Those are the only
        // steps JumperSchritt gives for a drawn match (1, 2) and a lost one (5, 6).
        for (int i = 0; i < 6; ++i) {
            bilder.Jumper.at(static_cast<std::size_t>(i)) = b.Jumper(i);
        }
        for (int i : {1, 2, 5, 6}) {
            bilder.bild.at(static_cast<std::size_t>(i)) = b.bild(i);
        }
        EndabrechnungFenster f;
        f.text = "Diese Partie würde unentschieden enden!\nWie wär's mit einem Entscheidungsspiel?\n\n"
                 "Das letzte Spiel hattest Du einfach gewonnen!\nDu hast dafür 2 Punkte erhalten.\n";
        f.bildTag = PartieAusgang::Unentschieden;
        f.entscheidungsspiel = true;
        // Both callbacks are left empty because nothing is clicked; the window is only
        // photographed.
        Endabrechnung gleich(f, "Karmin Tarnolo - Partie beendet", bilder, {}, {});
        foto(&gleich, "dialog_endabrechnung_unentschieden");
        f.text = "Gratulation!\nDiese Partie hast Du gewonnen!\nEndstand: 31:26\n\n"
                 "Das letzte Spiel hattest Du SCHNEIDER gewonnen!\nDu hast dafür 3 Punkte erhalten.\n";
        f.bildTag = PartieAusgang::Gewonnen;
        f.entscheidungsspiel = false;
        f.letzterStich = false;
        Endabrechnung sieg(f, "Karmin Tarnolo - Partie beendet", bilder, {}, {});
        foto(&sieg, "dialog_endabrechnung_gewonnen_abgekuerzt");
    }

    void letzterStich() {
        Bilder b;
        const LetzterStichFenster s = stich();
        // The two card pictures are resolved through karte before the window is built, so stichanz
        // receives ready pixmaps.
        stichanz f(s, b.karte(s.links), b.karte(s.rechts));
        foto(&f, "dialog_stichanz");
    }

    void beendenFrage() {
        // The handler is registered before BeendenAbfrage runs, because that call blocks until its
        // box closes. It photographs the box and answers No, so the call must return false.
        testhilfe::beiModal<QMessageBox>([](QMessageBox* box) {
            QVERIFY(testhilfe::bildschirmfoto(box, "dialog_beenden"));
            box->button(QMessageBox::No)->click();
        });
        QVERIFY(!BeendenAbfrage(nullptr, "Karmin Tarnolo"));
    }
};

QTEST_MAIN(TestDialogbilder)
#include "test_dialogbilder.moc"
