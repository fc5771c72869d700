// The built help collection: it holds every page of data/hilfe, every link of
// every page, every contents entry and every keyword leads to a page that
// exists (and to an anchor that exists on it), the full-text search finds the
// pages a player would expect, and the user's copy of the collection is kept
// until the installed help changes.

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
#include <memory>

using namespace tarnolo;

namespace {

QStringList quellDateien() {
    return QDir(QStringLiteral(TARNOLO_HILFE_SEITEN))
        .entryList({QStringLiteral("*.html"), QStringLiteral("*.css")}, QDir::Files, QDir::Name);
}

QStringList htmlSeiten() {
    return QDir(QStringLiteral(TARNOLO_HILFE_SEITEN)).entryList({QStringLiteral("*.html")}, QDir::Files, QDir::Name);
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

// The installed help, copied into a folder of its own, as an installation
// elsewhere would hold it.
struct Installation {
    Installation() {
        const QFileInfo sammlung(QStringLiteral(TARNOLO_HILFE_QHC));
        QFile::copy(sammlung.absoluteFilePath(), ordner.filePath(HilfeSammlung::kSammlung));
        QFile::copy(sammlung.dir().filePath(HilfeSammlung::kDokumentation),
                    ordner.filePath(HilfeSammlung::kDokumentation));
    }
    QTemporaryDir ordner;
    QTemporaryDir cache;
};

} // namespace

class TestHilfeSammlung : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        kern_ = std::make_unique<QHelpEngineCore>(QStringLiteral(TARNOLO_HILFE_QHC));
        kern_->setReadOnly(true);
        QVERIFY2(kern_->setupData(), qPrintable(kern_->error()));
        QVERIFY(kern_->registeredDocumentations().contains(HilfeSammlung::kNamensraum));
    }

    void jedeSeiteIstInDerSammlung() {
        QStringList drin;
        for (const QUrl& datei : kern_->files(HilfeSammlung::kNamensraum, QStringList())) {
            drin << datei.fileName();
        }
        QVERIFY(quellDateien().contains(QStringLiteral("index.html")));
        for (const QString& datei : quellDateien()) {
            QVERIFY2(drin.contains(datei), qPrintable(datei));
            QCOMPARE(kern_->fileData(HilfeSammlung::seite(datei)).size(),
                     QFileInfo(QDir(QStringLiteral(TARNOLO_HILFE_SEITEN)).filePath(datei)).size());
        }
    }

    void jederVerweisFuehrtZuEinerSeite() {
        static const QRegularExpression verweis(QStringLiteral("(?:href|src)=\"([^\"]+)\""));
        QStringList fehler;
        int verweise = 0;
        for (const QString& datei : htmlSeiten()) {
            const QUrl seite = HilfeSammlung::seite(datei);
            const QString text = QString::fromUtf8(kern_->fileData(seite));
            for (const QRegularExpressionMatch& treffer : verweis.globalMatch(text)) {
                const QUrl ziel = seite.resolved(QUrl(treffer.captured(1)));
                ++verweise;
                const QString grund = fehlerAn(*kern_, ziel);
                if (!grund.isEmpty()) {
                    fehler << datei + QStringLiteral(": ") + grund;
                }
            }
        }
        QVERIFY(verweise > 0);
        QVERIFY2(fehler.isEmpty(), qPrintable(fehler.join(QLatin1Char('\n'))));
    }

    void inhaltUndStichwoerterFuehrenZuSeiten() {
        QHelpEngine hilfe(QStringLiteral(TARNOLO_HILFE_QHC));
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
        for (const QString& datei : htmlSeiten()) {
            if (!seitenImInhalt.contains(datei)) {
                fehler << QStringLiteral("nicht im Inhalt: ") + datei;
            }
        }
        const QStringList stichwoerter = hilfe.indexModel()->stringList();
        QVERIFY(stichwoerter.contains(QStringLiteral("Boss-Taste")));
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
        QTest::addColumn<QString>("woerter");
        QTest::addColumn<QStringList>("seiten");     // must all be found
        QTest::addColumn<QStringList>("ohneSeiten"); // must not be found
        QTest::newRow("Grand") << QStringLiteral("Grand")
                               << QStringList{"spielablauf.html", "abrechnung_einfach.html", "abrechnung_skat.html",
                                              "optionen.html", "kartensaetze.html"}
                               << QStringList{"tastatur.html"};
        QTest::newRow("Schneider") << QStringLiteral("Schneider")
                                   << QStringList{"spielablauf.html", "abrechnung_einfach.html", "abrechnung_skat.html",
                                                  "optionen.html"}
                                   << QStringList{"tastatur.html"};
        QTest::newRow("Boss") << QStringLiteral("Boss") << QStringList{"tastatur.html", "menues.html"}
                              << QStringList{"abrechnung_skat.html", "kartensaetze.html"};
        QTest::newRow("zwei Wörter") << QStringLiteral("Boss Notizblock") << QStringList{"tastatur.html"}
                                     << QStringList{"menues.html"};
        QTest::newRow("kleingeschrieben")
            << QStringLiteral("spitzen") << QStringList{"abrechnung_skat.html"} << QStringList{"tastatur.html"};
        QTest::newRow("nirgends") << QStringLiteral("Schachmatt") << QStringList{} << QStringList{"index.html"};
    }

    // Through the search tab itself, which builds the index on its first
    // search and then keeps it in the cache folder.
    void sucheFindetDieSeiten() {
        QFETCH(QString, woerter);
        QFETCH(QStringList, seiten);
        QFETCH(QStringList, ohneSeiten);
        if (suche_ == nullptr) {
            suchHilfe_ = sammlung_.oeffnen();
            QVERIFY2(suchHilfe_ != nullptr, qPrintable(sammlung_.fehler()));
            suche_ = std::make_unique<HilfeSuche>(*suchHilfe_->searchEngine(), nullptr);
        }
        QSignalSpy fertig(suchHilfe_->searchEngine(), &QHelpSearchEngine::searchingFinished);
        suche_->eingabe()->setText(woerter);
        suche_->suchen();
        QTRY_VERIFY_WITH_TIMEOUT(!fertig.isEmpty(), 20000);

        QStringList gefunden;
        for (int i = 0; i < suche_->treffer()->count(); ++i) {
            gefunden << suche_->treffer()->item(i)->data(Qt::UserRole).toUrl().fileName();
        }
        for (const QString& seite : seiten) {
            QVERIFY2(gefunden.contains(seite), qPrintable(seite + QStringLiteral(" fehlt in ") + gefunden.join(' ')));
        }
        for (const QString& seite : ohneSeiten) {
            QVERIFY2(!gefunden.contains(seite), qPrintable(seite));
        }
        QCOMPARE(suche_->treffer()->count(), fertig.first().first().toInt());
        QVERIFY(suche_->hinweis()->text().contains(seiten.isEmpty() ? QStringLiteral("Keine Seite")
                                                                    : QStringLiteral("gefunden")));
        // The index lives beside the user's copy, not beside the installed help.
        QVERIFY(QFileInfo::exists(suchCache_.filePath(QStringLiteral(".tarnolo"))));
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
    // installed help replaces it together with its search index.
    void kopieBleibtBisDieHilfeSichAendert() {
        Installation inst;
        HilfeSammlung sammlung({inst.ordner.path()}, inst.cache.path());
        const QString kopie = QDir(inst.cache.path()).filePath(HilfeSammlung::kSammlung);
        const QString index = QDir(inst.cache.path()).filePath(QStringLiteral(".tarnolo"));
        QVERIFY2(sammlung.oeffnen() != nullptr, qPrintable(sammlung.fehler()));
        QVERIFY(QFileInfo::exists(kopie));
        QVERIFY(QDir().mkpath(index)); // stands for a search index made meanwhile

        QVERIFY(sammlung.oeffnen() != nullptr);
        QVERIFY(QFileInfo::exists(index));

        QFile doku(QDir(inst.ordner.path()).filePath(HilfeSammlung::kDokumentation));
        QVERIFY(doku.open(QIODevice::ReadWrite));
        QVERIFY(doku.setFileTime(QDateTime::currentDateTime().addSecs(60), QFileDevice::FileModificationTime));
        doku.close();
        auto hilfe = sammlung.oeffnen();
        QVERIFY(hilfe != nullptr);
        QVERIFY(!QFileInfo::exists(index));
        QVERIFY(!hilfe->fileData(HilfeSammlung::seite(QStringLiteral("index.html"))).isEmpty());
    }

    // The engine reads its contents and keywords on worker threads and frees
    // the collection data they read when it goes; freeing it just after it
    // started them must wait for them, or a thread reads freed memory (seen
    // as a rare "double free" crash when the help window closed early).
    void freigebenWartetAufDieLeser() {
        int nochLaufend = 0;
        int gestartet = 0;
        for (int runde = 0; runde < 20; ++runde) {
            HilfeKern hilfe = sammlung_.oeffnen();
            QVERIFY2(hilfe != nullptr, qPrintable(sammlung_.fehler()));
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
        suche_.reset();
        suchHilfe_.reset();
        kern_.reset();
    }

private:
    std::unique_ptr<QHelpEngineCore> kern_;
    QTemporaryDir suchCache_;
    HilfeSammlung sammlung_{{QFileInfo(QStringLiteral(TARNOLO_HILFE_QHC)).absolutePath()}, suchCache_.path()};
    HilfeKern suchHilfe_;
    std::unique_ptr<HilfeSuche> suche_;
};

QTEST_MAIN(TestHilfeSammlung)
#include "test_hilfe_sammlung.moc"
