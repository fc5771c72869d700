// Leading a trick: the first lead tactics (lone cards, trump leads, the short
// suits of König and Dame, drawing trumps) and the order of the lead chain.

#include "fixtures/ausspieltabelle.h"
#include "fixtures/computertisch.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace tarnolo {
namespace {

using test::Computertisch;
using test::herz;
using test::karteIn;

class AusspielenTest : public testing::TestWithParam<test::Ausspielfall> {};

TEST_P(AusspielenTest, NamesTheExpectedCard) {
    test::ausspielfallPruefen(GetParam());
}

std::string grand(const std::string& zeilen) {
    return "trumpf Grand\namzug 2\n" + zeilen;
}

int ausspielen(Computertisch& t) {
    return t.cp.Ausspielen();
}
std::function<int(Computertisch&)> blankeFangen(int n) {
    return [n](Computertisch& t) { return t.cp.BlankeFangen(n); };
}
std::function<int(Computertisch&)> blankeDurchbringen(int n) {
    return [n](Computertisch& t) { return t.cp.BlankeDurchbringen(n); };
}
std::function<int(Computertisch&)> farbeAnspielen(int n) {
    return [n](Computertisch& t) { return t.cp.FarbeAnspielen(n); };
}
int trumpfVolleFangen(Computertisch& t) {
    return t.cp.TrumpfVolleFangen();
}
int volleTrumpfSichern(Computertisch& t) {
    return t.cp.VolleTrumpfSichern();
}
int trumpfVorweg(Computertisch& t) {
    return t.cp.TrumpfVorweg();
}
int trumpfAbziehen(Computertisch& t) {
    return t.cp.TrumpfAbziehen();
}

INSTANTIATE_TEST_SUITE_P(
    BlankeFangen, AusspielenTest,
    testing::Values(
        // The opponent's only Pik is the Zehn: the Ass catches it, first step of the chain.
        test::Ausspielfall{"ZehnMitAss",
                           herz("slot 1 PiA offen\nslot 2 Pi7 offen\nslot 9 Pi10 offen\nslot 10 Kr7 offen\n"),
                           blankeFangen(32), "PiA"},
        test::Ausspielfall{"ZehnMitAssImAusspielen",
                           herz("slot 1 PiA offen\nslot 2 Pi7 offen\nslot 9 Pi10 offen\nslot 10 Kr7 offen\n"),
                           ausspielen, "PiA"},
        test::Ausspielfall{"ZehnNichtAllein",
                           herz("slot 1 PiA offen\nslot 2 Pi7 offen\nslot 9 Pi10 offen\nslot 10 Pi8 offen\n"),
                           blankeFangen(32), "-"},
        test::Ausspielfall{"ZehnOhneHoehere",
                           herz("slot 1 PiK offen\nslot 2 Pi7 offen\nslot 9 Pi10 offen\nslot 10 Kr7 offen\n"),
                           blankeFangen(32), "-"},
        // The lone trump Zehn is no side suit's card.
        test::Ausspielfall{"NichtImTrumpf",
                           herz("slot 1 HeA offen\nslot 2 Pi7 offen\nslot 9 He10 offen\nslot 10 Kr7 offen\n"),
                           blankeFangen(32), "-"},
        // A lone König is caught by the mover's top card of the suit, the Zehn.
        test::Ausspielfall{"Koenig", herz("slot 1 Pi10 offen\nslot 2 Pi7 offen\nslot 9 PiK offen\nslot 10 Kr7 offen\n"),
                           blankeFangen(16), "Pi10"},
        test::Ausspielfall{"Dame", herz("slot 1 PiK offen\nslot 2 Pi7 offen\nslot 9 PiD offen\nslot 10 Kr7 offen\n"),
                           blankeFangen(8), "PiK"},
        // The first suit in order wins: Karo before Kreuz.
        test::Ausspielfall{"ErsteFarbe",
                           herz("slot 1 KrA offen\nslot 2 KaA offen\nslot 9 Kr10 offen\nslot 10 Ka10 offen\n"),
                           blankeFangen(32), "KaA"}),
    test::ausspielfallName);

INSTANTIATE_TEST_SUITE_P(
    TrumpfVolleFangen, AusspielenTest,
    testing::Values(test::Ausspielfall{"NurAss",
                                       herz("slot 1 KaB offen\nslot 2 He7 offen\nslot 3 Kr7 offen\n"
                                            "slot 9 HeA offen\nslot 10 Pi7 offen\nslot 11 Pi8 offen\n"),
                                       trumpfVolleFangen, "KaB"},
                    test::Ausspielfall{"AssUndZehn",
                                       herz("slot 1 KaB offen\nslot 2 He7 offen\nslot 3 Kr7 offen\n"
                                            "slot 9 HeA offen\nslot 10 He10 offen\nslot 11 Pi8 offen\n"),
                                       trumpfVolleFangen, "KaB"},
                    // Only the Zehn: the Ass takes it.
                    test::Ausspielfall{"NurZehn",
                                       herz("slot 1 HeA offen\nslot 2 He7 offen\nslot 3 Kr7 offen\n"
                                            "slot 9 He10 offen\nslot 10 Pi7 offen\nslot 11 Pi8 offen\n"),
                                       trumpfVolleFangen, "HeA"},
                    test::Ausspielfall{"AssMitSieben",
                                       herz("slot 1 KaB offen\nslot 2 He8 offen\nslot 3 Kr7 offen\n"
                                            "slot 9 HeA offen\nslot 10 He7 offen\nslot 11 Pi8 offen\n"),
                                       trumpfVolleFangen, "-"},
                    test::Ausspielfall{"NichtsHoeheres",
                                       herz("slot 1 HeK offen\nslot 2 He7 offen\nslot 3 Kr7 offen\n"
                                            "slot 9 HeA offen\nslot 10 Pi7 offen\nslot 11 Pi8 offen\n"),
                                       trumpfVolleFangen, "-"}),
    test::ausspielfallName);

// Karo: the mover's lone Zehn, its Ass gone. Pik: the mover's lone Zehn, its
// Ass covered in the opponent's hand, the opponent showing the Pik 7.
std::string zehnBlank(const std::string& karo, const std::string& pikAss) {
    return herz("slot 1 " + karo + " offen\nslot 2 Pi10 offen\nslot 3 Kr8 offen\nslot 4 Kr9 offen\n" +
                "slot 9 Pi7 offen\nslot 10 " + pikAss + "\nslot 26 Kr7 offen\nslot 11 Ka7 offen\n");
}

INSTANTIATE_TEST_SUITE_P(
    BlankeDurchbringen, AusspielenTest,
    testing::Values(
        // The lone Zehn goes while its Ass is covered.
        test::Ausspielfall{"ZehnWaehrendAssVerdeckt", zehnBlank("Ka9", "PiA verdeckt"), blankeDurchbringen(32), "Pi10"},
        test::Ausspielfall{"ZehnImAusspielen", zehnBlank("Ka9", "PiA verdeckt"), ausspielen, "Pi10"},
        // Once the Ass is gone the Zehn is the best of its suit: no hurry.
        test::Ausspielfall{"AssWeg", zehnBlank("Ka9", "Pi9 verdeckt"), blankeDurchbringen(32), "-"},
        // A lone Zehn whose Ass is gone stops the tactic for every later suit too.
        test::Ausspielfall{"AssWegHaeltAuchSpaetereFarben", zehnBlank("Ka10", "PiA verdeckt"), blankeDurchbringen(32),
                           "-"},
        // The Ass lies covered in the mover's own hand (HoechsteImSpiel 3).
        test::Ausspielfall{"AssBeimSpielerVerdeckt",
                           herz("slot 1 Pi10 offen\nslot 21 Kr8 offen\nslot 5 PiA verdeckt\n"
                                "slot 9 Pi7 offen\nslot 10 Kr7 offen\nslot 11 Ka7 offen\n"),
                           blankeDurchbringen(32), "-"},
        // The opponent shows no Pik but a trump: he would trump the Zehn.
        test::Ausspielfall{"GegnerStichtEin",
                           herz("slot 1 Pi10 offen\nslot 2 Kr8 offen\nslot 3 Kr9 offen\n"
                                "slot 9 He7 offen\nslot 10 PiA verdeckt\nslot 26 Kr7 offen\n"),
                           blankeDurchbringen(32), "-"},
        test::Ausspielfall{"GegnerOhnePikUndTrumpf",
                           herz("slot 1 Pi10 offen\nslot 2 Kr8 offen\nslot 3 Kr9 offen\n"
                                "slot 9 Ka7 offen\nslot 10 PiA verdeckt\nslot 26 Kr7 offen\n"),
                           blankeDurchbringen(32), "Pi10"},
        // The opponent shows a higher Pik card than the mover's lone König.
        test::Ausspielfall{"GegnerHoeher",
                           herz("slot 1 PiK offen\nslot 2 Kr8 offen\nslot 3 Kr9 offen\n"
                                "slot 9 Pi10 offen\nslot 10 PiA verdeckt\nslot 26 Kr7 offen\n"),
                           blankeDurchbringen(16), "-"},
        // A lone Dame with only the König gone above it is still worth bringing home.
        test::Ausspielfall{"Dame",
                           herz("slot 1 PiD offen\nslot 2 Kr8 offen\nslot 3 Kr9 offen\n"
                                "slot 9 Pi7 offen\nslot 10 PiA verdeckt\nslot 26 Kr7 offen\n"),
                           blankeDurchbringen(8), "PiD"}),
    test::ausspielfallName);

// The mover shows only Ass and/or Zehn of trump.
std::string volle(const std::string& trumpf, const std::string& seinTrumpf, const std::string& verdeckt) {
    return herz(trumpf + "slot 3 Pi7 offen\nslot 9 " + seinTrumpf + " offen\nslot 10 " + verdeckt +
                " verdeckt\nslot 26 Pi8 offen\n");
}

INSTANTIATE_TEST_SUITE_P(
    VolleTrumpfSichern, AusspielenTest,
    testing::Values(
        test::Ausspielfall{"AssUndZehnBubeDraussen", volle("slot 1 HeA offen\nslot 2 He10 offen\n", "He7", "KrB"),
                           volleTrumpfSichern, "HeA"},
        test::Ausspielfall{"ImAusspielen", volle("slot 1 HeA offen\nslot 2 He10 offen\n", "He7", "KrB"), ausspielen,
                           "HeA"},
        // Every jack is gone: the Ass is safe where it is.
        test::Ausspielfall{"AlleBubenWeg", volle("slot 1 HeA offen\nslot 2 He10 offen\n", "He7", "Kr9"),
                           volleTrumpfSichern, "-"},
        test::Ausspielfall{"NurZehnAssDraussen", volle("slot 1 He10 offen\nslot 2 Kr7 offen\n", "He7", "HeA"),
                           volleTrumpfSichern, "He10"},
        test::Ausspielfall{"NurZehnAllesWeg", volle("slot 1 He10 offen\nslot 2 Kr7 offen\n", "He7", "Kr9"),
                           volleTrumpfSichern, "-"},
        // The opponent shows the Ass against the lone Zehn.
        test::Ausspielfall{"GegnerZeigtAss", volle("slot 1 He10 offen\nslot 2 Kr7 offen\n", "HeA", "KrB"),
                           volleTrumpfSichern, "-"},
        test::Ausspielfall{"AuchNiedrigeTruempfe", volle("slot 1 HeA offen\nslot 2 He8 offen\n", "He7", "KrB"),
                           volleTrumpfSichern, "-"}),
    test::ausspielfallName);

// The opponent shows a jack and the trump Zehn as his only trumps; the Herz Ass lies covered.
std::string bubeUndZehn(const std::string& seinBube, const std::string& meine, const std::string& verdeckt = "HeA") {
    return herz(meine + "slot 4 Kr7 offen\nslot 9 " + seinBube + " offen\nslot 10 He10 offen\nslot 11 " + verdeckt +
                " verdeckt\nslot 27 Kr8 offen\n");
}

INSTANTIATE_TEST_SUITE_P(
    TrumpfZiehen, AusspielenTest,
    testing::Values(
        // Steps 1 to 4 name nothing: step 5 leads the cheapest trump above the Karo jack.
        test::Ausspielfall{"SchrittFuenf", bubeUndZehn("KaB", "slot 1 PiB offen\nslot 2 HeB offen\nslot 3 He7 offen\n"),
                           ausspielen, "HeB"},
        test::Ausspielfall{"HerzBubeUndZehn",
                           bubeUndZehn("HeB", "slot 1 KrB offen\nslot 2 KaB offen\nslot 3 He7 offen\n"), ausspielen,
                           "KrB"}),
    test::ausspielfallName);

// TrumpfZiehen as a test: the opponent's jack and Zehn against the mover's trumps.
struct ZiehenFall {
    const char* name;
    std::string stellung;
    bool erwartet;
};

/// In test output a case shows as its name.
void PrintTo(const ZiehenFall& f, std::ostream* os) {
    *os << f.name;
}

class TrumpfZiehenTest : public testing::TestWithParam<ZiehenFall> {};

TEST_P(TrumpfZiehenTest, DecidesByTheMasksAndTheGoneCards) {
    Computertisch t(GetParam().stellung + "rest weg\n");
    EXPECT_EQ(t.cp.TrumpfZiehen(), GetParam().erwartet);
}

INSTANTIATE_TEST_SUITE_P(
    TrumpfZiehen, TrumpfZiehenTest,
    testing::Values(
        ZiehenFall{"KaroBubeAssDraussen", bubeUndZehn("KaB", "slot 1 PiB offen\nslot 2 HeB offen\nslot 3 He7 offen\n"),
                   true},
        ZiehenFall{"KaroBubeAssWeg",
                   bubeUndZehn("KaB", "slot 1 PiB offen\nslot 2 HeB offen\nslot 3 He7 offen\n", "He9"), false},
        // 320 is not above 320: Herz jack and Dame... the mover needs more than twice the mask.
        ZiehenFall{"KaroBubeZuSchwach", bubeUndZehn("KaB", "slot 1 HeB offen\nslot 2 He7 offen\nslot 3 He8 offen\n"),
                   false},
        // As many trumps as the opponent: no.
        ZiehenFall{"GleichVieleTruempfe", bubeUndZehn("KaB", "slot 1 PiB offen\nslot 2 HeB offen\nslot 3 Kr9 offen\n"),
                   false},
        ZiehenFall{"HerzBubeKaroBubeDraussen",
                   bubeUndZehn("HeB", "slot 1 KrB offen\nslot 2 He7 offen\nslot 3 He8 offen\n", "KaB"), true},
        ZiehenFall{"HerzBubeNurAssDraussen",
                   bubeUndZehn("HeB", "slot 1 KrB offen\nslot 2 He7 offen\nslot 3 He8 offen\n", "HeA"), true},
        ZiehenFall{"HerzBubeAllesWeg",
                   bubeUndZehn("HeB", "slot 1 KrB offen\nslot 2 He7 offen\nslot 3 He8 offen\n", "He9"), false},
        // Pik jack, König and Dame make 536, short of the 577 needed against Herz jack and Zehn.
        ZiehenFall{"HerzBubeZuSchwach", bubeUndZehn("HeB", "slot 1 PiB offen\nslot 2 HeK offen\nslot 3 HeD offen\n"),
                   false},
        ZiehenFall{"PikBubeHerzBubeDraussen",
                   bubeUndZehn("PiB", "slot 1 KrB offen\nslot 2 KaB offen\nslot 3 He7 offen\n", "HeB"), true},
        // 1089 or more needs the Kreuz jack with the Herz or Karo jack or the
        // Ass, so against Pik jack and Zehn the gone cards never say no.
        ZiehenFall{"PikBubeKaroBubeGehalten",
                   bubeUndZehn("PiB", "slot 1 KrB offen\nslot 2 KaB offen\nslot 3 He7 offen\n", "He9"), true},
        ZiehenFall{"PikBubeZuSchwach",
                   bubeUndZehn("PiB", "slot 1 KrB offen\nslot 2 HeK offen\nslot 3 He7 offen\n", "HeA"), false},
        // Any other holding of the opponent: no.
        ZiehenFall{"AndereMaske",
                   herz("slot 1 KrB offen\nslot 2 PiB offen\nslot 3 He7 offen\n"
                        "slot 9 KaB offen\nslot 10 HeK offen\nslot 11 Kr7 offen\n"),
                   false}),
    [](const testing::TestParamInfo<ZiehenFall>& info) { return std::string(info.param.name); });

// Three tricks left: the mover's single trump and the Kreuz Ass and König
// against the opponent's Kreuz and his last covered card.
std::string vorweg(const std::string& verdeckt, const std::string& darauf = "Kr8") {
    return herz("slot 1 He7 offen\nslot 2 KrA offen\nslot 3 KrK offen\n"
                "slot 9 " +
                verdeckt + " verdeckt\nslot 25 " + darauf + " offen\nslot 10 Kr9 offen\n");
}

INSTANTIATE_TEST_SUITE_P(TrumpfVorweg, AusspielenTest,
                         testing::Values(test::Ausspielfall{"EinzelTrumpfVorweg", vorweg("Ka7"), trumpfVorweg, "He7"},
                                         test::Ausspielfall{"ImAusspielen", vorweg("Ka7"), ausspielen, "He7"},
                                         // The covered card is a trump: no.
                                         test::Ausspielfall{"VerdeckterTrumpf", vorweg("He8"), trumpfVorweg, "-"},
                                         // The covered card is of the suit left: no.
                                         test::Ausspielfall{"VerdeckteInDerFarbe", vorweg("Kr7"), trumpfVorweg, "-"},
                                         // Pik is shown too: only one side suit is empty.
                                         test::Ausspielfall{"NurEineFarbeLeer", vorweg("Ka7", "Pi8"), trumpfVorweg,
                                                            "-"}),
                         test::ausspielfallName);

// Karo: the mover's Ass against the opponent's 8 (what BesteFarbe leads).
// Pik: the mover's König and 7, Ass and Zehn covered with the opponent.
std::string koenigZuZweit(const std::string& karo) {
    return herz("slot 1 " + karo +
                " offen\nslot 2 Ka7 offen\nslot 3 PiK offen\nslot 4 Pi7 offen\nslot 5 Kr7 offen\nslot 6 Kr8 offen\n"
                "slot 9 Ka8 offen\nslot 10 Pi8 offen\nslot 11 PiA verdeckt\nslot 27 He7 offen\n"
                "slot 12 Pi10 verdeckt\nslot 28 He8 offen\n");
}

// Dame and 7 in Karo and Pik with one higher card out in each (Karo König,
// Pik König), and the Kreuz Ass for BesteFarbe. A third covered card of the
// opponent lies in slot 14.
std::string dameZuZweit(const std::string& verdeckt) {
    return herz("slot 1 KaD offen\nslot 2 Ka7 offen\nslot 3 PiD offen\nslot 4 Pi7 offen\nslot 5 KrA offen\n"
                "slot 6 Kr7 offen\nslot 7 Kr9 offen\nslot 24 KrB offen\nslot 8 He10 verdeckt\n"
                "slot 9 Ka8 offen\nslot 10 Pi8 offen\nslot 11 Kr8 offen\nslot 12 KaK verdeckt\nslot 28 He7 offen\n"
                "slot 13 PiK verdeckt\nslot 29 He8 offen\nslot 14 " +
                verdeckt + " verdeckt\nslot 30 He9 offen\n");
}

INSTANTIATE_TEST_SUITE_P(
    FarbeAnspielen, AusspielenTest,
    testing::Values(test::Ausspielfall{"KoenigWaehrendAssUndZehnDraussen", koenigZuZweit("KaA"), farbeAnspielen(16),
                                       "PiK"},
                    test::Ausspielfall{"KoenigImAusspielen", koenigZuZweit("KaA"), ausspielen, "PiK"},
                    // The best suit would bring only a König: not worth it.
                    test::Ausspielfall{"BesteFarbeOhneAss", koenigZuZweit("KaK"), farbeAnspielen(16), "-"},
                    // One higher card out in each of two suits: counted per suit, neither Dame goes.
                    test::Ausspielfall{"DameJeFarbeGezaehlt", dameZuZweit("HeD"), farbeAnspielen(8), "-"},
                    // The Pik Ass is out too: two higher Pik cards, the Pik Dame goes.
                    test::Ausspielfall{"DameZweiHoehereDraussen", dameZuZweit("PiA"), farbeAnspielen(8), "PiD"}),
    test::ausspielfallName);

INSTANTIATE_TEST_SUITE_P(
    TrumpfAbziehen, AusspielenTest,
    testing::Values(
        // Three higher trumps against two: draw them, with the Ass at the top of the run.
        test::Ausspielfall{"DreiGegenZwei",
                           herz("slot 1 HeK offen\nslot 2 He10 offen\nslot 3 HeA offen\nslot 4 Kr7 offen\n"
                                "slot 9 He7 offen\nslot 10 He8 offen\nslot 11 Kr8 offen\nslot 12 Pi7 offen\n"),
                           trumpfAbziehen, "HeA"},
        test::Ausspielfall{"ZuWenigHoehere",
                           herz("slot 1 He9 offen\nslot 2 HeA offen\nslot 3 Kr7 offen\n"
                                "slot 9 He7 offen\nslot 10 He8 offen\nslot 11 HeD offen\n"),
                           trumpfAbziehen, "-"},
        test::Ausspielfall{"GegnerOhneTrumpf",
                           herz("slot 1 HeK offen\nslot 2 HeA offen\nslot 3 Kr7 offen\n"
                                "slot 9 Kr8 offen\nslot 10 Pi8 offen\nslot 11 Pi7 offen\n"),
                           trumpfAbziehen, "-"},
        // Three tricks left, the opponent's last covered card the Herz Dame under
        // his 7: his lower card has no points, so the mover keeps his trumps and
        // leads the Kreuz 7.
        test::Ausspielfall{"LetzteVerdeckteErstFarbe",
                           herz("slot 1 HeA offen\nslot 2 HeK offen\nslot 3 Kr7 offen\n"
                                "slot 9 HeD verdeckt\nslot 25 He7 offen\nslot 10 Kr8 offen\n"),
                           trumpfAbziehen, "Kr7"},
        // The same with his Kreuz Ass open: draw the trump first.
        test::Ausspielfall{"LetzteVerdeckteTrumpfZuerst",
                           herz("slot 1 HeA offen\nslot 2 HeK offen\nslot 3 Kr7 offen\n"
                                "slot 9 HeD verdeckt\nslot 25 He7 offen\nslot 10 KrA offen\n"),
                           trumpfAbziehen, "HeA"},
        // Two tricks left: his covered Kreuz Ass outweighs his upper trump and the
        // mover's Kreuz cannot take it: no card.
        test::Ausspielfall{"ZweiSticheAssVerdeckt",
                           herz("slot 1 HeK offen\nslot 2 Kr7 offen\nslot 9 KrA verdeckt\nslot 25 He7 offen\n"),
                           trumpfAbziehen, "-"},
        test::Ausspielfall{"ZweiSticheNeunVerdeckt",
                           herz("slot 1 HeK offen\nslot 2 Kr7 offen\nslot 9 Kr9 verdeckt\nslot 25 He7 offen\n"),
                           trumpfAbziehen, "HeK"}),
    test::ausspielfallName);

// In a Grand all four suits are side suits and only the jacks are trump.
INSTANTIATE_TEST_SUITE_P(Grand, AusspielenTest,
                         testing::Values(
                             // Herz is a side suit: the lone Herz Zehn is caught.
                             test::Ausspielfall{"HerzIstSeitenfarbe",
                                                grand("slot 1 HeA offen\nslot 2 Kr7 offen\nslot 3 PiB offen\n"
                                                      "slot 9 He10 offen\nslot 10 Kr8 offen\nslot 11 KaB offen\n"),
                                                ausspielen, "HeA"},
                             // Two jacks above the opponent's one: step 9 draws it with the cheaper one.
                             test::Ausspielfall{"BubenAbziehen",
                                                grand("slot 1 KrB offen\nslot 2 HeB offen\nslot 3 Pi7 offen\n"
                                                      "slot 9 KaB offen\nslot 10 Pi8 offen\nslot 11 Kr7 offen\n"),
                                                ausspielen, "HeB"}),
                         test::ausspielfallName);

TEST(Ausspielen, TheFirstStepThatNamesACardWins) {
    // Both step 1 (the opponent's lone Kreuz Zehn) and step 4 (the mover's
    // trump Ass and Zehn with jacks out) would name a card.
    Computertisch t(herz("slot 1 HeA offen\nslot 2 He10 offen\nslot 3 KrA offen\n"
                         "slot 9 Kr10 offen\nslot 10 KrB verdeckt\nslot 26 He7 offen\nrest weg\n"));
    EXPECT_EQ(karteIn(t.st, t.cp.VolleTrumpfSichern()), "HeA");
    EXPECT_EQ(karteIn(t.st, t.cp.Ausspielen()), "KrA");
}

TEST(Ausspielen, EndsWithGivingACard) {
    // Nothing to catch, bring home, draw or uncover: step 14 gives the Pik 7
    // (the Kreuz Zehn would bring the opponent to 61).
    Computertisch t(herz("augen 45 0\nslot 1 Pi7 offen\nslot 2 Kr10 offen\nslot 3 Pi8 offen\n"
                         "slot 9 PiA offen\nslot 26 He10 offen\nslot 10 KrA verdeckt\nrest weg\n"));
    EXPECT_EQ(t.cp.BesteFarbe(), 0);
    EXPECT_EQ(karteIn(t.st, t.cp.Ausspielen()), "Pi7");
}

TEST(Ausspielen, DrawsTheVisitingOrderOfBesteFarbeOncePerLead) {
    // FarbeAnspielen asks BesteFarbe, and the chain asks it again at step 10.
    Computertisch t(koenigZuZweit("KaK") + "rest weg\n");
    t.zufall.naechste = {0.1, 0.1, 0.1};
    t.cp.Ausspielen();
    EXPECT_EQ(t.zufall.naechste.size(), 2u);
    // Asked on its own, every call draws.
    t.cp.BesteFarbe();
    t.cp.BesteFarbe();
    EXPECT_TRUE(t.zufall.naechste.empty());
}

TEST(Ausspielen, AFailingStepIsReportedEachTimeAndTheChainGoesOn) {
    // The mover's lone Pik; its 7 is marked as lying on a covered card though
    // it is a lower card, so giving a card reads below slot 1. BesteFarbe
    // (step 10) and step 14 both give a card: two reports, no card named, and
    // the cards set aside meanwhile are open again.
    Computertisch t(herz("slot 3 Pi7 offen\nslot 4 Pi8 offen\nslot 17 Pi9 offen\nslot 1 Kr7 verdeckt\n"
                         "slot 25 PiA offen\nslot 9 He7 verdeckt\nslot 10 Ka7 offen\nslot 11 Ka8 offen\nrest weg\n"));
    t.st.Aufgedeckt[t.slot("Pi7")] = 2;
    EXPECT_EQ(t.cp.Ausspielen(), 0);
    EXPECT_EQ(t.melder.nummern, (std::vector<int>{kIndexFehler, kIndexFehler}));
    EXPECT_EQ(t.st.KartenStatus[t.slot("Pi7")], kOffen);
}

} // namespace
} // namespace tarnolo
