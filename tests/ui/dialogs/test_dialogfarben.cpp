// Every window the game opens, under a dark desktop palette with the Fusion
// style: each text it shows stands out from the ground it is drawn on by a
// contrast of at least 4.5 to 1. The window is drawn once with its texts and
// once with each text left out; the pixels that differ are the text, and the
// blank drawing is what lies under it.

#include "fixtures/dialog_hilfen.h"
#include "fixtures/kontrast.h"

#include "flow/kopflos.h"
#include "model/spielstand.h"
#include "ui/dialogs/abrech.h"
#include "ui/dialogs/atoutknopf.h"
#include "ui/dialogs/endabrechnung.h"
#include "ui/dialogs/frmatout.h"
#include "ui/dialogs/frminfo.h"
#include "ui/dialogs/frmkontakt.h"
#include "ui/dialogs/frmoptionen.h"
#include "ui/dialogs/frmrueckseiten.h"
#include "ui/dialogs/frmstart.h"
#include "ui/dialogs/frmtrumpf.h"
#include "ui/dialogs/meldungen.h"
#include "ui/dialogs/stichanz.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTabBar>
#include <QTabWidget>
#include <QtTest>

#include <memory>

using namespace tarnolo;

namespace {

/// One text of a window: where it is drawn and how to leave it out and put
/// it back.
struct Text {
    // The widget the text is drawn in; its rectangle, mapped into the window, bounds the pixels
    // compared. All tabs of one tab bar share the bar as their element.
    QWidget* element;
    // The text as collected: `zeigen(true)` writes it back, and its first 30 characters name it in
    // a failure.
    QString name;
    // Called with false it sets an empty text, with true the saved one; `schwacheTexte` calls
    // false then true, so the window ends as it began.
    std::function<void(bool)> zeigen;
};

/// The visible, enabled texts of `fenster` and its child windows' parts.
/// (Greyed-out texts are meant to recede.)
std::vector<Text> texteVon(QWidget* fenster) {
    std::vector<Text> texte;
    // Keeps a text only if it has more than whitespace and its widget is visible and enabled. The
    // setter and text are captured by value, so the entry stays usable after `texteVon` returns,
    // as long as the widget lives.
    const auto merken = [&texte](QWidget* w, const QString& inhalt, std::function<void(const QString&)> setzen) {
        if (!inhalt.trimmed().isEmpty() && w->isVisible() && w->isEnabled()) {
            texte.push_back({w, inhalt, [setzen, inhalt](bool an) { setzen(an ? inhalt : QString()); }});
        }
    };
    // findChildren searches the whole tree, so controls inside group boxes and tab pages are
    // found; those on a hidden tab page fail `isVisible` and are skipped, which is why `pruefen`
    // visits each page.
    for (QWidget* w : fenster->findChildren<QWidget*>()) {
        if (auto* l = qobject_cast<QLabel*>(w)) {
            merken(w, l->text(), [l](const QString& t) { l->setText(t); });
        } else if (auto* k = qobject_cast<QAbstractButton*>(w)) {
            merken(w, k->text(), [k](const QString& t) { k->setText(t); });
        } else if (auto* e = qobject_cast<QLineEdit*>(w)) {
            merken(w, e->text(), [e](const QString& t) { e->setText(t); });
        } else if (auto* g = qobject_cast<QGroupBox*>(w)) {
            merken(w, g->title(), [g](const QString& t) { g->setTitle(t); });
        } else if (auto* c = qobject_cast<QComboBox*>(w)) {
            // The shown item's index is fixed now, so blanking and restoring touch the same item;
            // an empty combo box has an empty current text and is dropped by `merken`.
            const int i = c->currentIndex();
            merken(w, c->currentText(), [c, i](const QString& t) { c->setItemText(i, t); });
        } else if (auto* r = qobject_cast<QTabBar*>(w)) {
            // One entry per tab, each covering the whole bar: only the pixels that change when
            // that one tab's text is removed count for it.
            for (int i = 0; i < r->count(); ++i) {
                merken(w, r->tabText(i), [r, i](const QString& t) { r->setTabText(i, t); });
            }
        }
    }
    return texte;
}

/// The texts of `fenster` whose strongest pixel has a contrast below 4.5
/// to the ground under it.
QStringList schwacheTexte(QWidget* fenster) {
    QStringList schwach;
    int gefunden = 0;
    for (const Text& text : texteVon(fenster)) {
        // Grabbed anew for each text, after the previous text was put back, so the two pictures
        // differ only in the current text.
        const QImage mit = fenster->grab().toImage();
        text.zeigen(false);
        const QImage ohne = fenster->grab().toImage();
        text.zeigen(true);
        // Widget coordinates are logical while the grabbed image is in device pixels, so origin
        // and size are scaled: a label at (10,20) of size 80×16 at ratio 2 covers pixels (20,40)
        // to (179,71).
        const QRect ort(text.element->mapTo(fenster, QPoint(0, 0)) * mit.devicePixelRatio(),
                        text.element->size() * mit.devicePixelRatio());
        double bester = 0;
        // The bounds also stop at the image edge, since a child's rectangle can reach past its
        // window.
        for (int y = ort.top(); y <= ort.bottom() && y < mit.height(); ++y) {
            for (int x = ort.left(); x <= ort.right() && x < mit.width(); ++x) {
                // A pixel that changes belongs to the text; its colour with the text is weighed
                // against the same pixel without it, the ground beneath. Keeping the maximum lets
                // a text pass on its strongest pixel, so faint antialiased edges do not fail it.
                if (mit.pixel(x, y) != ohne.pixel(x, y)) {
                    bester = std::max(bester, testhilfe::kontrast(mit.pixelColor(x, y), ohne.pixelColor(x, y)));
                }
            }
        }
        // No pixel changed inside the rectangle, so `bester` is still 0; the text is neither
        // counted nor judged.
        if (bester == 0) {
            continue; // drawn nowhere (cut off by its window)
        }
        ++gefunden;
        if (bester < 4.5) {
            // Each failure reads like `QLabel "Zwischenstand": 1.23`: class, up to 30 characters
            // of text, contrast to two decimals.
            schwach << QStringLiteral("%1 \"%2\": %3")
                           .arg(QString::fromLatin1(text.element->metaObject()->className()), text.name.left(30))
                           .arg(bester, 0, 'f', 2);
        }
    }
    // A window in which no text was drawn is reported, so it cannot pass with nothing checked.
    if (gefunden == 0) {
        schwach << QStringLiteral("keine Texte gefunden");
    }
    return schwach;
}

/// Saves a picture of the window and checks every text on every page of it.
void pruefen(QWidget* fenster, const QString& fall) {
    // The picture's name gets a prefix and underscores for spaces, e.g. "letzter Stich" becomes
    // "dunkel_letzter_Stich"; `fall` is copied because `replace` changes its string in place.
    testhilfe::bildschirmfoto(fenster, QStringLiteral("dunkel_") + QString(fall).replace(' ', '_'));
    // Only the first tab widget found is walked; a window without one is checked once, as page 0.
    auto* reiter = fenster->findChild<QTabWidget*>();
    for (int seite = 0; seite < (reiter != nullptr ? reiter->count() : 1); ++seite) {
        if (reiter != nullptr) {
            reiter->setCurrentIndex(seite);
            // Lets the newly chosen page be shown before it is grabbed.
            QCoreApplication::processEvents();
        }
        const QStringList schwach = schwacheTexte(fenster);
        // The message names the page, so a failure can be traced to the tab it came from.
        QVERIFY2(schwach.isEmpty(),
                 qPrintable(QStringLiteral("Seite %1: ").arg(seite) + schwach.join(QStringLiteral("; "))));
    }
}

// Slot 0 is the suggestion with an empty name; slots 1 to 5 get trump pictures 6 to 10 and the
// names Schellen to Grand.
AtoutInhalt atoutInhalt(const testhilfe::TestBilder& b) {
    AtoutInhalt inhalt;
    inhalt.bilder[0] = b.imgTrumpfHilfe(2);
    inhalt.namen = {QString(), "Schellen", "Rot", "Grün", "Eicheln", "Grand"};
    for (int i = 1; i <= 5; ++i) {
        inhalt.bilder.at(static_cast<std::size_t>(i)) = b.trumpffarbe(i + 5);
    }
    inhalt.grandAus = b.imgGrandAus();
    inhalt.grandErlaubt = true;
    return inhalt;
}

// Returns the same values on every call, so the constructor's picture arguments match the window's
// own card fields.
LetzterStichFenster stich() {
    LetzterStichFenster f;
    f.titel = "Tarnolo 5. Stich";
    f.links = Bild::karte(14);
    f.rechts = Bild::karte(13);
    f.nameLinks = "Computer's Karte";
    f.nameRechts = "Deine Karte";
    f.info = "Computer kam raus.\nStich ging an Dich.";
    f.karteLinks = "Herz Ass";
    f.karteRechts = "Herz Zehn";
    return f;
}

} // namespace

class TestDialogfarben : public QObject {
    Q_OBJECT

private slots:
    // Runs once before every case, so each window built later inherits the Fusion style and the
    // dark palette.
    void initTestCase() {
        QApplication::setStyle(QStringLiteral("Fusion"));
        QApplication::setPalette(testhilfe::dunklePalette());
    }

    // One row per window; the row's name picks what `jederTextLesbarImDunkeln` builds.
    void jederTextLesbarImDunkeln_data() {
        QTest::addColumn<QString>("fall");
        for (const char* fall : {"meldung", "frage", "trumpfbox", "trumpfauswahl", "ergebnis", "endabrechnung",
                                 "letzter Stich", "startbildschirm", "info", "kontakt", "optionen", "rueckseiten"}) {
            QTest::newRow(fall) << QString::fromLatin1(fall);
        }
    }

    void jederTextLesbarImDunkeln() {
        QFETCH(QString, fall);
        testhilfe::TestBilder b;
        // Declared before `fenster`, so these are destroyed after it and outlive the windows built
        // from them.
        Optionen opt;
        KopflosSpeicher speicher;
        EinstellungenLaden(opt, speicher, true);
        RueckseitenWahl wahl;
        const auto rueckseite = [b](int i) { return b.karte(Bild::rueckseite(i)); };
        std::unique_ptr<QWidget> fenster;
        if (fall == QLatin1String("meldung") || fall == QLatin1String("frage")) {
            // The game's own message boxes, checked while they wait for an answer.
            testhilfe::beiModal<QMessageBox>([&fall](QMessageBox* box) {
                pruefen(box, fall);
                box->button(box->icon() == QMessageBox::Question ? QMessageBox::No : QMessageBox::Ok)->click();
            });
            if (fall == QLatin1String("frage")) {
                QVERIFY(!JaNeinFrage(nullptr, QStringLiteral("Karmin Tarnolo"),
                                     QStringLiteral("Möchtest Du Tarnolo wirklich beenden?")));
            } else {
                Meldung(nullptr, QStringLiteral("Karmin Tarnolo"),
                        QStringLiteral("Das laufende Spiel konnte nicht gesichert werden."), QMessageBox::Warning);
            }
            // No window is left to build; the box was checked inside the handler.
            return;
        }
        if (fall == QLatin1String("trumpfbox")) {
            TrumpfBox box{"Karmin Tarnolo", "Computer bestimmt Rot zum Trumpf!", 7, false, "Rot"};
            fenster = std::make_unique<frmTrumpf>(box, b.trumpffarbe(7));
        } else if (fall == QLatin1String("trumpfauswahl")) {
            fenster = std::make_unique<frmAtout>(atoutInhalt(b), [] { return 2; });
        } else if (fall == QLatin1String("ergebnis")) {
            ErgebnisFenster f;
            f.text = "Du hast gewonnen!\n\nNeuer Zwischenstand: 2:0";
            f.figur = Figur::Gewonnen;
            fenster = std::make_unique<abrech>(f, QStringLiteral("Karmin Tarnolo"),
                                               AbrechBilder{b.imgTarnIcon(), b.figur(1), b.figur(2)}, nullptr);
        } else if (fall == QLatin1String("endabrechnung")) {
            EndabrechnungFenster f;
            f.text = "Endstand: 31:26";
            f.bildTag = PartieAusgang::Gewonnen;
            fenster = std::make_unique<Endabrechnung>(f, QStringLiteral("Karmin Tarnolo - Partie beendet"),
                                                      testhilfe::endBilder(b), nullptr, nullptr);
        } else if (fall == QLatin1String("letzter Stich")) {
            fenster = std::make_unique<stichanz>(stich(), b.karte(stich().links), b.karte(stich().rechts));
        } else if (fall == QLatin1String("startbildschirm")) {
            fenster = std::make_unique<frmStart>(opt, speicher, Fortsetzung{true, "Fortsetzen: 5. Spiel, 12:7"});
        } else if (fall == QLatin1String("info")) {
            fenster = std::make_unique<frmInfo>(QStringLiteral("Karmin Tarnolo"), QStringLiteral("1.0"));
        } else if (fall == QLatin1String("kontakt")) {
            fenster =
                std::make_unique<frmKontakt>(QStringLiteral("Karmin Tarnolo"), QStringLiteral("https://example.org"),
                                             QStringLiteral("post@example.org"));
        } else if (fall == QLatin1String("optionen")) {
            fenster = std::make_unique<frmOptionen>(opt, rueckseite, [] {});
        } else {
            fenster = std::make_unique<frmRueckseiten>(wahl, opt, rueckseite);
        }
        // Waiting until the window is exposed ensures the grabs show it as it is really drawn.
        fenster->show();
        QVERIFY(QTest::qWaitForWindowExposed(fenster.get()));
        if (auto* atout = qobject_cast<frmAtout*>(fenster.get())) {
            // Choosing a trump enables OK; a disabled OK would be skipped as greyed out and its
            // caption left unchecked.
            testhilfe::klicken(atout->imgKnopf(1)); // "OK" takes part once a trump is chosen
        }
        pruefen(fenster.get(), fall);
    }

    // The check itself: light text on a light ground is found.
    void helleSchriftAufHellemGrundFaelltAuf() {
        QWidget fenster;
        // The label fills its own ground with a near-white colour while the dark palette's text
        // colour stays, giving one weak text; a near-black text then clears it.
        auto* l = new QLabel(QStringLiteral("Zwischenstand"), &fenster);
        l->setAutoFillBackground(true);
        QPalette p = l->palette();
        p.setColor(QPalette::Window, QColor(0xf2, 0xf6, 0xee));
        l->setPalette(p);
        fenster.show();
        QVERIFY(QTest::qWaitForWindowExposed(&fenster));
        QCOMPARE(schwacheTexte(&fenster).size(), 1);
        p.setColor(QPalette::WindowText, QColor(0x1a, 0x1a, 0x1a));
        l->setPalette(p);
        QVERIFY(schwacheTexte(&fenster).isEmpty());
    }
};

QTEST_MAIN(TestDialogfarben)
#include "test_dialogfarben.moc"
