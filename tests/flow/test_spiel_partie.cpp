/*
 * Tests the match commands through Spiel's click methods on the fake ports. They cover starting a
 * new match and when that asks before abandoning the running one, and the states that refuse it.
 * They also cover continuing a match from stored points, game number and forehand, with unreadable
 * or impossible values giving a fresh match. The rest covers the tooltip and points labels and
 * quitting with or without a question. Each test builds a fresh SpielAufbau and checks the state
 * st, the table fake's texts and the dialog fake's recorded questions and boxes.
 */
#include "fixtures/fake_ports.h"

#include <gtest/gtest.h>

#include <string>

namespace tarnolo {
namespace {

using test::SpielAufbau;

/// An open card of the human that may be played now.
int spielbareKarte(SpielAufbau& a) {
    // Scans the slots from 32 down to 1 and returns the first one the click is accepted on and for
    // which MussBedienen is false. It returns 0 when no slot qualifies.
    for (int slot = 32; slot >= 1; --slot) {
        if (a.spiel->KlickAngenommen(slot) && !a.spiel->MussBedienen(slot)) {
            return slot;
        }
    }
    return 0;
}

// Right after the program starts nothing needs confirming. OptAnfang 1 makes the human forehand of
// game 1, and the table, still empty, is not cleared.
TEST(NeuePartie, NachDemStartWirdOhneFrageGegeben) {
    SpielAufbau a;
    a.opt.OptAnfang = 1;
    a.spiel->NeuePartieKlick();
    EXPECT_TRUE(a.dialog.fragen.empty());
    EXPECT_EQ(a.st.SpielNr, 1);
    EXPECT_EQ(a.st.PartieStatus, PartieZustand::Laeuft);
    EXPECT_EQ(a.st.Vorhand, kMensch);
    EXPECT_EQ(a.tisch.titelText, "Karmin Tarnolo [1. Spiel]");
    EXPECT_TRUE(a.tisch.anzeigenSichtbar());
    EXPECT_FALSE(a.spiel->ablauf.NeuesSpielLaeuft);
    EXPECT_TRUE(a.tisch.eintraege("verstecken").empty()) << "the empty table is not cleared";
}

// Amounts set after the first deal, and whether the second NeuePartieKlick must ask before
// starting over.
struct FrageFall {
    const char* name;
    int augen1, augen2, stichZahl, punkte1, punkte2;
    bool fragt;
};

/// In test output a case shows as its name.
void PrintTo(const FrageFall& f, std::ostream* os) {
    *os << f.name;
}

class NeuePartieFrage : public ::testing::TestWithParam<FrageFall> {};

// It asks only if eyes, a trick or match points exist and the match is still running. With no
// answers queued, every case still ends with a new match at game 1 and 0:0.
TEST_P(NeuePartieFrage, NurWennSchonEtwasGeschahUndDiePartieLaeuft) {
    const auto& f = GetParam();
    SpielAufbau a;
    a.opt.OptAnfang = 1;
    a.spiel->NeuePartieKlick();
    a.st.Augen[1] = f.augen1;
    a.st.Augen[2] = f.augen2;
    a.st.StichZahl = f.stichZahl;
    a.st.Punkte[1] = f.punkte1;
    a.st.Punkte[2] = f.punkte2;
    a.spiel->NeuePartieKlick();
    if (f.fragt) {
        ASSERT_EQ(a.dialog.fragen.size(), 1u);
        EXPECT_EQ(a.dialog.fragen[0], "Möchtest Du die laufende Partie abbrechen?");
    } else {
        EXPECT_TRUE(a.dialog.fragen.empty());
    }
    EXPECT_EQ(a.st.SpielNr, 1) << "a new match was dealt";
    EXPECT_EQ(a.st.Punkte[1], 0);
    EXPECT_EQ(a.st.Punkte[2], 0);
}

// In PartieSchonEntschieden the human's 30 points reach the length the default tooltip names, so
// the match is over and no question comes despite eyes and a trick.
INSTANTIATE_TEST_SUITE_P(Alle, NeuePartieFrage,
                         ::testing::Values(FrageFall{"NichtsGeschehen", 0, 0, 0, 0, 0, false},
                                           FrageFall{"AugenDesMenschen", 3, 0, 0, 0, 0, true},
                                           FrageFall{"AugenDesComputers", 0, 4, 0, 0, 0, true},
                                           FrageFall{"EinStichOhneAugen", 0, 0, 1, 0, 0, true},
                                           FrageFall{"NurPartiepunkte", 0, 0, 0, 0, 2, true},
                                           FrageFall{"PartieSchonEntschieden", 10, 0, 1, 30, 12, false}),
                         [](const auto& info) { return info.param.name; });

// Answering no to the question leaves the points, the game number and the dealing flag untouched.
TEST(NeuePartie, NeinLaesstAllesWieEsIst) {
    SpielAufbau a;
    a.opt.OptAnfang = 1;
    a.spiel->NeuePartieKlick();
    a.st.Punkte[1] = 8;
    a.st.SpielNr = 4;
    a.dialog.antworten = {false};
    a.spiel->NeuePartieKlick();
    EXPECT_EQ(a.dialog.fragen.size(), 1u);
    EXPECT_EQ(a.st.Punkte[1], 8);
    EXPECT_EQ(a.st.SpielNr, 4);
    EXPECT_FALSE(a.spiel->ablauf.NeuesSpielLaeuft);
}

// Each case blocks NeuePartieKlick: the computer to move, automatic play, a running animation, a
// deal already running, or the menu entry disabled. Nothing is dealt, so SpielNr stays 0 and
// neither the trump choice nor any box appears.
TEST(NeuePartie, WirdAbgewiesenWennEsNichtSeinDarf) {
    const struct {
        const char* name;
        void (*stellen)(SpielAufbau&);
    } faelle[] = {
        {"ComputerAmZug", [](SpielAufbau& a) { a.st.SpielerAmZug = kComputer; }},
        {"Automatik", [](SpielAufbau& a) { a.spiel->ablauf.AutomatikSpiel = true; }},
        {"Animation", [](SpielAufbau& a) { a.spiel->ablauf.AnimationLaeuft = true; }},
        {"LaeuftSchon", [](SpielAufbau& a) { a.spiel->ablauf.NeuesSpielLaeuft = true; }},
        {"EintragGesperrt", [](SpielAufbau& a) { a.spiel->menueAktiv(Menue::m_neues_spiel, false); }},
    };
    // Each case gets its own SpielAufbau, so one blocking state cannot leak into the next.
    for (const auto& f : faelle) {
        SpielAufbau a;
        f.stellen(a);
        a.spiel->NeuePartieKlick();
        EXPECT_EQ(a.st.SpielNr, 0) << f.name;
        EXPECT_EQ(a.dialog.trumpfWahlAufrufe + a.dialog.boxen.size(), 0u) << f.name;
    }
}

// A new match and a shortcut are clicked while the first trick is being collected. Neither may
// start a game or ask: it stays game 1 with exactly one trick counted.
TEST(NeuePartie, WaehrendEinStichEingesammeltWirdKommtKeinNeuesSpiel) {
    SpielAufbau a;
    a.opt.OptAnfang = 2; // the computer leads in the deal, the human answers
    a.spiel->NeuePartieKlick();
    ASSERT_EQ(a.st.SpielerAmZug, kMensch);
    a.uhr.waehrendWarten = {1, [&] {
                                a.spiel->NeuePartieKlick();
                                a.spiel->AbkuerzenKlick();
                            }};
    a.spiel->KlickAufKarte(spielbareKarte(a));
    EXPECT_EQ(a.st.SpielNr, 1);
    EXPECT_EQ(a.st.StichZahl, 1);
    EXPECT_TRUE(a.dialog.fragen.empty());
}

TEST(PartieFortsetzen, DerAndereSpielerBeginntUndDieSpielnummerLaeuftWeiter) {
    // The stored forehand is swapped on continuing: 2 gives the human, 1 the computer, and 0 the
    // human. The stored game 5 continues as game 6.
    const struct { int gespeicherteVorhand, vorhand; } faelle[] = {{2, kMensch}, {1, kComputer}, {0, kMensch}};
    for (const auto& f : faelle) {
        SpielAufbau a;
        a.speicher.schreiben("Punkte1", "12");
        a.speicher.schreiben("Punkte2", "9");
        a.speicher.schreiben("SpielNr", "5");
        a.speicher.schreiben("Vorhand", std::to_string(f.gespeicherteVorhand));
        a.opt.OptAnfang = 1; // must not decide the forehand of the restored game
        a.spiel->GespeichertePartieFortsetzen();
        EXPECT_EQ(a.st.Vorhand, f.vorhand) << f.gespeicherteVorhand;
        EXPECT_EQ(a.st.Punkte[1], 12);
        EXPECT_EQ(a.st.Punkte[2], 9);
        EXPECT_EQ(a.st.SpielNr, 6);
        EXPECT_EQ(a.tisch.titelText, "Karmin Tarnolo [6. Spiel]");
        EXPECT_EQ(a.tisch.punkteText[1], "12 Pkt.");
        // The continue flag is cleared once the restored game is dealt.
        EXPECT_FALSE(a.spiel->ablauf.PartieFortsetzen);
        EXPECT_TRUE(a.dialog.fragen.empty()) << "nothing has happened since start";
    }
}

// After the restored game 6, in which the human is forehand, is played out automatically, game 7
// follows with the computer as forehand.
TEST(PartieFortsetzen, NachDemFortgesetztenSpielWechseltDieVorhand) {
    SpielAufbau a;
    a.speicher.schreiben("SpielNr", "5");
    a.speicher.schreiben("Vorhand", "2");
    a.opt.OptAnfang = 1;
    a.spiel->GespeichertePartieFortsetzen();
    ASSERT_EQ(a.st.Vorhand, kMensch);
    // Let the computer play the restored game to its end.
    a.spiel->AutomatikKlick();
    EXPECT_EQ(a.dialog.ergebnisse.size(), 1u);
    EXPECT_EQ(a.st.SpielNr, 7);
    EXPECT_EQ(a.st.Vorhand, kComputer);
}

// Unreadable values, here a word for points and an empty game number, give 0 points and game 1.
TEST(PartieFortsetzen, UnlesbarerSpeicherGibtEineFrischePartie) {
    SpielAufbau a;
    a.speicher.schreiben("Punkte1", "viele");
    a.speicher.schreiben("SpielNr", "");
    a.spiel->GespeichertePartieFortsetzen();
    EXPECT_EQ(a.st.Punkte[1], 0);
    EXPECT_EQ(a.st.SpielNr, 1);
}

// Raw stored texts for one broken-store case, written as they are before continuing.
struct KaputterSpeicher {
    const char* name;
    const char* punkte1;
    const char* punkte2;
    const char* spielNr;
    const char* vorhand;
};

/// In test output a case shows as its name.
void PrintTo(const KaputterSpeicher& f, std::ostream* os) {
    *os << f.name;
}

class PartieFortsetzenKaputt : public ::testing::TestWithParam<KaputterSpeicher> {};

// Values the game never stores begin a new match as an empty store does:
// 0:0, the first game, the human forehand.
TEST_P(PartieFortsetzenKaputt, GibtEineNeuePartie) {
    const auto& f = GetParam();
    SpielAufbau a;
    a.speicher.schreiben("Punkte1", f.punkte1);
    a.speicher.schreiben("Punkte2", f.punkte2);
    a.speicher.schreiben("SpielNr", f.spielNr);
    a.speicher.schreiben("Vorhand", f.vorhand);
    // OptAnfang is 2, yet the expected forehand is the human, just as after an empty store.
    a.opt.OptAnfang = 2;
    a.spiel->GespeichertePartieFortsetzen();
    EXPECT_EQ(a.st.Punkte[1], 0);
    EXPECT_EQ(a.st.Punkte[2], 0);
    EXPECT_EQ(a.st.SpielNr, 1);
    EXPECT_EQ(a.st.Vorhand, kMensch);
    EXPECT_EQ(a.tisch.titelText, "Karmin Tarnolo [1. Spiel]");
    EXPECT_EQ(a.tisch.punkteText[1], "0 Pkt.");
}

// The cases are negative points, 31 points past a finished match, and points at INT_MAX. They also
// include a game number at INT_MAX, whose next game exceeds int, a negative game number, and a
// forehand of 7, outside the 0 to 2 accepted above.
INSTANTIATE_TEST_SUITE_P(Werte, PartieFortsetzenKaputt,
                         ::testing::Values(KaputterSpeicher{"NegativePunkte", "-5", "3", "4", "1"},
                                           KaputterSpeicher{"GewonnenePartie", "31", "26", "12", "1"},
                                           KaputterSpeicher{"KurzVorDemUeberlauf", "2147483647", "2147483647", "9",
                                                            "2"},
                                           KaputterSpeicher{"UeberlaufendeSpielNr", "3", "5", "2147483647", "2"},
                                           KaputterSpeicher{"NegativeSpielNr", "3", "5", "-2", "2"},
                                           KaputterSpeicher{"UnbekannteVorhand", "3", "5", "2", "7"}),
                         [](const auto& info) { return std::string(info.param.name); });

// A 30:30 tie at the match length still continues, as game 15. The stored forehand 1 gives the
// computer the lead.
TEST(PartieFortsetzen, EinGleichstandAbDerLaengeGehtMitDemEntscheidungsspielWeiter) {
    SpielAufbau a;
    a.speicher.schreiben("Punkte1", "30");
    a.speicher.schreiben("Punkte2", "30");
    a.speicher.schreiben("SpielNr", "14");
    a.speicher.schreiben("Vorhand", "1");
    a.spiel->GespeichertePartieFortsetzen();
    EXPECT_EQ(a.st.Punkte[1], 30);
    EXPECT_EQ(a.st.Punkte[2], 30);
    EXPECT_EQ(a.st.SpielNr, 15);
    EXPECT_EQ(a.st.Vorhand, kComputer);
}

// A length of 1 uses "Punkt", while 2 and more use "Punkten".
TEST(Partieanzeige, PartielaengeImTooltip) {
    SpielAufbau a;
    a.opt.OptPunkte = 1;
    a.spiel->information_anzeigen();
    EXPECT_EQ(a.tisch.tooltip, "Partie endet bei 1 Punkt");
    a.opt.OptPunkte = 2;
    a.spiel->information_anzeigen();
    EXPECT_EQ(a.tisch.tooltip, "Partie endet bei 2 Punkten");
}

// Values up to 99 carry the "Pkt." unit, and from 100 on the bare number is shown.
TEST(Partieanzeige, PunkteAb100OhneEinheit) {
    SpielAufbau a;
    a.st.Punkte[1] = 99;
    a.st.Punkte[2] = 100;
    a.spiel->PunkteAnzeigen();
    EXPECT_EQ(a.tisch.punkteText[1], "99 Pkt.");
    EXPECT_EQ(a.tisch.punkteText[2], "100");
}

// Before the first deal, quitting asks nothing and ends at once by throwing ProgrammEndet.
TEST(Beenden, VorDemErstenGebenOhneFrage) {
    SpielAufbau a;
    ASSERT_EQ(a.st.PartieStatus, PartieZustand::Programmstart);
    EXPECT_THROW(a.spiel->BeendenKlick(), ProgrammEndet);
    EXPECT_TRUE(a.dialog.fragen.empty());
    EXPECT_TRUE(a.tisch.programmEndet());
}

// During a game the first answer, no, keeps the program running. The second, yes, ends it, so the
// same question was asked twice.
TEST(Beenden, ImSpielNurNachJa) {
    SpielAufbau a;
    a.spiel->NeuePartieKlick();
    a.dialog.antworten = {false, true};
    a.spiel->BeendenKlick();
    EXPECT_FALSE(a.tisch.programmEndet());
    EXPECT_THROW(a.spiel->BeendenKlick(), ProgrammEndet);
    EXPECT_TRUE(a.tisch.programmEndet());
    ASSERT_EQ(a.dialog.fragen.size(), 2u);
    EXPECT_EQ(a.dialog.fragen[0], "Möchtest Du Tarnolo wirklich beenden?");
}

} // namespace
} // namespace tarnolo
