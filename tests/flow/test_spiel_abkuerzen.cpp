/*
 * Tests shortening a running game. It covers which question is asked for given card points of both
 * sides, the beep before the question, what a "no" leaves untouched, how a "yes" closes and scores
 * the game, and the states in which the command is refused. menschAmZug sets up the common
 * position, with the computer having led and the human to answer.
 */
#include "fixtures/fake_ports.h"
#include "fixtures/testnamen.h"

#include <gtest/gtest.h>

#include <string>

namespace tarnolo {
namespace {

using test::SpielAufbau;

/// A game in which the computer has led and the human is to answer: the
/// moment from which shortening is offered.
void menschAmZug(SpielAufbau& a) {
    // With OptAnfang 2 the computer leads the first trick, so once the deal is done the human is
    // to move.
    a.opt.OptAnfang = 2;
    a.spiel->NeuePartieKlick();
    ASSERT_EQ(a.st.SpielerAmZug, kMensch);
    // The shortening entry must already be enabled here; otherwise every test built on this setup
    // would only exercise the refusal.
    ASSERT_TRUE(a.spiel->menueEintrag(Menue::m_aufgabe).aktiv);
}

// One question case: card points of the human (augen1) and of the computer (augen2), and the
// ending the question must have.
struct FrageFall {
    int augen1, augen2;
    const char* wort;
};

// Used by gtest to show a failing case by its two point totals.
void PrintTo(const FrageFall& f, std::ostream* os) {
    *os << "Augen " << f.augen1 << " zu " << f.augen2;
}

class AbkuerzenFrage : public ::testing::TestWithParam<FrageFall> {};

TEST_P(AbkuerzenFrage, WortUndSchwelle) {
    const auto& f = GetParam();
    SpielAufbau a;
    menschAmZug(a);
    a.st.Augen[1] = f.augen1;
    a.st.Augen[2] = f.augen2;
    // One "no" is queued, so the question returns without the game being shortened.
    a.dialog.antworten = {false};
    a.spiel->AbkuerzenKlick();
    ASSERT_EQ(a.dialog.fragen.size(), 1u);
    // The question is a fixed prefix followed by the case's word.
    EXPECT_EQ(a.dialog.fragen[0], std::string("Möchtest Du das laufende Spiel wirklich ") + f.wort);
}

// In these cases the question says "aufgeben" while the human has at most 60 points and "abkürzen"
// from 61 on; some cases add "jetzt schon", and the inline notes mark the cases that sit exactly
// on a bound.
INSTANTIATE_TEST_SUITE_P(
    Alle, AbkuerzenFrage,
    ::testing::Values(FrageFall{0, 40, "jetzt schon aufgeben?"}, // t = 0 is always reached
                      FrageFall{0, 120, "jetzt schon aufgeben?"}, FrageFall{30, 59, "jetzt schon aufgeben?"},
                      FrageFall{30, 89, "jetzt schon aufgeben?"},                                 // 31 >= 31
                      FrageFall{30, 90, "aufgeben?"}, FrageFall{31, 60, "jetzt schon aufgeben?"}, // 60 >= 60
                      FrageFall{60, 61, "aufgeben?"}, FrageFall{61, 30, "jetzt schon abkürzen?"}, // 90 >= 90
                      FrageFall{89, 31, "abkürzen?"}, FrageFall{90, 0, "jetzt schon abkürzen?"},
                      FrageFall{95, 25, "abkürzen?"}),
    testnamen::NachAusdruck());

TEST(Abkuerzen, PiepstVorDerFrageNurMitToenen) {
    for (const bool ton : {true, false}) {
        SpielAufbau a;
        menschAmZug(a);
        a.opt.OptTon = ton;
        a.spiel->ablauf.TonAus = true; // the beep here does not ask for the mute switch
        int piepserBeiFrage = -1;
        // The hook with index 1 runs during the first dialog, the question itself, so the beep
        // count is read before the answer is given.
        a.dialog.waehrendDialog = {1, [&] { piepserBeiFrage = a.klang.piepser; }};
        a.dialog.antworten = {false};
        const int vorher = a.klang.piepser;
        a.spiel->AbkuerzenKlick();
        // The difference is taken from the count before the click, so beeps from the deal do not
        // count.
        EXPECT_EQ(piepserBeiFrage - vorher, ton ? 1 : 0);
    }
}

TEST(Abkuerzen, NeinLaesstDasSpielWeiterlaufen) {
    SpielAufbau a;
    menschAmZug(a);
    a.dialog.antworten = {false};
    const auto protokollVorher = a.tisch.protokoll.size();
    a.spiel->AbkuerzenKlick();
    EXPECT_EQ(a.st.StichZahl, 0);
    EXPECT_EQ(a.st.Augen[2], 0);
    // A "no" adds only one protocol entry to the table and leaves the trick count, the points and
    // the result windows untouched.
    EXPECT_EQ(a.tisch.protokoll.size(), protokollVorher + 1) << "only the beep";
    EXPECT_TRUE(a.dialog.ergebnisse.empty());
}

TEST(Abkuerzen, VorDemErstenStichGehtAllesAnDenComputer) {
    SpielAufbau a;
    menschAmZug(a);
    // No answer is queued, and the checks below show that the game was shortened.
    a.spiel->AbkuerzenKlick();
    ASSERT_EQ(a.dialog.ergebnisse.size(), 1u);
    const auto& f = a.dialog.ergebnisse[0];
    EXPECT_FALSE(f.letzterStich) << "no trick was complete";
    // Before any trick, everything goes to the computer: the human loses SCHWARZ, and the computer
    // gets 4 points.
    EXPECT_EQ(f.text.rfind("Du hast SCHWARZ verloren!\n\nComputer erhält 4 Punkte.\n", 0), 0u);
    EXPECT_EQ(a.st.Punkte[2], 4);
    // AbbruchStich ends at 16 here, while shortening after nine tricks (next test) records 9 while
    // the game is scored.
    EXPECT_EQ(a.st.AbbruchStich, 16);
    // The table was cleared before the result: every slot hidden.
    for (int slot = 1; slot <= kKarten; ++slot) {
        const auto& p = a.tisch.protokoll;
        EXPECT_NE(std::find(p.begin(), p.end(), "verstecken " + std::to_string(slot)), p.end()) << slot;
    }
    EXPECT_EQ(a.st.SpielNr, 2) << "the next game is dealt";
}

TEST(Abkuerzen, DerMenschBehaeltWasErHat) {
    SpielAufbau a;
    menschAmZug(a);
    // A position after nine tricks: the human has 40 points in 5 tricks, the computer 35 in 4.
    a.st.Augen[1] = 40;
    a.st.Augen[2] = 35;
    a.st.Stiche[1] = 5;
    a.st.Stiche[2] = 4;
    a.st.StichZahl = 9;
    a.tisch.ablage[1] = Bild::karte(3);
    int augen2 = 0, stiche2 = 0, abbruch = -1;
    bool gesehen = false;
    Bild ablage1 = Bild::karte(3);
    // The table is redrawn once the game is closed, right before it is scored.
    a.tisch.beimVerarbeiten = [&] {
        // Takes the snapshot only once, the first time the table is processed with StichZahl 16.
        // That is the closed game, before scoring and the next deal reset the counts.
        if (!gesehen && a.st.StichZahl == 16) {
            gesehen = true;
            augen2 = a.st.Augen[2];
            stiche2 = a.st.Stiche[2];
            abbruch = a.st.AbbruchStich;
            ablage1 = a.tisch.ablage[1];
        }
    };
    a.spiel->AbkuerzenKlick();
    // The computer gets everything not yet taken: 35 + (120 − 40 − 35) = 80 points, and 4 + (16 −
    // 9) = 11 tricks; the human keeps 40 and 5.
    EXPECT_EQ(augen2, 80);
    EXPECT_EQ(stiche2, 11);
    // AbbruchStich records the trick count at shortening, 9, and the human's pile ablage[1] was
    // emptied by then.
    EXPECT_EQ(abbruch, 9);
    EXPECT_EQ(ablage1, Bild::leer());
    ASSERT_EQ(a.dialog.ergebnisse.size(), 1u);
    // A trick was complete, so the result window offers the last trick, and the human's loss is
    // the plain one worth 2.
    EXPECT_TRUE(a.dialog.ergebnisse[0].letzterStich);
    EXPECT_EQ(a.dialog.ergebnisse[0].text.rfind("Du hast verloren!\n\nComputer erhält 2 Punkte.\n", 0), 0u);
}

TEST(Abkuerzen, WirdAbgewiesenWennEsNichtSeinDarf) {
    // Each case names one state that must block the command, plus a function that sets that state
    // on top of the standard setup.
    const struct {
        const char* name;
        void (*stellen)(SpielAufbau&);
    } faelle[] = {
        {"Animation", [](SpielAufbau& a) { a.spiel->ablauf.AnimationLaeuft = true; }},
        {"ComputerAmZug", [](SpielAufbau& a) { a.st.SpielerAmZug = kComputer; }},
        {"Automatik", [](SpielAufbau& a) { a.spiel->ablauf.AutomatikSpiel = true; }},
        {"EintragGesperrt", [](SpielAufbau& a) { a.spiel->menueAktiv(Menue::m_aufgabe, false); }},
    };
    for (const auto& f : faelle) {
        SpielAufbau a;
        menschAmZug(a);
        f.stellen(a);
        a.spiel->AbkuerzenKlick();
        // A blocked click asks no question and changes no trick count.
        EXPECT_TRUE(a.dialog.fragen.empty()) << f.name;
        EXPECT_EQ(a.st.StichZahl, 0) << f.name;
    }
}

} // namespace
} // namespace tarnolo
