// The help's pages under a light and a dark desktop palette: every piece of
// text stands out from the ground it is drawn on (contrast at least 4.5 to
// 1), the boxes of examples, tips, result lines and table heads included,
// and an open page follows when the desktop switches its palette.

#include "fixtures/dialog_hilfen.h"
#include "fixtures/kontrast.h"
#include "ui/help/hilfebrowser.h"
#include "ui/help/hilfefenster.h"
#include "ui/help/hilfesammlung.h"

#include <QDir>
#include <QStyle>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextFrame>
#include <QTextTable>
#include <QtTest>

#include <map>
#include <memory>

using namespace tarnolo;

namespace {

QColor gesetzt(const QBrush& pinsel) {
    return pinsel.style() == Qt::NoBrush ? QColor() : pinsel.color();
}

/// The colour of the ground under `position`: the text's own, the
/// paragraph's, the table cell's, the enclosing frames', or else the page's.
QColor grundUnter(const QTextBrowser& browser, const QTextBlock& absatz, const QTextCharFormat& zeichen) {
    for (const QColor& farbe : {gesetzt(zeichen.background()), gesetzt(absatz.blockFormat().background())}) {
        if (farbe.isValid()) {
            return farbe;
        }
    }
    QTextCursor ort(absatz);
    if (QTextTable* tabelle = ort.currentTable()) {
        const QColor zelle = gesetzt(tabelle->cellAt(ort).format().background());
        if (zelle.isValid()) {
            return zelle;
        }
    }
    for (QTextFrame* rahmen = ort.currentFrame(); rahmen != nullptr; rahmen = rahmen->parentFrame()) {
        const QColor farbe = gesetzt(rahmen->frameFormat().background());
        if (farbe.isValid()) {
            return farbe;
        }
    }
    return browser.viewport()->palette().color(QPalette::Base);
}

/// Every piece of text on the page shown whose contrast to its ground is
/// below 4.5, with both colours.
QStringList schwacheTexte(const QTextBrowser& browser) {
    QStringList schwach;
    const QColor textfarbe = browser.viewport()->palette().color(QPalette::Text);
    for (QTextBlock absatz = browser.document()->begin(); absatz.isValid(); absatz = absatz.next()) {
        for (auto stueck = absatz.begin(); !stueck.atEnd(); ++stueck) {
            const QTextFragment f = stueck.fragment();
            if (f.text().trimmed().isEmpty()) {
                continue;
            }
            const QColor eigene = gesetzt(f.charFormat().foreground());
            const QColor schrift = eigene.isValid() ? eigene : textfarbe;
            const QColor grund = grundUnter(browser, absatz, f.charFormat());
            const double wert = testhilfe::kontrast(schrift, grund);
            if (wert < 4.5) {
                schwach << QStringLiteral("\"%1\" %2 auf %3 (%4)")
                               .arg(f.text().left(30), schrift.name(), grund.name())
                               .arg(wert, 0, 'f', 2);
            }
        }
    }
    return schwach;
}

QPalette hellePalette() {
    // The Fusion style is the application's, set at the start of the test.
    return QApplication::style()->standardPalette();
}

} // namespace

class TestHilfeFarben : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QVERIFY(cache_.isValid());
        qputenv("XDG_CACHE_HOME", QFile::encodeName(cache_.path()));
        QApplication::setStyle(QStringLiteral("Fusion"));
        // A window on the help of each language; both take the same style sheets.
        for (const Sprache sprache : {Sprache::Deutsch, Sprache::Englisch}) {
            HilfeSammlung sammlung({QFileInfo(QStringLiteral(TARNOLO_HILFE_QHC)).absolutePath()}, cache_.path(),
                                   sprache);
            auto kern = sammlung.oeffnen();
            QVERIFY2(kern != nullptr, qPrintable(sammlung.fehler()));
            auto fenster = std::make_unique<HilfeFenster>(std::move(kern));
            fenster->resize(900, 700);
            fenster->show();
            QVERIFY(QTest::qWaitForWindowExposed(fenster.get()));
            fenster_[QString::fromLatin1(SprachKuerzel(sprache))] = std::move(fenster);
        }
    }

    void cleanupTestCase() {
        fenster_.clear();
        QApplication::setPalette(hellePalette());
    }

    void jedeSeiteLesbar_data() {
        QTest::addColumn<QString>("sprache");
        QTest::addColumn<QString>("datei");
        QTest::addColumn<bool>("dunkel");
        for (const auto& [sprache, ordner] :
             {std::pair{QStringLiteral("de"), QStringLiteral(TARNOLO_HILFE_SEITEN)},
              std::pair{QStringLiteral("en"), QStringLiteral(TARNOLO_HILFE_EN_SEITEN)}}) {
            const QStringList seiten = QDir(ordner).entryList({QStringLiteral("*.html")});
            QVERIFY(seiten.size() >= 5);
            for (const QString& datei : seiten) {
                for (const bool dunkel : {false, true}) {
                    QTest::newRow(qPrintable(sprache + QLatin1Char(' ') + datei +
                                             (dunkel ? QStringLiteral(" dunkel") : QStringLiteral(" hell"))))
                        << sprache << datei << dunkel;
                }
            }
        }
    }

    void jedeSeiteLesbar() {
        QFETCH(QString, sprache);
        QFETCH(QString, datei);
        QFETCH(bool, dunkel);
        HilfeFenster* fenster = fenster_.at(sprache).get();
        QApplication::setPalette(dunkel ? testhilfe::dunklePalette() : hellePalette());
        // The widgets take a new palette of the application from the event loop.
        QCoreApplication::processEvents();
        QCOMPARE(fenster->browser()->palette().color(QPalette::Base), QApplication::palette().color(QPalette::Base));
        fenster->SeiteZeigen(datei);
        QTRY_COMPARE(fenster->browser()->source().fileName(), datei);
        QVERIFY(!fenster->browser()->document()->isEmpty());
        const QStringList schwach = schwacheTexte(*fenster->browser());
        QVERIFY2(schwach.isEmpty(), qPrintable(schwach.join(QStringLiteral("; "))));
        if (dunkel) {
            const QString vorsilbe = sprache == QLatin1String("de") ? QString() : sprache + QLatin1Char('_');
            testhilfe::bildschirmfoto(fenster,
                                      QStringLiteral("hilfe_dunkel_") + vorsilbe + QFileInfo(datei).baseName());
        }
    }

    // The page that is open when the desktop changes its palette takes the
    // new colours at once, and keeps its place.
    void offeneSeiteFolgtDemWechsel() {
        HilfeFenster* fenster = fenster_.at(QStringLiteral("de")).get();
        QApplication::setPalette(hellePalette());
        QCoreApplication::processEvents();
        fenster->SeiteZeigen(QStringLiteral("abrechnung_skat.html"));
        QTRY_COMPARE(fenster->browser()->source().fileName(), QStringLiteral("abrechnung_skat.html"));
        QVERIFY(schwacheTexte(*fenster->browser()).isEmpty());
        for (const bool dunkel : {true, false, true}) {
            QApplication::setPalette(dunkel ? testhilfe::dunklePalette() : hellePalette());
            QCoreApplication::processEvents();
            const QStringList schwach = schwacheTexte(*fenster->browser());
            QVERIFY2(schwach.isEmpty(), qPrintable(schwach.join(QStringLiteral("; "))));
            QCOMPARE(fenster->browser()->source().fileName(), QStringLiteral("abrechnung_skat.html"));
        }
    }

private:
    QTemporaryDir cache_;
    std::map<QString, std::unique_ptr<HilfeFenster>> fenster_; ///< language -> a window on its help
};

QTEST_MAIN(TestHilfeFarben)
#include "test_hilfe_farben.moc"
