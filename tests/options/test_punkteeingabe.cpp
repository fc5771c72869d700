#include "fixtures/testnamen.h"
#include "options/punkteeingabe.h"

#include <gtest/gtest.h>

#include <string>

namespace tarnolo {
namespace {

using Art = PunkteEingabe::Art;

struct Fall {
    const char* eingabe;
    Art art;
    int punkte; ///< for Gueltig and Unfertig
};

/// A case shows as the entry as typed, quoted.
void PrintTo(const Fall& f, std::ostream* os) {
    *os << '"' << f.eingabe << '"';
}

std::string fallName(const ::testing::TestParamInfo<Fall>& info) {
    return "Eingabe_" + testnamen::bezeichner(info.param.eingabe);
}

class PunkteEingabeLesen : public ::testing::TestWithParam<Fall> {};

TEST_P(PunkteEingabeLesen, WieDasFeldSieNimmt) {
    const Fall& f = GetParam();
    const PunkteEingabe e = PunkteEingabePruefen(f.eingabe);
    EXPECT_EQ(e.art, f.art) << '"' << f.eingabe << '"';
    if (f.art != Art::Ungueltig) {
        EXPECT_EQ(e.punkte, f.punkte) << '"' << f.eingabe << '"';
        EXPECT_EQ(e.text, std::to_string(f.punkte));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, PunkteEingabeLesen,
    ::testing::Values(
        // Whole and decimal numbers of at least 1 keep their whole part.
        Fall{"30", Art::Gueltig, 30}, Fall{"1", Art::Gueltig, 1}, Fall{"999999", Art::Gueltig, 999999},
        Fall{"12.7", Art::Gueltig, 12}, Fall{"1.0", Art::Gueltig, 1}, Fall{"007", Art::Gueltig, 7},
        Fall{"  45", Art::Gueltig, 45}, Fall{"+8", Art::Gueltig, 8}, Fall{"15 ", Art::Gueltig, 15},
        Fall{"12abc", Art::Gueltig, 12}, Fall{"1.5e1", Art::Gueltig, 15}, Fall{"2E3", Art::Gueltig, 2000},
        Fall{"1ex", Art::Gueltig, 1}, Fall{"999999.9", Art::Gueltig, 999999},
        // Nothing, no number, or a number below 1 or above 999999.
        Fall{"", Art::Ungueltig, 0}, Fall{"abc", Art::Ungueltig, 0}, Fall{"0", Art::Ungueltig, 0},
        Fall{"-5", Art::Ungueltig, 0}, Fall{"0.99", Art::Ungueltig, 0}, Fall{"-", Art::Ungueltig, 0},
        Fall{"+", Art::Ungueltig, 0}, Fall{".", Art::Ungueltig, 0}, Fall{".5", Art::Ungueltig, 0},
        Fall{"1e9", Art::Ungueltig, 0}, Fall{"1e6", Art::Ungueltig, 0}, Fall{"1000000", Art::Ungueltig, 0},
        Fall{"9e9999", Art::Ungueltig, 0}, Fall{"1e-5", Art::Ungueltig, 0}, Fall{"0x10", Art::Ungueltig, 0},
        Fall{"e5", Art::Ungueltig, 0}, Fall{"0.", Art::Ungueltig, 0},
        // A number still being typed: a point or an exponent without digits yet.
        Fall{"12.", Art::Unfertig, 12}, Fall{"1e", Art::Unfertig, 1}, Fall{"1e-", Art::Unfertig, 1},
        Fall{"3.E+", Art::Unfertig, 3}),
    fallName);

} // namespace
} // namespace tarnolo
