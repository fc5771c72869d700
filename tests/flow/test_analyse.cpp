// The Meister as a teacher: a clearly worse card is marked and the best is
// not, the hidden cards never change a judgement, the walk through a game
// judges exactly the human's own decisions, and it stops when asked.

#include "computer/vorausspiel.h"
#include "fixtures/computertisch.h"
#include "fixtures/englische_texte.h"
#include "fixtures/gespieltes_spiel.h"
#include "flow/analyse.h"

#include <gtest/gtest.h>

#include <numeric>
#include <string>
#include <vector>

namespace tarnolo {
namespace {

using test::Computertisch;

struct KlarerFall {
    const char* name;
    std::string stellung;
    const char* beste;
    const char* schlechter;
};

class AnalyseKlarerFall : public testing::TestWithParam<KlarerFall> {};

// Endings where one card is better by at least the game: the other card is
// marked with the better one named, the better card itself is not marked.
TEST_P(AnalyseKlarerFall, MarksTheWorseCardAndNeverTheBest) {
    const KlarerFall& k = GetParam();
    Computertisch t(k.stellung + "rest weg\n");
    const Entscheidung schlecht = KarteBeurteilen(t.st, t.opt, t.slot(k.schlechter), 5);
    EXPECT_TRUE(schlecht.teuer);
    EXPECT_EQ(schlecht.beste, t.slot(k.beste));
    EXPECT_GE(schlecht.verlust, 1.0);
    EXPECT_EQ(schlecht.werte.size(), 2U);

    const Entscheidung gut = KarteBeurteilen(t.st, t.opt, t.slot(k.beste), 5);
    EXPECT_FALSE(gut.teuer);
    EXPECT_EQ(gut.beste, t.slot(k.beste));
    EXPECT_EQ(gut.verlust, 0.0);
}

INSTANTIATE_TEST_SUITE_P(
    Analyse, AnalyseKlarerFall,
    testing::Values(
        // Ducking under the led 7 keeps the Ass for the Zehn: the game instead of a loss.
        KlarerFall{"AssFuerDenLetztenStich",
                   "trumpf Kreuz\namzug 2\nvorhand 1\nstichzahl 14\naugen 54 45\nstiche 8 6\nstich 9\n"
                   "slot 9 Pi7 stich\nslot 10 Pi10 offen\nslot 1 PiA offen\nslot 2 Pi8 offen\n",
                   "Pi8", "PiA"},
        // Two cards lie covered, but the top trump wins the led Zehn whatever they are.
        KlarerFall{"StechenMitVerdeckten",
                   "trumpf Herz\namzug 2\nvorhand 1\nstichzahl 13\naugen 54 54\nstiche 6 7\nstich 10\n"
                   "slot 10 Pi10 stich\nslot 25 Kr7 offen\nslot 9 Kr8 verdeckt\n"
                   "slot 17 KrB offen\nslot 1 Ka8 verdeckt\nslot 2 Ka7 offen\n",
                   "KrB", "Ka7"}),
    [](const testing::TestParamInfo<KlarerFall>& info) { return std::string(info.param.name); });

using test::gespieltesSpiel;

/// Indices of the record's plays the human chose with more than one allowed card.
std::vector<std::size_t> eigeneWahlen(const Spielprotokoll& p) {
    std::vector<std::size_t> wahlen;
    Spielstand st = ProtokollTisch(p, 0);
    for (std::size_t i = 0; i < p.zuege.size(); ++i) {
        std::array<int, kKarten> erlaubt{};
        if (p.zuege[i].herkunft == Herkunft::Mensch && ErlaubteKarten(st, erlaubt) > 1) {
            wahlen.push_back(i);
        }
        ZugAusfuehren(st, p.zuege[i].slot);
    }
    return wahlen;
}

TEST(Analyse, JudgesTheHumansTrumpAndOwnCardsOnly) {
    const Spielprotokoll p = gespieltesSpiel(4711, kMensch, 5);
    const SpielAnalyse a = SpielAnalysieren(p);
    ASSERT_FALSE(a.entscheidungen.empty());
    EXPECT_FALSE(a.abgebrochen);

    const Entscheidung& trumpf = a.entscheidungen.front();
    EXPECT_TRUE(trumpf.trumpfwahl);
    EXPECT_EQ(trumpf.gewaehlt, 2);
    EXPECT_EQ(trumpf.werte.size(), 5U); // four suits and Grand

    std::vector<std::size_t> gesehen;
    for (std::size_t i = 1; i < a.entscheidungen.size(); ++i) {
        const Entscheidung& e = a.entscheidungen[i];
        EXPECT_FALSE(e.trumpfwahl);
        EXPECT_EQ(e.gewaehlt, p.zuege[e.zug].slot);
        gesehen.push_back(e.zug);
    }
    EXPECT_EQ(gesehen, eigeneWahlen(p)); // the automatic plays from the sixth on are not his
    EXPECT_LE(gesehen.size(), 5U);

    int teure = 0;
    double summe = 0;
    for (const Entscheidung& e : a.entscheidungen) {
        EXPECT_GE(e.verlust, 0.0);
        EXPECT_EQ(e.teuer, e.verlust >= kTeuerAb);
        if (e.beste == e.gewaehlt) {
            EXPECT_EQ(e.verlust, 0.0);
        }
        teure += e.teuer ? 1 : 0;
        summe += e.teuer ? e.verlust : 0.0;
    }
    EXPECT_EQ(a.teure, teure);
    EXPECT_DOUBLE_EQ(a.verlustSumme, summe);
}

TEST(Analyse, TheComputersTrumpIsNotTheHumansDecision) {
    const SpielAnalyse a = SpielAnalysieren(gespieltesSpiel(99, kComputer));
    ASSERT_FALSE(a.entscheidungen.empty());
    EXPECT_FALSE(a.entscheidungen.front().trumpfwahl);
}

TEST(Analyse, JudgesAGameTheSameEveryTime) {
    const Spielprotokoll p = gespieltesSpiel(123456, kMensch);
    const SpielAnalyse a = SpielAnalysieren(p);
    const SpielAnalyse b = SpielAnalysieren(p);
    ASSERT_EQ(a.entscheidungen.size(), b.entscheidungen.size());
    for (std::size_t i = 0; i < a.entscheidungen.size(); ++i) {
        EXPECT_EQ(a.entscheidungen[i].beste, b.entscheidungen[i].beste);
        EXPECT_EQ(a.entscheidungen[i].verlust, b.entscheidungen[i].verlust);
    }
}

TEST(Analyse, StopsWhenAskedAndReportsProgress) {
    const Spielprotokoll p = gespieltesSpiel(4711, kMensch);
    std::vector<int> erledigt;
    int gesamt = 0;
    const SpielAnalyse a = SpielAnalysieren(p, [&](int fertig, int alle) {
        erledigt.push_back(fertig);
        gesamt = alle;
        return fertig < 2;
    });
    EXPECT_TRUE(a.abgebrochen);
    EXPECT_EQ(a.entscheidungen.size(), 2U);
    EXPECT_EQ(erledigt, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(gesamt, static_cast<int>(eigeneWahlen(p).size()) + 1);
}

/// The covered slots of a table.
std::vector<int> verdeckte(const Spielstand& st) {
    std::vector<int> slots;
    for (int s = 1; s <= kKarten; ++s) {
        if (st.KartenStatus[s] == kVerdeckt) {
            slots.push_back(s);
        }
    }
    return slots;
}

/// The table with the cards of `slots` moved one place on among themselves.
Spielstand verschoben(Spielstand st, const std::vector<int>& slots) {
    const int erster = st.KartenWert[slots.front()];
    for (std::size_t i = 0; i + 1 < slots.size(); ++i) {
        st.KartenWert[slots[i]] = st.KartenWert[slots[i + 1]];
    }
    st.KartenWert[slots.back()] = erster;
    KartenwerteSetzen(st);
    if (st.Trumpf != 0) {
        BubenZuTrumpf(st);
    }
    return st;
}

void gleichBeurteilt(const Entscheidung& a, const Entscheidung& b) {
    ASSERT_EQ(a.werte.size(), b.werte.size());
    for (std::size_t i = 0; i < a.werte.size(); ++i) {
        EXPECT_EQ(a.werte[i].wahl, b.werte[i].wahl);
        EXPECT_EQ(a.werte[i].wert, b.werte[i].wert);
    }
    EXPECT_EQ(a.teuer, b.teuer);
}

// What the human could not see cannot change a judgement: the covered cards
// moved among the covered places give the very same estimates.
TEST(Analyse, TheHiddenCardsDoNotChangeAJudgement) {
    const Spielprotokoll p = gespieltesSpiel(2024, kMensch);
    Spielstand st = ProtokollTisch(p, 0);
    int geprueft = 0;
    for (std::size_t i = 0; i < p.zuege.size(); ++i) {
        std::array<int, kKarten> erlaubt{};
        const std::vector<int> versteckt = verdeckte(st);
        if (i % 4 == 0 && BesitzerVonSlot(p.zuege[i].slot) == kMensch && versteckt.size() > 1 &&
            ErlaubteKarten(st, erlaubt) > 1) {
            const int slot = p.zuege[i].slot;
            gleichBeurteilt(KarteBeurteilen(st, p.optionen, slot, 7),
                            KarteBeurteilen(verschoben(st, versteckt), p.optionen, slot, 7));
            ++geprueft;
        }
        ZugAusfuehren(st, p.zuege[i].slot);
    }
    EXPECT_GT(geprueft, 0);

    Spielprotokoll vorher = p;
    vorher.trumpf = 0;
    const Spielstand gegeben = ProtokollTisch(vorher, 0);
    std::vector<int> ungesehen;
    for (int s = 1; s <= 28; ++s) {
        ungesehen.push_back(s);
    }
    gleichBeurteilt(TrumpfBeurteilen(gegeben, p.optionen, 2, 29, 32, 7),
                    TrumpfBeurteilen(verschoben(gegeben, ungesehen), p.optionen, 2, 29, 32, 7));
}

TEST(Analyse, SaysTheBetterChoiceAndTheLossInPlainGerman) {
    SlotTabelle karten;
    karten[3] = KartenWertAusKuerzel("HeA");
    Entscheidung karte;
    karte.beste = 3;
    karte.verlust = 0.43;
    Entscheidung trumpf;
    trumpf.trumpfwahl = true;
    trumpf.beste = 3;
    trumpf.verlust = 1.25;
    Entscheidung grand = trumpf;
    grand.beste = kGrand;
    grand.verlust = 0.96;
    struct Fall {
        const Entscheidung& e;
        int kartensatz;
        const char* text;
    };
    for (const Fall& f : {Fall{karte, 1, "Herz Ass hätte im Mittel 0,4 Punkte mehr gebracht."},
                          Fall{karte, 2, "Rot Ass hätte im Mittel 0,4 Punkte mehr gebracht."},
                          Fall{trumpf, 1, "Pik als Trumpf hätte im Mittel 1,3 Punkte mehr gebracht."},
                          Fall{trumpf, 2, "Grün als Trumpf hätte im Mittel 1,3 Punkte mehr gebracht."},
                          Fall{grand, 2, "Grand hätte im Mittel 1,0 Punkte mehr gebracht."}}) {
        EXPECT_EQ(VerlustText(f.e, f.kartensatz, karten), f.text);
    }

    SpielAnalyse a;
    EXPECT_EQ(AnalyseZusammenfassung(a), "Keine teure Entscheidung gefunden.");
    a.teure = 1;
    a.verlustSumme = 0.5;
    EXPECT_EQ(AnalyseZusammenfassung(a), "Eine teure Entscheidung, zusammen im Mittel etwa 0,5 Punkte.");
    a.teure = 3;
    a.verlustSumme = 2.04;
    EXPECT_EQ(AnalyseZusammenfassung(a), "3 teure Entscheidungen, zusammen im Mittel etwa 2,0 Punkte.");
}

TEST(Analyse, SaysTheLossInTheLanguageInUseWithItsDecimalPoint) {
    const test::EnglischeTexte englisch({
        {"Analyse", "%1 hätte im Mittel %2 Punkte mehr gebracht.", "On average %1 would have brought %2 points more."},
        {"Analyse", "%1 als Trumpf", "%1 as trump"},
        {"Analyse", "%1 teure Entscheidungen, zusammen im Mittel etwa %2 Punkte.",
         "%1 costly decisions, together about %2 points on average."},
        {"Vorlesen", "%1 Ass", "Ace of %1"},
        {"Karten", "Herz", "Hearts"},
        {"Karten", "Pik", "Spades"},
        {"Zahlen", "%1,%2", "%1.%2"},
    });
    SlotTabelle karten;
    karten[3] = KartenWertAusKuerzel("HeA");
    Entscheidung karte;
    karte.beste = 3;
    karte.verlust = 0.43;
    Entscheidung trumpf;
    trumpf.trumpfwahl = true;
    trumpf.beste = 3;
    trumpf.verlust = 1.25;
    EXPECT_EQ(VerlustText(karte, 1, karten), "On average Ace of Hearts would have brought 0.4 points more.");
    EXPECT_EQ(VerlustText(trumpf, 1, karten), "On average Spades as trump would have brought 1.3 points more.");
    SpielAnalyse a;
    a.teure = 3;
    a.verlustSumme = 2.04;
    EXPECT_EQ(AnalyseZusammenfassung(a), "3 costly decisions, together about 2.0 points on average.");
}

} // namespace
} // namespace tarnolo
