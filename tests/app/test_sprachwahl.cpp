// The language of a run: the stored choice and the desktop's languages
// decide it, and the main menu, the flow's texts, Qt's own texts and the help
// all follow it, from the catalogue built into the program.

#include "app/sprachwahl.h"
#include "model/bewertung.h"
#include "model/uebersetzen.h"
#include "ui/help/hilfesammlung.h"

#include <QCoreApplication>
#include <QKeySequence>
#include <QtTest>

using namespace tarnolo;

class TestSprachwahl : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { OberflaecheZuruecksetzen(); }

    void derLauf_data() {
        QTest::addColumn<int>("wahl");
        QTest::addColumn<QStringList>("desktop");
        QTest::addColumn<bool>("englisch");
        QTest::newRow("Automatisch, de_DE") << kSpracheAutomatisch << QStringList{"de-DE", "de"} << false;
        QTest::newRow("Automatisch, de_AT") << kSpracheAutomatisch << QStringList{"de-AT"} << false;
        QTest::newRow("Automatisch, C") << kSpracheAutomatisch << QStringList{"C"} << true;
        QTest::newRow("Automatisch, en_US") << kSpracheAutomatisch << QStringList{"en-US", "en"} << true;
        QTest::newRow("Deutsch, en_US") << kSpracheDeutsch << QStringList{"en-US"} << false;
        QTest::newRow("English, de_DE") << kSpracheEnglisch << QStringList{"de-DE"} << true;
    }

    void derLauf() {
        QFETCH(int, wahl);
        QFETCH(QStringList, desktop);
        QFETCH(bool, englisch);
        const Sprache sprache = OberflaecheEinrichten(wahl, desktop);
        QCOMPARE(sprache, englisch ? Sprache::Englisch : Sprache::Deutsch);
        QCOMPARE(SpracheInGebrauch(), sprache);
        // The main menu (a window's own text) and a text of the flow.
        QCOMPARE(QCoreApplication::translate("hfo", "&Spiel"),
                 englisch ? QStringLiteral("&Game") : QStringLiteral("&Spiel"));
        QCOMPARE(QString::fromStdString(PartieLaengeText(30)),
                 englisch ? QStringLiteral("Match ends at 30 points") : QStringLiteral("Partie endet bei 30 Punkten"));
        // Qt's own texts speak the same language.
        QCOMPARE(QKeySequence(Qt::CTRL | Qt::Key_O).toString(QKeySequence::NativeText),
                 englisch ? QStringLiteral("Ctrl+O") : QStringLiteral("Strg+O"));
        // The help opened is the one of that language.
        QCOMPARE(HilfeSammlung::ausgabe(SpracheInGebrauch()).sammlung,
                 englisch ? QStringLiteral("tarnolo_en.qhc") : QStringLiteral("tarnolo.qhc"));
    }

    void zurueckIstAllesDeutsch() {
        OberflaecheEinrichten(kSpracheEnglisch, {});
        OberflaecheZuruecksetzen();
        QCOMPARE(SpracheInGebrauch(), Sprache::Deutsch);
        QCOMPARE(QCoreApplication::translate("hfo", "&Spiel"), QStringLiteral("&Spiel"));
        QCOMPARE(Uebersetzen("Bewertung", "Partie endet bei %1 Punkten"), std::string("Partie endet bei %1 Punkten"));
    }
};

QTEST_MAIN(TestSprachwahl)
#include "test_sprachwahl.moc"
