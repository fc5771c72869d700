// The options command on the main window during a game: the three ways to
// open the dialog, what is stored, and what the table shows afterwards.

#include "fixtures/dialog_hilfen.h"

#include "app/programmstart.h"
#include "cardcontrol/karte92136.h"
#include "flow/kopflos.h"
#include "media/frmcontainer.h"
#include "media/kartenbilder.h"
#include "options/optionen.h"
#include "ui/dialogs/atoutknopf.h"
#include "ui/dialogs/frmatout.h"
#include "ui/dialogs/frmoptionen.h"
#include "ui/dialogs/frmrueckseiten.h"
#include "ui/dialogs/stichanz.h"
#include "ui/table/hfo.h"
#include "ui/table/namepanel.h"
#include "ui/table/symbolleiste.h"
#include "ui/table/tiprahmen.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include <memory>

using namespace tarnolo;

namespace {

/// The store in memory, remembering every write.
class MerkSpeicher : public KopflosSpeicher {
public:
    // Each write is kept as "key=value" in the order it happened, so a test can check both how
    // many were written and where a given key falls.
    std::vector<std::string> geschrieben;
    // Counts calls to synchronisieren; the tests expect one after OK with a change and none
    // otherwise.
    int syncs = 0;
    // The value goes to the base store first, so it can still be read back, and is then recorded.
    void schreiben(const std::string& schluessel, const std::string& wert) override {
        KopflosSpeicher::schreiben(schluessel, wert);
        geschrieben.push_back(schluessel + "=" + wert);
    }
    // Reports success without calling the base store; it only counts the call.
    bool synchronisieren() override {
        ++syncs;
        return true;
    }
};

/// Answers the game's own windows (trump choice, announcements, results) as a
/// player in a hurry; the options dialog, the back chooser and the last trick
/// are the test's.
class Antworter : public QObject {
public:
    // Polls every 20 ms instead of waiting for events, so a modal window opened inside another
    // window's event loop still gets answered.
    Antworter() {
        connect(&takt_, &QTimer::timeout, this, [] { antworten(); });
        takt_.start(20);
    }

private:
    // Looks only at the topmost modal widget. The test's own windows are left alone so that the
    // test's handlers can act on them.
    static void antworten() {
        QWidget* w = QApplication::activeModalWidget();
        if (w == nullptr || qobject_cast<frmOptionen*>(w) != nullptr || qobject_cast<frmRueckseiten*>(w) != nullptr ||
            qobject_cast<stichanz*>(w) != nullptr) {
            return;
        }
        // The trump choice is answered by pressing button 1 and then OK.
        if (auto* atout = qobject_cast<frmAtout*>(w)) {
            testhilfe::klicken(atout->imgKnopf(1));
            atout->cmdOK()->click();
            return;
        }
        // Any other window gets its first visible default button clicked. With no such button, a
        // QDialog is accepted; any other widget stays open.
        for (auto* knopf : w->findChildren<QPushButton*>()) {
            if (knopf->isDefault() && knopf->isVisible()) {
                knopf->click();
                return;
            }
        }
        if (auto* dialog = qobject_cast<QDialog*>(w)) {
            dialog->accept();
        }
    }
    QTimer takt_;
};

/// A started game with the human to move: no animation, back 2, French cards.
struct Partie {
    // Constructed before fenster and destroyed after it, since the window is built from this
    // store.
    MerkSpeicher speicher;
    std::unique_ptr<hfo> fenster;
    Antworter antworter;

    // Seeds the settings before the window exists, then clears the record so that tests see only
    // writes made after construction.
    Partie() {
        for (const auto& [schluessel, wert] : std::map<std::string, std::string>{
                 {"Animation", "False"}, {"RuecksZufall", "False"}, {"Rueckseite", "2"}, {"Anfang", "1"}}) {
            speicher.schreiben(schluessel, wert);
        }
        speicher.geschrieben.clear();
        fenster = std::make_unique<hfo>(speicher, 5);
        fenster->uhr().zeitfaktorSetzen(0.02);
    }

    Spielstand& st() const { return fenster->stand(); }
    Optionen& opt() const { return fenster->optionen(); }

    // Starts the program from the event loop, then waits up to 20 seconds for the human's turn;
    // returns false on timeout.
    bool starten() {
        // Queued with a zero timer so that ProgrammStarten runs inside qWaitFor's event
        // processing, where Antworter's timer can answer the dialogs it opens.
        QTimer::singleShot(0, fenster.get(), [this] { ProgrammStarten(*fenster); });
        return QTest::qWaitFor([this] { return menschAmZug(); }, 20000);
    }
    // All four conditions must hold before a test drives the table: a game has begun, the human is
    // to move, no animation runs, and no modal window is open.
    bool menschAmZug() const {
        return st().SpielNr >= 1 && st().SpielerAmZug == kMensch && !fenster->spiel().ablauf.AnimationLaeuft &&
               QApplication::activeModalWidget() == nullptr;
    }

    /// Opens the options by their menu entry; `bedienen` is the user.
    void optionen(std::function<void(frmOptionen*)> bedienen) {
        // Records whether the handler ran, so a menu entry that opens no dialog fails the test
        // instead of passing silently.
        bool gesehen = false;
        // Registered before the trigger, since the dialog opens during it.
        testhilfe::beiModal<frmOptionen>([&gesehen, bedienen](frmOptionen* f) {
            gesehen = true;
            bedienen(f);
        });
        fenster->aktion(Menue::m_einstellungen)->trigger();
        // On failure QVERIFY only returns from this helper; the calling test goes on to its own
        // checks.
        QVERIFY(gesehen);
    }

    // Collects the slots from 1 to kKarten whose status matches, in ascending order; the result is
    // empty when none match.
    std::vector<int> plaetze(int status) const {
        std::vector<int> s;
        for (int slot = 1; slot <= kKarten; ++slot) {
            if (st().KartenStatus[slot] == status) {
                s.push_back(slot);
            }
        }
        return s;
    }
};

// A null pixmap never matches, not even another null one, so an unset picture cannot pass as
// equal.
bool gleichesBild(const QPixmap& a, const QPixmap& b) {
    return !a.isNull() && a.toImage() == b.toImage();
}

// First switches to the tab that contains the named button, because a button on a hidden tab would
// not get the mouse click.
void klickeKnopf(frmOptionen* f, const char* name) {
    QAbstractButton* k = f->knopf(QString::fromUtf8(name));
    for (int i = 0; i < f->TabStrip1()->count(); ++i) {
        if (f->TabStrip1()->widget(i)->isAncestorOf(k)) {
            f->TabStrip1()->setCurrentIndex(i);
        }
    }
    // Clicks 8 pixels in from the left edge at half height, near where a check box or radio button
    // draws its indicator.
    QTest::mouseClick(k, Qt::LeftButton, {}, QPoint(8, k->height() / 2));
}

} // namespace

class TestOptionsbefehl : public QObject {
    Q_OBJECT

private slots:
    void dreiWegeZumDialog_data() {
        QTest::addColumn<QString>("weg");
        QTest::newRow("Menü") << "menue";
        QTest::newRow("Strg+O") << "taste";
        QTest::newRow("Symbol") << "symbol";
    }
    void dreiWegeZumDialog() {
        QFETCH(QString, weg);
        Partie p;
        QVERIFY(p.starten());
        QVERIFY(p.fenster->aktion(Menue::m_einstellungen)->isEnabled());
        QWidget* eltern = nullptr;
        // The parent is read while the dialog is open, then OK closes it; every one of the three
        // ways must give the main window as the parent.
        testhilfe::beiModal<frmOptionen>([&eltern](frmOptionen* f) {
            eltern = f->parentWidget();
            f->Command3()->click();
        });
        if (weg == QLatin1String("menue")) {
            p.fenster->aktion(Menue::m_einstellungen)->trigger();
        } else if (weg == QLatin1String("taste")) {
            // Ctrl+O reaches the window's shortcut only once the window is active.
            QApplication::setActiveWindow(p.fenster.get());
            QTest::keyClick(p.fenster.get(), Qt::Key_O, Qt::ControlModifier);
        } else {
            SymbolKnopf* symbol = p.fenster->picStatus()->imgSymbol(SymbolOptionen);
            QVERIFY(symbol->isEnabled());
            testhilfe::klicken(symbol, {10, 10});
        }
        // If the dialog never opened, eltern stays null and this comparison fails.
        QCOMPARE(eltern, static_cast<QWidget*>(p.fenster.get()));
    }

    // Nothing is written unless "OK" follows a change.
    void gespeichertWirdNurNachAenderungUndOk_data() {
        QTest::addColumn<bool>("aendern");
        QTest::addColumn<QString>("schliessen");
        QTest::addColumn<bool>("geschrieben");
        QTest::newRow("OK ohne Änderung") << false << "ok" << false;
        QTest::newRow("Abbrechen nach Änderung") << true << "abbrechen" << false;
        QTest::newRow("Schließfeld nach Änderung") << true << "schliessfeld" << false;
        QTest::newRow("OK nach Änderung") << true << "ok" << true;
    }
    void gespeichertWirdNurNachAenderungUndOk() {
        QFETCH(bool, aendern);
        QFETCH(QString, schliessen);
        QFETCH(bool, geschrieben);
        Partie p;
        QVERIFY(p.starten());
        // Writes made while starting the game are cleared, so only the dialog's own writes are
        // counted.
        p.speicher.geschrieben.clear();
        p.speicher.syncs = 0;
        p.optionen([&](frmOptionen* f) {
            if (aendern) {
                // Toggles chkSkat; OptSkatregeln starts off here, so a saved change turns it on.
                klickeKnopf(f, "chkSkat");
            }
            if (schliessen == QLatin1String("ok")) {
                f->Command3()->click();
            } else if (schliessen == QLatin1String("abbrechen")) {
                f->Command2()->click();
            } else {
                f->close();
            }
        });
        if (geschrieben) {
            // A save writes one entry per item of kOptionen, in a fixed order that puts the Skat
            // rule at index 10.
            QCOMPARE(p.speicher.geschrieben.size(), kOptionen.size());
            QCOMPARE(p.speicher.geschrieben[10], std::string("Skatregeln=-1"));
            QCOMPARE(p.speicher.syncs, 1);
            QVERIFY(p.opt().OptSkatregeln);
        } else {
            QVERIFY(p.speicher.geschrieben.empty());
            QCOMPARE(p.speicher.syncs, 0);
            QVERIFY(!p.opt().OptSkatregeln);
        }
    }

    // New names show on the table at once; a new back goes onto every
    // covered card at once and leaves the open ones alone. "Abbrechen" after
    // the same choices leaves names and backs as they were.
    void namenUndRueckseiteSofortAufDemTisch_data() {
        QTest::addColumn<bool>("ok");
        QTest::newRow("OK") << true;
        QTest::newRow("Abbrechen") << false;
    }
    void namenUndRueckseiteSofortAufDemTisch() {
        QFETCH(bool, ok);
        Partie p;
        QVERIFY(p.starten());
        // The slots are read before the dialog opens so the same cards are checked afterwards; the
        // test needs both covered and open cards.
        const std::vector<int> verdeckt = p.plaetze(kVerdeckt);
        const std::vector<int> offen = p.plaetze(kOffen);
        QVERIFY(!verdeckt.empty() && !offen.empty());
        // The pictures of the open cards are kept to show that a new back leaves them untouched.
        std::map<int, QImage> offenVorher;
        for (int s : offen) {
            offenVorher[s] = p.fenster->karten(s)->Picture().toImage();
        }
        p.speicher.geschrieben.clear();
        p.optionen([ok](frmOptionen* f) {
            f->txtName(1)->setText(QStringLiteral("Jürgen"));
            f->txtName(2)->setText(QStringLiteral("Grünspan"));
            f->TabStrip1()->setCurrentIndex(2);
            // The back chooser is modal inside the options dialog, so its handler is registered
            // before the button that opens it.
            testhilfe::beiModal<frmRueckseiten>([](frmRueckseiten* w) {
                // Picks back 5 by clicking inside its picture. The chooser's OK returns to the
                // options dialog, which then closes with OK or Cancel.
                QTest::mouseClick(static_cast<QWidget*>(w->imgRueckseite(5)), Qt::LeftButton, {}, QPoint(40, 60));
                w->cmdOK()->click();
            });
            f->cmdRueckseite()->click();
            (ok ? f->Command3() : f->Command2())->click();
        });
        // OK makes back 5 current; Cancel must keep the seeded back 2.
        const int rueckseite = ok ? 5 : 2;
        QCOMPARE(p.opt().OptRueckseite, rueckseite);
        for (int s : verdeckt) {
            QVERIFY2(gleichesBild(p.fenster->karten(s)->Picture(), frmContainer::instanz().ImgDeckblatt(rueckseite)),
                     qPrintable(QString::number(s)));
        }
        for (int s : offen) {
            QCOMPARE(p.fenster->karten(s)->Picture().toImage(), offenVorher[s]);
        }
        QCOMPARE(p.fenster->picRahmen(1)->spielerbez->text(),
                 ok ? QStringLiteral("Jürgen") : QStringLiteral("Anwender"));
        QCOMPARE(p.fenster->picRahmen(2)->spielerbez->text(),
                 ok ? QStringLiteral("Grünspan") : QStringLiteral("Computer"));
        // Only player 1's name is looked up among the writes. With OK it must be there; with
        // Cancel the record must be empty altogether.
        const bool gespeichert = std::find(p.speicher.geschrieben.begin(), p.speicher.geschrieben.end(),
                                           "Spieler1=Jürgen") != p.speicher.geschrieben.end();
        QCOMPARE(gespeichert, ok);
        if (ok) {
            QVERIFY(testhilfe::bildschirmfoto(p.fenster.get(), QStringLiteral("tisch_nach_optionen")));
        } else {
            QVERIFY(p.speicher.geschrieben.empty());
        }
    }

    // Whether the cards grow with the window shows as soon as the dialog
    // closes with "OK", and not after "Abbrechen".
    void kartenGroesseGiltSobaldDerDialogSchliesst() {
        Partie p;
        QVERIFY(p.starten());
        QVERIFY(p.opt().OptKartenGross);
        // A large window makes the layout factor exceed 1, so the grown and plain positions
        // differ.
        p.fenster->resize(1400, 900);
        QTRY_COMPARE(p.fenster->size(), QSize(1400, 900));
        const auto gross = tarnolo::TischAnordnenGross(p.fenster->tisch()->width(), p.fenster->tisch()->height());
        // Scales 92 by 136 by the layout's factor and rounds; for example, a factor of 1.5 gives
        // 138 by 204.
        const QSize gewachsen(qRound(92 * gross.abbildung.faktor), qRound(136 * gross.abbildung.faktor));
        QVERIFY(gewachsen.width() > 92);
        const auto lage = [&p](int s) { return QRect(p.fenster->karten(s)->pos(), p.fenster->karten(s)->size()); };
        const auto rechteck = [](const Punkt& ort, QSize groesse) {
            return QRect(QPoint(static_cast<int>(ort.x), static_cast<int>(ort.y)), groesse);
        };
        QCOMPARE(lage(25), rechteck(gross.fenster.karten[25], gewachsen));

        const auto kastenKlicken = [&p](bool ok) {
            p.optionen([ok](frmOptionen* f) {
                klickeKnopf(f, "chkKartenGross");
                (ok ? f->Command3() : f->Command2())->click();
            });
        };
        // Cancel after ticking must leave both the option and the layout unchanged.
        kastenKlicken(false);
        QVERIFY(p.opt().OptKartenGross);
        QCOMPARE(lage(25), rechteck(gross.fenster.karten[25], gewachsen));

        // OK after ticking turns grown cards off, writes "KartenGross=False" and moves the cards
        // to the plain layout.
        kastenKlicken(true);
        QVERIFY(!p.opt().OptKartenGross);
        QVERIFY(std::find(p.speicher.geschrieben.begin(), p.speicher.geschrieben.end(), "KartenGross=False") !=
                p.speicher.geschrieben.end());
        const auto klein = tarnolo::TischAnordnen(p.fenster->tisch()->width(), p.fenster->tisch()->height());
        for (const int s : {1, 9, 25, 32}) {
            QCOMPARE(lage(s), rechteck(klein.karten[s], QSize(92, 136)));
        }
        // The played-card spot follows the plain layout too; the empty size is used only to get
        // its corner.
        QCOMPARE(p.fenster->ausgespielte_karte(1)->pos(), rechteck(klein.ablage[1], {}).topLeft());
        QCOMPARE(p.fenster->picRahmen(1)->width(), 246);

        // A second tick with OK restores grown cards, and the played-card spot takes the grown
        // size as well.
        kastenKlicken(true);
        QVERIFY(p.opt().OptKartenGross);
        QCOMPARE(lage(25), rechteck(gross.fenster.karten[25], gewachsen));
        QCOMPARE(p.fenster->ausgespielte_karte(1)->size(), gewachsen);
    }

    // The windows over a grown table show their cards whole, at the plain
    // size drawn for the screen: the back chooser and the last trick. What
    // they show is taken while they are open and checked once they are
    // closed, so a failing check never leaves a modal window behind.
    void fensterUeberGrossemTischZeigenGanzeKarten() {
        Partie p;
        QVERIFY(p.starten());
        p.fenster->resize(1600, 1000);
        // Waits until the resize gives a factor above 1.5, so grown and plain drawing are clearly
        // apart.
        QTRY_VERIFY(p.fenster->abbildung().faktor > 1.5);
        const QSize plain(pikfeld::Karte92136::Breite, pikfeld::Karte92136::Hoehe);
        struct Gezeigt {
            QPixmap bild;
            QSize platz;
        };
        // Checks the count, that each widget has the plain size, and that each picture is plain in
        // logical size and plain times the window's device pixel ratio in pixels.
        const auto pruefen = [&p, plain](const std::vector<Gezeigt>& karten, std::size_t anzahl) {
            QCOMPARE(karten.size(), anzahl);
            for (const Gezeigt& k : karten) {
                QCOMPARE(k.platz, plain);
                QCOMPARE(k.bild.deviceIndependentSize(), QSizeF(plain));
                QCOMPARE(k.bild.size(), plain * p.fenster->devicePixelRatioF());
                // Drawn to the last pixel: the card's bottom edge is no gap.
                const QImage b = k.bild.toImage();
                // A non-zero alpha in the middle of the last row shows the card is drawn down to
                // its bottom edge.
                QVERIFY(qAlpha(b.pixel(b.width() / 2, b.height() - 1)) > 0);
            }
        };

        std::vector<Gezeigt> rueckseiten;
        // The eight backs are copied while the chooser is open; the options dialog is then
        // cancelled, so nothing is saved.
        p.optionen([&rueckseiten](frmOptionen* f) {
            testhilfe::beiModal<frmRueckseiten>([&rueckseiten](frmRueckseiten* w) {
                for (int i = 1; i <= 8; ++i) {
                    rueckseiten.push_back({w->imgRueckseite(i)->Picture(), w->imgRueckseite(i)->size()});
                }
                w->cmdOK()->click();
            });
            f->cmdRueckseite()->click();
            f->Command2()->click();
        });
        pruefen(rueckseiten, 8);
        // Stops here if the back checks failed, because a failing QCOMPARE only returns from the
        // pruefen lambda.
        if (QTest::currentTestFailed()) {
            return;
        }

        // Plays open cards one at a time until a trick has been taken, waiting after each until
        // the human is to move again.
        for (const int slot : p.plaetze(kOffen)) {
            if (p.st().StichZahl > 0) {
                break;
            }
            p.fenster->befehl([&p, slot] { p.fenster->spiel().KlickAufKarte(slot); });
            QVERIFY(QTest::qWaitFor([&p] { return p.menschAmZug(); }, 20000));
        }
        QVERIFY(p.st().StichZahl > 0);
        std::vector<Gezeigt> stich;
        // The last-trick window's two cards are copied and the window is closed before anything is
        // checked.
        testhilfe::beiModal<stichanz>([&stich](stichanz* w) {
            for (int i = 1; i <= 2; ++i) {
                stich.push_back({w->KartenPlatz(i)->Picture(), w->KartenPlatz(i)->size()});
            }
            w->cmdOK()->click();
        });
        p.fenster->aktion(Menue::m_letzter_stich)->trigger();
        pruefen(stich, 2);
    }

    void matchlaengeImTooltip() {
        Partie p;
        QVERIFY(p.starten());
        // Tab 1 holds the match-length field; its text is replaced with "1" by selecting all of it
        // and inserting.
        p.optionen([](frmOptionen* f) {
            f->TabStrip1()->setCurrentIndex(1);
            f->txtPunkte()->selectAll();
            f->txtPunkte()->insert(QStringLiteral("1"));
            f->Command3()->click();
        });
        // A match length of 1 gives the singular "Punkt" in the tooltip.
        QCOMPARE(p.fenster->picRahmen(1)->labGesamt->toolTip(), QStringLiteral("Partie endet bei 1 Punkt"));
    }

    // "Deutsch" in the middle of a game: the faces on the table stay French
    // until the next game deals with the German ones.
    void deutscheKartenErstImNaechstenSpiel() {
        // Two separate image stores, loaded with sets 1 and 2, supply the expected faces; laden
        // returns the set it loaded.
        Kartenbildspeicher franzoesisch;
        Kartenbildspeicher deutsch;
        QCOMPARE(franzoesisch.laden(1), 1);
        QCOMPARE(deutsch.laden(2), 2);
        Partie p;
        QVERIFY(p.starten());
        const int karte = p.plaetze(kOffen).front();
        QVERIFY(gleichesBild(p.fenster->karten(karte)->Picture(), franzoesisch.gesicht(p.st().KartenWert[karte])));
        p.optionen([](frmOptionen* f) {
            klickeKnopf(f, "optKartensatz(2)");
            f->Command3()->click();
        });
        QCOMPARE(p.opt().OptKartensatz, 2);
        // Only the option changes; the set in use stays 1 until the next deal.
        QCOMPARE(p.fenster->spiel().ablauf.GeladenerKartensatz, 1);
        QVERIFY(gleichesBild(p.fenster->karten(karte)->Picture(), franzoesisch.gesicht(p.st().KartenWert[karte])));

        // The new deal loads set 2, and the first open card then shows its German face.
        p.fenster->befehl([&p] { p.fenster->spiel().NeuesSpielGeben(); });
        QVERIFY(QTest::qWaitFor([&p] { return p.menschAmZug(); }, 20000));
        QCOMPARE(p.fenster->spiel().ablauf.GeladenerKartensatz, 2);
        const int neu = p.plaetze(kOffen).front();
        QVERIFY(gleichesBild(p.fenster->karten(neu)->Picture(), deutsch.gesicht(p.st().KartenWert[neu])));
    }

    void tastaturrahmenFolgtDerOption() {
        Partie p;
        QVERIFY(p.starten());
        QVERIFY(!p.fenster->tiprahmen()->isVisible());
        p.optionen([](frmOptionen* f) {
            // Ticking chkTastatur with OK shows the frame at once, standing on pile 9; a second
            // tick with OK hides it again.
            klickeKnopf(f, "chkTastatur");
            f->Command3()->click();
        });
        QVERIFY(p.fenster->tiprahmen()->isVisible());
        QCOMPARE(p.fenster->spiel().tastaturStapel(), 9);
        p.optionen([](frmOptionen* f) {
            klickeKnopf(f, "chkTastatur");
            f->Command3()->click();
        });
        QVERIFY(!p.fenster->tiprahmen()->isVisible());
    }
};

// QTEST_MAIN creates the application and runs each private slot in turn, once per data row where a
// slot has rows.
QTEST_MAIN(TestOptionsbefehl)
#include "test_optionsbefehl.moc"
