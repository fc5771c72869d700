// The statistics window, the score sheet window and their charts, read
// through their models and series: the points of the lines, the values of
// the bars, the cells of the tables, the names a screen reader reads, the
// export, and the reset that asks first.

#include "fixtures/dialog_hilfen.h"
#include "ui/dialogs/abrech.h"
#include "ui/dialogs/spiellistefenster.h"
#include "ui/dialogs/statistikdiagramme.h"
#include "ui/dialogs/statistikfenster.h"

#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QLineSeries>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QValueAxis>
#include <QtTest>

#include <memory>

using namespace tarnolo;

namespace {

// Names shared by all charts and sheets: player 1 is Anna and player 2 is Computer, as the series
// names show.
const ListenNamen kNamen{"Anna", "Computer", 1};

// Builds one sheet row from its number. blatt is 1000 + nr; vorhand is 2 for odd nr and 1 for
// even; trumpf cycles from 1 to 5. The winner gets 80 eyes and the loser 40, for 120 in all, and
// only the winner's points field is set. Game 2, for example, has blatt 1002 and trumpf 3.
SpiellistenZeile zeile(int nr, int gewinner, int punkte, int stand1, int stand2, Zaehlart art = Zaehlart::Normal) {
    SpiellistenZeile z;
    z.spielNr = nr;
    z.blatt = 1000 + nr;
    z.vorhand = nr % 2 + 1;
    z.trumpf = nr % 5 + 1;
    z.augen1 = gewinner == 1 ? 80 : 40;
    z.augen2 = 120 - z.augen1;
    z.gewinner = gewinner;
    z.punkte1 = gewinner == 1 ? punkte : 0;
    z.punkte2 = gewinner == 2 ? punkte : 0;
    z.stand1 = stand1;
    z.stand2 = stand2;
    z.art = art;
    return z;
}

/// A match of three games and a replayed deal whose points stay out of the totals.
Spielliste liste() {
    // The stands after each game are 2:0, 2:3, 2:3 and 6:3. Player 1 wins game 3 for 2 points, but
    // as a replay it leaves the stand at 2:3; game 4 then adds 4 to reach 6.
    return {zeile(1, 1, 2, 2, 0), zeile(2, 2, 3, 2, 3), zeile(3, 1, 2, 2, 3, Zaehlart::Wiederholung),
            zeile(4, 1, 4, 6, 3)};
}

// Returns the points of series reihe, or nothing when that series is not a line series, so a wrong
// kind of series fails the comparison instead of dereferencing a null cast.
std::vector<QPointF> punkte(QChart* diagramm, int reihe) {
    auto* linie = qobject_cast<QLineSeries*>(diagramm->series().at(reihe));
    if (linie == nullptr) {
        return {};
    }
    const QList<QPointF> liste = linie->points();
    return {liste.begin(), liste.end()};
}

// Counts three games in which player 1 has 70, 30 and 95 eyes. Winning takes more than 60, so
// player 1 wins games 1 and 3 and loses game 2, each for 2 points, with strength 3 and trump 5.
Statistik statistikMitSpielen() {
    Statistik s;
    const int augen[] = {70, 30, 95};
    for (int nr = 1; nr <= 3; ++nr) {
        Spielereignis e;
        e.spielNr = nr;
        e.blatt = 500 + nr;
        e.gewinner = augen[nr - 1] > 60 ? 1 : 2;
        e.punkte = 2;
        e.augen1 = augen[nr - 1];
        e.augen2 = 120 - e.augen1;
        e.trumpf = 5;
        e.staerke = 3;
        SpielZaehlen(s, e);
    }
    return s;
}

} // namespace

class TestStatistikfenster : public QObject {
    Q_OBJECT

private slots:
    // Each line starts at (0, 0) and gains one point per sheet row at x = game number; the
    // replayed game 3 repeats the stand before it.
    void derVerlaufZeigtDieStaendeNachJedemSpiel() {
        std::unique_ptr<QChart> d(VerlaufDiagramm(liste(), kNamen));
        QCOMPARE(d->series().size(), 2);
        QCOMPARE(d->series().at(0)->name(), QStringLiteral("Anna"));
        QCOMPARE(d->series().at(1)->name(), QStringLiteral("Computer"));
        const std::vector<QPointF> anna{{0, 0}, {1, 2}, {2, 2}, {3, 2}, {4, 6}};
        const std::vector<QPointF> computer{{0, 0}, {1, 0}, {2, 3}, {3, 3}, {4, 3}};
        QCOMPARE(punkte(d.get(), 0), anna);
        QCOMPARE(punkte(d.get(), 1), computer);
    }

    void einFortgesetzterVerlaufBeginntBeimStandVorSeinemErstenSpiel() {
        // A sheet whose first game is the fifth: it starts from the score before it.
        std::unique_ptr<QChart> d(VerlaufDiagramm({zeile(5, 2, 3, 10, 9)}, kNamen));
        QCOMPARE(punkte(d.get(), 0), (std::vector<QPointF>{{4, 10}, {5, 10}}));
        QCOMPARE(punkte(d.get(), 1), (std::vector<QPointF>{{4, 6}, {5, 9}}));
        std::unique_ptr<QChart> leer(VerlaufDiagramm({}, kNamen));
        QVERIFY(punkte(leer.get(), 0).empty());
    }

    void dieAchsenZeigenGanzeZahlenBisZumHoechstenStand() {
        // For many highest stands and game counts, each value axis must reach at least the largest
        // value, use whole-number steps of at least 1 and have no more than 11 ticks. The step is
        // (max - min) / (ticks - 1), so an axis from 0 to 10 with 11 ticks steps by 1.
        for (const int stand : {1, 3, 7, 31, 168, 1234}) {
            for (const int spiele : {1, 4, 15, 60}) {
                std::unique_ptr<QChart> d(VerlaufDiagramm({zeile(spiele, 1, 2, stand, 0)}, kNamen));
                for (const auto [richtung, bis] : {std::pair{Qt::Vertical, stand}, std::pair{Qt::Horizontal, spiele}}) {
                    auto* a = qobject_cast<QValueAxis*>(d->axes(richtung).at(0));
                    QVERIFY(a != nullptr);
                    QVERIFY(a->max() >= bis);
                    const double schritt = (a->max() - a->min()) / (a->tickCount() - 1);
                    QVERIFY2(schritt >= 1 && schritt == std::floor(schritt),
                             qPrintable(QStringLiteral("%1 bis %2: Schritt %3").arg(stand).arg(bis).arg(schritt)));
                    QVERIFY(a->tickCount() <= 11);
                }
            }
        }
    }

    void dieBalkenZeigenDieAugenDerLetztenSpiele() {
        // Three games of eyes. The bar series must have two sets, Anna's first, each with one bar
        // per game in the deque's order.
        const std::deque<Augenpaar> verlauf{{70, 50}, {30, 90}, {120, 0}};
        std::unique_ptr<QChart> d(AugenDiagramm(verlauf, kNamen));
        auto* reihe = qobject_cast<QBarSeries*>(d->series().at(0));
        QVERIFY(reihe != nullptr);
        QCOMPARE(reihe->count(), 2);
        QCOMPARE(reihe->barSets().at(0)->label(), QStringLiteral("Anna"));
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(reihe->barSets().at(0)->at(i), verlauf[static_cast<std::size_t>(i)].mensch);
            QCOMPARE(reihe->barSets().at(1)->at(i), verlauf[static_cast<std::size_t>(i)].computer);
        }
        QCOMPARE(reihe->barSets().at(0)->count(), 3);
    }

    void dasStatistikfensterZeigtDieGruppenUndIhreKennzahlen() {
        const Statistik s = statistikMitSpielen();
        StatistikFenster f(s, kNamen, {});
        // The group list holds Alle Spiele plus the one group these games were counted in. The
        // figures table has one row per entry of Kennzahlen for that group, starting with the game
        // count 3 and then 2 won, 1 lost.
        QCOMPARE(f.gruppen()->count(), 2);
        QCOMPARE(f.gruppen()->itemText(0), QStringLiteral("Alle Spiele"));
        QCOMPARE(f.gruppen()->itemText(1), QStringLiteral("Meister, einfache Zählung"));
        const auto kennzahlen = Kennzahlen(s.zaehler({Zaehlart::Normal, 0, 0}), kNamen);
        QCOMPARE(f.zahlen()->rowCount(), static_cast<int>(kennzahlen.size()));
        QCOMPARE(f.zahlen()->item(0, 0)->text(), QStringLiteral("Spiele"));
        QCOMPARE(f.zahlen()->item(0, 1)->text(), QStringLiteral("3"));
        QCOMPARE(f.zahlen()->item(1, 1)->text(), QStringLiteral("2 gewonnen, 1 verloren, 0 remis"));
        // Every figure is a cell a screen reader reads with its heading.
        QCOMPARE(f.zahlen()->accessibleName(), QStringLiteral("Kennzahlen"));
        QCOMPARE(f.zahlen()->horizontalHeaderItem(1)->text(), QStringLiteral("Wert"));
        QCOMPARE(f.augen()->accessibleName(), QStringLiteral("Augen der letzten Spiele"));
        QVERIFY(f.augen()->accessibleDescription().contains(QStringLiteral("3")));
        auto* reihe = qobject_cast<QBarSeries*>(f.augen()->chart()->series().at(0));
        QVERIFY(reihe != nullptr);
        // The third bar of Anna's set is the last game's 95 eyes.
        QCOMPARE(reihe->barSets().at(0)->at(2), 95.0);
    }

    void zuruecksetzenFragtZuerst() {
        Statistik s = statistikMitSpielen();
        int gefragt = 0;
        bool antwort = false;
        // The fourth argument is null, and the fifth is called before resetting: it counts how
        // often it is asked and returns antwort.
        StatistikFenster f(
            s, kNamen, [&s] { StatistikZuruecksetzen(s); }, nullptr,
            [&gefragt, &antwort](QWidget*) {
                ++gefragt;
                return antwort;
            });
        QVERIFY(f.cmdZuruecksetzen()->isEnabled());
        // With the answer false, the reset callback does not run and the counters still show 3
        // games.
        f.cmdZuruecksetzen()->click();
        QCOMPARE(gefragt, 1);
        QCOMPARE(s.zaehler({Zaehlart::Normal, 0, 0}).spiele.anzahl(), 3);
        QCOMPARE(f.zahlen()->item(0, 1)->text(), QStringLiteral("3"));

        antwort = true;
        // With the answer true, the statistics are reset and the window redraws from them: 0
        // games, one group left, the button disabled and no bars.
        f.cmdZuruecksetzen()->click();
        QCOMPARE(gefragt, 2);
        QCOMPARE(s.zaehler({Zaehlart::Normal, 0, 0}).spiele.anzahl(), 0);
        QCOMPARE(f.zahlen()->item(0, 1)->text(), QStringLiteral("0"));
        QCOMPARE(f.gruppen()->count(), 1);
        QVERIFY(!f.cmdZuruecksetzen()->isEnabled());
        auto* reihe = qobject_cast<QBarSeries*>(f.augen()->chart()->series().at(0));
        QCOMPARE(reihe->barSets().at(0)->count(), 0);
    }

    void dieSpiellisteHatEineZeileJeSpielMitDenStaenden() {
        SpiellisteFenster f(liste(), kNamen);
        QAbstractItemModel* m = f.tabelle()->model();
        // There is one row per sheet entry, the replay included.
        QCOMPARE(m->rowCount(), 4);
        const auto koepfe = SpiellistenKoepfe(kNamen);
        QCOMPARE(m->columnCount(), static_cast<int>(koepfe.size()));
        // Looks up columns by their heading from SpiellistenKoepfe, so the checks do not depend on
        // column order.
        const auto spalte = [&koepfe](const std::string& kopf) {
            return static_cast<int>(std::find(koepfe.begin(), koepfe.end(), kopf) - koepfe.begin());
        };
        QCOMPARE(m->headerData(spalte("Stand Anna"), Qt::Horizontal).toString(), QStringLiteral("Stand Anna"));
        QCOMPARE(m->index(3, spalte("Stand Anna")).data().toString(), QStringLiteral("6"));
        QCOMPARE(m->index(3, spalte("Stand Computer")).data().toString(), QStringLiteral("3"));
        QCOMPARE(m->index(1, spalte("Blatt Nr.")).data().toString(), QStringLiteral("1002"));
        QCOMPARE(m->index(1, spalte("Trumpf")).data().toString(), QStringLiteral("Pik"));
        QCOMPARE(m->index(2, spalte("Bemerkung")).data().toString(), QStringLiteral("Wiederholung, nicht gezählt"));
        // An empty cell reads as a word, not as silence.
        QCOMPARE(m->index(0, spalte("Bemerkung")).data(Qt::AccessibleTextRole).toString(), QStringLiteral("keine"));
        QCOMPARE(f.tabelle()->accessibleName(), QStringLiteral("Spielliste"));
        // The chart's description and its last point both carry Anna's final stand of 6 after game
        // 4.
        QVERIFY(f.verlauf()->accessibleDescription().contains(QStringLiteral("Anna 6")));
        QCOMPARE(punkte(f.verlauf()->chart(), 0).back(), QPointF(4, 6));
    }

    void dieSpiellisteLaesstSichAlsCsvSpeichern() {
        QTemporaryDir ordner;
        const QString pfad = ordner.filePath(QStringLiteral("liste.csv"));
        // The fourth argument supplies the export path; here it returns a file in a temporary
        // folder, so the click writes there without asking.
        SpiellisteFenster f(liste(), kNamen, nullptr, [&pfad](QWidget*) { return pfad; });
        QVERIFY(f.cmdExport()->isEnabled());
        f.cmdExport()->click();
        QFile datei(pfad);
        QVERIFY(datei.open(QIODevice::ReadOnly));
        // The file must hold exactly what SpiellisteCsv produces for the same rows and names.
        QCOMPARE(datei.readAll().toStdString(), SpiellisteCsv(liste(), kNamen));

        // A file that cannot be written says so and keeps nothing half.
        bool gemeldet = false;
        testhilfe::beiModal<QMessageBox>([&gemeldet](QMessageBox* box) {
            gemeldet = box->text().startsWith(QStringLiteral("Die Spielliste konnte nicht gespeichert werden"));
            box->accept();
        });
        // A path inside a folder that does not exist cannot be written: csvSpeichern returns false
        // and shows a message box starting with the expected words.
        QVERIFY(!f.csvSpeichern(ordner.filePath(QStringLiteral("fehlt/liste.csv"))));
        QVERIFY(gemeldet);

        SpiellisteFenster leer({}, kNamen);
        // An empty sheet has nothing to export, so its button is disabled.
        QVERIFY(!leer.cmdExport()->isEnabled());
    }

    void dasErgebnisfensterOeffnetDieSpielliste() {
        ErgebnisFenster e;
        e.text = "Du hast gewonnen.";
        int geoeffnet = 0;
        // The seventh argument opens the sheet; without it, the result window hides the button.
        abrech mit(e, QStringLiteral("T"), {}, {}, nullptr, {}, [&geoeffnet] { ++geoeffnet; });
        QVERIFY(!mit.cmdSpielliste()->isHidden());
        QCOMPARE(mit.cmdSpielliste()->text(), QStringLiteral("&Spielliste"));
        mit.cmdSpielliste()->click();
        QCOMPARE(geoeffnet, 1);
        abrech ohne(e, QStringLiteral("T"), {}, {});
        QVERIFY(ohne.cmdSpielliste()->isHidden());
    }

    void bildschirmfotos() {
        const Statistik s = statistikMitSpielen();
        StatistikFenster statistik(s, kNamen, {});
        // Fixed sizes make the screenshots of both windows comparable from run to run.
        statistik.resize(720, 700);
        QVERIFY(testhilfe::bildschirmfoto(&statistik, QStringLiteral("statistik")));
        SpiellisteFenster spielliste(liste(), kNamen);
        spielliste.resize(900, 640);
        QVERIFY(testhilfe::bildschirmfoto(&spielliste, QStringLiteral("spielliste")));
    }
};

// Builds the application object and runs each private slot.
QTEST_MAIN(TestStatistikfenster)
#include "test_statistikfenster.moc"
