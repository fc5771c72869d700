// Trumping when void: the five tactics that name a card, the tests
// NichtStechen and SpaeterStechen, Stechen and the row of the card choice
// that runs them. The human (1) has led a suit the computer (2) lacks; trump
// is Herz throughout, and the positions list the cards still in play.

#include "fixtures/computertisch.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace tarnolo {
namespace {

using test::Computertisch;
using test::karteIn;

struct Fall {
    const char* name;
    std::string stellung;
    std::function<int(Computertisch&)> frage;
    const char* erwartet; // card name, "-" for no card
};

/// In test output a case shows as its name.
void PrintTo(const Fall& f, std::ostream* os) {
    *os << f.name;
}

std::string fallName(const testing::TestParamInfo<Fall>& info) {
    return info.param.name;
}

class StechenTest : public testing::TestWithParam<Fall> {};

TEST_P(StechenTest, NamesTheExpectedCard) {
    const Fall& f = GetParam();
    Computertisch t("trumpf Herz\n" + f.stellung + "rest weg\n");
    const SlotTabelle vorher = t.st.KartenStatus;
    EXPECT_EQ(karteIn(t.st, f.frage(t)), f.erwartet);
    for (int s = 1; s <= kKarten; ++s) {
        EXPECT_EQ(t.st.KartenStatus[s], vorher[s]) << "slot " << s;
    }
    EXPECT_TRUE(t.melder.nummern.empty());
}

int stechenOffen(Computertisch& t) {
    return t.cp.StechenOffen();
}
int letztenTrumpfSpielen(Computertisch& t) {
    return t.cp.LetztenTrumpfSpielen();
}
int aufdeckendStechen(Computertisch& t) {
    return t.cp.AufdeckendStechen();
}
int trumpfVerwerten(Computertisch& t) {
    return t.cp.TrumpfVerwerten();
}
int einzelneAbwerfen(Computertisch& t) {
    return t.cp.EinzelneAbwerfen();
}
int stechen(Computertisch& t) {
    return t.cp.Stechen();
}
int karteWaehlen(Computertisch& t) {
    const int slot = t.cp.KarteWaehlen();
    return t.cp.zaehler().zufallskarten == 0 ? slot : 0;
}

// Nothing covered, one trump each: two tricks left.
const std::string kZweiSticheOffen = "stich 9\nslot 10 He7 offen\nslot 1 HeA offen\nslot 2 Kr7 offen\n";

INSTANTIATE_TEST_SUITE_P(StechenOffen, StechenTest,
                         testing::Values(
                             // The opponent's trump is worth less than the led König: trump it.
                             Fall{"ZweiSticheTrumpfen", "slot 9 PiK stich\n" + kZweiSticheOffen, stechenOffen, "HeA"},
                             // The opponent's König would fall under the Ass next trick anyway: give.
                             Fall{"ZweiSticheAbgeben",
                                  "stich 9\nslot 9 PiD stich\nslot 10 HeK offen\nslot 1 HeA offen\nslot 2 Kr7 offen\n",
                                  stechenOffen, "Kr7"},
                             Fall{"DreiSticheTrumpfen",
                                  "stich 9\nslot 9 PiA stich\nslot 10 He7 offen\nslot 11 Kr8 offen\n"
                                  "slot 1 HeA offen\nslot 2 Ka7 offen\nslot 3 Ka8 offen\n",
                                  stechenOffen, "HeA"},
                             // The card to give, the Karo 8, would draw the opponent's lower 7: keep it.
                             Fall{"DreiSticheGabeBehalten",
                                  "stich 9\nslot 9 Pi7 stich\nslot 10 He7 offen\nslot 11 Ka7 offen\n"
                                  "slot 1 HeA offen\nslot 2 Ka9 offen\nslot 3 Ka8 offen\n",
                                  stechenOffen, "-"},
                             // No trump against the mover's single one; he is weaker in Kreuz and
                             // the opponent alone shows Karo, with the Ass: give a card.
                             Fall{"GegenKeinenAbgeben",
                                  "stich 9\nslot 9 PiK stich\nslot 10 KaA offen\nslot 11 Kr10 offen\n"
                                  "slot 1 He7 offen\nslot 2 Kr7 offen\nslot 3 Kr8 offen\n",
                                  stechenOffen, "Kr7"},
                             Fall{"GegenKeinenTrumpfen",
                                  "stich 9\nslot 9 PiK stich\nslot 10 Ka7 offen\nslot 11 Kr10 offen\n"
                                  "slot 1 He7 offen\nslot 2 Kr7 offen\nslot 3 Kr8 offen\n",
                                  stechenOffen, "He7"},
                             Fall{"NochVerdeckt",
                                  "stich 25\nslot 25 PiK stich\nslot 9 Ka7 verdeckt\nslot 10 He7 offen\n"
                                  "slot 1 HeA offen\nslot 2 Kr7 offen\nslot 3 Kr8 offen\n",
                                  stechenOffen, "-"}),
                         fallName);

INSTANTIATE_TEST_SUITE_P(LetztenTrumpfSpielen, StechenTest,
                         testing::Values(Fall{"EinzigerTrumpf",
                                              "stich 9\nslot 9 PiK stich\nslot 10 Ka7 offen\nslot 11 Ka8 offen\n"
                                              "slot 1 He7 offen\nslot 2 Kr7 offen\nslot 3 Kr8 offen\n",
                                              letztenTrumpfSpielen, "He7"},
                                         Fall{"BeideZeigenKreuz",
                                              "stich 9\nslot 9 PiK stich\nslot 10 Ka7 offen\nslot 11 Kr9 offen\n"
                                              "slot 1 He7 offen\nslot 2 Kr7 offen\nslot 3 Kr8 offen\n",
                                              letztenTrumpfSpielen, "-"},
                                         Fall{"GegnerHatTrumpf",
                                              "stich 9\nslot 9 PiK stich\nslot 10 Ka7 offen\nslot 11 He8 offen\n"
                                              "slot 1 He7 offen\nslot 2 Kr7 offen\nslot 3 Kr8 offen\n",
                                              letztenTrumpfSpielen, "-"}),
                         fallName);

INSTANTIATE_TEST_SUITE_P(AufdeckendStechen, StechenTest,
                         testing::Values(
                             // The 7 lies on the mover's last covered card, the Kreuz Ass, which then catches the Zehn.
                             Fall{"AssUnterDerSieben",
                                  "stich 9\nslot 9 Pi9 stich\nslot 10 Kr10 offen\nslot 11 Ka7 offen\n"
                                  "slot 1 KrA verdeckt\nslot 17 He7 offen\nslot 2 Kr8 offen\n",
                                  aufdeckendStechen, "He7"},
                             Fall{"VerdeckteZuSchwach",
                                  "stich 9\nslot 9 Pi9 stich\nslot 10 Kr10 offen\nslot 11 Ka7 offen\n"
                                  "slot 1 Kr9 verdeckt\nslot 17 He7 offen\nslot 2 Kr8 offen\n",
                                  aufdeckendStechen, "-"},
                             Fall{"GegnerOhneDieFarbe",
                                  "stich 9\nslot 9 Pi9 stich\nslot 10 Ka10 offen\nslot 11 Ka7 offen\n"
                                  "slot 1 KrA verdeckt\nslot 17 He7 offen\nslot 2 Kr8 offen\n",
                                  aufdeckendStechen, "-"}),
                         fallName);

INSTANTIATE_TEST_SUITE_P(TrumpfVerwerten, StechenTest,
                         testing::Values(
                             // Both of the mover's trumps would fall under the two jacks: bank the Zehn now.
                             Fall{"ZweiBubenDarueber",
                                  "stich 9\nslot 9 Pi7 stich\nslot 10 KrB offen\nslot 11 PiB offen\n"
                                  "slot 1 He10 offen\nslot 2 He7 offen\nslot 3 Ka7 offen\n",
                                  trumpfVerwerten, "He10"},
                             Fall{"NurEinBubeDarueber",
                                  "stich 9\nslot 9 Pi7 stich\nslot 10 KrB offen\nslot 11 He8 offen\n"
                                  "slot 1 He10 offen\nslot 2 He7 offen\nslot 3 Ka7 offen\n",
                                  trumpfVerwerten, "-"}),
                         fallName);

INSTANTIATE_TEST_SUITE_P(
    EinzelneAbwerfen, StechenTest,
    testing::Values(
        // The lone Kreuz 7 would later fall to the opponent's open Ass.
        Fall{"SiebenUnterDemAss",
             "stich 9\nslot 9 Pi7 stich\nslot 10 KrA offen\nslot 11 He7 offen\n"
             "slot 1 HeA offen\nslot 2 Kr7 offen\nslot 3 Ka9 offen\n",
             einzelneAbwerfen, "Kr7"},
        // The Ass lies on a covered card: taking with it uncovers one for the opponent.
        Fall{"AssLiegtAufVerdeckter",
             "stich 9\nslot 9 Pi7 stich\nslot 10 Ka8 verdeckt\nslot 26 KrA offen\nslot 11 He7 offen\n"
             "slot 1 HeA offen\nslot 2 Kr7 offen\nslot 3 Ka9 offen\nslot 4 Ka10 offen\n",
             einzelneAbwerfen, "-"},
        Fall{"GelegteGleichViel",
             "stich 9\nslot 9 PiA stich\nslot 10 KrA offen\nslot 11 He7 offen\n"
             "slot 1 HeA offen\nslot 2 Kr7 offen\nslot 3 Ka9 offen\n",
             einzelneAbwerfen, "-"}),
    fallName);

// The opponent shows the Herz 7 and the Karo 7, the mover trump Ass, Karo 9 and 8.
const std::string kSiebenGelegt = "slot 10 Kr8 verdeckt\nslot 26 He7 offen\nslot 11 Ka7 offen\n"
                                  "slot 1 Kr7 verdeckt\nslot 17 HeA offen\nslot 2 Ka9 offen\nslot 3 Ka8 offen\n";
// Three tricks left, both still with a covered card; every trump shows.
const std::string kDreiSticheMitOben = "stich 9\nslot 9 PiD stich\nslot 26 He7 offen\n"
                                       "slot 1 Kr7 verdeckt\nslot 17 HeA offen\nslot 2 Ka8 offen\n";

INSTANTIATE_TEST_SUITE_P(
    Stechen, StechenTest,
    testing::Values(
        // A side-suit Ass led, the mover shows Kreuz jack, Ass and 7: the Ass banks most.
        Fall{"AssAufAss",
             "stich 9\nslot 9 PiA stich\nslot 10 Pi7 offen\nslot 11 Pi8 offen\nslot 12 Ka7 offen\n"
             "slot 13 Ka8 offen\nslot 14 Kr9 offen\n"
             "slot 1 Kr7 verdeckt\nslot 17 KrB offen\nslot 2 Kr8 verdeckt\nslot 18 HeA offen\n"
             "slot 3 Ka9 verdeckt\nslot 19 He7 offen\n",
             stechen, "HeA"},
        // The Ass is the best trump in play and the richest: the König (second)
        // for the beginner; the Profi's third, the 9, makes way for the 7.
        Fall{"EinsteigerZweithoechste",
             "staerke 1\nstich 9\nslot 9 PiA stich\nslot 10 He8 verdeckt\nslot 26 Kr7 offen\nslot 11 Kr8 offen\n"
             "slot 1 HeA offen\nslot 2 HeK offen\nslot 3 He9 offen\nslot 4 He7 offen\n",
             stechen, "HeK"},
        Fall{"ProfiDritthoechste",
             "staerke 2\nstich 9\nslot 9 PiA stich\nslot 10 He8 verdeckt\nslot 26 Kr7 offen\nslot 11 Kr8 offen\n"
             "slot 1 HeA offen\nslot 2 HeK offen\nslot 3 He9 offen\nslot 4 He7 offen\n",
             stechen, "He7"},
        // The opponent's Karo jack and Zehn are worth drawing: the Ass stays
        // home, and the Pik jack with it.
        Fall{"AssBleibtFuersZiehen",
             "stich 9\nslot 9 KaA stich\nslot 10 KaB offen\nslot 11 He10 offen\nslot 12 Kr7 offen\n"
             "slot 1 HeA offen\nslot 2 PiB offen\nslot 3 He8 offen\nslot 4 He7 offen\n",
             stechen, "He7"},
        Fall{"NichtsZuZiehen",
             "stich 9\nslot 9 KaA stich\nslot 10 KaB offen\nslot 11 HeK offen\nslot 12 Kr7 offen\n"
             "slot 1 HeA offen\nslot 2 PiB offen\nslot 3 He8 offen\nslot 4 He7 offen\n",
             stechen, "HeA"},
        // The opponent's Kreuz jack stands above the mover's jacks: the 7, not a jack.
        Fall{"BubeUnterDemKreuzBuben",
             "stich 9\nslot 9 PiA stich\nslot 10 PiB verdeckt\nslot 26 KrB offen\nslot 11 Ka7 offen\n"
             "slot 1 HeB offen\nslot 2 KaB offen\nslot 3 He7 offen\nslot 4 Kr7 offen\n",
             stechen, "He7"},
        Fall{"BubeBeiDreiKarten",
             "stich 9\nslot 9 PiA stich\nslot 10 PiB verdeckt\nslot 26 KrB offen\n"
             "slot 1 HeB offen\nslot 2 KaB offen\nslot 3 He7 offen\n",
             stechen, "KaB"},
        // The opponent's trumps can be drawn: trump with the lowest.
        Fall{"TrumpfAbziehen",
             "stich 9\nslot 9 PiA stich\nslot 10 He8 offen\nslot 11 Ka7 offen\n"
             "slot 1 HeA offen\nslot 2 KrB offen\nslot 3 He7 offen\n",
             stechen, "He7"},
        // One trump more than the opponent, the König lies on nothing and the
        // Karo Ass is worth giving: trump with the upper 7 and uncover a card.
        Fall{"ObenStattKoenig",
             "stich 9\nslot 9 PiA stich\nslot 10 HeA offen\nslot 11 Pi7 offen\nslot 12 Pi8 offen\n"
             "slot 1 Kr7 verdeckt\nslot 17 He7 offen\nslot 2 HeK offen\nslot 3 KaA offen\n",
             stechen, "He7"},
        // The same without an upper trump: the König, not no card at all.
        Fall{"OhneObenTrumpf",
             "stich 9\nslot 9 PiA stich\nslot 10 HeA offen\nslot 11 Pi7 offen\n"
             "slot 1 He7 offen\nslot 2 HeK offen\nslot 3 KaA offen\n",
             stechen, "HeK"}),
    fallName);

// The whole choice through the trumping row.
INSTANTIATE_TEST_SUITE_P(
    KarteWaehlen, StechenTest,
    testing::Values(Fall{"ZweiSticheTrumpfen", "slot 9 PiK stich\n" + kZweiSticheOffen, karteWaehlen, "HeA"},
                    Fall{"ZweiSticheAbgeben",
                         "stich 9\nslot 9 PiD stich\nslot 10 HeK offen\nslot 1 HeA offen\nslot 2 Kr7 offen\n",
                         karteWaehlen, "Kr7"},
                    Fall{"AufdeckendStechen",
                         "stich 9\nslot 9 Pi9 stich\nslot 10 Kr10 offen\nslot 11 Ka7 offen\n"
                         "slot 1 KrA verdeckt\nslot 17 He7 offen\nslot 2 Kr8 offen\n",
                         karteWaehlen, "He7"},
                    Fall{"TrumpfVerwerten",
                         "stich 9\nslot 9 Pi7 stich\nslot 10 KrB offen\nslot 11 PiB offen\n"
                         "slot 1 He10 offen\nslot 2 He7 offen\nslot 3 Ka7 offen\n",
                         karteWaehlen, "He10"},
                    // A led 7 on nothing, the mover the stronger everywhere: give the Karo 8, keep the Ass.
                    Fall{"SiebenNichtStechen", "stich 9\nslot 9 Pi7 stich\n" + kSiebenGelegt, karteWaehlen, "Ka8"},
                    Fall{"DameStechen", "stich 9\nslot 9 PiD stich\n" + kSiebenGelegt, karteWaehlen, "HeA"},
                    // Give now, trump with the upper Ass later.
                    Fall{"SpaeterStechen", kDreiSticheMitOben + "slot 10 Pi8 verdeckt\n", karteWaehlen, "Ka8"},
                    Fall{"ZweiKreuzVerborgen", kDreiSticheMitOben + "slot 10 Kr8 verdeckt\n", karteWaehlen, "HeA"},
                    Fall{"AssAufAss",
                         "stich 9\nslot 9 PiA stich\nslot 10 Pi7 offen\nslot 11 Pi8 offen\nslot 12 Ka7 offen\n"
                         "slot 13 Ka8 offen\nslot 14 Kr9 offen\n"
                         "slot 1 Kr7 verdeckt\nslot 17 KrB offen\nslot 2 Kr8 verdeckt\nslot 18 HeA offen\n"
                         "slot 3 Ka9 verdeckt\nslot 19 He7 offen\n",
                         karteWaehlen, "HeA"},
                    Fall{"OhneObenTrumpf",
                         "stich 9\nslot 9 PiA stich\nslot 10 HeA offen\nslot 11 Pi7 offen\n"
                         "slot 1 He7 offen\nslot 2 HeK offen\nslot 3 KaA offen\n",
                         karteWaehlen, "HeK"}),
    fallName);

// The two tests that decide between giving a card and trumping.
struct Frage {
    const char* name;
    std::string stellung;
    bool nichtStechen;
    bool spaeterStechen;
};

/// In test output a case shows as its name.
void PrintTo(const Frage& f, std::ostream* os) {
    *os << f.name;
}

class StechenOderNicht : public testing::TestWithParam<Frage> {};

TEST_P(StechenOderNicht, AnswersBothTests) {
    const Frage& f = GetParam();
    Computertisch t("trumpf Herz\n" + f.stellung + "rest weg\n");
    EXPECT_EQ(t.cp.NichtStechen(), f.nichtStechen);
    EXPECT_EQ(t.cp.SpaeterStechen(), f.spaeterStechen);
    EXPECT_TRUE(t.melder.nummern.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Tests, StechenOderNicht,
    testing::Values(Frage{"SiebenAufNichts", "stich 9\nslot 9 Pi7 stich\n" + kSiebenGelegt, true, false},
                    Frage{"DameAufNichts", "stich 9\nslot 9 PiD stich\n" + kSiebenGelegt, false, false},
                    // The opponent's Karo König beats the mover's Karo cards.
                    Frage{"GegnerStaerkerInKaro",
                          "stich 9\nslot 9 Pi7 stich\nslot 10 Kr8 verdeckt\nslot 26 He7 offen\nslot 11 KaK offen\n"
                          "slot 1 Kr7 verdeckt\nslot 17 HeA offen\nslot 2 Ka9 offen\nslot 3 Ka8 offen\n",
                          false, false},
                    // The led 7 uncovered a card; the opponent's lone Kreuz Zehn can be
                    // caught while a Kreuz card is unseen and he keeps covered cards.
                    Frage{"BlankeZehnNochFangen",
                          "stich 25\nslot 25 Pi7 stich\nslot 9 Kr8 verdeckt\nslot 10 He8 verdeckt\nslot 26 Kr10 offen\n"
                          "slot 11 He7 offen\n"
                          "slot 1 HeA offen\nslot 2 KrA offen\nslot 3 Ka9 offen\nslot 4 Ka7 offen\nslot 5 Kr7 offen\n",
                          false, false},
                    Frage{"BlankeZehnAllesGesehen",
                          "stich 25\nslot 25 Pi7 stich\nslot 9 Ka8 verdeckt\nslot 10 He8 verdeckt\nslot 26 Kr10 offen\n"
                          "slot 11 He7 offen\n"
                          "slot 1 HeA offen\nslot 2 KrA offen\nslot 3 Ka9 offen\nslot 4 Ka7 offen\nslot 5 Kr7 offen\n",
                          true, false},
                    Frage{"DreiSticheMitObenTrumpf", kDreiSticheMitOben + "slot 10 Pi8 verdeckt\n", false, true},
                    Frage{"DreiSticheZweiKreuzVerborgen", kDreiSticheMitOben + "slot 10 Kr8 verdeckt\n", false, false},
                    Frage{"DreiSticheOhneObenTrumpf",
                          "stich 9\nslot 9 PiD stich\nslot 10 Pi8 verdeckt\nslot 26 He7 offen\n"
                          "slot 1 HeA offen\nslot 2 Kr7 verdeckt\nslot 18 Ka8 offen\n",
                          false, false}),
    [](const testing::TestParamInfo<Frage>& info) { return std::string(info.param.name); });

} // namespace
} // namespace tarnolo
