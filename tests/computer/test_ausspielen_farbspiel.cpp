// Suit and trump leads: BesteFarbe with its visiting order and second card,
// SpitzeAllein, the leads that uncover cards, TrumpfAnspielen and its three
// endgame rules.

#include "fixtures/ausspieltabelle.h"
#include "fixtures/computertisch.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace tarnolo {
namespace {

using test::Computertisch;
using test::herz;
using test::karteIn;

class FarbspielTest : public testing::TestWithParam<test::Ausspielfall> {};

TEST_P(FarbspielTest, NamesTheExpectedCard) {
    test::ausspielfallPruefen(GetParam());
}

int besteFarbe(Computertisch& t) {
    return t.cp.BesteFarbe();
}
int aufdeckendAnspielen(Computertisch& t) {
    return t.cp.AufdeckendAnspielen();
}
int trumpfAufdeckend(Computertisch& t) {
    return t.cp.TrumpfAufdeckend();
}
int trumpfAnspielen(Computertisch& t) {
    return t.cp.TrumpfAnspielen();
}

// Karo and Pik both bring 11 (the mover's Ass against a 7); the random draw
// decides which suit is visited first.
const std::string kZweiAsse = herz("slot 1 KaA offen\nslot 2 PiA offen\nslot 3 Kr7 offen\n"
                                   "slot 9 Ka7 offen\nslot 10 Pi7 offen\nslot 11 Kr8 offen\nrest weg\n");

TEST(BesteFarbe, EqualScoresGoToTheSuitVisitedFirst) {
    struct Wurf {
        double r;
        const char* erwartet;
    };
    // a = 0: Karo, Herz, Pik, Kreuz; a = 1: Herz, Pik, ...; a = 3: Kreuz, Karo, ...
    for (const Wurf w : {Wurf{0.1, "KaA"}, Wurf{0.3, "PiA"}, Wurf{0.6, "PiA"}, Wurf{0.9, "KaA"}}) {
        Computertisch t(kZweiAsse);
        t.zufall.naechste = {w.r};
        EXPECT_EQ(karteIn(t.st, t.cp.BesteFarbe()), w.erwartet) << w.r;
        EXPECT_TRUE(t.zufall.naechste.empty()) << "one draw per call";
    }
}

TEST(BesteFarbe, RepeatedCallsOnOnePositionCanLeadDifferently) {
    Computertisch t(kZweiAsse);
    bool karo = false;
    bool pik = false;
    for (int i = 0; i < 40; ++i) {
        const std::string karte = karteIn(t.st, t.cp.BesteFarbe());
        karo = karo || karte == "KaA";
        pik = pik || karte == "PiA";
    }
    EXPECT_TRUE(karo && pik);
}

// Pik: the mover's Ass and König against the opponent's single Pik 7; the Zehn
// lies covered with the opponent, so the mover's other card beats his too.
std::string assGegenEine(int staerke, const std::string& rest) {
    return "trumpf Herz\namzug 2\nstaerke " + std::to_string(staerke) +
           "\nslot 1 PiA offen\nslot 2 PiK offen\nslot 3 Kr7 offen\n"
           "slot 9 Pi7 offen\nslot 10 Pi10 verdeckt\nslot 26 Kr8 offen\n" +
           rest;
}

INSTANTIATE_TEST_SUITE_P(
    BesteFarbe, FarbspielTest,
    testing::Values(
        // The richest trick: the Ass against the opponent's König (15) before the Ass against a 7 (11).
        test::Ausspielfall{"MeistePunkte",
                           herz("slot 1 KaA offen\nslot 2 PiA offen\nslot 3 Kr7 offen\n"
                                "slot 9 Ka7 offen\nslot 10 PiK offen\nslot 11 Kr8 offen\n"),
                           besteFarbe, "PiA"},
        // König against Dame (7) counts 12 and beats the Ass against a 7 (11) ...
        test::Ausspielfall{"KoenigGegenDame",
                           herz("slot 1 KrK offen\nslot 2 KaA offen\nslot 9 KrD offen\nslot 10 Ka7 offen\n"),
                           besteFarbe, "KrK"},
        // ... but not while the mover guards a Zehn whose Ass is out.
        test::Ausspielfall{"KoenigGegenDameMitZehnZuZweit",
                           herz("slot 1 KrK offen\nslot 2 KaA offen\nslot 3 Pi10 offen\nslot 4 Pi7 offen\n"
                                "slot 9 KrD offen\nslot 10 Ka7 offen\nslot 11 PiA verdeckt\nslot 27 He7 offen\n"),
                           besteFarbe, "KaA"},
        // The opponent shows no Kreuz and no trump: a Kreuz lead brings the card plus one.
        test::Ausspielfall{"GegnerOhneFarbeUndTrumpf",
                           herz("slot 1 KrK offen\nslot 2 Ka9 offen\nslot 9 KaA offen\nslot 10 Pi7 offen\n"),
                           besteFarbe, "KrK"},
        test::Ausspielfall{"GegnerOhneFarbeMitTrumpf",
                           herz("slot 1 KrK offen\nslot 2 Ka9 offen\nslot 9 KaA offen\nslot 10 He7 offen\n"),
                           besteFarbe, "-"},
        // Against two shown cards, with the Ass and König both beating them: the König goes first.
        test::Ausspielfall{"ZweiteKarteGegenZwei",
                           herz("slot 1 PiA offen\nslot 2 PiK offen\nslot 3 Kr7 offen\n"
                                "slot 9 Pi7 offen\nslot 10 Pi8 offen\nslot 11 Kr8 offen\n"),
                           besteFarbe, "PiK"},
        // ... but with the Zehn as second card the Ass directly above it leads.
        test::Ausspielfall{"ZweiteKarteMitDarueber",
                           herz("slot 1 PiA offen\nslot 2 Pi10 offen\nslot 3 Kr7 offen\n"
                                "slot 9 Pi7 offen\nslot 10 Pi8 offen\nslot 11 Kr8 offen\n"),
                           besteFarbe, "PiA"},
        // The mover's other card does not beat the opponent's: the top card leads.
        test::Ausspielfall{"NurDieSpitzeSticht",
                           herz("slot 1 PiA offen\nslot 2 Pi7 offen\nslot 3 Kr7 offen\n"
                                "slot 9 Pi8 offen\nslot 10 Pi9 offen\nslot 11 Kr8 offen\n"),
                           besteFarbe, "PiA"},
        // The strength difference: against a single card with the Zehn still out,
        // the Profi keeps the Ass and leads the König; the Einsteiger leads the Ass.
        test::Ausspielfall{"ProfiBehaeltAss", assGegenEine(2, "slot 4 Pi9 offen\nslot 11 Ka8 offen\n"), besteFarbe,
                           "PiK"},
        test::Ausspielfall{"EinsteigerSpieltAss", assGegenEine(1, "slot 4 Pi9 offen\nslot 11 Ka8 offen\n"), besteFarbe,
                           "PiA"},
        // With only four Pik cards in play the Profi leads the Ass too.
        test::Ausspielfall{"ProfiWenigeImSpiel", assGegenEine(2, "slot 4 Ka9 offen\nslot 11 Ka8 offen\n"), besteFarbe,
                           "PiA"},
        // All seven Pik cards in play: the Einsteiger too leads the second card.
        test::Ausspielfall{
            "AlleSiebenImSpiel",
            "trumpf Herz\namzug 2\nstaerke 1\nslot 1 PiA offen\nslot 2 PiK offen\nslot 3 PiD offen\n"
            "slot 4 Pi9 offen\nslot 5 Kr9 offen\nslot 9 Pi7 offen\nslot 10 Pi10 verdeckt\nslot 26 Kr8 offen\n"
            "slot 11 Pi8 verdeckt\nslot 27 Ka7 offen\n",
            besteFarbe, "PiK"}),
    test::ausspielfallName);

// SpitzeAllein as a test: the mover's top card stands alone against the
// opponent's two higher cards.
struct SpitzeFall {
    const char* name;
    std::string stellung;
    bool erwartet;
};

/// In test output a case shows as its name.
void PrintTo(const SpitzeFall& f, std::ostream* os) {
    *os << f.name;
}

class SpitzeAlleinTest : public testing::TestWithParam<SpitzeFall> {};

TEST_P(SpitzeAlleinTest, ComparesTheSecondCardWithTheOpponentsCards) {
    Computertisch t(GetParam().stellung + "rest weg\n");
    EXPECT_EQ(t.cp.SpitzeAllein(3), GetParam().erwartet);
}

INSTANTIATE_TEST_SUITE_P(
    SpitzeAllein, SpitzeAlleinTest,
    testing::Values(
        SpitzeFall{"AssGegenZehnKoenig",
                   herz("slot 1 PiA offen\nslot 2 Pi7 offen\nslot 9 Pi10 offen\nslot 10 PiK offen\n"), true},
        // The mover's Dame is weaker than the opponent's König.
        SpitzeFall{"DameGegenKoenig", herz("slot 1 PiA offen\nslot 2 PiD offen\nslot 9 PiK offen\nslot 10 Pi8 offen\n"),
                   true},
        SpitzeFall{"ZweiteKarteSchlaegtAlles",
                   herz("slot 1 PiA offen\nslot 2 Pi10 offen\nslot 9 PiD offen\nslot 10 Pi8 offen\n"), false},
        SpitzeFall{"GegnerNurEineKarte",
                   herz("slot 1 PiA offen\nslot 2 Pi7 offen\nslot 9 Pi10 offen\nslot 10 Kr8 offen\n"), false},
        // The opponent shows only cards below the Dame (mask 8 or less).
        SpitzeFall{"GegnerNiedrig", herz("slot 1 PiA offen\nslot 2 Pi7 offen\nslot 9 Pi9 offen\nslot 10 Pi8 offen\n"),
                   false},
        // The mover's König is not the best Pik in play: the Ass lies covered.
        SpitzeFall{"AssVerdeckt",
                   herz("slot 1 PiK offen\nslot 2 Pi7 offen\nslot 3 Kr9 offen\nslot 4 Kr10 offen\n"
                        "slot 9 PiD offen\nslot 10 Pi9 offen\nslot 11 PiA verdeckt\nslot 27 Kr8 offen\n"),
                   false}),
    [](const testing::TestParamInfo<SpitzeFall>& info) { return std::string(info.param.name); });

TEST(BesteFarbe, PassesOverASuitWhoseTopStandsAlone) {
    // Pik would bring 15 but its Ass stands alone against Zehn and König;
    // Karo brings 4.
    Computertisch t(herz("slot 1 PiA offen\nslot 2 Pi7 offen\nslot 3 KaK offen\nslot 4 Kr7 offen\n"
                         "slot 9 Pi10 offen\nslot 10 PiK offen\nslot 11 Ka7 offen\nslot 12 Kr8 offen\nrest weg\n"));
    EXPECT_TRUE(t.cp.SpitzeAllein(3));
    EXPECT_EQ(karteIn(t.st, t.cp.BesteFarbe()), "KaK");
}

TEST(BesteFarbe, LeadsTheLoneTopAfterAllWhenNothingElseIsWorthIt) {
    // Only Pik, whose Ass stands alone: giving a card would lead the Pik 7,
    // and no uncovering or trump lead applies, so the Ass is led after all.
    Computertisch t(herz("slot 1 PiA offen\nslot 2 Pi7 offen\nslot 3 Pi8 offen\n"
                         "slot 9 Pi10 offen\nslot 10 PiK offen\nslot 11 Kr8 offen\nrest weg\n"));
    EXPECT_EQ(karteIn(t.st, t.cp.KarteAbgeben(1)), "Pi7");
    EXPECT_EQ(karteIn(t.st, t.cp.BesteFarbe()), "PiA");
}

INSTANTIATE_TEST_SUITE_P(
    AufdeckendAnspielen, FarbspielTest,
    testing::Values(
        // The mover's best Pik, the 9, lies on a covered card.
        test::Ausspielfall{"NeunAufVerdeckter",
                           herz("slot 17 Pi9 offen\nslot 1 Kr7 verdeckt\nslot 2 Pi8 offen\n"
                                "slot 9 Pi7 offen\nslot 10 Kr8 offen\nslot 11 Ka7 offen\n"),
                           aufdeckendAnspielen, "Pi9"},
        // The opponent's weakest Pik lies on a covered card: the mover's top (no points) goes.
        test::Ausspielfall{"GegnerKarteAufVerdeckter",
                           herz("slot 1 Pi9 offen\nslot 2 Pi8 offen\nslot 3 Ka8 offen\n"
                                "slot 25 Pi7 offen\nslot 9 Kr8 verdeckt\nslot 10 Ka7 offen\n"),
                           aufdeckendAnspielen, "Pi9"},
        // A card with points is never led, and later suits are not looked at.
        test::Ausspielfall{"KoenigMitPunkten",
                           herz("slot 17 PiK offen\nslot 1 Ka8 verdeckt\nslot 18 Kr9 offen\nslot 2 Ka9 verdeckt\n"
                                "slot 3 Pi8 offen\nslot 4 Kr8 offen\n"
                                "slot 9 Pi7 offen\nslot 10 Kr7 offen\nslot 11 He7 offen\nslot 12 He8 offen\n"
                                "slot 13 Ka7 offen\nslot 14 KaD offen\n"),
                           aufdeckendAnspielen, "-"},
        test::Ausspielfall{"NeunStattKoenig",
                           herz("slot 17 Pi9 offen\nslot 1 Ka8 verdeckt\nslot 18 KrK offen\nslot 2 Ka9 verdeckt\n"
                                "slot 3 Pi8 offen\nslot 4 Kr8 offen\n"
                                "slot 9 Pi7 offen\nslot 10 Kr7 offen\nslot 11 He7 offen\nslot 12 He8 offen\n"
                                "slot 13 Ka7 offen\nslot 14 KaD offen\n"),
                           aufdeckendAnspielen, "Pi9"},
        // Nothing lies covered beneath either card.
        test::Ausspielfall{"NichtsVerdeckt",
                           herz("slot 1 Pi9 offen\nslot 2 Pi8 offen\nslot 9 Pi7 offen\nslot 10 Kr8 offen\n"),
                           aufdeckendAnspielen, "-"},
        // The opponent shows no Pik: nothing to win by leading it.
        test::Ausspielfall{"GegnerOhneFarbe",
                           herz("slot 17 Pi9 offen\nslot 1 Kr7 verdeckt\nslot 2 Pi8 offen\n"
                                "slot 9 Ka9 offen\nslot 10 Kr8 offen\nslot 11 Ka7 offen\n"),
                           aufdeckendAnspielen, "-"}),
    test::ausspielfallName);

// The mover's Herz 9 lies on the covered Kreuz Ass, his Herz Ass on nothing;
// the opponent shows the Herz 7 and covers the Herz Dame.
std::string trumpfAufVerdeckter(const std::string& seineDritte) {
    return herz("slot 17 He9 offen\nslot 1 KrA verdeckt\nslot 2 HeA offen\nslot 3 Pi7 offen\n"
                "slot 9 He7 offen\nslot 10 HeD verdeckt\nslot 26 " +
                seineDritte + " offen\nslot 11 Pi8 offen\n");
}

INSTANTIATE_TEST_SUITE_P(
    TrumpfAufdeckend, FarbspielTest,
    testing::Values(
        // The best Kreuz in play lies covered (HoechsteImSpiel 0) and the opponent shows Kreuz.
        test::Ausspielfall{"NeunDecktAuf", trumpfAufVerdeckter("Kr7"), trumpfAufdeckend, "He9"},
        // Every suit the opponent shows has its best card open: no.
        test::Ausspielfall{"KeineOffeneFrage", trumpfAufVerdeckter("Pi9"), trumpfAufdeckend, "-"},
        // The mover's trump lies on nothing and the opponent's 7 has no points.
        test::Ausspielfall{"NichtsAufzudecken",
                           herz("slot 1 He9 offen\nslot 2 HeA offen\nslot 3 Pi7 offen\nslot 4 Pi9 offen\n"
                                "slot 9 He7 offen\nslot 10 HeD verdeckt\nslot 26 Kr7 offen\nslot 11 Pi8 offen\n"),
                           trumpfAufdeckend, "-"},
        // After the Herz jack only the Ass would be left, below the opponent's
        // Karo jack: keep the jack back.
        test::Ausspielfall{"AssBliebeAllein",
                           herz("slot 17 HeB offen\nslot 1 KrA verdeckt\nslot 2 HeA offen\nslot 3 Pi7 offen\n"
                                "slot 9 KaB offen\nslot 10 HeD verdeckt\nslot 26 Kr7 offen\nslot 11 Pi8 offen\n"),
                           trumpfAufdeckend, "-"},
        test::Ausspielfall{"KoenigBliebe",
                           herz("slot 17 HeB offen\nslot 1 KrA verdeckt\nslot 2 HeK offen\nslot 3 Pi7 offen\n"
                                "slot 9 KaB offen\nslot 10 HeD verdeckt\nslot 26 Kr7 offen\nslot 11 Pi8 offen\n"),
                           trumpfAufdeckend, "HeB"},
        test::Ausspielfall{"GegnerOhneTrumpf",
                           herz("slot 17 He9 offen\nslot 1 KrA verdeckt\nslot 2 HeA offen\nslot 3 Pi7 offen\n"
                                "slot 9 Kr9 offen\nslot 10 HeD verdeckt\nslot 26 Kr7 offen\nslot 11 Pi8 offen\n"),
                           trumpfAufdeckend, "-"}),
    test::ausspielfallName);

INSTANTIATE_TEST_SUITE_P(
    TrumpfAnspielen, FarbspielTest,
    testing::Values(
        // Only trumps, against the Kreuz and Karo jack: the Herz jack.
        test::Ausspielfall{"HerzBubeGegenKreuzUndKaro",
                           herz("slot 1 PiB offen\nslot 2 HeB offen\nslot 3 HeA offen\n"
                                "slot 9 KrB offen\nslot 10 KaB offen\nslot 11 Kr8 offen\n"),
                           trumpfAnspielen, "HeB"},
        // Only trumps and the stronger ones: the card that beats his.
        test::Ausspielfall{"NurTruempfeStaerker",
                           herz("slot 1 PiB offen\nslot 2 He7 offen\nslot 9 HeB offen\nslot 10 Kr8 offen\n"),
                           trumpfAnspielen, "PiB"},
        test::Ausspielfall{"NurTruempfeSchwaecher",
                           herz("slot 1 HeB offen\nslot 2 He7 offen\nslot 9 PiB offen\nslot 10 Kr8 offen\n"),
                           trumpfAnspielen, "He7"},
        // One trump more than the opponent and the Kreuz Zehn to give: the Profi
        // leads a trump instead, the Einsteiger only with two more.
        test::Ausspielfall{"ProfiTrumpfStattZehn",
                           "trumpf Herz\namzug 2\nstaerke 2\nslot 1 He7 offen\nslot 2 He8 offen\nslot 3 Kr10 offen\n"
                           "slot 9 HeD offen\nslot 10 KrA offen\nslot 11 Pi7 offen\n",
                           trumpfAnspielen, "He7"},
        test::Ausspielfall{"EinsteigerNicht",
                           "trumpf Herz\namzug 2\nstaerke 1\nslot 1 He7 offen\nslot 2 He8 offen\nslot 3 Kr10 offen\n"
                           "slot 9 HeD offen\nslot 10 KrA offen\nslot 11 Pi7 offen\n",
                           trumpfAnspielen, "-"},
        test::Ausspielfall{"OhneTrumpfNichts",
                           herz("slot 1 Kr7 offen\nslot 2 Kr8 offen\nslot 9 HeD offen\nslot 10 KrA offen\n"),
                           trumpfAnspielen, "-"},
        // The opponent shows no trump and giving a card would cost the Zehn: lead the low trump.
        test::Ausspielfall{"NiedrigerTrumpfStattZehn",
                           herz("slot 1 He7 offen\nslot 2 Kr10 offen\nslot 9 KrA offen\nslot 10 Pi7 offen\n"),
                           trumpfAnspielen, "He7"},
        // Giving a card would give the 7 that guards the Kreuz Zehn (the Ass lies
        // covered in the mover's own hand): lead the trump instead.
        test::Ausspielfall{
            "WaechterDerZehn",
            herz("slot 1 He7 offen\nslot 2 Kr7 offen\nslot 3 Kr10 offen\nslot 20 Pi9 offen\nslot 4 KrA verdeckt\n"
                 "slot 9 Pi7 offen\nslot 10 Pi8 offen\nslot 11 Ka7 offen\nslot 12 Ka8 offen\nslot 13 KaD offen\n"),
            trumpfAnspielen, "He7"}),
    test::ausspielfallName);

int karteWaehlen(Computertisch& t) {
    return t.cp.KarteWaehlen();
}

// Whether a trump lead pays is judged by the card the opponent would give to
// it, worked out from his side of the table as on his own turn.
INSTANTIATE_TEST_SUITE_P(
    GegnerSicht, FarbspielTest,
    testing::Values(
        // His Kreuz 9 beats the mover's 7 and lies on nothing: he keeps it and
        // would give the Pik Ass, so the low trump is led to draw it.
        test::Ausspielfall{"ErBehaeltSeineHoechste",
                           herz("slot 1 He7 offen\nslot 2 Kr7 offen\nslot 9 Kr9 offen\nslot 10 PiA offen\n"),
                           trumpfAnspielen, "He7"},
        // His Kreuz Ass lies covered in his own hand beneath his Zehn, so the 7
        // no longer guards the Zehn: he would give the 7, and no trump is led.
        test::Ausspielfall{"SeinAssLiegtBeiIhm",
                           herz("slot 1 He7 offen\nslot 2 Pi7 offen\nslot 3 Pi8 offen\nslot 4 Pi9 offen\n"
                                "slot 9 KrA verdeckt\nslot 25 Kr10 offen\nslot 10 Kr7 offen\nslot 11 KaA offen\n"),
                           trumpfAnspielen, "-"},
        // Ass, Zehn and 9 of Pik against the mover's König, Dame and 8: from his
        // side he is the stronger, so he would give his 9, not the Zehn.
        test::Ausspielfall{"DreiGegenDreiAusSeinerSicht",
                           herz("slot 1 He7 offen\nslot 2 PiK offen\nslot 3 PiD offen\nslot 4 Pi8 offen\n"
                                "slot 9 Kr7 verdeckt\nslot 25 PiA offen\nslot 10 Pi10 offen\nslot 11 Pi9 offen\n"),
                           trumpfAnspielen, "-"},
        // Two tricks left: the human would give his Kreuz König to a trump lead
        // and keep the Pik Ass, so the mover leads the Kreuz jack.
        test::Ausspielfall{"ZweiSticheVorDemEnde",
                           "trumpf Herz\namzug 2\nvorhand 2\naugen 34 69\nstiche 4 10\nstaerke 1\n"
                           "slot 1 KrB offen\nslot 6 Kr7 offen\nslot 9 KrK offen\nslot 15 PiA offen\n",
                           karteWaehlen, "KrB"},
        // The walk down from the Kreuz jack stops at no gone Ass: the mover's
        // Zehn is not cheaper than his weakest trump, so no trump is led and
        // the Pik 9 is given.
        test::Ausspielfall{"KeinTrumpfGegenDenKreuzBuben",
                           "trumpf Kreuz\namzug 1\nvorhand 1\naugen 59 0\nstiche 8 1\nstaerke 1\n"
                           "option Schneider 0\n"
                           "slot 2 Ka9 offen\nslot 4 Kr9 verdeckt\nslot 5 Ka10 offen\nslot 7 HeK offen\n"
                           "slot 8 HeD verdeckt\nslot 20 KrB offen\nslot 24 He10 offen\n"
                           "slot 9 KrK verdeckt\nslot 10 Kr10 offen\nslot 11 PiD offen\nslot 13 KaB offen\n"
                           "slot 15 KaA verdeckt\nslot 25 Pi9 offen\nslot 31 HeB offen\n",
                           karteWaehlen, "Pi9"}),
    test::ausspielfallName);

TEST(TrumpfAnspielen, LooksFromTheOpponentsSideAndComesBack) {
    constexpr int kHerz = 2;
    constexpr int kPik = 3;
    constexpr int kKreuz = 4;
    // His side: his Kreuz 9 is kept, the Pik Ass given. Afterwards the mover,
    // Gegner and the picture are the mover's again.
    Computertisch t(herz("slot 1 He7 offen\nslot 2 Kr7 offen\nslot 9 Kr9 offen\nslot 10 PiA offen\nrest weg\n"));
    EXPECT_EQ(karteIn(t.st, t.cp.GegnerGaebe()), "PiA");
    EXPECT_EQ(t.st.SpielerAmZug, 2);
    EXPECT_EQ(t.cp.Gegner, 1);
    EXPECT_EQ(t.cp.EigeneMaske[kKreuz], 1);
    EXPECT_EQ(t.cp.GegnerMaske[kKreuz], 4);
    EXPECT_EQ(karteIn(t.st, t.cp.EigeneHoechste[kHerz]), "He7");
    EXPECT_EQ(t.cp.GegnerAnzahl[kPik], 1);
}

INSTANTIATE_TEST_SUITE_P(
    Endspiel, FarbspielTest,
    testing::Values(
        // Three tricks left, the mover's single trump lies on his covered Herz
        // König; the opponent shows a stronger Kreuz as an upper card.
        test::Ausspielfall{"EinzelTrumpfVor",
                           herz("slot 17 He7 offen\nslot 1 HeK verdeckt\nslot 2 Kr7 offen\n"
                                "slot 25 KrA offen\nslot 9 HeD verdeckt\nslot 10 Pi7 offen\n"),
                           [](Computertisch& t) { return t.cp.EinzelTrumpfVor(); }, "He7"},
        // The mover's Kreuz is an upper card itself: no.
        test::Ausspielfall{"EinzelTrumpfVorNicht",
                           herz("slot 1 He7 offen\nslot 18 Kr7 offen\nslot 2 HeK verdeckt\n"
                                "slot 25 KrA offen\nslot 9 HeD verdeckt\nslot 10 Pi7 offen\n"),
                           [](Computertisch& t) { return t.cp.EinzelTrumpfVor(); }, "-"},
        // Four tricks left, two trumps of the mover, one an upper card, four in play.
        test::Ausspielfall{"ObenTrumpfVor",
                           herz("slot 17 He7 offen\nslot 1 Kr7 verdeckt\nslot 2 He8 offen\nslot 3 Pi7 offen\n"
                                "slot 25 Ka7 offen\nslot 9 He9 verdeckt\nslot 10 HeD offen\nslot 11 Pi8 offen\n"),
                           [](Computertisch& t) { return t.cp.ObenTrumpfVor(); }, "He7"},
        test::Ausspielfall{"ObenTrumpfVorNurUnten",
                           herz("slot 17 Pi7 offen\nslot 1 Kr7 verdeckt\nslot 2 He8 offen\nslot 3 He7 offen\n"
                                "slot 25 Ka7 offen\nslot 9 He9 verdeckt\nslot 10 HeD offen\nslot 11 Pi8 offen\n"),
                           [](Computertisch& t) { return t.cp.ObenTrumpfVor(); }, "-"},
        // The last trump lies on the mover's only covered card; he is weaker in Kreuz.
        test::Ausspielfall{"LetzterTrumpfAufdeckend",
                           herz("slot 17 He7 offen\nslot 1 Kr8 verdeckt\nslot 2 Kr7 offen\n"
                                "slot 9 KrA offen\nslot 10 KrK offen\nslot 11 Kr9 offen\n"),
                           [](Computertisch& t) { return t.cp.LetzterTrumpfAufdeckend(); }, "He7"},
        test::Ausspielfall{"LetzterTrumpfAufdeckendStaerker",
                           herz("slot 17 He7 offen\nslot 1 Kr8 verdeckt\nslot 2 KrA offen\n"
                                "slot 9 Kr7 offen\nslot 10 KrK offen\nslot 11 Kr9 offen\n"),
                           [](Computertisch& t) { return t.cp.LetzterTrumpfAufdeckend(); }, "-"},
        // The same positions through TrumpfAnspielen.
        test::Ausspielfall{"EinzelTrumpfVorImTrumpfAnspielen",
                           herz("slot 17 He7 offen\nslot 1 HeK verdeckt\nslot 2 Kr7 offen\n"
                                "slot 25 KrA offen\nslot 9 HeD verdeckt\nslot 10 Pi7 offen\n"),
                           trumpfAnspielen, "He7"},
        test::Ausspielfall{"LetzterTrumpfImTrumpfAnspielen",
                           herz("slot 17 He7 offen\nslot 1 Kr8 verdeckt\nslot 2 Kr7 offen\n"
                                "slot 9 KrA offen\nslot 10 KrK offen\nslot 11 Kr9 offen\n"),
                           trumpfAnspielen, "He7"}),
    test::ausspielfallName);

} // namespace
} // namespace tarnolo
