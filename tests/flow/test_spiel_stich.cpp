/*
 * Drives trick play through the Spiel flow on fake ports. It covers which cards the human may not
 * play while another must follow, who takes a trick, and how a played trick is collected and the
 * covered card below turned up. It also covers refused clicks, the hints for a card against the
 * rules, the tip frame and the end of a game after the sixteenth trick. Most tests start from
 * Mitte, lay cards into slots with lege and put led cards into the trick with test::ausspielen
 * before calling the flow. The fakes record what the flow shows, so the assertions read boxes,
 * frames, beeps and menu states.
 */
#include "fixtures/englische_texte.h"
#include "fixtures/fake_ports.h"
#include "fixtures/position.h"
#include "fixtures/testnamen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace tarnolo {
namespace {

using test::leererTisch;
using test::lege;
using test::SpielAufbau;

// A mid-game table: everything gone but the cards laid by the test.
struct Mitte : SpielAufbau {
    // Animation is off so a played card reaches the trick without a flight; tests that need
    // flights turn OptAnimation back on. The match is marked running with the computer as
    // forehand.
    explicit Mitte(int trumpf) {
        leererTisch(st, trumpf);
        opt.OptAnimation = false;
        st.PartieStatus = PartieZustand::Laeuft;
        st.Vorhand = kComputer;
    }
};

// MussBedienen is true for a card that may not be played because another must follow. Against the
// led heart ace, with hearts (2) as trump, both the He7 and the jack KaB answer as trump, so only
// the Pi9 is refused.
TEST(MussBedienen, HerzTrumpfMitSiebenUndBube) {
    Mitte m(2);
    lege(m.st, 1, "HeA", kOffen); // the computer's led card
    lege(m.st, 25, "He7", kOffen);
    lege(m.st, 26, "KaB", kOffen);
    lege(m.st, 27, "Pi9", kOffen);
    test::ausspielen(m.st, 1);
    EXPECT_TRUE(m.spiel->MussBedienen(27));
    EXPECT_FALSE(m.spiel->MussBedienen(25));
    EXPECT_FALSE(m.spiel->MussBedienen(26));
}

// The led KrB is a jack and so trump: AngespielteFarbe becomes 3, the trump suit, not the jack's
// own. The PiK answers the trump lead, so the Ka10 is refused.
TEST(MussBedienen, EinAngespielterBubeIstTrumpf) {
    Mitte m(3);
    lege(m.st, 1, "KrB", kOffen);
    lege(m.st, 25, "PiK", kOffen);
    lege(m.st, 26, "Ka10", kOffen);
    test::ausspielen(m.st, 1);
    EXPECT_EQ(m.st.AngespielteFarbe, 3);
    EXPECT_TRUE(m.spiel->MussBedienen(26));
    EXPECT_FALSE(m.spiel->MussBedienen(25));
}

// Only open cards bind. The covered HeA on slot 9 cannot be played, so the Pi7 is allowed against
// the heart lead.
TEST(MussBedienen, VerdeckteKartenVerpflichtenNicht) {
    Mitte m(1);
    lege(m.st, 1, "HeK", kOffen);
    lege(m.st, 9, "HeA", kVerdeckt);
    lege(m.st, 25, "Pi7", kOffen);
    test::ausspielen(m.st, 1);
    EXPECT_FALSE(m.spiel->MussBedienen(25));
    m.st.KartenImStich = 0; // a lead is never bound
    EXPECT_FALSE(m.spiel->MussBedienen(25));
}

// One row of the trick-winner table: trump (a suit number or kGrand), both cards and the expected
// winner.
struct GewinnerFall {
    int trumpf;
    const char* gespielt; // led card of the computer
    const char* antwort;  // the human's card
    int gewinner;
};

// gtest prints a failing row through PrintTo; kGrand is shown by name, other trumps by number.
void PrintTo(const GewinnerFall& f, std::ostream* os) {
    *os << "Trumpf ";
    if (f.trumpf == kGrand) {
        *os << "Grand";
    } else {
        *os << f.trumpf;
    }
    *os << ' ' << f.gespielt << " gegen " << f.antwort;
}

class StichGewinner : public ::testing::TestWithParam<GewinnerFall> {};

// Each row lays the computer's card on slot 1 and the human's on slot 25, plays them in that order
// and asks StichGewinner. A trick within the rules must show no message.
TEST_P(StichGewinner, JedeRegel) {
    const auto& f = GetParam();
    Mitte m(f.trumpf);
    lege(m.st, 1, f.gespielt, kOffen);
    lege(m.st, 25, f.antwort, kOffen);
    test::ausspielen(m.st, 1);
    test::ausspielen(m.st, 25);
    EXPECT_EQ(m.spiel->StichGewinner(), f.gewinner);
    EXPECT_TRUE(m.dialog.meldungen.empty());
}

// The rows cover jacks as trump in suit games and in Grand, ranking among trumps, a led jack over
// the trump ace, a higher card of a plain suit, a discard of another suit and a trumped plain
// lead. In Grand the KrB beats the PiB whichever leads.
INSTANTIATE_TEST_SUITE_P(Tabelle, StichGewinner,
                         ::testing::Values(GewinnerFall{1, "KaA", "KaB", kMensch}, // the jack is trump
                                           GewinnerFall{2, "KaA", "KaB", kMensch}, // a jack is trump in any suit game
                                           GewinnerFall{kGrand, "KaA", "KaB", kMensch},
                                           GewinnerFall{2, "He10", "HeA", kMensch}, // higher trump
                                           GewinnerFall{2, "HeA", "He10", kComputer},
                                           GewinnerFall{2, "PiB", "HeA", kComputer}, // jack led beats trump ace
                                           GewinnerFall{2, "Pi7", "Pi8", kMensch},   // plain suit, higher card
                                           GewinnerFall{2, "Pi8", "Pi7", kComputer},
                                           GewinnerFall{2, "Pi7", "KaA", kComputer}, // discarded card loses
                                           GewinnerFall{2, "Pi7", "He7", kMensch},   // trumped
                                           GewinnerFall{kGrand, "KrB", "PiB", kComputer},
                                           GewinnerFall{kGrand, "PiB", "KrB", kMensch},
                                           GewinnerFall{kGrand, "HeA", "He7", kComputer}),
                         testnamen::NachAusdruck());

// The human answered the trump lead He7 with the PiA while still holding the open HeK.
// StichGewinner still gives the trick to the computer, but it reports the inconsistency: one box
// under the program title, one beep, and the m_karten_zeigen menu entry made visible.
TEST(StichGewinner, TrumpfNichtBedientZeigtDenKonsistenzfehler) {
    Mitte m(2);
    lege(m.st, 1, "He7", kOffen);
    lege(m.st, 25, "PiA", kOffen);
    lege(m.st, 26, "HeK", kOffen); // the human still holds an open trump
    test::ausspielen(m.st, 1);
    test::ausspielen(m.st, 25);
    EXPECT_EQ(m.spiel->StichGewinner(), kComputer);
    ASSERT_EQ(m.dialog.meldungen.size(), 1u);
    EXPECT_EQ(m.dialog.meldungen[0].titel, "Karmin Tarnolo");
    EXPECT_EQ(
        m.dialog.meldungen[0].text.rfind("Fehler in Tarnolo\n\nIn Tarnolo ist eine Fehlbedienung aufgetreten!\n", 0),
        0u);
    EXPECT_NE(m.dialog.meldungen[0].text.find("Sie können\ndas Spiel fortsetzen.\n\nWir (die Autoren)"),
              std::string::npos);
    EXPECT_EQ(m.klang.piepser, 1);
    EXPECT_TRUE(m.tisch.menues[Menue::m_karten_zeigen].sichtbar);
}

// The human leads the upper card of pile 12; the computer holds a single open card.
struct MenschKommtRaus : Mitte {
    // Slot 28 lies on pile 12 and slot 20 on pile 4, so the covered HeK and Pi7 turn up once the
    // card above them leaves. Three tricks are done and the human is to lead.
    MenschKommtRaus() : Mitte(1) {
        lege(st, 12, "HeK", kVerdeckt);
        lege(st, 28, "Pi10", kOffen);
        lege(st, 29, "KrA", kOffen);
        lege(st, 4, "Pi7", kVerdeckt);
        lege(st, 20, "PiA", kOffen);
        lege(st, 8, "He9", kOffen);
        st.SpielerAmZug = kMensch;
        st.StichZahl = 3;
    }
};

// The human's Pi10 is taken by the computer's PiA, worth 10 + 11 = 21. The wait hook reads slot 12
// while the full trick still lies on the table, so the HeK turns open only when the trick is
// collected.
TEST(KarteAusspielen, VerdeckteKarteErstNachDemStichAufgedeckt) {
    MenschKommtRaus m;
    int statusNachAusspielen = 0;
    m.uhr.waehrendWarten = {1, [&] { statusNachAusspielen = m.st.KartenStatus[12]; }};
    m.spiel->KlickAufKarte(28);
    EXPECT_EQ(statusNachAusspielen, kVerdeckt); // trick complete, not collected yet
    EXPECT_EQ(m.st.KartenStatus[12], kOffen);
    EXPECT_EQ(m.st.KartenStatus[28], kWeg);
    EXPECT_EQ(m.st.StichZahl, 4);
    EXPECT_EQ(m.st.Augen[2], 21);
    EXPECT_EQ(m.st.Stiche[2], 1);
    EXPECT_EQ(m.st.LetzterGewinner, kComputer);
    // The computer won the trick and led again at once.
    EXPECT_EQ(m.st.KartenImStich, 1);
    EXPECT_EQ(m.st.Ausspieler, kComputer);
    EXPECT_EQ(m.st.SpielerAmZug, kMensch);
}

// The computer wins the human's lead and leads again: the human must follow
// now, the tip is offered with its symbol and the pointer is the normal one.
// While a card flies the tip is not offered.
TEST(Tip, AngebotenWennDerComputerNachSeinemStichAusspielt) {
    MenschKommtRaus m;
    m.opt.OptAnimation = true;
    std::vector<bool> imFlug;
    // The hook runs on table updates and records only those made while a card flies. The check at
    // the end needs at least one such sample.
    m.tisch.beimVerarbeiten = [&] {
        if (m.spiel->ablauf.AnimationLaeuft) {
            imFlug.push_back(m.tisch.menues[Menue::m_tip].aktiv || m.tisch.symbole[SymbolTip].aktiv);
        }
    };
    m.spiel->KlickAufKarte(28);
    ASSERT_EQ(m.st.Ausspieler, kComputer);
    ASSERT_EQ(m.st.KartenImStich, 1);
    ASSERT_EQ(m.st.SpielerAmZug, kMensch);
    EXPECT_TRUE(m.spiel->menueEintrag(Menue::m_tip).aktiv);
    EXPECT_TRUE(m.tisch.menues[Menue::m_tip].aktiv);
    EXPECT_EQ(m.tisch.symbole[SymbolTip].bild, 1);
    EXPECT_TRUE(m.tisch.symbole[SymbolTip].aktiv);
    EXPECT_EQ(m.tisch.zeiger, Cursor::Normal);
    ASSERT_FALSE(imFlug.empty());
    EXPECT_EQ(std::count(imFlug.begin(), imFlug.end(), true), 0);
}

// The computer leads the PiA and the human answers with the Pi10. LetzterStich keeps index 1 for
// the human's card and 2 for the computer's, whoever led.
TEST(KarteAusspielen, LetzterStichHaeltDieKarteDesMenschenVorn) {
    Mitte m(1);
    lege(m.st, 20, "PiA", kOffen);
    lege(m.st, 28, "Pi10", kOffen);
    lege(m.st, 29, "KrA", kOffen);
    lege(m.st, 19, "He9", kOffen);
    m.st.SpielerAmZug = kComputer;
    m.spiel->KarteAusspielen(20);
    m.spiel->KlickAufKarte(28);
    EXPECT_EQ(m.st.LetzterStich[1], 28);
    EXPECT_EQ(m.st.LetzterStich[2], 20);
    EXPECT_EQ(m.st.LetzterAusspieler, kComputer);
    EXPECT_EQ(m.st.LetzterGewinner, kComputer);
}

// Two extra clicks on slot 29 arrive, one from the flight hook and one from the wait hook. Both
// are refused, so the KrA stays open and only one trick is added.
TEST(KlickAufKarte, AbgelehntWaehrendFlugUndWarten) {
    MenschKommtRaus m;
    m.opt.OptAnimation = true;
    // Second click arrives during the first card's flight, another during the trick wait.
    m.tisch.waehrendFlug = {2, [&] { m.spiel->KlickAufKarte(29); }};
    m.uhr.waehrendWarten = {1, [&] { m.spiel->KlickAufKarte(29); }};
    m.spiel->KlickAufKarte(28);
    EXPECT_EQ(m.st.KartenStatus[29], kOffen);
    EXPECT_EQ(m.st.StichZahl, 4);
}

// Only the human's own open card is accepted, and only while the human is to move. The covered HeK
// and the computer's PiA are refused, and the Pi10 is accepted only once SpielerAmZug is back to
// kMensch.
TEST(KlickAufKarte, NurEigeneOffeneKarteAmZug) {
    MenschKommtRaus m;
    EXPECT_FALSE(m.spiel->KlickAngenommen(12)); // covered
    EXPECT_FALSE(m.spiel->KlickAngenommen(20)); // the computer's
    m.st.SpielerAmZug = kComputer;
    EXPECT_FALSE(m.spiel->KlickAngenommen(28));
    m.st.SpielerAmZug = kMensch;
    EXPECT_TRUE(m.spiel->KlickAngenommen(28));
}

// While the computer plays for the human, a click gives one beep and plays nothing.
TEST(KlickAufKarte, WaehrendAutomatikNurEinPiep) {
    MenschKommtRaus m;
    m.spiel->ablauf.AutomatikSpiel = true;
    m.spiel->KlickAufKarte(28);
    EXPECT_EQ(m.klang.piepser, 1);
    EXPECT_EQ(m.st.KartenStatus[28], kOffen);
}

// The human holds the trump HeB but clicks the PiA against the heart lead. The card stays, and one
// box names the duty to play trump. Its wording and picture depend on the card set and on the
// value the fake random source returns. The trump is unchanged.
TEST(MenschSpieltKarte, HinweisStattRegelwidrigerKarte) {
    struct Fall {
        int kartensatz;
        double wurf;
        const char* text;
        int symbol;
    };
    const Fall faelle[] = {
        {1, 0.9, "Du musst Trumpf zugeben!\nAuch Buben sind Trumpf!", 2},
        {2, 0.5, "Du musst jetzt Trumpf bedienen!\nAuch Unter sind Trumpf!", 7},
    };
    for (const auto& f : faelle) {
        Mitte m(2);
        m.opt.OptKartensatz = f.kartensatz;
        lege(m.st, 1, "He8", kOffen);
        lege(m.st, 25, "PiA", kOffen);
        lege(m.st, 26, "HeB", kOffen);
        test::ausspielen(m.st, 1);
        m.zufall.naechste = {f.wurf};
        m.spiel->KlickAufKarte(25);
        EXPECT_EQ(m.st.KartenStatus[25], kOffen);
        ASSERT_EQ(m.dialog.boxen.size(), 1u);
        EXPECT_EQ(m.dialog.boxen[0].text, f.text);
        EXPECT_EQ(m.dialog.boxen[0].bildIndex, f.symbol);
        EXPECT_EQ(m.st.Trumpf, 2);
        EXPECT_FALSE(m.spiel->ablauf.TrumpfBoxHinweis);
    }
}

// In Grand the led Pi8 is a plain suit. With card set 2 the hint names that suit in the set's own
// word, with picture 8.
TEST(MenschSpieltKarte, HinweisNenntDieAngespielteFarbe) {
    Mitte m(kGrand);
    m.opt.OptKartensatz = 2;
    lege(m.st, 1, "Pi8", kOffen);
    lege(m.st, 25, "HeA", kOffen);
    lege(m.st, 26, "PiK", kOffen);
    test::ausspielen(m.st, 1);
    m.zufall.naechste = {0.1};
    m.spiel->KlickAufKarte(25);
    ASSERT_EQ(m.dialog.boxen.size(), 1u);
    EXPECT_EQ(m.dialog.boxen[0].text, "Du musst Grün bedienen!");
    EXPECT_EQ(m.dialog.boxen[0].bildIndex, 8);
}

// The hint names the suit where the language puts it: the sentence is a
// template with a place for the suit, not a German sentence cut at a marker.
TEST(MenschSpieltKarte, HinweisInEinerAnderenSprache) {
    // Each entry maps a context and German text to its English one. %1 marks where the suit or
    // trump word goes, so English can put it first or last.
    const test::EnglischeTexte englisch({
        {"Spiel", "Du musst %1 bedienen", "Follow suit: %1"},
        {"Spiel", "Du musst jetzt %1 bedienen", "%1 must be followed now"},
        {"Spiel", "Trumpf", "trump"},
        {"Spiel", "Auch %1 sind Trumpf", "%1 are trumps too"},
        {"Karten", "Grün", "Leaves"},
        {"Karten", "Unter", "Unters"},
    });
    struct Fall {
        int trumpf;
        const char* angespielt;
        const char* regelwidrig;
        const char* bedienen;
        double wurf;
        const char* text;
        const char* bild;
    };
    // In the second row the trump word comes first in English, and the jacks are named through the
    // template for trumps. A picture name missing from the table stays German, as Rot does.
    const Fall faelle[] = {
        {kGrand, "Pi8", "HeA", "PiK", 0.1, "Follow suit: Leaves!", "Leaves"},
        {2, "He8", "PiA", "HeB", 0.5, "trump must be followed now!\nUnters are trumps too!", "Rot"},
    };
    for (const auto& f : faelle) {
        Mitte m(f.trumpf);
        m.opt.OptKartensatz = 2;
        lege(m.st, 1, f.angespielt, kOffen);
        lege(m.st, 25, f.regelwidrig, kOffen);
        lege(m.st, 26, f.bedienen, kOffen);
        test::ausspielen(m.st, 1);
        m.zufall.naechste = {f.wurf};
        m.spiel->KlickAufKarte(25);
        EXPECT_EQ(m.st.KartenStatus[25], kOffen);
        ASSERT_EQ(m.dialog.boxen.size(), 1u);
        EXPECT_EQ(m.dialog.boxen[0].text, f.text);
        EXPECT_EQ(m.dialog.boxen[0].bildName, f.bild);
    }
}

// Slot 12 lies at (299, 281) and slot 28 three pixels further right and down. With both cards the
// frame is 297, 280, 302 - 299 + 96 = 99 wide and 140 + 3 = 143 high. With slot 12 alone it is 96
// by 139. The option strength comes back unchanged.
TEST(Tip, RahmenUmBeideKartenUndStaerkeZwei) {
    Mitte m(1);
    lege(m.st, 12, "HeK", kVerdeckt);
    lege(m.st, 28, "Pi10", kOffen);
    m.st.SpielerAmZug = kMensch;
    m.opt.OptStaerke = 1;
    m.spiel->TipKlick();
    EXPECT_TRUE(m.tisch.rahmenSichtbar);
    // slot 12 lies at (299, 281), slot 28 at (302, 284)
    EXPECT_EQ(m.tisch.rahmen, (Rechteck{297, 280, 99, 143}));
    EXPECT_EQ(m.opt.OptStaerke, 1);
    EXPECT_FALSE(m.spiel->ablauf.TipModus);
    EXPECT_EQ(m.st.KartenStatus[28], kOffen); // the tip never plays

    m.st.KartenStatus[12] = kOffen;
    m.st.KartenStatus[28] = kWeg;
    m.spiel->TipKlick();
    EXPECT_EQ(m.tisch.rahmen, (Rechteck{297, 280, 96, 139}));
}

// Thirteen tricks are done at 54:54. Strength 3 trumps the Pi10 with the KrB on slot 25, and
// strength 2 gives the Ka7 on slot 10. The tip at strength 3 frames the same card as at strength 2
// and leaves OptStaerke at 3.
TEST(Tip, BleibtBeimProfiWennDerComputerMeisterIst) {
    Mitte m(2);
    m.st.StichZahl = 13;
    m.st.Augen[1] = 54;
    m.st.Augen[2] = 54;
    lege(m.st, 2, "Pi10", kOffen); // the computer's led card
    lege(m.st, 17, "Kr7", kOffen);
    lege(m.st, 1, "Kr8", kVerdeckt);
    lege(m.st, 25, "KrB", kOffen);
    lege(m.st, 9, "Ka8", kVerdeckt);
    lege(m.st, 10, "Ka7", kOffen);
    test::ausspielen(m.st, 2);
    // The two strengths differ here: the Meister trumps the Zehn, which
    // decides the game; the Profi gives the Sieben.
    m.opt.OptStaerke = 3;
    EXPECT_EQ(m.spiel->computer().KarteWaehlen(), 25);
    m.opt.OptStaerke = 2;
    EXPECT_EQ(m.spiel->computer().KarteWaehlen(), 10);
    m.spiel->TipKlick();
    const Rechteck profi = m.tisch.rahmen;

    m.opt.OptStaerke = 3;
    m.tisch.rahmen = {};
    m.spiel->TipKlick();
    EXPECT_EQ(m.tisch.rahmen, profi);
    EXPECT_EQ(m.opt.OptStaerke, 3);
    EXPECT_EQ(m.st.KartenStatus[10], kOffen); // the tip never plays
}

// The human's KaA meets the computer's Ka7 in the last trick: 11 + 0 brings the human from 50 to
// 61 against 59. trumpfWahlen answers the next trump choice, so the flow deals game 5 at once.
TEST(Spielende, DerSechzehnteStichBeendetDasSpiel) {
    Mitte m(1);
    m.st.StichZahl = 15;
    lege(m.st, 25, "KaA", kOffen);
    lege(m.st, 17, "Ka7", kOffen);
    m.st.Augen[1] = 50;
    m.st.Augen[2] = 59;
    m.st.SpielerAmZug = kMensch;
    m.st.SpielNr = 4;
    m.dialog.trumpfWahlen = {1};
    m.spiel->KlickAufKarte(25);
    EXPECT_GT(m.st.Punkte[1], 0); // 61:59 for the human was scored
    EXPECT_EQ(m.st.SpielNr, 5);   // and the next game was dealt
    EXPECT_EQ(m.st.StichZahl, 0);
}

} // namespace
} // namespace tarnolo
