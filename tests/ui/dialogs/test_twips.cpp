// Placing dialog elements by their twips: sizes never below what a caption
// needs, later elements pushed below what grew over them, and captions that
// wrap instead of being cut.

#include "ui/dialogs/twips.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QtTest>

using namespace tarnolo;

class TestTwips : public QObject {
    Q_OBJECT

private slots:
    void pixelAusTwips() {
        QCOMPARE(Px(15), 1);
        QCOMPARE(Px(4572), 305); // 304.8
        QCOMPARE(Px(192), 13);   // 12.8
        QCOMPARE(Px(1380), 92);
        QCOMPARE(TwipsRechteck(120, 120, 5100, 4215), QRect(8, 8, 340, 281));
    }

    void setzenWaechstMitDerBeschriftung() {
        QWidget behaelter;
        auto* kurz = new QCheckBox(QStringLiteral("Ja"), &behaelter);
        TwipsSetzen(kurz, 150, 300, 3000, 405);
        QCOMPARE(kurz->geometry(), QRect(10, 20, 200, 27));
        auto* lang = new QCheckBox(QStringLiteral("Eine Beschriftung, die nicht in dreißig Pixel passt"), &behaelter);
        TwipsSetzen(lang, 150, 300, 450, 150);
        QCOMPARE(lang->pos(), QPoint(10, 20));
        QCOMPARE(lang->size(), lang->sizeHint());
        auto* ohneGroesse = new QLabel(QStringLiteral("Punkte"), &behaelter);
        TwipsSetzen(ohneGroesse, 855, 525);
        QCOMPARE(ohneGroesse->geometry(), QRect(QPoint(57, 35), ohneGroesse->sizeHint()));
        // A text box keeps its designed width; it scrolls its text.
        auto* box = new QLineEdit(&behaelter);
        TwipsSetzen(box, 1020, 495, 1410, 315);
        QCOMPARE(box->x(), 68);
        QCOMPARE(box->width(), 94);
    }

    void nachrueckenSchiebtNurWasBedecktWird() {
        QWidget behaelter;
        behaelter.resize(400, 400);
        const auto element = [&behaelter](QRect r) {
            auto* w = new QWidget(&behaelter);
            w->setGeometry(r);
            return w;
        };
        QWidget* oben = element({10, 10, 100, 40});     // grew down over the next two
        QWidget* darunter = element({10, 30, 100, 20}); // covered: moves below "oben"
        QWidget* daneben = element({150, 30, 50, 20});  // beside it: stays
        QWidget* folgend = element({10, 55, 100, 20});  // covered once "darunter" moved
        QWidget* versteckt = element({10, 20, 20, 20}); // hidden ones take no room
        versteckt->hide();
        Nachruecken(&behaelter, 2);
        QCOMPARE(oben->pos(), QPoint(10, 10));
        QCOMPARE(darunter->pos(), QPoint(10, 52));
        QCOMPARE(daneben->pos(), QPoint(150, 30));
        QCOMPARE(folgend->pos(), QPoint(10, 74));
        QCOMPARE(versteckt->pos(), QPoint(10, 20));
        QCOMPARE(Umfang(&behaelter, QSize(50, 50), 4), QSize(204, 98));
        QCOMPARE(Umfang(&behaelter, QSize(300, 300), 4), QSize(300, 300));
    }

    void umbrechenNurWennEsNichtPasst() {
        QCheckBox kasten;
        const QString text = QStringLiteral("&Rückseite bei jedem Spiel zufällig wählen");
        kasten.setText(text);
        const int ganz = kasten.sizeHint().width();
        QCOMPARE(Umbrechen(&kasten, text, ganz), text);

        const QString zweiZeilen = Umbrechen(&kasten, text, ganz * 2 / 3);
        QCOMPARE(zweiZeilen.count(QLatin1Char('\n')), 1);
        QCOMPARE(QString(zweiZeilen).replace(QLatin1Char('\n'), QLatin1Char(' ')), text);
        kasten.setText(zweiZeilen);
        QVERIFY(kasten.sizeHint().width() <= ganz * 2 / 3);

        // A single word longer than the room stays whole on its line.
        QCOMPARE(Umbrechen(&kasten, QStringLiteral("Spielabrechnungsregeln"), 10),
                 QStringLiteral("Spielabrechnungsregeln"));
    }
};

QTEST_MAIN(TestTwips)
#include "test_twips.moc"
