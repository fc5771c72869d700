// Following suit: Uebernehmen with ZweiteReicht, VollUebernehmen,
// FarbeUebernehmen, AufdeckendBedienen, KoenigVorDame and the three rows of
// the card choice that run them. The human (1) has led, the computer (2)
// answers; the positions list the cards still in play.

#include "fixtures/computertisch.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace tarnolo {
namespace {

using test::Computertisch;
using test::karteIn;

constexpr int kPik = 3;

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

class BedienenTest : public testing::TestWithParam<Fall> {};

TEST_P(BedienenTest, NamesTheExpectedCard) {
    const Fall& f = GetParam();
    Computertisch t(f.stellung + "rest weg\n");
    const SlotTabelle vorher = t.st.KartenStatus;
    EXPECT_EQ(karteIn(t.st, f.frage(t)), f.erwartet);
    for (int s = 1; s <= kKarten; ++s) {
        EXPECT_EQ(t.st.KartenStatus[s], vorher[s]) << "slot " << s;
    }
    EXPECT_TRUE(t.melder.nummern.empty());
}

std::string herz(const std::string& zeilen) {
    return "trumpf Herz\n" + zeilen;
}

int uebernehmen(Computertisch& t) {
    return t.cp.Uebernehmen();
}
int vollUebernehmen(Computertisch& t) {
    return t.cp.VollUebernehmen();
}
int farbeUebernehmen(Computertisch& t) {
    return t.cp.FarbeUebernehmen();
}
int aufdeckendBedienen(Computertisch& t) {
    return t.cp.AufdeckendBedienen();
}
int koenigVorDame(Computertisch& t) {
    return t.cp.KoenigVorDame(kPik);
}
int karteWaehlen(Computertisch& t) {
    const int slot = t.cp.KarteWaehlen();
    return t.cp.zaehler().zufallskarten == 0 ? slot : 0;
}

INSTANTIATE_TEST_SUITE_P(
    Uebernehmen, BedienenTest,
    testing::Values(
        // Ass, König, 8 against Zehn and Dame: the König takes the 7, the Ass waits for the Zehn.
        Fall{"KoenigNichtAss",
             herz("stich 9\nslot 9 Pi7 stich\nslot 10 Pi10 offen\nslot 11 PiD offen\n"
                  "slot 1 PiA offen\nslot 2 PiK offen\nslot 3 Pi8 offen\n"),
             uebernehmen, "PiK"},
        Fall{"AssZehnKoenig",
             herz("stich 9\nslot 9 Pi7 stich\nslot 10 PiD offen\nslot 11 Pi8 offen\n"
                  "slot 1 PiA offen\nslot 2 Pi10 offen\nslot 3 PiK offen\n"),
             uebernehmen, "-"},
        // Trump led, the opponent shows no further trump: nothing to overtake.
        Fall{"GegnerOhneTrumpf",
             herz("stich 9\nslot 9 He9 stich\nslot 10 Pi7 offen\nslot 11 Pi8 offen\n"
                  "slot 1 KrB offen\nslot 2 He7 offen\nslot 3 Ka7 offen\n"),
             uebernehmen, "-"},
        // The cheapest card that wins: the 9, since the Dame is gone below the opponent's König.
        Fall{"BilligsterStecher",
             herz("stich 25\nslot 25 He8 stich\nslot 9 Kr7 verdeckt\nslot 10 HeK offen\nslot 11 Pi7 offen\n"
                  "slot 1 HeA offen\nslot 2 He9 offen\nslot 3 Ka7 offen\nslot 4 Ka8 offen\n"),
             uebernehmen, "He9"},
        // The Ass lies covered with the opponent: the König's 8 takes only a
        // led card that uncovered nothing.
        Fall{"HoehereVerdecktGelegtAufVerdeckter",
             herz("stich 25\nslot 25 Pi7 stich\nslot 9 PiA verdeckt\nslot 10 PiD offen\nslot 11 Ka9 offen\n"
                  "slot 1 PiK offen\nslot 2 Pi8 offen\nslot 3 Kr7 offen\nslot 4 Kr8 offen\n"),
             uebernehmen, "-"},
        Fall{"HoehereVerdecktGelegtAufNichts",
             herz("stich 9\nslot 9 Pi7 stich\nslot 10 PiA verdeckt\nslot 26 PiD offen\nslot 11 Ka9 offen\n"
                  "slot 1 PiK offen\nslot 2 Pi8 offen\nslot 3 Kr7 offen\nslot 4 Kr8 offen\n"),
             uebernehmen, "Pi8"},
        // Two tricks left, two trumps: the Zehn takes the Dame, the Ass the König after it.
        Fall{"ZweiSticheZweiTruempfe",
             herz("stich 9\nslot 9 HeD stich\nslot 10 HeK offen\nslot 1 HeA offen\nslot 2 He10 offen\n"), uebernehmen,
             "He10"},
        Fall{"ZweiSticheGelegteMehrWert",
             herz("stich 9\nslot 9 HeK stich\nslot 10 HeD offen\nslot 1 HeA offen\nslot 2 He10 offen\n"), uebernehmen,
             "HeA"}),
    fallName);

INSTANTIATE_TEST_SUITE_P(VollUebernehmen, BedienenTest,
                         testing::Values(
                             // The Kreuz jack cannot be beaten and the trick holds no points: the 7 goes, and loses.
                             Fall{"SiebenStattKreuzBube",
                                  herz("stich 9\nslot 9 He9 stich\nslot 10 Pi7 offen\nslot 11 Pi8 offen\n"
                                       "slot 1 KrB offen\nslot 2 He7 offen\nslot 3 Ka7 offen\n"),
                                  vollUebernehmen, "He7"},
                             Fall{"MitDemAss",
                                  herz("stich 9\nslot 9 He7 stich\nslot 10 HeK offen\nslot 11 Pi7 offen\n"
                                       "slot 1 HeA offen\nslot 2 He8 offen\nslot 3 Ka7 offen\n"),
                                  vollUebernehmen, "HeA"},
                             // Without the Kreuz jack the mover no longer beats the Pik jack: the 9 takes the 7.
                             Fall{"BubeWirdGebraucht",
                                  herz("stich 9\nslot 9 He7 stich\nslot 10 PiB offen\nslot 11 Pi7 offen\n"
                                       "slot 1 KrB offen\nslot 2 He9 offen\nslot 3 Ka7 offen\n"),
                                  vollUebernehmen, "He9"},
                             // A led jack is worth as much as any card of the mover's.
                             Fall{"GelegteWertvoller",
                                  herz("stich 9\nslot 9 HeB stich\nslot 10 Pi8 offen\nslot 11 Pi7 offen\n"
                                       "slot 1 KrB offen\nslot 2 He7 offen\nslot 3 Ka7 offen\n"),
                                  vollUebernehmen, "-"}),
                         fallName);

INSTANTIATE_TEST_SUITE_P(
    FarbeUebernehmen, BedienenTest,
    testing::Values(
        // Only the Ass beats the 9; it waits for the Zehn and the 7 ducks.
        Fall{"Ducken",
             herz("stich 9\nslot 9 Pi9 stich\nslot 10 Pi10 offen\nslot 11 PiD offen\n"
                  "slot 1 PiA offen\nslot 2 Pi7 offen\nslot 3 Ka7 offen\n"),
             farbeUebernehmen, "Pi7"},
        // The 8 beats the 7 as well; it takes the trick and the Ass waits.
        Fall{"MitDerZweiten",
             herz("stich 9\nslot 9 Pi7 stich\nslot 10 Pi10 offen\nslot 11 He7 offen\n"
                  "slot 1 PiA offen\nslot 2 Pi8 offen\nslot 3 Ka7 offen\n"),
             farbeUebernehmen, "Pi8"},
        // König and 7 (Ass and Zehn gone) against Dame and 8, with a lone
        // Kreuz Zehn of the opponent's under the mover's Ass: no duck.
        Fall{"BlankeZehnAnderswo",
             herz("stich 9\nslot 9 Pi9 stich\nslot 10 PiD offen\nslot 11 Pi8 offen\nslot 12 Kr10 offen\n"
                  "slot 1 PiK offen\nslot 2 Pi7 offen\nslot 3 KrA offen\nslot 4 Ka7 offen\n"),
             farbeUebernehmen, "-"},
        Fall{"OhneBlankeZehn",
             herz("stich 9\nslot 9 Pi9 stich\nslot 10 PiD offen\nslot 11 Pi8 offen\nslot 12 Kr9 offen\n"
                  "slot 1 PiK offen\nslot 2 Pi7 offen\nslot 3 KrA offen\nslot 4 Ka7 offen\n"),
             farbeUebernehmen, "Pi7"},
        // Three tricks left: the Ass would uncover a card while the opponent's
        // single Zehn lies on nothing.
        Fall{"DreiSticheZehnLiegtAufNichts",
             herz("stich 9\nslot 9 Pi9 stich\nslot 10 Pi10 offen\nslot 11 Ka7 offen\n"
                  "slot 1 Kr7 verdeckt\nslot 17 PiA offen\nslot 2 Pi7 offen\n"),
             farbeUebernehmen, "-"},
        Fall{"DreiSticheZehnLiegtAufVerdeckter",
             herz("stich 9\nslot 9 Pi9 stich\nslot 10 Ka7 verdeckt\nslot 26 Pi10 offen\n"
                  "slot 1 Kr7 verdeckt\nslot 17 PiA offen\nslot 2 Pi7 offen\n"),
             farbeUebernehmen, "Pi7"},
        // The Zehn is never given while the Ass is still in play, here the mover's own covered Ass.
        Fall{"NieDieZehnVorDemAss",
             herz("stich 9\nslot 9 Pi7 stich\nslot 10 PiD offen\nslot 11 Ka7 offen\n"
                  "slot 1 PiA verdeckt\nslot 17 Pi10 offen\nslot 2 Kr7 offen\n"),
             farbeUebernehmen, "-"},
        Fall{"ZehnNachDemAss",
             herz("stich 9\nslot 9 Pi7 stich\nslot 10 PiD offen\nslot 11 Ka7 offen\n"
                  "slot 1 Kr8 verdeckt\nslot 17 Pi10 offen\nslot 2 Kr7 offen\n"),
             farbeUebernehmen, "Pi10"},
        // Ass and Zehn still beat the opponent's König: duck with the 7.
        Fall{"AndereReichen",
             herz("stich 9\nslot 9 Pi9 stich\nslot 10 PiK offen\nslot 11 Pi8 offen\n"
                  "slot 1 PiA offen\nslot 2 Pi10 offen\nslot 3 Pi7 offen\n"),
             farbeUebernehmen, "Pi7"},
        // Two cards more than the opponent: no duck.
        Fall{"AndereReichenZuLang",
             herz("stich 9\nslot 9 Pi9 stich\nslot 10 PiK offen\nslot 11 Pi8 offen\nslot 12 Ka7 offen\n"
                  "slot 1 PiA offen\nslot 2 Pi10 offen\nslot 3 PiD offen\nslot 4 Pi7 offen\n"),
             farbeUebernehmen, "-"},
        // A led Dame against Ass and 7, the opponent showing König and 8: the Ass takes it.
        Fall{"DameGegenAssUndSieben",
             herz("stich 9\nslot 9 PiD stich\nslot 10 PiK offen\nslot 11 Pi8 offen\n"
                  "slot 1 PiA offen\nslot 2 Pi7 offen\nslot 3 Ka7 offen\n"),
             farbeUebernehmen, "-"},
        // The led card is worth as much as the opponent's best card of the suit.
        Fall{"GelegteWertvoller",
             herz("stich 9\nslot 9 PiK stich\nslot 10 PiD offen\nslot 11 Ka7 offen\n"
                  "slot 1 PiA offen\nslot 2 Pi7 offen\nslot 3 Kr7 offen\n"),
             farbeUebernehmen, "-"}),
    fallName);

INSTANTIATE_TEST_SUITE_P(
    AufdeckendBedienen, BedienenTest,
    testing::Values(
        // Only Pik and no trump: the 7 lies on nothing, the König uncovers a card.
        Fall{"KoenigDeckt",
             herz("stich 9\nslot 9 PiA stich\nslot 10 He7 offen\nslot 11 He8 offen\nslot 12 Ka7 offen\n"
                  "slot 2 Pi7 offen\nslot 17 PiK offen\nslot 1 Kr7 verdeckt\nslot 3 Pi8 offen\n"),
             aufdeckendBedienen, "PiK"},
        Fall{"AllesLiegtAufNichts",
             herz("stich 9\nslot 9 PiA stich\nslot 10 He7 offen\nslot 11 He8 offen\n"
                  "slot 1 Pi7 offen\nslot 2 PiK offen\nslot 3 Pi8 offen\n"),
             aufdeckendBedienen, "-"},
        Fall{"MitTrumpf",
             herz("stich 9\nslot 9 PiA stich\nslot 10 Ka8 offen\nslot 11 Ka9 offen\nslot 12 Ka7 offen\n"
                  "slot 2 Pi7 offen\nslot 17 PiK offen\nslot 1 Kr7 verdeckt\nslot 3 He7 offen\n"),
             aufdeckendBedienen, "-"},
        Fall{"ZweiSeitenfarben",
             herz("stich 9\nslot 9 PiA stich\nslot 10 He7 offen\nslot 11 He8 offen\n"
                  "slot 2 Ka7 offen\nslot 17 PiK offen\nslot 1 Kr7 verdeckt\n"),
             aufdeckendBedienen, "-"},
        // The opponent's single Pik card would itself uncover a card.
        Fall{"GegnerKarteLiegtAufVerdeckter",
             herz("stich 9\nslot 9 PiA stich\nslot 10 He7 verdeckt\nslot 26 PiD offen\nslot 11 He8 offen\n"
                  "slot 2 Pi7 offen\nslot 17 PiK offen\nslot 1 Kr7 verdeckt\nslot 3 Pi8 offen\n"),
             aufdeckendBedienen, "-"},
        Fall{"GegnerZweiKarten",
             herz("stich 9\nslot 9 PiA stich\nslot 10 PiD offen\nslot 11 Pi9 offen\nslot 12 He8 offen\n"
                  "slot 2 Pi7 offen\nslot 17 PiK offen\nslot 1 Kr7 verdeckt\nslot 3 Pi8 offen\n"),
             aufdeckendBedienen, "-"},
        // Three tricks left and a Pik card besides the led one still covered: wait.
        Fall{"DreiSticheNochPikVerdeckt",
             herz("stich 9\nslot 9 PiA stich\nslot 10 PiD offen\nslot 11 He8 offen\n"
                  "slot 2 Pi7 offen\nslot 17 Pi8 offen\nslot 1 Pi9 verdeckt\n"),
             aufdeckendBedienen, "-"},
        Fall{"DreiSticheKeinPikVerdeckt",
             herz("stich 9\nslot 9 PiA stich\nslot 10 PiD offen\nslot 11 He8 offen\n"
                  "slot 2 Pi7 offen\nslot 17 Pi8 offen\nslot 1 Kr7 verdeckt\n"),
             aufdeckendBedienen, "Pi8"}),
    fallName);

INSTANTIATE_TEST_SUITE_P(
    KoenigVorDame, BedienenTest,
    testing::Values(Fall{"KoenigObenDameUnten",
                         herz("stich 9\nslot 9 PiA stich\nslot 10 Pi10 offen\nslot 11 Ka7 offen\nslot 12 Ka8 offen\n"
                              "slot 1 Pi7 verdeckt\nslot 17 PiK offen\nslot 2 PiD offen\nslot 3 He7 offen\n"),
                         koenigVorDame, "PiK"},
                    Fall{"DameOben",
                         herz("stich 9\nslot 9 PiA stich\nslot 10 Pi10 offen\nslot 11 Ka7 offen\nslot 12 Ka8 offen\n"
                              "slot 1 Pi7 verdeckt\nslot 17 PiD offen\nslot 2 PiK offen\nslot 3 He7 offen\n"),
                         koenigVorDame, "-"},
                    // Every Pik card besides the led Ass lies open.
                    Fall{"NichtsMehrVerdeckt",
                         herz("stich 9\nslot 9 PiA stich\nslot 10 Pi10 offen\nslot 11 Ka7 offen\nslot 12 Ka8 offen\n"
                              "slot 1 Kr7 verdeckt\nslot 17 PiK offen\nslot 2 PiD offen\nslot 3 He7 offen\n"),
                         koenigVorDame, "-"},
                    Fall{"GegnerNichtHoeher",
                         herz("stich 9\nslot 9 PiA stich\nslot 10 Pi9 offen\nslot 11 Ka7 offen\nslot 12 Ka8 offen\n"
                              "slot 1 Pi7 verdeckt\nslot 17 PiK offen\nslot 2 PiD offen\nslot 3 He7 offen\n"),
                         koenigVorDame, "-"}),
    fallName);

// The whole choice through the three following rows.
INSTANTIATE_TEST_SUITE_P(
    KarteWaehlen, BedienenTest,
    testing::Values(Fall{"FarbeKoenigNichtAss",
                         herz("stich 9\nslot 9 Pi7 stich\nslot 10 Pi10 offen\nslot 11 PiD offen\n"
                              "slot 1 PiA offen\nslot 2 PiK offen\nslot 3 Pi8 offen\n"),
                         karteWaehlen, "PiK"},
                    // Nothing names a card before the last step: the Ass.
                    Fall{"FarbeAssZehnKoenig",
                         herz("stich 9\nslot 9 Pi7 stich\nslot 10 PiD offen\nslot 11 Pi8 offen\n"
                              "slot 1 PiA offen\nslot 2 Pi10 offen\nslot 3 PiK offen\n"),
                         karteWaehlen, "PiA"},
                    // FarbeUebernehmen refuses to duck; Uebernehmen takes with the König.
                    Fall{"FarbeUebernehmenDanach",
                         herz("stich 9\nslot 9 Pi9 stich\nslot 10 PiD offen\nslot 11 Pi8 offen\nslot 12 Kr10 offen\n"
                              "slot 1 PiK offen\nslot 2 Pi7 offen\nslot 3 KrA offen\nslot 4 Ka7 offen\n"),
                         karteWaehlen, "PiK"},
                    Fall{"FarbeDameGegenAss",
                         herz("stich 9\nslot 9 PiD stich\nslot 10 PiK offen\nslot 11 Pi8 offen\n"
                              "slot 1 PiA offen\nslot 2 Pi7 offen\nslot 3 Ka7 offen\n"),
                         karteWaehlen, "PiA"},
                    Fall{"TrumpfSiebenVerliert",
                         herz("stich 9\nslot 9 He9 stich\nslot 10 Pi7 offen\nslot 11 Pi8 offen\n"
                              "slot 1 KrB offen\nslot 2 He7 offen\nslot 3 Ka7 offen\n"),
                         karteWaehlen, "He7"},
                    Fall{"TrumpfBilligsterStecher",
                         herz("stich 25\nslot 25 He8 stich\nslot 9 Kr7 verdeckt\nslot 10 HeK offen\nslot 11 Pi7 offen\n"
                              "slot 1 HeA offen\nslot 2 He9 offen\nslot 3 Ka7 offen\nslot 4 Ka8 offen\n"),
                         karteWaehlen, "He9"},
                    Fall{"BedienenAufdeckend",
                         herz("stich 9\nslot 9 PiA stich\nslot 10 He7 offen\nslot 11 He8 offen\nslot 12 Ka7 offen\n"
                              "slot 2 Pi7 offen\nslot 17 PiK offen\nslot 1 Kr7 verdeckt\nslot 3 Pi8 offen\n"),
                         karteWaehlen, "PiK"},
                    Fall{"BedienenKoenigVorDame",
                         herz("stich 9\nslot 9 PiA stich\nslot 10 Pi10 offen\nslot 11 Ka7 offen\nslot 12 Ka8 offen\n"
                              "slot 1 Pi7 verdeckt\nslot 17 PiK offen\nslot 2 PiD offen\nslot 3 He7 offen\n"),
                         karteWaehlen, "PiK"},
                    // Every card lies on nothing: the weakest.
                    Fall{"BedienenNiedrigste",
                         herz("stich 9\nslot 9 PiA stich\nslot 10 He7 offen\nslot 11 He8 offen\n"
                              "slot 1 Pi8 offen\nslot 2 PiK offen\nslot 3 Pi7 offen\n"),
                         karteWaehlen, "Pi7"}),
    fallName);

} // namespace
} // namespace tarnolo
