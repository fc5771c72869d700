// The statistics as the window shows them: the groups to choose from and the
// figures of one group, in the language in use.

#include "flow/statistik.h"
#include "model/uebersetzen.h"
#include "model/woerter.h"


namespace tarnolo {

namespace {

// Strength 1 and 3 have their own names, and every other value, 2 as well as any out of range, is
// named Profi.
std::string staerkeName(int staerke) {
    switch (staerke) {
    case 1:
        return Uebersetzen("Statistik", "Einsteiger");
    case 3:
        return Uebersetzen("Statistik", "Meister");
    default:
        return Uebersetzen("Statistik", "Profi");
    }
}

// Fills the wins, losses and draws of one outcome count into the translated sentence in that
// order.
std::string ausgaengeText(const Ausgaenge& a) {
    return Einsetzen(Uebersetzen("Statistik", "%1 gewonnen, %2 verloren, %3 remis"),
                     {std::to_string(a.gewonnen), std::to_string(a.verloren), std::to_string(a.remis)});
}

std::string paarText(int gegeben, int bekommen) {
    return Einsetzen(Uebersetzen("Statistik", "%1 gegeben, %2 bekommen"),
                     {std::to_string(gegeben), std::to_string(bekommen)});
}

// A game that was not remembered shows a dash instead of figures.
std::string merkspielText(const Merkspiel& m, const ListenNamen& namen) {
    if (!m.vorhanden()) {
        return "–";
    }
    // Positive values get an explicit plus, so 24 gives "+24", -12 gives "-12" and 0 stays "0".
    const std::string wert = (m.wert > 0 ? "+" : "") + std::to_string(m.wert);
    // Only trump 1..5 is passed to TrumpfName, and any other stored value shows as a question
    // mark.
    const std::string trumpf = m.trumpf >= 1 && m.trumpf <= 5 ? TrumpfName(namen.kartensatz, m.trumpf) : "?";
    return Einsetzen(Uebersetzen("Statistik", "%1 Punkte, %2 Augen, %3 (Blatt %4)"),
                     {wert, std::to_string(m.augen), trumpf, std::to_string(m.blatt)});
}

} // namespace

// Alle Spiele comes first whether or not the store holds its Fach. Then come each strength with
// data from 1 to 3, with scoring 1 before 2 within a strength, and last the takeback group if
// present.
std::vector<StatistikGruppe> StatistikGruppen(const Statistik& s) {
    std::vector<StatistikGruppe> gruppen{{{Zaehlart::Normal, 0, 0}, Uebersetzen("Statistik", "Alle Spiele")}};
    for (int staerke = 1; staerke <= 3; ++staerke) {
        for (int wertung = 1; wertung <= 2; ++wertung) {
            const Fach fach{Zaehlart::Normal, staerke, wertung};
            if (s.faecher.contains(fach)) {
                // Scoring 2 is labelled as Skat rules and 1 as simple counting, so Fach {Normal,
                // 3, 2} becomes "Meister, Skatregeln".
                const std::string name = Einsetzen(wertung == 2 ? Uebersetzen("Statistik", "%1, Skatregeln")
                                                                : Uebersetzen("Statistik", "%1, einfache Zählung"),
                                                   {staerkeName(staerke)});
                gruppen.push_back({fach, name});
            }
        }
    }
    const Fach zuruecknahme{Zaehlart::MitZuruecknahme, 0, 0};
    if (s.faecher.contains(zuruecknahme)) {
        gruppen.push_back({zuruecknahme, Uebersetzen("Statistik", "Spiele mit Zurücknahme")});
    }
    return gruppen;
}

// The rows come in a fixed order: games and outcomes overall and by seat, one row per trump 1..5,
// then Schneider, Schwarz, average points, matches, streaks, and the best and worst game.
std::vector<Kennzahl> Kennzahlen(const Statistikzaehler& z, const ListenNamen& namen) {
    std::vector<Kennzahl> k{
        {Uebersetzen("Statistik", "Spiele"), std::to_string(z.spiele.anzahl())},
        {Uebersetzen("Statistik", "Ergebnisse"), ausgaengeText(z.spiele)},
        {Uebersetzen("Statistik", "Als Vorhand"), ausgaengeText(z.alsVorhand)},
        {Uebersetzen("Statistik", "Als Hinterhand"), ausgaengeText(z.alsHinterhand)},
    };
    for (int t = 1; t <= 5; ++t) {
        // nachTrumpf is read by index t - 1 with at(), so it needs five entries, and fewer would
        // throw std::out_of_range.
        k.push_back({Einsetzen(Uebersetzen("Statistik", "Trumpf %1"), {TrumpfName(namen.kartensatz, t)}),
                     ausgaengeText(z.nachTrumpf.at(static_cast<std::size_t>(t - 1)))});
    }
    // Both streak rows share one template, with the current run first and the longest run second.
    const std::string serie = Uebersetzen("Statistik", "jetzt %1, höchstens %2");
    k.push_back({Uebersetzen("Statistik", "Schneider"), paarText(z.schneiderGegeben, z.schneiderBekommen)});
    k.push_back({Uebersetzen("Statistik", "Schwarz"), paarText(z.schwarzGegeben, z.schwarzBekommen)});
    k.push_back({Uebersetzen("Statistik", "Augen im Durchschnitt"), Zehntel(z.augenSchnitt())});
    // Matches use their own sentence with unentschieden instead of the remis wording of
    // ausgaengeText.
    k.push_back({Uebersetzen("Statistik", "Partien"),
                 Einsetzen(Uebersetzen("Statistik", "%1 gewonnen, %2 verloren, %3 unentschieden"),
                           {std::to_string(z.partien.gewonnen), std::to_string(z.partien.verloren),
                            std::to_string(z.partien.remis)})});
    k.push_back({Uebersetzen("Statistik", "Gewonnene Spiele in Folge"),
                 Einsetzen(serie, {std::to_string(z.spielSerie), std::to_string(z.laengsteSpielSerie)})});
    k.push_back({Uebersetzen("Statistik", "Gewonnene Partien in Folge"),
                 Einsetzen(serie, {std::to_string(z.partieSerie), std::to_string(z.laengstePartieSerie)})});
    k.push_back({Uebersetzen("Statistik", "Bestes Spiel"), merkspielText(z.bestes, namen)});
    k.push_back({Uebersetzen("Statistik", "Schlechtestes Spiel"), merkspielText(z.schlechtestes, namen)});
    return k;
}

} // namespace tarnolo
