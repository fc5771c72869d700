// The statistics' counting rules: what a sequence of finished games, match
// ends, restarts and repeated ends leaves in the counters and the sheet.

#include "flow/statistik.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace tarnolo;

namespace {

/// Plays a sequence of steps against the statistics:
///   S, V, R    a game won, lost, drawn (2, 2, 1 points; 70, 40, 60 card points)
///   S! V!      a game won or lost that ends the match won or lost
///   R=         a drawn game that ends the match in a tie, no decision game
///   W, Z       a replayed deal won, a game with a take-back won
///   N          a restart: the statistics are written and read back
///   D          the last game ends a second time (continued after a crash)
struct Ablauf {
    // The statistics under test, changed by each step.
    Statistik s;
    // The event of the last new game, which a D step hands to SpielZaehlen once more.
    Spielereignis letztes;
    // The match score the test expects. The winner gets the game's points, and a draw gives each
    // side its point.
    int p1 = 0;
    int p2 = 0;
    // Game number within the match; it starts at 1 again after a match ends.
    int nr = 0;
    int blaetter = 0; ///< every game gets a deal number of its own

    // Applies one step code from the table above. The first character picks the kind of game, and
    // a second character '!' marks a match end.
    void schritt(const std::string& t) {
        if (t == "N") {
            // A restart writes the statistics to text and reads them back, so every later step
            // runs on what the text kept.
            s = StatistikLesen(StatistikText(s));
            return;
        }
        if (t == "D") {
            // Repeats the very same event, as after a crash; the statistics must recognise it and
            // count nothing.
            EXPECT_FALSE(SpielZaehlen(s, letztes)) << "the repeated end counts nothing";
            return;
        }
        Spielereignis e;
        e.spielNr = ++nr;
        // Deal numbers 1001, 1002 and so on keep every game apart from the others.
        e.blatt = 1000 + ++blaetter;
        e.vorher1 = p1;
        e.vorher2 = p2;
        e.staerke = 2;
        // The trump cycles with the game number: game 1 gets 2 and game 2 gets 3, which the
        // figures test shows as Herz and Pik.
        e.trumpf = nr % 5 + 1;
        // Forehand alternates: game 1 gets 2 and game 2 gets 1.
        e.vorhand = nr % 2 + 1;
        const char art = t[0];
        // 1 is the human, 2 the computer and 0 a draw. A draw is worth 1 point and a decided game
        // 2, and both sides' card points always add up to 120.
        e.gewinner = art == 'V' ? 2 : art == 'R' ? 0 : 1;
        e.punkte = art == 'R' ? 1 : 2;
        e.augen1 = art == 'V' ? 40 : art == 'R' ? 60 : 70;
        e.augen2 = 120 - e.augen1;
        // A record's text as the sheet keeps it for the review: lines,
        // blanks, a tab, the escape character and a non-ASCII name.
        e.protokoll = "Tarnolo-Spiel 1\nblatt " + std::to_string(e.blatt) + "\nname\t100% Grün \n";
        e.art = art == 'W' ? Zaehlart::Wiederholung : art == 'Z' ? Zaehlart::MitZuruecknahme : Zaehlart::Normal;
        // Only S! and V! set the match outcome; R= leaves it unset, and its tie is counted
        // separately below.
        if (t.size() == 2 && t[1] == '!') {
            e.partie = art == 'S' ? PartieAusgang::Gewonnen : PartieAusgang::Verloren;
        }
        EXPECT_TRUE(SpielZaehlen(s, e));
        // A replay changes no score, in line with StandVorher, which leaves a replay's points out.
        if (e.art != Zaehlart::Wiederholung) {
            p1 += e.gewinner != 2 ? e.punkte : 0;
            p2 += e.gewinner != 1 ? e.punkte : 0;
        }
        if (t == "R=") {
            EXPECT_TRUE(PartieUnentschiedenZaehlen(s, e));
            EXPECT_FALSE(PartieUnentschiedenZaehlen(s, e)) << "a tie is counted once";
        }
        // After a match outcome or a tie, the next game opens a new match at 0:0 with game number
        // 1.
        if (e.partie || t == "R=") {
            p1 = p2 = nr = 0;
        }
        letztes = e;
    }
};

struct Fall {
    const char* name;
    std::vector<std::string> schritte;
    // Ausgaenge count won, lost and drawn in that order, as Sieg gives {1, 0, 0} and Remis {0, 0,
    // 1}.
    Ausgaenge spiele;
    Ausgaenge partien;
    int spielSerie;
    int laengsteSpielSerie;
    int partieSerie;
    int laengstePartieSerie;
    int mitZuruecknahme; ///< games won with a take-back
    std::size_t zeilen;  ///< rows of the sheet
};

// The sheet's rows follow the renumbering. In PartieGewonnenLeertDieListe, the game after S! gets
// game number 1 again, which replaces the earlier rows and leaves 1. In PartienInFolge, S!, S!,
// V!, S! end both the game streak and the match streak at 1, with a longest of 2. In
// WiederholungZaehltNicht, a replay neither counts nor breaks the streak, so S, W, S gives a
// streak of 2 while the sheet still has 3 rows.
const std::vector<Fall> kFaelle = {
    {"Nichts", {}, {}, {}, 0, 0, 0, 0, 0, 0},
    {"Sieg", {"S"}, {1, 0, 0}, {}, 1, 1, 0, 0, 0, 1},
    {"Niederlage", {"V"}, {0, 1, 0}, {}, 0, 0, 0, 0, 0, 1},
    {"Remis", {"R"}, {0, 0, 1}, {}, 0, 0, 0, 0, 0, 1},
    {"SerieBrichtBeiNiederlage", {"S", "S", "S", "V", "S"}, {4, 1, 0}, {}, 1, 3, 0, 0, 0, 5},
    {"SerieBrichtBeiRemis", {"S", "S", "R", "S"}, {3, 0, 1}, {}, 1, 2, 0, 0, 0, 4},
    {"PartieGewonnenLeertDieListe", {"S", "S!", "S"}, {3, 0, 0}, {1, 0, 0}, 3, 3, 1, 1, 0, 1},
    {"PartienInFolge", {"S!", "S!", "V!", "S!"}, {3, 1, 0}, {3, 1, 0}, 1, 2, 1, 2, 0, 1},
    {"PartieUnentschieden", {"R", "R="}, {0, 0, 2}, {0, 0, 1}, 0, 0, 0, 0, 0, 2},
    {"UnentschiedenBrichtPartieSerie", {"S!", "R="}, {1, 0, 1}, {1, 0, 1}, 0, 1, 0, 1, 0, 1},
    {"NeustartBehaeltAlles", {"S", "N", "S", "N", "V!"}, {2, 1, 0}, {0, 1, 0}, 0, 2, 0, 0, 0, 3},
    {"ZweitesEndeZaehltNicht", {"S", "D", "V", "N", "D"}, {1, 1, 0}, {}, 0, 1, 0, 0, 0, 2},
    {"ZweitesPartieEndeZaehltNicht", {"S!", "N", "D"}, {1, 0, 0}, {1, 0, 0}, 1, 1, 1, 1, 0, 1},
    {"WiederholungZaehltNicht", {"S", "W", "S"}, {2, 0, 0}, {}, 2, 2, 0, 0, 0, 3},
    {"ZuruecknahmeFuerSich", {"S", "Z", "V"}, {1, 1, 0}, {}, 0, 1, 0, 0, 1, 3},
};

class Zaehlung : public ::testing::TestWithParam<Fall> {};

} // namespace

TEST_P(Zaehlung, CountersAfterTheSequence) {
    const Fall& f = GetParam();
    Ablauf a;
    for (const std::string& t : f.schritte) {
        a.schritt(t);
    }
    // The key is the counting art, then the strength, then the count (1 simple, 2 with skatregeln
    // as the next test's games show); 0 and 0 select the total.
    const Statistikzaehler z = a.s.zaehler({Zaehlart::Normal, 0, 0});
    EXPECT_EQ(z.spiele, f.spiele);
    EXPECT_EQ(z.partien, f.partien);
    EXPECT_EQ(z.spielSerie, f.spielSerie);
    EXPECT_EQ(z.laengsteSpielSerie, f.laengsteSpielSerie);
    EXPECT_EQ(z.partieSerie, f.partieSerie);
    EXPECT_EQ(z.laengstePartieSerie, f.laengstePartieSerie);
    // Games with a take-back live under their own art, never in the normal counters; the table
    // checks only how many of them were won.
    EXPECT_EQ(a.s.zaehler({Zaehlart::MitZuruecknahme, 0, 0}).spiele.gewonnen, f.mitZuruecknahme);
    EXPECT_EQ(a.s.zaehler({Zaehlart::Wiederholung, 0, 0}), Statistikzaehler{}) << "replays count nowhere";
    // The group of the strength and the simple count holds the same games as the total.
    EXPECT_EQ(a.s.zaehler({Zaehlart::Normal, 2, 1}), z);
    EXPECT_EQ(a.s.spielliste.size(), f.zeilen);
    // The sheet's totals are the match score the games left.
    if (!a.s.spielliste.empty() && a.nr > 0) {
        EXPECT_EQ(a.s.spielliste.back().stand1, a.p1);
        EXPECT_EQ(a.s.spielliste.back().stand2, a.p2);
    }
    EXPECT_EQ(StatistikLesen(StatistikText(a.s)), a.s) << "the text keeps everything";
}

INSTANTIATE_TEST_SUITE_P(Folgen, Zaehlung, ::testing::ValuesIn(kFaelle),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Statistik, CountsPositionTrumpStagesCardPointsAndTheBestAndWorstGame) {
    Statistik s;
    // Every game is counted with staerke 1 and skatregeln set, so all five land in group 1, 2.
    const auto spiel = [&s](int nr, int gewinner, int stufe, int punkte, int augen1, int vorhand, int trumpf) {
        Spielereignis e;
        e.spielNr = nr;
        e.blatt = 50 + nr;
        e.gewinner = gewinner;
        e.stufe = stufe;
        e.punkte = punkte;
        e.augen1 = augen1;
        e.augen2 = 120 - augen1;
        e.vorhand = vorhand;
        e.trumpf = trumpf;
        e.skatregeln = true;
        e.staerke = 1;
        ASSERT_TRUE(SpielZaehlen(s, e));
    };
    spiel(1, 1, 2, 30, 95, 1, 5); // Grand won with Schneider as forehand
    spiel(2, 2, 3, 40, 0, 2, 1);  // Karo lost Schwarz as rearhand
    spiel(3, 1, 0, 18, 70, 2, 1); // Karo won as rearhand
    spiel(4, 2, 2, 18, 25, 1, 4); // Kreuz lost with Schneider as forehand
    spiel(5, 0, 0, 1, 60, 1, 4);  // a draw
    const Statistikzaehler z = s.zaehler({Zaehlart::Normal, 1, 2});
    EXPECT_EQ(z, s.zaehler({Zaehlart::Normal, 0, 0}));
    EXPECT_EQ(s.zaehler({Zaehlart::Normal, 1, 1}), Statistikzaehler{}) << "no game by the simple count";
    // The forehand figures follow vorhand 1: games 1, 4 and 5 were won, lost and drawn. Games 2
    // and 3, as rearhand, were lost and won.
    EXPECT_EQ(z.alsVorhand, (Ausgaenge{1, 1, 1}));
    EXPECT_EQ(z.alsHinterhand, (Ausgaenge{1, 1, 0}));
    // nachTrumpf is indexed by trumpf - 1. Trump 1 holds games 2 (lost) and 3 (won), trump 4 holds
    // games 4 (lost) and 5 (drawn), and trump 5 holds game 1 (won).
    EXPECT_EQ(z.nachTrumpf[0], (Ausgaenge{1, 1, 0}));
    EXPECT_EQ(z.nachTrumpf[3], (Ausgaenge{0, 1, 1}));
    EXPECT_EQ(z.nachTrumpf[4], (Ausgaenge{1, 0, 0}));
    EXPECT_EQ(z.nachTrumpf[1].anzahl() + z.nachTrumpf[2].anzahl(), 0);
    // Stage 2 counts as Schneider and stage 3 as Schwarz, on the side of the winner. Game 1 gives
    // a Schneider, game 4 receives one, and game 2 receives a Schwarz, which is not counted as a
    // Schneider as well.
    EXPECT_EQ(z.schneiderGegeben, 1);
    EXPECT_EQ(z.schneiderBekommen, 1);
    EXPECT_EQ(z.schwarzGegeben, 0);
    EXPECT_EQ(z.schwarzBekommen, 1);
    // The mean is taken over the human's card points of all five games: 250 / 5 = 50.
    EXPECT_DOUBLE_EQ(z.augenSchnitt(), (95 + 0 + 70 + 25 + 60) / 5.0);
    // A Merkspiel holds signed points, card points, trump and deal. The best is game 1: +30 with
    // 95 points on deal 51. A loss counts negative, so game 2 is the worst at -40.
    EXPECT_EQ(z.bestes, (Merkspiel{30, 95, 5, 51}));
    EXPECT_EQ(z.schlechtestes, (Merkspiel{-40, 0, 1, 52}));
    ASSERT_EQ(s.augenVerlauf.size(), 5u);
    // The last pair holds both sides' card points from the draw, 60 and 60.
    EXPECT_EQ(s.augenVerlauf.back(), (Augenpaar{60, 60}));
}

TEST(Statistik, TheCardPointChartKeepsTheRecentGamesOnly) {
    Statistik s;
    // Three more games than the chart holds are counted. The three oldest drop out, so the first
    // kept entry is game 4, with card points 4.
    for (int nr = 1; nr <= static_cast<int>(kAugenVerlauf) + 3; ++nr) {
        Spielereignis e;
        e.spielNr = nr;
        e.blatt = nr;
        e.gewinner = 1;
        e.augen1 = nr;
        SpielZaehlen(s, e);
    }
    ASSERT_EQ(s.augenVerlauf.size(), kAugenVerlauf);
    EXPECT_EQ(s.augenVerlauf.front().mensch, 4);
}

TEST(Statistik, ResetClearsTheCountersButKeepsTheSheetAndTheLastGame) {
    Ablauf a;
    for (const char* t : {"S", "V", "S"}) {
        a.schritt(t);
    }
    StatistikZuruecksetzen(a.s);
    EXPECT_EQ(a.s.zaehler({Zaehlart::Normal, 0, 0}), Statistikzaehler{});
    EXPECT_TRUE(a.s.augenVerlauf.empty());
    EXPECT_EQ(a.s.spielliste.size(), 3u);
    // The last game survives the reset, so ending it again still counts nothing and the cleared
    // counters stay at zero.
    a.schritt("D");
    EXPECT_EQ(a.s.zaehler({Zaehlart::Normal, 0, 0}).spiele.anzahl(), 0) << "the last game stays counted";
}

TEST(Statistik, AStoredMatchCountedAsEndedIsRecognised) {
    Ablauf a;
    a.schritt("S");
    a.schritt("S!");
    // Before the last game the store held game 1 at 2:0, after it game 2 at 4:0.
    EXPECT_TRUE(PartieGezaehlt(a.s, {1, 2, 0}));
    EXPECT_TRUE(PartieGezaehlt(a.s, {2, 4, 0}));
    // The same game number with the score turned round does not match the stored match.
    EXPECT_FALSE(PartieGezaehlt(a.s, {1, 0, 2}));
    a.schritt("S");
    EXPECT_FALSE(PartieGezaehlt(a.s, {1, 2, 0})) << "the next game forgets the ended match";
}

TEST(Statistik, ANewGameNumberReplacesTheRowsFromThereOn) {
    Ablauf a;
    for (const char* t : {"S", "V", "S"}) {
        a.schritt(t);
    }
    // Cuts the sheet to its first row, then continues as if only game 1, won 2:0, had been played.
    SpiellisteKuerzen(a.s, 1);
    ASSERT_EQ(a.s.spielliste.size(), 1u);
    // Ablauf's own game number and score are set to fit the cut sheet, because the next event
    // takes its number and score from them.
    a.nr = 1;
    a.p1 = 2;
    a.p2 = 0;
    a.schritt("V");
    ASSERT_EQ(a.s.spielliste.size(), 2u);
    // The lost game follows as game 2 and brings the totals to 2:2.
    EXPECT_EQ(a.s.spielliste[1].spielNr, 2);
    EXPECT_EQ(a.s.spielliste[1].stand1, 2);
    EXPECT_EQ(a.s.spielliste[1].stand2, 2);
}

TEST(StatistikText, ADamagedTextIsRefused) {
    Ablauf a;
    for (const char* t : {"S", "V!"}) {
        a.schritt(t);
    }
    const std::string gut = StatistikText(a.s);
    // Each text is broken in one way: it is empty, has a different version header, is cut short,
    // or is a whole good text followed by a line that is unknown or whose fields do not read. The
    // appended lines show that reading goes on checking after a valid text.
    const std::vector<std::string> schlecht = {
        "",
        "Tarnolo-Statistik 2\n",
        gut.substr(0, gut.size() - 5),
        gut + "fach normal 0 0 1\n",
        gut + "unbekannt 1\n",
        gut + "augen 1 x\n",
        gut + "augen 1 2 3\n",
        gut + "zeile 1 2 3\n",
        gut + "fach falsch 0 0\n",
        gut + "verlauf Tarnolo%2\n",
        gut + "verlauf Tarnolo%zz\n",
        gut + "verlauf a b\n",
        "Tarnolo-Statistik 1\nzuletzt 0 0 0 0\nverlauf Tarnolo\n",
    };
    for (const std::string& text : schlecht) {
        EXPECT_THROW(StatistikLesen(text), StatistikFehler) << text;
    }
    EXPECT_EQ(StatistikLesen(gut), a.s);
    ASSERT_FALSE(a.s.spielliste.empty());
    // The stored record keeps its tab, blanks, '%' and non-ASCII letters unchanged through a write
    // and a read.
    EXPECT_EQ(StatistikLesen(gut).spielliste.back().protokoll, a.letztes.protokoll) << "the record, byte for byte";
    // A sheet written before records were kept with it reads without them.
    Statistik alt = a.s;
    // Emptying every row's record gives a sheet without records, which must still read back equal.
    for (SpiellistenZeile& z : alt.spielliste) {
        z.protokoll.clear();
    }
    EXPECT_EQ(StatistikLesen(StatistikText(alt)), alt);
}

// StandVorher subtracts the row's own points from the totals: 10 - 3 = 7 for the human and 7 - 0 =
// 7 for the computer. A take-back game is treated the same way, while a replay scored nothing, so
// its totals are already the ones from before.
TEST(Spielliste, TheTotalsBeforeAGameLeaveAReplaysPointsOut) {
    SpiellistenZeile z;
    z.punkte1 = 3;
    z.stand1 = 10;
    z.stand2 = 7;
    EXPECT_EQ(StandVorher(z), std::make_pair(7, 7));
    z.art = Zaehlart::MitZuruecknahme;
    EXPECT_EQ(StandVorher(z), std::make_pair(7, 7));
    z.art = Zaehlart::Wiederholung;
    EXPECT_EQ(StandVorher(z), std::make_pair(10, 7));
}

// Headers that contain a comma or a quote are quoted, with the inner quotes doubled. A cell that
// starts with '=' gets a leading apostrophe, as the forehand cell shows for vorhand 2; a header
// with '=' later in it is left as is. Rows end with CR LF, and the result reads verloren because
// the computer won.
TEST(Spielliste, TheExportQuotesWhatNeedsItAndDefusesFormulas) {
    SpiellistenZeile z;
    z.spielNr = 1;
    z.blatt = 42;
    z.vorhand = 2;
    z.trumpf = 5;
    z.augen1 = 30;
    z.augen2 = 90;
    z.gewinner = 2;
    z.stufe = 2;
    z.punkte2 = 3;
    z.stand2 = 3;
    z.art = Zaehlart::MitZuruecknahme;
    const ListenNamen namen{"Anna, die \"Erste\"", "=SUMME(A1)", 2};
    const std::string csv = SpiellisteCsv({z}, namen);
    const std::string kopf = "Spiel,Blatt Nr.,Vorhand,Trumpf,\"Augen Anna, die \"\"Erste\"\"\",Augen =SUMME(A1),"
                             "Ergebnis,Schneider/Schwarz,\"Punkte Anna, die \"\"Erste\"\"\",Punkte =SUMME(A1),"
                             "\"Stand Anna, die \"\"Erste\"\"\",Stand =SUMME(A1),Bemerkung\r\n";
    EXPECT_EQ(csv, kopf + "1,42,'=SUMME(A1),Grand,30,90,verloren,Schneider,0,3,0,3,mit Zurücknahme\r\n");
}

// Cell 2 names the forehand player. Cell 3 names the trump in the card set given by the third
// ListenNamen field, where set 2 calls trump 1 Schellen. Cell 6 holds the result, and cell 7 stays
// empty for the default stage.
TEST(Spielliste, CellsNameTheTrumpByTheCardSetAndTheResultForTheHuman) {
    SpiellistenZeile z;
    z.trumpf = 1;
    z.gewinner = 0;
    z.vorhand = 1;
    const ListenNamen deutsch{"Anna", "Computer", 2};
    const auto zellen = SpiellistenZellen(z, deutsch);
    ASSERT_EQ(zellen.size(), SpiellistenKoepfe(deutsch).size());
    EXPECT_EQ(zellen[2], "Anna");
    EXPECT_EQ(zellen[3], "Schellen");
    EXPECT_EQ(zellen[6], "remis");
    EXPECT_EQ(zellen[7], "");
}

TEST(Kennzahlen, FiguresOfAGroupAsTheWindowShowsThem) {
    Ablauf a;
    // S, V, S! give 3 games, 2 won and 1 lost, with a mean of (70 + 40 + 70) / 3 = 60 card points,
    // shown with a decimal comma. The streak is 1 now and at most 1, because the loss broke the
    // first win off.
    for (const char* t : {"S", "V", "S!"}) {
        a.schritt(t);
    }
    const auto k = Kennzahlen(a.s.zaehler({Zaehlart::Normal, 0, 0}), ListenNamen{});
    const auto wert = [&k](const std::string& name) {
        for (const Kennzahl& z : k) {
            if (z.name == name) {
                return z.wert;
            }
        }
        return std::string("fehlt");
    };
    EXPECT_EQ(wert("Spiele"), "3");
    EXPECT_EQ(wert("Ergebnisse"), "2 gewonnen, 1 verloren, 0 remis");
    EXPECT_EQ(wert("Augen im Durchschnitt"), "60,0");
    EXPECT_EQ(wert("Partien"), "1 gewonnen, 0 verloren, 0 unentschieden");
    EXPECT_EQ(wert("Gewonnene Spiele in Folge"), "jetzt 1, höchstens 1");
    // Games 1 and 3 both won 2 points with 70 card points; the first of them, deal 1001 with trump
    // 2, stays the best.
    EXPECT_EQ(wert("Bestes Spiel"), "+2 Punkte, 70 Augen, Herz (Blatt 1001)") << "the first of equal games stays";
    EXPECT_EQ(wert("Schlechtestes Spiel"), "-2 Punkte, 40 Augen, Pik (Blatt 1002)");
    EXPECT_EQ(wert("Trumpf Grand"), "0 gewonnen, 0 verloren, 0 remis");
    // All games share staerke 2 and the simple count. The list holds two groups, and the second
    // one carries the name checked here.
    const auto gruppen = StatistikGruppen(a.s);
    ASSERT_EQ(gruppen.size(), 2u);
    EXPECT_EQ(gruppen[1].name, "Profi, einfache Zählung");
}
