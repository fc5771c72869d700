// The slot queries and the per-suit picture, on positions where the answer
// depends on ties, gone cards between held ones, covered cards and the cards
// of the current trick.

#include "fixtures/computertisch.h"

#include <gtest/gtest.h>

#include <string>

namespace tarnolo {
namespace {

using test::Computertisch;
using test::karteIn;

constexpr int kKaro = 1;
constexpr int kHerz = 2;
constexpr int kPik = 3;
constexpr int kKreuz = 4;

// Herz trump, the computer (2) leads after ten tricks.
const std::string kMitte = R"(trumpf Herz
amzug 2
slot 17 HeA offen
slot 1 Pi7 verdeckt
slot 18 Kr7 offen
slot 2 KrK verdeckt
slot 3 PiK offen
slot 4 PiA offen
slot 25 Pi10 offen
slot 9 HeB verdeckt
slot 26 KaB offen
slot 10 Kr8 verdeckt
slot 11 PiD offen
slot 12 He10 offen
rest weg
)";

TEST(Bewerten, SimpleScansReadOnlyOpenCards) {
    Computertisch t(kMitte);
    const Computerspieler& c = t.cp;
    EXPECT_EQ(c.Gegner, 1);
    EXPECT_TRUE(c.HatFarbe(2, kPik));
    EXPECT_FALSE(c.HatFarbe(2, kKaro));
    EXPECT_TRUE(c.HatFarbe(1, kHerz)); // the Karo jack is a Herz trump now
    EXPECT_EQ(c.FarbMaske(2, kPik), 16 + 64);
    EXPECT_EQ(c.FarbMaske(1, kHerz), 128 + 32);
    EXPECT_EQ(c.FarbMaske(2, kKreuz), 1); // the covered König does not count
    EXPECT_EQ(c.FarbAnzahl(1, kPik), 2);
    EXPECT_EQ(c.OffeneAnzahl(2), 4);
    EXPECT_EQ(c.VerdeckteAnzahl(2), 2);
    EXPECT_EQ(c.KarteBei(1, kHerz, 128), t.slot("KaB"));
    EXPECT_EQ(c.KarteBei(1, kHerz, 256), 0); // covered
    EXPECT_TRUE(c.MussAusspielen());
    EXPECT_EQ(c.HoechsteKarte(2, kPik), t.slot("PiA"));
    EXPECT_EQ(c.NiedrigsteKarte(2, kPik), t.slot("PiK"));
    EXPECT_EQ(c.ZweitHoechste(2, kPik), t.slot("PiK"));
    EXPECT_EQ(c.ZweitHoechste(2, kKreuz), 0);
    EXPECT_EQ(c.ObenLiegende(1, kPik), 25);
    EXPECT_EQ(c.ObenLiegende(2, kPik), 0);
    EXPECT_EQ(c.UntenLiegende(2), 3);
    EXPECT_EQ(c.UntenLiegende(1), 11);
    EXPECT_EQ(c.ErsteVerdeckte(), 1);
    EXPECT_EQ(c.MaxAugen(1, kHerz), 10);
    EXPECT_EQ(c.MinAugen(1, kHerz), 2);
    EXPECT_EQ(c.AnzahlHoeher(1, kHerz, 64), 1);
    EXPECT_TRUE(c.ZehnZuZweit(1, kPik));
    EXPECT_TRUE(c.ZehnZuZweit(1, kHerz));
    EXPECT_FALSE(c.ZehnZuZweit(2, kPik));
    EXPECT_EQ(c.Schmieren(1, kHerz), t.slot("He10"));
    EXPECT_EQ(c.ObenSchmieren(1, kHerz), t.slot("KaB"));
    EXPECT_EQ(c.HoechsteOffene(kHerz), 2); // the Karo jack beats the Ass
    EXPECT_EQ(c.HoechsteOffene(kPik), 1);
    EXPECT_EQ(c.HoechsteOffene(kKaro), 0);
    EXPECT_TRUE(c.IstGefallen(8, kKreuz));   // KrD lies in the rest
    EXPECT_FALSE(c.IstGefallen(16, kKreuz)); // covered
    EXPECT_EQ(c.ImSpielZaehlen(kPik), 5);
    EXPECT_EQ(c.ImSpielZaehlen(kHerz), 4);
    EXPECT_EQ(c.ImSpielZaehlen(5), 0);
}

TEST(Bewerten, APlayerWithoutTheGroupGetsZeroEverywhere) {
    Computertisch t(kMitte);
    const Computerspieler& c = t.cp;
    EXPECT_EQ(c.HoechsteKarte(2, kKaro), 0);
    EXPECT_EQ(c.NiedrigsteKarte(2, kKaro), 0);
    EXPECT_EQ(c.KarteBei(2, kKaro, 64), 0);
    EXPECT_EQ(c.Schmieren(2, kKaro), 0);
    EXPECT_EQ(c.ObenSchmieren(2, kPik), 0);
    EXPECT_EQ(c.ZweitHoechste(2, kKaro), 0);
    EXPECT_EQ(c.FarbMaske(2, kKaro), 0);
    EXPECT_EQ(c.FarbAnzahl(2, kKaro), 0);
    EXPECT_EQ(c.MaxAugen(2, kKaro), 0);
    // A missing card and a card without points look the same.
    EXPECT_EQ(c.MinAugen(2, kKaro), 0);
    EXPECT_EQ(c.MinAugen(2, kKreuz), 0);
}

TEST(Bewerten, TheSameQueriesServeTheHumanAsMover) {
    Computertisch t(kMitte);
    t.st.SpielerAmZug = 1;
    t.cp.Vorbereiten();
    EXPECT_EQ(t.cp.Gegner, 2);
    EXPECT_EQ(t.cp.EigeneMaske[kPik], 40);
    EXPECT_EQ(t.cp.GegnerMaske[kPik], 80);
    EXPECT_EQ(t.cp.HoechsteOffene(kHerz), 1);
}

TEST(Bewerten, PictureHoldsEightFieldsPerGroup) {
    Computertisch t(kMitte);
    const Computerspieler& c = t.cp;
    EXPECT_EQ(c.EigeneMaske[kPik], 80);
    EXPECT_EQ(c.GegnerMaske[kPik], 40);
    EXPECT_EQ(c.EigeneHoechste[kPik], t.slot("PiA"));
    EXPECT_EQ(c.EigeneNiedrigste[kPik], t.slot("PiK"));
    EXPECT_EQ(c.GegnerNiedrigste[kHerz], t.slot("He10"));
    EXPECT_EQ(c.EigeneAnzahl[kHerz], 1);
    EXPECT_EQ(c.GegnerAnzahl[kHerz], 2);
    EXPECT_EQ(c.ImSpiel[kKreuz], 3);
    EXPECT_EQ(c.ImSpiel[5], 0);
    EXPECT_EQ(c.EigeneMaske[0], 0); // "no group" reads 0
    EXPECT_THROW((void)c.EigeneMaske[6], Fehler);
    // A snapshot: setting a card aside does not change it.
    {
        Beiseite b(t.cp);
        b.weg(t.slot("PiA"));
        EXPECT_EQ(c.FarbMaske(2, kPik), 16);
        EXPECT_EQ(c.EigeneMaske[kPik], 80);
    }
    EXPECT_EQ(t.st.KartenStatus[t.slot("PiA")], kOffen);
}

// Covered cards, in-play owners. Both still hold covered cards here.
TEST(Bewerten, StrongestInPlayIsUnknownWhileBothHoldCoveredCards) {
    Computertisch t(kMitte);
    EXPECT_EQ(t.cp.VerdecktLage(), 0);
    EXPECT_EQ(t.cp.HoechsteImSpiel(kPik), 1);
    EXPECT_EQ(t.cp.HoechsteImSpiel(kKreuz), 0); // the König lies covered
    EXPECT_EQ(t.cp.HoechsteImSpiel(kHerz), 0);  // the Herz jack lies covered
    EXPECT_EQ(t.cp.HoechsteImSpiel(kKaro), 0);  // no Karo card left
}

struct Verdeckt {
    const char* name;
    std::string computer; // the computer's lines
    std::string mensch;   // the human's lines
    int lage;
    int hoechsteKreuz;
};

/// In test output a case shows as its name.
void PrintTo(const Verdeckt& f, std::ostream* os) {
    *os << f.name;
}

class VerdecktLageTest : public testing::TestWithParam<Verdeckt> {};

TEST_P(VerdecktLageTest, CodesTheCoveredCards) {
    const Verdeckt& v = GetParam();
    Computertisch t("trumpf Karo\namzug 2\n" + v.computer + v.mensch + "rest weg\n");
    EXPECT_EQ(t.cp.VerdecktLage(), v.lage);
    EXPECT_EQ(t.cp.HoechsteImSpiel(kKreuz), v.hoechsteKreuz);
}

INSTANTIATE_TEST_SUITE_P(
    Bewerten, VerdecktLageTest,
    testing::Values(
        Verdeckt{"Keine", "slot 1 Kr7 offen\nslot 2 Pi7 offen\n", "slot 9 KrA offen\nslot 10 Pi8 offen\n", 5, 2},
        Verdeckt{"EineMeine", "slot 17 Kr7 offen\nslot 1 KrA verdeckt\n", "slot 9 Kr8 offen\nslot 10 Pi8 offen\n", 3,
                 3},
        Verdeckt{"EineSeine", "slot 1 Kr7 offen\nslot 2 Pi7 offen\n", "slot 25 Kr8 offen\nslot 9 KrA verdeckt\n", 4, 4},
        Verdeckt{"MehrereMeine", "slot 17 Kr7 offen\nslot 1 KrA verdeckt\nslot 18 Pi7 offen\nslot 2 Pi9 verdeckt\n",
                 "slot 9 Kr8 offen\nslot 10 Pi8 offen\nslot 11 He8 offen\nslot 12 He7 offen\n", 1, 3},
        Verdeckt{"MehrereSeine", "slot 1 Kr7 offen\nslot 2 Pi7 offen\nslot 3 He7 offen\nslot 4 He8 offen\n",
                 "slot 25 Kr8 offen\nslot 9 KrA verdeckt\nslot 26 Pi8 offen\nslot 10 Pi9 verdeckt\n", 2, 4},
        // Only two covered cards remain, one each: still 0, and the covered Ass tells nothing.
        Verdeckt{"ZweiVerschiedene", "slot 17 Kr7 offen\nslot 1 KrA verdeckt\n",
                 "slot 25 Kr8 offen\nslot 9 Pi9 verdeckt\n", 0, 0}),
    [](const testing::TestParamInfo<Verdeckt>& info) { return std::string(info.param.name); });

// The human has led the Pik Dame: it is neither open nor gone.
const std::string kPikDameGespielt = R"(trumpf Herz
stich 25
slot 25 PiD stich
slot 9 Ka7 verdeckt
slot 10 PiA offen
slot 17 PiK offen
slot 1 Pi7 verdeckt
slot 2 Pi8 offen
rest weg
)";

TEST(Bewerten, TheTricksCardIsNeitherOpenNorGone) {
    Computertisch t(kPikDameGespielt);
    const Computerspieler& c = t.cp;
    EXPECT_FALSE(c.MussAusspielen());
    EXPECT_EQ(c.FarbMaske(1, kPik), 64);
    EXPECT_FALSE(c.IstGefallen(8, kPik));
    EXPECT_EQ(c.ImSpielZaehlen(kPik), 5);
    EXPECT_EQ(c.HoechsteImSpiel(kPik), 2); // the opponent's open Ass
    EXPECT_TRUE(c.KannHoeherBedienen(2));
    EXPECT_TRUE(c.KannHoeherBedienen(1)); // the query asks about any player's cards
}

TEST(Bewerten, KannHoeherBedienenNeedsACardAboveTheLedOne) {
    Computertisch t(kPikDameGespielt);
    t.st.KartenStatus[t.slot("PiK")] = kWeg;
    t.st.KartenStatus[t.slot("PiA")] = kWeg;
    t.cp.Vorbereiten(); // a choice on the changed table begins with its pass
    EXPECT_FALSE(t.cp.KannHoeherBedienen(2));
}

TEST(Bewerten, GegnerZehnBlankReadsThePicture) {
    Computertisch t(R"(trumpf Herz
slot 17 PiA offen
slot 1 Pi7 verdeckt
slot 25 Pi10 offen
slot 9 Pi8 verdeckt
amzug 2
rest weg
)");
    EXPECT_TRUE(t.cp.GegnerZehnBlank(kPik));
    EXPECT_FALSE(t.cp.GegnerZehnBlank(kKreuz));
}

struct Stechfall {
    const char* name;
    std::string stellung; // computer to move; the trump is Karo
    int gruppe;
    int x;
    const char* erwartet; // card name, "-" for none
};

/// In test output a case shows as its name.
void PrintTo(const Stechfall& f, std::ostream* os) {
    *os << f.name;
}

class StechKarteTest : public testing::TestWithParam<Stechfall> {};

TEST_P(StechKarteTest, ChoosesTheCardThatTakesTheTrick) {
    const Stechfall& f = GetParam();
    Computertisch t("trumpf Karo\namzug 2\n" + f.stellung + "rest weg\n");
    EXPECT_EQ(karteIn(t.st, t.cp.StechKarte(2, f.gruppe, f.x)), f.erwartet);
}

// The human holds two lower cards open, the computer the cards under test.
const std::string kMensch2 = "slot 9 He7 offen\nslot 10 He8 offen\n";
const std::string kMensch3 = "slot 9 He7 offen\nslot 10 He8 offen\nslot 11 Kr7 offen\n";

INSTANTIATE_TEST_SUITE_P(
    Bewerten, StechKarteTest,
    testing::Values(
        // König and Ass with the Zehn gone: the Ass banks 11 against a Dame.
        Stechfall{"LueckeDurchGefallene", "slot 1 PiK offen\nslot 2 PiA offen\n" + kMensch2, kPik, 8, "PiA"},
        // The Zehn still covered with the human: the König is enough.
        Stechfall{"LueckeVerdeckt", "slot 1 PiK offen\nslot 2 PiA offen\nslot 11 Pi10 verdeckt\nslot 27 Kr7 offen\n",
                  kPik, 8, "PiK"},
        Stechfall{"SiebenUndAcht", "slot 1 Pi7 offen\nslot 2 Pi8 offen\n" + kMensch2, kPik, 0, "Pi7"},
        Stechfall{"NurNiedrigere", "slot 1 Pi7 offen\nslot 2 Pi8 offen\n" + kMensch2, kPik, 16, "-"},
        // The Karo 8 is the human's: 7 and Dame are not equivalent.
        Stechfall{"NiedrigsterTrumpf", "slot 1 Ka7 offen\nslot 2 KaD offen\nslot 9 Ka8 offen\nslot 10 He8 offen\n",
                  kKaro, 0, "Ka7"},
        // With 8 and 9 gone they are, and the Dame carries points.
        Stechfall{"NiedrigsterTrumpfMitLauf", "slot 1 Ka7 offen\nslot 2 KaD offen\n" + kMensch2, kKaro, 0, "KaD"},
        // König, Zehn gone, Ass held: the top of the run carries points.
        Stechfall{"TrumpfLauf", "slot 1 KaK offen\nslot 2 KaA offen\n" + kMensch2, kKaro, 0, "KaA"},
        // The Ass never climbs into the jacks.
        Stechfall{"AssBleibtAss", "slot 1 KaA offen\nslot 2 KaB offen\nslot 3 HeB offen\n" + kMensch3, kKaro, 32,
                  "KaA"},
        // Nothing beats the Kreuz jack: walk down the held jacks while the points hold.
        Stechfall{"AbwaertsVonOben", "slot 1 PiB offen\nslot 2 HeB offen\n" + kMensch2, kKaro, 1024, "HeB"},
        Stechfall{"AbwaertsBisZumAss",
                  "slot 1 PiB offen\nslot 2 HeB offen\nslot 3 KaA offen\nslot 4 Ka10 offen\n"
                  "slot 9 He7 offen\nslot 10 He8 offen\nslot 11 Kr7 offen\nslot 12 Kr8 offen\n",
                  kKaro, 1024, "KaA"},
        // Lowest beater a jack: the walk down passes the gone Karo jack and
        // stops at the human's Ass, the card to beat.
        Stechfall{"BubeAlsNiedrigsterStecher",
                  "slot 1 HeB offen\nslot 2 KaK offen\nslot 9 KaA offen\nslot 10 He8 offen\n", kKaro, 64, "HeB"},
        // The points are compared with the mover's own card one step above: a
        // gone Ass in between counts 0, so the walk goes on from the Karo jack
        // to the Zehn.
        Stechfall{"GefallenesAssZaehltNicht", "slot 1 HeB offen\nslot 2 KaB offen\nslot 3 Ka10 offen\n" + kMensch3,
                  kKaro, 1024, "Ka10"},
        // Held directly above, the Ass keeps the Zehn out of the walk.
        Stechfall{"GehaltenesAssHaeltAn",
                  "slot 1 HeB offen\nslot 2 KaA offen\nslot 3 Ka10 offen\n"
                  "slot 9 He7 offen\nslot 10 He8 offen\nslot 11 Kr7 offen\n",
                  kKaro, 1024, "KaA"}),
    [](const testing::TestParamInfo<Stechfall>& info) { return std::string(info.param.name); });

struct Unsicher {
    const char* name;
    std::string zeilen; // where the Kreuz jack lies, with the lines that balance the position
    bool erwartet;
};

/// In test output a case shows as its name.
void PrintTo(const Unsicher& f, std::ostream* os) {
    *os << f.name;
}

class TrumpfUnsicherTest : public testing::TestWithParam<Unsicher> {};

// The computer (mover) holds the Pik jack; Karo is trump.
TEST_P(TrumpfUnsicherTest, ThePikJackIsSafeOnlyWhenTheKreuzJackCannotBeatIt) {
    const Unsicher& u = GetParam();
    Computertisch t("trumpf Karo\nslot 17 PiB offen\nslot 1 Kr7 verdeckt\nslot 26 He7 offen\nslot 10 He8 verdeckt\n" +
                    u.zeilen + "rest weg\n");
    EXPECT_EQ(t.cp.TrumpfUnsicher(512), u.erwartet);
    EXPECT_FALSE(t.cp.TrumpfUnsicher(1024));
}

INSTANTIATE_TEST_SUITE_P(Bewerten, TrumpfUnsicherTest,
                         testing::Values(Unsicher{"Verdeckt",
                                                  "amzug 2\nslot 18 Pi7 offen\nslot 2 Kr8 verdeckt\n"
                                                  "slot 25 Ka7 offen\nslot 9 KrB verdeckt\n",
                                                  true},
                                         Unsicher{"BeimGegner",
                                                  "amzug 2\nslot 18 Pi7 offen\nslot 2 Kr8 verdeckt\n"
                                                  "slot 25 KrB offen\nslot 9 Ka7 verdeckt\n",
                                                  true},
                                         Unsicher{"ImStich",
                                                  "stich 25\nslot 18 Pi7 offen\nslot 2 Kr8 verdeckt\n"
                                                  "slot 25 KrB stich\nslot 9 Ka7 verdeckt\n",
                                                  true},
                                         Unsicher{"EigenerBube",
                                                  "amzug 2\nslot 18 KrB offen\nslot 2 Kr8 verdeckt\n"
                                                  "slot 25 Ka7 offen\nslot 9 Ka8 verdeckt\n",
                                                  false},
                                         Unsicher{"Gefallen",
                                                  "amzug 2\nslot 18 Pi7 offen\nslot 2 Kr8 verdeckt\n"
                                                  "slot 25 Ka7 offen\nslot 9 Ka8 verdeckt\n",
                                                  false}),
                         [](const testing::TestParamInfo<Unsicher>& info) { return std::string(info.param.name); });

TEST(Bewerten, TrumpfUnsicherCountsOwnHigherTrumpsAgainstOutstandingOnes) {
    // Mover holds Kreuz and Herz jack, the opponent the Pik jack: the Herz jack is safe.
    Computertisch t("trumpf Karo\namzug 2\nslot 1 KrB offen\nslot 2 HeB offen\n"
                    "slot 9 PiB offen\nslot 10 Ka7 offen\nrest weg\n");
    EXPECT_FALSE(t.cp.TrumpfUnsicher(256));
    EXPECT_FALSE(t.cp.TrumpfUnsicher(64)); // two own jacks against one outstanding
    // Seen from the human, the Pik jack faces the computer's Kreuz jack.
    t.st.SpielerAmZug = 1;
    t.cp.Vorbereiten();
    EXPECT_TRUE(t.cp.TrumpfUnsicher(512));
}

TEST(Bewerten, ImSpielCountsTrumpsAsTheGameFoldsThem) {
    std::string voll;
    static const char* const karten[32] = {"Ka7", "Ka8", "Ka9",  "KaD",  "KaK",  "Ka10", "KaA", "He7",
                                           "He8", "He9", "HeD",  "HeK",  "He10", "HeA",  "Pi7", "Pi8",
                                           "Pi9", "PiD", "PiK",  "Pi10", "PiA",  "Kr7",  "Kr8", "Kr9",
                                           "KrD", "KrK", "Kr10", "KrA",  "KaB",  "HeB",  "PiB", "KrB"};
    for (int s = 1; s <= 32; ++s) {
        voll += "slot " + std::to_string(s) + " " + karten[s - 1] + (s <= 16 ? " verdeckt\n" : " offen\n");
    }
    Computertisch grand("trumpf Grand\n" + voll);
    EXPECT_EQ(grand.cp.ImSpiel[5], 4);
    EXPECT_EQ(grand.cp.ImSpiel[kKaro], 7);
    Computertisch farbe("trumpf Herz\n" + voll);
    EXPECT_EQ(farbe.cp.ImSpiel[kHerz], 11);
    EXPECT_EQ(farbe.cp.ImSpiel[5], 0);
}

struct Schwelle {
    const char* name;
    std::string kopf; // augen, options, trick
    std::string mensch;
    const char* karte; // the computer's card
    int art;
    bool erwartet;
};

/// In test output a case shows as its name.
void PrintTo(const Schwelle& f, std::ostream* os) {
    *os << f.name;
}

class SchwelleTest : public testing::TestWithParam<Schwelle> {};

// The computer holds Pik Zehn and Kreuz 7 open; Herz is trump.
TEST_P(SchwelleTest, ComparesWithTheOpponentsNextThreshold) {
    const Schwelle& s = GetParam();
    Computertisch t("trumpf Herz\n" + s.kopf + "slot 17 Pi10 offen\nslot 1 Pi7 verdeckt\n" +
                    "slot 18 Kr7 offen\nslot 2 Kr8 verdeckt\n" + s.mensch + "rest weg\n");
    EXPECT_EQ(t.cp.SchwelleErreicht(t.slot(s.karte), s.art), s.erwartet);
}

const std::string kMitPikAss = "slot 25 PiA offen\nslot 9 Ka7 verdeckt\nslot 26 He10 offen\nslot 10 Ka8 verdeckt\n";
const std::string kOhnePik = "slot 25 Kr9 offen\nslot 9 Ka7 verdeckt\nslot 26 He10 offen\nslot 10 Ka8 verdeckt\n";

std::string angespielt(const std::string& karte) {
    return "slot 25 " + karte + " stich\nslot 9 Ka7 verdeckt\nslot 26 He10 offen\nslot 10 Ka8 verdeckt\n";
}

INSTANTIATE_TEST_SUITE_P(
    Bewerten, SchwelleTest,
    testing::Values(
        // Leading: the card, the points taken and the opponent's best answer in the suit.
        Schwelle{"Erreicht61", "amzug 2\naugen 40 0\n", kMitPikAss, "Pi10", 1, true},
        Schwelle{"Knapp61", "amzug 2\naugen 39 0\n", kMitPikAss, "Pi10", 1, false},
        // Without the suit the opponent would trump: his richest trump counts.
        Schwelle{"TrumpfAntwort", "amzug 2\naugen 41 0\n", kOhnePik, "Pi10", 1, true},
        Schwelle{"TrumpfAntwortKnapp", "amzug 2\naugen 40 0\n", kOhnePik, "Pi10", 1, false},
        Schwelle{"Schneider90", "amzug 2\naugen 70 0\n", kMitPikAss, "Pi10", 1, true},
        Schwelle{"Schneider89", "amzug 2\naugen 68 0\n", kMitPikAss, "Pi10", 1, false},
        // Past 60 without Schneider, and past 89, every card reaches the threshold 0.
        Schwelle{"OhneSchneider", "amzug 2\naugen 70 0\noption Schneider 0\n", kOhnePik, "Kr7", 1, true},
        Schwelle{"UeberNeunzig", "amzug 2\naugen 95 0\n", kOhnePik, "Kr7", 1, true},
        Schwelle{"NullAugenWeitWeg", "amzug 2\naugen 30 0\n", kOhnePik, "Kr7", 1, false},
        // Giving to the opponent's trick.
        Schwelle{"StichReichtSchon", "stich 25\naugen 50 0\n", angespielt("PiA"), "Pi10", 2, false},
        Schwelle{"GabeReichtNicht", "stich 25\naugen 50 0\n", angespielt("Pi9"), "Pi10", 2, false},
        Schwelle{"GabeReicht", "stich 25\naugen 51 0\n", angespielt("Pi9"), "Pi10", 2, true},
        // With the threshold at 0 the trick alone reaches it, so the gift adds nothing.
        Schwelle{"GabeOhneSchwelle", "stich 25\naugen 70 0\noption Schneider 0\n", angespielt("Pi9"), "Pi10", 2,
                 false}),
    [](const testing::TestParamInfo<Schwelle>& info) { return std::string(info.param.name); });

TEST(Bewerten, SchmierenPrefersTheWeakerAmongEqualPoints) {
    Computertisch t("trumpf Karo\namzug 2\nslot 1 PiB offen\nslot 2 HeB offen\nslot 3 Ka7 offen\n"
                    "slot 9 He7 offen\nslot 10 He8 offen\nslot 11 He9 offen\nrest weg\n");
    EXPECT_EQ(karteIn(t.st, t.cp.Schmieren(2, kKaro)), "HeB");
    EXPECT_EQ(karteIn(t.st, t.cp.Schmieren(1, kHerz)), "He7");
}

} // namespace
} // namespace tarnolo
