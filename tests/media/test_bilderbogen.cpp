// Picture sheets for review by eye: all faces of both card sets shown in card
// controls, the backs, packs and empty place, and every symbol of the picture
// store. They are saved as PNG files into "screenshots" below the working
// folder (or TARNOLO_SCREENSHOT_DIR), named after the screen scale; run with
// QT_SCALE_FACTOR=2 for the high-resolution look. The checks make sure the
// card controls really show the pictures they were given.

#include "cardcontrol/pikfeld.h"
#include "media/frmcontainer.h"
#include "media/kartenbilder.h"

#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QTest>

using pikfeld::Karte92136;
using tarnolo::frmContainer;

namespace {

QString ablageOrdner() {
    const QString ordner =
        qEnvironmentVariable("TARNOLO_SCREENSHOT_DIR", QDir::current().filePath(QStringLiteral("screenshots")));
    QDir().mkpath(ordner);
    return ordner;
}

QString dateiname(const QString& name) {
    return QDir(ablageOrdner()).filePath(QStringLiteral("%1_x%2.png").arg(name).arg(qApp->devicePixelRatio()));
}

std::unique_ptr<QWidget> tisch(QSize groesse) {
    auto w = std::make_unique<QWidget>();
    w->setFixedSize(groesse);
    w->setAutoFillBackground(true);
    QPalette p = w->palette();
    p.setColor(QPalette::Window, QColor(0, 128, 0));
    w->setPalette(p);
    return w;
}

/// The colour the card control shows at a point against the picture's own
/// colour there (both at the screen's resolution).
void zeigtBild(const QImage& bogen, const Karte92136* k, QPoint punkt) {
    const qreal v = bogen.devicePixelRatio();
    const QImage bild = k->Picture().toImage();
    const QPoint imBild = (QPointF(punkt) * bild.devicePixelRatio()).toPoint();
    const QPoint imBogen = (QPointF(k->pos() + punkt) * v).toPoint();
    const QColor soll = bild.pixelColor(imBild);
    const QColor ist = bogen.pixelColor(imBogen);
    if (soll.alpha() < 255) {
        return; // blended with the table; nothing exact to compare
    }
    const int abweichung =
        std::abs(soll.red() - ist.red()) + std::abs(soll.green() - ist.green()) + std::abs(soll.blue() - ist.blue());
    QVERIFY2(abweichung <= 24, qPrintable(QStringLiteral("%1,%2").arg(punkt.x()).arg(punkt.y())));
}

} // namespace

class TestBilderbogen : public QObject {
    Q_OBJECT

private slots:
    void gesichter_data() {
        QTest::addColumn<int>("kartensatz");
        QTest::addColumn<QString>("name");
        QTest::newRow("franzoesisch") << 1 << "gesichter_franzoesisch";
        QTest::newRow("deutsch") << 2 << "gesichter_deutsch";
    }

    void gesichter() {
        QFETCH(int, kartensatz);
        QFETCH(QString, name);
        tarnolo::Kartenbildspeicher speicher;
        QCOMPARE(speicher.laden(kartensatz), kartensatz);
        auto w = tisch({8 * 98 + 6, 4 * 142 + 6});
        std::vector<Karte92136*> karten;
        for (int wert = 1; wert <= 32; ++wert) {
            Karte92136* k = pikfeld::KarteErzeugen(w.get());
            k->move(6 + (wert - 1) % 8 * 98, 6 + (wert - 1) / 8 * 142);
            k->setPicture(speicher.gesicht(wert));
            karten.push_back(k);
        }
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        const QImage bogen = w->grab().toImage();
        QVERIFY(bogen.save(dateiname(name)));
        for (Karte92136* k : karten) {
            for (QPoint p : {QPoint(46, 68), QPoint(10, 20), QPoint(80, 120)}) {
                zeigtBild(bogen, k, p);
            }
        }
    }

    void rueckseitenUndTisch() {
        const frmContainer& store = frmContainer::instanz();
        auto w = tisch({4 * 102 + 10, 3 * 146 + 10});
        std::vector<Karte92136*> karten;
        for (int i = 1; i <= 8; ++i) {
            Karte92136* k = pikfeld::KarteErzeugen(w.get());
            k->move(8 + (i - 1) % 4 * 102, 8 + (i - 1) / 4 * 146);
            k->setPicture(store.ImgDeckblatt(i));
            karten.push_back(k);
        }
        const QPixmap unten[] = {store.imgPack1(), store.imgPack2(), store.imgDummy()};
        for (int i = 0; i < 3; ++i) {
            auto* l = new QLabel(w.get());
            l->setPixmap(unten[i]);
            l->move(8 + i * 102, 8 + 2 * 146);
        }
        // Two overlapping piles as on the table: the lower card shows through
        // the upper one's corners.
        Karte92136* lage = pikfeld::KarteErzeugen(w.get());
        lage->move(8 + 3 * 102, 8 + 2 * 146);
        lage->setPicture(store.ImgDeckblatt(2));
        Karte92136* oben = pikfeld::KarteErzeugen(w.get());
        oben->move(lage->pos() + QPoint(3, 3));
        oben->setPicture(store.ImgDeckblatt(7));
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        const QImage bogen = w->grab().toImage();
        QVERIFY(bogen.save(dateiname(QStringLiteral("rueckseiten"))));
        for (Karte92136* k : karten) {
            for (QPoint p : {QPoint(46, 68), QPoint(20, 30), QPoint(70, 110)}) {
                zeigtBild(bogen, k, p);
            }
        }
    }

    void symbole() {
        const frmContainer& store = frmContainer::instanz();
        QWidget w;
        auto* raster = new QGridLayout(&w);
        int n = 0;
        for (const auto& e : frmContainer::verzeichnis()) {
            if (e.name == QLatin1String("ImgDeckblatt") || e.name == QLatin1String("imgPack1") ||
                e.name == QLatin1String("imgPack2") || e.name == QLatin1String("imgDummy")) {
                continue;
            }
            for (int i : e.indizes) {
                const QPixmap pm = store.nachName(e.name, i);
                QVERIFY2(!pm.isNull(), qPrintable(e.name));
                auto* bild = new QLabel;
                bild->setPixmap(pm);
                bild->setAlignment(Qt::AlignCenter);
                auto* text = new QLabel(QStringLiteral("%1(%2)").arg(e.name).arg(i));
                text->setAlignment(Qt::AlignCenter);
                QFont f = text->font();
                f.setPixelSize(9);
                text->setFont(f);
                const int spalte = n % 8;
                const int zeile = n / 8 * 2;
                raster->addWidget(bild, zeile, spalte);
                raster->addWidget(text, zeile + 1, spalte);
                ++n;
            }
        }
        // The trump symbols once more on the two table colours.
        for (int i = 1; i <= 10; ++i) {
            auto* feld = new QLabel;
            feld->setPixmap(store.trumpffarbe(i));
            feld->setAlignment(Qt::AlignCenter);
            feld->setAutoFillBackground(true);
            QPalette p = feld->palette();
            p.setColor(QPalette::Window, i <= 5 ? QColor(64, 108, 71) : QColor(0, 128, 0));
            feld->setPalette(p);
            raster->addWidget(feld, (n + 7) / 8 * 2 + (i - 1) / 5, (i - 1) % 5);
        }
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        const QImage bogen = w.grab().toImage();
        QVERIFY(bogen.save(dateiname(QStringLiteral("symbole"))));
    }

    void figurenVergroessert() {
        // The small figures drawn at four times their size, to judge details.
        const frmContainer gross(4);
        QWidget w;
        auto* reihe = new QHBoxLayout(&w);
        QList<QPixmap> bilder = {gross.figur(1), gross.figur(2)};
        for (int i = 0; i <= 5; ++i) {
            bilder << gross.Jumper(i);
        }
        for (int i : {1, 2, 5, 6}) {
            bilder << gross.bild(i);
        }
        for (QPixmap p : bilder) {
            QVERIFY(!p.isNull());
            p.setDevicePixelRatio(qApp->devicePixelRatio());
            auto* l = new QLabel;
            l->setPixmap(p);
            reihe->addWidget(l);
        }
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QVERIFY(w.grab().save(dateiname(QStringLiteral("figuren_vergroessert"))));
    }
};

QTEST_MAIN(TestBilderbogen)
#include "test_bilderbogen.moc"
