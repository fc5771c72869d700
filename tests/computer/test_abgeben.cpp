// Card giving: the candidate tactics, TrumpfKarte, Aufdecken,
// TrumpfStattPunkte and the chain KarteAbgeben with its threshold check.

#include "fixtures/computertisch.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace tarnolo {
namespace {

using test::Computertisch;
using test::karteIn;

constexpr int kKaro = 1;
constexpr int kPik = 3;
constexpr int kKreuz = 4;

// One question to one tactic on one position; the computer (2) is the mover
// unless the position's trick says otherwise.
struct Fall {
    const char* name;
    std::string stellung;
    std::function<int(Computertisch&)> frage;
    const char* erwartet; // card name, "-" for no card
};

/// In test output a case shows as its name.
void PrintTo(const Fall& f, std::ostream* os) {
    *os << f.name;
}

std::string fallName(const testing::TestParamInfo<Fall>& info) {
    return info.param.name;
}

class AbgebenTest : public testing::TestWithParam<Fall> {};

TEST_P(AbgebenTest, NamesTheExpectedCard) {
    const Fall& f = GetParam();
    Computertisch t(f.stellung + "rest weg\n");
    EXPECT_EQ(karteIn(t.st, f.frage(t)), f.erwartet);
}

std::string herz(const std::string& zeilen) {
    return "trumpf Herz\namzug 2\n" + zeilen;
}
std::string karo(const std::string& zeilen) {
    return "trumpf Karo\namzug 2\n" + zeilen;
}
std::string karoStich(const std::string& zeilen) {
    return "trumpf Karo\nstich 25\n" + zeilen;
}

int trumpfKarte(Computertisch& t) {
    return t.cp.TrumpfKarte(2);
}
std::function<int(Computertisch&)> aufdecken(const char* karte) {
    return [karte](Computertisch& t) { return t.cp.Aufdecken(t.slot(karte)); };
}
std::function<int(Computertisch&)> niedrig(int n) {
    return [n](Computertisch& t) { return t.cp.NiedrigAbgeben(2, n); };
}
std::function<int(Computertisch&)> stattPunkte(const char* karte) {
    return [karte](Computertisch& t) { return t.cp.TrumpfStattPunkte(t.slot(karte)); };
}

INSTANTIATE_TEST_SUITE_P(
    TrumpfKarte, AbgebenTest,
    testing::Values(
        // Trump Ass gone: the Karo jack (2 points) is given instead of the Zehn (10).
        Fall{"ZehnUndKaroBube",
             karo("slot 1 Ka10 offen\nslot 2 KaB offen\nslot 3 Pi7 offen\n"
                  "slot 9 HeB offen\nslot 10 He7 offen\nslot 11 He8 offen\n"),
             trumpfKarte, "KaB"},
        Fall{"SiebenUndAcht",
             karo("slot 1 Ka7 offen\nslot 2 Ka8 offen\nslot 3 Pi7 offen\n"
                  "slot 9 He7 offen\nslot 10 He8 offen\nslot 11 He9 offen\n"),
             trumpfKarte, "Ka7"},
        // After a led Kreuz jack: the Herz jack, though the climb alone would reach the Pik jack.
        Fall{"NachKreuzBube",
             karoStich("slot 25 KrB stich\nslot 9 He7 verdeckt\nslot 10 He8 offen\nslot 11 He9 offen\n"
                       "slot 1 PiB offen\nslot 2 HeB offen\nslot 3 KaA offen\nslot 4 Ka10 offen\n"),
             trumpfKarte, "HeB"},
        Fall{"NachPikBube",
             karoStich("slot 25 PiB stich\nslot 9 He7 verdeckt\nslot 10 He8 offen\nslot 11 He9 offen\n"
                       "slot 1 HeB offen\nslot 2 KaB offen\nslot 3 Ka10 offen\nslot 4 KaK offen\n"),
             trumpfKarte, "KaB"},
        // Three trumps each, the opponent's lowest between the mover's: lead the second-best.
        Fall{"DreiGegenDrei",
             karo("slot 1 Ka7 offen\nslot 2 KaK offen\nslot 3 KrB offen\n"
                  "slot 9 Ka8 offen\nslot 10 KaD offen\nslot 11 HeB offen\n"),
             trumpfKarte, "KaK"}),
    fallName);

INSTANTIATE_TEST_SUITE_P(
    Aufdecken, AbgebenTest,
    testing::Values(Fall{"AchtLiegtAufVerdeckter",
                         herz("slot 3 Pi7 offen\nslot 17 Pi8 offen\nslot 1 Kr7 verdeckt\n"
                              "slot 25 PiA offen\nslot 9 Pi9 verdeckt\nslot 10 He7 offen\n"),
                         aufdecken("Pi7"), "Pi8"},
                    // The 8 lies on nothing; the 9 (no points) uncovers a card.
                    Fall{"NeunLiegtAufVerdeckter",
                         herz("slot 3 Pi7 offen\nslot 4 Pi8 offen\nslot 17 Pi9 offen\nslot 1 Kr7 verdeckt\n"
                              "slot 25 PiA offen\nslot 9 PiD verdeckt\nslot 10 He7 offen\nslot 11 He8 offen\n"),
                         aufdecken("Pi7"), "Pi9"},
                    // The 8 is the opponent's: the 7 and the 9 are not equal.
                    Fall{"AchtBeimGegner",
                         herz("slot 3 Pi7 offen\nslot 17 Pi9 offen\nslot 1 Kr7 verdeckt\n"
                              "slot 25 PiA offen\nslot 9 PiD verdeckt\nslot 10 Pi8 offen\n"),
                         aufdecken("Pi7"), "-"},
                    Fall{"SiebenUncoversItself",
                         herz("slot 17 Pi7 offen\nslot 1 Kr7 verdeckt\nslot 18 Pi8 offen\nslot 2 Kr8 verdeckt\n"
                              "slot 25 PiA offen\nslot 9 Pi9 verdeckt\nslot 10 He7 offen\nslot 11 He8 offen\n"),
                         aufdecken("Pi7"), "-"},
                    // Every Pik card in play is open: nothing to win by uncovering.
                    Fall{"AllesOffen",
                         herz("slot 3 Pi7 offen\nslot 17 Pi8 offen\nslot 1 Kr7 verdeckt\n"
                              "slot 9 PiA offen\nslot 10 Pi9 offen\nslot 11 He7 offen\n"),
                         aufdecken("Pi7"), "-"}),
    fallName);

INSTANTIATE_TEST_SUITE_P(
    Kandidaten, AbgebenTest,
    testing::Values(
        Fall{"GegnerFreiNiedrig",
             herz("slot 1 Kr7 offen\nslot 2 KrK offen\nslot 3 Pi7 offen\n"
                  "slot 9 PiA offen\nslot 10 He7 offen\nslot 11 He8 offen\n"),
             [](Computertisch& t) { return t.cp.GegnerFrei(10); }, "Kr7"},
        // Zehn and 7 with the Ass still covered: keep the guard.
        Fall{"GegnerFreiZehnZuZweit",
             herz("slot 1 Kr7 offen\nslot 2 Kr10 offen\nslot 3 Pi7 offen\nslot 4 Pi8 offen\n"
                  "slot 9 PiA offen\nslot 10 He7 offen\nslot 27 He8 offen\nslot 11 KrA verdeckt\n"),
             [](Computertisch& t) { return t.cp.GegnerFrei(10); }, "-"},
        Fall{"GegnerFreiZehnZuZweitAssWeg",
             herz("slot 1 Kr7 offen\nslot 2 Kr10 offen\nslot 3 Pi7 offen\n"
                  "slot 9 PiA offen\nslot 10 He7 offen\nslot 11 He8 offen\n"),
             [](Computertisch& t) { return t.cp.GegnerFrei(10); }, "Kr7"},
        // The suit with the cheapest card wins: the 8 (0 points) before the Dame (3).
        Fall{"GegnerFreiBilligste", herz("slot 1 PiD offen\nslot 2 Kr8 offen\nslot 9 He7 offen\nslot 10 He8 offen\n"),
             [](Computertisch& t) { return t.cp.GegnerFrei(10); }, "Kr8"},
        // Following a trick while the opponent shows no trump and the mover is nowhere weaker: no card.
        Fall{"GegnerFreiImStichVerworfen",
             "trumpf Herz\nstich 25\nslot 25 Ka7 stich\nslot 9 He9 verdeckt\nslot 26 Pi7 offen\n"
             "slot 10 He8 verdeckt\nslot 1 Kr7 offen\nslot 2 Pi8 offen\nslot 3 Pi9 offen\nslot 4 Pi10 offen\n",
             [](Computertisch& t) { return t.cp.GegnerFrei(10); }, "-"},
        Fall{"GegnerFreiImStichBehalten",
             "trumpf Herz\nstich 25\nslot 25 Ka7 stich\nslot 9 He9 verdeckt\nslot 26 KaA offen\n"
             "slot 10 He8 verdeckt\nslot 1 Kr7 offen\nslot 2 Pi8 offen\nslot 3 Pi9 offen\nslot 4 Pi10 offen\n",
             [](Computertisch& t) { return t.cp.GegnerFrei(10); }, "Pi8"},
        Fall{"HoheEinzelneZiehen", herz("slot 1 Pi7 offen\nslot 2 PiK offen\nslot 9 PiA offen\nslot 10 He7 offen\n"),
             [](Computertisch& t) { return t.cp.HoheEinzelneZiehen(); }, "Pi7"},
        Fall{"HoheEinzelneNichtMitZehnKoenig",
             herz("slot 1 Pi10 offen\nslot 2 PiK offen\nslot 9 PiA offen\nslot 10 He7 offen\n"),
             [](Computertisch& t) { return t.cp.HoheEinzelneZiehen(); }, "-"},
        Fall{"BubenZiehen",
             herz("slot 1 He7 offen\nslot 2 HeD offen\nslot 3 HeK offen\nslot 4 HeA offen\n"
                  "slot 9 KaB offen\nslot 10 Pi7 offen\nslot 11 Pi8 offen\nslot 12 Pi9 offen\n"),
             [](Computertisch& t) { return t.cp.BubenZiehen(); }, "He7"},
        Fall{"BubenZiehenNichtGegenZehn",
             herz("slot 1 He7 offen\nslot 2 HeD offen\nslot 3 HeK offen\nslot 4 HeA offen\n"
                  "slot 9 He10 offen\nslot 10 Pi7 offen\nslot 11 Pi8 offen\nslot 12 Pi9 offen\n"),
             [](Computertisch& t) { return t.cp.BubenZiehen(); }, "-"},
        Fall{"Laengenfarbe", herz("slot 1 Pi7 offen\nslot 2 Pi8 offen\nslot 9 PiK offen\nslot 10 PiA offen\n"),
             [](Computertisch& t) { return t.cp.Laengenfarbe(2); }, "Pi7"},
        Fall{"LaengenfarbeZuHoch", herz("slot 1 Pi7 offen\nslot 2 Pi9 offen\nslot 9 PiK offen\nslot 10 PiA offen\n"),
             [](Computertisch& t) { return t.cp.Laengenfarbe(2); }, "-"},
        Fall{"UebergewichtGroessterUeberschuss",
             herz("slot 1 Ka7 offen\nslot 2 Ka8 offen\nslot 3 Ka9 offen\nslot 4 Pi7 offen\n"
                  "slot 5 Pi8 offen\nslot 6 Pi9 offen\nslot 7 PiD offen\n"
                  "slot 9 KaA offen\nslot 10 PiA offen\nslot 11 Kr7 offen\nslot 12 Kr8 offen\n"
                  "slot 13 Kr9 offen\nslot 14 KrD offen\nslot 15 KrK offen\n"),
             [](Computertisch& t) { return t.cp.Uebergewicht(); }, "Pi7"},
        // Karo, the first suit, can carry the surplus too.
        Fall{"UebergewichtKaro",
             herz("slot 1 Ka7 offen\nslot 2 Ka8 offen\nslot 3 Ka9 offen\nslot 4 Pi7 offen\n"
                  "slot 9 KaA offen\nslot 10 PiA offen\nslot 11 Kr7 offen\nslot 12 Kr8 offen\n"),
             [](Computertisch& t) { return t.cp.Uebergewicht(); }, "Ka7"},
        Fall{"UebergewichtGleichstand",
             herz("slot 1 Ka7 offen\nslot 2 Ka8 offen\nslot 3 Ka9 offen\nslot 4 Pi7 offen\n"
                  "slot 5 Pi8 offen\nslot 6 Pi9 offen\n"
                  "slot 9 KaA offen\nslot 10 PiA offen\nslot 11 Kr7 offen\nslot 12 Kr8 offen\n"
                  "slot 13 Kr9 offen\nslot 14 KrD offen\n"),
             [](Computertisch& t) { return t.cp.Uebergewicht(); }, "Ka7"},
        Fall{"UebergewichtNurEinerMehr",
             herz("slot 1 Ka7 offen\nslot 2 Ka8 offen\nslot 9 KaA offen\nslot 10 PiA offen\n"),
             [](Computertisch& t) { return t.cp.Uebergewicht(); }, "-"},
        Fall{"TrumpfHerauslocken",
             herz("slot 1 KrA offen\nslot 2 He7 offen\nslot 3 Ka9 offen\n"
                  "slot 9 HeA offen\nslot 10 Pi7 offen\nslot 11 Pi8 offen\n"),
             [](Computertisch& t) { return t.cp.TrumpfHerauslocken(); }, "Ka9"},
        Fall{"NiedrigSchwaechste", herz("slot 1 Kr8 offen\nslot 2 Pi7 offen\nslot 9 He7 offen\nslot 10 He8 offen\n"),
             niedrig(2), "Pi7"},
        // The 7 guards a bare Zehn while the Ass lies covered: give the 9 instead.
        Fall{"NiedrigZehnBleibtBedeckt",
             herz("slot 1 Kr7 offen\nslot 2 Kr10 offen\nslot 3 Pi9 offen\n"
                  "slot 25 He7 offen\nslot 9 KrA verdeckt\nslot 10 He8 offen\n"),
             niedrig(2), "Pi9"},
        Fall{"NiedrigNurWaechterZwei",
             herz("slot 1 Kr7 offen\nslot 2 Kr10 offen\nslot 25 He7 offen\nslot 9 KrA verdeckt\n"), niedrig(2), "-"},
        Fall{"NiedrigNurWaechterEins",
             herz("slot 1 Kr7 offen\nslot 2 Kr10 offen\nslot 25 He7 offen\nslot 9 KrA verdeckt\n"), niedrig(1), "Kr7"},
        // König-Dame-8 against Ass-Zehn-9 with all six open: the Dame goes.
        Fall{"NiedrigDreiGegenDrei",
             herz("slot 1 KrK offen\nslot 2 KrD offen\nslot 3 Kr8 offen\n"
                  "slot 9 KrA offen\nslot 10 Kr10 offen\nslot 11 Kr9 offen\n"),
             niedrig(2), "KrD"},
        // The lone top König stays to catch the 9; the Ass of another suit is given.
        Fall{"NiedrigHoechsteBehalten",
             herz("slot 1 PiK offen\nslot 2 KrA offen\nslot 9 Pi9 offen\nslot 10 He7 offen\n"), niedrig(2), "KrA"},
        Fall{"TrumpfStattZehn",
             herz("slot 1 He7 offen\nslot 2 He8 offen\nslot 3 HeA offen\nslot 4 Kr10 offen\n"
                  "slot 9 HeK offen\nslot 10 Pi7 offen\nslot 11 Pi8 offen\nslot 12 Pi9 offen\n"),
             stattPunkte("Kr10"), "He7"},
        Fall{"TrumpfStattNichtOhnePunkte",
             herz("slot 1 He7 offen\nslot 2 He8 offen\nslot 3 HeA offen\nslot 4 Kr10 offen\n"
                  "slot 9 HeK offen\nslot 10 Pi7 offen\nslot 11 Pi8 offen\nslot 12 Pi9 offen\n"),
             stattPunkte("He8"), "-"},
        Fall{"TrumpfStattNichtBeiVielenTruempfen",
             herz("slot 1 He7 offen\nslot 2 He8 offen\nslot 3 HeA offen\nslot 4 Kr10 offen\n"
                  "slot 9 HeK offen\nslot 10 HeD offen\nslot 11 Pi8 offen\nslot 12 Pi9 offen\n"),
             stattPunkte("Kr10"), "-"}),
    fallName);

// AufdeckendAbgeben: a lone side suit, nothing open in trump.
const std::string kAufdeckend = "trumpf Herz\namzug 2\n"
                                "slot 3 Pi7 offen\nslot 4 Pi8 offen\nslot 17 Pi9 offen\nslot 1 Kr7 verdeckt\n"
                                "slot 25 PiA offen\nslot 9 He7 verdeckt\nslot 10 Ka7 offen\nslot 11 Ka8 offen\n";

// With three tricks left: Pik and Kreuz for the mover, the opponent stronger in both.
std::string dreiStiche(const std::string& unterPik, const std::string& meinKreuz, const std::string& seinKreuz) {
    return "trumpf Herz\namzug 2\nslot 17 Pi7 offen\nslot 1 " + unterPik + " verdeckt\nslot 2 " + meinKreuz +
           " offen\nslot 25 PiA offen\nslot 9 Ka7 verdeckt\nslot 10 " + seinKreuz + " offen\n";
}

int aufdeckendAbgeben(Computertisch& t) {
    return t.cp.AufdeckendAbgeben();
}

INSTANTIATE_TEST_SUITE_P(
    AufdeckendAbgeben, AbgebenTest,
    testing::Values(Fall{"ErsteObereAufVerdeckter", kAufdeckend, aufdeckendAbgeben, "Pi9"},
                    // The card beneath is a trump and the opponent shows the best trump: keep it covered.
                    Fall{"TrumpfDarunterGegnerHoechster",
                         "trumpf Herz\namzug 2\n"
                         "slot 3 Pi7 offen\nslot 4 Pi8 offen\nslot 17 Pi9 offen\nslot 1 He8 verdeckt\n"
                         "slot 25 HeA offen\nslot 9 Kr8 verdeckt\nslot 10 Ka7 offen\nslot 11 Ka8 offen\n",
                         aufdeckendAbgeben, "-"},
                    Fall{"DreiSticheTrumpfDarunter", dreiStiche("He7", "Kr7", "KrA"), aufdeckendAbgeben, "Pi7"},
                    Fall{"DreiSticheSonstUntenLiegende", dreiStiche("Ka8", "Kr7", "KrA"), aufdeckendAbgeben, "Kr7"},
                    Fall{"DreiSticheGegnerNichtUeberall", dreiStiche("He7", "KrA", "Kr8"), aufdeckendAbgeben, "-"}),
    fallName);

TEST(AufdeckendAbgeben, LeavesTheTableAsItFoundIt) {
    Computertisch t(kAufdeckend + "rest weg\n");
    const SlotTabelle vorher = t.st.KartenStatus;
    EXPECT_EQ(karteIn(t.st, t.cp.AufdeckendAbgeben()), "Pi9");
    for (int s = 1; s <= kKarten; ++s) {
        EXPECT_EQ(t.st.KartenStatus[s], vorher[s]) << "slot " << s;
    }
}

TEST(AufdeckendAbgeben, RestoresTheCardsSetAsideWhenItFailsHalfWay) {
    Computertisch t(kAufdeckend + "rest weg\n");
    // A lower card marked as lying on a covered card makes the walk look
    // below slot 1: the read fails after the 7 has been set aside.
    t.st.Aufgedeckt[t.slot("Pi8")] = 2;
    try {
        t.cp.AufdeckendAbgeben();
        FAIL() << "no failure";
    } catch (const Fehler& f) {
        EXPECT_EQ(f.nummer(), kIndexFehler);
    }
    EXPECT_EQ(t.st.KartenStatus[t.slot("Pi7")], kOffen);
    EXPECT_EQ(t.st.KartenStatus[t.slot("Pi8")], kOffen);
}

TEST(DreiGegenDrei, ARandomDrawDecidesWhenTheWeakestCardUncoversTheSuit) {
    const std::string text = "trumpf Herz\namzug 2\n"
                             "slot 17 Kr8 offen\nslot 1 Kr7 verdeckt\nslot 2 KrD offen\nslot 3 KrK offen\n"
                             "slot 4 Pi7 offen\nslot 9 KrA offen\nslot 10 Kr10 offen\nslot 11 Kr9 offen\n"
                             "slot 28 He7 offen\nslot 12 He8 verdeckt\nrest weg\n";
    struct Wurf {
        double r;
        bool erwartet; // draws 2 and 3 (r from 0.5) keep the suit's cards back
    };
    for (const Wurf w : {Wurf{0.6, false}, Wurf{0.9, false}, Wurf{0.2, true}, Wurf{0.3, true}}) {
        Computertisch t(text);
        t.zufall.naechste = {w.r};
        EXPECT_EQ(t.cp.DreiGegenDrei(kKreuz), w.erwartet) << w.r;
    }
    // With only the mover's covered card left the test is false without a draw.
    Computertisch t("trumpf Herz\namzug 2\n"
                    "slot 17 Kr8 offen\nslot 1 Kr7 verdeckt\nslot 2 KrD offen\nslot 3 KrK offen\n"
                    "slot 9 KrA offen\nslot 10 Kr10 offen\nslot 11 Kr9 offen\nslot 12 He8 offen\nrest weg\n");
    t.zufall.naechste = {0.2};
    EXPECT_FALSE(t.cp.DreiGegenDrei(kKreuz));
    EXPECT_EQ(t.zufall.naechste.size(), 1u);
}

// KarteAbgeben on one position at several scores. The candidates are the
// Kreuz Zehn (GegnerFrei) and the Pik 7 (HoheEinzelneZiehen and later ones).
struct Schwellenfall {
    const char* name;
    const char* kopf;
    const char* erwartet;
};

/// In test output a case shows as its name.
void PrintTo(const Schwellenfall& f, std::ostream* os) {
    *os << f.name;
}

class KarteAbgebenSchwelle : public testing::TestWithParam<Schwellenfall> {};

TEST_P(KarteAbgebenSchwelle, TakesTheFirstCandidateBelowTheThreshold) {
    const Schwellenfall& f = GetParam();
    Computertisch t(std::string("trumpf Herz\namzug 2\n") + f.kopf +
                    "slot 1 Pi7 offen\nslot 2 Kr10 offen\nslot 3 Pi8 offen\n"
                    "slot 9 PiA offen\nslot 26 He10 offen\nslot 10 KrA verdeckt\nrest weg\n");
    EXPECT_EQ(karteIn(t.st, t.cp.GegnerFrei(10)), "Kr10");
    EXPECT_EQ(karteIn(t.st, t.cp.KarteAbgeben(1)), f.erwartet);
}

INSTANTIATE_TEST_SUITE_P(KarteAbgeben, KarteAbgebenSchwelle,
                         testing::Values(
                             // The Zehn would bring the opponent to 65: the 7 (56) passes.
                             Schwellenfall{"ZweiterKandidat", "augen 45 0\n", "Pi7"},
                             // Every candidate reaches 61: the first one found is played.
                             Schwellenfall{"AlleScheitern", "augen 55 0\n", "Kr10"},
                             // Past 60 without Schneider the threshold is 0 and every candidate fails.
                             Schwellenfall{"OhneSchneider", "augen 70 0\noption Schneider 0\n", "Kr10"},
                             // With Schneider the next threshold is 90: the Zehn reaches it, the 7 does not.
                             Schwellenfall{"Schneider", "augen 70 0\n", "Pi7"}),
                         [](const testing::TestParamInfo<Schwellenfall>& info) {
                             return std::string(info.param.name);
                         });

// Three answers that are never put to the threshold test, each of which would fail it.
INSTANTIATE_TEST_SUITE_P(
    OhneSchwelle, AbgebenTest,
    testing::Values(Fall{"AufdeckendAbgeben",
                         herz("augen 50 0\nslot 17 Pi10 offen\nslot 1 Kr7 verdeckt\nslot 2 Pi7 offen\n"
                              "slot 9 PiA offen\nslot 10 He7 offen\nslot 11 Ka7 offen\n"),
                         [](Computertisch& t) { return t.cp.KarteAbgeben(1); }, "Pi10"},
                    Fall{"TrumpfUebermacht",
                         herz("augen 50 0\nslot 1 He7 offen\nslot 2 He8 offen\nslot 3 Kr10 offen\n"
                              "slot 9 HeA offen\nslot 10 Kr7 offen\nslot 11 Pi7 offen\n"),
                         [](Computertisch& t) { return t.cp.KarteAbgeben(1); }, "He7"},
                    Fall{"TrumpfHerauslocken",
                         herz("augen 55 0\nslot 1 KrA offen\nslot 2 He7 offen\n"
                              "slot 9 HeA offen\nslot 10 Pi7 offen\n"),
                         [](Computertisch& t) { return t.cp.KarteAbgeben(1); }, "KrA"}),
    fallName);

TEST(KarteAbgeben, ThoseAnswersWouldFailTheThreshold) {
    // The same positions, asked directly: the chain's answers reach 61.
    Computertisch a(herz("augen 50 0\nslot 17 Pi10 offen\nslot 1 Kr7 verdeckt\nslot 2 Pi7 offen\n"
                         "slot 9 PiA offen\nslot 10 He7 offen\nslot 11 Ka7 offen\nrest weg\n"));
    EXPECT_TRUE(a.cp.SchwelleErreicht(a.slot("Pi10"), 1));
    Computertisch b(herz("augen 50 0\nslot 1 He7 offen\nslot 2 He8 offen\nslot 3 Kr10 offen\n"
                         "slot 9 HeA offen\nslot 10 Kr7 offen\nslot 11 Pi7 offen\nrest weg\n"));
    EXPECT_TRUE(b.cp.SchwelleErreicht(b.slot("He7"), 1));
    Computertisch c(herz("augen 55 0\nslot 1 KrA offen\nslot 2 He7 offen\nslot 9 HeA offen\nslot 10 Pi7 offen\n"
                         "rest weg\n"));
    EXPECT_TRUE(c.cp.SchwelleErreicht(c.slot("KrA"), 1));
}

TEST(KarteAbgeben, GivesAnyCardToATrick) {
    // The human has led the Pik 9; the computer shows neither Pik nor trump.
    // GegnerFrei finds Karo, where the opponent shows nothing.
    Computertisch t("trumpf Herz\nstich 25\nslot 25 Pi9 stich\nslot 9 Ka7 verdeckt\nslot 10 He7 offen\n"
                    "slot 11 Kr8 offen\nslot 1 Kr7 offen\nslot 2 KrA offen\nslot 3 Ka8 offen\nslot 4 Ka9 offen\n"
                    "rest weg\n");
    EXPECT_EQ(karteIn(t.st, t.cp.KarteAbgeben(2)), "Ka8");
}

} // namespace
} // namespace tarnolo
