// The announcement box, both result windows and the last-trick window: what
// they show, how their size follows the text, which button reports which
// DialogErgebnis, and the last trick shown from inside a result window.

#include "fixtures/dialog_hilfen.h"

#include "cardcontrol/karte92136.h"
#include "ui/dialogs/abrech.h"
#include "ui/dialogs/atoutknopf.h"
#include "ui/dialogs/endabrechnung.h"
#include "ui/dialogs/frmatout.h"
#include "ui/dialogs/frmoptionen.h"
#include "ui/dialogs/frmrueckseiten.h"
#include "ui/dialogs/frmtrumpf.h"
#include "ui/dialogs/stichanz.h"

#include <QCloseEvent>
#include <QLabel>
#include <QMainWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QWindow>
#include <QtTest/qtestspontaneevent.h>

using namespace tarnolo;

namespace {

// The short result text, used as the default whenever a test does not care about size.
const std::string kSpielText = "Du hast einfach gewonnen!\n\nDu erhältst 2 Punkte.\n\nNeuer Zwischenstand: 12:8\n\n"
                               "Partie endet bei 30 Punkten.";
// One line long enough to reach past the rightmost button, so the window must widen to the text
// rather than to its buttons.
const std::string kLangerText = "Du hast den GRAND mit SCHWARZ gewonnen! Und dazu noch eine sehr lange Zeile, "
                                "die weit über die Knöpfe hinausreicht.\n\nNeuer Zwischenstand: 31:26";

// Delivers a close event marked spontaneous, as one from the window system would be. This is the
// title-bar close in the "Titelleiste" rows, unlike close() called from code.
void spontanSchliessen(QWidget* fenster) {
    QCloseEvent ereignis;
    QSpontaneKeyEvent::setSpontaneous(&ereignis);
    qApp->notify(fenster, &ereignis);
}

LetzterStichFenster stichInhalt() {
    LetzterStichFenster f;
    f.titel = "Tarnolo 5. Stich";
    f.links = Bild::karte(14);
    f.rechts = Bild::karte(13);
    f.nameLinks = "Computer's Karte";
    f.nameRechts = "Deine Karte";
    f.info = "Computer kam raus.\nStich ging an Dich.";
    return f;
}

// The defaults give a result window with no figure, the last-trick button shown and stichInhalt()
// as the trick behind it.
ErgebnisFenster ergebnis(const std::string& text = kSpielText, Figur figur = Figur::Keine, bool letzterStich = true) {
    ErgebnisFenster f;
    f.titel = "Karmin Tarnolo";
    f.text = text;
    f.figur = figur;
    f.letzterStich = letzterStich;
    f.stich = stichInhalt();
    return f;
}

EndabrechnungFenster endstand(PartieAusgang tag = PartieAusgang::Gewonnen, bool letzterStich = true,
                              bool entscheidung = false) {
    EndabrechnungFenster f;
    f.titel = "Karmin Tarnolo - Partie beendet";
    // The text ends with a line feed on purpose: endabrechnungZeigtText checks that the label
    // shows it without that last feed.
    f.text = "Gratulation!\nDiese Partie hast Du gewonnen!\nEndstand: 31:26\n\nDas letzte Spiel hattest Du "
             "einfach gewonnen!\nDu hast dafür 2 Punkte erhalten.\n";
    f.bildTag = tag;
    f.letzterStich = letzterStich;
    f.entscheidungsspiel = entscheidung;
    f.stich = stichInhalt();
    return f;
}

AbrechBilder abrechBilder() {
    testhilfe::TestBilder b;
    // The order is icon, then figure 1, then figure 2; abrech's figur(1) and figur(2) show the
    // second and third of these.
    return {b.imgTarnIcon(), b.figur(1), b.figur(2)};
}

/// How a modal window is framed, taken while it is open.
struct Rahmen {
    // The runtime class name includes the namespace, so the cases compare against names like
    // "tarnolo::frmAtout".
    QString klasse;
    Qt::WindowFlags flags;
    bool modal = false;
    QWindow* ueber = nullptr; ///< the window it belongs to (and is minimised with)
};

Rahmen rahmenVon(QWidget* fenster) {
    // A widget with no native window yet has no handle; ueber is then null and will not match the
    // expected owner.
    return {QString::fromLatin1(fenster->metaObject()->className()), fenster->windowFlags(), fenster->isModal(),
            fenster->windowHandle() != nullptr ? fenster->windowHandle()->transientParent() : nullptr};
}

/// Takes the frame of the next modal window of type T and closes it.
template <typename T> void rahmenNehmen(Rahmen& rahmen) {
    testhilfe::beiModal<T>([&rahmen](T* f) {
        rahmen = rahmenVon(f);
        // Closing it with done lets the blocking call that opened it return to the test.
        f->done(QDialog::Accepted);
    });
}

bool gleichesBild(const QPixmap& a, const QPixmap& b) {
    // A null first picture counts as different even from another null, so a label that shows
    // nothing never passes.
    return !a.isNull() && a.toImage() == b.toImage();
}

/// The edges the result windows fit themselves to.
void pruefeEinpassung(QDialog* fenster, QLabel* text, const std::vector<QPushButton*>& knoepfe) {
    for (QPushButton* k : knoepfe) {
        if (!k->isHidden()) {
            // geometry().bottom() is the last row the text covers, so +1 is the first row below
            // it. Every shown button must start 20 pixels further down: text ending at row 99 puts
            // buttons at y 120.
            QCOMPARE(k->y(), text->geometry().bottom() + 1 + 20);
        }
    }
    int unten = 0;
    for (QPushButton* k : knoepfe) {
        // Hidden buttons still count here, so the window keeps room for a button the flow leaves
        // out.
        unten = std::max(unten, k->geometry().bottom() + 1);
    }
    // The window ends 12 pixels below the lowest button: a button ending at row 142 gives unten
    // 143 and a height of 155.
    QCOMPARE(fenster->height(), unten + 12);
    // Every line of the text and every button lie inside.
    QVERIFY(text->geometry().right() < fenster->width());
    // The label keeps its full preferred width, so no line of the text is cut or wrapped.
    QCOMPARE(text->sizeHint().width(), text->width());
    for (QPushButton* k : knoepfe) {
        QVERIFY(k->geometry().right() < fenster->width());
    }
}

} // namespace

class TestDialoge : public QObject {
    Q_OBJECT

private slots:
    // The announcement box.

    void trumpfBoxZeigtTextSymbolUndTitel() {
        // The last field turns on the self-closing timer; the guidance box in trumpfBoxWartetAufOk
        // passes false and finds the timer stopped.
        TrumpfBox box{"Karmin Tarnolo", "Computer bestimmt Eicheln zum Trumpf!", 9, true};
        testhilfe::TestBilder bilder;
        frmTrumpf f(box, bilder.trumpffarbe(9));
        QCOMPARE(f.windowTitle(), QStringLiteral("Karmin Tarnolo"));
        QCOMPARE(f.labTrumpfText()->text(), QStringLiteral("Computer bestimmt Eicheln zum Trumpf!"));
        QVERIFY(gleichesBild(f.imgTrumpf()->pixmap(), bilder.trumpffarbe(9)));
        QVERIFY(f.cmdOK()->isDefault());
        QCOMPARE(f.Timer1()->interval(), 1500);
    }

    void trumpfBoxSchliesstSichSelbst() {
        TrumpfBox box{"Karmin Tarnolo", "Computer spielt Grand!", 5, true};
        frmTrumpf f(box, QPixmap());
        QVERIFY(f.Timer1()->isActive());
        // Should the timer fail, a click ends the wait and the check below fails.
        QTimer::singleShot(20000, &f, [&f] { f.cmdOK()->click(); });
        QCOMPARE(f.exec(), int(QDialog::Accepted));
        QVERIFY(f.vomTimerGeschlossen());
    }

    void trumpfBoxWartetAufOk_data() {
        QTest::addColumn<int>("taste");
        QTest::newRow("OK") << 0;
        QTest::newRow("Enter") << int(Qt::Key_Return);
        QTest::newRow("Escape") << int(Qt::Key_Escape);
    }
    void trumpfBoxWartetAufOk() {
        QFETCH(int, taste);
        TrumpfBox box{"Karmin Tarnolo", "Du mußt Herz bedienen!", 2, false};
        frmTrumpf f(box, QPixmap());
        QVERIFY(!f.Timer1()->isActive());
        // A zero-delay single shot runs only once exec has started its event loop, so the dialog
        // is already visible when the key or click reaches it. A taste of 0 means clicking OK.
        QTimer::singleShot(0, &f, [&f, taste] {
            QVERIFY(f.isVisible());
            if (taste == 0) {
                f.cmdOK()->click();
            } else {
                QTest::keyClick(&f, static_cast<Qt::Key>(taste));
            }
        });
        f.exec();
        QVERIFY(!f.isVisible());
        QVERIFY(!f.vomTimerGeschlossen());
    }

    // The game result window.

    void ergebnisZeigtTextUndFigur_data() {
        QTest::addColumn<int>("figur");
        QTest::newRow("keine") << 0;
        QTest::newRow("traurig") << 1;
        QTest::newRow("froh") << 2;
    }
    void ergebnisZeigtTextUndFigur() {
        QFETCH(int, figur);
        // The int from the data row becomes a Figur: 0 shows neither figure, 1 only figur(1), 2
        // only figur(2).
        abrech f(ergebnis(kSpielText, static_cast<Figur>(figur)), QStringLiteral("Karmin Tarnolo"), abrechBilder(), {});
        QCOMPARE(f.windowTitle(), QStringLiteral("Karmin Tarnolo"));
        QCOMPARE(f.infofeld()->text().toStdString(), kSpielText);
        QCOMPARE(f.figur(1)->isVisibleTo(&f), figur == 1);
        QCOMPARE(f.figur(2)->isVisibleTo(&f), figur == 2);
        QCOMPARE(f.cmdWeiter()->text(), QStringLiteral("&Partie fortsetzen"));
        QVERIFY(f.cmdWeiter()->isDefault());
        // No close button in the title bar; the window is left only through its own buttons or
        // keys.
        QVERIFY(!(f.windowFlags() & Qt::WindowCloseButtonHint));
    }

    void ergebnisPasstSichDemTextAn() {
        abrech kurz(ergebnis(), QStringLiteral("T"), abrechBilder(), {});
        pruefeEinpassung(&kurz, kurz.infofeld(), {kurz.cmdLetzterStich(), kurz.cmdWeiter()});

        abrech lang(ergebnis(kLangerText), QStringLiteral("T"), abrechBilder(), {});
        pruefeEinpassung(&lang, lang.infofeld(), {lang.cmdLetzterStich(), lang.cmdWeiter()});
        // The text reaches beyond "&Partie fortsetzen": the window ends 20 pixels after it.
        QVERIFY(lang.infofeld()->geometry().right() > lang.cmdWeiter()->geometry().right());
        // The window ends 20 pixels after the text: text ending at column 379 gives a width of
        // 400.
        QCOMPARE(lang.width(), lang.infofeld()->geometry().right() + 1 + 20);
    }

    // "&Nochmal mit diesen Karten" closes the window with its own answer;
    // the flow leaves it out where no deal can follow.
    void ergebnisNochmal() {
        abrech f(ergebnis(), QStringLiteral("T"), abrechBilder(), {});
        QCOMPARE(f.cmdNochmal()->text(), QStringLiteral("&Nochmal mit diesen Karten"));
        QVERIFY(f.cmdNochmal()->isVisibleTo(&f));
        pruefeEinpassung(&f, f.infofeld(), {f.cmdLetzterStich(), f.cmdNochmal(), f.cmdWeiter()});
        QTimer::singleShot(0, &f, [&f] { f.cmdNochmal()->click(); });
        // exec returns the chosen ErgebnisKnopf as its int, and DialogErgebnis holds the same
        // value afterwards.
        QCOMPARE(f.exec(), static_cast<int>(ErgebnisKnopf::Nochmal));
        QCOMPARE(f.DialogErgebnis(), ErgebnisKnopf::Nochmal);

        ErgebnisFenster ohne = ergebnis();
        // With nochmal off, the button is hidden while the other checks stay the same.
        ohne.nochmal = false;
        abrech g(ohne, QStringLiteral("T"), abrechBilder(), {});
        QVERIFY(!g.cmdNochmal()->isVisibleTo(&g));
    }

    void ergebnisOhneLetztenStich() {
        abrech f(ergebnis(kSpielText, Figur::Keine, false), QStringLiteral("T"), abrechBilder(), {});
        QVERIFY(!f.cmdLetzterStich()->isVisibleTo(&f));
        QVERIFY(f.cmdWeiter()->isVisibleTo(&f));
    }

    void ergebnisKnoepfe_data() {
        QTest::addColumn<int>("weg");
        QTest::newRow("Partie fortsetzen") << 0;
        QTest::newRow("Enter") << 1;
        QTest::newRow("Escape") << 2;
        QTest::newRow("Titelleiste") << 3;
    }
    void ergebnisKnoepfe() {
        QFETCH(int, weg);
        abrech f(ergebnis(), QStringLiteral("T"), abrechBilder(), {});
        QTimer::singleShot(0, &f, [&f, weg] {
            switch (weg) {
            case 0:
                f.cmdWeiter()->click();
                break;
            case 1:
                QTest::keyClick(&f, Qt::Key_Return);
                break;
            case 2:
                QTest::keyClick(&f, Qt::Key_Escape);
                break;
            default:
                spontanSchliessen(&f);
            }
        });
        // All four ways out (button, Enter, Escape and the title bar) end with code 1 and
        // Fortsetzen, so none of them skips ahead.
        QCOMPARE(f.exec(), 1);
        QCOMPARE(f.DialogErgebnis(), ErgebnisKnopf::Fortsetzen);
    }

    void ergebnisLetzterStichBleibtOffen() {
        int gezeigt = 0;
        // The callback passed last is called when the last-trick button is clicked. The window
        // stays open and DialogErgebnis reads NeuePartie until Weiter ends it.
        abrech f(ergebnis(), QStringLiteral("T"), abrechBilder(), [&gezeigt] { ++gezeigt; });
        QTimer::singleShot(0, &f, [&f, &gezeigt] {
            f.cmdLetzterStich()->click();
            QCOMPARE(gezeigt, 1);
            QVERIFY(f.isVisible());
            QCOMPARE(f.DialogErgebnis(), ErgebnisKnopf::NeuePartie);
            f.cmdWeiter()->click();
        });
        QCOMPARE(f.exec(), 1);
    }

    // The match result window.

    void endabrechnungZeigtText() {
        const EndabrechnungFenster e = endstand();
        Endabrechnung f(e, QString::fromStdString(e.titel), testhilfe::endBilder(), {}, {});
        QCOMPARE(f.windowTitle(), QStringLiteral("Karmin Tarnolo - Partie beendet"));
        // The text as given, without the line feed at its end.
        QCOMPARE(f.info1()->text().toStdString() + "\n", e.text);
        QVERIFY(!f.cmdEntscheidung()->isVisibleTo(&f));
        QCOMPARE(f.cmdEntscheidung()->text(), QStringLiteral("&Entscheidungs-spiel"));
        QVERIFY(f.cmdNeu()->isDefault());
        QVERIFY(!(f.windowFlags() & Qt::WindowCloseButtonHint));
        // cmdEntscheidung is hidden here because entscheidungsspiel is false, yet it still takes
        // part in the bottom-edge check.
        pruefeEinpassung(&f, f.info1(), {f.cmdNeu(), f.cmdLetzterStich(), f.cmdBeenden(), f.cmdEntscheidung()});
    }

    void endabrechnungOhneLetztenStich() {
        Endabrechnung mit(endstand(PartieAusgang::Gewonnen, true), QStringLiteral("T"), testhilfe::endBilder(), {}, {});
        Endabrechnung ohne(endstand(PartieAusgang::Gewonnen, false), QStringLiteral("T"), testhilfe::endBilder(), {},
                           {});
        QVERIFY(!ohne.cmdLetzterStich()->isVisibleTo(&ohne));
        // Without the last-trick button, Beenden moves into the exact place that button has in the
        // window that keeps it.
        QCOMPARE(ohne.cmdBeenden()->geometry(), mit.cmdLetzterStich()->geometry());
    }

    void endabrechnungKnoepfe_data() {
        QTest::addColumn<int>("weg");
        QTest::addColumn<int>("ergebnis");
        // Each row pairs a way out with the int both exec and DialogErgebnis must give: 3 for a
        // new match by button, Enter, Escape or title bar; 99 for the decision game; 2 for
        // quitting after a Yes.
        QTest::newRow("Neue Partie") << 0 << 3;
        QTest::newRow("Enter") << 1 << 3;
        QTest::newRow("Escape") << 2 << 3;
        QTest::newRow("Titelleiste") << 3 << 3;
        QTest::newRow("Entscheidungsspiel") << 4 << 99;
        QTest::newRow("Beenden, Ja") << 5 << 2;
    }
    void endabrechnungKnoepfe() {
        QFETCH(int, weg);
        QFETCH(int, ergebnis);
        int fragen = 0;
        // The last callback is the quit question. It counts its calls and answers yes; only the
        // Beenden row may call it, and only once.
        Endabrechnung f(endstand(PartieAusgang::Unentschieden, true, true), QStringLiteral("T"), testhilfe::endBilder(),
                        {}, [&fragen] {
                            ++fragen;
                            return true;
                        });
        QTimer::singleShot(0, &f, [&f, weg] {
            switch (weg) {
            case 0:
                f.cmdNeu()->click();
                break;
            case 1:
                QTest::keyClick(&f, Qt::Key_Return);
                break;
            case 2:
                QTest::keyClick(&f, Qt::Key_Escape);
                break;
            case 3:
                spontanSchliessen(&f);
                break;
            case 4:
                f.cmdEntscheidung()->click();
                break;
            default:
                f.cmdBeenden()->click();
            }
        });
        QCOMPARE(f.exec(), ergebnis);
        QCOMPARE(static_cast<int>(f.DialogErgebnis()), ergebnis);
        QCOMPARE(fragen, weg == 5 ? 1 : 0);
        // Whatever way the window closed, its animation timer has stopped.
        QVERIFY(!f.Timer1()->isActive());
    }

    void endabrechnungBeendenNeinBleibtOffen() {
        int gezeigt = 0;
        // The quit question answers no. Beenden then leaves the window open with NichtBeendet, and
        // the last-trick button after it changes the answer to NeuePartie without closing.
        Endabrechnung f(
            endstand(), QStringLiteral("T"), testhilfe::endBilder(), [&gezeigt] { ++gezeigt; }, [] { return false; });
        QTimer::singleShot(0, &f, [&f, &gezeigt] {
            f.cmdBeenden()->click();
            QVERIFY(f.isVisible());
            QCOMPARE(f.DialogErgebnis(), ErgebnisKnopf::NichtBeendet);
            f.cmdLetzterStich()->click();
            QCOMPARE(gezeigt, 1);
            QVERIFY(f.isVisible());
            QCOMPARE(f.DialogErgebnis(), ErgebnisKnopf::NeuePartie);
            f.cmdNeu()->click();
        });
        QCOMPARE(f.exec(), 3);
    }

    void jumperSchritte_data() {
        QTest::addColumn<int>("tag");
        QTest::addColumn<QList<int>>("folge");
        // Starting from 0, tag 1 counts 1 to 5 and wraps to 0, tag 2 alternates 1 and 2, and tag 3
        // alternates 5 and 6. For example, with tag 1 the step after 5 is 0, then 1 again.
        QTest::newRow("gewonnen") << 1 << QList<int>{1, 2, 3, 4, 5, 0, 1, 2};
        QTest::newRow("unentschieden") << 2 << QList<int>{1, 2, 1, 2, 1};
        QTest::newRow("verloren") << 3 << QList<int>{5, 6, 5, 6, 5};
    }
    void jumperSchritte() {
        QFETCH(int, tag);
        QFETCH(QList<int>, folge);
        int z = 0;
        for (int erwartet : folge) {
            z = JumperSchritt(tag, z);
            QCOMPARE(z, erwartet);
        }
    }

    void endabrechnungAnimiertNachTag_data() {
        QTest::addColumn<int>("tag");
        QTest::newRow("gewonnen") << 1;
        QTest::newRow("unentschieden") << 2;
        QTest::newRow("verloren") << 3;
    }
    void endabrechnungAnimiertNachTag() {
        QFETCH(int, tag);
        testhilfe::TestBilder b;
        Endabrechnung f(endstand(static_cast<PartieAusgang>(tag)), QStringLiteral("T"), testhilfe::endBilder(), {}, {});
        QCOMPARE(f.Timer1()->interval(), 200);
        QVERIFY(f.Timer1()->isActive());
        // The outcome tag is stored as a property on the picture label, where the test reads it
        // back.
        QCOMPARE(f.Icon_Bild()->property("tag").toInt(), tag);
        // Timer1_Timer is called directly, so seven animation steps run without waiting 200 ms
        // each. After every step, the picture must be Jumper(z) for a won match and bild(z)
        // otherwise.
        for (int schritt = 0; schritt < 7; ++schritt) {
            f.Timer1_Timer();
            const int z = f.bildZaehler();
            const QPixmap erwartet = tag == 1 ? b.Jumper(z) : b.bild(z);
            QVERIFY2(gleichesBild(f.Icon_Bild()->pixmap(), erwartet), qPrintable(QString::number(z)));
        }
    }

    // The last-trick window.

    void letzterStichZeigtBeideKarten() {
        testhilfe::TestBilder b;
        const LetzterStichFenster s = stichInhalt();
        stichanz f(s, b.karte(s.links), b.karte(s.rechts));
        QCOMPARE(f.windowTitle(), QStringLiteral("Tarnolo 5. Stich"));
        QCOMPARE(f.txt_name(1)->text(), QStringLiteral("Computer's Karte"));
        QCOMPARE(f.txt_name(2)->text(), QStringLiteral("Deine Karte"));
        QCOMPARE(f.txt_info()->text(), QStringLiteral("Computer kam raus.\nStich ging an Dich."));
        QVERIFY(gleichesBild(f.KartenPlatz(1)->Picture(), b.karte(Bild::karte(14))));
        QVERIFY(gleichesBild(f.KartenPlatz(2)->Picture(), b.karte(Bild::karte(13))));
        // The left card sits above and to the left of the right one, each name lies above its
        // card, and the info text lies below the lower card.
        QVERIFY(f.KartenPlatz(1)->x() < f.KartenPlatz(2)->x());
        QVERIFY(f.KartenPlatz(1)->y() < f.KartenPlatz(2)->y());
        QVERIFY(f.txt_name(1)->geometry().bottom() < f.KartenPlatz(1)->y());
        QVERIFY(f.txt_name(2)->geometry().bottom() < f.KartenPlatz(2)->y());
        QVERIFY(f.txt_info()->y() > f.KartenPlatz(2)->geometry().bottom());
        QVERIFY(f.cmdOK()->isDefault());
        QVERIFY(f.windowFlags() & Qt::WindowCloseButtonHint);
        // The OK button lies wholly inside the window.
        QVERIFY(QRect(QPoint(), f.size()).contains(f.cmdOK()->geometry()));
    }

    void letzterStichSchliessen_data() {
        QTest::addColumn<int>("taste");
        QTest::newRow("OK") << 0;
        QTest::newRow("Enter") << int(Qt::Key_Return);
        QTest::newRow("Escape") << int(Qt::Key_Escape);
    }
    void letzterStichSchliessen() {
        QFETCH(int, taste);
        // Null pictures are enough here; only the closing is tested.
        stichanz f(stichInhalt(), QPixmap(), QPixmap());
        QTimer::singleShot(0, &f, [&f, taste] {
            if (taste == 0) {
                f.cmdOK()->click();
            } else {
                QTest::keyClick(&f, static_cast<Qt::Key>(taste));
            }
        });
        f.exec();
        QVERIFY(!f.isVisible());
    }

    // Through the dialog port.

    void portZeigtDenLetztenStichAusDemErgebnisfenster() {
        Spielstand st;
        Optionen opt;
        Zufall zufall;
        testhilfe::TestBilder bilder;
        QWidget haupt;
        Dialoge dialoge(&haupt, st, opt, zufall, bilder);
        QString gesehen;
        // The inner handler is registered inside the outer one, before the click that opens the
        // last-trick window, because that click blocks until the window closes. The result window
        // must still be open afterwards.
        testhilfe::beiModal<abrech>([&gesehen](abrech* f) {
            testhilfe::beiModal<stichanz>([&gesehen](stichanz* s) {
                gesehen = s->windowTitle() + QLatin1Char('|') + s->txt_info()->text();
                s->cmdOK()->click();
            });
            f->cmdLetzterStich()->click();
            QVERIFY(f->isVisible());
            f->cmdWeiter()->click();
        });
        // Weiter after viewing the last trick still gives Fortsetzen through the port.
        QCOMPARE(dialoge.spielErgebnis(ergebnis()), ErgebnisKnopf::Fortsetzen);
        QCOMPARE(gesehen, QStringLiteral("Tarnolo 5. Stich|Computer kam raus.\nStich ging an Dich."));
    }

    void portFragtVorDemBeenden_data() {
        QTest::addColumn<bool>("ja");
        QTest::newRow("Ja") << true;
        QTest::newRow("Nein") << false;
    }
    void portFragtVorDemBeenden() {
        QFETCH(bool, ja);
        Spielstand st;
        Optionen opt;
        Zufall zufall;
        testhilfe::TestBilder bilder;
        QWidget haupt;
        Dialoge dialoge(&haupt, st, opt, zufall, bilder);
        testhilfe::beiModal<Endabrechnung>([ja](Endabrechnung* f) {
            testhilfe::beiModal<QMessageBox>([ja](QMessageBox* box) {
                QCOMPARE(box->text(), QStringLiteral("Möchtest Du Tarnolo wirklich beenden?"));
                box->button(ja ? QMessageBox::Yes : QMessageBox::No)->click();
            });
            // On No, the match window stays open with NichtBeendet and is then left by Neu. So the
            // port returns Beenden only after Yes, and NeuePartie otherwise.
            f->cmdBeenden()->click();
            if (!ja) {
                QVERIFY(f->isVisible());
                QCOMPARE(f->DialogErgebnis(), ErgebnisKnopf::NichtBeendet);
                f->cmdNeu()->click();
            }
        });
        QCOMPARE(dialoge.endabrechnung(endstand()), ja ? ErgebnisKnopf::Beenden : ErgebnisKnopf::NeuePartie);
    }

    // Every window the game opens over the table: modal, tied to the window
    // it was opened from (so the window manager minimises it only together
    // with that window), without minimise and maximise buttons, and without
    // the close button where only its own buttons may close it.
    void jedesFensterOhneMinimierenUndMaximieren() {
        Spielstand st;
        Optionen opt;
        Zufall zufall;
        testhilfe::TestBilder bilder;
        QMainWindow haupt;
        haupt.show();
        QVERIFY(QTest::qWaitForWindowExposed(&haupt));
        Dialoge dialoge(&haupt, st, opt, zufall, bilder);

        // Each case names the expected class, whether the close button is offered, and an action.
        // The action registers the handler first and then makes the blocking port call that opens
        // the window.
        struct Fall {
            const char* klasse;
            bool schliessen; ///< offers the close button
            std::function<void(Rahmen&)> zeigen;
        };
        const Fall faelle[] = {
            {"QMessageBox", true,
             [&](Rahmen& r) {
                 rahmenNehmen<QMessageBox>(r);
                 dialoge.meldung("T", "Hinweis", MeldungsArt::Information);
             }},
            {"QMessageBox", true,
             [&](Rahmen& r) {
                 rahmenNehmen<QMessageBox>(r);
                 dialoge.frage("T", "Frage?");
             }},
            {"tarnolo::frmAtout", false,
             [&](Rahmen& r) {
                 // Closed by a choice: nothing else closes it.
                 testhilfe::beiModal<frmAtout>([&r](frmAtout* f) {
                     r = rahmenVon(f);
                     // Choosing button 1 and confirming with OK must make trumpfWahl return 1.
                     testhilfe::klicken(f->imgKnopf(1));
                     f->cmdOK()->click();
                 });
                 QCOMPARE(dialoge.trumpfWahl(), 1);
             }},
            {"tarnolo::frmTrumpf", true,
             [&](Rahmen& r) {
                 rahmenNehmen<frmTrumpf>(r);
                 dialoge.trumpfBox({"T", "Hinweis", 1, false});
             }},
            {"tarnolo::abrech", false,
             [&](Rahmen& r) {
                 rahmenNehmen<abrech>(r);
                 dialoge.spielErgebnis(ergebnis());
             }},
            {"tarnolo::Endabrechnung", false,
             [&](Rahmen& r) {
                 rahmenNehmen<Endabrechnung>(r);
                 dialoge.endabrechnung(endstand());
             }},
            {"tarnolo::stichanz", true,
             [&](Rahmen& r) {
                 rahmenNehmen<stichanz>(r);
                 dialoge.letzterStich(stichInhalt());
             }},
            {"tarnolo::frmOptionen", true,
             [&](Rahmen& r) {
                 rahmenNehmen<frmOptionen>(r);
                 dialoge.optionen(opt);
             }},
        };
        for (const Fall& f : faelle) {
            Rahmen r;
            f.zeigen(r);
            QCOMPARE(r.klasse, QString::fromLatin1(f.klasse));
            QVERIFY2(r.modal, f.klasse);
            QVERIFY2(!(r.flags & Qt::WindowMinimizeButtonHint), f.klasse);
            QVERIFY2(!(r.flags & Qt::WindowMaximizeButtonHint), f.klasse);
            QVERIFY2(bool(r.flags & Qt::WindowCloseButtonHint) == f.schliessen, f.klasse);
            // Every window opened from the port has the main window as its transient parent.
            QVERIFY2(r.ueber == haupt.windowHandle(), f.klasse);
        }

        // Windows opened from a window over the table belong to that one.
        Rahmen stich;
        QWindow* ergebnisFenster = nullptr;
        testhilfe::beiModal<abrech>([&](abrech* f) {
            // The handle is taken inside the handler, while the result window is open. The
            // last-trick window opened from it is expected to belong to it.
            ergebnisFenster = f->windowHandle();
            rahmenNehmen<stichanz>(stich);
            f->cmdLetzterStich()->click();
            f->cmdWeiter()->click();
        });
        dialoge.spielErgebnis(ergebnis());
        Rahmen rueckseiten;
        QWindow* optionenFenster = nullptr;
        testhilfe::beiModal<frmOptionen>([&](frmOptionen* f) {
            optionenFenster = f->windowHandle();
            rahmenNehmen<frmRueckseiten>(rueckseiten);
            f->cmdRueckseite()->click();
            // After the backs window has been opened and closed, the Command2 click is what lets
            // dialoge.optionen return here.
            f->Command2()->click();
        });
        dialoge.optionen(opt);
        // Windows opened from a dialog must belong to that dialog rather than to the main window,
        // and they keep the close button.
        for (const auto& [r, ueber] : {std::pair{stich, ergebnisFenster}, std::pair{rueckseiten, optionenFenster}}) {
            QVERIFY(ueber != nullptr);
            QCOMPARE(r.ueber, ueber);
            QVERIFY(r.modal);
            QVERIFY(!(r.flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
            QVERIFY(r.flags & Qt::WindowCloseButtonHint);
        }
    }

    void portMeldungUndFrage() {
        Spielstand st;
        Optionen opt;
        Zufall zufall;
        testhilfe::TestBilder bilder;
        // The port also works without a parent window.
        Dialoge dialoge(nullptr, st, opt, zufall, bilder);
        testhilfe::beiModal<QMessageBox>([](QMessageBox* box) {
            QCOMPARE(box->icon(), QMessageBox::Information);
            QCOMPARE(box->text(), QStringLiteral("Es wurde noch kein kompletter Stich gespielt"));
            QCOMPARE(box->windowTitle(), QStringLiteral("Karmin Tarnolo"));
            box->button(QMessageBox::Ok)->click();
        });
        dialoge.meldung("Karmin Tarnolo", "Es wurde noch kein kompletter Stich gespielt", MeldungsArt::Information);
        testhilfe::beiModal<QMessageBox>([](QMessageBox* box) {
            QCOMPARE(box->icon(), QMessageBox::Question);
            box->button(QMessageBox::Yes)->click();
        });
        // frage returns true for a Yes answer.
        QVERIFY(dialoge.frage("Karmin Tarnolo", "Möchtest Du die laufende Partie abbrechen?"));
    }
};

QTEST_MAIN(TestDialoge)
#include "test_dialoge.moc"
