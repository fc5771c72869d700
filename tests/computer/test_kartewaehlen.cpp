// The card choice driver: the situation rows, the random fallback and the
// recovery from a failing step.

#include "fixtures/computertisch.h"

#include <gtest/gtest.h>

#include <string>

namespace tarnolo {
namespace {

using test::Computertisch;
using test::karteIn;

struct Zeile {
    const char* name;
    std::string stellung;
    const char* erwartet;
};

/// In test output a case shows as its name.
void PrintTo(const Zeile& f, std::ostream* os) {
    *os << f.name;
}

class KarteWaehlenZeile : public testing::TestWithParam<Zeile> {};

TEST_P(KarteWaehlenZeile, RunsTheChainOfItsRow) {
    const Zeile& z = GetParam();
    Computertisch t(z.stellung + "rest weg\n");
    EXPECT_EQ(karteIn(t.st, t.cp.KarteWaehlen()), z.erwartet);
    EXPECT_EQ(t.cp.zaehler().zufallskarten, 0);
    EXPECT_TRUE(t.melder.nummern.empty());
}

INSTANTIATE_TEST_SUITE_P(
    KarteWaehlen, KarteWaehlenZeile,
    testing::Values(
        // Nobody has played: the lead gives a card (the Zehn would reach 61).
        Zeile{"Ausspielen",
              "trumpf Herz\namzug 2\naugen 45 0\nslot 1 Pi7 offen\nslot 2 Kr10 offen\nslot 3 Pi8 offen\n"
              "slot 9 PiA offen\nslot 26 He10 offen\nslot 10 KrA verdeckt\n",
              "Pi7"},
        Zeile{"TrumpfKannNichtHoeher",
              "trumpf Karo\nstich 25\nslot 25 KrB stich\nslot 9 He7 verdeckt\nslot 10 He8 offen\nslot 11 He9 offen\n"
              "slot 1 PiB offen\nslot 2 HeB offen\nslot 3 KaA offen\nslot 4 Ka10 offen\n",
              "HeB"},
        // Beats the led 7 with the Ass: 8 and Ass are equal once 9 to Zehn are gone.
        Zeile{"TrumpfKannHoeher",
              "trumpf Herz\nstich 25\nslot 25 He7 stich\nslot 9 Ka7 verdeckt\nslot 10 Pi7 offen\n"
              "slot 1 He8 offen\nslot 2 HeA offen\nslot 3 Kr7 offen\n",
              "HeA"},
        // A led jack asks for trump, not for Karo.
        Zeile{"BubeIstTrumpf",
              "trumpf Herz\nstich 25\nslot 25 KaB stich\nslot 9 Ka7 verdeckt\nslot 10 Kr7 offen\nslot 11 Kr8 offen\n"
              "slot 1 HeA offen\nslot 2 PiA offen\nslot 3 Pi7 offen\nslot 4 Kr9 offen\n",
              "HeA"},
        Zeile{"TrumpfOhneTrumpf",
              "trumpf Herz\nstich 25\nslot 25 He7 stich\nslot 9 Ka7 verdeckt\nslot 10 Pi7 offen\n"
              "slot 1 Kr8 offen\nslot 2 Ka9 offen\nslot 3 Kr7 offen\n",
              "Ka9"},
        Zeile{"FarbeKannHoeher",
              "trumpf Herz\nstich 25\nslot 25 Pi9 stich\nslot 9 Ka7 verdeckt\nslot 10 He7 offen\n"
              "slot 1 PiK offen\nslot 2 PiA offen\nslot 3 Kr7 offen\n",
              "PiA"},
        Zeile{"FarbeKannNichtHoeher",
              "trumpf Herz\nstich 25\nslot 25 PiA stich\nslot 9 Ka7 verdeckt\nslot 10 He7 offen\n"
              "slot 1 Pi7 offen\nslot 2 PiK offen\nslot 3 Kr7 offen\n",
              "Pi7"},
        // The weakest card is swapped for the equal 8 that uncovers a card.
        Zeile{"FarbeKannNichtHoeherAufdecken",
              "trumpf Herz\nstich 25\nslot 25 PiA stich\nslot 9 Pi9 verdeckt\nslot 10 PiK offen\n"
              "slot 3 Pi7 offen\nslot 17 Pi8 offen\nslot 1 Kr7 verdeckt\n",
              "Pi8"},
        Zeile{"WederFarbeNochTrumpf",
              "trumpf Herz\nstich 25\nslot 25 Pi9 stich\nslot 9 Ka7 verdeckt\nslot 10 He7 offen\nslot 11 Kr8 offen\n"
              "slot 1 Kr7 offen\nslot 2 KrA offen\nslot 3 Ka8 offen\nslot 4 Ka9 offen\n",
              "Ka8"}),
    [](const testing::TestParamInfo<Zeile>& info) { return std::string(info.param.name); });

// The human has led the Pik 9; the computer lacks Pik and holds a trump.
const std::string kOhnePikMitTrumpf =
    "trumpf Herz\nstich 25\nslot 25 Pi9 stich\nslot 9 Ka7 verdeckt\n"
    "slot 10 Kr8 offen\nslot 1 He7 offen\nslot 2 Kr7 offen\nslot 3 Kr9 offen\nrest weg\n";

TEST(ZufallsKarte, DrawsUntilItHitsAnOpenCardOfTheMover) {
    Computertisch t(kOhnePikMitTrumpf);
    // Draws aim at a covered card of the human, an open card of the human,
    // the human's card in the trick, then the computer's Kreuz 7.
    t.zufall.naechste = {8.5 / 32, 9.5 / 32, 24.5 / 32, 1.5 / 32};
    EXPECT_EQ(karteIn(t.st, t.cp.ZufallsKarte()), "Kr7");
    EXPECT_TRUE(t.zufall.naechste.empty());
}

TEST(ZufallsKarte, WithoutAnOpenCardOfTheMoverReportsAFailureInsteadOfDrawingForever) {
    Computertisch t(kOhnePikMitTrumpf);
    for (int s = 1; s <= kKarten; ++s) {
        if (t.st.KartenBesitzer[s] == kComputer && t.st.KartenStatus[s] == kOffen) {
            t.st.KartenStatus[s] = kWeg;
        }
    }
    EXPECT_EQ(t.cp.ZufallsKarte(), 0);
    EXPECT_EQ(t.melder.nummern, std::vector<int>{kKeineKarteFehler});
}

TEST(KarteWaehlen, AFailureWhileTheRowIsChosenEndsInTheRandomFallback) {
    // The human has led the Pik 9; the computer could beat it.
    Computertisch t("trumpf Herz\nstich 25\nslot 25 Pi9 stich\nslot 9 Ka7 verdeckt\nslot 10 He7 offen\n"
                    "slot 1 PiK offen\nslot 2 PiA offen\nslot 3 Kr7 offen\nrest weg\n");
    t.st.Stich[1] = 33; // the led card's strength is read outside the slot table
    t.zufall.naechste = {0.5 / 32};
    EXPECT_EQ(karteIn(t.st, t.cp.KarteWaehlen()), "PiK");
    EXPECT_EQ(t.melder.nummern, std::vector<int>{kIndexFehler});
    EXPECT_EQ(t.cp.zaehler().fehler, 1);
    EXPECT_EQ(t.cp.zaehler().zufallskarten, 1);
    EXPECT_EQ(t.cp.zaehler().wahlen, 1);
}

TEST(KarteWaehlen, LeavesTheSlotTablesAsItFoundThem) {
    // AufdeckendAbgeben sets the Pik 7 aside during its walk.
    Computertisch t("trumpf Herz\namzug 2\nslot 17 Pi10 offen\nslot 1 Kr7 verdeckt\nslot 2 Pi7 offen\n"
                    "slot 9 PiA offen\nslot 10 He7 offen\nslot 11 Ka7 offen\nrest weg\n");
    const SlotTabelle vorher = t.st.KartenStatus;
    EXPECT_EQ(t.cp.KarteWaehlen(), 17);
    for (int s = 1; s <= kKarten; ++s) {
        EXPECT_EQ(t.st.KartenStatus[s], vorher[s]) << "slot " << s;
    }
}

TEST(KarteWaehlen, TheTipForTheHumanMayNameAnUpperSlot) {
    Computertisch t("trumpf Herz\namzug 1\nslot 25 Pi10 offen\nslot 9 Kr7 verdeckt\nslot 10 Pi7 offen\n"
                    "slot 1 PiA offen\nslot 2 He7 offen\nslot 3 Ka7 offen\nrest weg\n");
    EXPECT_EQ(t.cp.KarteWaehlen(), 25);
    EXPECT_EQ(t.cp.Gegner, 2);
}

// Gives the tests the driver's chain runner.
class Kettenspieler : public Computerspieler {
public:
    using Computerspieler::Computerspieler;
    using Computerspieler::kette;
};

TEST(KarteWaehlen, AFailingStepIsReportedOnceRestoredAndTheChainGoesOn) {
    Computertisch t(kOhnePikMitTrumpf);
    Kettenspieler cp(t.st, t.opt, t.zufall, t.melder);
    cp.Vorbereiten();
    const int he7 = t.slot("He7");
    const int kr7 = t.slot("Kr7");
    bool vierterGelaufen = false;
    const int ergebnis = cp.kette(
        [&] {
            Beiseite beiseite(cp);
            beiseite.weg(he7);
            beiseite.weg(kr7);
            return t.st.KartenWert[33]; // outside the table
        },
        [] { return 0; }, [&] { return kr7; },
        [&] {
            vierterGelaufen = true;
            return he7;
        });
    EXPECT_EQ(ergebnis, kr7);
    EXPECT_FALSE(vierterGelaufen);
    EXPECT_EQ(t.melder.nummern, std::vector<int>{kIndexFehler});
    EXPECT_EQ(cp.zaehler().fehler, 1);
    EXPECT_EQ(t.st.KartenStatus[he7], kOffen);
    EXPECT_EQ(t.st.KartenStatus[kr7], kOffen);
}

TEST(KarteWaehlen, EveryFailureIsReportedAndAllFailingNamesNoCard) {
    Computertisch t(kOhnePikMitTrumpf);
    Kettenspieler cp(t.st, t.opt, t.zufall, t.melder);
    const int ergebnis = cp.kette([&] { return t.st.Stich[3]; }, [&] { return t.st.KartenFarbe[-1]; });
    EXPECT_EQ(ergebnis, 0);
    EXPECT_EQ(t.melder.nummern, (std::vector<int>{kIndexFehler, kIndexFehler}));
}

TEST(KarteWaehlen, NoCardAndZeroReadsAreNoFailure) {
    // Element 0 of every table reads 0, so asking about "no card" is harmless.
    Computertisch t(kOhnePikMitTrumpf);
    Kettenspieler cp(t.st, t.opt, t.zufall, t.melder);
    EXPECT_EQ(cp.kette([&] { return t.st.KartenAugen[0] + cp.EigeneMaske[0]; }), 0);
    EXPECT_TRUE(t.melder.nummern.empty());
}

} // namespace
} // namespace tarnolo
