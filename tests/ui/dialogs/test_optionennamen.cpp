// The options dialog and the card back chooser as a screen reader meets
// them: every control on every tab is named, a text box or slider by the
// label beside it, the drop-down list is labelled by its label, and each of
// the eight backs says which it is and whether it is the chosen one.

#include "fixtures/dialog_hilfen.h"
#include "fixtures/zugang_hilfen.h"

#include "cardcontrol/karte92136.h"
#include "flow/kopflos.h"
#include "model/spielstand.h"
#include "options/optionen.h"
#include "ui/dialogs/frmoptionen.h"
#include "ui/dialogs/frmrueckseiten.h"
#include "ui/dialogs/zugang.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTabBar>
#include <QTabWidget>
#include <QtTest>

#include <memory>

using namespace tarnolo;
using testhilfe::zugang;
using testhilfe::zugangsName;

namespace {

/// The options of a first start.
Optionen ersterStart() {
    Optionen opt;
    KopflosSpeicher leer;
    EinstellungenLaden(opt, leer, true);
    return opt;
}

std::function<QPixmap(int)> rueckseiten() {
    return [](int i) { return testhilfe::TestBilder().karte(Bild::rueckseite(i)); };
}

} // namespace

class TestOptionenNamen : public QObject {
    Q_OBJECT

private slots:
    void vorlesetextOhneZugriffstaste_data() {
        QTest::addColumn<QString>("beschriftung");
        QTest::addColumn<QString>("vorgelesen");
        QTest::newRow("mark") << "A&nwender:"
                              << "Anwender:";
        QTest::newRow("mark first") << "&Computer:"
                                    << "Computer:";
        QTest::newRow("ampersand") << "Schwarz && Weiß"
                                   << "Schwarz & Weiß";
        QTest::newRow("wrapped") << "&Rückseite bei jedem Spiel\nzufällig wählen"
                                 << "Rückseite bei jedem Spiel zufällig wählen";
        QTest::newRow("plain") << "Punkte"
                               << "Punkte";
    }

    void vorlesetextOhneZugriffstaste() {
        QFETCH(QString, beschriftung);
        QFETCH(QString, vorgelesen);
        QCOMPARE(Vorlesetext(beschriftung), vorgelesen);
    }

    // Each tab in turn, as the player walks them: nothing visible is nameless.
    void keinElementOhneNamenAufAllenReitern() {
        Optionen opt = ersterStart();
        frmOptionen fenster(opt, rueckseiten(), [] {});
        fenster.show();
        for (int i = 0; i < fenster.TabStrip1()->count(); ++i) {
            fenster.TabStrip1()->setCurrentIndex(i);
            QCOMPARE(testhilfe::unbenannt(&fenster), QStringList());
        }
    }

    void steuerelementeHeissenWieIhreBeschriftung_data() {
        QTest::addColumn<QString>("element");
        QTest::addColumn<QString>("name");
        // The computer's box has the heading "&Spielernamen:" as a second
        // label (its access key leads there): its own label names it.
        QTest::newRow("computer") << "txtName(2)"
                                  << "Computer:";
        QTest::newRow("anwender") << "txtName(1)"
                                  << "Anwender:";
        QTest::newRow("punkte") << "txtPunkte"
                                << "Partieende bei:";
        QTest::newRow("tempo") << "sldTempo"
                               << "Animationsgeschwindigkeit";
        QTest::newRow("skat") << "chkSkat"
                              << "Spielabrechnung nach Skatregeln";
        QTest::newRow("augen") << "chkAugen"
                               << "Augen mitzählen";
        QTest::newRow("sprache") << "chkSprache"
                                 << "Sprachausgabe";
        QTest::newRow("einsteiger") << "optSpielstärke(1)"
                                    << "Einsteiger";
        QTest::newRow("deutsch") << "optKartensatz(2)"
                                 << "Deutsch";
        QTest::newRow("rueckseite") << "cmdRueckseite"
                                    << "Rückseite...";
        QTest::newRow("widerrufen") << "cmdWiderrufen"
                                    << "Widerrufen";
    }

    void steuerelementeHeissenWieIhreBeschriftung() {
        QFETCH(QString, element);
        QFETCH(QString, name);
        Optionen opt = ersterStart();
        frmOptionen fenster(opt, rueckseiten(), [] {});
        QWidget* w = fenster.findChild<QWidget*>(element);
        QVERIFY2(w != nullptr, qPrintable(element));
        QCOMPARE(zugangsName(w), name);
    }

    // On this desktop a drop-down list is named by its entry; its label
    // reaches the screen reader as the list's "labelled by".
    void vorhandlisteIstBeschriftet() {
        Optionen opt = ersterStart();
        frmOptionen fenster(opt, rueckseiten(), [] {});
        QVERIFY(testhilfe::beschriftungen(fenster.comAusspieler()).contains(QStringLiteral("Vorhand:")));
        QVERIFY(testhilfe::beschriftungen(fenster.txtName(1)).contains(QStringLiteral("Anwender:")));
    }

    void reiterUndRahmenHabenIhreTitel() {
        Optionen opt = ersterStart();
        frmOptionen fenster(opt, rueckseiten(), [] {});
        fenster.show();
        QAccessibleInterface* leiste = zugang(fenster.TabStrip1()->tabBar());
        QStringList reiter;
        for (int i = 0; i < leiste->childCount(); ++i) {
            if (leiste->child(i)->role() == QAccessible::PageTab) {
                reiter << leiste->child(i)->text(QAccessible::Name);
            }
        }
        QCOMPARE(reiter, QStringList({"Allgemein", "Abrechnung", "Oberfläche/Bedienung"}));
        QCOMPARE(zugangsName(fenster.knopf(QStringLiteral("chkGeraeusch"))->parentWidget()), QStringLiteral("Ton:"));
    }

    void rueckseitenSagenWelcheGewaehltIst() {
        const Optionen opt = ersterStart();
        RueckseitenWahl wahl;
        wahl.WahlRueckseite = 5;
        frmRueckseiten fenster(wahl, opt, rueckseiten());
        fenster.show();
        QCOMPARE(testhilfe::unbenannt(&fenster), QStringList());
        for (int i = 1; i <= 8; ++i) {
            QCOMPARE(zugangsName(fenster.imgRueckseite(i)), QStringLiteral("Rückseite %1").arg(i));
        }
        const auto gewaehlt = [&fenster] {
            QStringList liste;
            for (int i = 1; i <= 8; ++i) {
                QAccessibleInterface* karte = zugang(fenster.imgRueckseite(i));
                if (karte->text(QAccessible::Description) == QStringLiteral("gewählt")) {
                    liste << karte->text(QAccessible::Name);
                }
            }
            return liste;
        };
        QCOMPARE(gewaehlt(), QStringList{"Rückseite 5"});
        testhilfe::klicken(fenster.imgRueckseite(2));
        QCOMPARE(gewaehlt(), QStringList{"Rückseite 2"});
    }

    // The caption wraps on the screen; the name reads as one line.
    void zufallskastenHeisstWieSeineBeschriftung() {
        const Optionen opt = ersterStart();
        RueckseitenWahl wahl;
        frmRueckseiten fenster(wahl, opt, rueckseiten());
        QCOMPARE(zugangsName(fenster.chkZufall()), QStringLiteral("Rückseite bei jedem Spiel zufällig wählen"));
        QCOMPARE(zugangsName(fenster.cmdOK()), QStringLiteral("OK"));
        QCOMPARE(zugangsName(fenster.Command1()), QStringLiteral("Abbrechen"));
    }
};

QTEST_MAIN(TestOptionenNamen)
#include "test_optionennamen.moc"
