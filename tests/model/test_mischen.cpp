/*
 * Tests the deal numbers and the random draws behind them. GemischteKarten must reproduce the
 * fixed deals of the golden fixture and always give a permutation of the card values. ZugSaat must
 * give a separate, repeatable seed for each decision of a deal, and BlattnummerLesen must accept
 * only plain whole numbers in the allowed range.
 */
#include "fixtures/goldene_blaetter.h"
#include "flow/stellung.h"
#include "model/mischen.h"
#include "model/zufall.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <optional>
#include <set>
#include <string>
#include <vector>

using namespace tarnolo;

namespace {

// Joins the card abbreviations of slots 1 to 32 with single spaces, so a deal compares as one
// string.
std::string kuerzel(const SlotTabelle& karten) {
    std::string text;
    for (int slot = 1; slot <= kKarten; ++slot) {
        text += (slot > 1 ? " " : "") + KartenKuerzel(karten[slot]);
    }
    return text;
}

} // namespace

TEST(Blattnummer, DealsThePinnedCards) {
    for (const auto& blatt : test::kGoldeneBlaetter) {
        EXPECT_EQ(kuerzel(GemischteKarten(blatt.nummer)), blatt.karten) << "deal " << blatt.nummer;
    }
}

TEST(Blattnummer, EveryNumberDealsEachCardOnceAndNeighboursDiffer) {
    std::set<std::string> deals;
    // The numbers cover both ends of the range, including kHoechsteBlattnummer and the number
    // below it.
    for (std::uint32_t nummer : {1u, 2u, 3u, 1000u, kHoechsteBlattnummer - 1, kHoechsteBlattnummer}) {
        const SlotTabelle karten = GemischteKarten(nummer);
        std::vector<int> werte;
        for (int slot = 1; slot <= kKarten; ++slot) {
            werte.push_back(karten[slot]);
        }
        std::sort(werte.begin(), werte.end());
        std::vector<int> alle(kKarten);
        std::iota(alle.begin(), alle.end(), 1);
        // After sorting, the values must equal 1..kKarten, so each card appears exactly once.
        EXPECT_EQ(werte, alle) << "deal " << nummer;
        deals.insert(kuerzel(karten));
    }
    // Six numbers giving six different strings means that none of these deals repeat.
    EXPECT_EQ(deals.size(), 6u);
}

TEST(Blattnummer, DrawsLieInTheUnitIntervalAndCoverIt) {
    Zufall zufall(7);
    double kleinste = 1;
    double groesste = 0;
    for (int i = 0; i < 100000; ++i) {
        const double r = zufall.r();
        ASSERT_GE(r, 0.0);
        ASSERT_LT(r, 1.0);
        kleinste = std::min(kleinste, r);
        groesste = std::max(groesste, r);
    }
    // After 100000 draws, both ends of [0, 1) must be reached to within 0.001.
    EXPECT_LT(kleinste, 0.001);
    EXPECT_GT(groesste, 0.999);
}

TEST(Blattnummer, EachDecisionOfADealHasItsOwnSeed) {
    std::set<std::uint64_t> saaten;
    for (std::uint32_t nummer : {1u, 2u, 256u}) {
        for (int zug = 0; zug <= kVorhandZug; ++zug) {
            saaten.insert(ZugSaat(nummer, zug));
        }
    }
    // Three deals times moves 0 through kVorhandZug must all give distinct seeds.
    EXPECT_EQ(saaten.size(), 3u * (kVorhandZug + 1));
    EXPECT_EQ(ZugSaat(4711, 5), ZugSaat(4711, 5));
}

TEST(Blattnummer, LesenNimmtNurGanzeZahlenImBereich) {
    struct Fall {
        const char* text;
        std::optional<std::uint32_t> nummer;
    };
    // Accepted: surrounding whitespace, leading zeros, and 1 up to 999999999. Rejected: zero,
    // 10^9, empty or blank text, signs, inner spaces, exponents, hex, a trailing dot, and a number
    // too large for 64 bits.
    const Fall faelle[] = {
        {"1", 1u},
        {"  4711\t", 4711u},
        {"999999999", 999999999u},
        {"000012", 12u},
        {"0", std::nullopt},
        {"1000000000", std::nullopt},
        {"", std::nullopt},
        {"  ", std::nullopt},
        {"-3", std::nullopt},
        {"+3", std::nullopt},
        {"12 3", std::nullopt},
        {"1e5", std::nullopt},
        {"0x10", std::nullopt},
        {"4711.", std::nullopt},
        {"18446744073709551617", std::nullopt},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(BlattnummerLesen(f.text), f.nummer) << "\"" << f.text << "\"";
    }
}
