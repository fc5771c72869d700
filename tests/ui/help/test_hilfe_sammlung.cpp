// The built help collections, German and English: each holds every page of
// its folder, every link of every page, every contents entry and every
// keyword leads to a page that exists (and to an anchor that exists on it),
// both languages have the same pages and anchors, the pages the program opens
// are there in both, the full-text search finds the pages a player would
// expect, and the user's copy of a collection is kept until the installed
// help changes.

#include "ui/help/hilfe.h"
#include "ui/help/hilfefenster.h"
#include "ui/help/hilfesammlung.h"
#include "ui/help/hilfesuche.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QHelpContentWidget>
#include <QHelpEngine>
#include <QHelpIndexWidget>
#include <QHelpLink>
#include <QHelpSearchEngine>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <algorithm>
#include <map>
#include <memory>

using namespace tarnolo;

namespace {

// The built help of a language, with the folder its pages come from.
struct Ausgabe {
    Sprache sprache;
    QString sammlung; ///< the built collection
    QString seiten;   ///< the folder of the source pages
};

const QList<Ausgabe> kAusgaben{
    {Sprache::Deutsch, QStringLiteral(TARNOLO_HILFE_QHC), QStringLiteral(TARNOLO_HILFE_SEITEN)},
    {Sprache::Englisch, QStringLiteral(TARNOLO_HILFE_EN_QHC), QStringLiteral(TARNOLO_HILFE_EN_SEITEN)},
};

QString kuerzel(Sprache sprache) {
    return QString::fromLatin1(SprachKuerzel(sprache));
}

Ausgabe ausgabe(const QString& sprache) {
    return *std::ranges::find_if(kAusgaben, [&](const Ausgabe& a) { return kuerzel(a.sprache) == sprache; });
}

void sprachenAlsZeilen() {
    QTest::addColumn<QString>("sprache");
    for (const Ausgabe& a : kAusgaben) {
        QTest::newRow(qPrintable(kuerzel(a.sprache))) << kuerzel(a.sprache);
    }
}

// The pages and style sheets that go into the help of a language: its own
// pages and the shared style sheets.
QStringList quellDateien(const Ausgabe& a) {
    QStringList dateien = QDir(a.seiten).entryList({QStringLiteral("*.html")}, QDir::Files, QDir::Name);
    dateien << QDir(QStringLiteral(TARNOLO_HILFE_SEITEN)).entryList({QStringLiteral("*.css")}, QDir::Files);
    return dateien;
}

QString quellPfad(const Ausgabe& a, const QString& datei) {
    const QString eigene = QDir(a.seiten).filePath(datei);
    return QFileInfo::exists(eigene) ? eigene : QDir(QStringLiteral(TARNOLO_HILFE_SEITEN)).filePath(datei);
}

QStringList htmlSeiten(const Ausgabe& a) {
    return QDir(a.seiten).entryList({QStringLiteral("*.html")}, QDir::Files, QDir::Name);
}

// The ids of the elements of a page, which the links and the program open.
QStringList anker(const QString& pfad) {
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly)) {
        return {QStringLiteral("(nicht lesbar)")};
    }
    static const QRegularExpression id(QStringLiteral("\\bid=\"([^\"]+)\""));
    QStringList liste;
    for (const QRegularExpressionMatch& treffer : id.globalMatch(QString::fromUtf8(datei.readAll()))) {
        liste << treffer.captured(1);
    }
    liste.sort();
    return liste;
}

// Empty when the address leads to a file of the help and, with an anchor,
// to an element with that id or name on it; otherwise what is wrong.
QString fehlerAn(const QHelpEngineCore& hilfe, const QUrl& adresse) {
    QUrl datei = adresse;
    datei.setFragment({});
    const QByteArray inhalt = hilfe.fileData(datei);
    if (inhalt.isEmpty()) {
        return QStringLiteral("keine Datei: ") + adresse.toString();
    }
    const QString anker = adresse.fragment();
    if (!anker.isEmpty() && !inhalt.contains(QStringLiteral("id=\"%1\"").arg(anker).toUtf8()) &&
        !inhalt.contains(QStringLiteral("name=\"%1\"").arg(anker).toUtf8())) {
        return QStringLiteral("kein Anker: ") + adresse.toString();
    }
    return {};
}

void inhaltSammeln(QHelpContentModel* modell, const QModelIndex& eltern, QList<QPair<QString, QUrl>>& eintraege) {
    for (int i = 0; i < modell->rowCount(eltern); ++i) {
        const QModelIndex kind = modell->index(i, 0, eltern);
        const QHelpContentItem* eintrag = modell->contentItemAt(kind);
        eintraege.append({eintrag->title(), eintrag->url()});
        inhaltSammeln(modell, kind, eintraege);
    }
}

// The installed help of both languages, copied into a folder of its own, as
// an installation elsewhere would hold it.
struct Installation {
    Installation() {
        const QDir gebaut = QFileInfo(QStringLiteral(TARNOLO_HILFE_QHC)).dir();
        for (const Ausgabe& a : kAusgaben) {
            const HilfeAusgabe dateien = HilfeSammlung::ausgabe(a.sprache);
            QFile::copy(gebaut.filePath(dateien.sammlung), ordner.filePath(dateien.sammlung));
            QFile::copy(gebaut.filePath(dateien.dokumentation), ordner.filePath(dateien.dokumentation));
        }
    }
    QTemporaryDir ordner;
    QTemporaryDir cache;
};

} // namespace

class TestHilfeSammlung : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        for (const Ausgabe& a : kAusgaben) {
            auto kern = std::make_shared<QHelpEngineCore>(a.sammlung);
            kern->setReadOnly(true);
            QVERIFY2(kern->setupData(), qPrintable(kern->error()));
            QVERIFY(kern->registeredDocumentations().contains(HilfeSammlung::ausgabe(a.sprache).namensraum));
            kerne_.insert(kuerzel(a.sprache), kern);
        }
    }

    void jedeSeiteIstInDerSammlung_data() { sprachenAlsZeilen(); }

    void jedeSeiteIstInDerSammlung() {
        QFETCH(QString, sprache);
        const Ausgabe a = ausgabe(sprache);
        const QString namensraum = HilfeSammlung::ausgabe(a.sprache).namensraum;
        QHelpEngineCore& kern = *kerne_.value(sprache);
        QStringList drin;
        for (const QUrl& datei : kern.files(namensraum, QStringList())) {
            drin << datei.fileName();
        }
        QVERIFY(quellDateien(a).contains(QStringLiteral("index.html")));
        QVERIFY(quellDateien(a).contains(QStringLiteral("hilfe_dunkel.css")));
        for (const QString& datei : quellDateien(a)) {
            QVERIFY2(drin.contains(datei), qPrintable(datei));
            QCOMPARE(kern.fileData(HilfeSammlung::seite(datei, namensraum)).size(),
                     QFileInfo(quellPfad(a, datei)).size());
        }
    }

    void jederVerweisFuehrtZuEinerSeite_data() { sprachenAlsZeilen(); }

    void jederVerweisFuehrtZuEinerSeite() {
        QFETCH(QString, sprache);
        const Ausgabe a = ausgabe(sprache);
        QHelpEngineCore& kern = *kerne_.value(sprache);
        static const QRegularExpression verweis(QStringLiteral("(?:href|src)=\"([^\"]+)\""));
        QStringList fehler;
        int verweise = 0;
        for (const QString& datei : htmlSeiten(a)) {
            const QUrl seite = HilfeSammlung::seite(datei, HilfeSammlung::ausgabe(a.sprache).namensraum);
            const QString text = QString::fromUtf8(kern.fileData(seite));
            for (const QRegularExpressionMatch& treffer : verweis.globalMatch(text)) {
                const QUrl ziel = seite.resolved(QUrl(treffer.captured(1)));
                ++verweise;
                const QString grund = fehlerAn(kern, ziel);
                if (!grund.isEmpty()) {
                    fehler << datei + QStringLiteral(": ") + grund;
                }
            }
        }
        QVERIFY(verweise > 0);
        QVERIFY2(fehler.isEmpty(), qPrintable(fehler.join(QLatin1Char('\n'))));
    }

    // The program opens a page by its name and anchor in either language, so
    // both have the same pages with the same anchors, and the same worked
    // examples.
    void beideSprachenHabenDieselbenSeitenUndAnker() {
        const Ausgabe deutsch = ausgabe(QStringLiteral("de"));
        const Ausgabe englisch = ausgabe(QStringLiteral("en"));
        QCOMPARE(htmlSeiten(englisch), htmlSeiten(deutsch));
        for (const QString& datei : htmlSeiten(deutsch)) {
            const QStringList ids = anker(QDir(deutsch.seiten).filePath(datei));
            QCOMPARE(anker(QDir(englisch.seiten).filePath(datei)), ids);
        }
    }

    // Every page the program opens by name is there in the help of each
    // language.
    void programmSeitenGibtEsInBeidenSprachen_data() {
        QTest::addColumn<QString>("sprache");
        QTest::addColumn<QString>("datei");
        for (const Ausgabe& a : kAusgaben) {
            for (const QString& datei : {HilfeFenster::kStartseite, Hilfe::kHilfeBenutzen}) {
                QTest::newRow(qPrintable(kuerzel(a.sprache) + QLatin1Char(' ') + datei)) << kuerzel(a.sprache) << datei;
            }
        }
    }

    void programmSeitenGibtEsInBeidenSprachen() {
        QFETCH(QString, sprache);
        QFETCH(QString, datei);
        const QUrl adresse = HilfeSammlung::seite(datei, HilfeSammlung::ausgabe(ausgabe(sprache).sprache).namensraum);
        const QString grund = fehlerAn(*kerne_.value(sprache), adresse);
        QVERIFY2(grund.isEmpty(), qPrintable(grund));
    }

    void inhaltUndStichwoerterFuehrenZuSeiten_data() {
        QTest::addColumn<QString>("sprache");
        QTest::addColumn<QString>("stichwort"); // one keyword the index must hold
        QTest::newRow("de") << QStringLiteral("de") << QStringLiteral("Boss-Taste");
        QTest::newRow("en") << QStringLiteral("en") << QStringLiteral("Boss key");
    }

    void inhaltUndStichwoerterFuehrenZuSeiten() {
        QFETCH(QString, sprache);
        QFETCH(QString, stichwort);
        const Ausgabe a = ausgabe(sprache);
        QHelpEngine hilfe(a.sammlung);
        hilfe.setReadOnly(true);
        QSignalSpy inhaltFertig(hilfe.contentModel(), &QHelpContentModel::contentsCreated);
        QSignalSpy indexFertig(hilfe.indexModel(), &QHelpIndexModel::indexCreated);
        QVERIFY(hilfe.setupData());
        QTRY_VERIFY(!inhaltFertig.isEmpty());
        QTRY_VERIFY(!indexFertig.isEmpty());

        QList<QPair<QString, QUrl>> eintraege;
        inhaltSammeln(hilfe.contentModel(), {}, eintraege);
        QStringList fehler;
        QStringList seitenImInhalt;
        for (const auto& [titel, adresse] : eintraege) {
            const QString grund = fehlerAn(hilfe, adresse);
            if (!grund.isEmpty()) {
                fehler << titel + QStringLiteral(": ") + grund;
            }
            seitenImInhalt << adresse.fileName();
        }
        // Every page can be reached from the contents.
        for (const QString& datei : htmlSeiten(a)) {
            if (!seitenImInhalt.contains(datei)) {
                fehler << QStringLiteral("nicht im Inhalt: ") + datei;
            }
        }
        const QStringList stichwoerter = hilfe.indexModel()->stringList();
        QVERIFY(stichwoerter.contains(stichwort));
        for (const QString& wort : stichwoerter) {
            const QList<QHelpLink> ziele = hilfe.documentsForKeyword(wort);
            if (ziele.isEmpty()) {
                fehler << QStringLiteral("Stichwort ohne Ziel: ") + wort;
            }
            for (const QHelpLink& ziel : ziele) {
                const QString grund = fehlerAn(hilfe, ziel.url);
                if (!grund.isEmpty()) {
                    fehler << wort + QStringLiteral(": ") + grund;
                }
            }
        }
        QVERIFY2(fehler.isEmpty(), qPrintable(fehler.join(QLatin1Char('\n'))));
    }

    void sucheFindetDieSeiten_data() {
        QTest::addColumn<QString>("sprache");
        QTest::addColumn<QString>("woerter");
        QTest::addColumn<QStringList>("seiten");     // must all be found
        QTest::addColumn<QStringList>("ohneSeiten"); // must not be found
        QTest::newRow("Grand") << "de" << QStringLiteral("Grand")
                               << QStringList{"spielablauf.html", "abrechnung_einfach.html", "abrechnung_skat.html",
                                              "optionen.html", "kartensaetze.html"}
                               << QStringList{"tastatur.html"};
        QTest::newRow("Schneider") << "de" << QStringLiteral("Schneider")
                                   << QStringList{"spielablauf.html", "abrechnung_einfach.html", "abrechnung_skat.html",
                                                  "optionen.html"}
                                   << QStringList{"tastatur.html"};
        QTest::newRow("Boss") << "de" << QStringLiteral("Boss") << QStringList{"tastatur.html", "menues.html"}
                              << QStringList{"abrechnung_skat.html", "kartensaetze.html"};
        QTest::newRow("zwei Wörter") << "de" << QStringLiteral("Boss Notizblock") << QStringList{"tastatur.html"}
                                     << QStringList{"menues.html"};
        QTest::newRow("kleingeschrieben")
            << "de" << QStringLiteral("spitzen") << QStringList{"abrechnung_skat.html"} << QStringList{"tastatur.html"};
        QTest::newRow("nirgends") << "de" << QStringLiteral("Schachmatt") << QStringList{} << QStringList{"index.html"};
        QTest::newRow("en Grand") << "en" << QStringLiteral("Grand")
                                  << QStringList{"spielablauf.html", "abrechnung_einfach.html", "abrechnung_skat.html",
                                                 "optionen.html", "kartensaetze.html"}
                                  << QStringList{"tastatur.html"};
        QTest::newRow("en two words") << "en" << QStringLiteral("boss notepad") << QStringList{"tastatur.html"}
                                      << QStringList{"menues.html"};
        QTest::newRow("en lower case") << "en" << QStringLiteral("matadors") << QStringList{"abrechnung_skat.html"}
                                       << QStringList{"tastatur.html"};
        // The English search looks in the English pages only.
        QTest::newRow("en no German") << "en" << QStringLiteral("Notizblock") << QStringList{}
                                      << QStringList{"tastatur.html"};
    }

    // Through the search tab itself, which builds the index on its first
    // search and then keeps it in the cache folder.
    void sucheFindetDieSeiten() {
        QFETCH(QString, sprache);
        QFETCH(QString, woerter);
        QFETCH(QStringList, seiten);
        QFETCH(QStringList, ohneSeiten);
        const Ausgabe a = ausgabe(sprache);
        if (suchen_.count(sprache) == 0) {
            HilfeSammlung sammlung({QFileInfo(a.sammlung).absolutePath()}, suchCache_.path(), a.sprache);
            HilfeKern hilfe = sammlung.oeffnen();
            QVERIFY2(hilfe != nullptr, qPrintable(sammlung.fehler()));
            suchen_[sprache] = std::make_unique<HilfeSuche>(*hilfe->searchEngine(), nullptr);
            suchHilfen_[sprache] = std::move(hilfe);
        }
        HilfeSuche& suche = *suchen_[sprache];
        QSignalSpy fertig(suchHilfen_[sprache]->searchEngine(), &QHelpSearchEngine::searchingFinished);
        suche.eingabe()->setText(woerter);
        suche.suchen();
        QTRY_VERIFY_WITH_TIMEOUT(!fertig.isEmpty(), 20000);

        QStringList gefunden;
        for (int i = 0; i < suche.treffer()->count(); ++i) {
            gefunden << suche.treffer()->item(i)->data(Qt::UserRole).toUrl().fileName();
        }
        for (const QString& seite : seiten) {
            QVERIFY2(gefunden.contains(seite), qPrintable(seite + QStringLiteral(" fehlt in ") + gefunden.join(' ')));
        }
        for (const QString& seite : ohneSeiten) {
            QVERIFY2(!gefunden.contains(seite), qPrintable(seite));
        }
        QCOMPARE(suche.treffer()->count(), fertig.first().first().toInt());
        QVERIFY(suche.hinweis()->text().contains(seiten.isEmpty() ? QStringLiteral("Keine Seite")
                                                                  : QStringLiteral("gefunden")));
        // The index lives beside the user's copy, not beside the installed
        // help, in a folder of its own for each language.
        const QString index =
            QLatin1Char('.') + QFileInfo(HilfeSammlung::ausgabe(a.sprache).sammlung).completeBaseName();
        QVERIFY2(QFileInfo::exists(suchCache_.filePath(index)), qPrintable(index));
    }

    void leereSucheFragtNachWoertern() {
        QHelpEngine hilfe(QStringLiteral(TARNOLO_HILFE_QHC));
        HilfeSuche suche(*hilfe.searchEngine(), nullptr);
        suche.eingabe()->setText(QStringLiteral("   "));
        suche.suchen();
        QCOMPARE(suche.treffer()->count(), 0);
        QVERIFY(suche.hinweis()->text().contains(QStringLiteral("Gib ein oder mehrere Wörter ein")));
    }

    // The copy in the cache folder is made once and used again; a newer
    // installed help replaces it together with its search index. The two
    // languages share the cache folder, and renewing the one leaves the other
    // and its index alone.
    void kopieBleibtBisDieHilfeSichAendert_data() {
        QTest::addColumn<QString>("sprache"); // the language whose help changes
        QTest::newRow("de") << QStringLiteral("de");
        QTest::newRow("en") << QStringLiteral("en");
    }

    void kopieBleibtBisDieHilfeSichAendert() {
        QFETCH(QString, sprache);
        Installation inst;
        const Sprache neu = ausgabe(sprache).sprache;
        const Sprache andere = neu == Sprache::Deutsch ? Sprache::Englisch : Sprache::Deutsch;
        HilfeSammlung sammlung({inst.ordner.path()}, inst.cache.path(), neu);
        HilfeSammlung andereSammlung({inst.ordner.path()}, inst.cache.path(), andere);
        const QDir cache(inst.cache.path());
        const auto indexVon = [&cache](Sprache s) {
            return cache.filePath(QLatin1Char('.') + QFileInfo(HilfeSammlung::ausgabe(s).sammlung).completeBaseName());
        };
        const QString kopie = cache.filePath(HilfeSammlung::ausgabe(neu).sammlung);
        const QString index = indexVon(neu);
        QVERIFY2(sammlung.oeffnen() != nullptr, qPrintable(sammlung.fehler()));
        QVERIFY2(andereSammlung.oeffnen() != nullptr, qPrintable(andereSammlung.fehler()));
        QVERIFY(QFileInfo::exists(kopie));
        QVERIFY(QFileInfo::exists(cache.filePath(HilfeSammlung::ausgabe(andere).sammlung)));
        // These stand for search indexes made meanwhile.
        QVERIFY(QDir().mkpath(index));
        QVERIFY(QDir().mkpath(indexVon(andere)));

        QVERIFY(sammlung.oeffnen() != nullptr);
        QVERIFY(QFileInfo::exists(index));

        QFile doku(QDir(inst.ordner.path()).filePath(HilfeSammlung::ausgabe(neu).dokumentation));
        QVERIFY(doku.open(QIODevice::ReadWrite));
        QVERIFY(doku.setFileTime(QDateTime::currentDateTime().addSecs(60), QFileDevice::FileModificationTime));
        doku.close();
        auto hilfe = sammlung.oeffnen();
        QVERIFY(hilfe != nullptr);
        QVERIFY(!QFileInfo::exists(index));
        QVERIFY(!hilfe->fileData(HilfeSammlung::seite(QStringLiteral("index.html"), sammlung.dateien().namensraum))
                     .isEmpty());
        QVERIFY(andereSammlung.oeffnen() != nullptr);
        QVERIFY(QFileInfo::exists(indexVon(andere)));
    }

    // The engine reads its contents and keywords on worker threads and frees
    // the collection data they read when it goes; freeing it just after it
    // started them must wait for them, or a thread reads freed memory (seen
    // as a rare "double free" crash when the help window closed early).
    void freigebenWartetAufDieLeser() {
        int nochLaufend = 0;
        int gestartet = 0;
        for (int runde = 0; runde < 20; ++runde) {
            HilfeSammlung sammlung({QFileInfo(QStringLiteral(TARNOLO_HILFE_QHC)).absolutePath()}, suchCache_.path());
            HilfeKern hilfe = sammlung.oeffnen();
            QVERIFY2(hilfe != nullptr, qPrintable(sammlung.fehler()));
            // The engine never frees the widget it makes; this one goes after the engine.
            const std::unique_ptr<QWidget> baum(hilfe->contentWidget());
            // Only as long as it takes the engine to start its readers.
            QDeadlineTimer frist(5000);
            while (!hilfe->contentModel()->isCreatingContents() && hilfe->contentModel()->rowCount() == 0 &&
                   !frist.hasExpired()) {
                QCoreApplication::processEvents();
            }
            QObject* innen = static_cast<QObject*>(hilfe->contentModel())->parent();
            const QList<QThread*> leser = innen->findChildren<QThread*>();
            QVERIFY(!leser.isEmpty());
            gestartet += static_cast<int>(std::ranges::count_if(leser, &QThread::isRunning));
            // `destroyed` comes after the engine freed its collection data
            // and before the threads themselves go.
            QObject::connect(
                innen, &QObject::destroyed, innen,
                [&] { nochLaufend += static_cast<int>(std::ranges::count_if(leser, &QThread::isRunning)); },
                Qt::DirectConnection);
            hilfe.reset();
        }
        QCOMPARE(nochLaufend, 0);
        // Most rounds freed the engine while its readers still ran, so the
        // rounds above did test the waiting.
        QVERIFY2(gestartet > 0, "no round freed the engine while its readers ran");
    }

    void cleanupTestCase() {
        suchen_.clear();
        suchHilfen_.clear();
        kerne_.clear();
    }

private:
    QMap<QString, std::shared_ptr<QHelpEngineCore>> kerne_; ///< language -> its built collection
    QTemporaryDir suchCache_;
    std::map<QString, HilfeKern> suchHilfen_;               ///< language -> the engine searched
    std::map<QString, std::unique_ptr<HilfeSuche>> suchen_; ///< language -> its search tab
};

QTEST_MAIN(TestHilfeSammlung)
#include "test_hilfe_sammlung.moc"
