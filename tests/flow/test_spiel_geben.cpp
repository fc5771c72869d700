/*
 * Tests the deal of a new game through the fake ports of SpielAufbau. Each test sets options and
 * match state, calls NeuesSpielGeben (or KartenMischen) once or twice, and then reads the recorded
 * table protocol, the dialog hooks and the game state. The tests check the draw and flight order
 * of the cards, the final covered and open slots, the timing of the trump dialog, the shuffle, the
 * random back, table clearing, the alternating forehand and card-set loading.
 */
#include "fixtures/fake_ports.h"
#include "fixtures/testnamen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <set>

namespace tarnolo {
namespace {

using test::SpielAufbau;

// Expands inclusive ranges into one list and counts down when a range starts above its end, so
// {{29, 32}, {28, 25}} gives 29, 30, 31, 32, 28, 27, 26, 25.
std::vector<int> folge(std::initializer_list<std::pair<int, int>> bereiche) {
    std::vector<int> v;
    for (const auto& [von, bis] : bereiche) {
        const int schritt = von <= bis ? 1 : -1;
        // Stopping one step past bis keeps both ends and works in either direction; {5, 5} yields
        // just 5.
        for (int s = von; s != bis + schritt; s += schritt) {
            v.push_back(s);
        }
    }
    return v;
}

// The human names trump through the dialog; make it quick and predictable.
void menschWaehltHerz(SpielAufbau& a) {
    // Each entry answers one trump dialog with 2, the Trumpf the tests below expect; spare entries
    // serve tests that deal twice.
    a.dialog.trumpfWahlen = {2, 2, 2, 2};
}

// One deal setup and the slot orders it must produce; covered cards lie in slots 1 to 16 and open
// ones in 17 to 32.
struct GebeFall {
    int vorhand;
    bool animation;
    std::vector<int> verdeckt; // order of the covered cards
    std::vector<int> offen;    // order in which the upper cards are turned up
};

void PrintTo(const GebeFall& f, std::ostream* os) {
    *os << "Vorhand " << f.vorhand << (f.animation ? " mit" : " ohne") << " Animation";
}

class GebeReihenfolge : public ::testing::TestWithParam<GebeFall> {};

TEST_P(GebeReihenfolge, KartenFliegenUndLiegenInDerRichtigenFolge) {
    const auto& fall = GetParam();
    SpielAufbau a;
    menschWaehltHerz(a);
    a.opt.OptAnfang = fall.vorhand;
    a.opt.OptAnimation = fall.animation;
    a.st.PartieStatus = PartieZustand::NeuePartie;
    a.spiel->NeuesSpielGeben();

    std::vector<int> verdeckt;
    // Entries look like "bild <slot> ...", so the slot is parsed after the five-character prefix,
    // and only backs on slots 1 to 16 count as covered cards.
    for (const auto& e : a.tisch.eintraege("bild ")) {
        const int slot = std::stoi(e.substr(5));
        if (e.find("rueckseite") != std::string::npos && slot <= 16) {
            verdeckt.push_back(slot);
        }
    }
    // TischAbraeumen also draws backs (32 down to 1) before the deal.
    verdeckt.erase(verdeckt.begin(), verdeckt.end() - 16);
    EXPECT_EQ(verdeckt, fall.verdeckt);
    EXPECT_EQ(a.tisch.aufgedeckt(), fall.offen);
    // With animation each card flies to its slot, covered ones first, in the same orders as they
    // are drawn; without it no flight may be recorded.
    if (fall.animation) {
        std::vector<int> erwartet = fall.verdeckt;
        erwartet.insert(erwartet.end(), fall.offen.begin(), fall.offen.end());
        EXPECT_EQ(a.tisch.flugZiele(), erwartet);
    } else {
        EXPECT_TRUE(a.tisch.fluege.empty());
    }
}

// With animation, forehand 1 covers blocks 13-16, 1-4, 9-12, 5-8 and opens 29-32, 17-20, 28-25,
// 21-24, while forehand 2 starts with 1-4 and 17-20. Without animation the covered order is always
// 1 to 16 and only the open order depends on the forehand.
INSTANTIATE_TEST_SUITE_P(Alle, GebeReihenfolge,
                         ::testing::Values(GebeFall{1, true, folge({{13, 16}, {1, 4}, {9, 12}, {5, 8}}),
                                                    folge({{29, 32}, {17, 20}, {28, 25}, {21, 24}})},
                                           GebeFall{2, true, folge({{1, 4}, {13, 16}, {5, 8}, {9, 12}}),
                                                    folge({{17, 20}, {32, 29}, {21, 24}, {28, 25}})},
                                           GebeFall{1, false, folge({{1, 16}}), folge({{29, 32}, {28, 17}})},
                                           GebeFall{2, false, folge({{1, 16}}), folge({{17, 20}, {21, 32}})}),
                         testnamen::NachAusdruck());

// With OptAnfang 1 the deal must leave slots 1 to 16 covered and 17 to 32 open, the human to move,
// the computer as dealer, the dialog's trump, no animation running, and the menu and title set for
// game 1.
TEST(Geben, NachDemGebenAchtOffeneAufAchtVerdecktenJeSpieler) {
    SpielAufbau a;
    menschWaehltHerz(a);
    a.opt.OptAnfang = 1;
    a.st.PartieStatus = PartieZustand::NeuePartie;
    a.spiel->NeuesSpielGeben();
    for (int s = 1; s <= 16; ++s) {
        EXPECT_EQ(a.st.KartenStatus[s], kVerdeckt) << s;
        EXPECT_EQ(a.st.KartenStatus[s + 16], kOffen) << s + 16;
    }
    EXPECT_EQ(a.st.SpielerAmZug, kMensch);
    EXPECT_EQ(a.st.Geber, kComputer);
    EXPECT_EQ(a.st.Trumpf, 2);
    EXPECT_FALSE(a.spiel->ablauf.AnimationLaeuft);
    EXPECT_TRUE(a.spiel->menueEintrag(Menue::m_tip).aktiv);
    EXPECT_EQ(a.spiel->menueEintrag(Menue::m_allein_weiterspielen).text, "&Automatisch weiterspielen ");
    EXPECT_EQ(a.tisch.titelText, "Karmin Tarnolo [1. Spiel]");
}

TEST(Geben, DerMenschNenntTrumpfNachDenVierOffenenKarten) {
    SpielAufbau a;
    a.opt.OptAnfang = 1;
    a.st.PartieStatus = PartieZustand::NeuePartie;
    std::vector<int> offenBeiWahl;
    // The hook runs while the trump dialog is open and records the open slots, so only 29 to 32
    // may be showing then.
    a.dialog.waehrendDialog = {1, [&] {
                                   for (int s = 1; s <= kKarten; ++s) {
                                       if (a.st.KartenStatus[s] == kOffen) {
                                           offenBeiWahl.push_back(s);
                                       }
                                   }
                               }};
    a.dialog.trumpfWahlen = {4};
    a.spiel->NeuesSpielGeben();
    EXPECT_EQ(offenBeiWahl, (std::vector<int>{29, 30, 31, 32}));
    EXPECT_EQ(a.st.Trumpf, 4);
}

// The fixed seed makes the 200 rounds repeatable; after every shuffle the sorted slot values must
// be exactly 1 to 32, with none lost or doubled.
TEST(Geben, MischenErgibtImmerEinePermutation) {
    SpielAufbau a(99);
    for (int runde = 0; runde < 200; ++runde) {
        a.spiel->KartenMischen();
        std::vector<int> werte;
        for (int s = 1; s <= kKarten; ++s) {
            werte.push_back(a.st.KartenWert[s]);
        }
        std::sort(werte.begin(), werte.end());
        std::vector<int> erwartet(32);
        std::iota(erwartet.begin(), erwartet.end(), 1);
        ASSERT_EQ(werte, erwartet);
    }
}

TEST(Geben, ZufaelligeRueckseiteNieSechsUndAchtDoppeltSoOft) {
    SpielAufbau a;
    a.opt.OptRuecksZufall = true;
    a.opt.OptAnimation = false;
    std::map<int, int> haeufigkeit;
    for (const double r : {0.0, 0.13, 0.26, 0.38, 0.51, 0.63, 0.64, 0.76, 0.88, 0.99}) {
        // One queued draw per deal picks the back, and it is the only draw consumed.
        a.zufall.naechste = {r};
        a.st.PartieStatus = PartieZustand::NeuePartie;
        a.opt.OptAnfang = 2; // no draw for the forehand
        a.spiel->NeuesSpielGeben();
        ++haeufigkeit[a.opt.OptRueckseite];
    }
    EXPECT_EQ(haeufigkeit.count(6), 0u);
    EXPECT_EQ(haeufigkeit[8], 4); // 0.63 and 0.64 draw 6, 0.88 and 0.99 draw 8
    EXPECT_EQ(haeufigkeit[1], 1);
}

// ErstesSpiel deals without clearing: nothing is hidden and no first 0.3 wait occurs. A second
// deal in the same setup must hide slots 32 down to 1.
TEST(Geben, ErstesSpielNachDemStartRaeumtNichtAb) {
    SpielAufbau a;
    menschWaehltHerz(a);
    a.st.PartieStatus = PartieZustand::ErstesSpiel;
    a.spiel->NeuesSpielGeben();
    EXPECT_TRUE(a.tisch.eintraege("verstecken").empty());
    EXPECT_TRUE(a.uhr.wartezeiten.empty() || a.uhr.wartezeiten.front() != 0.3);

    a.tisch.protokoll.clear();
    a.spiel->NeuesSpielGeben();
    const auto versteckt = a.tisch.eintraege("verstecken");
    ASSERT_GE(versteckt.size(), 32u);
    EXPECT_EQ(versteckt.front(), "verstecken 32");
    EXPECT_EQ(versteckt[31], "verstecken 1");
}

TEST(Geben, VorhandWechseltImLaufendenMatch) {
    SpielAufbau a;
    a.opt.OptAnimation = false;
    a.opt.OptAnfang = 2;
    a.st.PartieStatus = PartieZustand::NeuePartie;
    a.spiel->NeuesSpielGeben();
    EXPECT_EQ(a.st.Vorhand, 2);
    EXPECT_EQ(a.st.PartieStatus, PartieZustand::Laeuft);
    // Forehand passes to player 1 for the second game, so the human must name trump this time.
    a.dialog.trumpfWahlen = {1};
    a.spiel->NeuesSpielGeben();
    EXPECT_EQ(a.st.Vorhand, 1);
    EXPECT_EQ(a.st.SpielNr, 2);
}

// Set 2 is requested while set 1 is loaded and only set 1 is available; the test expects exactly
// one load of set 1, the option reset to 1 and GeladenerKartensatz at 2.
TEST(Geben, AndererKartensatzWirdVorDemGebenGeladen) {
    SpielAufbau a;
    menschWaehltHerz(a);
    a.opt.OptKartensatz = 2;
    a.spiel->ablauf.GeladenerKartensatz = 1;
    a.tisch.verfuegbarerSatz = 1; // only the French pictures are installed
    a.st.PartieStatus = PartieZustand::NeuePartie;
    a.spiel->NeuesSpielGeben();
    EXPECT_EQ(a.tisch.eintraege("kartenbilder"), (std::vector<std::string>{"kartenbilder 1"}));
    EXPECT_EQ(a.opt.OptKartensatz, 1);
    EXPECT_EQ(a.spiel->ablauf.GeladenerKartensatz, 2);
}

} // namespace
} // namespace tarnolo
