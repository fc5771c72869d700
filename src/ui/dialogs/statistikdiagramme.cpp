/*
 * Builds the statistics charts as new QChart objects for the caller to place. The match course is
 * two line series over the game numbers, and the card points are a bar series with one category
 * per recent game. Both share a helper that styles a bare chart and a helper that picks round tick
 * steps, so the axis labels stay whole numbers.
 */
#include "ui/dialogs/statistikdiagramme.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QCoreApplication>
#include <QGraphicsLayout>
#include <QLineSeries>
#include <QValueAxis>

#include <algorithm>

namespace tarnolo {

namespace {

QString q(const std::string& text) {
    return QString::fromStdString(text);
}

/// An axis from 0 to at least `bis` in at most `hoechstensTeile` steps of
/// 1, 2 or 5 times a power of ten, so every label is a whole number.
QValueAxis* achse(const QString& titel, int bis, int hoechstensTeile) {
    // Steps are tried as 1, 2, 5, 10, 20, 50… until hoechstensTeile of them reach bis. For bis 37
    // and 6 parts, 6, 12 and 30 fall short and step 10 gives 60, so the step is 10.
    int schritt = 1;
    for (int zehner = 1; schritt * hoechstensTeile < bis; zehner *= 10) {
        for (const int faktor : {1, 2, 5}) {
            schritt = faktor * zehner;
            if (schritt * hoechstensTeile >= bis) {
                break;
            }
        }
    }
    // Rounds up. 37 over step 10 gives 4 parts, an axis from 0 to 40 and 5 ticks; bis 0 still
    // gives one part.
    const int teile = std::max(1, (bis + schritt - 1) / schritt);
    auto* a = new QValueAxis;
    a->setTitleText(titel);
    a->setRange(0, teile * schritt);
    a->setTickCount(teile + 1);
    a->setLabelFormat(QStringLiteral("%d"));
    return a;
}

QChart* neuesDiagramm(const QString& titel) {
    auto* diagramm = new QChart;
    diagramm->setTitle(titel);
    diagramm->legend()->setAlignment(Qt::AlignBottom);
    // The chart follows the desktop's palette: no theme of its own. Small
    // margins leave the room of a small screen to the plot.
    diagramm->setBackgroundVisible(false);
    diagramm->setMargins(QMargins(2, 2, 2, 2));
    diagramm->layout()->setContentsMargins(0, 0, 0, 0);
    return diagramm;
}

} // namespace

QChart* VerlaufDiagramm(const Spielliste& liste, const ListenNamen& namen) {
    QChart* diagramm = neuesDiagramm(QCoreApplication::translate("Statistikdiagramme", "Verlauf der Partie"));
    auto* mensch = new QLineSeries;
    auto* computer = new QLineSeries;
    mensch->setName(q(namen.mensch));
    computer->setName(q(namen.computer));
    // The first point is the score before the sheet's first game, placed at spielNr − 1, so both
    // lines start from where the match stood.
    if (!liste.empty()) {
        const SpiellistenZeile& erste = liste.front();
        const auto [vorher1, vorher2] = StandVorher(erste);
        mensch->append(erste.spielNr - 1, vorher1);
        computer->append(erste.spielNr - 1, vorher2);
    }
    // Starts at 1, so an empty or all-zero sheet still gets a y axis of positive height: 0 to 1 in
    // one step.
    int hoechster = 1;
    for (const SpiellistenZeile& z : liste) {
        mensch->append(z.spielNr, z.stand1);
        computer->append(z.spielNr, z.stand2);
        hoechster = std::max({hoechster, z.stand1, z.stand2});
    }
    diagramm->addSeries(mensch);
    diagramm->addSeries(computer);
    // The x axis reaches the last row's game number; an empty sheet gets 1.
    const int spiele = liste.empty() ? 1 : std::max(1, liste.back().spielNr);
    QValueAxis* x = achse(QCoreApplication::translate("Statistikdiagramme", "Spiel"), spiele, 10);
    QValueAxis* y = achse(QCoreApplication::translate("Statistikdiagramme", "Punkte"), hoechster, 6);
    diagramm->addAxis(x, Qt::AlignBottom);
    diagramm->addAxis(y, Qt::AlignLeft);
    for (QLineSeries* reihe : {mensch, computer}) {
        reihe->attachAxis(x);
        reihe->attachAxis(y);
    }
    return diagramm;
}

QChart* AugenDiagramm(const std::deque<Augenpaar>& verlauf, const ListenNamen& namen) {
    QChart* diagramm = neuesDiagramm(QCoreApplication::translate("Statistikdiagramme", "Augen der letzten Spiele"));
    auto* mensch = new QBarSet(q(namen.mensch));
    auto* computer = new QBarSet(q(namen.computer));
    QStringList spiele;
    for (const Augenpaar& paar : verlauf) {
        mensch->append(paar.mensch);
        computer->append(paar.computer);
        // Categories are numbered 1, 2, … in the deque's order, so its last element is the
        // rightmost bar group.
        spiele << QString::number(spiele.size() + 1);
    }
    auto* reihe = new QBarSeries;
    reihe->append(mensch);
    reihe->append(computer);
    diagramm->addSeries(reihe);
    auto* x = new QBarCategoryAxis;
    x->setTitleText(QCoreApplication::translate("Statistikdiagramme", "Spiel (das letzte rechts)"));
    x->append(spiele);
    // A fixed top of 120 in at most 6 parts: the steps 10 and 20 are tried, and 20 × 6 reaches
    // 120, giving 0 to 120 with 7 ticks.
    QValueAxis* y = achse(QCoreApplication::translate("Statistikdiagramme", "Augen"), 120, 6);
    diagramm->addAxis(x, Qt::AlignBottom);
    diagramm->addAxis(y, Qt::AlignLeft);
    reihe->attachAxis(x);
    reihe->attachAxis(y);
    return diagramm;
}

} // namespace tarnolo
