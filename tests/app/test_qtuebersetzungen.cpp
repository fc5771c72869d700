// Qt's own texts in German whatever the desktop's language: each locale of
// the table starts a copy of this program that loads the catalogues as the
// game does, builds the main window and reports the key names of its menus,
// the context menu of a text field and a standard button. Catalogues that
// are missing leave Qt's English texts and the program runs on.

#include "app/qtuebersetzungen.h"
#include "flow/kopflos.h"
#include "ui/table/hfo.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

using namespace tarnolo;

namespace {

const QString kBericht = QStringLiteral("--texte-berichten");

QString ohneZugriffstaste(QString text) {
    text = text.section(QLatin1Char('\t'), 0, 0);
    return text.remove(QLatin1Char('&'));
}

/// What the child reports, one "kind<TAB>text" per line: the shortcuts of
/// the menu entries (by name) as the menus show them, the entries of a text field's context
/// menu, the standard Cancel button.
int TexteBerichten() {
    QtUebersetzungenLaden();
    KopflosSpeicher speicher;
    hfo fenster(speicher, 1);
    QTextStream aus(stdout);
    QList<QAction*> eintraege;
    for (QAction* menue : fenster.menuBar()->actions()) {
        eintraege += menue->menu() != nullptr ? menue->menu()->actions() : QList<QAction*>{menue};
    }
    {
        for (QAction* eintrag : eintraege) {
            for (const QKeySequence& taste : eintrag->shortcuts()) {
                aus << "taste\t" << eintrag->objectName() << '=' << taste.toString(QKeySequence::NativeText) << '\n';
            }
        }
    }
    QLineEdit feld;
    std::unique_ptr<QMenu> kontext(feld.createStandardContextMenu());
    for (QAction* eintrag : kontext->actions()) {
        if (!eintrag->isSeparator()) {
            aus << "kontext\t" << ohneZugriffstaste(eintrag->text()) << '\n';
        }
    }
    QDialogButtonBox knoepfe(QDialogButtonBox::Cancel);
    aus << "knopf\t" << ohneZugriffstaste(knoepfe.button(QDialogButtonBox::Cancel)->text()) << '\n';
    return 0;
}

QMultiMap<QString, QString> BerichtUnter(const QString& sprache) {
    QProcess kind;
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"LANG", "LC_ALL", "LC_MESSAGES", "LANGUAGE"}) {
        umgebung.insert(QString::fromLatin1(name), sprache);
    }
    umgebung.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    kind.setProcessEnvironment(umgebung);
    kind.start(QCoreApplication::applicationFilePath(), {kBericht});
    if (!kind.waitForFinished(60000) || kind.exitCode() != 0) {
        return {};
    }
    QMultiMap<QString, QString> bericht;
    const QStringList zeilen = QString::fromUtf8(kind.readAllStandardOutput()).split(QLatin1Char('\n'));
    for (const QString& zeile : zeilen) {
        if (zeile.contains(QLatin1Char('\t'))) {
            bericht.insert(zeile.section(QLatin1Char('\t'), 0, 0), zeile.section(QLatin1Char('\t'), 1));
        }
    }
    return bericht;
}

} // namespace

class TestQtUebersetzungen : public QObject {
    Q_OBJECT

private slots:
    void deutschInJederSprachumgebung_data() {
        QTest::addColumn<QString>("sprache");
        for (const char* sprache : {"de_DE.UTF-8", "de_AT", "C", "en_US"}) {
            QTest::newRow(sprache) << QString::fromLatin1(sprache);
        }
    }

    void deutschInJederSprachumgebung() {
        QFETCH(QString, sprache);
        const auto bericht = BerichtUnter(sprache);
        QVERIFY2(!bericht.isEmpty(), "the child program reported nothing");

        const QStringList tasten = bericht.values(QStringLiteral("taste"));
        QVERIFY(tasten.contains(QStringLiteral("m_einstellungen=Strg+O")));
        QVERIFY(tasten.contains(QStringLiteral("m_tip=Strg+K")));
        QVERIFY(tasten.contains(QStringLiteral("m_vollbild=Strg+Umschalt+F")));
        for (const QString& taste : tasten) {
            QVERIFY2(!taste.contains(QStringLiteral("Ctrl")) && !taste.contains(QStringLiteral("Shift")),
                     qPrintable(taste));
        }

        const QStringList kontext = bericht.values(QStringLiteral("kontext"));
        for (const char* deutsch : {"Rückgängig", "Kopieren", "Einfügen", "Alles auswählen"}) {
            QVERIFY2(kontext.contains(QString::fromUtf8(deutsch)), qPrintable(kontext.join(QLatin1Char('|'))));
        }
        for (const char* englisch : {"Undo", "Copy", "Paste", "Select All"}) {
            QVERIFY2(!kontext.contains(QString::fromLatin1(englisch)), englisch);
        }
        QCOMPARE(bericht.values(QStringLiteral("knopf")), QStringList{QStringLiteral("Abbrechen")});
    }

    // Without its catalogues the program keeps Qt's English texts; with only
    // some of them it loads what is there.
    void fehlendeKatalogeWerdenUebersprungen() {
        const QKeySequence optionen(Qt::CTRL | Qt::Key_O);
        QTemporaryDir leer;
        QVERIFY(QtUebersetzungenLaden(leer.path()).isEmpty());
        QCOMPARE(optionen.toString(QKeySequence::NativeText), QStringLiteral("Ctrl+O"));

        QTemporaryDir teilweise;
        const QString quelle = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
        QVERIFY(
            QFile::copy(quelle + QStringLiteral("/qtbase_de.qm"), teilweise.filePath(QStringLiteral("qtbase_de.qm"))));
        QCOMPARE(QtUebersetzungenLaden(teilweise.path()), QStringList{QStringLiteral("qtbase_de")});
        QCOMPARE(optionen.toString(QKeySequence::NativeText), QStringLiteral("Strg+O"));
    }
};

int main(int argc, char** argv) {
    QApplication anwendung(argc, argv);
    if (QCoreApplication::arguments().contains(kBericht)) {
        return TexteBerichten();
    }
    TestQtUebersetzungen test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_qtuebersetzungen.moc"
