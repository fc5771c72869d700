// The main window: layout on screen, a click during a flight, and whole games
// played through the real window with the mouse. With TARNOLO_BILDER set to a
// folder, the test saves pictures of the table and its windows there.

#include "app/programmstart.h"
#include "cardcontrol/karte92136.h"
#include "fixtures/position.h"
#include "flow/kopflos.h"
#include "media/frmcontainer.h"
#include "media/klang.h"
#include "ui/dialogs/atoutknopf.h"
#include "ui/dialogs/frmatout.h"
#include "ui/table/hfo.h"
#include "ui/table/namepanel.h"
#include "ui/table/symbolleiste.h"

#include <QApplication>
#include <QDir>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

using namespace tarnolo;

namespace {

// Answers every modal window as a player in a hurry would: a trump by the
// first button, every other window by its default button.
class Antworter : public QObject {
public:
    explicit Antworter(std::function<void(QWidget*)> vorher = {}) : vorher_(std::move(vorher)) {
        connect(&takt_, &QTimer::timeout, this, [this] { antworten(); });
        takt_.start(20);
    }
    int antworten_ = 0;

private:
    void antworten() {
        QWidget* w = QApplication::activeModalWidget();
        if (w == nullptr) {
            return;
        }
        if (vorher_) {
            vorher_(w);
        }
        ++antworten_;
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
        if (auto* dialog = qobject_cast<QDialog*>(w)) {
            dialog->accept();
        }
    }
    QTimer takt_;
    std::function<void(QWidget*)> vorher_;
};

void bildSpeichern(QWidget* w, const QString& name) {
    const QString ordner = qEnvironmentVariable("TARNOLO_BILDER");
    if (ordner.isEmpty() || w == nullptr) {
        return;
    }
    QDir().mkpath(ordner);
    w->grab().save(ordner + QLatin1Char('/') + name + QStringLiteral(".png"));
}

} // namespace

class TestHfo : public QObject {
    Q_OBJECT

private slots:
    // The numbers themselves are tested on the pure arrangement; here the
    // window must put every element where the arrangement says for its size.
    void elementeLiegenWoDieAnordnungSieHinlegt() {
        KopflosSpeicher speicher;
        hfo fenster(speicher, 1);
        fenster.optionen().OptKartenGross = false;
        fenster.show();
        QVERIFY(QTest::qWaitForWindowExposed(&fenster));
        for (const QSize groesse : {QSize(1000, 700), QSize(1200, 1000)}) {
            fenster.resize(groesse);
            QTRY_COMPARE(fenster.size(), groesse);
            const auto a = tarnolo::TischAnordnen(fenster.tisch()->width(), fenster.tisch()->height());
            const auto punkt = [](const Punkt& p) { return QPoint(static_cast<int>(p.x), static_cast<int>(p.y)); };
            for (const int s : {1, 12, 16, 25, 32}) {
                QCOMPARE(fenster.karten(s)->pos(), punkt(a.karten[s]));
            }
            QCOMPARE(fenster.ausgespielte_karte(1)->pos(), punkt(a.ablage[1]));
            QCOMPARE(fenster.ausgespielte_karte(2)->pos(), punkt(a.ablage[2]));
            QCOMPARE(fenster.picRahmen(2)->pos(), punkt(a.panel[2]));
            QCOMPARE(fenster.karten(5)->size(), QSize(92, 136));
        }
    }

    // The window plays its sounds from the "Stimmen" folder of the first
    // system folder that holds one, like every other data lookup.
    void stimmenAusDemErstenSystemordner() {
        QTemporaryDir daten;
        QVERIFY(QDir(daten.path()).mkdir("Stimmen"));
        const QByteArray vorher = qgetenv("TARNOLO_DATEN_DIR");
        qputenv("TARNOLO_DATEN_DIR", daten.path().toUtf8());
        KopflosSpeicher speicher;
        hfo fenster(speicher, 1);
        qputenv("TARNOLO_DATEN_DIR", vorher);
        QCOMPARE(fenster.klang().ordner(), daten.path() + "/Stimmen");
    }

    // The window speaks the language in use: the English phrases from the
    // subfolder "en", the noises from the folder itself.
    void stimmenInDerSpracheInGebrauch_data() {
        QTest::addColumn<bool>("englisch");
        QTest::addColumn<QString>("herz");
        QTest::addColumn<QString>("ding");
        QTest::newRow("German") << false << "/Stimmen/Herz.wav"
                                << "/Stimmen/Ding1.wav";
        QTest::newRow("English") << true << "/Stimmen/en/Herz.wav"
                                 << "/Stimmen/Ding1.wav";
    }

    void stimmenInDerSpracheInGebrauch() {
        QFETCH(bool, englisch);
        QFETCH(QString, herz);
        QFETCH(QString, ding);
        QTemporaryDir daten;
        QVERIFY(QDir(daten.path()).mkpath("Stimmen/en"));
        const QByteArray vorher = qgetenv("TARNOLO_DATEN_DIR");
        qputenv("TARNOLO_DATEN_DIR", daten.path().toUtf8());
        SpracheInGebrauchSetzen(englisch ? Sprache::Englisch : Sprache::Deutsch);
        KopflosSpeicher speicher;
        hfo fenster(speicher, 1);
        SpracheInGebrauchSetzen(Sprache::Deutsch);
        qputenv("TARNOLO_DATEN_DIR", vorher);
        QCOMPARE(fenster.klang().pfad("Herz"), daten.path() + herz);
        QCOMPARE(fenster.klang().pfad("Ding1"), daten.path() + ding);
    }

    // Cards that grow with the window: the elements lie where the base table
    // laid onto the window puts them, at the grown size, and a click lands
    // on the card under the pointer, an upper card or the strip of the lower
    // card beside it.
    void gewachseneKartenNehmenIhreKlicks() {
        KopflosSpeicher speicher;
        hfo fenster(speicher, 1);
        fenster.optionen().OptKartenGross = true;
        fenster.show();
        QVERIFY(QTest::qWaitForWindowExposed(&fenster));
        for (int s = 1; s <= 32; ++s) {
            fenster.ansicht().karteBild(s, s <= 16 ? Bild::rueckseite(2) : Bild::karte(s - 16));
            fenster.ansicht().karteSichtbar(s, true);
            fenster.ansicht().karteFreigeben(s, true);
        }
        for (int i = 0; i < 7; ++i) {
            fenster.ansicht().symbol(i, SymbolEintrag{1, true, "Symbol"});
        }
        fenster.picStatus()->show();
        for (const QSize groesse : {QSize(900, 640), QSize(1400, 900), QSize(2000, 1300)}) {
            fenster.resize(groesse);
            QTRY_COMPARE(fenster.size(), groesse);
            const auto g = tarnolo::TischAnordnenGross(fenster.tisch()->width(), fenster.tisch()->height());
            const double f = g.abbildung.faktor;
            QVERIFY(f >= 1);
            const auto punkt = [](const Punkt& p) { return QPoint(static_cast<int>(p.x), static_cast<int>(p.y)); };
            const QSize karte(qRound(92 * f), qRound(136 * f));
            for (const int s : {1, 12, 16, 25, 32}) {
                QCOMPARE(fenster.karten(s)->pos(), punkt(g.fenster.karten[s]));
                QCOMPARE(fenster.karten(s)->size(), karte);
            }
            QCOMPARE(fenster.ausgespielte_karte(1)->pos(), punkt(g.fenster.ablage[1]));
            QCOMPARE(fenster.ausgespielte_karte(1)->size(), karte);
            QCOMPARE(fenster.picRahmen(1)->pos(), punkt(g.fenster.panel[1]));
            QCOMPARE(fenster.picRahmen(1)->width(), qRound(246 * f));
            // The game still sees the base table.
            QCOMPARE(fenster.ansicht().slotPosition(25), g.basis.karten[25]);

            for (const int s : {9, 14, 3}) {
                QSignalSpy oben(fenster.karten(s + 16), &pikfeld::Karte92136::Click);
                QSignalSpy unten(fenster.karten(s), &pikfeld::Karte92136::Click);
                QSignalSpy nachbar(fenster.karten(s + 17), &pikfeld::Karte92136::Click);
                const QPoint ecke = fenster.karten(s + 16)->mapTo(&fenster, QPoint(0, 0));
                QTest::mouseClick(fenster.windowHandle(), Qt::LeftButton, Qt::NoModifier,
                                  ecke + QPoint(karte.width() / 2, karte.height() / 2));
                QCOMPARE(oben.count(), 1);
                QCOMPARE(unten.count(), 0);
                // The lower card shows left of the upper one.
                const QPoint streifen = fenster.karten(s)->mapTo(&fenster, QPoint(qRound(1.5 * f), karte.height() / 3));
                QTest::mouseClick(fenster.windowHandle(), Qt::LeftButton, Qt::NoModifier, streifen);
                QCOMPARE(unten.count(), 1);
                QCOMPARE(oben.count(), 1);
                QCOMPARE(nachbar.count(), 0);
            }
            // The symbol bar grows along, with pictures drawn for its size,
            // and a click in the middle of a grown symbol runs its command.
            const SymbolLeiste* leiste = fenster.picStatus();
            const double m = g.status.massstab;
            QCOMPARE(leiste->Massstab(), m);
            const Rechteck& r = g.status.leiste;
            QCOMPARE(leiste->geometry(), QRect(QPoint(qRound(r.x), qRound(r.y)),
                                               QPoint(qRound(r.x + r.breite) - 1, qRound(r.y + r.hoehe) - 1)));
            // The bar and the lower half's background reach the table's
            // bottom edge: no row of the table shows below them.
            QCOMPARE(leiste->geometry().bottom(), fenster.tisch()->height() - 1);
            QCOMPARE(fenster.ansicht().shapeUntergrund()->geometry().bottom(), fenster.tisch()->height() - 1);
            for (int i = 0; i < 7; ++i) {
                QCOMPARE(leiste->imgSymbol(i)->size(), QSize(32, 32) * m);
            }
            QCOMPARE(leiste->imgSymbol(SymbolTon)->bild().devicePixelRatio(), m * fenster.devicePixelRatioF());
            QCOMPARE(leiste->imgTarnLogo()->size(), QSize(126, 27) * m);
            std::vector<int> befehle;
            fenster.picStatus()->befehl = [&befehle](int i) { befehle.push_back(i); };
            const QPoint symbolMitte = leiste->imgSymbol(SymbolTip)->mapTo(&fenster, QPoint(16, 16) * m);
            QTest::mouseClick(fenster.windowHandle(), Qt::LeftButton, Qt::NoModifier, symbolMitte);
            QCOMPARE(befehle, std::vector<int>{SymbolTip});
            bildSpeichern(&fenster, QStringLiteral("gross_%1x%2").arg(groesse.width()).arg(groesse.height()));
        }
    }

    // Names are shown as typed: no markup, the ampersand and the quotes
    // stay, on the panel and in the caption.
    void namenAlsKlartext() {
        KopflosSpeicher speicher;
        hfo fenster(speicher, 1);
        const QString name = QStringLiteral("<b>x</b> & \"y\"");
        fenster.ansicht().namenAnzeigen(name.toStdString(), "Computer");
        fenster.ansicht().titel(name.toStdString());
        QLabel* feld = fenster.picRahmen(1)->spielerbez;
        QCOMPARE(feld->textFormat(), Qt::PlainText);
        QCOMPARE(feld->text(), name);
        QCOMPARE(fenster.windowTitle(), name);
        // The menu bar keeps the platform's font, not the table's bold one.
        QVERIFY(!fenster.menuBar()->font().bold() || QApplication::font().bold());
    }

    // What lies on the table for a while (the pack on the dealer's place,
    // the flying card at its last point, "Game over" in the middle) follows
    // a resize, grown or not, and the pack takes the picture drawn for its
    // new size.
    // The pack is dealt from, so its top card shows the back this game's
    // covered cards show, also when the back changes from game to game.
    void packZeigtDieRueckseiteDesSpiels() {
        KopflosSpeicher speicher;
        hfo fenster(speicher, 1);
        fenster.optionen().OptKartenGross = false;
        const frmContainer& bilder = frmContainer::instanz();
        QVERIFY(bilder.imgPack1(5).toImage() != bilder.imgPack1(1).toImage());
        for (const int rueckseite : {5, 7, 1}) {
            fenster.optionen().OptRueckseite = rueckseite;
            fenster.ansicht().packZeigen(1, 2, true);
            fenster.ansicht().packZeigen(2, 2, true);
            QCOMPARE(fenster.imgPack(1)->pixmap().toImage(), bilder.imgPack1(rueckseite).toImage());
            QCOMPARE(fenster.imgPack(2)->pixmap().toImage(), bilder.imgPack2(rueckseite).toImage());
            fenster.ansicht().packZeigen(1, 2, false);
            fenster.ansicht().packZeigen(2, 2, false);
        }
    }

    void liegendesFolgtDerGroesse_data() {
        QTest::addColumn<bool>("gross");
        QTest::newRow("Karten wachsen") << true;
        QTest::newRow("feste Karten") << false;
    }
    void liegendesFolgtDerGroesse() {
        QFETCH(bool, gross);
        KopflosSpeicher speicher;
        hfo fenster(speicher, 1);
        fenster.uhr().zeitfaktorSetzen(0.02);
        fenster.optionen().OptKartenGross = gross;
        fenster.show();
        QVERIFY(QTest::qWaitForWindowExposed(&fenster));
        fenster.resize(900, 640);
        QTRY_COMPARE(fenster.size(), QSize(900, 640));
        fenster.ansicht().packZeigen(2, 1, true);
        fenster.ansicht().packZeigen(1, 2, true);
        const Punkt flugZiel{300, 200};
        fenster.ansicht().fliegen(Bild::rueckseite(3), {Punkt{100, 100}, flugZiel});
        fenster.ansicht().gameOverText(30);
        const auto punkt = [](const Punkt& p) { return QPoint(static_cast<int>(p.x), static_cast<int>(p.y)); };

        for (const QSize groesse : {QSize(1500, 1000), QSize(820, 700), QSize(2100, 1200)}) {
            fenster.resize(groesse);
            QTRY_COMPARE(fenster.size(), groesse);
            const Abbildung& b = fenster.abbildung();
            QCOMPARE(b.faktor > 1, gross);
            QCOMPARE(fenster.imgPack(1)->pos(), punkt(b.punkt(fenster.ansicht().ablagePosition(2))));
            QCOMPARE(fenster.imgPack(2)->pos(), punkt(b.punkt(fenster.ansicht().ablagePosition(1))));
            QCOMPARE(fenster.imgPack(1)->size(), QSize(96, 140) * b.faktor);
            const QPixmap soll =
                frmContainer(b.faktor * fenster.devicePixelRatioF()).imgPack1(fenster.optionen().OptRueckseite);
            QCOMPARE(fenster.imgPack(1)->pixmap().toImage(), soll.toImage());
            QVERIFY(fenster.imgPack(1)->isVisible());

            QCOMPARE(fenster.Wanderkarte()->pos(), punkt(b.punkt(flugZiel)));
            QVERIFY(fenster.Wanderkarte()->isVisible());
            // "Game over" grows with the cards and sits in the middle.
            QCOMPARE(fenster.labGame()->font().pointSizeF(), 30 * b.faktor);
            QVERIFY(fenster.labGame()->font().bold());
            QCOMPARE(fenster.labGame()->text(), QStringLiteral("Game\nover"));
            const QRect mitte = fenster.labGame()->geometry();
            QVERIFY(qAbs(mitte.center().x() - fenster.tisch()->width() / 2) <= 1);
            QVERIFY(qAbs(mitte.center().y() - fenster.tisch()->height() / 2) <= 1);
        }
    }

    void mindestgroesseWirdGehalten() {
        KopflosSpeicher speicher;
        hfo fenster(speicher, 1);
        fenster.show();
        fenster.resize(500, 300);
        QTRY_VERIFY(fenster.frameGeometry().width() >= 800);
        QVERIFY(fenster.frameGeometry().height() >= 600);
        // The plain table fits whole: nothing of the last row is cut.
        QTRY_VERIFY(fenster.tisch()->height() >= 562);
        QVERIFY(fenster.tisch()->width() >= 800);
    }

    void klickWaehrendDesFlugsWirdAbgelehnt() {
        KopflosSpeicher speicher;
        hfo fenster(speicher, 7);
        fenster.show();
        fenster.TischAnordnen();
        Spielstand& st = fenster.stand();
        Optionen& opt = fenster.optionen();
        test::leererTisch(st, 1);
        test::lege(st, 25, "KrA", kOffen);
        test::lege(st, 26, "Kr10", kOffen);
        test::lege(st, 17, "Kr7", kOffen);
        test::lege(st, 18, "Kr8", kOffen);
        for (const int s : {25, 26, 17, 18}) {
            fenster.spiel().KarteZeigen(s, 2);
        }
        st.SpielerAmZug = kMensch;
        st.Vorhand = kMensch;
        opt.OptAnimation = true;
        opt.OptAnimationstempo = 3;
        bool geklickt = false;
        QTimer::singleShot(60, &fenster, [&] {
            QVERIFY(fenster.spiel().ablauf.AnimationLaeuft);
            QTest::mouseClick(fenster.karten(26), Qt::LeftButton, {}, QPoint(40, 60));
            geklickt = true;
        });
        QTest::mouseClick(fenster.karten(25), Qt::LeftButton, {}, QPoint(40, 60));
        QVERIFY(geklickt);
        QCOMPARE(st.KartenStatus[25], kWeg);
        QCOMPARE(st.KartenStatus[26], kOffen);
    }

    // The computer wins the human's lead and leads again: on the human's turn
    // to follow, the bulb is lit and takes clicks, and so does the menu entry.
    void tipNachDemAusspielDesComputers() {
        KopflosSpeicher speicher;
        hfo fenster(speicher, 7);
        fenster.uhr().zeitfaktorSetzen(0.02);
        fenster.show();
        fenster.symbolLeisteAnzeigen();
        fenster.picStatus()->show();
        fenster.TischAnordnen();
        Spielstand& st = fenster.stand();
        test::leererTisch(st, 1);
        st.PartieStatus = PartieZustand::Laeuft;
        st.Vorhand = kComputer;
        st.StichZahl = 3;
        test::lege(st, 12, "HeK", kVerdeckt);
        test::lege(st, 28, "Pi10", kOffen);
        test::lege(st, 29, "KrA", kOffen);
        test::lege(st, 4, "Pi7", kVerdeckt);
        test::lege(st, 20, "PiA", kOffen);
        test::lege(st, 8, "He9", kOffen);
        for (const int s : {12, 28, 29, 4, 20, 8}) {
            fenster.spiel().KarteZeigen(s, st.KartenStatus[s]);
        }
        st.SpielerAmZug = kMensch;
        QTest::mouseClick(fenster.karten(28), Qt::LeftButton, {}, QPoint(40, 60));
        QCOMPARE(st.Ausspieler, kComputer);
        QCOMPARE(st.KartenImStich, 1);
        QCOMPARE(st.SpielerAmZug, kMensch);
        SymbolKnopf* tip = fenster.picStatus()->imgSymbol(SymbolTip);
        QVERIFY(tip->isEnabled());
        QCOMPARE(tip->bild().toImage(), frmContainer::instanz().imgTip(1).toImage());
        QVERIFY(fenster.aktion(Menue::m_tip)->isEnabled());
        QCOMPARE(QApplication::overrideCursor(), nullptr);
        bildSpeichern(&fenster, QStringLiteral("tip_nach_ausspiel"));
    }

    // A new match asked for in the middle of a game: while its cards are
    // dealt no symbol looks available that takes no click, and neither the
    // tip nor shortening is offered.
    void symboleBeimGeben() {
        KopflosSpeicher speicher;
        hfo fenster(speicher, 11);
        fenster.uhr().zeitfaktorSetzen(0.02);
        Antworter antworter;
        Spielstand& st = fenster.stand();
        QTimer::singleShot(0, &fenster, [&] { QVERIFY(ProgrammStarten(fenster)); });
        QTRY_VERIFY_WITH_TIMEOUT(
            st.SpielNr >= 1 && st.SpielerAmZug == kMensch && !fenster.spiel().ablauf.AnimationLaeuft, 20000);
        fenster.spiel().menueAktiv(Menue::m_aufgabe, true);
        fenster.spiel().SchenkenAktuallisieren();
        const frmContainer& c = frmContainer::instanz();
        const auto bildAktiv = [&](int i) {
            const QImage bild = fenster.picStatus()->imgSymbol(i)->bild().toImage();
            switch (i) {
            case SymbolTip:
                return bild == c.imgTip(1).toImage();
            case SymbolSchenken:
                return bild == c.imgSchenke(1).toImage();
            case SymbolAuto:
                return bild == c.imgAuto(1).toImage();
            case SymbolStop:
                return bild == c.imgStop(1).toImage();
            default:
                return bild == c.imgLetzterStich(1).toImage();
            }
        };
        QStringList fehler;
        int gesehen = 0;
        QTimer blick;
        connect(&blick, &QTimer::timeout, &fenster, [&] {
            if (!fenster.imgPack(1)->isVisible() && !fenster.imgPack(2)->isVisible()) {
                return;
            }
            ++gesehen;
            for (const int i : {SymbolTip, SymbolSchenken, SymbolAuto, SymbolStop, SymbolLetzterStich}) {
                if (fenster.picStatus()->imgSymbol(i)->isEnabled() || bildAktiv(i)) {
                    fehler << QStringLiteral("Symbol %1").arg(i);
                }
            }
            if (fenster.aktion(Menue::m_tip)->isEnabled() || fenster.aktion(Menue::m_aufgabe)->isEnabled()) {
                fehler << QStringLiteral("Tip oder Abkürzen");
            }
        });
        blick.start(5);
        fenster.aktion(Menue::m_neues_spiel)->trigger();
        QTRY_VERIFY_WITH_TIMEOUT(!fenster.imgPack(2)->isVisible() && !fenster.spiel().ablauf.AnimationLaeuft &&
                                     fenster.aktion(Menue::m_allein_weiterspielen)->isEnabled(),
                                 20000);
        blick.stop();
        QVERIFY(gesehen > 0);
        fehler.removeDuplicates();
        QVERIFY2(fehler.isEmpty(), qPrintable(fehler.join(QStringLiteral(", "))));
    }

    // Strg+Z on the window takes the card just clicked back: the table and
    // its card controls stand as before the click.
    void zuruecknehmenMitStrgZ() {
        KopflosSpeicher speicher;
        hfo fenster(speicher, 42);
        fenster.uhr().zeitfaktorSetzen(0.02);
        Antworter antworter;
        Spielstand& st = fenster.stand();
        QTimer::singleShot(0, &fenster, [&] { QVERIFY(ProgrammStarten(fenster)); });
        const auto mensch = [&] {
            return st.SpielNr >= 1 && st.SpielerAmZug == kMensch && !fenster.spiel().ablauf.AnimationLaeuft;
        };
        QTRY_VERIFY_WITH_TIMEOUT(mensch(), 20000);
        fenster.spiel().opt.OptZuruecknehmen = true;
        fenster.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&fenster));

        const Spielstand vorher = st;
        std::vector<bool> sichtbar;
        for (int s = 1; s <= kKarten; ++s) {
            sichtbar.push_back(fenster.karten(s)->isVisible());
        }
        int wahl = 9;
        while (wahl <= kKarten && (!fenster.spiel().KlickAngenommen(wahl) || fenster.spiel().MussBedienen(wahl))) {
            ++wahl;
        }
        QVERIFY(wahl <= kKarten);
        QTest::mouseClick(fenster.karten(wahl), Qt::LeftButton, {}, QPoint(46, 68));
        QTRY_VERIFY_WITH_TIMEOUT(mensch() && fenster.aktion(Menue::m_zuruecknehmen)->isEnabled(), 20000);
        QCOMPARE(st.KartenStatus[wahl], kWeg);

        QTest::keyClick(fenster.windowHandle(), Qt::Key_Z, Qt::ControlModifier);
        QTRY_VERIFY_WITH_TIMEOUT(mensch(), 20000);
        for (int s = 1; s <= kKarten; ++s) {
            QCOMPARE(st.KartenStatus[s], vorher.KartenStatus[s]);
            QCOMPARE(fenster.karten(s)->isVisible(), sichtbar[static_cast<std::size_t>(s - 1)]);
        }
        QCOMPARE(st.Augen[1], vorher.Augen[1]);
        QCOMPARE(st.Augen[2], vorher.Augen[2]);
        QCOMPARE(st.KartenImStich, vorher.KartenImStich);
        QVERIFY(!fenster.aktion(Menue::m_zuruecknehmen)->isEnabled());
    }

    // Three whole games with the mouse: every click goes to an open card of the
    // human that may be played.
    void dreiSpieleMitDerMaus() {
        KopflosSpeicher speicher;
        hfo fenster(speicher, 42);
        fenster.uhr().zeitfaktorSetzen(0.02);
        std::map<std::string, bool> gesehen;
        Antworter antworter([&](QWidget* w) {
            const std::string name = w->metaObject()->className();
            if (!gesehen[name]) {
                gesehen[name] = true;
                bildSpeichern(w, QString::fromStdString("fenster_" + name));
            }
        });
        Spielstand& st = fenster.stand();
        QTimer::singleShot(0, &fenster, [&] { QVERIFY(ProgrammStarten(fenster)); });
        QTRY_VERIFY_WITH_TIMEOUT(
            st.SpielNr >= 1 && st.SpielerAmZug == kMensch && !fenster.spiel().ablauf.AnimationLaeuft, 20000);
        bildSpeichern(&fenster, QStringLiteral("tisch_start"));
        int runden = 0;
        while (st.SpielNr < 4 && runden++ < 400) {
            QTRY_VERIFY_WITH_TIMEOUT(st.SpielerAmZug == kMensch && !fenster.spiel().ablauf.AnimationLaeuft, 20000);
            int wahl = 0;
            for (int s = 9; s <= 32 && wahl == 0; ++s) {
                if (s > 16 && s < 25) {
                    continue;
                }
                if (fenster.spiel().KlickAngenommen(s) && !fenster.spiel().MussBedienen(s)) {
                    wahl = s;
                }
            }
            QVERIFY(wahl != 0);
            const int vorher = st.StichZahl * 2 + st.KartenImStich;
            QTest::mouseClick(fenster.karten(wahl), Qt::LeftButton, {}, QPoint(46, 68));
            QVERIFY(st.KartenStatus[wahl] != kOffen || st.StichZahl * 2 + st.KartenImStich != vorher);
            if (runden == 6) {
                bildSpeichern(&fenster, QStringLiteral("tisch_mitte"));
            }
        }
        QVERIFY(st.SpielNr >= 4);
        QVERIFY(antworter.antworten_ >= 3); // at least the three result windows
        QVERIFY(st.Punkte[1] + st.Punkte[2] > 0);
    }
};

QTEST_MAIN(TestHfo)
#include "test_hfo.moc"
