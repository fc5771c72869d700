// The options dialog through its real controls: filling, the coupling of the
// scoring boxes, the points entry with its beep, "Widerrufen" and Esc, "OK"
// with and without a change, "Abbrechen" and the close box, the back chooser
// opened from it, and the arrangement of every tab.

#include "fixtures/dialog_hilfen.h"

#include "cardcontrol/karte92136.h"
#include "flow/kopflos.h"
#include "model/spielstand.h"
#include "options/optionen.h"
#include "ui/dialogs/frmoptionen.h"
#include "ui/dialogs/frmrueckseiten.h"
#include "ui/dialogs/twips.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTabBar>
#include <QTabWidget>
#include <QtTest/qtestspontaneevent.h>

#include <map>
#include <memory>

using namespace tarnolo;

namespace {

/// The options as a first start loads them, and the dialog over them.
struct Aufbau {
    // Filled as a first start fills it, from an empty headless store. Tests then set single fields
    // before opening the dialog.
    Optionen opt;
    // Counts calls of the beep callback the dialog gets in oeffnen.
    int piepser = 0;
    std::unique_ptr<frmOptionen> fenster;

    Aufbau() {
        KopflosSpeicher leer;
        EinstellungenLaden(opt, leer, true);
    }

    // A second call replaces the dialog, and make_unique's assignment destroys the previous one.
    // The back picture lambda takes bilder by copy, so the pictures outlive the local TestBilder.
    frmOptionen& oeffnen() {
        testhilfe::TestBilder bilder;
        fenster = std::make_unique<frmOptionen>(
            opt, [bilder](int i) { return bilder.karte(Bild::rueckseite(i)); }, [this] { ++piepser; });
        fenster->show();
        QApplication::setActiveWindow(fenster.get());
        return *fenster;
    }

    QAbstractButton* knopf(const QString& name) const {
        // An unknown name ends the whole run with qFatal instead of letting a test dereference
        // null.
        QAbstractButton* k = fenster->knopf(name);
        if (k == nullptr) {
            qFatal("no button %s", qPrintable(name));
        }
        return k;
    }
    /// Clicks a check box or option button on its indicator, as a user does.
    void klicken(const QString& name) const {
        QAbstractButton* k = knopf(name);
        // Switches first to the tab holding the control, so the button is on the shown page when
        // the click at x = 8 hits its indicator.
        fenster->TabStrip1()->setCurrentWidget(seiteVon(k));
        QTest::mouseClick(k, Qt::LeftButton, {}, QPoint(8, k->height() / 2));
    }
    // Returns the tab page whose subtree contains w, or null when w lies on no page.
    QWidget* seiteVon(QWidget* w) const {
        for (int i = 0; i < fenster->TabStrip1()->count(); ++i) {
            if (fenster->TabStrip1()->widget(i)->isAncestorOf(w)) {
                return fenster->TabStrip1()->widget(i);
            }
        }
        return nullptr;
    }

    /// The six scoring boxes as 0/1, in the order Skat, Schneider, Schwarz,
    /// Grand (extra point), Grand allowed, Remis.
    QString wertung() const {
        // For example, "011011" means Schneider, Schwarz, Grand allowed and Remis are checked: the
        // scoring of a first start.
        QString s;
        for (const char* name : {"chkSkat", "chkSchneider", "chkSchwarz", "chkGrand", "chkGrandErlaubt", "chkRemis"}) {
            s += knopf(QString::fromLatin1(name))->isChecked() ? QLatin1Char('1') : QLatin1Char('0');
        }
        return s;
    }

    // A snapshot of every stored option as text, keyed by its store key. Comparing two snapshots
    // shows exactly which options "OK" wrote.
    std::map<std::string, std::string> optionen() const {
        std::map<std::string, std::string> werte;
        for (const auto& option : kOptionen) {
            werte[std::string(option.schluessel)] = OptionAlsText(opt, option);
        }
        return werte;
    }
};

/// Sends the close request as the window system sends it for the close box.
void schliessfeld(QWidget* fenster) {
    QCloseEvent ereignis;
    QSpontaneKeyEvent::setSpontaneous(&ereignis);
    qApp->notify(fenster, &ereignis);
}

/// Types text key by key, umlauts too (QTest::keyClicks knows ASCII only).
void tippen(QWidget* ziel, const QString& text) {
    for (const QChar zeichen : text) {
        // With Key_unknown, only the event's text carries the character. A line edit inserts that
        // text, which lets umlauts through.
        QKeyEvent runter(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(zeichen));
        QApplication::sendEvent(ziel, &runter);
        QKeyEvent hoch(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(zeichen));
        QApplication::sendEvent(ziel, &hoch);
    }
}

/// Puts text into the points box as a paste does: all at once, over all.
void einfuegen(QLineEdit* box, const QString& text) {
    box->selectAll();
    box->insert(text);
}

} // namespace

class TestFrmOptionen : public QObject {
    Q_OBJECT

private slots:
    // The dialog has a fixed size, no minimize or maximize button, but a close box. It opens
    // unchanged with Widerrufen disabled and OK (Command3) as default.
    void fensterUndBeschriftungen() {
        Aufbau a;
        frmOptionen& f = a.oeffnen();
        QCOMPARE(f.windowTitle(), QStringLiteral("Karmin Tarnolo - Optionen"));
        const Qt::WindowFlags flags = f.windowFlags();
        QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
        QVERIFY(flags & Qt::WindowCloseButtonHint);
        QCOMPARE(f.minimumSize(), f.maximumSize());
        QVERIFY(!f.Laedt());
        QVERIFY(!f.Geaendert());
        QVERIFY(!f.cmdWiderrufen()->isEnabled());
        QVERIFY(f.Command3()->isDefault());

        QCOMPARE(f.TabStrip1()->count(), 3);
        QCOMPARE(f.TabStrip1()->tabText(0), QStringLiteral("&Allgemein"));
        QCOMPARE(f.TabStrip1()->tabText(1), QStringLiteral("A&brechnung"));
        QCOMPARE(f.TabStrip1()->tabText(2), QStringLiteral("&Oberfläche/Bedienung"));

        struct Text {
            const char* name;
            const char* text;
            const char* tipp;
        };
        // An empty text entry is right for controls that are neither label nor button, such as the
        // points box and the slider. Their text below stays empty.
        const Text texte[] = {
            {"labName(0)", "&Spielernamen:", ""},
            {"labName(1)", "&Computer:", ""},
            {"labName(2)", "A&nwender:", ""},
            {"labName(3)", "&Vorhand:", ""},
            {"chkGeraeusch", "Geräusche", ""},
            {"chkSprache", "Sprachausgabe", ""},
            {"optSpielstärke(1)", "Einsteiger", ""},
            {"optSpielstärke(2)", "Profi", ""},
            {"optSpielstärke(3)", "Meister", ""},
            {"Label1", "&Partieende bei:", ""},
            {"txtPunkte", "", "Wert zwischen 1 und 999999 Punkte"},
            {"Label2", "Punkte", ""},
            {"chkSchneider", "Schneider", "Schneider bei weniger als 31 Punkte"},
            {"chkSchwarz", "Schwarz", "Schwarz bei 0 Augen und keinen Stich"},
            {"chkGrand", "Grand", "Grand (Buben sind Trumpf)"},
            {"chkSkat", "Sp&ielabrechnung nach Skatregeln", ""},
            {"chkGrandErlaubt", "Grand zulässig", "Buben als alleiniger Trumpf möglich"},
            {"chkRemis", "Remis zulässig", "Unentschieden (60:60 Punkte)"},
            {"optKartensatz(1)", "Französisch", "Franz. Motive: Karo, Herz, Pik und Kreuz"},
            {"optKartensatz(2)", "Deutsch", "Deutsche Motive: Schellen, Rot, Grün und Eicheln"},
            {"cmdRueckseite", "&Rückseite...", ""},
            {"chkAugen", "A&ugen mitzählen", "Augenwerte der gewonnenen Stiche anzeigen"},
            {"chkTastatur", "&Tastaturbedienung zulassen", "Steuerung des gesammten Spiels auch über Tastatur möglich"},
            {"chkBoxen", "&Hinweisboxen bestätigen",
             "Hinweisfenster verschwinden erst nach Klicken der OK-Schaltfläche"},
            {"chkWillkommen", "S&tartbildschirm nach Programmstart", "Nach Programmstart Auswahlfenster anzeigen"},
            {"chkAnimation", "Animationseffekte", "Karten optisch über den Bildschirm wandern lassen"},
            {"chkKartenGross", "Karten mit dem &Fenster vergrößern",
             "Karten, Namensfelder und Schriften wachsen mit dem Fenster"},
            {"chkZuruecknehmen", "&Zurücknehmen erlauben",
             "Die eigene letzte Karte samt den Antworten des Computers zurücknehmen (Strg+Z)"},
            {"Label3", "-   Animationsgeschwindigkeit   +", "Regelt die Geschwindigkeit der Kartenanimationen"},
            {"sldTempo", "", "Regelt die Geschwindigkeit der Kartenanimationen"},
            {"Command3", "OK", "Änderungen übernehmen und Fenster schließen"},
            {"Command2", "Abbrechen", "Fenster schließen und Änderungen verwerfen"},
            {"cmdWiderrufen", "Widerrufen", "Änderungen Rückgängig machen"},
        };
        for (const Text& t : texte) {
            QWidget* w = f.findChild<QWidget*>(QString::fromUtf8(t.name));
            QVERIFY2(w != nullptr, t.name);
            QString text;
            if (auto* label = qobject_cast<QLabel*>(w)) {
                text = label->text();
            } else if (auto* knopf = qobject_cast<QAbstractButton*>(w)) {
                text = knopf->text();
            }
            QCOMPARE(text, QString::fromUtf8(t.text));
            QCOMPARE(w->toolTip(), QString::fromUtf8(t.tipp));
        }
        QStringList rahmen;
        for (const QGroupBox* g : f.findChildren<QGroupBox*>()) {
            rahmen << g->title();
        }
        rahmen.sort();
        // Sorted, so the order in which findChildren returns the frames does not matter.
        QCOMPARE(rahmen, QStringList({"&Kartensatz", "&Sonderpunkte für:", "S&pielstärke:", "Spi&elregeln:", "To&n:"}));
        QStringList eintraege;
        for (int i = 0; i < f.comAusspieler()->count(); ++i) {
            eintraege << f.comAusspieler()->itemText(i);
        }
        QCOMPARE(eintraege, QStringList({"Mensch", "Computer", "Zufällig bestimmen"}));
        QCOMPARE(f.sldTempo()->minimum(), 1);
        QCOMPARE(f.sldTempo()->maximum(), 9);
        // The access keys of the labels lead into the controls they name.
        QCOMPARE(f.findChild<QLabel*>(QStringLiteral("labName(1)"))->buddy(), f.txtName(2));
        QCOMPARE(f.findChild<QLabel*>(QStringLiteral("labName(2)"))->buddy(), f.txtName(1));
        QCOMPARE(f.findChild<QLabel*>(QStringLiteral("labName(3)"))->buddy(), f.comAusspieler());
        QCOMPARE(f.findChild<QLabel*>(QStringLiteral("Label1"))->buddy(), f.txtPunkte());
    }

    // Shows how stored values map to controls. Anfang 2 selects the second entry, "Computer", so
    // the index is Anfang minus 1. Tempo 7 shows on the slider as 3, because the slider is 10
    // minus the tempo; the default tempo 1 shows as 9.
    void zeigtDieOptionen() {
        Aufbau a;
        a.opt.SpielerName[1] = "Ute";
        a.opt.SpielerName[2] = "";
        a.opt.OptStaerke = 1;
        a.opt.OptAnfang = 2;
        a.opt.OptTon = false;
        a.opt.OptPunkte = 61;
        a.opt.OptAnimationstempo = 7;
        a.opt.OptKartensatz = 2;
        a.opt.OptTastatur = true;
        a.opt.OptWillkommen = false;
        a.opt.OptKartenGross = false;
        a.opt.OptRueckseite = 6;
        a.opt.OptRuecksZufall = false;
        frmOptionen& f = a.oeffnen();
        QCOMPARE(f.txtName(1)->text(), QStringLiteral("Ute"));
        QCOMPARE(f.txtName(2)->text(), QString());
        QVERIFY(a.knopf(QStringLiteral("optSpielstärke(1)"))->isChecked());
        QCOMPARE(f.comAusspieler()->currentText(), QStringLiteral("Computer"));
        // The sound flag only drives chkGeraeusch. chkSprache stays checked although OptTon is
        // false.
        QVERIFY(!a.knopf(QStringLiteral("chkGeraeusch"))->isChecked());
        QVERIFY(a.knopf(QStringLiteral("chkSprache"))->isChecked());
        QCOMPARE(f.txtPunkte()->text(), QStringLiteral("61"));
        QCOMPARE(f.sldTempo()->value(), 3);
        QVERIFY(a.knopf(QStringLiteral("optKartensatz(2)"))->isChecked());
        QVERIFY(a.knopf(QStringLiteral("chkTastatur"))->isChecked());
        QVERIFY(!a.knopf(QStringLiteral("chkWillkommen"))->isChecked());
        QVERIFY(!a.knopf(QStringLiteral("chkKartenGross"))->isChecked());
        QVERIFY(a.knopf(QStringLiteral("chkAnimation"))->isChecked());
        QCOMPARE(a.wertung(), QStringLiteral("011011"));
        // The back chooser's working copies start from the options.
        QCOMPARE(a.fenster->Rueckseitenwahl().WahlRueckseite, 6);
        QVERIFY(!a.fenster->Rueckseitenwahl().WahlRuecksZufall);
        QVERIFY(!f.Geaendert());
    }

    // The third strength: a stored 3 shows as "Meister", and choosing it
    // through its button stores 3.
    void staerkeMeister() {
        // The stored text "3" loads as Meister. Choosing Profi and then Meister again through two
        // dialogs stores 2 and then "3".
        KopflosSpeicher speicher;
        speicher.schreiben("Staerke", "3");
        Aufbau a;
        EinstellungenLaden(a.opt, speicher, true);
        QCOMPARE(a.opt.OptStaerke, 3);
        frmOptionen& f = a.oeffnen();
        QVERIFY(a.knopf(QStringLiteral("optSpielstärke(3)"))->isChecked());
        QVERIFY(!a.knopf(QStringLiteral("optSpielstärke(2)"))->isChecked());
        a.klicken(QStringLiteral("optSpielstärke(2)"));
        f.Command3()->click();
        QCOMPARE(a.opt.OptStaerke, 2);

        // Reopening replaces the first dialog. The click on Meister counts as a change, so OK
        // writes it.
        frmOptionen& wieder = a.oeffnen();
        a.klicken(QStringLiteral("optSpielstärke(3)"));
        QVERIFY(wieder.Geaendert());
        wieder.Command3()->click();
        QCOMPARE(a.opt.OptStaerke, 3);
        QCOMPARE(a.optionen().at("Staerke"), std::string("3"));
    }

    // Options outside their range, as a hand-edited store may hold them, are
    // loaded as their defaults, and the dialog shows those.
    void gespeicherteWerteAusserhalbZeigenDieVorgabe() {
        KopflosSpeicher speicher;
        // Each value lies outside its range: Anfang 7, Staerke 0, Punkte above 999999, tempo 0,
        // Kartensatz 3 and Rueckseite 9. They load as the defaults 3 (random), 2, 30, tempo 1
        // (slider 9), 1 and 2.
        for (const auto& [schluessel, wert] : std::map<std::string, std::string>{{"Anfang", "7"},
                                                                                 {"Staerke", "0"},
                                                                                 {"Punkte", "1000000"},
                                                                                 {"Animationstempo", "0"},
                                                                                 {"Kartensatz", "3"},
                                                                                 {"Rueckseite", "9"},
                                                                                 {"Skatregeln", "1"}}) {
            speicher.schreiben(schluessel, wert);
        }
        Aufbau a;
        EinstellungenLaden(a.opt, speicher, true);
        frmOptionen& f = a.oeffnen();
        QCOMPARE(f.comAusspieler()->currentText(), QStringLiteral("Zufällig bestimmen"));
        QVERIFY(a.knopf(QStringLiteral("optSpielstärke(2)"))->isChecked());
        QCOMPARE(f.txtPunkte()->text(), QStringLiteral("30"));
        QCOMPARE(f.sldTempo()->value(), 9);
        QVERIFY(a.knopf(QStringLiteral("optKartensatz(1)"))->isChecked());
        QCOMPARE(a.fenster->Rueckseitenwahl().WahlRueckseite, 2);
        // A stored flag reads as true only as "-1". "1" therefore leaves the Skat-rule box
        // unchecked.
        QVERIFY2(!a.knopf(QStringLiteral("chkSkat"))->isChecked(), "a flag is -1 or 0");
    }

    // The same for values that reach the options some other way: each
    // shows as its default, the points entry restores the default, and "OK"
    // after a change writes the shown values, never the broken ones.
    void werteAusserhalbImSpielZeigenDieVorgabe() {
        Aufbau a;
        // Set directly on the options, so only the dialog's filling can map them onto their
        // defaults.
        a.opt.OptAnfang = 0;
        a.opt.OptStaerke = 4;
        a.opt.OptPunkte = -4;
        a.opt.OptAnimationstempo = 10;
        a.opt.OptKartensatz = 0;
        a.opt.OptRueckseite = 9;
        frmOptionen& f = a.oeffnen();
        QCOMPARE(f.comAusspieler()->currentText(), QStringLiteral("Zufällig bestimmen"));
        QVERIFY(a.knopf(QStringLiteral("optSpielstärke(2)"))->isChecked());
        QCOMPARE(f.txtPunkte()->text(), QStringLiteral("30"));
        QCOMPARE(f.sldTempo()->value(), 9);
        QVERIFY(a.knopf(QStringLiteral("optKartensatz(1)"))->isChecked());
        QCOMPARE(a.fenster->Rueckseitenwahl().WahlRueckseite, 2);
        QVERIFY(!f.Geaendert());

        f.TabStrip1()->setCurrentIndex(1);
        f.txtPunkte()->selectAll();
        // With all text selected, Backspace leaves the box empty. Empty is no valid length, so it
        // beeps once and brings back 30.
        QTest::keyClick(f.txtPunkte(), Qt::Key_Backspace);
        QCOMPARE(f.txtPunkte()->text(), QStringLiteral("30"));
        QCOMPARE(a.piepser, 1);

        // The name edit marks the dialog as changed. Only then does OK write every shown value,
        // including tempo 1 from slider 9.
        f.txtName(1)->setText(QStringLiteral("Ute"));
        f.Command3()->click();
        QCOMPARE(a.opt.OptAnfang, 3);
        QCOMPARE(a.opt.OptStaerke, 2);
        QCOMPARE(a.opt.OptPunkte, 30);
        QCOMPARE(a.opt.OptAnimationstempo, 1);
        QCOMPARE(a.opt.OptKartensatz, 1);
        QCOMPARE(a.opt.OptRueckseite, 2);
    }

    // Filling fires the coupling too: a stored contradiction shows as the
    // order of filling leaves it, and the filling itself is no change.
    void fuellenKoppeltAuch_data() {
        // Each string holds one digit per box, in wertung's order.
        QTest::addColumn<QString>("gespeichert"); // Skat Schneider Schwarz Grand GrandErlaubt Remis
        QTest::addColumn<QString>("gezeigt");
        // The stored contradictions resolve in the order the dialog fills the boxes. For example,
        // Skat rules plus Remis shows as "000011", and the filling still counts as no change.
        QTest::newRow("Skatregeln und Remis") << "110011"
                                              << "000011";
        QTest::newRow("Skatregeln ohne Remis") << "111110"
                                               << "100010";
        QTest::newRow("Skatregeln ohne Grand") << "100000"
                                               << "000000";
        QTest::newRow("einfache Wertung") << "011011"
                                          << "011011";
    }
    void fuellenKoppeltAuch() {
        QFETCH(QString, gespeichert);
        QFETCH(QString, gezeigt);
        Aufbau a;
        // Pointers in wertung's order, so gespeichert.at(i) sets the matching option.
        bool* felder[] = {&a.opt.OptSkatregeln, &a.opt.OptSchneider, &a.opt.OptSchwarz,
                          &a.opt.OptSoPuGrand,  &a.opt.OptGrand,     &a.opt.OptRemis};
        for (int i = 0; i < 6; ++i) {
            *felder[i] = gespeichert.at(i) == QLatin1Char('1');
        }
        frmOptionen& f = a.oeffnen();
        QCOMPARE(a.wertung(), gezeigt);
        QVERIFY(!f.Geaendert());
        QVERIFY(!f.cmdWiderrufen()->isEnabled());
    }

    void kopplungDerWertung_data() {
        QTest::addColumn<QString>("vorher"); // Skat Schneider Schwarz Grand GrandErlaubt Remis
        QTest::addColumn<QString>("klick");
        QTest::addColumn<QString>("nachher");
        // Skat rules on clears Schneider, Schwarz, the Grand point and Remis, and checks Grand
        // allowed ("011101" becomes "100010"). Checking any special point or Remis, or barring
        // Grand, unchecks Skat rules.
        QTest::newRow("Skatregeln an nimmt Remis und Sonderpunkte") << "011101"
                                                                    << "chkSkat"
                                                                    << "100010";
        QTest::newRow("Skatregeln an erlaubt Grand") << "000000"
                                                     << "chkSkat"
                                                     << "100010";
        QTest::newRow("Remis an nimmt Skatregeln") << "100010"
                                                   << "chkRemis"
                                                   << "000011";
        QTest::newRow("Schneider an nimmt Skatregeln") << "100010"
                                                       << "chkSchneider"
                                                       << "010010";
        QTest::newRow("Schwarz an nimmt Skatregeln") << "100010"
                                                     << "chkSchwarz"
                                                     << "001010";
        QTest::newRow("Grand-Sonderpunkt an nimmt Skatregeln") << "100010"
                                                               << "chkGrand"
                                                               << "000110";
        QTest::newRow("Grand verboten nimmt Skatregeln") << "100010"
                                                         << "chkGrandErlaubt"
                                                         << "000000";
        QTest::newRow("Grand erlaubt allein") << "010000"
                                              << "chkGrandErlaubt"
                                              << "010010";
        // Unchecking a box that couples only when checked changes nothing else.
        QTest::newRow("Skatregeln aus allein") << "100010"
                                               << "chkSkat"
                                               << "000010";
        QTest::newRow("Schneider aus allein") << "011011"
                                              << "chkSchneider"
                                              << "001011";
        QTest::newRow("Remis aus allein") << "011011"
                                          << "chkRemis"
                                          << "011010";
    }
    void kopplungDerWertung() {
        QFETCH(QString, vorher);
        QFETCH(QString, klick);
        QFETCH(QString, nachher);
        Aufbau a;
        frmOptionen& f = a.oeffnen();
        // Set up without coupling: the boxes are filled as stored first...
        const char* namen[] = {"chkSkat", "chkSchneider", "chkSchwarz", "chkGrand", "chkGrandErlaubt", "chkRemis"};
        for (int i = 0; i < 6; ++i) {
            // QSignalBlocker keeps the setup from triggering the coupling, so the boxes hold
            // exactly vorher before the one user click.
            QSignalBlocker stumm(a.knopf(QString::fromLatin1(namen[i])));
            a.knopf(QString::fromLatin1(namen[i]))->setChecked(vorher.at(i) == QLatin1Char('1'));
        }
        // ...then the user clicks one.
        a.klicken(klick);
        QCOMPARE(a.wertung(), nachher);
        QVERIFY(f.Geaendert());
        QVERIFY(f.cmdWiderrufen()->isEnabled());
    }

    // The points entry checks every edit: what is no length of 1 to 999999
    // beeps and brings back the stored length, selected for typing over.
    void punkteEingabe_data() {
        QTest::addColumn<QString>("art"); // "tippen", "einfuegen" or "loeschen" (Backspace n times)
        QTest::addColumn<QString>("eingabe");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("piepser");
        QTest::addColumn<int>("gespeichert"); // OptPunkte after "OK"
        // Typing "12.7" or pasting it keeps "12" without a beep. A seventh digit is dropped
        // silently, just like the dot and the seven.
        QTest::newRow("45 getippt") << "tippen"
                                    << "45"
                                    << "45" << 0 << 45;
        QTest::newRow("12.7 getippt") << "tippen"
                                      << "12.7"
                                      << "12" << 0 << 12;
        QTest::newRow("12.7 eingefuegt") << "einfuegen"
                                         << "12.7"
                                         << "12" << 0 << 12;
        QTest::newRow("0 getippt") << "tippen"
                                   << "0"
                                   << "30" << 1 << 30;
        QTest::newRow("-5 eingefuegt") << "einfuegen"
                                       << "-5"
                                       << "30" << 1 << 30;
        // The "-" beeps and restores 30 selected, so the "5" then types over it and stores 5.
        QTest::newRow("-5 getippt") << "tippen"
                                    << "-5"
                                    << "5" << 1 << 5; // "-" beeps, "5" types over
        // Typed, each of the three letters beeps on its own. Pasted, the whole text is one edit
        // and beeps once.
        QTest::newRow("abc getippt") << "tippen"
                                     << "abc"
                                     << "30" << 3 << 30;
        QTest::newRow("abc eingefuegt") << "einfuegen"
                                        << "abc"
                                        << "30" << 1 << 30;
        QTest::newRow("1e9 getippt") << "tippen"
                                     << "1e9"
                                     << "30" << 1 << 30;
        QTest::newRow("1e9 eingefuegt") << "einfuegen"
                                        << "1e9"
                                        << "30" << 1 << 30;
        QTest::newRow("leer eingefuegt") << "einfuegen"
                                         << ""
                                         << "30" << 1 << 30;
        // Removing one digit from "30" leaves "3", which is valid. Removing both leaves an empty
        // box, which beeps and restores 30.
        QTest::newRow("letzte Ziffer geloescht") << "loeschen"
                                                 << "2"
                                                 << "30" << 1 << 30;
        QTest::newRow("eine Ziffer geloescht") << "loeschen"
                                               << "1"
                                               << "3" << 0 << 3;
        QTest::newRow("sieben Ziffern") << "tippen"
                                        << "1234567"
                                        << "123456" << 0 << 123456;
        QTest::newRow("999999") << "einfuegen"
                                << "999999"
                                << "999999" << 0 << 999999;
        QTest::newRow("Leerzeichen davor") << "einfuegen"
                                           << " 7"
                                           << "7" << 0 << 7;
    }
    void punkteEingabe() {
        QFETCH(QString, art);
        QFETCH(QString, eingabe);
        QFETCH(QString, text);
        QFETCH(int, piepser);
        QFETCH(int, gespeichert);
        Aufbau a;
        frmOptionen& f = a.oeffnen();
        f.TabStrip1()->setCurrentIndex(1);
        QLineEdit* box = f.txtPunkte();
        QCOMPARE(box->text(), QStringLiteral("30"));
        if (art == QLatin1String("tippen")) {
            box->selectAll();
            QTest::keyClicks(box, eingabe);
        } else if (art == QLatin1String("einfuegen")) {
            einfuegen(box, eingabe);
        } else {
            // Moving the cursor to the end without selecting makes each Backspace remove the last
            // digit.
            box->end(false);
            for (int i = 0; i < eingabe.toInt(); ++i) {
                QTest::keyClick(box, Qt::Key_Backspace);
            }
        }
        QCOMPARE(box->text(), text);
        QCOMPARE(a.piepser, piepser);
        // Every row counts as a change, even those where the text ends as "30" again.
        QVERIFY(f.Geaendert());
        f.Command3()->click();
        QCOMPARE(f.result(), int(QDialog::Accepted));
        QCOMPARE(a.opt.OptPunkte, gespeichert);
    }

    // The box restores the stored 21, not the last valid entry 45. The restored text is selected,
    // so the next key types over it.
    void punkteAusDemSpeicherKommtZurueckNichtDieLetzteEingabe() {
        Aufbau a;
        a.opt.OptPunkte = 21;
        frmOptionen& f = a.oeffnen();
        einfuegen(f.txtPunkte(), QStringLiteral("45"));
        einfuegen(f.txtPunkte(), QStringLiteral("x"));
        QCOMPARE(f.txtPunkte()->text(), QStringLiteral("21"));
        QCOMPARE(f.txtPunkte()->selectedText(), QStringLiteral("21"));
        QCOMPARE(a.piepser, 1);
    }

    void namenBisDreizehnZeichen() {
        Aufbau a;
        // The name limit counts characters, not bytes: this name has 13 characters in 17 bytes. A
        // 15-character entry is cut to 13, and a full box refuses another "X".
        a.opt.SpielerName[2] = "Ärger-Öl-Süße"; // 13 characters, 17 bytes
        frmOptionen& f = a.oeffnen();
        QCOMPARE(f.txtName(2)->text(), QStringLiteral("Ärger-Öl-Süße"));
        f.txtName(1)->selectAll();
        tippen(f.txtName(1), QStringLiteral("Großmütterchen!"));
        QCOMPARE(f.txtName(1)->text(), QStringLiteral("Großmütterche"));
        f.txtName(2)->end(false);
        tippen(f.txtName(2), QStringLiteral("X"));
        QCOMPARE(f.txtName(2)->text(), QStringLiteral("Ärger-Öl-Süße"));
        f.Command3()->click();
        QCOMPARE(a.opt.SpielerName[1], std::string("Großmütterche"));
        QCOMPARE(a.opt.SpielerName[2], std::string("Ärger-Öl-Süße"));
    }

    // Clearing a name is a change that OK stores as an empty string, without a beep.
    void leererNameIstErlaubt() {
        Aufbau a;
        frmOptionen& f = a.oeffnen();
        f.txtName(2)->clear();
        QVERIFY(f.Geaendert());
        f.Command3()->click();
        QCOMPARE(a.opt.SpielerName[2], std::string());
        QCOMPARE(a.piepser, 0);
    }

    void okOhneAenderungUebernimmtNichts() {
        Aufbau a;
        frmOptionen& f = a.oeffnen();
        // Changed behind the dialog's back: "OK" without a change must not
        // write the controls over it.
        a.opt.OptPunkte = 77;
        const auto vorher = a.optionen();
        QTest::keyClick(&f, Qt::Key_Return);
        QCOMPARE(f.result(), int(QDialog::Accepted));
        QVERIFY(!f.Geaendert());
        QCOMPARE(a.optionen(), vorher);
    }

    void okUebernimmtJedesSteuerelement() {
        Aufbau a;
        frmOptionen& f = a.oeffnen();
        // Every option the dialog shows changes; any other stays as it was.
        auto soll = a.optionen();
        f.txtName(1)->setText(QStringLiteral("Jürgen"));
        f.txtName(2)->setText(QStringLiteral("Grünspan"));
        a.klicken(QStringLiteral("optSpielstärke(1)"));
        f.comAusspieler()->setCurrentIndex(0);
        for (const char* kasten : {"chkGeraeusch", "chkSprache", "chkAugen", "chkWillkommen", "chkAnimation",
                                   "chkTastatur", "chkBoxen", "chkSkat", "chkKartenGross"}) {
            a.klicken(QString::fromLatin1(kasten));
        }
        einfuegen(f.txtPunkte(), QStringLiteral("101"));
        f.sldTempo()->setValue(2);
        a.klicken(QStringLiteral("optKartensatz(2)"));
        // The back choice is set directly on the working copy instead of through the chooser,
        // which OK must still write.
        a.fenster->Rueckseitenwahl().WahlRueckseite = 4;
        a.fenster->Rueckseitenwahl().WahlRuecksZufall = false;
        f.Command3()->click();

        // Grand allowed and its extra point stay as they were: the Skat-rule
        // box checks the one and unchecks the other, as they already were.
        const std::map<std::string, std::string> geaendert = {
            {"Spieler1", "Jürgen"}, {"Spieler2", "Grünspan"},  {"Anfang", "1"},
            {"Staerke", "1"},       {"Punkte", "101"},         {"Ton", "0"},
            {"Sprache", "0"},       {"Schneider", "0"},        {"Schwarz", "0"},
            {"Remis", "0"},         {"Skatregeln", "-1"},      {"OK", "-1"},
            {"Augen", "0"},         {"Tastatur", "-1"},        {"Kartensatz", "2"},
            {"Animation", "False"}, {"Animationstempo", "8"},  {"KartenGross", "False"},
            {"Willkommen", "0"},    {"RuecksZufall", "False"}, {"Rueckseite", "4"},
        };
        for (const auto& [schluessel, wert] : geaendert) {
            QVERIFY2(soll.at(schluessel) != wert, schluessel.c_str()); // a real change
            soll[schluessel] = wert;
        }
        QCOMPARE(a.optionen(), soll);
    }

    // "Widerrufen" is off until the first change; Esc presses it only then,
    // and never closes the dialog.
    void widerrufenUndEsc() {
        Aufbau a;
        frmOptionen& f = a.oeffnen();
        QTest::keyClick(&f, Qt::Key_Escape);
        QVERIFY(f.isVisible());
        QVERIFY(!f.Geaendert());

        f.txtName(2)->selectAll();
        QTest::keyClicks(f.txtName(2), QStringLiteral("Hal"));
        a.klicken(QStringLiteral("chkSkat"));
        f.sldTempo()->setValue(4);
        a.fenster->Rueckseitenwahl().WahlRueckseite = 7;
        QVERIFY(f.cmdWiderrufen()->isEnabled());

        // Escape inside the name box presses Widerrufen. That restores every control and the back
        // copy, and disables Widerrufen. Geaendert stays true, so the OK below writes the restored
        // values, which equal the snapshot.
        QTest::keyClick(f.txtName(2), Qt::Key_Escape);
        QVERIFY(f.isVisible());
        QVERIFY(!f.cmdWiderrufen()->isEnabled());
        QVERIFY2(f.Geaendert(), "taking back is a change too");
        QCOMPARE(f.txtName(2)->text(), QStringLiteral("Computer"));
        QCOMPARE(a.wertung(), QStringLiteral("011011"));
        QCOMPARE(f.sldTempo()->value(), 9);
        QCOMPARE(a.fenster->Rueckseitenwahl().WahlRueckseite, a.opt.OptRueckseite);

        QTest::keyClick(&f, Qt::Key_Escape); // disabled again: nothing
        QVERIFY(f.isVisible());

        const auto vorher = a.optionen();
        f.Command3()->click();
        QCOMPARE(f.result(), int(QDialog::Accepted));
        QCOMPARE(a.optionen(), vorher);
    }

    void abbrechenUndSchliessfeldUebernehmenNichts_data() {
        QTest::addColumn<bool>("schliessfeldNehmen");
        QTest::newRow("Abbrechen") << false;
        QTest::newRow("Schliessfeld") << true;
    }
    void abbrechenUndSchliessfeldUebernehmenNichts() {
        QFETCH(bool, schliessfeldNehmen);
        Aufbau a;
        frmOptionen& f = a.oeffnen();
        const auto vorher = a.optionen();
        f.txtName(1)->setText(QStringLiteral("Neu"));
        einfuegen(f.txtPunkte(), QStringLiteral("5"));
        a.klicken(QStringLiteral("chkSkat"));
        a.klicken(QStringLiteral("optKartensatz(2)"));
        if (schliessfeldNehmen) {
            // Both the close box and Abbrechen end the dialog as Rejected. Nothing is written,
            // despite four edits.
            schliessfeld(&f);
        } else {
            f.Command2()->click();
        }
        QVERIFY(!f.isVisible());
        QCOMPARE(f.result(), int(QDialog::Rejected));
        QCOMPARE(a.optionen(), vorher);
    }

    // The access keys of the tabs, labels, frames and boxes, pressed with
    // Alt on the tab where they stand.
    void zugriffstasten_data() {
        QTest::addColumn<int>("tab");
        QTest::addColumn<int>("taste");
        QTest::addColumn<QString>("ziel");   // the control that gets the focus
        QTest::addColumn<QString>("kasten"); // a check box the key toggles, or ""
        QTest::addColumn<int>("tabDanach");
        // Tab keys switch pages. A label key focuses its buddy. A frame key focuses its checked
        // option (Profi, the default, or Französisch). Only check box keys toggle and count as a
        // change. The same letter, such as P, can serve different pages.
        QTest::newRow("Abrechnung") << 0 << int(Qt::Key_B) << ""
                                    << "" << 1;
        QTest::newRow("Oberfläche") << 1 << int(Qt::Key_O) << ""
                                    << "" << 2;
        QTest::newRow("Allgemein") << 2 << int(Qt::Key_A) << ""
                                   << "" << 0;
        QTest::newRow("Spielernamen") << 0 << int(Qt::Key_S) << "txtName(2)"
                                      << "" << 0;
        QTest::newRow("Computer") << 0 << int(Qt::Key_C) << "txtName(2)"
                                  << "" << 0;
        QTest::newRow("Vorhand") << 0 << int(Qt::Key_V) << "comAusspieler"
                                 << "" << 0;
        QTest::newRow("Spielstärke") << 0 << int(Qt::Key_P) << "optSpielstärke(2)"
                                     << "" << 0;
        QTest::newRow("Partieende") << 1 << int(Qt::Key_P) << "txtPunkte"
                                    << "" << 1;
        QTest::newRow("Sonderpunkte") << 1 << int(Qt::Key_S) << "chkSchneider"
                                      << "" << 1;
        QTest::newRow("Skatregeln") << 1 << int(Qt::Key_I) << "chkSkat"
                                    << "chkSkat" << 1;
        QTest::newRow("Spielregeln") << 1 << int(Qt::Key_E) << "chkGrandErlaubt"
                                     << "" << 1;
        QTest::newRow("Kartensatz") << 2 << int(Qt::Key_K) << "optKartensatz(1)"
                                    << "" << 2;
        QTest::newRow("Augen") << 2 << int(Qt::Key_U) << "chkAugen"
                               << "chkAugen" << 2;
        QTest::newRow("Hinweisboxen") << 2 << int(Qt::Key_H) << "chkBoxen"
                                      << "chkBoxen" << 2;
    }
    void zugriffstasten() {
        QFETCH(int, tab);
        QFETCH(int, taste);
        QFETCH(QString, ziel);
        QFETCH(QString, kasten);
        QFETCH(int, tabDanach);
        Aufbau a;
        frmOptionen& f = a.oeffnen();
        f.TabStrip1()->setCurrentIndex(tab);
        // Read before the key press, because a toggling key must flip the box exactly once.
        const bool vorher = kasten.isEmpty() ? false : a.knopf(kasten)->isChecked();
        QTest::keyClick(&f, Qt::Key(taste), Qt::AltModifier);
        QCOMPARE(f.TabStrip1()->currentIndex(), tabDanach);
        if (!ziel.isEmpty()) {
            QVERIFY(f.focusWidget() != nullptr);
            QCOMPARE(f.focusWidget()->objectName(), ziel);
        }
        if (!kasten.isEmpty()) {
            // A button's access key presses it as a short animated click.
            QTRY_COMPARE(a.knopf(kasten)->isChecked(), !vorher);
            QVERIFY(f.Geaendert());
        } else {
            QVERIFY(!f.Geaendert());
        }
    }

    void rueckseiteMitZugriffstaste() {
        Aufbau a;
        frmOptionen& f = a.oeffnen();
        f.TabStrip1()->setCurrentIndex(2);
        bool gesehen = false;
        // Command1 closes the chooser without a choice, so opening it through Alt+R is no change.
        testhilfe::beiModal<frmRueckseiten>([&gesehen](frmRueckseiten* w) {
            gesehen = true;
            w->Command1()->click();
        });
        QTest::keyClick(&f, Qt::Key_R, Qt::AltModifier);
        // Polled, because the chooser opens from the key press and the handler runs only once it
        // shows.
        QTRY_VERIFY(gesehen);
        QVERIFY(!f.Geaendert());
    }

    // Every tab switch moves the focus to that page's first control. On the third page that is the
    // checked card set button, here Deutsch.
    void tabWechselSetztDenFokus() {
        Aufbau a;
        a.opt.OptKartensatz = 2;
        frmOptionen& f = a.oeffnen();
        QCOMPARE(f.focusWidget(), f.txtName(2));
        f.TabStrip1()->setCurrentIndex(1);
        QCOMPARE(f.focusWidget(), f.txtPunkte());
        f.TabStrip1()->setCurrentIndex(2);
        QCOMPARE(f.focusWidget(), a.knopf(QStringLiteral("optKartensatz(2)")));
    }

    // The back chooser works on the working copies; what it leaves behind
    // counts as a change only when it differs from the options.
    void rueckseiteWaehlen_data() {
        QTest::addColumn<int>("rueckseite");
        QTest::addColumn<bool>("zufallAnklicken");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<bool>("geaendert");
        QTest::newRow("Rückseite 3, OK") << 3 << false << true << true;
        QTest::newRow("Rückseite 3, Abbrechen") << 3 << false << false << false;
        QTest::newRow("dieselbe Rückseite, OK") << 2 << false << true << false;
        QTest::newRow("Zufall aus, OK") << 2 << true << true << true;
    }
    // The defaults are back 2 with random backs on. Choosing 2 again with OK is no change.
    // Clicking the random box turns random off, which is a change even with the same back.
    void rueckseiteWaehlen() {
        QFETCH(int, rueckseite);
        QFETCH(bool, zufallAnklicken);
        QFETCH(bool, ok);
        QFETCH(bool, geaendert);
        Aufbau a;
        frmOptionen& f = a.oeffnen();
        bool gesehen = false;
        testhilfe::beiModal<frmRueckseiten>([&](frmRueckseiten* w) {
            gesehen = true;
            QCOMPARE(w->parentWidget(), &f);
            // The point (40, 60) lies inside the back picture, so the click selects that back.
            QTest::mouseClick(w->imgRueckseite(rueckseite), Qt::LeftButton, {}, QPoint(40, 60));
            if (zufallAnklicken) {
                QTest::mouseClick(w->chkZufall(), Qt::LeftButton, {}, QPoint(8, 8));
            }
            (ok ? w->cmdOK() : w->Command1())->click();
        });
        f.TabStrip1()->setCurrentIndex(2);
        f.cmdRueckseite()->click();
        QVERIFY(gesehen);
        QCOMPARE(f.Geaendert(), geaendert);
        QCOMPARE(f.cmdWiderrufen()->isEnabled(), geaendert);
        f.Command3()->click();
        QCOMPARE(a.opt.OptRueckseite, ok ? rueckseite : 2);
        QCOMPARE(a.opt.OptRuecksZufall, !(ok && zufallAnklicken));
    }

    // Every element starts at its designed place or where what grew before
    // it pushed it; no caption is cut, nothing covers anything, and the
    // dialog holds it all.
    void anordnungNachDenTwips() {
        Aufbau a;
        frmOptionen& f = a.oeffnen();
        QCOMPARE(f.TabStrip1()->pos(), QPoint(8, 8));
        QVERIFY(f.width() >= 360 && f.height() >= 325);
        for (int i = 1; i <= 3; ++i) {
            f.TabStrip1()->setCurrentIndex(i - 1);
            // Each page's frame sits at the same offset in the tab strip, whichever page is shown.
            QCOMPARE(f.frarahmen(i)->mapTo(f.TabStrip1(), QPoint()), QPoint(13, 31));
        }
        struct Ort {
            const char* name;
            int x, y; ///< twips in its frame or on its tab
        };
        const Ort orte[] = {
            {"labName(0)", 165, 210},     {"labName(1)", 165, 510},  {"txtName(2)", 1020, 495},
            {"labName(2)", 180, 915},     {"txtName(1)", 1020, 870}, {"labName(3)", 180, 1350},
            {"comAusspieler", 180, 1590}, {"Label1", 135, 210},      {"txtPunkte", 120, 480},
            {"Label2", 855, 525},         {"chkSkat", 165, 1725},    {"chkAugen", 120, 1170},
            {"chkTastatur", 120, 1500},   {"chkBoxen", 120, 1815},   {"chkWillkommen", 120, 2145},
            {"chkAnimation", 120, 2475},  {"sldTempo", 1125, 3135},  {"chkKartenGross", 120, 3735},
        };
        for (const Ort& o : orte) {
            const QWidget* w = f.findChild<QWidget*>(QString::fromUtf8(o.name));
            // Px converts twips to pixels. A control may sit at most 16 pixels right of or below
            // its designed place, pushed by text that grew before it.
            QVERIFY2(w->x() >= Px(o.x) && w->y() >= Px(o.y), o.name);
            QVERIFY2(w->x() - Px(o.x) <= 16 && w->y() - Px(o.y) <= 16, o.name); // pushed a little at most
        }
        // The buttons stand in a row below the tab strip, flush with its right edge.
        QCOMPARE(f.cmdWiderrufen()->geometry().right(), f.TabStrip1()->geometry().right() + 1);
        // The three buttons stand right to left with 6-pixel gaps, and Widerrufen ends flush with
        // the tab strip.
        QCOMPARE(f.Command2()->geometry().right() + 1 + 6, f.cmdWiderrufen()->x());
        QCOMPARE(f.Command3()->geometry().right() + 1 + 6, f.Command2()->x());
        QVERIFY(f.Command3()->y() > f.TabStrip1()->geometry().bottom());
        QCOMPARE(f.Command3()->size(), QSize(80, 23));

        // Every visible labelled control must be at least its size hint, lie inside its parent and
        // overlap no visible sibling. The tab strip's own children are skipped because its pages
        // are stacked there.
        for (QWidget* w : f.findChildren<QWidget*>()) {
            const bool beschriftet = qobject_cast<QAbstractButton*>(w) != nullptr ||
                                     qobject_cast<QLabel*>(w) != nullptr || qobject_cast<QGroupBox*>(w) != nullptr;
            if (!beschriftet || w->isHidden()) {
                continue;
            }
            const QString name = w->objectName().isEmpty() ? w->metaObject()->className() : w->objectName();
            QVERIFY2(w->width() >= w->sizeHint().width() && w->height() >= w->sizeHint().height(), qPrintable(name));
            QVERIFY2(QRect(QPoint(), w->parentWidget()->size()).contains(w->geometry()), qPrintable(name));
            for (QWidget* nachbar : w->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                if (nachbar != w && !nachbar->isHidden() && !nachbar->isWindow() &&
                    w->parentWidget() != f.TabStrip1()) {
                    QVERIFY2(!nachbar->geometry().intersects(w->geometry()),
                             qPrintable(name + QStringLiteral(" / ") + nachbar->objectName()));
                }
            }
        }
        // The frames hold their pages' content inside the tab strip.
        for (int i = 1; i <= 3; ++i) {
            QWidget* seite = f.frarahmen(i)->parentWidget();
            QVERIFY(QRect(QPoint(), seite->size()).contains(f.frarahmen(i)->geometry()));
        }
        QVERIFY(f.TabStrip1()->tabBar()->width() >= f.TabStrip1()->tabBar()->sizeHint().width());
    }

    // The card size box: below the speed slider, reached by Tab right after
    // it, and its access key is taken by no other caption of the dialog.
    void kartenGrossAufDerDrittenSeite() {
        Aufbau a;
        frmOptionen& f = a.oeffnen();
        QAbstractButton* kasten = a.knopf(QStringLiteral("chkKartenGross"));
        QCOMPARE(a.seiteVon(kasten), f.TabStrip1()->widget(2));
        QVERIFY(kasten->y() > f.sldTempo()->geometry().bottom());
        QCOMPARE(kasten->x(), a.knopf(QStringLiteral("chkAnimation"))->x());
        QCOMPARE(f.sldTempo()->nextInFocusChain(), kasten);

        // The mnemonic of "&Fenster" is Alt+F. No other caption, frame title or tab may claim the
        // same key.
        const QKeySequence taste = QKeySequence::mnemonic(kasten->text());
        QCOMPARE(taste, QKeySequence(Qt::ALT | Qt::Key_F));
        QStringList andere;
        for (const QAbstractButton* k : f.findChildren<QAbstractButton*>()) {
            andere << k->text();
        }
        for (const QLabel* l : f.findChildren<QLabel*>()) {
            andere << l->text();
        }
        for (const QGroupBox* g : f.findChildren<QGroupBox*>()) {
            andere << g->title();
        }
        for (int i = 0; i < f.TabStrip1()->count(); ++i) {
            andere << f.TabStrip1()->tabText(i);
        }
        andere.removeOne(kasten->text());
        for (const QString& text : andere) {
            QVERIFY2(QKeySequence::mnemonic(text) != taste, qPrintable(text));
        }

        // The key works on its page: it toggles the box and gives it the focus.
        f.TabStrip1()->setCurrentIndex(2);
        QVERIFY(QTest::qWaitForWindowActive(&f));
        // The card size box is checked by default, so Alt+F must uncheck it, and OK then stores
        // false.
        QVERIFY(kasten->isChecked());
        QTest::keyClick(&f, Qt::Key_F, Qt::AltModifier);
        QTRY_VERIFY(!kasten->isChecked()); // a pressed look first, then the click
        QVERIFY(kasten->hasFocus());
        QVERIFY(f.Geaendert());
        f.Command3()->click();
        QVERIFY(!a.opt.OptKartenGross);
    }

    // The take-back box: the last on the third page, below the card size box
    // and reached by Tab after it; off for new users, and its key toggles it.
    void zuruecknehmenAufDerDrittenSeite() {
        Aufbau a;
        frmOptionen& f = a.oeffnen();
        QAbstractButton* kasten = a.knopf(QStringLiteral("chkZuruecknehmen"));
        QAbstractButton* gross = a.knopf(QStringLiteral("chkKartenGross"));
        QCOMPARE(a.seiteVon(kasten), f.TabStrip1()->widget(2));
        QVERIFY(kasten->y() > gross->geometry().bottom());
        QCOMPARE(kasten->x(), gross->x());
        QVERIFY(QRect(QPoint(), kasten->parentWidget()->size()).contains(kasten->geometry()));
        QCOMPARE(gross->nextInFocusChain(), kasten);
        // Off by default. Alt+Z must check it, and OK then stores true.
        QVERIFY(!kasten->isChecked());

        f.TabStrip1()->setCurrentIndex(2);
        QVERIFY(QTest::qWaitForWindowActive(&f));
        QTest::keyClick(&f, Qt::Key_Z, Qt::AltModifier);
        QTRY_VERIFY(kasten->isChecked());
        f.Command3()->click();
        QVERIFY(a.opt.OptZuruecknehmen);
    }

    // A larger font makes every caption longer: the dialog grows around
    // them, and nothing is cut.
    void langeBeschriftungLaesstDenDialogWachsen() {
        Aufbau a;
        frmOptionen& f = a.oeffnen();
        const QSize vorher = f.size();
        const QFont alt = QApplication::font();
        QFont gross = alt;
        // The application font grows by a factor of 1.6 before a second dialog is built, so that
        // dialog lays out with longer captions. The old font is restored afterwards for the tests
        // that follow.
        gross.setPointSizeF(alt.pointSizeF() * 1.6);
        QApplication::setFont(gross);
        frmOptionen groesser(
            a.opt, [](int) { return QPixmap(); }, [] {});
        groesser.show();
        QVERIFY(groesser.width() > vorher.width());
        QVERIFY(groesser.height() > vorher.height());
        for (int i = 0; i < 3; ++i) {
            // Each page is shown before its buttons are measured.
            groesser.TabStrip1()->setCurrentIndex(i); // a page lays itself out when it shows
            for (QAbstractButton* k : groesser.TabStrip1()->widget(i)->findChildren<QAbstractButton*>()) {
                QVERIFY2(k->width() >= k->sizeHint().width(), qPrintable(k->objectName()));
            }
        }
        QApplication::setFont(alt);
        QVERIFY(groesser.TabStrip1()->geometry().bottom() < groesser.Command3()->y());
    }

    // Through the dialog port: the game's beep, and true only for "OK" after a change.
    void durchDenDialogPort_data() {
        QTest::addColumn<bool>("aendern");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<bool>("antwort");
        QTest::newRow("OK nach Änderung") << true << true << true;
        QTest::newRow("OK ohne Änderung") << false << true << false;
        QTest::newRow("Abbrechen nach Änderung") << true << false << false;
    }
    void durchDenDialogPort() {
        QFETCH(bool, aendern);
        QFETCH(bool, ok);
        QFETCH(bool, antwort);
        // Counts the game's beeps. Pasting "0" is invalid, so it beeps once through this sound,
        // restores 30 and counts as a change.
        struct ZaehlKlang : KopflosKlang {
            int piepser = 0;
            void piepsen() override { ++piepser; }
        } klang;
        Aufbau a;
        Zufall zufall;
        testhilfe::TestBilder bilder;
        QWidget haupt;
        Spielstand st;
        Dialoge dialoge(&haupt, st, a.opt, zufall, bilder, &klang);
        testhilfe::beiModal<frmOptionen>([aendern, ok](frmOptionen* f) {
            if (aendern) {
                einfuegen(f->txtPunkte(), QStringLiteral("0"));
            }
            (ok ? f->Command3() : f->Command2())->click();
        });
        // dialoge.optionen is true only for OK after a change. OptPunkte ends as 30 in every row,
        // because the invalid entry was replaced.
        QCOMPARE(dialoge.optionen(a.opt), antwort);
        QCOMPARE(klang.piepser, aendern ? 1 : 0);
        QCOMPARE(a.opt.OptPunkte, 30);
    }

    // The interface language on the third page: shown from the stored
    // choice (a value outside the list as "Automatisch"), named for screen
    // readers by its label, with its note below it on the page.
    void spracheWirdGezeigt_data() {
        QTest::addColumn<int>("gespeichert");
        QTest::addColumn<QString>("gezeigt");
        QTest::newRow("Automatisch") << 0 << "Automatisch";
        QTest::newRow("Deutsch") << 1 << "Deutsch";
        QTest::newRow("English") << 2 << "English";
        // A stored 7 lies outside the list and shows as "Automatisch", the same as 0.
        QTest::newRow("ausserhalb") << 7 << "Automatisch";
    }
    void spracheWirdGezeigt() {
        QFETCH(int, gespeichert);
        QFETCH(QString, gezeigt);
        Aufbau a;
        a.opt.OptOberflaechensprache = gespeichert;
        frmOptionen& f = a.oeffnen();
        QComboBox* wahl = f.comSprache();
        QCOMPARE(wahl->currentText(), gezeigt);
        QVERIFY(!f.Geaendert());
        QCOMPARE(a.seiteVon(wahl), f.TabStrip1()->widget(2));
        QCOMPARE(wahl->accessibleName(), QStringLiteral("Sprache der Oberfläche:"));

        auto* hinweis = f.findChild<QLabel*>(QStringLiteral("labSpracheHinweis"));
        QVERIFY(hinweis != nullptr);
        QCOMPARE(hinweis->text(), QStringLiteral("Wirkt ab dem nächsten Programmstart."));
        QVERIFY(hinweis->y() > wahl->geometry().bottom());
        QVERIFY(wahl->y() > a.knopf(QStringLiteral("chkZuruecknehmen"))->geometry().bottom());
        f.TabStrip1()->setCurrentIndex(2);
        const QRect seite(QPoint(), f.TabStrip1()->widget(2)->size());
        for (const QWidget* w : {static_cast<QWidget*>(wahl), static_cast<QWidget*>(hinweis)}) {
            QVERIFY(seite.contains(QRect(w->mapTo(f.TabStrip1()->widget(2), QPoint()), w->size())));
        }
    }

    // Chosen by its access key and the arrow keys as a user does: "OK"
    // stores the new choice and nothing else, "Abbrechen" stores nothing.
    void spracheOkUndAbbrechen_data() {
        QTest::addColumn<bool>("ok");
        QTest::newRow("OK") << true;
        QTest::newRow("Abbrechen") << false;
    }
    void spracheOkUndAbbrechen() {
        QFETCH(bool, ok);
        Aufbau a;
        a.opt.OptOberflaechensprache = 1;
        frmOptionen& f = a.oeffnen();
        auto soll = a.optionen();
        f.TabStrip1()->setCurrentIndex(2);
        QVERIFY(QTest::qWaitForWindowActive(&f));
        QTest::keyClick(&f, Qt::Key_D, Qt::AltModifier);
        QCOMPARE(f.focusWidget(), f.comSprache());
        // Down from Deutsch (1) selects English. OK then stores "2" and leaves every other option
        // as in the snapshot, while Abbrechen stores nothing.
        QTest::keyClick(f.comSprache(), Qt::Key_Down);
        QCOMPARE(f.comSprache()->currentText(), QStringLiteral("English"));
        QVERIFY(f.Geaendert());
        (ok ? f.Command3() : f.Command2())->click();
        if (ok) {
            soll["Oberflaechensprache"] = "2";
        }
        QCOMPARE(a.optionen(), soll);
    }

    void jedeSeiteFotografieren() {
        Aufbau a;
        frmOptionen& f = a.oeffnen();
        for (int i = 0; i < 3; ++i) {
            // A page is laid out when it shows, so each screenshot is taken after its tab is
            // selected.
            f.TabStrip1()->setCurrentIndex(i);
            QVERIFY(testhilfe::bildschirmfoto(&f, QStringLiteral("optionen_%1").arg(i + 1)));
        }
    }
};

QTEST_MAIN(TestFrmOptionen)
#include "test_frmoptionen.moc"
