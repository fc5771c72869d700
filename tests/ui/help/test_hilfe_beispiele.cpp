// The worked examples of the help pages against the program: each example
// block names a position file in tests/ui/help/beispiele; tarnolo-sim scores
// that finished position as the game end does, and the result text and the
// points must be those the page prints. A block without a position file, or
// a position file without its block, fails too. The English pages carry the
// same examples: their points must be the program's, and each line of their
// result text must hold the figures of the program's line.

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QtTest>

namespace {

QString lesen(const QString& pfad) {
    QFile datei(pfad);
    return datei.open(QIODevice::ReadOnly) ? QString::fromUtf8(datei.readAll()) : QString();
}

// The pages of a language: "de" or "en".
QString seitenOrdner(const QString& sprache) {
    return sprache == QLatin1String("en") ? QStringLiteral(TARNOLO_HILFE_EN_SEITEN)
                                          : QStringLiteral(TARNOLO_HILFE_SEITEN);
}

const QStringList kSprachen{QStringLiteral("de"), QStringLiteral("en")};

QString beispielOrdner() {
    return QStringLiteral(TARNOLO_HILFE_BEISPIELE);
}

QString entschluesseln(QString text) {
    return text.replace(QStringLiteral("&lt;"), QStringLiteral("<"))
        .replace(QStringLiteral("&gt;"), QStringLiteral(">"))
        .replace(QStringLiteral("&quot;"), QStringLiteral("\""))
        .replace(QStringLiteral("&amp;"), QStringLiteral("&"));
}

// The lines of a result text without blanks at their ends and without the
// empty lines at its end.
QStringList zeilen(const QString& text) {
    QStringList liste;
    for (const QString& zeile : text.split(QLatin1Char('\n'))) {
        liste << zeile.trimmed();
    }
    while (!liste.isEmpty() && liste.last().isEmpty()) {
        liste.removeLast();
    }
    return liste;
}

// The figures of a line of text, in their order.
QStringList zahlen(const QString& zeile) {
    static const QRegularExpression zahl(QStringLiteral("\\d+"));
    QStringList liste;
    for (const QRegularExpressionMatch& treffer : zahl.globalMatch(zeile)) {
        liste << treffer.captured();
    }
    return liste;
}

// Every example block of every page of a language: id -> page.
QMap<QString, QString> beispielBloecke(const QString& sprache) {
    static const QRegularExpression block(QStringLiteral("<div class=\"beispiel\" id=\"([^\"]+)\">"));
    QMap<QString, QString> bloecke;
    const QDir ordner(seitenOrdner(sprache));
    for (const QString& seite : ordner.entryList({QStringLiteral("*.html")}, QDir::Files)) {
        const QString text = lesen(ordner.filePath(seite));
        for (const QRegularExpressionMatch& treffer : block.globalMatch(text)) {
            bloecke.insert(treffer.captured(1), seite);
        }
    }
    return bloecke;
}

} // namespace

class TestHilfeBeispiele : public QObject {
    Q_OBJECT

private slots:
    void jedesBeispielHatEineStellung_data() {
        QTest::addColumn<QString>("sprache");
        for (const QString& sprache : kSprachen) {
            QTest::newRow(qPrintable(sprache)) << sprache;
        }
    }

    void jedesBeispielHatEineStellung() {
        QFETCH(QString, sprache);
        const QMap<QString, QString> bloecke = beispielBloecke(sprache);
        QVERIFY(bloecke.size() >= 10);
        QStringList stellungen;
        for (const QString& datei : QDir(beispielOrdner()).entryList({QStringLiteral("*.txt")}, QDir::Files)) {
            stellungen << QFileInfo(datei).completeBaseName();
        }
        for (auto it = bloecke.cbegin(); it != bloecke.cend(); ++it) {
            QVERIFY2(stellungen.contains(it.key()), qPrintable(it.value() + QStringLiteral(": ") + it.key()));
        }
        for (const QString& stellung : stellungen) {
            QVERIFY2(bloecke.contains(stellung), qPrintable(QStringLiteral("kein Block für ") + stellung));
        }
    }

    void seiteRechnetWieDasProgramm_data() {
        QTest::addColumn<QString>("sprache");
        QTest::addColumn<QString>("stellung");
        for (const QString& sprache : kSprachen) {
            for (const QString& datei : QDir(beispielOrdner()).entryList({QStringLiteral("*.txt")}, QDir::Files)) {
                QTest::newRow(qPrintable(sprache + QLatin1Char(' ') + datei))
                    << sprache << QDir(beispielOrdner()).filePath(datei);
            }
        }
    }

    void seiteRechnetWieDasProgramm() {
        QFETCH(QString, sprache);
        QFETCH(QString, stellung);
        const QString id = QFileInfo(stellung).completeBaseName();
        const QString kopf = lesen(stellung).section(QLatin1Char('\n'), 0, 0);
        QVERIFY2(kopf.startsWith(QStringLiteral("# seite: ")), qPrintable(kopf));
        const QString seite = lesen(QDir(seitenOrdner(sprache)).filePath(kopf.mid(9).trimmed()));
        QVERIFY(!seite.isEmpty());

        // The block of this example on its page: its result text and its points.
        const QRegularExpression block(QStringLiteral("<div class=\"beispiel\" id=\"%1\">(.*?)</div>").arg(id),
                                       QRegularExpression::DotMatchesEverythingOption);
        const QString inhalt = block.match(seite).captured(1);
        QVERIFY2(!inhalt.isEmpty(), qPrintable(id));
        static const QRegularExpression ergebnis(QStringLiteral("<pre class=\"ergebnis\">(.*?)</pre>"),
                                                 QRegularExpression::DotMatchesEverythingOption);
        static const QRegularExpression punkte(QStringLiteral("<b class=\"punkte\">(\\d+)</b>"));
        const QRegularExpressionMatch text = ergebnis.match(inhalt);
        const QRegularExpressionMatch zahl = punkte.match(inhalt);
        QVERIFY2(text.hasMatch() && zahl.hasMatch(), qPrintable(id));

        QProcess sim;
        sim.start(QStringLiteral(TARNOLO_SIM), {QStringLiteral("--stellung"), stellung, QStringLiteral("--bewerten")});
        QVERIFY(sim.waitForFinished(30000));
        QCOMPARE(sim.exitCode(), 0);
        const QString antwort = QString::fromUtf8(sim.readAllStandardOutput()).trimmed();
        const QString programmPunkte = antwort.section(QLatin1Char(' '), 0, 0);
        const QString programmText = antwort.section(QLatin1Char(' '), 1).replace(QStringLiteral("\\n"), "\n");

        QCOMPARE(zahl.captured(1), programmPunkte);
        const QStringList seitenZeilen = zeilen(entschluesseln(text.captured(1)));
        const QStringList programmZeilen = zeilen(programmText);
        if (sprache == QLatin1String("de")) {
            QCOMPARE(seitenZeilen, programmZeilen);
            return;
        }
        // The program scores in German here; the English text says the same
        // line by line, with the same figures.
        QCOMPARE(seitenZeilen.size(), programmZeilen.size());
        for (qsizetype i = 0; i < programmZeilen.size(); ++i) {
            QCOMPARE(seitenZeilen[i].isEmpty(), programmZeilen[i].isEmpty());
            QCOMPARE(zahlen(seitenZeilen[i]), zahlen(programmZeilen[i]));
        }
    }
};

QTEST_MAIN(TestHilfeBeispiele)
#include "test_hilfe_beispiele.moc"
