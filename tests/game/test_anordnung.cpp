#include "game/anordnung.h"

#include <gtest/gtest.h>

namespace tarnolo {
namespace {

TEST(TischAnordnen, AchthundertMalFuenfhundertzweiundsechzig) {
    const auto a = TischAnordnen(800, 562);
    struct Fall {
        int slot;
        Punkt erwartet;
    };
    const Fall faelle[] = {{1, {2, 1}},   {2, {101, 1}},  {3, {200, 1}},    {4, {299, 1}},
                           {5, {2, 141}}, {9, {2, 281}},  {13, {2, 421}},   {16, {299, 421}},
                           {17, {5, 4}},  {25, {5, 284}}, {28, {302, 284}}, {32, {302, 424}}};
    for (const auto& f : faelle) {
        EXPECT_EQ(a.karten[f.slot], f.erwartet) << "Slot " << f.slot;
    }
    EXPECT_EQ(a.ablage[1], (Punkt{419, 281}));
    EXPECT_EQ(a.ablage[2], (Punkt{419, 141}));
    EXPECT_EQ(a.untergrund, (Rechteck{0, 279, 803, 283}));
    EXPECT_EQ(a.panel[1], (Punkt{521, 327.5}));
    EXPECT_EQ(a.panel[2], (Punkt{521, 187}));
}

TEST(TischAnordnen, KleinerAlsAchthundertBehaeltDieMasse) {
    const auto klein = TischAnordnen(640, 480);
    const auto normal = TischAnordnen(800, 562);
    for (int s = 1; s <= 32; ++s) {
        EXPECT_EQ(klein.karten[s], normal.karten[s]) << s;
    }
}

TEST(TischAnordnen, TausendzweihundertHoch) {
    const auto a = TischAnordnen(800, 1200);
    const double ys = 1200.0 / 562;
    EXPECT_EQ(a.karten[1].y, 2);
    EXPECT_EQ(a.karten[5].y, 301);  // R(2 + 298.93)
    EXPECT_EQ(a.karten[9].y, 600);  // R(301 + 298.93)
    EXPECT_EQ(a.karten[13].y, 899); // R(600 + 298.93)
    EXPECT_DOUBLE_EQ(a.karten[21].y, 301 + 3 * ys);
    EXPECT_EQ(a.ablage[1].y, 600);
}

TEST(SymbolLeisteAnordnen, SchmalUnterDerAblagespalteSonstVolleBreite) {
    const auto a = TischAnordnen(800, 562);
    const auto eng = SymbolLeisteAnordnen(800, 562, a);
    EXPECT_EQ(eng.leiste, (Rechteck{419, 530, 381, 32}));
    EXPECT_EQ(eng.symboleLinks, 141);
    EXPECT_TRUE(eng.linkeKanteHell);
    EXPECT_TRUE(eng.logoSichtbar);

    const auto hoch = TischAnordnen(1000, 700);
    const auto weit = SymbolLeisteAnordnen(1000, 700, hoch);
    EXPECT_EQ(weit.leiste.x, 0);
    EXPECT_EQ(weit.leiste.breite, 1000);
    EXPECT_FALSE(weit.linkeKanteHell);
}

TEST(SymbolLeisteAnordnen, LogoVerschwindetWennDieSymboleEsErreichen) {
    const auto a = TischAnordnen(800, 562);
    TischMasse m;
    m.symboleBreite = 300; // symbols start at 381 - 1 - 300 = 80 < 130
    EXPECT_FALSE(SymbolLeisteAnordnen(800, 562, a, m).logoSichtbar);
}

} // namespace
} // namespace tarnolo
