// The card control: fixed size, cut corners that let the card beneath show
// and take the click, the order of its events, disabling, saving and
// restoring its properties, and creation by class identifier.

#include "cardcontrol/pikfeld.h"

#include <QPainter>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <memory>

using pikfeld::Karte92136;

namespace {

// By default the picture has the card's size. With a ratio of 2, a 184 x 272 pixmap has a logical
// size of 92 x 136.
QPixmap einfarbig(QColor farbe, QSize groesse = {Karte92136::Breite, Karte92136::Hoehe}, qreal verhaeltnis = 1) {
    QPixmap bild(groesse);
    bild.setDevicePixelRatio(verhaeltnis);
    bild.fill(farbe);
    return bild;
}

/// A green table holding cards; the cards are created through the factory.
struct Tisch {
    // The cards are children of this window, so they are destroyed together with it.
    std::unique_ptr<QWidget> fenster = std::make_unique<QWidget>();

    Tisch() {
        fenster->resize(300, 300);
        // The background is filled in green (0, 128, 0). The tests check for this exact colour
        // wherever a cut corner shows the table.
        fenster->setAutoFillBackground(true);
        QPalette p = fenster->palette();
        p.setColor(QPalette::Window, QColor(0, 128, 0));
        fenster->setPalette(p);
    }

    Karte92136* karte(QPoint ort, QColor farbe) {
        Karte92136* k = pikfeld::KarteErzeugen(fenster.get());
        k->move(ort);
        k->setPicture(einfarbig(farbe));
        k->show();
        return k;
    }

    void zeigen() {
        fenster->show();
        // The test waits until the window is exposed, because grabbing and window-level clicks
        // need a shown window.
        QVERIFY(QTest::qWaitForWindowExposed(fenster.get()));
    }

    // Each call grabs the whole window anew, so it reflects what is painted at that moment.
    QColor farbeBei(QPoint p) const { return fenster->grab().toImage().pixelColor(p); }

    // Clicks through the window, so the window decides which element gets
    // the click (as for a real mouse); a click sent to a widget directly
    // would ignore its mask.
    void klicken(QPoint p) { QTest::mouseClick(fenster->windowHandle(), Qt::LeftButton, Qt::NoModifier, p); }
};

/// The 20 pixels cut away from the card, relative to its top-left corner.
QList<QPoint> eckpunkte() {
    QList<QPoint> punkte;
    for (QPoint p : {QPoint(0, 0), QPoint(1, 0), QPoint(0, 1), QPoint(2, 1), QPoint(1, 2)}) {
        // Each of the five points near the top-left corner is mirrored to x = 91 - x and y = 135 -
        // y, the card's last column and row. That gives 5 × 2 × 2 = 20 points; for example (2, 1)
        // also yields (2, 134), (89, 1) and (89, 134).
        for (int x : {p.x(), 91 - p.x()}) {
            for (int y : {p.y(), 135 - p.y()}) {
                punkte << QPoint(x, y);
            }
        }
    }
    return punkte;
}

/// Records every event of a card as one line.
struct Protokoll {
    QStringList zeilen;

    explicit Protokoll(Karte92136* k) {
        auto maus = [this](const char* name) {
            // One line holds the event name, the button mask, the shift mask and x and y. The
            // arguments arrive as references, as the card emits them.
            return [this, name](int& b, int& s, float& x, float& y) {
                zeilen << QStringLiteral("%1 %2 %3 %4 %5").arg(name).arg(b).arg(s).arg(x).arg(y);
            };
        };
        QObject::connect(k, &Karte92136::MouseDown, maus("MouseDown"));
        QObject::connect(k, &Karte92136::MouseUp, maus("MouseUp"));
        QObject::connect(k, &Karte92136::Click, [this] { zeilen << "Click"; });
        QObject::connect(k, &Karte92136::DblClick, [this] { zeilen << "DblClick"; });
        QObject::connect(k, &Karte92136::KeyDown,
                         [this](int& c, int& s) { zeilen << QStringLiteral("KeyDown %1 %2").arg(c).arg(s); });
        QObject::connect(k, &Karte92136::KeyPress, [this](int& a) { zeilen << QStringLiteral("KeyPress %1").arg(a); });
        QObject::connect(k, &Karte92136::KeyUp,
                         [this](int& c, int& s) { zeilen << QStringLiteral("KeyUp %1 %2").arg(c).arg(s); });
        QObject::connect(k, &Karte92136::GotFocusEvent, [this] { zeilen << "GotFocus"; });
    }
};

} // namespace

class TestKarte92136 : public QObject {
    Q_OBJECT

private slots:
    void fabrikKenntNurDieEineKlasse_data() {
        QTest::addColumn<QString>("klasse");
        QTest::addColumn<bool>("bekannt");
        QTest::newRow("Karte") << "Pikfeld.Karte92136" << true;
        // The class name must match in full, including case, and with the library prefix.
        QTest::newRow("andere Gross/Klein") << "pikfeld.karte92136" << false;
        QTest::newRow("ohne Bibliothek") << "Karte92136" << false;
        QTest::newRow("andere Klasse") << "Pikfeld.Karte" << false;
        QTest::newRow("leer") << "" << false;
    }

    void fabrikKenntNurDieEineKlasse() {
        QFETCH(QString, klasse);
        QFETCH(bool, bekannt);
        QWidget eltern;
        // The factory returns nullptr for any name it does not know.
        QWidget* w = pikfeld::SteuerelementErzeugen(klasse, &eltern);
        QCOMPARE(w != nullptr, bekannt);
        if (w) {
            QVERIFY(qobject_cast<Karte92136*>(w));
            QCOMPARE(w->parentWidget(), &eltern);
        }
    }

    void neueKarteHatDieVorgaben() {
        QWidget eltern;
        eltern.setFont(QFont("DejaVu Sans", 11, QFont::Bold));
        Karte92136* k = pikfeld::KarteErzeugen(&eltern);
        QCOMPARE(k->BackColor(), 0u);
        QCOMPARE(k->ForeColor(), 0u);
        // A new card takes its font from its parent.
        QCOMPARE(k->Font(), eltern.font());
        QVERIFY(k->Picture().isNull());
        QCOMPARE(k->BackStyle(), 0);
        QCOMPARE(k->BorderStyle(), 0);
        QVERIFY(k->isEnabled());
        // A new card's mask is Form(), the card's outline with the corners cut away.
        QCOMPARE(k->mask(), Karte92136::Form());
    }

    void groesseBleibtFest() {
        Tisch t;
        Karte92136* k = t.karte({10, 10}, Qt::red);
        // 2000 x 3000 twips at 15 twips per pixel.
        k->resize(2000 / 15, 3000 / 15);
        // Whatever size is asked for, the card keeps its size of 92 x 136 pixels.
        QCOMPARE(k->size(), QSize(92, 136));
        k->setGeometry(40, 50, 10, 10);
        // setGeometry moves the card but cannot change its size.
        QCOMPARE(k->geometry(), QRect(40, 50, 92, 136));

        QWidget mitLayout;
        auto* layout = new QVBoxLayout(&mitLayout);
        // The card is created without a parent; the layout makes it a child of mitLayout.
        Karte92136* imLayout = pikfeld::KarteErzeugen();
        layout->addWidget(imLayout);
        mitLayout.resize(600, 700);
        mitLayout.show();
        QVERIFY(QTest::qWaitForWindowExposed(&mitLayout));
        // A large layout does not stretch the card.
        QCOMPARE(imLayout->size(), QSize(92, 136));
    }

    void formSchneidetZwanzigPunkteAb() {
        const QRegion form = Karte92136::Form();
        int innen = 0;
        for (int x = 0; x < 92; ++x) {
            for (int y = 0; y < 136; ++y) {
                innen += form.contains(QPoint(x, y)) ? 1 : 0;
            }
        }
        // A card of 92 × 136 = 12512 pixels minus the 20 cut pixels leaves 12492 pixels inside the
        // shape.
        QCOMPARE(innen, 92 * 136 - 20);
        for (QPoint p : eckpunkte()) {
            QVERIFY2(!form.contains(p), qPrintable(QStringLiteral("%1,%2").arg(p.x()).arg(p.y())));
        }
        // These pixels lie right next to cut ones. (1, 1) is inside, although (0, 0), (1, 0) and
        // (0, 1) are cut.
        for (QPoint p : {QPoint(3, 0), QPoint(1, 1), QPoint(0, 3), QPoint(2, 2), QPoint(88, 1), QPoint(90, 134)}) {
            QVERIFY(form.contains(p));
        }
    }

    void untereKarteScheintDurchDieEckeUndNimmtDenKlick() {
        Tisch t;
        Karte92136* unten = t.karte({20, 20}, Qt::red);
        // The upper card is offset by 3 pixels, so only its top-left corner lies over the lower
        // card. Its other corners, such as (114, 23), lie over the table.
        Karte92136* oben = t.karte({23, 23}, Qt::blue);
        t.zeigen();
        QSignalSpy untenKlick(unten, &Karte92136::Click);
        QSignalSpy obenKlick(oben, &Karte92136::Click);

        for (QPoint ecke : eckpunkte()) {
            const QPoint p = oben->pos() + ecke;
            const bool ueberUnten = unten->geometry().contains(p);
            // Where a corner is cut, the pixel shows whatever lies beneath: red over the lower
            // card, green over the table.
            QCOMPARE(t.farbeBei(p), ueberUnten ? QColor(Qt::red) : QColor(0, 128, 0));
            t.klicken(p);
            QCOMPARE(untenKlick.count(), ueberUnten ? 1 : 0);
            QCOMPARE(obenKlick.count(), 0);
            // The spy is reset after each point, so every corner is checked on its own.
            untenKlick.clear();
        }
        // One pixel further in, the upper card shows and takes the click.
        const QPoint innen = oben->pos() + QPoint(1, 1);
        QCOMPARE(t.farbeBei(innen), QColor(Qt::blue));
        t.klicken(innen);
        QCOMPARE(obenKlick.count(), 1);
        QCOMPARE(untenKlick.count(), 0);
    }

    void gewachseneKarte_data() {
        QTest::addColumn<double>("massstab");
        QTest::addColumn<QSize>("groesse");
        QTest::newRow("anderthalbfach") << 1.5 << QSize(138, 204);
        QTest::newRow("doppelt") << 2.0 << QSize(184, 272);
        // 92 × 1.37 = 126.04 and 136 × 1.37 = 186.32, rounded to 126 x 186.
        QTest::newRow("krumm") << 1.37 << QSize(126, 186);
    }

    // A grown card: its fixed size, its picture filling it, the corners cut
    // in proportion (the card beneath shows there and takes the click), and
    // its own click over all of its area.
    void gewachseneKarte() {
        QFETCH(double, massstab);
        QFETCH(QSize, groesse);
        Tisch t;
        t.fenster->resize(400, 400);
        Karte92136* unten = t.karte({20, 20}, Qt::red);
        // The offset grows with the scale: qRound(3 × 1.5) = 5 and qRound(3 × 1.37) = 4.
        Karte92136* oben = t.karte({20 + qRound(3 * massstab), 20 + qRound(3 * massstab)}, Qt::blue);
        for (Karte92136* k : {unten, oben}) {
            k->setMassstab(massstab);
            QCOMPARE(k->size(), groesse);
            // After scaling, a later resize is ignored just as before.
            k->resize(50, 50);
            QCOMPARE(k->size(), groesse);
        }
        // A picture of plain logical size, made at the card's resolution.
        oben->setPicture(einfarbig(Qt::blue, groesse, massstab));
        t.zeigen();
        QSignalSpy untenKlick(unten, &Karte92136::Click);
        QSignalSpy obenKlick(oben, &Karte92136::Click);

        // qRound gives 2 for 1.5 and 2.0, and 1 for 1.37.
        const int cut = qRound(massstab); // the first cut pixel, grown
        const QPoint ecken[] = {
            {0, 0}, {groesse.width() - 1, 0}, {groesse.width() - 1, groesse.height() - 1}, {0, groesse.height() - 1}};
        for (QPoint ecke : ecken) {
            QVERIFY(!oben->mask().contains(ecke));
            const QPoint p = oben->pos() + ecke;
            const bool ueberUnten = unten->geometry().contains(p);
            QCOMPARE(t.farbeBei(p), ueberUnten ? QColor(Qt::red) : QColor(0, 128, 0));
        }
        // The scaled shape spans the full grown size, from (0, 0) to its far corner.
        QCOMPARE(Karte92136::Form(massstab).boundingRect(), QRect(QPoint(0, 0), groesse));
        QVERIFY(Karte92136::Form(massstab).contains(QPoint(3 * cut, 0)));
        // The picture fills the card up to its far corner.
        const QPoint fern = oben->pos() + QPoint(groesse.width() - 4 * cut, groesse.height() - 4 * cut);
        QCOMPARE(t.farbeBei(fern), QColor(Qt::blue));
        t.klicken(fern);
        QCOMPARE(obenKlick.count(), 1);
        // The upper card's top-left pixel is cut and lies over the lower card, so the click falls
        // through to it.
        t.klicken(oben->pos());
        QCOMPARE(untenKlick.count(), 1);
        QCOMPARE(obenKlick.count(), 1);
    }

    void undurchsichtigAusGespeichertenEigenschaften() {
        Tisch t;
        Karte92136* unten = t.karte({20, 20}, Qt::red);
        Karte92136* oben = t.karte({23, 23}, Qt::blue);
        // Reading BackStyle 1 from stored properties gives the card an empty mask. Its corners
        // then show its own picture and take the click.
        oben->EigenschaftenLesen({{"BackStyle", 1}, {"Picture", einfarbig(Qt::blue)}});
        t.zeigen();
        QSignalSpy untenKlick(unten, &Karte92136::Click);
        QSignalSpy obenKlick(oben, &Karte92136::Click);
        QCOMPARE(t.farbeBei(oben->pos()), QColor(Qt::blue));
        t.klicken(oben->pos());
        QCOMPARE(obenKlick.count(), 1);
        QCOMPARE(untenKlick.count(), 0);

        // Set later, the style is only stored: the corners stay as they were.
        unten->setBackStyle(1);
        QCOMPARE(unten->BackStyle(), 1);
        QCOMPARE(unten->mask(), Karte92136::Form());
        oben->setBackStyle(0);
        QVERIFY(oben->mask().isEmpty());
    }

    void bildWirdInEigenerGroesseBeiNullGezeichnet() {
        Tisch t;
        Karte92136* k = t.karte({10, 10}, Qt::red);
        t.zeigen();
        k->setPicture(einfarbig(Qt::yellow, {50, 40}));
        // A 50 x 40 picture is drawn at the card's origin in its own size. (49, 39) is its last
        // pixel, and the pixel just past it shows the table.
        QCOMPARE(t.farbeBei({10 + 49, 10 + 39}), QColor(Qt::yellow));
        QCOMPARE(t.farbeBei({10 + 50, 10 + 20}), QColor(0, 128, 0));
        QCOMPARE(t.farbeBei({10 + 20, 10 + 40}), QColor(0, 128, 0));

        // A picture of twice the resolution covers exactly the card.
        k->setPicture(einfarbig(Qt::cyan, {184, 272}, 2));
        // (90, 134) is inside the card, and (92, 100) lies just right of it.
        QCOMPARE(t.farbeBei({10 + 90, 10 + 134}), QColor(Qt::cyan));
        QCOMPARE(t.farbeBei({10 + 92, 10 + 100}), QColor(0, 128, 0));

        // With an empty picture the card paints nothing, and the table shows through.
        k->setPicture(QPixmap());
        QCOMPARE(t.farbeBei({10 + 40, 10 + 40}), QColor(0, 128, 0));
    }

    void neuesBildZeigtSichSofort() {
        Tisch t;
        Karte92136* k = t.karte({10, 10}, Qt::red);
        t.zeigen();
        int gemalt = 0;
        struct Zaehler : QObject {
            int* n;
            explicit Zaehler(int* z) : n(z) {}
            bool eventFilter(QObject*, QEvent* e) override {
                *n += e->type() == QEvent::Paint ? 1 : 0;
                return false;
            }
        } zaehler(&gemalt);
        k->installEventFilter(&zaehler);
        // No event processing between the two lines: the card paints itself.
        k->setPicture(einfarbig(Qt::blue));
        // The Paint event arrived during setPicture itself, because no events were processed after
        // it.
        QVERIFY(gemalt >= 1);
        QCOMPARE(t.farbeBei({40, 40}), QColor(Qt::blue));
        gemalt = 0;
        // Refresh also paints at once, as the count shows.
        k->Refresh();
        QVERIFY(gemalt >= 1);
    }

    void farbenUndSchriftAendernDasBildNicht() {
        Tisch t;
        Karte92136* k = t.karte({10, 10}, Qt::red);
        QPixmap muster(92, 136);
        // A black rectangle on white means that any repainting from the new colours or font would
        // change the grab.
        muster.fill(Qt::white);
        {
            QPainter p(&muster);
            p.fillRect(10, 10, 30, 60, Qt::black);
        }
        k->setPicture(muster);
        t.zeigen();
        const QImage vorher = t.fenster->grab().toImage();
        k->setBackColor(0x00FF00FF);
        k->setForeColor(0x0000FFFF);
        k->setFont(QFont("DejaVu Serif", 30));
        // The whole window is compared pixel for pixel, so no change at all is allowed.
        QCOMPARE(t.fenster->grab().toImage(), vorher);
    }

    void rahmenstilZeichnetEineLinie() {
        Tisch t;
        Karte92136* k = t.karte({10, 10}, Qt::white);
        t.zeigen();
        k->setBorderStyle(1);
        // Border style 1 draws the top row in the palette's WindowText colour. The row below still
        // shows the picture.
        QCOMPARE(t.farbeBei({10 + 40, 10}), k->palette().color(QPalette::WindowText));
        QCOMPARE(t.farbeBei({10 + 40, 11}), QColor(Qt::white));
        k->setBorderStyle(0);
        QCOMPARE(t.farbeBei({10 + 40, 10}), QColor(Qt::white));
    }

    void gesperrtKeineEreignisseDannWieder() {
        Tisch t;
        Karte92136* k = t.karte({10, 10}, Qt::red);
        t.zeigen();
        Protokoll log(k);
        k->setEnabled(false);
        t.klicken({50, 50});
        QTest::mouseDClick(t.fenster->windowHandle(), Qt::LeftButton, Qt::NoModifier, {50, 50});
        // While the card is disabled, neither a click nor a double click raises any of its events.
        QVERIFY2(log.zeilen.isEmpty(), qPrintable(log.zeilen.join(", ")));

        k->setEnabled(true);
        t.klicken({50, 50});
        // Coordinates are relative to the card: window (50, 50) minus card (10, 10) gives 40, 40.
        // Button 1 is the left button, and shift 0 means no modifier.
        QCOMPARE(log.zeilen, QStringList({"MouseDown 1 0 40 40", "MouseUp 1 0 40 40", "Click"}));
    }

    void doppelklickMeldetErstClickDannDblClick() {
        Tisch t;
        Karte92136* k = t.karte({10, 10}, Qt::red);
        t.zeigen();
        Protokoll log(k);
        // Window (30, 60) minus card (10, 10) gives card coordinates (20, 50).
        QTest::mouseDClick(t.fenster->windowHandle(), Qt::LeftButton, Qt::NoModifier, {30, 60});
        // The second press raises DblClick in place of a second MouseDown.
        QCOMPARE(log.zeilen,
                 QStringList({"MouseDown 1 0 20 50", "MouseUp 1 0 20 50", "Click", "DblClick", "MouseUp 1 0 20 50"}));
    }

    void mausKnopfUndUmschaltMasken() {
        Tisch t;
        Karte92136* k = t.karte({10, 10}, Qt::red);
        t.zeigen();
        Protokoll log(k);
        QTest::mouseClick(t.fenster->windowHandle(), Qt::RightButton, Qt::ShiftModifier | Qt::ControlModifier,
                          {15, 17});
        // A right click raises no Click; Button 2, Shift 1 + Ctrl 2.
        QCOMPARE(log.zeilen, QStringList({"MouseDown 2 3 5 7", "MouseUp 2 3 5 7"}));
    }

    void klickNurWennDerKnopfAufDerKarteLosgelassenWird() {
        Tisch t;
        Karte92136* k = t.karte({10, 10}, Qt::red);
        t.zeigen();
        QSignalSpy klick(k, &Karte92136::Click);
        QTest::mousePress(t.fenster->windowHandle(), Qt::LeftButton, Qt::NoModifier, {50, 50});
        // The press is on the card, but the button is released outside it at (200, 200).
        QTest::mouseRelease(t.fenster->windowHandle(), Qt::LeftButton, Qt::NoModifier, {200, 200});
        QCOMPARE(klick.count(), 0);
    }

    void argumenteGehenAlsReferenz() {
        Tisch t;
        Karte92136* k = t.karte({10, 10}, Qt::red);
        t.zeigen();
        k->SetFocus();
        QTRY_VERIFY(k->hasFocus());
        int gesehen = 0;
        // Both slots are direct connections and run in the order they were connected. The first
        // one rewrites the code through the reference, so the second one sees F5.
        QObject::connect(k, &Karte92136::KeyDown, [](int& code, int&) { code = Qt::Key_F5; });
        QObject::connect(k, &Karte92136::KeyDown, [&gesehen](int& code, int&) { gesehen = code; });
        QTest::keyClick(k, Qt::Key_Left);
        QCOMPARE(gesehen, int(Qt::Key_F5));
    }

    void tastenUndFokus() {
        Tisch t;
        Karte92136* k = t.karte({10, 10}, Qt::red);
        t.zeigen();
        Protokoll log(k);
        k->SetFocus();
        QTRY_VERIFY(k->hasFocus());
        // Shift with the text "A" gives KeyDown with code Qt::Key_A and shift 1. KeyPress then
        // carries the character code of that text.
        QKeyEvent runter(QEvent::KeyPress, Qt::Key_A, Qt::ShiftModifier, QStringLiteral("A"));
        QKeyEvent hoch(QEvent::KeyRelease, Qt::Key_A, Qt::ShiftModifier, QStringLiteral("A"));
        // The events are sent straight to the card, so they do not depend on which widget the
        // window thinks has focus.
        QApplication::sendEvent(k, &runter);
        QApplication::sendEvent(k, &hoch);
        QCOMPARE(log.zeilen, QStringList({"GotFocus", QStringLiteral("KeyDown %1 1").arg(int(Qt::Key_A)), "KeyPress 65",
                                          QStringLiteral("KeyUp %1 1").arg(int(Qt::Key_A))}));
        log.zeilen.clear();
        // While the card is disabled, keys raise no events.
        k->setEnabled(false);
        QTest::keyClick(k, Qt::Key_B);
        QVERIFY(log.zeilen.isEmpty());
    }

    void speichertNurWasVonDenVorgabenAbweicht() {
        QWidget eltern;
        eltern.setFont(QFont("DejaVu Sans", 8, QFont::Bold));
        Karte92136* k = pikfeld::KarteErzeugen(&eltern);
        // A fresh card differs from no default, so it writes an empty map.
        QVERIFY(k->EigenschaftenSchreiben().isEmpty());

        // Setting a property back to its default stores nothing either.
        k->setBackColor(5);
        k->setBackColor(0);
        k->setEnabled(false);
        k->setEnabled(true);
        QVERIFY(k->EigenschaftenSchreiben().isEmpty());

        const QFont schrift("DejaVu Serif", 12);
        k->setBackColor(0x00476C40);
        k->setForeColor(0x00FFFFFF);
        k->setFont(schrift);
        k->setPicture(einfarbig(Qt::red));
        k->setBackStyle(1);
        k->setBorderStyle(1);
        k->setEnabled(false);
        const QVariantMap tasche = k->EigenschaftenSchreiben();
        // QVariantMap returns its keys sorted, so the order is alphabetical and not the order in
        // which the properties were set.
        QCOMPARE(tasche.keys(),
                 QStringList({"BackColor", "BackStyle", "BorderStyle", "Enabled", "Font", "ForeColor", "Picture"}));
        QCOMPARE(tasche.value("BackColor").toUInt(), 0x00476C40u);
        QCOMPARE(tasche.value("ForeColor").toUInt(), 0x00FFFFFFu);
        QCOMPARE(tasche.value("BackStyle").toInt(), 1);
        QCOMPARE(tasche.value("BorderStyle").toInt(), 1);
        QCOMPARE(tasche.value("Enabled").toBool(), false);

        // A new card created from these properties takes every one of them.
        Karte92136* kopie = pikfeld::KarteErzeugen(&eltern);
        kopie->EigenschaftenLesen(tasche);
        QCOMPARE(kopie->BackColor(), 0x00476C40u);
        QCOMPARE(kopie->ForeColor(), 0x00FFFFFFu);
        QCOMPARE(kopie->Font().family(), schrift.family());
        QCOMPARE(kopie->Font().pointSize(), 12);
        QCOMPARE(kopie->Picture().toImage(), einfarbig(Qt::red).toImage());
        QCOMPARE(kopie->BackStyle(), 1);
        // The restored BackStyle 1 empties the mask, as it does when read in
        // undurchsichtigAusGespeichertenEigenschaften.
        QVERIFY(kopie->mask().isEmpty());
        QCOMPARE(kopie->BorderStyle(), 1);
        QVERIFY(!kopie->isEnabled());
        // Writing the copy again gives the same keys, so a round trip neither loses nor adds a
        // property.
        QCOMPARE(kopie->EigenschaftenSchreiben().keys(), tasche.keys());
    }

    void leereEigenschaftenGebenDieVorgaben() {
        QWidget eltern;
        eltern.setFont(QFont("DejaVu Sans", 8, QFont::Bold));
        Karte92136* k = pikfeld::KarteErzeugen(&eltern);
        k->EigenschaftenLesen({{"BackColor", 7u},
                               {"Font", QFont("DejaVu Serif", 20)},
                               {"Enabled", false},
                               {"Picture", einfarbig(Qt::red)},
                               {"BackStyle", 1}});
        // Reading an empty map resets every property to its default instead of keeping the earlier
        // values, including the mask and the enabled state.
        k->EigenschaftenLesen({});
        QCOMPARE(k->BackColor(), 0u);
        QCOMPARE(k->Font(), eltern.font());
        QVERIFY(k->Picture().isNull());
        QCOMPARE(k->BackStyle(), 0);
        QCOMPARE(k->mask(), Karte92136::Form());
        QVERIFY(k->isEnabled());
        QVERIFY(k->EigenschaftenSchreiben().isEmpty());
    }
};

// QTEST_MAIN creates the application and runs every private slot of TestKarte92136 as a test case.
QTEST_MAIN(TestKarte92136)
#include "test_karte92136.moc"
