/*
 * Tests how the computer names trump from four open cards, how the choice is announced, and when
 * the human is asked to choose. `waehle` hands `TrumpfWaehlen` a scripted random source with a
 * single draw, which fixes the suit the choice starts from, so each row of the parameter table
 * pins one outcome. One test instead uses a seeded real source and checks that a Jack-and-Ace hand
 * gives Grand about half the time. The announcement tests build a game on fake ports and read back
 * the message box and table symbol that the fakes recorded.
 */
#include "computer/computerspieler.h"
#include "fixtures/fake_ports.h"
#include "fixtures/position.h"

#include <gtest/gtest.h>

namespace tarnolo {
namespace {

using test::SkriptZufall;

/// Four open cards in slots 17..20, before trump is named, and whether a
/// Grand is allowed.
struct Hand {
    // The game state, started from an empty table, with the four cards laid open in slots 17 to
    // 20.
    Spielstand st;
    // Only `OptGrand` is set here; every other option keeps its default.
    Optionen opt;
};

Hand hand(std::initializer_list<const char*> karten, bool grand = true) {
    Hand h;
    test::leererTisch(h.st, 0);
    int slot = 17;
    for (const char* k : karten) {
        test::lege(h.st, slot++, k, kOffen);
    }
    h.opt.OptGrand = grand;
    return h;
}

// Returns the trump `TrumpfWaehlen` picks for the hand, using one scripted draw; 17 and 20 are the
// first and last slot it looks at.
int waehle(const Hand& h, double wurf) {
    SkriptZufall z;
    z.naechste = {wurf};
    return TrumpfWaehlen(h.st, h.opt, z, 17, 20);
}

// Worked example from the table: wurf 0.6 gives Int(2.4) + 1 = 3, and with Grand not allowed the
// case with four Jacks expects suit 3.
struct WahlFall {
    const char* name;
    std::vector<const char*> karten;
    bool grand;
    double wurf; // start suit = Int(wurf * 4) + 1
    int trumpf;
};

/// In test output a case shows as its name.
void PrintTo(const WahlFall& f, std::ostream* os) {
    *os << f.name;
}

class TrumpfWahl : public ::testing::TestWithParam<WahlFall> {};

// Builds the same table as `hand()` does, but with the case's own card list and Grand flag.
TEST_P(TrumpfWahl, Fall) {
    const auto& f = GetParam();
    Hand h;
    test::leererTisch(h.st, 0);
    int slot = 17;
    for (const char* k : f.karten) {
        test::lege(h.st, slot++, k, kOffen);
    }
    h.opt.OptGrand = f.grand;
    EXPECT_EQ(waehle(h, f.wurf), f.trumpf);
}

// The two Jack-and-Ace cases use the same hand. With wurf 0.5 the start suit is Int(2.0) + 1 = 3
// and the result is Grand; with 0.0 the start suit is 1 and the result is suit 3. The last lambda
// turns each case's name into its test name.
INSTANTIATE_TEST_SUITE_P(
    Tabelle, TrumpfWahl,
    ::testing::Values(WahlFall{"VierBubenGrand", {"KaB", "HeB", "PiB", "KrB"}, true, 0.0, kGrand},
                      WahlFall{"VierBubenOhneGrandStartfarbe", {"KaB", "HeB", "PiB", "KrB"}, false, 0.6, 3},
                      WahlFall{"DreiDerselbenFarbe", {"HeA", "He10", "HeK", "Pi7"}, true, 0.0, 2},
                      WahlFall{"EineJederFarbeDieSchwaechste", {"KaK", "He9", "Pi7", "KrD"}, true, 0.3, 3},
                      WahlFall{"ZweiPaareDieSchwaechereSumme", {"KrD", "KrK", "He7", "He9"}, true, 0.9, 2},
                      WahlFall{"ZweiAsseGrand", {"KaA", "HeA", "Pi7", "Kr8"}, true, 0.0, kGrand},
                      WahlFall{"BubeAssBeiStartDrei", {"KaB", "HeA", "Pi7", "Kr8"}, true, 0.5, kGrand},
                      WahlFall{"BubeAssBeiStartEins", {"KaB", "HeA", "Pi7", "Kr8"}, true, 0.0, 3},
                      WahlFall{"VierVolle", {"Ka10", "He10", "PiA", "KrA"}, true, 0.0, kGrand},
                      WahlFall{"DreiBuben", {"KaB", "HeB", "PiB", "Kr7"}, true, 0.0, kGrand},
                      WahlFall{"BubeUndDreiVolle", {"KaB", "He10", "Pi10", "KrA"}, true, 0.0, kGrand},
                      WahlFall{"BubeUndDreiVolleOhneGrand", {"KaB", "He10", "Pi10", "KrA"}, false, 0.0, 2}),
    [](const auto& info) { return info.param.name; });

TEST(TrumpfWahl, GleicheFarbenFolgenDerBesuchsreihenfolge) {
    // One seven in each suit would tie completely: the first visited suit wins.
    for (int start = 0; start < 4; ++start) {
        const Hand h = hand({"Ka7", "He7", "Pi7", "Kr7"}, false);
        // Example: start 3 gives 0.76, and 0.76 × 4 = 3.04 truncates to 3, so the start suit is 4,
        // which is the expected `start + 1`.
        EXPECT_EQ(waehle(h, start / 4.0 + 0.01), start + 1);
    }
}

TEST(TrumpfWahl, BubeAssHalbeHalbeUeberVieleZiehungen) {
    const Hand h = hand({"KaB", "HeA", "Pi7", "Kr8"});
    // A fixed seed makes the 4000 draws the same on every run.
    Zufall z(123);
    int grand = 0;
    for (int i = 0; i < 4000; ++i) {
        grand += TrumpfWaehlen(h.st, h.opt, z, 17, 20) == kGrand ? 1 : 0;
    }
    // Passes when the number of Grand results is between 1800 and 2200.
    EXPECT_NEAR(grand / 4000.0, 0.5, 0.05);
}

TEST(TrumpfAnsage, TextSymbolUndTooltipNachKartensatz) {
    struct Fall {
        int kartensatz;
        int trumpf;
        const char* text;
        int bild;
        const char* tooltip;
    };
    // The picture index depends on the card set as well as the trump: Grand is 5 with set 1 and 10
    // with set 2.
    const Fall faelle[] = {
        {1, kGrand, "Computer spielt Grand!", 5, "Grand"},
        {2, kGrand, "Computer spielt Grand!", 10, "Grand"},
        {2, 4, "Computer bestimmt Eicheln zum Trumpf!", 9, "Eicheln"},
        {1, 2, "Computer bestimmt Herz zum Trumpf!", 2, "Herz"},
        {2, 1, "Computer bestimmt Schellen zum Trumpf!", 6, "Schellen"},
    };
    for (const auto& f : faelle) {
        test::SpielAufbau a;
        a.opt.OptKartensatz = f.kartensatz;
        // The option and the card set the game has loaded are set to the same value.
        a.spiel->ablauf.GeladenerKartensatz = f.kartensatz;
        a.st.Vorhand = kComputer;
        a.st.Geber = kMensch;
        a.st.Trumpf = f.trumpf;
        a.opt.OptSprache = false;
        // The announcement must produce exactly one message box. `TrumpfSymbolSetzen` then sets
        // the table's trump picture, tooltip and forehand, and the picture must match the box's.
        a.spiel->TrumpfAnsage();
        a.spiel->TrumpfSymbolSetzen();
        ASSERT_EQ(a.dialog.boxen.size(), 1u);
        EXPECT_EQ(a.dialog.boxen[0].text, f.text);
        EXPECT_EQ(a.dialog.boxen[0].titel, "Karmin Tarnolo");
        EXPECT_EQ(a.dialog.boxen[0].bildIndex, f.bild);
        EXPECT_EQ(a.tisch.trumpfBild, f.bild);
        EXPECT_EQ(a.tisch.trumpfVorhand, kComputer);
        EXPECT_EQ(a.tisch.trumpfTooltip, f.tooltip);
    }
}

TEST(TrumpfAnsage, OkOptionLaesstDieBoxStehen) {
    for (const bool ok : {false, true}) {
        test::SpielAufbau a;
        a.st.Vorhand = kComputer;
        a.st.Trumpf = 3;
        a.opt.OptOK = ok;
        a.opt.OptSprache = false;
        a.spiel->TrumpfAnsage();
        ASSERT_EQ(a.dialog.boxen.size(), 1u);
        // With `OptOK` on, the box waits for the user; with it off, the box closes by itself.
        EXPECT_EQ(a.dialog.boxen[0].schliesstSelbst, !ok);
    }
}

TEST(TrumpfBestimmen, MenschWaehltErstWennDasFensterNichtMehrMinimiertIst) {
    test::SpielAufbau a;
    a.st.Vorhand = kMensch;
    a.tisch.minimiert = true;
    int runden = 0;
    // The fake calls this on each pass of the wait while the window is minimized. The third pass
    // restores the window, so the wait must end after exactly three passes.
    a.tisch.beimMinimiertWarten = [&] {
        if (++runden == 3) {
            a.tisch.minimiert = false;
        }
        // The human must not be asked to choose trump while the window is still minimized.
        EXPECT_EQ(a.dialog.trumpfWahlAufrufe, 0);
    };
    // The scripted choice of the trump dialog; `st.Trump` must take this value.
    a.dialog.trumpfWahlen = {3};
    a.spiel->TrumpfBestimmen();
    EXPECT_EQ(runden, 3);
    EXPECT_EQ(a.st.Trumpf, 3);
}

} // namespace
} // namespace tarnolo
