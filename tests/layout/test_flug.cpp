#include "layout/flug.h"

#include <gtest/gtest.h>

namespace tarnolo {
namespace {

TEST(FlugGeben, VerdeckteKarteTempoEinsInZehnSchritten) {
    const auto p = FlugGeben({419, 141}, {2, 1}, false, 1);
    ASSERT_EQ(p.size(), 10u);
    EXPECT_EQ(p.front(), (Punkt{419, 141}));
    EXPECT_EQ(p[1], (Punkt{377, 127}));
    EXPECT_EQ(p.back(), (Punkt{41, 15}));
}

TEST(FlugGeben, TempoNeunBrauchtVierundachtzigPositionenUndHaeltZehnUeberDerReihe) {
    const auto p = FlugGeben({419, 141}, {2, 1}, false, 9);
    ASSERT_EQ(p.size(), 84u);
    EXPECT_EQ(p[1], (Punkt{414, 139}));
    EXPECT_EQ(p.back().y, -9);
}

TEST(FlugGeben, OffeneKarteInZwanzigSchritten) {
    const auto p = FlugGeben({419, 141}, {2, 1}, true, 1);
    ASSERT_EQ(p.size(), 20u);
    EXPECT_EQ(p[1], (Punkt{398, 134}));
}

TEST(FlugGeben, NachUntenNieUeberDieZielreihe) {
    const auto p = FlugGeben({419, 141}, {299, 421}, false, 1);
    ASSERT_FALSE(p.empty());
    for (const auto& punkt : p) {
        EXPECT_LE(punkt.y, 421);
    }
}

TEST(Fluege, EinSchrittVonNullHaengtNicht) {
    EXPECT_EQ(FlugGeben({419, 141}, {419, 1}, false, 1).size(), 1u);
    EXPECT_EQ(FlugAusspielen({100, 100}, {104, 300}, 1).size(), 1u);
    EXPECT_EQ(FlugEinsammeln({419, 281}, {419, 141}, 30), (std::vector<Punkt>{{419, 141}}));
}

TEST(FlugAusspielen, FuenfzehnSchritteMalTempoUndHoechstensZwanzigUeberDemZiel) {
    // Slot 25 at (5, 284) to the human's place at (419, 281).
    const auto p = FlugAusspielen({5, 284}, {419, 281}, 1);
    EXPECT_EQ(p.size(), 15u);
    EXPECT_EQ(p[1].x, 33); // R(414 / 15) = 28
    const auto langsam = FlugAusspielen({5, 284}, {419, 281}, 3);
    EXPECT_EQ(langsam.size(), 47u); // dx = R(9.2) = 9: x = 5, 14, ..., 419
    // A long vertical path stops 20 units beyond the target row.
    const auto steil = FlugAusspielen({299, 1}, {419, 281}, 1);
    for (const auto& punkt : steil) {
        EXPECT_LE(punkt.y, 301);
    }
}

TEST(FlugEinsammeln, SchritteUndGenauesZiel) {
    const auto hoch = FlugEinsammeln({419, 281}, {419, 141}, 1);
    ASSERT_EQ(hoch.size(), 16u); // 281, 271, ..., 141 and the exact target
    EXPECT_EQ(hoch[1].y, 271);
    EXPECT_EQ(hoch.back(), (Punkt{419, 141}));
    const auto runter = FlugEinsammeln({419, 141}, {419, 281}, 4); // R(2.5) = 2
    EXPECT_EQ(runter[1].y, 143);
    EXPECT_EQ(runter.back().y, 281);
}

} // namespace
} // namespace tarnolo
