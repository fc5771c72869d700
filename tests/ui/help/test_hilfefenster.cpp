// The help window as the player meets it: each help entry of the menu (and
// F1) opens the one help window on its page, next to the game and without
// blocking it, in the language the program speaks; links, back and forward,
// the contents and the keyword index lead to their pages; a help that is
// missing or damaged gives a message naming the file, and no window.

#include "fixtures/dialog_hilfen.h"
#include "fixtures/zugang_hilfen.h"
#include "flow/kopflos.h"
#include "options/sprache.h"
#include "ui/help/hilfe.h"
#include "ui/help/hilfebrowser.h"
#include "ui/help/hilfefenster.h"
#include "ui/help/hilfesuche.h"
#include "ui/table/boss.h"
#include "ui/table/hfo.h"

#include <QAction>
#include <QHelpContentModel>
#include <QHelpContentWidget>
#include <QHelpEngine>
#include <QHelpIndexWidget>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QScopeGuard>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QToolBar>
#include <QTranslator>
#include <QtTest>

#include <algorithm>

using namespace tarnolo;

namespace {

QAction* eintrag(hfo& fenster, const char* name) {
    return fenster.findChild<QAction*>(QLatin1String(name));
}

QString seite(const HilfeFenster* hilfe) {
    return hilfe->browser()->source().fileName();
}

int hilfeFensterZahl() {
    int zahl = 0;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        zahl += qobject_cast<HilfeFenster*>(w) != nullptr ? 1 : 0;
    }
    return zahl;
}

// Clicks the link whose text is `text` on the page shown.
bool verweisKlicken(HilfeBrowser* browser, const QString& text) {
    const QTextCursor fund = browser->document()->find(text);
    if (fund.isNull() || !fund.charFormat().isAnchor()) {
        return false;
    }
    QTextCursor mitte(browser->document());
    mitte.setPosition((fund.selectionStart() + fund.selectionEnd()) / 2);
    const QPoint punkt = browser->cursorRect(mitte).center();
    QTest::mouseClick(browser->viewport(), Qt::LeftButton, Qt::NoModifier, punkt);
    return true;
}

// A folder holding the given files, copied from the built help or filled
// with bytes that are no help at all.
struct HilfeOrdner {
    /// The collection and the documentation of a language.
    void installieren(Sprache sprache) {
        kopieren(HilfeSammlung::ausgabe(sprache).sammlung);
        kopieren(HilfeSammlung::ausgabe(sprache).dokumentation);
    }
    void kopieren(const QString& name) {
        QFile::copy(QFileInfo(QStringLiteral(TARNOLO_HILFE_QHC)).dir().filePath(name), ordner.filePath(name));
    }
    void muell(const QString& name) {
        QFile datei(ordner.filePath(name));
        datei.open(QIODevice::WriteOnly);
        datei.write("Das ist keine Hilfe, nur ein paar Bytes.");
    }
    QTemporaryDir ordner;
    QTemporaryDir cache;
};

// A translator that marks every text with the context it was looked up in,
// so a test sees that a shown text went through the catalogue, and under
// which context the catalogue must hold it.
class KontextUebersetzer : public QTranslator {
public:
    QString translate(const char* kontext, const char* text, const char* /*unterscheidung*/,
                      int /*anzahl*/) const override {
        return QStringLiteral("[%1] %2").arg(QLatin1String(kontext), QString::fromUtf8(text));
    }
    bool isEmpty() const override { return false; }
};

} // namespace

class TestHilfeFenster : public QObject {
    Q_OBJECT

private slots:
    // The tests that speak English set it themselves.
    void cleanup() { SpracheInGebrauchSetzen(Sprache::Deutsch); }

    // The game keeps its copy of the help and the search index in the
    // user's cache folder; each run takes a folder of its own, so that a run
    // of another build at the same time cannot replace the copy under it.
    void initTestCase() {
        QVERIFY(eigenerCache_.isValid());
        qputenv("XDG_CACHE_HOME", QFile::encodeName(eigenerCache_.path()));
        QVERIFY(QStandardPaths::writableLocation(QStandardPaths::CacheLocation).startsWith(eigenerCache_.path()));
    }

    void menueEintraegeSindFrei() {
        KopflosSpeicher speicher;
        hfo fenster(speicher, 1);
        for (const char* name : {"m_inhalt", "m_suchen", "m_hilfe_benutzen"}) {
            QVERIFY2(eintrag(fenster, name)->isEnabled(), name);
            QVERIFY2(eintrag(fenster, name)->shortcut().isEmpty(), name);
        }
    }

    void eintragOeffnetSeinenTeil_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("reiter");
        QTest::addColumn<QString>("datei");
        QTest::newRow("Inhalt") << "m_inhalt" << 0 << "index.html";
        QTest::newRow("Suchen") << "m_suchen" << 2 << "index.html";
        QTest::newRow("Hilfe benutzen") << "m_hilfe_benutzen" << 0 << "hilfe_benutzen.html";
        QTest::newRow("F1") << "F1" << 0 << "index.html";
    }

    void eintragOeffnetSeinenTeil() {
        QFETCH(QString, name);
        QFETCH(int, reiter);
        QFETCH(QString, datei);
        KopflosSpeicher speicher;
        hfo fenster(speicher, 1);
        fenster.show();
        QVERIFY(QTest::qWaitForWindowActive(&fenster));
        QVERIFY(fenster.hilfe()->fenster() == nullptr);
        if (name == QLatin1String("F1")) {
            QTest::keyClick(fenster.windowHandle(), Qt::Key_F1);
        } else {
            eintrag(fenster, qPrintable(name))->trigger();
        }
        HilfeFenster* hilfe = fenster.hilfe()->fenster();
        QVERIFY(hilfe != nullptr);
        QVERIFY(hilfe->isVisible());
        QCOMPARE(hilfe->reiter()->currentIndex(), reiter);
        QCOMPARE(seite(hilfe), datei);
        QVERIFY(hilfe->browser()->toPlainText().contains(datei == QLatin1String("index.html")
                                                             ? QStringLiteral("Willkommen bei Tarnolo")
                                                             : QStringLiteral("Das Hilfefenster")));
        if (name == QLatin1String("m_suchen")) {
            QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(hilfe->suche()->eingabe()));
        }
        // The help never blocks the game.
        QCOMPARE(hilfe->windowModality(), Qt::NonModal);
        QVERIFY(QApplication::activeModalWidget() == nullptr);
        QVERIFY(testhilfe::bildschirmfoto(hilfe, QStringLiteral("hilfe_") + name.section('_', -1)));
    }

    // A screen reader finds every part named on each tab, and the page view
    // named by the page it shows.
    void allesHatEinenNamen() {
        KopflosSpeicher speicher;
        hfo fenster(speicher, 1);
        eintrag(fenster, "m_inhalt")->trigger();
        HilfeFenster* hilfe = fenster.hilfe()->fenster();
        QVERIFY(hilfe != nullptr);
        for (int i = 0; i < hilfe->reiter()->count(); ++i) {
            hilfe->reiter()->setCurrentIndex(i);
            QCOMPARE(testhilfe::unbenannt(hilfe), QStringList());
        }
        QCOMPARE(testhilfe::zugangsName(hilfe->browser()), QStringLiteral("Willkommen bei Tarnolo"));
        eintrag(fenster, "m_hilfe_benutzen")->trigger();
        QCOMPARE(testhilfe::zugangsName(hilfe->browser()), QStringLiteral("Hilfe benutzen"));
        QCOMPARE(testhilfe::zugangsName(hilfe->stichwort()), QStringLiteral("Stichwort:"));
    }

    void nurEinFensterUndDasSpielGehtWeiter() {
        KopflosSpeicher speicher;
        hfo fenster(speicher, 1);
        fenster.show();
        eintrag(fenster, "m_inhalt")->trigger();
        HilfeFenster* erstes = fenster.hilfe()->fenster();
        QVERIFY(erstes != nullptr);
        eintrag(fenster, "m_hilfe_benutzen")->trigger();
        eintrag(fenster, "m_suchen")->trigger();
        QCOMPARE(fenster.hilfe()->fenster(), erstes);
        QCOMPARE(hilfeFensterZahl(), 1);
        // The search keeps the page being read.
        QCOMPARE(seite(erstes), QStringLiteral("hilfe_benutzen.html"));
        // Closed and opened again: still the one window, shown again.
        erstes->close();
        QVERIFY(!erstes->isVisible());
        eintrag(fenster, "m_inhalt")->trigger();
        QCOMPARE(fenster.hilfe()->fenster(), erstes);
        QVERIFY(erstes->isVisible());
        QCOMPARE(hilfeFensterZahl(), 1);

        // A command of the game still works while the help is open.
        QAction* ton = eintrag(fenster, "m_ton");
        const QString vorher = ton->text();
        ton->trigger();
        QVERIFY(ton->text() != vorher);
    }

    // The help would give the game away: it hides with the disguise and comes
    // back with the game, and Esc in the help is the boss key too.
    void bossTasteVerstecktDieHilfeMit() {
        KopflosSpeicher speicher;
        hfo fenster(speicher, 1);
        fenster.show();
        QVERIFY(QTest::qWaitForWindowExposed(&fenster));
        eintrag(fenster, "m_inhalt")->trigger();
        HilfeFenster* hilfe = fenster.hilfe()->fenster();
        QVERIFY(hilfe->isVisible());

        eintrag(fenster, "m_boss")->trigger();
        QVERIFY(fenster.isMinimized());
        QVERIFY(!hilfe->isVisible());
        fenster.showNormal();
        QTRY_VERIFY(hilfe->isVisible());
        QVERIFY(!fenster.windowTitle().startsWith(QStringLiteral("Unbenannt")));

        hilfe->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(hilfe));
        QTest::keyClick(hilfe->windowHandle(), Qt::Key_Escape);
        QTRY_VERIFY(fenster.isMinimized());
        QCOMPARE(fenster.windowTitle(), QStringLiteral("Unbenannt - Editor"));
        QVERIFY(!hilfe->isVisible());

        // A help that was closed stays closed when the game comes back.
        fenster.showNormal();
        QTRY_VERIFY(hilfe->isVisible());
        hilfe->close();
        eintrag(fenster, "m_boss")->trigger();
        fenster.showNormal();
        QTRY_VERIFY(!fenster.isMinimized());
        QVERIFY(!hilfe->isVisible());
    }

    void verweiseZurueckUndVor() {
        KopflosSpeicher speicher;
        hfo fenster(speicher, 1);
        eintrag(fenster, "m_inhalt")->trigger();
        HilfeFenster* hilfe = fenster.hilfe()->fenster();
        QVERIFY(QTest::qWaitForWindowExposed(hilfe));
        QVERIFY(!hilfe->zurueck()->isEnabled());

        QVERIFY(verweisKlicken(hilfe->browser(), QStringLiteral("So läuft ein Spiel")));
        QTRY_COMPARE(seite(hilfe), QStringLiteral("spielablauf.html"));
        QVERIFY(hilfe->browser()->toPlainText().contains(QStringLiteral("Bedienen: Nur offene Karten zählen")));
        QVERIFY(hilfe->zurueck()->isEnabled());
        // The contents mark the page being read.
        QTRY_COMPARE(hilfe->inhalt()->currentIndex().data().toString(), QStringLiteral("So läuft ein Spiel"));

        hilfe->zurueck()->trigger();
        QCOMPARE(seite(hilfe), QStringLiteral("index.html"));
        QVERIFY(hilfe->vor()->isEnabled());
        hilfe->vor()->trigger();
        QCOMPARE(seite(hilfe), QStringLiteral("spielablauf.html"));

        // A link to a part of another page scrolls to that part.
        QVERIFY(verweisKlicken(hilfe->browser(), QStringLiteral("Abrechnung nach Skatregeln")));
        QTRY_COMPARE(seite(hilfe), QStringLiteral("abrechnung_skat.html"));
        QVERIFY(verweisKlicken(hilfe->browser(), QStringLiteral("Die Kartensätze")));
        QTRY_COMPARE(hilfe->browser()->source().fragment(), QStringLiteral("abrechnung"));
        QTRY_VERIFY(hilfe->browser()->verticalScrollBar()->value() > 0);
    }

    void inhaltUndStichwortFuehrenZurSeite() {
        KopflosSpeicher speicher;
        hfo fenster(speicher, 1);
        eintrag(fenster, "m_inhalt")->trigger();
        HilfeFenster* hilfe = fenster.hilfe()->fenster();
        QVERIFY(QTest::qWaitForWindowExposed(hilfe));

        // A click on an entry of the contents.
        QHelpContentWidget* baum = hilfe->inhalt();
        QModelIndex optionen;
        QTRY_VERIFY((optionen = baum->indexOf(HilfeSammlung::seite(QStringLiteral("optionen.html")))).isValid());
        baum->scrollTo(optionen);
        QTest::mouseClick(baum->viewport(), Qt::LeftButton, Qt::NoModifier, baum->visualRect(optionen).center());
        QTRY_COMPARE(seite(hilfe), QStringLiteral("optionen.html"));

        // A keyword typed into the index and Enter.
        hilfe->reiter()->setCurrentIndex(1);
        QTRY_VERIFY(hilfe->stichwoerter()->model()->rowCount() > 10);
        QTest::keyClicks(hilfe->stichwort(), QStringLiteral("Boss"));
        QTest::keyClick(hilfe->stichwort(), Qt::Key_Return);
        QTRY_COMPARE(seite(hilfe), QStringLiteral("tastatur.html"));
        QCOMPARE(hilfe->browser()->source().fragment(), QStringLiteral("boss"));
    }

    void sucheZeigtTrefferUndOeffnetSie() {
        KopflosSpeicher speicher;
        hfo fenster(speicher, 1);
        fenster.show();
        eintrag(fenster, "m_suchen")->trigger();
        HilfeFenster* hilfe = fenster.hilfe()->fenster();
        QVERIFY(QTest::qWaitForWindowActive(hilfe));
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(hilfe->suche()->eingabe()));
        QTest::keyClicks(hilfe->suche()->eingabe(), QStringLiteral("Schneider"));
        QTest::keyClick(hilfe->suche()->eingabe(), Qt::Key_Return);
        QListWidget* treffer = hilfe->suche()->treffer();
        QTRY_VERIFY_WITH_TIMEOUT(treffer->count() > 0, 20000);
        QListWidgetItem* skat = nullptr;
        for (int i = 0; i < treffer->count(); ++i) {
            if (treffer->item(i)->text() == QLatin1String("Abrechnung nach Skatregeln")) {
                skat = treffer->item(i);
            }
        }
        QVERIFY(skat != nullptr);
        hilfe->resize(1000, 700);
        QVERIFY(testhilfe::bildschirmfoto(hilfe, QStringLiteral("hilfe_suche_schneider")));
        treffer->scrollToItem(skat);
        QTest::mouseClick(treffer->viewport(), Qt::LeftButton, Qt::NoModifier, treffer->visualItemRect(skat).center());
        QTRY_COMPARE(seite(hilfe), QStringLiteral("abrechnung_skat.html"));
        hilfe->browser()->scrollToAnchor(QStringLiteral("tabelle"));
        QVERIFY(testhilfe::bildschirmfoto(hilfe, QStringLiteral("hilfe_abrechnung_skat")));
    }

    // The help opened is the one of the language the program speaks: its
    // pages, its contents, and the page each command asks for.
    void hilfeSprichtDieSpracheDesProgramms_data() {
        QTest::addColumn<QString>("sprache");
        QTest::addColumn<QString>("befehl");
        QTest::addColumn<QString>("datei");
        QTest::addColumn<QString>("titel");
        QTest::addColumn<QString>("startseite"); // the first entry of the contents
        QTest::newRow("de Inhalt") << "de"
                                   << "Inhalt"
                                   << "index.html"
                                   << "Willkommen bei Tarnolo"
                                   << "Willkommen bei Tarnolo";
        QTest::newRow("de Hilfe benutzen") << "de"
                                           << "HilfeBenutzen"
                                           << "hilfe_benutzen.html"
                                           << "Hilfe benutzen"
                                           << "Willkommen bei Tarnolo";
        QTest::newRow("en Inhalt") << "en"
                                   << "Inhalt"
                                   << "index.html"
                                   << "Welcome to Tarnolo"
                                   << "Welcome to Tarnolo";
        QTest::newRow("en Suchen") << "en"
                                   << "Suchen"
                                   << "index.html"
                                   << "Welcome to Tarnolo"
                                   << "Welcome to Tarnolo";
        QTest::newRow("en Hilfe benutzen") << "en"
                                           << "HilfeBenutzen"
                                           << "hilfe_benutzen.html"
                                           << "Using help"
                                           << "Welcome to Tarnolo";
    }

    void hilfeSprichtDieSpracheDesProgramms() {
        QFETCH(QString, sprache);
        QFETCH(QString, befehl);
        QFETCH(QString, datei);
        QFETCH(QString, titel);
        QFETCH(QString, startseite);
        const Sprache gewaehlt = sprache == QLatin1String("en") ? Sprache::Englisch : Sprache::Deutsch;
        SpracheInGebrauchSetzen(gewaehlt);
        HilfeOrdner ort;
        ort.installieren(Sprache::Deutsch);
        ort.installieren(Sprache::Englisch);
        QWidget haupt;
        Hilfe hilfe(haupt, HilfeSammlung({ort.ordner.path()}, ort.cache.path()));
        const QMap<QString, void (Hilfe::*)()> befehle{
            {QStringLiteral("Inhalt"), &Hilfe::Inhalt},
            {QStringLiteral("Suchen"), &Hilfe::Suchen},
            {QStringLiteral("HilfeBenutzen"), &Hilfe::HilfeBenutzen},
        };
        (hilfe.*befehle.value(befehl))();
        HilfeFenster* fenster = hilfe.fenster();
        QVERIFY(fenster != nullptr);
        QCOMPARE(seite(fenster), datei);
        QCOMPARE(fenster->browser()->source().host(), HilfeSammlung::ausgabe(gewaehlt).namensraum);
        QCOMPARE(fenster->browser()->documentTitle(), titel);
        QTRY_COMPARE(fenster->hilfe().contentModel()->rowCount(), 1);
        if (gewaehlt == Sprache::Englisch && befehl == QLatin1String("HilfeBenutzen")) {
            QVERIFY(testhilfe::bildschirmfoto(fenster, QStringLiteral("hilfe_englisch")));
        }

        QCOMPARE(fenster->hilfe().contentModel()->contentItemAt(fenster->hilfe().contentModel()->index(0, 0))->title(),
                 startseite);
        // The home button leads to the start page of the same language.
        const QList<QAction*> leiste = fenster->findChild<QToolBar*>()->actions();
        const auto start = std::ranges::find_if(
            leiste, [](const QAction* a) { return a->shortcut() == QKeySequence(Qt::ALT | Qt::Key_Home); });
        QVERIFY(start != leiste.end());
        fenster->SeiteZeigen(QStringLiteral("tastatur.html"));
        (*start)->trigger();
        QTRY_COMPARE(seite(fenster), HilfeFenster::kStartseite);
        QCOMPARE(fenster->browser()->source().host(), HilfeSammlung::ausgabe(gewaehlt).namensraum);
    }

    // The help window's own texts and messages are looked up in the
    // catalogue under the contexts its translations are kept for.
    void eigeneTexteWerdenUebersetzt() {
        KontextUebersetzer uebersetzer;
        QCoreApplication::installTranslator(&uebersetzer);
        const auto entfernen = qScopeGuard([&uebersetzer] { QCoreApplication::removeTranslator(&uebersetzer); });
        SpracheInGebrauchSetzen(Sprache::Englisch);
        HilfeOrdner ort;
        HilfeSammlung fehlt({ort.ordner.path()}, ort.cache.path());
        QVERIFY(fehlt.oeffnen() == nullptr);
        QVERIFY2(fehlt.fehler().startsWith(QStringLiteral("[HilfeSammlung] Die Hilfe ist nicht installiert.")),
                 qPrintable(fehlt.fehler()));
        QVERIFY(fehlt.fehler().contains(QStringLiteral("tarnolo_en.qhc")));

        ort.installieren(Sprache::Englisch);
        HilfeSammlung sammlung({ort.ordner.path()}, ort.cache.path());
        HilfeKern kern = sammlung.oeffnen();
        QVERIFY2(kern != nullptr, qPrintable(sammlung.fehler()));
        HilfeFenster fenster(std::move(kern));
        QCOMPARE(fenster.windowTitle(), QStringLiteral("[HilfeFenster] Karmin Tarnolo - Hilfe"));
        QCOMPARE(fenster.reiter()->tabText(0), QStringLiteral("[HilfeFenster] &Inhalt"));
        QCOMPARE(fenster.zurueck()->text(), QStringLiteral("[HilfeFenster] &Zurück"));
        fenster.suche()->eingabe()->clear();
        fenster.suche()->suchen();
        QVERIFY2(fenster.suche()->hinweis()->text().startsWith(QStringLiteral("[HilfeSuche] Gib ein")),
                 qPrintable(fenster.suche()->hinweis()->text()));
    }

    void fehlendeOderKaputteHilfeMeldetSich_data() {
        QTest::addColumn<QString>("sprache");
        QTest::addColumn<QStringList>("echt");
        QTest::addColumn<QStringList>("kaputt");
        QTest::addColumn<QString>("genannt");
        QTest::newRow("nichts installiert") << "de" << QStringList{} << QStringList{} << "„tarnolo.qhc“ fehlt";
        QTest::newRow("Dokumentation fehlt")
            << "de" << QStringList{"tarnolo.qhc"} << QStringList{} << "„tarnolo.qch“ fehlt";
        QTest::newRow("Sammlung kaputt") << "de" << QStringList{"tarnolo.qch"} << QStringList{"tarnolo.qhc"}
                                         << "tarnolo.qhc“ ist beschädigt";
        QTest::newRow("Dokumentation kaputt")
            << "de" << QStringList{"tarnolo.qhc"} << QStringList{"tarnolo.qch"} << "tarnolo.qch“ ist beschädigt";
        // The German help does not stand in for the English one.
        QTest::newRow("nur deutsch installiert")
            << "en" << QStringList{"tarnolo.qhc", "tarnolo.qch"} << QStringList{} << "„tarnolo_en.qhc“ fehlt";
        QTest::newRow("englische Dokumentation fehlt")
            << "en" << QStringList{"tarnolo_en.qhc", "tarnolo.qch"} << QStringList{} << "„tarnolo_en.qch“ fehlt";
        QTest::newRow("englische Dokumentation kaputt")
            << "en" << QStringList{"tarnolo_en.qhc"} << QStringList{"tarnolo_en.qch"}
            << "tarnolo_en.qch“ ist beschädigt";
    }

    void fehlendeOderKaputteHilfeMeldetSich() {
        QFETCH(QString, sprache);
        QFETCH(QStringList, echt);
        QFETCH(QStringList, kaputt);
        QFETCH(QString, genannt);
        const Sprache gewaehlt = sprache == QLatin1String("en") ? Sprache::Englisch : Sprache::Deutsch;
        SpracheInGebrauchSetzen(gewaehlt);
        const QString sammlung = HilfeSammlung::ausgabe(gewaehlt).sammlung;
        const bool ohneSammlung = !echt.contains(sammlung) && !kaputt.contains(sammlung);
        HilfeOrdner ort;
        for (const QString& name : echt) {
            ort.kopieren(name);
        }
        for (const QString& name : kaputt) {
            ort.muell(name);
        }
        QWidget haupt;
        Hilfe hilfe(haupt, HilfeSammlung({ort.ordner.path()}, ort.cache.path()));
        // The message box itself, as the player sees it.
        QString text;
        testhilfe::beiModal<QMessageBox>([&text](QMessageBox* box) {
            text = box->text();
            box->accept();
        });
        hilfe.Inhalt();
        QVERIFY2(text.contains(genannt), qPrintable(text));
        QVERIFY(text.startsWith(QStringLiteral("Die Hilfe")));
        if (ohneSammlung) {
            QVERIFY(text.contains(QDir::toNativeSeparators(ort.ordner.path())));
        }
        QVERIFY(hilfe.fenster() == nullptr);
        QCOMPARE(hilfeFensterZahl(), 0);

        // Once the help is installed, the same command opens it.
        if (ohneSammlung) {
            ort.installieren(gewaehlt);
            hilfe.Suchen();
            QVERIFY(hilfe.fenster() != nullptr);
            QCOMPARE(hilfe.fenster()->reiter()->currentIndex(), 2);
        }
    }

private:
    QTemporaryDir eigenerCache_;
};

QTEST_MAIN(TestHilfeFenster)
#include "test_hilfefenster.moc"
