// The windows' own texts reach the player through the translator. A
// translator that marks every text it is asked for stands in for a real
// language: every caption, tip, title and list entry a window writes itself
// must come out marked, so a text that is shown without being translated is
// caught here. Texts the game's rules hand to a window (the names of the
// players, the entries the game changes) are not the windows' own and are
// left out.

#include "fixtures/dialog_hilfen.h"

#include "cardcontrol/karte92136.h"
#include "flow/kopflos.h"
#include "options/optionen.h"
#include "ui/dialogs/frminfo.h"
#include "ui/dialogs/frmkontakt.h"
#include "ui/dialogs/frmoptionen.h"
#include "ui/dialogs/frmrueckseiten.h"
#include "ui/dialogs/statistikfenster.h"
#include "ui/table/hfo.h"

#include <QAbstractAxis>
#include <QAction>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QSlider>
#include <QTabWidget>
#include <QTranslator>
#include <QtTest>

using namespace tarnolo;

namespace {

const QString kAuf = QStringLiteral("⟪");
const QString kZu = QStringLiteral("⟫");

/// Turns every non-empty text into itself between the marks, whatever its
/// context; "%1" and the access keys stay as they were.
class Markierer : public QTranslator {
public:
    bool isEmpty() const override { return false; }
    QString translate(const char*, const char* text, const char*, int) const override {
        if (text == nullptr || *text == '\0') {
            return {};
        }
        return kAuf + QString::fromUtf8(text) + kZu;
    }
};

bool markiert(const QString& text) {
    return text.startsWith(kAuf) && text.endsWith(kZu);
}

/// Every text the window shows of its own: its title, and the captions,
/// tips, tab names and (with `listen`) list entries of its controls, and
/// the titles of its charts and their axes.
QStringList gezeigteTexte(const QWidget* fenster, bool listen = true) {
    QStringList texte{fenster->windowTitle()};
    for (const QWidget* w : fenster->findChildren<QWidget*>()) {
        texte << w->toolTip();
        if (const auto* l = qobject_cast<const QLabel*>(w)) {
            texte << l->text();
        } else if (const auto* k = qobject_cast<const QAbstractButton*>(w)) {
            texte << k->text();
        } else if (const auto* g = qobject_cast<const QGroupBox*>(w)) {
            texte << g->title();
        } else if (const auto* t = qobject_cast<const QTabWidget*>(w)) {
            for (int i = 0; i < t->count(); ++i) {
                texte << t->tabText(i);
            }
        } else if (const auto* d = qobject_cast<const QChartView*>(w)) {
            texte << d->chart()->title();
            for (const QAbstractAxis* achse : d->chart()->axes()) {
                texte << achse->titleText();
            }
        } else if (const auto* c = qobject_cast<const QComboBox*>(w); c != nullptr && listen) {
            for (int i = 0; i < c->count(); ++i) {
                texte << c->itemText(i);
            }
        }
    }
    texte.removeAll(QString());
    return texte;
}

/// The texts of `texte` that did not pass the translator, but for `ausser`.
QStringList unuebersetzt(const QStringList& texte, const QStringList& ausser = {}) {
    QStringList fehlt;
    for (const QString& text : texte) {
        if (!markiert(text) && !ausser.contains(text)) {
            fehlt << text;
        }
    }
    return fehlt;
}

Optionen ersterStart() {
    Optionen opt;
    KopflosSpeicher leer;
    EinstellungenLaden(opt, leer, true);
    return opt;
}

} // namespace

class TestUebersetzung : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(QCoreApplication::installTranslator(&markierer_)); }
    void cleanupTestCase() { QCoreApplication::removeTranslator(&markierer_); }

    void optionenGanzUebersetzt() {
        Optionen opt = ersterStart();
        frmOptionen f(
            opt, [](int) { return QPixmap(); }, [] {});
        const QStringList texte = gezeigteTexte(&f);
        QVERIFY(texte.contains(kAuf + QStringLiteral("Karmin Tarnolo - Optionen") + kZu));
        QVERIFY(texte.contains(kAuf + QStringLiteral("Abbrechen") + kZu));
        QVERIFY(texte.contains(kAuf + QStringLiteral("Sp&ielabrechnung nach Skatregeln") + kZu));
        // Each language keeps its own name in the list of languages.
        const QStringList fehlt = unuebersetzt(texte, {QStringLiteral("Deutsch"), QStringLiteral("English")});
        QVERIFY2(fehlt.isEmpty(), qPrintable(fehlt.join(QStringLiteral(" | "))));
        QCOMPARE(f.comSprache()->itemText(1), QStringLiteral("Deutsch"));
        QCOMPARE(f.comSprache()->itemText(2), QStringLiteral("English"));
        QVERIFY(markiert(f.sldTempo()->accessibleName()));
        QVERIFY(markiert(f.comSprache()->accessibleName()));
    }

    void dialogeGanzUebersetzt_data() {
        QTest::addColumn<QString>("fenster");
        QTest::newRow("Info") << "Info";
        QTest::newRow("Kontakt") << "Kontakt";
        QTest::newRow("Kartenrückseiten") << "Rueckseiten";
        QTest::newRow("Statistik") << "Statistik";
    }
    void dialogeGanzUebersetzt() {
        QFETCH(QString, fenster);
        Optionen opt = ersterStart();
        RueckseitenWahl wahl;
        Statistik statistik;
        std::unique_ptr<QWidget> w;
        if (fenster == QLatin1String("Info")) {
            w = std::make_unique<frmInfo>(QStringLiteral("Karmin Tarnolo"), QStringLiteral("1.0"));
        } else if (fenster == QLatin1String("Kontakt")) {
            w = std::make_unique<frmKontakt>(QStringLiteral("Karmin Tarnolo"), QString(), QString());
        } else if (fenster == QLatin1String("Rueckseiten")) {
            w = std::make_unique<frmRueckseiten>(wahl, opt, [](int) { return QPixmap(); });
        } else {
            w = std::make_unique<StatistikFenster>(statistik, ListenNamen{"Anna", "Computer", 1}, [] {});
        }
        // The statistics' list of groups and its table hold what the game
        // counts, not the window's own texts; everything around them is.
        // The program's name heads the information text.
        const QStringList ausser{QStringLiteral("Karmin Tarnolo\n") + frmInfo::InfoText(QStringLiteral("1.0"))};
        QVERIFY(markiert(frmInfo::InfoText(QStringLiteral("1.0"))));
        const QStringList fehlt = unuebersetzt(gezeigteTexte(w.get(), fenster != QLatin1String("Statistik")), ausser);
        QVERIFY2(fehlt.isEmpty(), qPrintable(fehlt.join(QStringLiteral(" | "))));
        QVERIFY(markiert(w->windowTitle()));
    }

    // The main window's own entries (the game sets the others' captions).
    void hauptmenueUebersetzt() {
        KopflosSpeicher speicher;
        hfo fenster(speicher, 1);
        QMenu* spiel = fenster.findChild<QMenu*>(QStringLiteral("m_spiel"));
        QVERIFY(spiel != nullptr);
        QCOMPARE(spiel->title(), kAuf + QStringLiteral("&Spiel") + kZu);
        for (const char* name : {"m_statistik", "m_spielliste", "m_vollbild", "m_inhalt", "m_suchen",
                                 "m_hilfe_benutzen", "m_autoren", "m_boss", "m_info"}) {
            const QAction* a = fenster.findChild<QAction*>(QString::fromLatin1(name));
            QVERIFY2(a != nullptr, name);
            QVERIFY2(markiert(a->text()), qPrintable(a->text()));
        }
    }

private:
    Markierer markierer_;
};

QTEST_MAIN(TestUebersetzung)
#include "test_uebersetzung.moc"
