/*
 * Tests the end of a game and of a match. SpielEnde scores after the 16th trick, stores the match
 * state before any window, shows the result window with the last trick or, when the match ends,
 * the final account, and then deals the next game. The tests also cover result figures and sounds,
 * the Schneider announcement, translated texts, a failed save, ties with a decision game, quitting
 * from the match window, and GameOver's growing text. spielZuEnde builds the finished table
 * directly, so each test sets only points, tricks and forehand.
 */
#include "fixtures/englische_texte.h"
#include "fixtures/fake_ports.h"
#include "fixtures/position.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace tarnolo {
namespace {

using test::SpielAufbau;

/// The table right after the 16th trick: the human took `augen1` card points
/// in `stiche1` tricks, the computer the rest.
void spielZuEnde(SpielAufbau& a, int augen1, int stiche1, int vorhand = kMensch, int trumpf = 2) {
    // Starts from the fixture's empty table, which is then filled with a finished game.
    test::leererTisch(a.st, trumpf);
    a.st.Vorhand = vorhand;
    a.st.Geber = anderer(vorhand);
    a.st.Augen[1] = augen1;
    // Points always add up to 120 and tricks to 16; for example, augen1 = 61 gives the computer
    // 59.
    a.st.Augen[2] = 120 - augen1;
    a.st.Stiche[1] = stiche1;
    a.st.Stiche[2] = 16 - stiche1;
    // SpielEnde acts only at StichZahl 16; a later test shows that 15 does nothing.
    a.st.StichZahl = 16;
    a.st.SpielerAmZug = kMensch;
    a.st.PartieStatus = PartieZustand::Laeuft;
    // A last trick of slots 25 and 17, led and won by the human, so the windows have one to offer.
    a.st.LetzterStich[1] = 25;
    a.st.LetzterStich[2] = 17;
    a.st.LetzterAusspieler = kMensch;
    a.st.LetzterGewinner = kMensch;
}

// Names of all sounds played so far, in the order they were played.
std::vector<std::string> klaenge(const SpielAufbau& a) {
    std::vector<std::string> namen;
    for (const auto& k : a.klang.gespielt) {
        namen.push_back(k.name);
    }
    return namen;
}

// True if a sound of that name was played at any point.
bool gespielt(const SpielAufbau& a, const std::string& name) {
    const auto n = klaenge(a);
    return std::find(n.begin(), n.end(), name) != n.end();
}

TEST(SpielEnde, ErgebnisFensterZwischenstandUndDasNaechsteSpiel) {
    SpielAufbau a;
    a.st.SpielNr = 3;
    // 61 points in 9 tricks with the human forehand is a plain win worth 2 points, well below the
    // 30-point match end.
    spielZuEnde(a, 61, 9);
    a.spiel->SpielEnde();

    ASSERT_EQ(a.dialog.ergebnisse.size(), 1u);
    EXPECT_TRUE(a.dialog.endabrechnungen.empty());
    const auto& f = a.dialog.ergebnisse[0];
    EXPECT_EQ(f.titel, "Karmin Tarnolo");
    EXPECT_EQ(f.text, "Du hast einfach gewonnen!\n\nDu erhältst 2 Punkte.\n\nNeuer Zwischenstand: 2:0\n\n"
                      "Partie endet bei 30 Punkten.");
    EXPECT_TRUE(f.letzterStich);
    EXPECT_FALSE(f.nochmal) << "a table set up without a deal has no cards to deal again";
    EXPECT_EQ(f.stich.titel, "Tarnolo 16. Stich");
    EXPECT_EQ(a.st.Punkte[1], 2);
    EXPECT_EQ(a.st.Punkte[2], 0);
    // The result window's default answer here is Fortsetzen, which lets the next game be dealt.
    EXPECT_EQ(a.spiel->ablauf.DialogErgebnis, ErgebnisKnopf::Fortsetzen);
    // The next game of the match is dealt, the computer now forehand.
    EXPECT_EQ(a.st.SpielNr, 4);
    // Forehand alternates, so the human's forehand passes to the computer for the next game.
    EXPECT_EQ(a.st.Vorhand, kComputer);
    EXPECT_EQ(a.tisch.punkteText[1], "2 Pkt.");
}

TEST(SpielEnde, TheResultWindowOffersTheGameForReview) {
    SpielAufbau a;
    spielZuEnde(a, 61, 9);
    a.spiel->SpielEnde();
    ASSERT_EQ(a.dialog.ergebnisse.size(), 1u);
    ASSERT_TRUE(a.spiel->LetztesSpiel().has_value());
    // The window gets a pointer to the record that LetztesSpiel holds, so both refer to the same
    // object.
    EXPECT_EQ(a.dialog.ergebnisse[0].protokoll, &*a.spiel->LetztesSpiel());
}

TEST(SpielEnde, EinRemisGibtJedemEinenPunkt) {
    SpielAufbau a;
    a.st.Punkte[1] = 4;
    a.st.Punkte[2] = 7;
    // 60 points is a tie, and each side gets one point on top of its 4 and 7.
    spielZuEnde(a, 60, 8);
    a.spiel->SpielEnde();
    EXPECT_EQ(a.st.Punkte[1], 5);
    EXPECT_EQ(a.st.Punkte[2], 8);
    ASSERT_EQ(a.dialog.ergebnisse.size(), 1u);
    EXPECT_EQ(a.dialog.ergebnisse[0].text.rfind("Das Spiel endete REMIS! \nJeder Spieler erhielt einen Punkt.\n\n"
                                                "Neuer Zwischenstand: 5:8",
                                                0),
              0u);
}

// One outcome case: forehand, the human's points, the three sound switches, and the figure, sound
// and beep count expected when the window opens.
struct FigurFall {
    const char* name;
    int vorhand;
    int augen1;
    bool tonAus, optTon, optSprache;
    Figur figur;
    const char* klang; // "" for none
    int piepser;
};

/// In test output a case shows as its name.
void PrintTo(const FigurFall& f, std::ostream* os) {
    *os << f.name;
}

class ErgebnisFigur : public ::testing::TestWithParam<FigurFall> {};

// Sounds and beeps are captured during the first dialog, the result window, so the checks show
// what ran before it appeared.
TEST_P(ErgebnisFigur, FigurKlangUndPiepser) {
    const auto& f = GetParam();
    SpielAufbau a;
    spielZuEnde(a, f.augen1, 8, f.vorhand);
    a.spiel->ablauf.TonAus = f.tonAus;
    a.opt.OptTon = f.optTon;
    a.opt.OptSprache = f.optSprache;
    std::vector<std::string> klaengeBeimFenster;
    int piepserBeimFenster = -1;
    a.dialog.waehrendDialog = {1, [&] {
                                   klaengeBeimFenster = klaenge(a);
                                   piepserBeimFenster = a.klang.piepser;
                               }};
    a.spiel->SpielEnde();
    ASSERT_EQ(a.dialog.ergebnisse.size(), 1u);
    EXPECT_EQ(a.dialog.ergebnisse[0].figur, f.figur);
    const std::vector<std::string> erwartet =
        std::string(f.klang).empty() ? std::vector<std::string>{} : std::vector<std::string>{f.klang};
    EXPECT_EQ(klaengeBeimFenster, erwartet);
    EXPECT_EQ(piepserBeimFenster, f.piepser);
    // The result sound is started without waiting for it to end.
    for (const auto& k : a.klang.gespielt) {
        if (k.name == f.klang) {
            EXPECT_FALSE(k.abwarten);
        }
    }
}

// In these cases the figure and its sound come only with the human forehand and a plain result.
// With the computer forehand, or a Schneider result, there is no figure but a beep. OptSprache,
// OptTon and TonAus each silence the sound, and TonAus also silences the beep.
INSTANTIATE_TEST_SUITE_P(
    Alle, ErgebnisFigur,
    ::testing::Values(FigurFall{"MenschVorhandGewinnt", 1, 61, false, true, true, Figur::Gewonnen, "Ding2", 0},
                      FigurFall{"MenschVorhandVerliert", 1, 40, false, true, true, Figur::Verloren, "Troet2", 0},
                      FigurFall{"ComputerVorhandPiepst", 2, 61, false, true, true, Figur::Keine, "", 1},
                      // The Schneider text says "erreicht", not "gewonnen": no figure.
                      FigurFall{"SchneiderOhneFigur", 1, 95, false, true, true, Figur::Keine, "", 1},
                      FigurFall{"OhneSpracheKeinKlangUndKeinPiepser", 1, 61, false, true, false, Figur::Gewonnen, "",
                                0},
                      FigurFall{"OhneToeneKeinKlang", 1, 40, false, false, true, Figur::Verloren, "", 0},
                      FigurFall{"StummKeinKlang", 1, 61, true, true, true, Figur::Gewonnen, "", 0},
                      FigurFall{"StummKeinPiepser", 2, 61, true, true, true, Figur::Keine, "", 0}),
    [](const auto& info) { return info.param.name; });

// The figure follows the game's outcome, whatever the computer is called: a
// name with "gewonnen" in it once showed the winner's figure to a loser.
TEST(SpielEnde, DieFigurFolgtDemAusgangNichtDemNamen) {
    // Both scoring rules run with the computer named "gewonnen" and a match end of 1000, so this
    // game cannot finish the match.
    for (const bool skatregeln : {false, true}) {
        SpielAufbau a;
        a.opt.SpielerName[2] = "gewonnen";
        a.opt.OptSkatregeln = skatregeln;
        a.opt.OptPunkte = 1000;
        spielZuEnde(a, 40, 8, kMensch);
        a.spiel->SpielEnde();
        ASSERT_EQ(a.dialog.ergebnisse.size(), 1u);
        // The name shows up in the text, yet 40 points for the human still give the losing figure
        // and the Troet2 sound.
        EXPECT_NE(a.dialog.ergebnisse[0].text.find("gewonnen erhält"), std::string::npos);
        EXPECT_EQ(a.dialog.ergebnisse[0].figur, Figur::Verloren) << "Skat rules: " << skatregeln;
        EXPECT_TRUE(gespielt(a, "Troet2"));
        EXPECT_FALSE(gespielt(a, "Ding2"));
    }
}

TEST(SpielEnde, SpeichertDiePartieSofortUndNurIhreVierSchluessel) {
    SpielAufbau a;
    // 10:12, with the human taking 40 points in 6 tricks: the computer wins 2 and stores 14, while
    // SpielNr 7 and Vorhand 2 are stored as they were before the next deal.
    a.st.SpielNr = 7;
    a.st.Punkte[1] = 10;
    a.st.Punkte[2] = 12;
    spielZuEnde(a, 40, 6, kComputer);
    std::vector<std::string> beimFenster;
    // Copies the writes during the first dialog to show that storing comes before the window.
    a.dialog.waehrendDialog = {1, [&] { beimFenster = a.speicher.schreibvorgaenge; }};
    a.spiel->SpielEnde();
    const std::vector<std::string> erwartet = {"Punkte1=10", "Punkte2=14", "SpielNr=7", "Vorhand=2", "sync"};
    EXPECT_EQ(beimFenster, erwartet) << "stored before the result is shown";
    EXPECT_EQ(a.speicher.schreibvorgaenge, erwartet) << "nothing else is written";
}

TEST(SpielEnde, WaehrendDesFenstersIstDasSpielAbgeschlossen) {
    SpielAufbau a;
    spielZuEnde(a, 61, 9);
    // Set before SpielEnde; both must be cleared by the time the window opens.
    a.spiel->ablauf.AutomatikSpiel = true;
    a.spiel->menueAktiv(Menue::m_aufgabe, true);
    a.st.SpielNr = 5;
    bool automatik = true;
    bool abkuerzen = true;
    SymbolEintrag schenken;
    int spielNrNachKlick = 0;
    a.dialog.waehrendDialog = {1, [&] {
                                   automatik = a.spiel->ablauf.AutomatikSpiel;
                                   abkuerzen = a.tisch.menues[Menue::m_aufgabe].aktiv;
                                   schenken = a.tisch.symbole[SymbolSchenken];
                                   a.spiel->NeuePartieKlick(); // must not start anything now
                                   spielNrNachKlick = a.st.SpielNr;
                               }};
    a.spiel->SpielEnde();
    EXPECT_FALSE(automatik);
    EXPECT_FALSE(abkuerzen);
    EXPECT_EQ(schenken.bild, 0);
    EXPECT_FALSE(schenken.aktiv);
    // The click inside the window is ignored: SpielNr stays 5, no question is asked, and no new
    // game is running afterwards.
    EXPECT_EQ(spielNrNachKlick, 5);
    EXPECT_TRUE(a.dialog.fragen.empty());
    EXPECT_FALSE(a.spiel->ablauf.NeuesSpielLaeuft);
}

TEST(SpielEnde, NachDemFensterSindNeuePartieUndAnzeigenWiederDa) {
    SpielAufbau a;
    // The computer was forehand, so the human leads the next game and no card is played in the deal.
    spielZuEnde(a, 61, 9, kComputer);
    // Disabled beforehand, to show that SpielEnde enables it again.
    a.spiel->menueAktiv(Menue::m_neues_spiel, false);
    a.spiel->SpielEnde();
    EXPECT_EQ(a.st.Vorhand, kMensch);
    EXPECT_TRUE(a.spiel->menueEintrag(Menue::m_neues_spiel).aktiv);
    EXPECT_TRUE(a.tisch.anzeigenSichtbar());
    EXPECT_EQ(a.spiel->menueEintrag(Menue::m_allein_weiterspielen).text, "&Automatisch weiterspielen ");
    // Afterwards automatic play is offered again: Stop is off with picture 0, Auto is on with
    // picture 1.
    EXPECT_EQ(a.spiel->symbolEintrag(SymbolStop), (SymbolEintrag{0, false, "Alleinspiel abbrechen"}));
    EXPECT_EQ(a.spiel->symbolEintrag(SymbolAuto), (SymbolEintrag{1, true, "Automatisch spielen"}));
}

// One case: the human's points and tricks, the Schneider and Skat-rules options, speech, mute, and
// whether "Schneider" must be announced.
struct SchneiderFall {
    const char* name;
    int augen1, stiche1;
    bool schneider, skatregeln, sprache, tonAus;
    bool gesprochen;
};

/// In test output a case shows as its name.
void PrintTo(const SchneiderFall& f, std::ostream* os) {
    *os << f.name;
}

class SchneiderAnsage : public ::testing::TestWithParam<SchneiderFall> {};

TEST_P(SchneiderAnsage, NurWennDerMenschImSchneiderIst) {
    const auto& f = GetParam();
    SpielAufbau a;
    spielZuEnde(a, f.augen1, f.stiche1);
    a.opt.OptSchneider = f.schneider;
    a.opt.OptSkatregeln = f.skatregeln;
    a.opt.OptSprache = f.sprache;
    a.spiel->ablauf.TonAus = f.tonAus;
    a.spiel->SpielEnde();
    const auto& p = a.tisch.protokoll;
    // The announcement appears in the table protocol as a sound played with waiting.
    const auto ansage = std::find(p.begin(), p.end(), "klang Schneider warten");
    EXPECT_EQ(ansage != p.end(), f.gesprochen);
    if (f.gesprochen) {
        // Spoken to its end before the match is stored and the result shown.
        EXPECT_LT(ansage - p.begin(), std::find(p.begin(), p.end(), "sync") - p.begin());
    }
}

// In these cases 30 points is announced, but 31 and 0 are not. The announcement needs OptSchneider
// or Skat rules, speech on, and no mute.
INSTANTIATE_TEST_SUITE_P(Alle, SchneiderAnsage,
                         ::testing::Values(SchneiderFall{"Dreissig", 30, 4, true, false, true, false, true},
                                           SchneiderFall{"Einunddreissig", 31, 4, true, false, true, false, false},
                                           SchneiderFall{"SchwarzNicht", 0, 0, true, false, true, false, false},
                                           SchneiderFall{"NurMitSkatregeln", 10, 1, false, true, true, false, true},
                                           SchneiderFall{"OhneSchneiderOption", 10, 1, false, false, true, false,
                                                         false},
                                           SchneiderFall{"OhneSprache", 10, 1, true, false, false, false, false},
                                           SchneiderFall{"Stumm", 10, 1, true, false, true, true, false}),
                         [](const auto& info) { return info.param.name; });

// With a translator the result windows say the same things in the other
// language, each figure from the values where that language puts it.
TEST(SpielEndeUebersetzt, ErgebnisFensterMitPunktenUndZwischenstand) {
    // Each entry gives a context, the German text and its English form; %1 is where the game fills
    // in its value.
    const test::EnglischeTexte englisch({
        {"Bewertung", "Du hast einfach gewonnen!", "You have won a plain game!"},
        {"Bewertung", "Du erhältst %1 Punkte.", "You receive %1 points."},
        {"Bewertung", "Partie endet bei %1 Punkten", "Match ends at %1 points"},
        {"Spielende", "Neuer Zwischenstand: %1", "New score: %1"},
        {"Spiel", "Tarnolo %1. Stich", "Tarnolo, trick %1"},
        {"Spiel", "%1 Pkt.", "%1 pts."},
    });
    SpielAufbau a;
    a.st.Punkte[2] = 7;
    spielZuEnde(a, 61, 9);
    a.spiel->SpielEnde();
    ASSERT_EQ(a.dialog.ergebnisse.size(), 1u);
    const auto& f = a.dialog.ergebnisse[0];
    // The match end 30 is filled into the translated line, and the closing period stays outside
    // the translated text.
    EXPECT_EQ(f.text, "You have won a plain game!\n\nYou receive 2 points.\n\nNew score: 2:7\n\n"
                      "Match ends at 30 points.");
    EXPECT_EQ(f.stich.titel, "Tarnolo, trick 16");
    // Both point labels use the translated "%1 pts." form.
    EXPECT_EQ(a.tisch.punkteText[1], "2 pts.");
    EXPECT_EQ(a.tisch.punkteText[2], "7 pts.");
}

TEST(SpielEndeUebersetzt, GewonnenePartieMitEndstand) {
    const test::EnglischeTexte englisch({
        {"Spielende", "Gratulation!\nDiese Partie hast Du gewonnen!\nEndstand: %1",
         "Congratulations!\nYou have won this match!\nFinal score: %1"},
        {"Spielende", "%1 - Partie beendet", "%1 - Match over"},
        {"Bewertung", "Das letzte Spiel hattest Du SCHNEIDER gewonnen!", "You won the last game SCHNEIDER!"},
        {"Bewertung", "Du hast dafür %1 Punkte erhalten.", "%1 points were yours for it."},
    });
    SpielAufbau a;
    a.st.Punkte[1] = 28;
    a.st.Punkte[2] = 26;
    a.st.SpielNr = 12;
    // From 28:26, 95 points in 11 tricks is a Schneider win worth 3, which reaches 31 and ends the
    // match.
    spielZuEnde(a, 95, 11);
    a.spiel->SpielEnde();
    ASSERT_EQ(a.dialog.endabrechnungen.size(), 1u);
    const auto& f = a.dialog.endabrechnungen[0];
    EXPECT_EQ(f.titel, "Karmin Tarnolo - Match over");
    EXPECT_EQ(f.text, "Congratulations!\nYou have won this match!\nFinal score: 31:26\n\n"
                      "You won the last game SCHNEIDER!\n3 points were yours for it.\n");
    EXPECT_EQ(f.bildTag, PartieAusgang::Gewonnen) << "the picture follows the score, not the text";
}

TEST(SpielEnde, PartieEndetBei31Zu26) {
    SpielAufbau a;
    a.st.Punkte[1] = 28;
    a.st.Punkte[2] = 26;
    a.st.SpielNr = 12;
    spielZuEnde(a, 95, 11);
    std::vector<int> gameOverVorDemFenster;
    std::vector<std::string> gespeichertBeimFenster;
    // Takes the GameOver sizes and the writes during the first dialog, the match window.
    a.dialog.waehrendDialog = {1, [&] {
                                   gameOverVorDemFenster = a.tisch.gameOverGroessen;
                                   gespeichertBeimFenster = a.speicher.schreibvorgaenge;
                               }};
    a.spiel->SpielEnde();

    EXPECT_TRUE(a.dialog.ergebnisse.empty());
    ASSERT_EQ(a.dialog.endabrechnungen.size(), 1u);
    const auto& f = a.dialog.endabrechnungen[0];
    EXPECT_EQ(f.titel, "Karmin Tarnolo - Partie beendet");
    EXPECT_EQ(f.text, "Gratulation!\nDiese Partie hast Du gewonnen!\nEndstand: 31:26\n\n"
                      "Das letzte Spiel hattest Du SCHNEIDER gewonnen!\nDu hast dafür 3 Punkte erhalten.\n");
    EXPECT_EQ(f.bildTag, PartieAusgang::Gewonnen);
    EXPECT_FALSE(f.entscheidungsspiel);
    EXPECT_TRUE(f.letzterStich);
    EXPECT_TRUE(gespielt(a, "Ding1"));
    ASSERT_FALSE(gameOverVorDemFenster.empty());
    EXPECT_EQ(gameOverVorDemFenster.back(), 0) << "Game over has run and is hidden again";

    // The match is over: a new one begins with the next deal.
    EXPECT_EQ(a.st.Punkte[1], 0);
    EXPECT_EQ(a.st.Punkte[2], 0);
    EXPECT_EQ(a.st.SpielNr, 1);
    EXPECT_EQ(a.tisch.punkteText[1], "0 Pkt.");
    // The won match is stored as ended in one step, before its window: no
    // crash in between can bring it back for continuing.
    const std::vector<std::string> gespeichert = {"Punkte1=0", "Punkte2=0", "SpielNr=0", "Vorhand=1", "sync"};
    // The values stored hold the reset match (0:0, SpielNr 0), not the final score 31:26.
    EXPECT_EQ(gespeichertBeimFenster, gespeichert);
    EXPECT_EQ(a.speicher.schreibvorgaenge, gespeichert);
}

TEST(SpielEnde, EinGleichstandBleibtGespeichertBisDasFensterEntschiedenHat) {
    SpielAufbau a;
    a.st.Punkte[1] = 29;
    a.st.Punkte[2] = 29;
    a.st.SpielNr = 9;
    // A remis from 29:29 gives 30:30, a tie at the match end.
    spielZuEnde(a, 60, 8);
    std::vector<std::string> gespeichertBeimFenster;
    a.dialog.waehrendDialog = {1, [&] { gespeichertBeimFenster = a.speicher.schreibvorgaenge; }};
    a.spiel->SpielEnde(); // the window answers "&Neue Partie"
    const std::vector<std::string> stand = {"Punkte1=30", "Punkte2=30", "SpielNr=9", "Vorhand=1", "sync"};
    // The tied score is stored while the window is open; the reset to 0:0 follows afterwards as a
    // second block of four keys and a sync.
    EXPECT_EQ(gespeichertBeimFenster, stand);
    std::vector<std::string> danach = stand;
    danach.insert(danach.end(), {"Punkte1=0", "Punkte2=0", "SpielNr=0", "Vorhand=1", "sync"});
    EXPECT_EQ(a.speicher.schreibvorgaenge, danach);
}

TEST(SpielEnde, EinMisslungenesSpeichernWirdEinmalGesagtUndDasSpielGehtWeiter) {
    SpielAufbau a;
    // Storage refuses writes, so saving the match fails.
    a.speicher.schreibbar = false;
    spielZuEnde(a, 61, 9);
    std::size_t meldungenBeimFenster = 0;
    // The second dialog is the result window.
    a.dialog.waehrendDialog = {2, [&] { meldungenBeimFenster = a.dialog.meldungen.size(); }};
    a.spiel->SpielEnde();
    ASSERT_EQ(a.dialog.meldungen.size(), 1u);
    EXPECT_EQ(meldungenBeimFenster, 1u) << "said before the result window";
    ASSERT_EQ(a.dialog.ergebnisse.size(), 1u);
    EXPECT_EQ(a.dialog.meldungen[0].titel, "Karmin Tarnolo");
    EXPECT_EQ(a.dialog.meldungen[0].text, "Die Partie konnte nicht gespeichert werden.\nDu kannst weiterspielen, "
                                          "doch nach einem Neustart\nlässt sie sich nicht fortsetzen.");
    EXPECT_EQ(a.st.SpielNr, 1) << "the next game is dealt";

    // The next failure is not said again; the match goes on in memory.
    spielZuEnde(a, 70, 9);
    a.spiel->SpielEnde();
    EXPECT_EQ(a.dialog.meldungen.size(), 1u);
    EXPECT_EQ(a.dialog.ergebnisse.size(), 2u);
    // 70 points is a second plain win: 2 + 2 = 4 points, kept only in memory.
    EXPECT_EQ(a.st.Punkte[1], 4);
}

TEST(SpielEnde, ComputerGewinntDiePartie) {
    SpielAufbau a;
    a.st.Punkte[1] = 26;
    a.st.Punkte[2] = 28;
    // 20 points in 2 tricks is a Schneider loss worth 3 to the computer; 28 + 3 = 31 ends the
    // match.
    spielZuEnde(a, 20, 2);
    a.spiel->SpielEnde();
    ASSERT_EQ(a.dialog.endabrechnungen.size(), 1u);
    const auto& f = a.dialog.endabrechnungen[0];
    EXPECT_EQ(f.text, "Diese Partie hast Du verloren!\n\nEndstand: 26:31\n\n"
                      "Das letzte Spiel hattest Du SCHNEIDER verloren!\nComputer hat dafür 3 Punkte erhalten.\n");
    EXPECT_EQ(f.bildTag, PartieAusgang::Verloren);
    EXPECT_TRUE(gespielt(a, "Troet1"));
    EXPECT_FALSE(gespielt(a, "Ding1"));
}

TEST(SpielEnde, GleichstandMitEntscheidungsspiel) {
    SpielAufbau a;
    a.st.Punkte[1] = 29;
    a.st.Punkte[2] = 29;
    a.st.SpielNr = 9;
    spielZuEnde(a, 60, 8);
    // The match window is answered with the decision game.
    a.dialog.ergebnisKnoepfe = {ErgebnisKnopf::Entscheidungsspiel};
    int piepserBeimFenster = -1;
    a.dialog.waehrendDialog = {1, [&] { piepserBeimFenster = a.klang.piepser; }};
    a.spiel->SpielEnde();

    ASSERT_EQ(a.dialog.endabrechnungen.size(), 1u);
    const auto& f = a.dialog.endabrechnungen[0];
    EXPECT_EQ(f.text, "Diese Partie würde unentschieden enden!\nWie wär's mit einem Entscheidungsspiel?\n\n"
                      "Das letzte Spiel endete REMIS! \nJeder Spieler erhielt einen Punkt.\n");
    EXPECT_EQ(f.bildTag, PartieAusgang::Unentschieden);
    EXPECT_TRUE(f.entscheidungsspiel);
    // One beep sounds by the time the tie window opens.
    EXPECT_EQ(piepserBeimFenster, 1);
    // The decision game: same points, the match goes on.
    EXPECT_EQ(a.st.Punkte[1], 30);
    EXPECT_EQ(a.st.Punkte[2], 30);
    EXPECT_EQ(a.st.SpielNr, 10);
    // The decision game's choice keeps the tied score in storage too.
    EXPECT_EQ(a.speicher.lesen("Punkte1", ""), "30");

    // Its end shows the match result again.
    spielZuEnde(a, 70, 9, a.st.Vorhand);
    a.spiel->SpielEnde();
    ASSERT_EQ(a.dialog.endabrechnungen.size(), 2u);
    // 30 + 2 = 32 against 30 ends the match on the decision game, after which points and SpielNr
    // start over.
    EXPECT_EQ(
        a.dialog.endabrechnungen[1].text.rfind("Gratulation!\nDiese Partie hast Du gewonnen!\nEndstand: 32:30", 0), 0u);
    EXPECT_EQ(a.st.Punkte[1], 0);
    EXPECT_EQ(a.st.SpielNr, 1);
}

TEST(SpielEnde, GleichstandOhneEntscheidungsspielBeendetDiePartie) {
    SpielAufbau a;
    a.st.Punkte[1] = 29;
    a.st.Punkte[2] = 29;
    spielZuEnde(a, 60, 8);
    a.spiel->SpielEnde(); // the window answers "&Neue Partie"
    EXPECT_EQ(a.st.Punkte[1], 0);
    EXPECT_EQ(a.st.Punkte[2], 0);
    EXPECT_EQ(a.speicher.lesen("Punkte1", ""), "0");
}

TEST(SpielEnde, BeendenImPartieFensterFragtNichtNochEinmal) {
    SpielAufbau a;
    a.st.Punkte[2] = 29;
    // From 0:29, a plain loss gives the computer 2 points, reaching 31 and ending the match.
    spielZuEnde(a, 40, 5);
    // With the Beenden answer, SpielEnde ends the program by throwing ProgrammEndet.
    a.dialog.ergebnisKnoepfe = {ErgebnisKnopf::Beenden};
    EXPECT_THROW(a.spiel->SpielEnde(), ProgrammEndet);
    EXPECT_TRUE(a.tisch.programmEndet());
    EXPECT_TRUE(a.spiel->ablauf.BeendenBestaetigt);
    EXPECT_TRUE(a.dialog.fragen.empty());
    // The finished match is not offered for continuing.
    EXPECT_EQ(a.speicher.lesen("Punkte2", ""), "0");
    EXPECT_EQ(a.speicher.lesen("SpielNr", ""), "0");
}

TEST(SpielEnde, NachAbkuerzenVorDemErstenStichKeinLetzterStich) {
    SpielAufbau a;
    spielZuEnde(a, 0, 0);
    // AbbruchStich 0 marks shortening before the first trick. Both the result window (a) and the
    // match window (b, where 28 + 4 ends the match) then offer no last trick, and AbbruchStich is
    // set to 16.
    a.st.AbbruchStich = 0;
    a.spiel->SpielEnde();
    ASSERT_EQ(a.dialog.ergebnisse.size(), 1u);
    EXPECT_FALSE(a.dialog.ergebnisse[0].letzterStich);
    EXPECT_EQ(a.st.AbbruchStich, 16);

    SpielAufbau b;
    b.st.Punkte[2] = 28;
    spielZuEnde(b, 0, 0);
    b.st.AbbruchStich = 0;
    b.spiel->SpielEnde();
    ASSERT_EQ(b.dialog.endabrechnungen.size(), 1u);
    EXPECT_FALSE(b.dialog.endabrechnungen[0].letzterStich);
    EXPECT_EQ(b.st.AbbruchStich, 16);
}

TEST(SpielEnde, VorDemSechzehntenStichGeschiehtNichts) {
    SpielAufbau a;
    spielZuEnde(a, 61, 9);
    // One trick short of the end: no window, no write and no score.
    a.st.StichZahl = 15;
    a.spiel->SpielEnde();
    EXPECT_TRUE(a.dialog.ergebnisse.empty());
    EXPECT_TRUE(a.speicher.schreibvorgaenge.empty());
    EXPECT_EQ(a.st.Punkte[1], 0);
}

TEST(GameOver, WaechstVon2Bis48UndVerschwindetNachEinerHalbenSekunde) {
    SpielAufbau a;
    a.opt.OptAnimation = true;
    // Both side piles start visible, so the test can see them hidden during the wait and shown
    // again afterwards.
    a.tisch.ablageSichtbar_[1] = a.tisch.ablageSichtbar_[2] = true;
    bool ablagenWaehrendDessen = true;
    bool animationWaehrendDessen = false;
    // During the half-second wait, both piles are hidden and AnimationLaeuft is set.
    a.uhr.waehrendWarten = {1, [&] {
                                ablagenWaehrendDessen = a.tisch.ablageSichtbar_[1] || a.tisch.ablageSichtbar_[2];
                                animationWaehrendDessen = a.spiel->ablauf.AnimationLaeuft;
                            }};
    a.spiel->GameOver();
    std::vector<int> erwartet;
    for (int g = 2; g <= 48; ++g) {
        erwartet.push_back(g);
    }
    erwartet.push_back(0);
    // With animation, the text grows through every size from 2 to 48, then size 0 hides it.
    EXPECT_EQ(a.tisch.gameOverGroessen, erwartet);
    EXPECT_EQ(a.uhr.wartezeiten, std::vector<double>{0.5});
    EXPECT_FALSE(ablagenWaehrendDessen);
    EXPECT_TRUE(animationWaehrendDessen);
    EXPECT_TRUE(a.tisch.ablageSichtbar_[1] && a.tisch.ablageSichtbar_[2]);
    EXPECT_FALSE(a.spiel->ablauf.AnimationLaeuft);

    SpielAufbau b;
    b.opt.OptAnimation = false;
    b.spiel->GameOver();
    // Without animation, only the final size 48 is drawn before it is hidden.
    EXPECT_EQ(b.tisch.gameOverGroessen, (std::vector<int>{48, 0}));
}

} // namespace
} // namespace tarnolo
