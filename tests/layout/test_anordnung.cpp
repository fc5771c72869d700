#include "fixtures/testnamen.h"
#include "layout/anordnung.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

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

TEST(ErsteFensterlage, NeunzigMalFuenfundneunzigProzentDerFreienFlaecheMittig) {
    struct Fall {
        double bildschirm;
        Rechteck frei;
        Fensterlage erwartet;
    };
    const Fall faelle[] = {
        {1600, {0, 0, 1600, 1000}, {false, {80, 25, 1440, 950}}},
        // A panel at the top and a dock on the left take their room first.
        {1920, {64, 27, 1856, 1053}, {false, {157, 53, 1670, 1000}}},
        {1024, {0, 0, 1024, 740}, {false, {51, 18, 921, 703}}},
        {800, {0, 24, 800, 576}, {true, {0, 24, 800, 576}}},
        {640, {0, 0, 640, 600}, {true, {0, 0, 640, 600}}},
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(ErsteFensterlage(f.bildschirm, f.frei), f.erwartet) << f.bildschirm << " x " << f.frei.hoehe;
    }
}

// Small screens: the window keeps 800 x 600 outside and the plain table
// inside unless the available area is smaller; then it fits that area, and
// the table gets what is left inside the frame and the menu bar.
TEST(Mindestgroessen, KleineBildschirmeBekommenWasSieHaben) {
    struct Fall {
        const char* name;
        Rechteck frei;
        double randHoehe; ///< title bar, menu bar and the frame's lower edge
        Groesse tisch, fenster;
    };
    const Fall faelle[] = {
        {"1600 x 1000", {0, 0, 1600, 1000}, 45, {800, 562}, {800, 600}},
        {"800 x 600 maximised, title bar only", {0, 0, 800, 600}, 38, {800, 562}, {800, 600}},
        // The side borders may reach past the screen's edges; the title bar
        // and the last row may not.
        {"800 x 600 with its frame", {0, 0, 800, 600}, 45, {800, 555}, {800, 600}},
        {"800 x 600 with a panel", {0, 0, 800, 570}, 45, {800, 525}, {800, 570}},
        {"640 x 600", {0, 0, 640, 600}, 38, {640, 562}, {640, 600}},
        {"nothing left", {0, 0, 30, 40}, 45, {30, 0}, {30, 40}},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(MindestTisch(f.frei, f.randHoehe), f.tisch) << f.name;
        EXPECT_EQ(MindestFenster(f.frei), f.fenster) << f.name;
    }
}

// --- Cards that grow with the window ------------------------------------------

TEST(TischAnordnenGross, GrundgroesseGibtDieUnskaliertenZahlen) {
    const auto g = TischAnordnenGross(800, 562);
    EXPECT_EQ(g.abbildung, (Abbildung{1, 0, 0}));
    const auto normal = TischAnordnen(800, 562);
    for (int s = 1; s <= 32; ++s) {
        EXPECT_EQ(g.fenster.karten[s], normal.karten[s]) << s;
        EXPECT_EQ(g.basis.karten[s], normal.karten[s]) << s;
    }
    EXPECT_EQ(g.fenster.karten[25], (Punkt{5, 284}));
    EXPECT_EQ(g.fenster.ablage[1], (Punkt{419, 281}));
    EXPECT_EQ(g.fenster.ablage[2], (Punkt{419, 141}));
    EXPECT_EQ(g.fenster.panel[1], (Punkt{521, 327.5}));
    EXPECT_EQ(g.masse.kartenBreite, 92);
    EXPECT_EQ(g.masse.kartenHoehe, 136);
    EXPECT_EQ(g.status.leiste, SymbolLeisteAnordnen(800, 562, normal).leiste);
    EXPECT_EQ(g.status.symboleLinks, SymbolLeisteAnordnen(800, 562, normal).symboleLinks);
    EXPECT_EQ(g.status.massstab, 1);
}

struct Flaeche {
    double w, h;
    double faktor; ///< the expected factor
    double leiste; ///< the symbol bar's expected scale
};

void PrintTo(const Flaeche& f, std::ostream* os) {
    *os << f.w << " x " << f.h;
}

class GrosserTischFlaechen : public ::testing::TestWithParam<Flaeche> {};

bool innerhalb(const Rechteck& r, double w, double h) {
    constexpr double eps = 1e-9;
    return r.x >= -eps && r.y >= -eps && r.x + r.breite <= w + eps && r.y + r.hoehe <= h + eps;
}

bool ueberlappen(const Rechteck& a, const Rechteck& b) {
    return a.x < b.x + b.breite && b.x < a.x + a.breite && a.y < b.y + b.hoehe && b.y < a.y + a.hoehe;
}

TEST_P(GrosserTischFlaechen, AllesImFensterNichtsUeberlapptMittig) {
    const Flaeche f = GetParam();
    const auto g = TischAnordnenGross(f.w, f.h);
    const Abbildung& b = g.abbildung;
    EXPECT_NEAR(b.faktor, f.faktor, 1e-9);
    // Centred: as much room left as right, above as below, unless the
    // window is smaller than the base table.
    EXPECT_NEAR(2 * b.x + 800 * b.faktor, std::max(f.w, 800 * b.faktor), 1e-9);
    EXPECT_NEAR(2 * b.y + 562 * b.faktor, std::max(f.h, 562 * b.faktor), 1e-9);
    // Every point is the base point scaled and moved.
    for (int s = 1; s <= 32; ++s) {
        EXPECT_EQ(g.fenster.karten[s], b.punkt(g.basis.karten[s])) << s;
    }

    const auto& m = g.masse;
    std::vector<std::pair<std::string, Rechteck>> teile;
    for (int s = 1; s <= 16; ++s) {
        // A pile: its lower card and the upper card lying on it.
        const Punkt unten = g.fenster.karten[s];
        const Punkt oben = g.fenster.karten[s + 16];
        teile.push_back({"Stapel " + std::to_string(s),
                         {unten.x, unten.y, oben.x - unten.x + m.kartenBreite, oben.y - unten.y + m.kartenHoehe}});
    }
    for (int p = 1; p <= 2; ++p) {
        teile.push_back({"Ablage " + std::to_string(p),
                         {g.fenster.ablage[p].x, g.fenster.ablage[p].y, m.kartenBreite, m.kartenHoehe}});
        teile.push_back({"Panel " + std::to_string(p),
                         {g.fenster.panel[p].x, g.fenster.panel[p].y, m.panelBreite[p], m.panelHoehe[p]}});
    }
    teile.push_back({"Symbolleiste", g.status.leiste});
    // The symbol bar grows within bounds, lies along the bottom edge and
    // holds its symbols whole; the logo shows only left of them.
    EXPECT_NEAR(g.status.massstab, f.leiste, 1e-9);
    EXPECT_NEAR(g.status.leiste.hoehe, 32 * f.leiste, 1e-9);
    EXPECT_NEAR(g.status.leiste.y + g.status.leiste.hoehe, f.h, 1e-9);
    EXPECT_GE(g.status.symboleLinks, 0);
    EXPECT_LE(g.status.symboleLinks + 239 * f.leiste, g.status.leiste.breite);
    if (g.status.logoSichtbar) {
        EXPECT_LE((4 + 126) * f.leiste, g.status.symboleLinks);
    }
    for (std::size_t i = 0; i < teile.size(); ++i) {
        EXPECT_TRUE(innerhalb(teile[i].second, f.w, f.h)) << teile[i].first;
        for (std::size_t j = i + 1; j < teile.size(); ++j) {
            EXPECT_FALSE(ueberlappen(teile[i].second, teile[j].second)) << teile[i].first << " / " << teile[j].first;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Fenster, GrosserTischFlaechen,
                         ::testing::Values(Flaeche{800, 562, 1, 1}, Flaeche{1000, 562, 1, 1}, Flaeche{800, 900, 1, 1},
                                           Flaeche{1024, 700, 700.0 / 562, 700.0 / 562},
                                           Flaeche{1280, 758, 758.0 / 562, 758.0 / 562},
                                           Flaeche{1920, 1035, 1035.0 / 562, 1035.0 / 562},
                                           // The bar stops growing at twice its size.
                                           Flaeche{2560, 1375, 1375.0 / 562, 2}, Flaeche{1200, 1600, 1.5, 1.5},
                                           Flaeche{3000, 800, 800.0 / 562, 800.0 / 562},
                                           // Smaller than the base table: only a small screen gives that;
                                           // the symbols keep their plain size.
                                           Flaeche{800, 525, 525.0 / 562, 1}, Flaeche{640, 562, 0.8, 1}),
                         testnamen::NachAusdruck());

} // namespace
} // namespace tarnolo
