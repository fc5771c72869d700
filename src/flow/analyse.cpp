#include "flow/analyse.h"

#include "computer/vorausspiel.h"
#include "flow/vorlesen.h"
#include "model/uebersetzen.h"
#include "model/woerter.h"
#include "model/zufall.h"

#include <algorithm>
#include <cmath>

namespace tarnolo {

namespace {

/// The analysis seeds its deals apart from the game's own moves (0..33).
constexpr int kAnalyseZug = 64;
/// The forehand's four open cards when the human names trump.
constexpr int kErsteOffene = 29;
constexpr int kLetzteOffene = 32;

/// The decision for `gewaehlt` among the estimated choices.
Entscheidung beurteilt(std::vector<Wahlwert> werte, int gewaehlt, bool trumpfwahl) {
    Entscheidung e;
    e.trumpfwahl = trumpfwahl;
    e.gewaehlt = gewaehlt;
    e.werte = std::move(werte);
    const auto wert = [](const Wahlwert& a, const Wahlwert& b) { return a.wert < b.wert; };
    const auto beste = std::max_element(e.werte.begin(), e.werte.end(), wert);
    const auto eigene =
        std::find_if(e.werte.begin(), e.werte.end(), [gewaehlt](const Wahlwert& w) { return w.wahl == gewaehlt; });
    if (beste == e.werte.end() || eigene == e.werte.end()) {
        return e;
    }
    // The chosen card is the best one also when another one is estimated
    // equal: a decision is marked only for a real difference.
    e.beste = eigene->wert >= beste->wert ? gewaehlt : beste->wahl;
    e.verlust = std::max(0.0, beste->wert - eigene->wert);
    e.teuer = e.verlust >= kTeuerAb;
    return e;
}

/// A play of the record that the human chose himself, not the automatic play.
bool vomMenschen(const ProtokollZug& zug) {
    return BesitzerVonSlot(zug.slot) == kMensch && zug.herkunft != Herkunft::Automatik;
}

/// A decision still to judge: where in the record and the table then.
struct Aufgabe {
    std::size_t zug = 0;
    bool trumpfwahl = false;
    Spielstand tisch;
};

/// Every decision of the human in the record with more than one choice.
std::vector<Aufgabe> aufgabenSammeln(const Spielprotokoll& p) {
    std::vector<Aufgabe> aufgaben;
    if (p.vorhand == kMensch && p.trumpf != 0) {
        Spielprotokoll vorher = p;
        vorher.trumpf = 0;
        aufgaben.push_back({0, true, ProtokollTisch(vorher, 0)});
    }
    Spielstand st = ProtokollTisch(p, 0);
    for (std::size_t i = 0; i < p.zuege.size(); ++i) {
        std::array<int, kKarten> erlaubt{};
        if (vomMenschen(p.zuege[i]) && ErlaubteKarten(st, erlaubt) > 1) {
            aufgaben.push_back({i, false, st});
        }
        ZugAusfuehren(st, p.zuege[i].slot);
    }
    return aufgaben;
}

/// A number of points with one decimal, as the language writes it: "0,4".
std::string punkteText(double punkte) {
    return Zehntel(std::round(punkte * 10.0) / 10.0);
}

} // namespace

Entscheidung KarteBeurteilen(const Spielstand& st, const Optionen& opt, int slot, std::uint64_t saat) {
    Meister meister(saat, kAnalyseDenkweise);
    return beurteilt(meister.KartenBewerten(st, opt), slot, false);
}

Entscheidung TrumpfBeurteilen(const Spielstand& st, const Optionen& opt, int trumpf, int von, int bis,
                              std::uint64_t saat) {
    Meister meister(saat, kAnalyseDenkweise);
    return beurteilt(meister.TrumpfeBewerten(st, opt, von, bis), trumpf, true);
}

SpielAnalyse SpielAnalysieren(const Spielprotokoll& p, const AnalyseFortschritt& weiter) {
    SpielAnalyse analyse;
    const std::vector<Aufgabe> aufgaben = aufgabenSammeln(p);
    const int gesamt = static_cast<int>(aufgaben.size());
    for (int i = 0; i < gesamt; ++i) {
        if (weiter && !weiter(i, gesamt)) {
            analyse.abgebrochen = true;
            return analyse;
        }
        const Aufgabe& a = aufgaben[static_cast<std::size_t>(i)];
        Entscheidung e = a.trumpfwahl
                             ? TrumpfBeurteilen(a.tisch, p.optionen, p.trumpf, kErsteOffene, kLetzteOffene,
                                                ZugSaat(p.blattnummer, kAnalyseZug))
                             : KarteBeurteilen(a.tisch, p.optionen, p.zuege[a.zug].slot,
                                               ZugSaat(p.blattnummer, kAnalyseZug + 1 + static_cast<int>(a.zug)));
        e.zug = a.zug;
        if (e.teuer) {
            ++analyse.teure;
            analyse.verlustSumme += e.verlust;
        }
        analyse.entscheidungen.push_back(std::move(e));
    }
    if (weiter) {
        weiter(gesamt, gesamt);
    }
    return analyse;
}

std::string VerlustText(const Entscheidung& e, int kartensatz, const SlotTabelle& karten) {
    std::string besser;
    if (!e.trumpfwahl) {
        besser = KartenName(karten[e.beste], kartensatz);
    } else if (e.beste == kGrand) {
        besser = Uebersetzen("Karten", "Grand");
    } else {
        besser = Einsetzen(Uebersetzen("Analyse", "%1 als Trumpf"), {TrumpfName(kartensatz, e.beste)});
    }
    return Einsetzen(Uebersetzen("Analyse", "%1 hätte im Mittel %2 Punkte mehr gebracht."),
                     {besser, punkteText(e.verlust)});
}

std::string AnalyseZusammenfassung(const SpielAnalyse& analyse) {
    if (analyse.teure == 0) {
        return Uebersetzen("Analyse", "Keine teure Entscheidung gefunden.");
    }
    const std::string summe = punkteText(analyse.verlustSumme);
    if (analyse.teure == 1) {
        return Einsetzen(Uebersetzen("Analyse", "Eine teure Entscheidung, zusammen im Mittel etwa %1 Punkte."),
                         {summe});
    }
    return Einsetzen(Uebersetzen("Analyse", "%1 teure Entscheidungen, zusammen im Mittel etwa %2 Punkte."),
                     {std::to_string(analyse.teure), summe});
}

} // namespace tarnolo
