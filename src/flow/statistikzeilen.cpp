// The statistics as the window shows them: the groups to choose from and the
// figures of one group, in German.

#include "flow/statistik.h"
#include "model/woerter.h"

#include <cstdio>

namespace tarnolo {

namespace {

const char* staerkeName(int staerke) {
    switch (staerke) {
    case 1:
        return "Einsteiger";
    case 3:
        return "Meister";
    default:
        return "Profi";
    }
}

std::string ausgaengeText(const Ausgaenge& a) {
    return std::to_string(a.gewonnen) + " gewonnen, " + std::to_string(a.verloren) + " verloren, " +
           std::to_string(a.remis) + " remis";
}

std::string paarText(int gegeben, int bekommen) {
    return std::to_string(gegeben) + " gegeben, " + std::to_string(bekommen) + " bekommen";
}

std::string merkspielText(const Merkspiel& m, const ListenNamen& namen) {
    if (!m.vorhanden()) {
        return "–";
    }
    const std::string wert = (m.wert > 0 ? "+" : "") + std::to_string(m.wert);
    const std::string trumpf = m.trumpf >= 1 && m.trumpf <= 5 ? TrumpfName(namen.kartensatz, m.trumpf) : "?";
    return wert + " Punkte, " + std::to_string(m.augen) + " Augen, " + trumpf + " (Blatt " + std::to_string(m.blatt) +
           ")";
}

std::string kommazahl(double wert) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", wert);
    std::string s = text;
    for (char& c : s) {
        if (c == '.') {
            c = ',';
        }
    }
    return s;
}

} // namespace

std::vector<StatistikGruppe> StatistikGruppen(const Statistik& s) {
    std::vector<StatistikGruppe> gruppen{{{Zaehlart::Normal, 0, 0}, "Alle Spiele"}};
    for (int staerke = 1; staerke <= 3; ++staerke) {
        for (int wertung = 1; wertung <= 2; ++wertung) {
            const Fach fach{Zaehlart::Normal, staerke, wertung};
            if (s.faecher.contains(fach)) {
                gruppen.push_back(
                    {fach, std::string(staerkeName(staerke)) + (wertung == 2 ? ", Skatregeln" : ", einfache Zählung")});
            }
        }
    }
    const Fach zuruecknahme{Zaehlart::MitZuruecknahme, 0, 0};
    if (s.faecher.contains(zuruecknahme)) {
        gruppen.push_back({zuruecknahme, "Spiele mit Zurücknahme"});
    }
    return gruppen;
}

std::vector<Kennzahl> Kennzahlen(const Statistikzaehler& z, const ListenNamen& namen) {
    std::vector<Kennzahl> k{
        {"Spiele", std::to_string(z.spiele.anzahl())},
        {"Ergebnisse", ausgaengeText(z.spiele)},
        {"Als Vorhand", ausgaengeText(z.alsVorhand)},
        {"Als Hinterhand", ausgaengeText(z.alsHinterhand)},
    };
    for (int t = 1; t <= 5; ++t) {
        k.push_back({"Trumpf " + TrumpfName(namen.kartensatz, t),
                     ausgaengeText(z.nachTrumpf.at(static_cast<std::size_t>(t - 1)))});
    }
    k.push_back({"Schneider", paarText(z.schneiderGegeben, z.schneiderBekommen)});
    k.push_back({"Schwarz", paarText(z.schwarzGegeben, z.schwarzBekommen)});
    k.push_back({"Augen im Durchschnitt", kommazahl(z.augenSchnitt())});
    k.push_back({"Partien", std::to_string(z.partien.gewonnen) + " gewonnen, " + std::to_string(z.partien.verloren) +
                                " verloren, " + std::to_string(z.partien.remis) + " unentschieden"});
    k.push_back({"Gewonnene Spiele in Folge",
                 "jetzt " + std::to_string(z.spielSerie) + ", höchstens " + std::to_string(z.laengsteSpielSerie)});
    k.push_back({"Gewonnene Partien in Folge",
                 "jetzt " + std::to_string(z.partieSerie) + ", höchstens " + std::to_string(z.laengstePartieSerie)});
    k.push_back({"Bestes Spiel", merkspielText(z.bestes, namen)});
    k.push_back({"Schlechtestes Spiel", merkspielText(z.schlechtestes, namen)});
    return k;
}

} // namespace tarnolo
