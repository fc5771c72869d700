// The end of start-up: each choice of the start screen leads to its way into
// the game, and the close box ends the program before anything is dealt.

#include "fixtures/fake_ports.h"

#include <gtest/gtest.h>

namespace tarnolo {
namespace {

using test::SpielAufbau;

/// A match stored after game 7: 11:4, the computer was forehand.
void gespeichert(SpielAufbau& a) {
    a.speicher.schreiben("Punkte1", "11");
    a.speicher.schreiben("Punkte2", "4");
    a.speicher.schreiben("SpielNr", "7");
    a.speicher.schreiben("Vorhand", "2");
}

// The stored match is written first so the test shows that a new match ignores it: no options
// dialog, game 1, 0 points, and the program keeps running.
TEST(StartWahl, NeuePartieBeginntBeiNull) {
    SpielAufbau a;
    gespeichert(a);
    a.spiel->StartWahlAusfuehren(StartKnopf::NeuePartie);
    EXPECT_EQ(a.dialog.optionenAufrufe, 0);
    EXPECT_EQ(a.st.SpielNr, 1);
    EXPECT_EQ(a.st.Punkte[1], 0);
    EXPECT_EQ(a.tisch.titelText, "Karmin Tarnolo [1. Spiel]");
    EXPECT_FALSE(a.tisch.programmEndet());
}

TEST(StartWahl, OptionenVorDerNeuenPartieUndDerenAenderungGiltSchon) {
    SpielAufbau a;
    gespeichert(a);
    // A game number is never -1, so a value still at -1 would show that the options callback never
    // ran.
    int spielNrImDialog = -1;
    // Returning true accepts the dialog. The name changed inside it must already reach the store
    // under Spieler1 and the table before the first deal.
    a.dialog.optionenAntwort = [&](Optionen& opt) {
        spielNrImDialog = a.st.SpielNr;
        opt.SpielerName[1] = "Grete";
        return true;
    };
    a.spiel->StartWahlAusfuehren(StartKnopf::OptionenZuerst);
    EXPECT_EQ(a.dialog.optionenAufrufe, 1);
    EXPECT_EQ(spielNrImDialog, 0) << "the options come before the first deal";
    EXPECT_EQ(a.speicher.lesen("Spieler1", ""), "Grete");
    EXPECT_EQ(a.tisch.namen[1], "Grete");
    EXPECT_EQ(a.st.SpielNr, 1);
    EXPECT_EQ(a.st.Punkte[1], 0);
}

TEST(StartWahl, FortsetzenNimmtDenGespeichertenStand) {
    SpielAufbau a;
    gespeichert(a);
    a.spiel->StartWahlAusfuehren(StartKnopf::Fortsetzen);
    // The store holds the last game played, 7, so continuing deals game 8. The 11:4 score is kept,
    // and the forehand passes from the computer to the human.
    EXPECT_EQ(a.st.SpielNr, 8);
    EXPECT_EQ(a.tisch.titelText, "Karmin Tarnolo [8. Spiel]");
    EXPECT_EQ(a.st.Punkte[1], 11);
    EXPECT_EQ(a.st.Punkte[2], 4);
    EXPECT_EQ(a.tisch.punkteText[1], "11 Pkt.");
    EXPECT_EQ(a.st.Vorhand, kMensch);
    // Continuing leaves no pending continuation flag and asks the human nothing.
    EXPECT_FALSE(a.spiel->ablauf.PartieFortsetzen);
    EXPECT_TRUE(a.dialog.fragen.empty());
}

// An empty store, and stores the game never writes, begin a whole new match:
// 0:0, the first game, nothing of the broken values on the table.
TEST(StartWahl, FortsetzenOhneOderMitKaputtemSpeicherBeginntFrisch) {
    // Each case is refused as a whole: a word for a number, a score of 35, a negative score or a
    // forehand of 3 each gives 0:0 and game 1, even where the other keys are valid.
    const struct {
        const char* name;
        std::vector<std::pair<std::string, std::string>> werte;
    } faelle[] = {
        {"leer", {}},
        {"Unsinn", {{"Punkte1", "zwölf"}, {"SpielNr", "7"}, {"Vorhand", "x"}}},
        {"gewonnen", {{"Punkte1", "35"}, {"Punkte2", "4"}, {"SpielNr", "9"}, {"Vorhand", "1"}}},
        {"negativ", {{"Punkte1", "3"}, {"Punkte2", "-4"}, {"SpielNr", "9"}, {"Vorhand", "1"}}},
        {"Vorhand 3", {{"Punkte1", "3"}, {"Punkte2", "4"}, {"SpielNr", "9"}, {"Vorhand", "3"}}},
    };
    for (const auto& f : faelle) {
        // A new SpielAufbau for each case keeps one case's stored keys from reaching the next.
        SpielAufbau a;
        for (const auto& [schluessel, wert] : f.werte) {
            a.speicher.schreiben(schluessel, wert);
        }
        a.spiel->StartWahlAusfuehren(StartKnopf::Fortsetzen);
        EXPECT_EQ(a.st.SpielNr, 1) << f.name;
        EXPECT_EQ(a.st.Punkte[1], 0) << f.name;
        EXPECT_EQ(a.st.Punkte[2], 0) << f.name;
        EXPECT_EQ(a.tisch.titelText, "Karmin Tarnolo [1. Spiel]") << f.name;
        EXPECT_EQ(a.tisch.punkteText[1], "0 Pkt.") << f.name;
        EXPECT_EQ(a.tisch.punkteText[2], "0 Pkt.") << f.name;
        EXPECT_EQ(a.st.StichZahl, 0) << f.name;
        EXPECT_FALSE(a.spiel->ablauf.PartieFortsetzen) << f.name;
    }
}

TEST(StartWahl, SchliessfeldBeendetOhneFrage) {
    // 0, 4 and -1, cast to StartKnopf, all take the close-box way: ProgrammEndet is thrown, the
    // table ends the program without a question, and SpielNr stays 0 because nothing is dealt.
    for (const int wahl : {0, 4, -1}) {
        SpielAufbau a;
        EXPECT_THROW(a.spiel->StartWahlAusfuehren(static_cast<StartKnopf>(wahl)), ProgrammEndet) << wahl;
        EXPECT_TRUE(a.tisch.programmEndet()) << wahl;
        EXPECT_TRUE(a.dialog.fragen.empty()) << wahl;
        EXPECT_EQ(a.st.SpielNr, 0) << wahl;
    }
}

} // namespace
} // namespace tarnolo
