/*
 * Tests that check how a finished game is scored, and the result text written into the game state.
 * Each case sets up a fixed position through aufbauen, which gives the rest of the 120 card points
 * and 16 tricks to player 2. SpielBewerten, SpielPunkte and, where it applies, FigurDesErgebnisses
 * must then agree on the points and the figure. Two parameterised suites cover the rules: under
 * Skatregeln the points are multiplier times base value, and under simple counting they follow the
 * win level. Further tests cover the last-game text, the word tables, and the translated templates
 * installed by test::EnglischeTexte.
 */
#include "fixtures/englische_texte.h"
#include "fixtures/position.h"
#include "model/bewertung.h"
#include "model/karten.h"
#include "model/woerter.h"
#include "options/kopplungen.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace tarnolo {
namespace {

// In the empty table of the position helpers slot s holds card value s, so
// the human (slots 9..16, 25..32) holds all four jacks; a case moves cards
// into other slots to take them away or give them.
struct Fall {
    const char* name;
    // Trump 1 to 4 is a suit (Karo, Herz, Pik, Kreuz) and 5 is Grand, matching the constants used
    // by the cases.
    int trumpf;
    bool skatregeln;
    // The forehand, 1 or 2; when it is the human, PunkteUndText also checks the result figure.
    int vorhand;
    // Each pair lays the named card into the slot with status kWeg, so it counts against whoever
    // owns that slot.
    std::vector<std::pair<int, const char*>> karten; // slot, card
    // Card points and tricks of player 1 only; aufbauen gives player 2 120 - augen1 and 16 -
    // stiche1, so a case cannot describe an inconsistent total.
    int augen1, stiche1;
    // Expected from both SpielBewerten and SpielPunkte; the LetztesSpiel suite ignores it and uses
    // its own fields.
    int punkte;
    std::string text;
    // options other than the defaults
    bool remis = true, schneider = true, schwarz = true, sopu = false;
    // 1 gives the French names; deutsch() sets 2, which the cases show as Grün, Eicheln and Unter
    // in the text.
    int kartensatz = 1;
};

/// In test output a case shows as its name.
void PrintTo(const Fall& f, std::ostream* os) {
    *os << f.name;
}

/// A finished game and the scoring its options give.
struct Bewertet {
    Spielstand st;
    Wertung wertung;
};

// Builds a finished 16-trick game: the empty table for the case's trump, the case's cards moved
// into their slots, the dealer opposite the forehand, and the point and trick totals split between
// the players. The case's flags replace the default options, and WertungAus turns them into the
// scoring.
Bewertet aufbauen(const Fall& f) {
    Spielstand st;
    Optionen opt;
    test::leererTisch(st, f.trumpf);
    for (const auto& [slot, karte] : f.karten) {
        test::lege(st, slot, karte, kWeg);
    }
    st.Vorhand = f.vorhand;
    st.Geber = anderer(f.vorhand);
    // All 16 tricks are marked as played, so the scoring sees a finished game.
    st.StichZahl = 16;
    st.Augen[1] = f.augen1;
    st.Augen[2] = 120 - f.augen1;
    st.Stiche[1] = f.stiche1;
    st.Stiche[2] = 16 - f.stiche1;
    opt.OptSkatregeln = f.skatregeln;
    opt.OptRemis = f.remis;
    opt.OptSchneider = f.schneider;
    opt.OptSchwarz = f.schwarz;
    opt.OptSoPuGrand = f.sopu;
    opt.OptKartensatz = f.kartensatz;
    // The state and the scoring are returned together, so each test can change the scoring (for
    // example computerName) before scoring.
    return {st, WertungAus(opt)};
}

/// The figure as the result window once chose it, by searching the result
/// text: the values must choose the same.
Figur figurNachText(const std::string& text) {
    // Searches for "gewonnen" first, so a text that held both words would count as won; remis
    // texts hold neither word and give Figur::Keine.
    if (text.find("gewonnen") != std::string::npos) {
        return Figur::Gewonnen;
    }
    return text.find("verloren") != std::string::npos ? Figur::Verloren : Figur::Keine;
}

class SpielBewerten_ : public ::testing::TestWithParam<Fall> {};

TEST_P(SpielBewerten_, PunkteUndText) {
    const Fall& f = GetParam();
    auto [st, wertung] = aufbauen(f);
    // The same case must come out the same from SpielBewerten, which also writes ErgebnisText, and
    // from SpielPunkte.
    EXPECT_EQ(SpielBewerten(st, wertung), f.punkte);
    EXPECT_EQ(SpielPunkte(st, wertung), f.punkte);
    EXPECT_EQ(st.ErgebnisText, f.text);
    // The figure is only compared when the human is forehand; the cases with the computer as
    // forehand leave it unchecked.
    if (st.Vorhand == kMensch) {
        EXPECT_EQ(FigurDesErgebnisses(st, wertung), figurNachText(f.text));
    }
}

// The flags go in the order Remis, Schneider, Schwarz, SoPuGrand, the same order as the defaults
// in Fall.
Fall mitOptionen(Fall f, bool remis, bool schneider, bool schwarz, bool sopu) {
    f.remis = remis;
    f.schneider = schneider;
    f.schwarz = schwarz;
    f.sopu = sopu;
    return f;
}

// Only the card set changes, so a German-deck case keeps every other value of its French twin.
Fall deutsch(Fall f) {
    f.kartensatz = 2;
    return f;
}

const int Karo = 1, Herz = 2, Pik = 3, Kreuz = 4, Grand = 5;

// Under Skatregeln the points are the game level times the base value. Example for
// MitZweiSchneider: with two, game three, Schneider four, and 4 × 12 = 48. When the forehand
// loses, the same value goes to the other side, as in GrandDeutsch, where the computer's 50 points
// hand the human 5 × 24 = 120. A line that ends in Schwarz is followed by one newline, not two.
INSTANTIATE_TEST_SUITE_P(
    Skatregeln, SpielBewerten_,
    ::testing::Values(
        // Kreuz and Pik jacks but not Herz: mit zwei; 95 points: Schneider.
        Fall{"MitZweiSchneider",
             Kreuz,
             true,
             1,
             {{1, "HeB"}},
             95,
             10,
             48,
             "Du hast dein Spiel gewonnen!\nKreuz mit zwei, Spiel drei, Schneider vier\n\n"
             "Du erhältst somit\n4 mal 12(Kreuz) = 48 Punkte.\n\n"},
        // Lacking Kreuz and Pik, holding Herz: ohne zwei, a plain win is worth three.
        Fall{"OhneZwei",
             Kreuz,
             true,
             1,
             {{1, "KrB"}, {2, "PiB"}},
             70,
             9,
             36,
             "Du hast dein Spiel gewonnen!\nKreuz ohne zwei, Spiel drei\n\n"
             "Du erhältst somit\n3 mal 12(Kreuz) = 36 Punkte.\n\n"},
        Fall{"GrandMitVieren",
             Grand,
             true,
             1,
             {},
             61,
             8,
             120,
             "Du hast dein Spiel gewonnen!\nGrand mit vieren, Spiel fünf\n\n"
             "Du erhältst somit\n5 mal 24(Buben) = 120 Punkte.\n\n"},
        // The computer as forehand lacks all eleven; a Grand counts four.
        Fall{"GrandOhneVierGekappt",
             Grand,
             true,
             2,
             {},
             50,
             8,
             120,
             "Computer hat gewonnen!\nGrand ohne vier, Spiel fünf\n\n"
             "Computer erhält somit\n5 mal 24(Buben) = 120 Punkte.\n\n"},
        Fall{"OhneEinenVerloren",
             Herz,
             true,
             1,
             {{1, "KrB"}},
             40,
             6,
             20,
             "Du hast dein Spiel verloren!\nHerz ohne einen, Spiel zwei\n\n"
             "Computer erhält somit\n2 mal 10(Herz) = 20 Punkte.\n\n"},
        deutsch(Fall{"MitEinemDeutsch",
                     Pik,
                     true,
                     1,
                     {{1, "PiB"}},
                     61,
                     8,
                     22,
                     "Du hast dein Spiel gewonnen!\nGrün mit einem, Spiel zwei\n\n"
                     "Du erhältst somit\n2 mal 11(Grün) = 22 Punkte.\n\n"}),
        deutsch(Fall{"GrandDeutsch",
                     Grand,
                     true,
                     2,
                     {},
                     70,
                     8,
                     120,
                     "Computer hat verloren!\nGrand ohne vier, Spiel fünf\n\n"
                     "Du erhältst somit\n5 mal 24(Unter) = 120 Punkte.\n\n"}),
        // The jacks and the Kreuz ace, ten, king and queen: mit acht.
        deutsch(Fall{"EichelDeutsch",
                     Kreuz,
                     true,
                     1,
                     {},
                     70,
                     8,
                     108,
                     "Du hast dein Spiel gewonnen!\nEicheln mit acht, Spiel neun\n\n"
                     "Du erhältst somit\n9 mal 12(Eichel) = 108 Punkte.\n\n"}),
        Fall{"Schwarz",
             Karo,
             true,
             1,
             {},
             120,
             16,
             63,
             "Du hast dein Spiel gewonnen!\nKaro mit vieren, Spiel fünf, Schneider sechs, Schwarz sieben\n"
             "Du erhältst somit\n7 mal 9(Karo) = 63 Punkte.\n\n"},
        // 120 points in 15 tricks is Schneider, not Schwarz.
        Fall{"Alle120InFuenfzehnStichen",
             Karo,
             true,
             1,
             {},
             120,
             15,
             54,
             "Du hast dein Spiel gewonnen!\nKaro mit vieren, Spiel fünf, Schneider sechs\n\n"
             "Du erhältst somit\n6 mal 9(Karo) = 54 Punkte.\n\n"},
        // At 60:60 the forehand loses, Remis or not.
        Fall{"SechzigSechzigVorhandVerliert",
             Herz,
             true,
             1,
             {{1, "KrB"}},
             60,
             8,
             20,
             "Du hast dein Spiel verloren!\nHerz ohne einen, Spiel zwei\n\n"
             "Computer erhält somit\n2 mal 10(Herz) = 20 Punkte.\n\n"},
        // Eleven top trumps held and Schwarz: multiplier 14 reads "vierzehn".
        Fall{"MitElfSchwarz",
             Herz,
             true,
             1,
             {{15, "He7"}},
             120,
             16,
             140,
             "Du hast dein Spiel gewonnen!\nHerz mit elf, Spiel zwölf, Schneider dreizehn, Schwarz vierzehn\n"
             "Du erhältst somit\n14 mal 10(Herz) = 140 Punkte.\n\n"}),
    [](const auto& info) { return info.param.name; });

// With Skatregeln off the win level decides the points: 2 for a plain win, 3 with Schneider, 4
// with Schwarz, and 1 each for a draw. A Schneider or Schwarz option that is turned off drops the
// game one level. The SoPuGrand flag adds one point to a Grand; for example,
// GrandSchwarzVerlorenMitGrandPunkt gives 5 where a plain Schwarz loss gives 4. The texts speak to
// the human as player 1, even when the computer is forehand.
INSTANTIATE_TEST_SUITE_P(
    EinfacheZaehlung, SpielBewerten_,
    ::testing::Values(
        Fall{"RemisMitOption",
             Herz,
             false,
             1,
             {},
             60,
             8,
             1,
             "Das Spiel endete REMIS! \nJeder Spieler erhielt einen Punkt.\n"},
        Fall{"RemisImGrand",
             Grand,
             false,
             2,
             {},
             60,
             8,
             1,
             "Der Grand endete REMIS! \nJeder Spieler erhielt einen Punkt.\n"},
        mitOptionen(Fall{"SechzigOhneRemisGewinntDerNichtVorhand",
                         Herz,
                         false,
                         1,
                         {},
                         60,
                         8,
                         2,
                         "Du hast verloren!\n\nComputer erhält 2 Punkte.\n"},
                    false, true, true, false),
        Fall{"Einfach", Herz, false, 2, {}, 61, 8, 2, "Du hast einfach gewonnen!\n\nDu erhältst 2 Punkte.\n"},
        Fall{"Schneider",
             Herz,
             false,
             1,
             {},
             90,
             10,
             3,
             "Du hast die Gewinnstufe SCHNEIDER erreicht!\n\nDu erhältst 3 Punkte.\n"},
        Fall{"Alle120InFuenfzehnStichenIstSchneider",
             Herz,
             false,
             1,
             {},
             120,
             15,
             3,
             "Du hast die Gewinnstufe SCHNEIDER erreicht!\n\nDu erhältst 3 Punkte.\n"},
        Fall{"Schwarz",
             Herz,
             false,
             1,
             {},
             120,
             16,
             4,
             "Du hast die Gewinnstufe SCHWARZ erreicht!\n\nDu erhältst 4 Punkte.\n"},
        mitOptionen(Fall{"SchwarzZaehltNichtDannSchneider",
                         Herz,
                         false,
                         1,
                         {},
                         120,
                         16,
                         3,
                         "Du hast die Gewinnstufe SCHNEIDER erreicht!\n\nDu erhältst 3 Punkte.\n"},
                    true, true, false, false),
        mitOptionen(Fall{"SchneiderZaehltNicht",
                         Herz,
                         false,
                         1,
                         {},
                         100,
                         12,
                         2,
                         "Du hast einfach gewonnen!\n\nDu erhältst 2 Punkte.\n"},
                    true, false, true, false),
        Fall{"ImSchneiderVerloren",
             Herz,
             false,
             1,
             {},
             29,
             3,
             3,
             "Du hast im SCHNEIDER verloren!\n\nComputer erhält 3 Punkte.\n"},
        Fall{
            "SchwarzVerloren", Karo, false, 1, {}, 0, 0, 4, "Du hast SCHWARZ verloren!\n\nComputer erhält 4 Punkte.\n"},
        Fall{"Verloren", Karo, false, 1, {}, 59, 7, 2, "Du hast verloren!\n\nComputer erhält 2 Punkte.\n"},
        mitOptionen(Fall{"GrandSchwarzVerlorenMitGrandPunkt",
                         Grand,
                         false,
                         1,
                         {},
                         0,
                         0,
                         5,
                         "Du hast den GRAND SCHWARZ verloren!\n\nComputer erhält 5 Punkte.\n"},
                    true, true, true, true),
        Fall{"GrandImSchneiderVerloren",
             Grand,
             false,
             1,
             {},
             20,
             2,
             3,
             "Du hast den GRAND im SCHNEIDER verloren!\n\nComputer erhält 3 Punkte.\n"},
        Fall{"GrandVerloren",
             Grand,
             false,
             1,
             {},
             50,
             2,
             2,
             "Du hast den GRAND verloren!\n\nComputer erhält 2 Punkte.\n"},
        mitOptionen(Fall{"GrandEinfachMitGrandPunkt",
                         Grand,
                         false,
                         1,
                         {},
                         70,
                         8,
                         3,
                         "Du hast den GRAND einfach gewonnen!\n\nDu erhältst 3 Punkte.\n"},
                    true, true, true, true),
        Fall{"GrandMitSchneider",
             Grand,
             false,
             1,
             {},
             95,
             8,
             3,
             "Du hast den GRAND mit SCHNEIDER gewonnen!\n\nDu erhältst 3 Punkte.\n"},
        Fall{"GrandMitSchwarz",
             Grand,
             false,
             2,
             {},
             120,
             16,
             4,
             "Du hast den GRAND mit SCHWARZ gewonnen!\n\nDu erhältst 4 Punkte.\n"}),
    [](const auto& info) { return info.param.name; });

TEST(Bewertung, GrundwertJeTrumpf) {
    Spielstand st;
    // Index 0 is unused, so the array can be read directly by trump number: Karo 9, Herz 10, Pik
    // 11, Kreuz 12, Grand 24.
    const int erwartet[6] = {0, 9, 10, 11, 12, 24};
    for (int t = 1; t <= 5; ++t) {
        st.Trumpf = t;
        EXPECT_EQ(Grundwert(st), erwartet[t]) << t;
    }
}

TEST(Bewertung, GewinnStufe) {
    Spielstand st;
    const struct {
        int augen, stiche, stufe;
    } faelle[] = {{89, 10, 0}, {90, 10, 2}, {120, 15, 2}, {120, 16, 3}, {0, 0, 0}};
    // The cases pin the boundaries: 89 points is no level and 90 is level 2. Even all 120 points
    // stay at level 2 unless the tricks reach 16, and a game with no points and no tricks is level
    // 0 for player 1.
    for (const auto& f : faelle) {
        st.Augen[1] = f.augen;
        st.Stiche[1] = f.stiche;
        EXPECT_EQ(GewinnStufe(st, 1), f.stufe) << f.augen << "/" << f.stiche;
    }
}

TEST(Bewertung, SpitzenZaehlenIstVomLiegenDerKartenUnabhaengig) {
    // Gone, open or covered: the forehand's 16 cards count in any state.
    Spielstand st;
    test::leererTisch(st, Kreuz);
    st.Vorhand = 1;
    // A covered and an open card are mixed in to show that the count does not depend on card
    // status.
    st.KartenStatus[32] = kVerdeckt;
    st.KartenStatus[31] = kOffen;
    EXPECT_TRUE(MitOberstem(st));
    // Jacks, then the Kreuz ace and ten (slots 28, 27) are the human's; the king too.
    EXPECT_EQ(SpitzenZaehlen(st, true), 8);
    // The false variant counts lacking top trumps, which is zero here because the human holds the
    // whole top run.
    EXPECT_EQ(SpitzenZaehlen(st, false), 0);
}

TEST(Bewertung, SpielWortUndSpitzenwortBeiVier) {
    // "mit vieren" but "ohne vier", and a game with four lacking is "Spiel fünf".
    Spielstand st;
    test::leererTisch(st, Karo);
    st.Vorhand = 2;
    st.StichZahl = 16;
    Wertung wertung;
    // A default Wertung with only Skatregeln turned on is enough here; no options are read through
    // WertungAus.
    wertung.skatregeln = true;
    st.Augen[2] = 61;
    st.Augen[1] = 59;
    st.Stiche[2] = 8;
    st.Stiche[1] = 8;
    // The computer lacks the jacks; it holds the Karo ace (slot 7), which breaks "ohne" at four.
    EXPECT_EQ(SpielBewerten(st, wertung), 45);
    EXPECT_EQ(
        st.ErgebnisText,
        "Computer hat gewonnen!\nKaro ohne vier, Spiel fünf\n\nComputer erhält somit\n5 mal 9(Karo) = 45 Punkte.\n\n");
}

struct LetztesFall {
    const char* name;
    Fall spiel;
    // This value is passed into LetztesSpielText as the game's worth, so the text repeats it
    // rather than scoring the game again.
    int wert; // from SpielBewerten
    int punkte;
    std::string text;
};

/// In test output a case shows as its name.
void PrintTo(const LetztesFall& f, std::ostream* os) {
    *os << f.name;
}

class LetztesSpiel : public ::testing::TestWithParam<LetztesFall> {};

TEST_P(LetztesSpiel, TextUndPunkte) {
    const auto& f = GetParam();
    auto [st, wertung] = aufbauen(f.spiel);
    // The name and points inside spiel are not used; only the position that aufbauen builds and
    // the value wert count.
    EXPECT_EQ(LetztesSpielText(st, wertung, f.wert), f.punkte);
    EXPECT_EQ(st.ErgebnisText, f.text);
}

// Each case turns a finished game into a "last game" sentence. The SchneiderOhneOptionIstEinfach
// case shows that 10 points, with the Schneider option off, are reported as a plain loss worth 2.
// Under Skatregeln, the passed game value of 48 is reported as is.
INSTANTIATE_TEST_SUITE_P(
    Alle, LetztesSpiel,
    ::testing::Values(
        LetztesFall{"Schneider", Fall{"", Herz, false, 1, {}, 95, 10, 0, ""}, 3, 3,
                    "Das letzte Spiel hattest Du SCHNEIDER gewonnen!\nDu hast dafür 3 Punkte erhalten.\n"},
        LetztesFall{"Einfach", Fall{"", Herz, false, 1, {}, 61, 10, 0, ""}, 2, 2,
                    "Das letzte Spiel hattest Du einfach gewonnen!\nDu hast dafür 2 Punkte erhalten.\n"},
        LetztesFall{"Remis", Fall{"", Grand, false, 1, {}, 60, 8, 0, ""}, 1, 1,
                    "Das letzte Spiel endete REMIS! \nJeder Spieler erhielt einen Punkt.\n"},
        LetztesFall{"GrandSchwarzVerloren",
                    mitOptionen(Fall{"", Grand, false, 1, {}, 0, 0, 0, ""}, true, true, true, true), 5, 5,
                    "Den letzten Grand hattest Du SCHWARZ verloren!\nComputer hat dafür 5 Punkte erhalten.\n"},
        LetztesFall{"SchneiderOhneOptionIstEinfach",
                    mitOptionen(Fall{"", Karo, false, 1, {}, 10, 1, 0, ""}, true, false, true, false), 2, 2,
                    "Das letzte Spiel hattest Du einfach verloren!\nComputer hat dafür 2 Punkte erhalten.\n"},
        LetztesFall{"SkatregelnNehmenDenSpielwert", Fall{"", Kreuz, true, 1, {{1, "HeB"}}, 95, 10, 0, ""}, 48, 48,
                    "Das letzte Spiel hattest Du SCHNEIDER gewonnen!\nDu hast dafür 48 Punkte erhalten.\n"}),
    [](const auto& info) { return info.param.name; });

TEST(Bewertung, PartieLaengeText) {
    EXPECT_EQ(PartieLaengeText(1), "Partie endet bei 1 Punkt");
    // The ending "Punkt" is singular only for 1; any other count takes "Punkten".
    EXPECT_EQ(PartieLaengeText(2), "Partie endet bei 2 Punkten");
}

// The second argument selects the dative form: 1 gives "einem" and 4 gives "vieren". Zero falls
// back to "einen" in both forms, and 2 and 13 have one form only.
TEST(Wortlisten, ZahlWortWaehlen) {
    EXPECT_EQ(ZahlWortWaehlen(1, false), "einen");
    EXPECT_EQ(ZahlWortWaehlen(1, true), "einem");
    EXPECT_EQ(ZahlWortWaehlen(4, true), "vieren");
    EXPECT_EQ(ZahlWortWaehlen(4, false), "vier");
    EXPECT_EQ(ZahlWortWaehlen(0, false), "einen");
    EXPECT_EQ(ZahlWortWaehlen(0, true), "einen");
    EXPECT_EQ(ZahlWortWaehlen(2, true), "zwei");
    EXPECT_EQ(ZahlWortWaehlen(13, false), "dreizehn");
}

TEST(Wortlisten, TrumpfNamenUndStimmen) {
    // Slots 1 to 5 hold the French trump names, and 6 to 10 hold the German-deck names, with Grand
    // in both halves.
    const char* const namen[11] = {"",         "Karo", "Herz", "Pik",     "Kreuz", "Grand",
                                   "Schellen", "Rot",  "Grün", "Eicheln", "Grand"};
    for (int i = 1; i <= 10; ++i) {
        EXPECT_EQ(TrumpfNamen[i], namen[i]) << i;
    }
    // The voice names are written without the umlaut, while TrumpfNamen[8] keeps "Grün".
    EXPECT_EQ(StimmNamen[8], "Gruen");
    EXPECT_EQ(StimmNamen[7], "Rot");
    EXPECT_EQ(StimmNamen[2], "Herz");
    EXPECT_EQ(ZahlWorte[14], "vieren");
    EXPECT_EQ(ZahlWorte[5], "fünf");
}

// With a translator the result text is built from the translated templates:
// the values go where the language puts them, the number words and trump
// names come translated too, and nothing German is left of the pieces it knows.
TEST(BewertungUebersetzt, SkatregelnMitDenWertenAnIhremPlatz) {
    // The pairs are keyed by context and German text; a template with numbered slots lets the
    // English put the product first.
    const test::EnglischeTexte englisch({
        {"Bewertung", "Du hast dein Spiel gewonnen!", "You have won your game!"},
        {"Bewertung", "%1 hat gewonnen!", "%1 has won!"},
        {"Bewertung", "%1 mit %2, Spiel %3", "%1 with %2, game %3"},
        {"Bewertung", "%1 ohne %2, Spiel %3", "%1 without %2, game %3"},
        {"Bewertung", ", Schneider %1", ", Schneider %1"},
        {"Bewertung", "Du erhältst somit", "So you receive"},
        {"Bewertung", "%1 erhält somit", "So %1 receives"},
        {"Bewertung", "%1 mal %2 = %3 Punkte.", "%3 points: %1 times %2."},
        {"Bewertung", "12(Kreuz)", "12 (Clubs)"},
        {"Bewertung", "9(Karo)", "9 (Diamonds)"},
        {"Karten", "Kreuz", "Clubs"},
        {"Karten", "Karo", "Diamonds"},
        {"Zahlwort", "zwei", "two"},
        {"Zahlwort", "drei", "three"},
        {"Zahlwort", "vier", "four"},
        {"Zahlwort", "fünf", "five"},
    });
    struct Englisch {
        Fall fall;
        std::string text;
    };
    // Both cases repeat positions from the German suite: one with the human as forehand and one
    // where the computer (named by computerName) wins as forehand.
    const Englisch faelle[] = {
        {Fall{"MitZweiSchneider", Kreuz, true, 1, {{1, "HeB"}}, 95, 10, 48, ""},
         "You have won your game!\nClubs with two, game three, Schneider four\n\n"
         "So you receive\n48 points: 4 times 12 (Clubs).\n\n"},
        {Fall{"ComputerOhneVier", Karo, true, 2, {}, 59, 8, 45, ""},
         "Hal has won!\nDiamonds without four, game five\n\nSo Hal receives\n45 points: 5 times 9 (Diamonds).\n\n"},
    };
    for (const auto& f : faelle) {
        auto [st, wertung] = aufbauen(f.fall);
        // computerName fills the %1 of "%1 hat gewonnen!" and "%1 erhält somit", so the English
        // texts name Hal.
        wertung.computerName = "Hal";
        EXPECT_EQ(SpielBewerten(st, wertung), f.fall.punkte) << f.fall.name;
        EXPECT_EQ(st.ErgebnisText, f.text) << f.fall.name;
    }
}

TEST(BewertungUebersetzt, EinfacheZaehlungUndPartieLaenge) {
    const test::EnglischeTexte englisch({
        {"Bewertung", "Du hast den GRAND mit SCHNEIDER gewonnen!", "You have won the GRAND with SCHNEIDER!"},
        {"Bewertung", "%1 erhält %2 Punkte.", "%2 points go to %1."},
        {"Bewertung", "Du erhältst %1 Punkte.", "You receive %1 points."},
        {"Bewertung", "Du hast den GRAND verloren!", "You have lost the GRAND!"},
        {"Bewertung", "Partie endet bei %1 Punkt", "Match ends at %1 point"},
        {"Bewertung", "Partie endet bei %1 Punkten", "Match ends at %1 points"},
    });
    // A Grand with 95 points under simple counting gives 3 points, so only the Schneider-win
    // template and the receive template are used.
    auto [gewonnen, wertung] = aufbauen(Fall{"", Grand, false, 1, {}, 95, 10, 0, ""});
    SpielBewerten(gewonnen, wertung);
    EXPECT_EQ(gewonnen.ErgebnisText, "You have won the GRAND with SCHNEIDER!\n\nYou receive 3 points.\n");
    // A Grand lost with 40 points gives the computer 2, and the translated template puts the
    // points before the name.
    auto [verloren, w2] = aufbauen(Fall{"", Grand, false, 1, {}, 40, 5, 0, ""});
    w2.computerName = "Hal";
    SpielBewerten(verloren, w2);
    EXPECT_EQ(verloren.ErgebnisText, "You have lost the GRAND!\n\n2 points go to Hal.\n");
    EXPECT_EQ(PartieLaengeText(1), "Match ends at 1 point");
    EXPECT_EQ(PartieLaengeText(30), "Match ends at 30 points");
}

TEST(BewertungUebersetzt, KartenUndTrumpfNamenBeiderKartensaetze) {
    const test::EnglischeTexte englisch({
        {"Karten", "Herz", "Hearts"},
        {"Karten", "Rot", "Hearts"},
        {"Karten", "Grün", "Leaves"},
        {"Karten", "Buben", "Jacks"},
        {"Karten", "Unter", "Unters"},
    });
    // TrumpfName takes the card set first and the trump second; Herz in set 1 and Rot in set 2
    // both become Hearts.
    EXPECT_EQ(TrumpfName(1, 2), "Hearts");
    EXPECT_EQ(TrumpfName(2, 2), "Hearts");
    EXPECT_EQ(TrumpfName(2, 3), "Leaves");
    EXPECT_EQ(BubenName(1), "Jacks");
    EXPECT_EQ(BubenName(2), "Unters");
    // FarbName takes the suit first: suit 3 in set 2 is Grün, which is translated as Leaves.
    EXPECT_EQ(FarbName(3, 2), "Leaves");
    // The tables themselves stay German: the voice and the records name their files and words by them.
    EXPECT_EQ(TrumpfNamen[8], "Grün");
    EXPECT_EQ(StimmNamen[8], "Gruen");
}

} // namespace
} // namespace tarnolo
