/*
 * StellungLesen turns a position text, one keyword per line, into a game state and its options,
 * and derives what the text leaves out: the trick count from the cards gone, the leader and the
 * mover from the stich line, trump groups, owners and the cards behind unlisted slots. The tests
 * first read whole positions and check those derived fields. They then feed broken texts one at a
 * time and expect a StellungFehler that names the line at fault and quotes the part in error. Line
 * order is free, and blank lines and '#' comments still count toward line numbers.
 */
#include "flow/stellung.h"

#include <gtest/gtest.h>

#include <string>

namespace tarnolo {
namespace {

// Mid-game, Herz trump, the human has led the Pik 9 from an upper slot.
const std::string kMitte = R"(# a position after twelve tricks
trumpf Herz
vorhand 2
augen 40 50
stiche 5 7
stich 26
option Schneider 0
option Spieler1 Anna Maria
slot 17 HeA offen
slot 1 Pi7 verdeckt
slot 2 Ka10 offen
slot 3 KaK offen
slot 26 Pi9 stich
slot 10 PiB verdeckt
slot 11 Ka7 offen
slot 12 KrB offen
rest weg
)";

TEST(Stellung, ReadsTheWholeState) {
    const auto [st, opt] = StellungLesen(kMitte);
    EXPECT_EQ(st.Trumpf, 2);
    // Eight listed slots leave 24 cards gone, which is 12 tricks, matching stiche 5 + 7.
    EXPECT_EQ(st.StichZahl, 12);
    EXPECT_EQ(st.Vorhand, 2);
    // The dealer is the player other than vorhand 2.
    EXPECT_EQ(st.Geber, 1);
    EXPECT_EQ(st.Augen[1], 40);
    EXPECT_EQ(st.Augen[2], 50);
    EXPECT_EQ(st.Stiche[2], 7);
    EXPECT_FALSE(opt.OptSchneider);
    EXPECT_EQ(opt.SpielerName[1], "Anna Maria");
    // No staerke line was given, so the strength stays at 2.
    EXPECT_EQ(opt.OptStaerke, 2);

    // The trick follows from the stich line; the mover is the other player.
    EXPECT_EQ(st.KartenImStich, 1);
    EXPECT_EQ(st.Stich[1], 26);
    // The owner of slot 26 led, so player 1 is Ausspieler and player 2 moves. The Pik 9 sets suit
    // 3 and, lying in an upper slot, sets ObereKarteGespielt.
    EXPECT_EQ(st.Ausspieler, 1);
    EXPECT_EQ(st.SpielerAmZug, 2);
    EXPECT_EQ(st.AngespielteFarbe, 3);
    EXPECT_TRUE(st.ObereKarteGespielt);

    // Jacks carry the trump; ownership comes from the layout.
    EXPECT_EQ(st.KartenFarbe[12], 2);
    EXPECT_EQ(st.KartenRang[12], 1024);
    EXPECT_EQ(st.KartenBesitzer[12], 1);
    EXPECT_EQ(st.KartenBesitzer[17], 2);
    // The Ka10 on slot 2 is worth 10 card points.
    EXPECT_EQ(st.KartenAugen[2], 10);
    EXPECT_EQ(st.KartenStatus[1], kVerdeckt);

    // Unlisted slots hold the remaining cards, gone, lowest card first.
    EXPECT_EQ(st.KartenStatus[4], kWeg);
    EXPECT_EQ(st.KartenWert[4], 2); // Ka8: Ka7 has a line of its own
    int summe = 0;
    for (int s = 1; s <= kKarten; ++s) {
        summe += st.KartenWert[s];
    }
    // The values sum to 32 * 33 / 2 = 528, as they do when each value from 1 to 32 appears once.
    EXPECT_EQ(summe, 32 * 33 / 2);
    EXPECT_EQ(st.Aufgedeckt[17], 2);
    EXPECT_EQ(st.Aufgedeckt[2], 1);
}

TEST(Stellung, WithoutTrumpTheJacksKeepTheirGroup) {
    const auto [st, opt] = StellungLesen("slot 21 KaB offen\nslot 5 Ka7 verdeckt\nrest weg\n"
                                         "slot 29 KrB offen\nslot 13 Ka8 verdeckt\n");
    // Without a trumpf line the trump is 0 and the KaB keeps jack group 5; the rest line may also
    // come before other slot lines.
    EXPECT_EQ(st.Trumpf, 0);
    EXPECT_EQ(st.KartenFarbe[21], 5);
    EXPECT_EQ(st.SpielerAmZug, 1); // the forehand by default
}

TEST(Stellung, GrandJacksStayGroupFive) {
    const auto [st, opt] = StellungLesen("trumpf Grand\nslot 21 KaB offen\nslot 5 Ka7 verdeckt\n"
                                         "slot 29 KrB offen\nslot 13 Ka8 verdeckt\nrest weg\n");
    EXPECT_EQ(st.Trumpf, 5);
    EXPECT_EQ(st.KartenFarbe[21], 5);
    // Four cards are listed, so 28 are gone, which makes 14 tricks.
    EXPECT_EQ(st.StichZahl, 14);
}

// A broken position: its text, the line the error must name and a fragment of the message.
struct Fehlstellung {
    const char* name;
    std::string text;
    int zeile;
    const char* worin;
};

/// In test output a case shows as its name.
void PrintTo(const Fehlstellung& f, std::ostream* os) {
    *os << f.name;
}

class StellungFehlerTest : public testing::TestWithParam<Fehlstellung> {};

TEST_P(StellungFehlerTest, IsRefusedNamingTheLine) {
    const Fehlstellung& f = GetParam();
    try {
        StellungLesen(f.text);
        FAIL() << "accepted";
    } catch (const StellungFehler& e) {
        EXPECT_EQ(e.zeile(), f.zeile) << e.what();
        EXPECT_NE(std::string(e.what()).find(f.worin), std::string::npos) << e.what();
    }
}

// A consistent end for a position: two upper cards lie open over covered lower cards and every
// other card is gone. It is appended so that a case breaks only its own earlier line.
const std::string kFuss = "slot 21 KaB offen\nslot 5 Ka7 verdeckt\nslot 29 KrB offen\nslot 13 Ka8 verdeckt\nrest weg\n";

INSTANTIATE_TEST_SUITE_P(
    Stellung, StellungFehlerTest,
    testing::Values(Fehlstellung{"KarteDoppelt", "trumpf Herz\nslot 1 HeA offen\nslot 2 HeA offen\n", 3, "lies twice"},
                    Fehlstellung{"SlotFehlt", "trumpf Herz\nslot 1 HeA offen\n", 2, "slot 2 is missing"},
                    Fehlstellung{"ObenOffenUeberOffen",
                                 "trumpf Herz\nslot 21 KaB offen\nslot 5 Ka7 offen\nslot 29 KrB offen\n"
                                 "slot 13 Ka8 verdeckt\nrest weg\n",
                                 3, "lower card shows"},
                    Fehlstellung{"UntenVerdecktUnterWeg",
                                 "trumpf Herz\nslot 5 Ka7 verdeckt\nslot 29 KrB offen\n"
                                 "slot 13 Ka8 verdeckt\nslot 6 Ka9 offen\nrest weg\n",
                                 6, "still covered"},
                    Fehlstellung{"StichSlotNichtImStich", "trumpf Herz\nstich 21\n" + kFuss, 2, "not in state stich"},
                    Fehlstellung{"StichZustandOhneStich",
                                 "trumpf Herz\nslot 21 KaB stich\nslot 5 Ka7 verdeckt\n"
                                 "slot 29 KrB offen\nslot 13 Ka8 verdeckt\nrest weg\n",
                                 2, "not in the trick"},
                    Fehlstellung{"ZweiKartenEinesSpielers",
                                 "trumpf Herz\nstich 21 22\nslot 21 KaB stich\nslot 5 Ka7 verdeckt\n"
                                 "slot 22 Ka9 stich\nslot 6 KaD verdeckt\n"
                                 "slot 29 KrB offen\nslot 13 Ka8 verdeckt\nrest weg\n",
                                 2, "one player"},
                    Fehlstellung{"AusspielerWiederAmZug",
                                 "trumpf Herz\namzug 2\nstich 21\nslot 21 KaB stich\n"
                                 "slot 5 Ka7 verdeckt\nslot 29 KrB offen\nslot 13 Ka8 verdeckt\nrest weg\n",
                                 2, "led is to move"},
                    Fehlstellung{"UngleicheStiche", "trumpf Herz\nslot 21 KaB offen\nslot 5 Ka7 verdeckt\nrest weg\n",
                                 4, "gone cards"},
                    Fehlstellung{"StichzahlFalsch", "trumpf Herz\nstichzahl 3\n" + kFuss, 2, "3 tricks"},
                    Fehlstellung{"UnbekannteKarte", "trumpf Herz\nslot 1 He11 offen\n", 2, "unknown card"},
                    Fehlstellung{"UnbekannterZustand", "slot 1 HeA auf\n", 1, "unknown state"},
                    Fehlstellung{"UnbekanntesWort", "# comment\n\nzug 1\n", 3, "unknown keyword"},
                    Fehlstellung{"UnbekannterTrumpf", "trumpf Rot\n", 1, "unknown trump"},
                    Fehlstellung{"SlotAusserhalb", "slot 33 HeA offen\n", 1, "bad slot"},
                    Fehlstellung{"ZuVieleAugen", "augen 70 60\n", 1, "120"},
                    Fehlstellung{"UnbekannteOption", "option Farbe 3\n", 1, "unknown option"},
                    Fehlstellung{"OptionKeineFlagge", "option Schneider ja\n", 1, "no flag"},
                    Fehlstellung{"DoppelteZeile", "amzug 1\namzug 2\n", 2, "twice"},
                    // The computer player could never find an open card for these two.
                    Fehlstellung{"ObereKarteVerdeckt",
                                 "trumpf Herz\nslot 21 KaB verdeckt\nslot 5 Ka7 verdeckt\nslot 29 KrB offen\n"
                                 "slot 13 Ka8 verdeckt\nrest weg\n",
                                 2, "slot 21: an upper card is never covered"},
                    Fehlstellung{"VollerStich",
                                 "trumpf Herz\nstich 21 29\nslot 21 KaB stich\nslot 5 Ka7 verdeckt\n"
                                 "slot 29 KrB stich\nslot 13 Ka8 verdeckt\nrest weg\n",
                                 2, "complete trick"},
                    // Option values in the ranges of the settings store's table, as the store takes them.
                    Fehlstellung{"OptionStaerkeAusserhalb", "option Staerke 99\n" + kFuss, 1, "'99' (expected 1.."},
                    Fehlstellung{"StaerkeNull", "staerke 0\n" + kFuss, 1, "bad strength '0' (expected 1.."},
                    Fehlstellung{"PartieOhneLaenge", "option Punkte 0\n" + kFuss, 1, "'0' (expected 1..999999)"},
                    Fehlstellung{"PartieZuLang", "option Punkte 1000000\n" + kFuss, 1, "(expected 1..999999)"},
                    Fehlstellung{"RueckseiteAusserhalb", "option Rueckseite 9\n" + kFuss, 1, "(expected 1..8)"},
                    Fehlstellung{"OptionsZahlMitRest", "option Anfang 2 3\n" + kFuss, 1, "unexpected '3'"},
                    // Control characters are never echoed as they are.
                    Fehlstellung{"Steuerzeichen", "zug\x1b[2J\n", 1, "unknown keyword 'zug\\x1b[2J'"},
                    Fehlstellung{"SteuerzeichenInDerKarte", "slot 1 He\x07 offen\n", 1, "unknown card 'He\\x07'"}),
    [](const testing::TestParamInfo<Fehlstellung>& info) { return std::string(info.param.name); });

TEST(Stellung, AByteOrderMarkBeforeTheFirstLineIsSkipped) {
    // A UTF-8 byte order mark before the first keyword is dropped, so the line reads as trumpf
    // Pik, trump 3.
    const auto [st, opt] = StellungLesen("\xEF\xBB\xBFtrumpf Pik\n" + kFuss);
    EXPECT_EQ(st.Trumpf, 3);
    // Anywhere else it is part of a word.
    EXPECT_THROW(StellungLesen("trumpf Pik\n\xEF\xBB\xBF"
                               "amzug 1\n" +
                               kFuss),
                 StellungFehler);
}

TEST(Stellung, NamesAreCutAsTheStoreCutsThem) {
    // Names are cut to 13 characters, so "Anna-Katharina Müller" keeps "Anna-Katharin", while a
    // three-letter name stays whole.
    const auto [st, opt] = StellungLesen("option Spieler1 Anna-Katharina Müller\noption Spieler2 Hal\n" + kFuss);
    EXPECT_EQ(opt.SpielerName[1], "Anna-Katharin");
    EXPECT_EQ(opt.SpielerName[2], "Hal");
}

TEST(Stellung, OptionsTakeTheirStoredForms) {
    // Flags take their stored forms: False and 0 read as false, and -1 reads as true; a staerke
    // line sets OptStaerke.
    const auto [st, opt] = StellungLesen("option Grand False\noption Ton 0\noption Remis -1\noption Punkte 50\n"
                                         "option Kartensatz 2\nstaerke 1\n" +
                                         kFuss);
    EXPECT_FALSE(opt.OptGrand);
    EXPECT_FALSE(opt.OptTon);
    EXPECT_TRUE(opt.OptRemis);
    EXPECT_EQ(opt.OptPunkte, 50);
    EXPECT_EQ(opt.OptKartensatz, 2);
    EXPECT_EQ(opt.OptStaerke, 1);
}

} // namespace
} // namespace tarnolo
