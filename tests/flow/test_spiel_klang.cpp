// When the flow plays a wave file or beeps: the remark before the computer's
// trump, the spoken trump, the error sound of the follow-suit hint, the plain
// beeps, each under its switches (OptSprache, OptTon, TonAus).

#include "fixtures/fake_ports.h"
#include "fixtures/position.h"
#include "fixtures/testnamen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace tarnolo {
namespace {

using test::SpielAufbau;
using Liste = std::vector<std::string>;

/// The sounds, waits and trump boxes in the order the flow caused them.
Liste ablauf(const SpielAufbau& a) {
    Liste l;
    for (const auto& e : a.tisch.protokoll) {
        if (e.rfind("klang ", 0) == 0 || e.rfind("warten ", 0) == 0 || e == "box" || e == "piep") {
            l.push_back(e);
        }
    }
    return l;
}

/// Marks each trump box in the protocol, so its order against the sounds shows.
void boxenProtokollieren(SpielAufbau& a) {
    a.dialog.waehrendDialog = {1, [&a] { a.tisch.protokoll.push_back("box"); }};
}

struct Schalter {
    bool tonAus;
    bool ton;
    bool sprache;
};

void PrintTo(const Schalter& s, std::ostream* os) {
    *os << (s.tonAus ? "stumm" : "laut") << (s.ton ? " Geraeusche" : " ohne Geraeusche")
        << (s.sprache ? " Sprache" : " ohne Sprache");
}

void setzen(SpielAufbau& a, const Schalter& s) {
    a.spiel->ablauf.TonAus = s.tonAus;
    a.opt.OptTon = s.ton;
    a.opt.OptSprache = s.sprache;
}

// --- The remark before the computer's trump announcement -------------------

struct BemerkungFall {
    const char* name;
    Schalter schalter;
    double wurf;
    Liste erwartet;
    bool wurfGenommen;
};

/// In test output a case shows as its name.
void PrintTo(const BemerkungFall& f, std::ostream* os) {
    *os << f.name;
}

class Bemerkung : public ::testing::TestWithParam<BemerkungFall> {};

TEST_P(Bemerkung, VorDerTrumpfansage) {
    const auto& f = GetParam();
    SpielAufbau a;
    setzen(a, f.schalter);
    a.st.Vorhand = kComputer;
    a.st.Trumpf = 2;
    a.zufall.naechste = {f.wurf};
    boxenProtokollieren(a);

    a.spiel->TrumpfAnsage();

    EXPECT_EQ(ablauf(a), f.erwartet);
    EXPECT_EQ(a.zufall.naechste.empty(), f.wurfGenommen);
    ASSERT_EQ(a.dialog.boxen.size(), 1u);
    EXPECT_EQ(a.dialog.boxen[0].text, "Computer bestimmt Herz zum Trumpf!");
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, Bemerkung,
    ::testing::Values(
        BemerkungFall{
            "Wurf1", {false, true, true}, 0.0, {"klang IchProbier warten", "warten 0.30", "klang Herz", "box"}, true},
        BemerkungFall{"Wurf1Grenze",
                      {false, true, true},
                      0.333,
                      {"klang IchProbier warten", "warten 0.30", "klang Herz", "box"},
                      true},
        BemerkungFall{
            "Wurf2", {false, true, true}, 0.334, {"klang WirSpielen warten", "warten 0.30", "klang Herz", "box"}, true},
        BemerkungFall{"Wurf2Grenze",
                      {false, true, true},
                      0.666,
                      {"klang WirSpielen warten", "warten 0.30", "klang Herz", "box"},
                      true},
        // The third outcome is silence, and then there is no pause either.
        BemerkungFall{"Wurf3", {false, true, true}, 0.667, {"klang Herz", "box"}, true},
        BemerkungFall{"Wurf3Ende", {false, true, true}, 0.999, {"klang Herz", "box"}, true},
        // The sounds switch plays no part in speaking.
        BemerkungFall{"OhneGeraeusche",
                      {false, false, true},
                      0.0,
                      {"klang IchProbier warten", "warten 0.30", "klang Herz", "box"},
                      true},
        // Without voice or muted nothing is drawn at all.
        BemerkungFall{"OhneSprache", {false, true, false}, 0.0, {"box"}, false},
        BemerkungFall{"Stumm", {true, true, true}, 0.0, {"box"}, false}),
    [](const auto& info) { return std::string(info.param.name); });

// Over many deals with the computer as forehand the seeded source leaves about
// a third of them without a remark; a remark is always waited for and
// followed by the pause, and comes before the announcement box.
TEST(BemerkungImSpiel, EinDrittelDerSpieleOhneBemerkung) {
    SpielAufbau a(2024);
    a.opt.OptAnimation = false;
    int ich = 0;
    int wir = 0;
    int keine = 0;
    constexpr int kSpiele = 600;
    for (int i = 0; i < kSpiele; ++i) {
        a.tisch.protokoll.clear();
        boxenProtokollieren(a);
        a.st.PartieStatus = PartieZustand::NeuePartie;
        a.opt.OptAnfang = kComputer;
        a.spiel->NeuesSpielGeben();

        const Liste l = ablauf(a);
        const auto box = std::find(l.begin(), l.end(), "box");
        ASSERT_NE(box, l.end());
        ASSERT_NE(box, l.begin());
        const std::string trumpfWort = *(box - 1);
        ASSERT_TRUE(trumpfWort.rfind("klang ", 0) == 0 && trumpfWort.find("warten") == std::string::npos) << trumpfWort;
        const auto vorBox = box - l.begin();
        if (vorBox >= 3 && l[vorBox - 3].rfind("klang ", 0) == 0) {
            const std::string& bemerkung = l[vorBox - 3];
            EXPECT_EQ(l[vorBox - 2], "warten 0.30");
            if (bemerkung == "klang IchProbier warten") {
                ++ich;
            } else {
                ASSERT_EQ(bemerkung, "klang WirSpielen warten");
                ++wir;
            }
        } else {
            ++keine;
        }
    }
    EXPECT_EQ(ich + wir + keine, kSpiele);
    for (const int n : {ich, wir, keine}) {
        EXPECT_GT(n, kSpiele / 4);
        EXPECT_LT(n, kSpiele * 5 / 12);
    }
}

TEST(BemerkungImSpiel, MenschAlsVorhandHoertKeineBemerkungUndKeinenTrumpf) {
    SpielAufbau a(5);
    a.opt.OptAnimation = false;
    a.opt.OptAnfang = kMensch;
    a.st.PartieStatus = PartieZustand::NeuePartie;
    a.dialog.trumpfWahlen = {3};
    a.spiel->NeuesSpielGeben();
    ASSERT_EQ(a.st.Trumpf, 3);
    EXPECT_TRUE(a.klang.gespielt.empty());
    EXPECT_TRUE(a.dialog.boxen.empty());
}

// --- The spoken trump ------------------------------------------------------

struct SprechFall {
    int kartensatz;
    int trumpf;
    double wurf; ///< the draw between "Grand" and "Buben"; unused for a suit
    const char* datei;
    const char* boxText;
};

void PrintTo(const SprechFall& f, std::ostream* os) {
    *os << (f.kartensatz == 2 ? "deutsch " : "franzoesisch ") << f.datei;
    if (f.trumpf == kGrand) {
        *os << " Wurf " << f.wurf;
    }
}

class TrumpfSprechen : public ::testing::TestWithParam<SprechFall> {};

TEST_P(TrumpfSprechen, DieAnsageSprichtDenTrumpfImKartensatz) {
    const auto& f = GetParam();
    SpielAufbau a;
    a.opt.OptKartensatz = f.kartensatz;
    a.st.Vorhand = kComputer;
    a.st.Trumpf = f.trumpf;
    a.zufall.naechste = {f.wurf};
    a.spiel->ablauf.TrumpfBoxHinweis = false;

    a.spiel->TrumpfBoxZeigen();

    ASSERT_EQ(a.klang.gespielt.size(), 1u);
    EXPECT_EQ(a.klang.gespielt[0].name, f.datei);
    EXPECT_FALSE(a.klang.gespielt[0].abwarten);
    EXPECT_EQ(a.zufall.naechste.empty(), f.trumpf == kGrand);
    ASSERT_EQ(a.dialog.boxen.size(), 1u);
    EXPECT_EQ(a.dialog.boxen[0].text, f.boxText);
}

INSTANTIATE_TEST_SUITE_P(Faelle, TrumpfSprechen,
                         ::testing::Values(SprechFall{1, 1, 0, "Karo", "Computer bestimmt Karo zum Trumpf!"},
                                           SprechFall{1, 2, 0, "Herz", "Computer bestimmt Herz zum Trumpf!"},
                                           SprechFall{1, 3, 0, "Pik", "Computer bestimmt Pik zum Trumpf!"},
                                           SprechFall{1, 4, 0, "Kreuz", "Computer bestimmt Kreuz zum Trumpf!"},
                                           SprechFall{2, 1, 0, "Schellen", "Computer bestimmt Schellen zum Trumpf!"},
                                           SprechFall{2, 2, 0, "Rot", "Computer bestimmt Rot zum Trumpf!"},
                                           SprechFall{2, 3, 0, "Gruen", "Computer bestimmt Grün zum Trumpf!"},
                                           SprechFall{2, 4, 0, "Eicheln", "Computer bestimmt Eicheln zum Trumpf!"},
                                           SprechFall{1, 5, 0.0, "Grand", "Computer spielt Grand!"},
                                           SprechFall{1, 5, 0.499, "Grand", "Computer spielt Grand!"},
                                           SprechFall{1, 5, 0.5, "Buben", "Computer spielt Grand!"},
                                           SprechFall{2, 5, 0.2, "Grand", "Computer spielt Grand!"},
                                           SprechFall{2, 5, 0.99, "Buben", "Computer spielt Grand!"}),
                         testnamen::NachAusdruck());

// --- Switches of the trump box: announcement and follow-suit hint ----------

/// Pik ace led by the computer, trump Herz; the human holds an open Pik 7 in
/// slot 25 and an open Karo ace in slot 26, so 26 must not be played.
void mussPikBedienen(SpielAufbau& a) {
    test::leererTisch(a.st, 2);
    test::lege(a.st, 17, "PiA", kOffen);
    test::lege(a.st, 25, "Pi7", kOffen);
    test::lege(a.st, 26, "KaA", kOffen);
    test::ausspielen(a.st, 17);
}

struct BoxFall {
    const char* name;
    bool hinweis;
    Schalter schalter;
    Liste erwartet;
};

/// In test output a case shows as its name.
void PrintTo(const BoxFall& f, std::ostream* os) {
    *os << f.name;
}

class BoxKlang : public ::testing::TestWithParam<BoxFall> {};

TEST_P(BoxKlang, NurUnterDenSchaltern) {
    const auto& f = GetParam();
    SpielAufbau a;
    setzen(a, f.schalter);
    boxenProtokollieren(a);
    if (f.hinweis) {
        mussPikBedienen(a);
        a.spiel->KlickAufKarte(26);
        ASSERT_EQ(a.dialog.boxen.size(), 1u);
        EXPECT_EQ(a.dialog.boxen[0].text.rfind("Du musst", 0), 0u) << a.dialog.boxen[0].text;
        EXPECT_EQ(a.st.KartenStatus[26], kOffen);
    } else {
        a.st.Vorhand = kComputer;
        a.st.Trumpf = 4;
        a.zufall.naechste = {0.9}; // no remark
        a.spiel->TrumpfAnsage();
    }
    EXPECT_EQ(ablauf(a), f.erwartet);
    EXPECT_EQ(a.klang.piepser, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, BoxKlang,
    ::testing::Values(BoxFall{"AnsageMitSprache", false, {false, true, true}, {"klang Kreuz", "box"}},
                      BoxFall{"AnsageOhneGeraeusche", false, {false, false, true}, {"klang Kreuz", "box"}},
                      BoxFall{"AnsageOhneSprache", false, {false, true, false}, {"box"}},
                      BoxFall{"AnsageStumm", false, {true, true, true}, {"box"}},
                      BoxFall{"HinweisMitGeraeuschen", true, {false, true, true}, {"klang Fehlbedient", "box"}},
                      BoxFall{"HinweisOhneGeraeusche", true, {false, false, true}, {"box"}},
                      // Every wave file needs the voice switch, the error sound too.
                      BoxFall{"HinweisOhneSprache", true, {false, true, false}, {"box"}},
                      BoxFall{"HinweisStumm", true, {true, true, true}, {"box"}}),
    [](const auto& info) { return std::string(info.param.name); });

// --- The plain beeps of the trick play, which no switch silences -----------

class UnbedingtePiepser : public ::testing::TestWithParam<Schalter> {};

TEST_P(UnbedingtePiepser, KlickWaehrendDerComputerFuerDenMenschenSpielt) {
    SpielAufbau a;
    setzen(a, GetParam());
    mussPikBedienen(a);
    a.spiel->ablauf.AutomatikSpiel = true;
    a.spiel->KlickAufKarte(25);
    EXPECT_EQ(ablauf(a), Liste{"piep"});
    EXPECT_EQ(a.st.KartenStatus[25], kOffen);
    EXPECT_TRUE(a.dialog.boxen.empty());
}

TEST_P(UnbedingtePiepser, Konsistenzfehler) {
    SpielAufbau a;
    setzen(a, GetParam());
    test::leererTisch(a.st, 2);
    test::lege(a.st, 17, "HeA", kOffen);
    test::lege(a.st, 25, "He7", kOffen);
    test::lege(a.st, 26, "KaA", kOffen);
    test::ausspielen(a.st, 17);
    test::ausspielen(a.st, 26); // a non-trump answer to a trump lead, trump held

    EXPECT_EQ(a.spiel->StichGewinner(), kComputer);
    EXPECT_EQ(ablauf(a), Liste{"piep"});
    ASSERT_EQ(a.dialog.meldungen.size(), 1u);
}

TEST_P(UnbedingtePiepser, Programmfehler) {
    SpielAufbau a;
    setzen(a, GetParam());
    a.spiel->Programmfehler(9);
    EXPECT_EQ(ablauf(a), Liste{"piep"});
    ASSERT_EQ(a.dialog.meldungen.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Schalter, UnbedingtePiepser,
                         ::testing::Values(Schalter{false, true, true}, Schalter{true, false, false}),
                         testnamen::NachAusdruck());

// --- The end of a game: "Schneider", bells, horns and the beeps ------------

/// The table right after the 16th trick: the human took `augen1` card points
/// in `stiche1` tricks, the computer the rest.
void spielZuEnde(SpielAufbau& a, int augen1, int stiche1, int vorhand) {
    test::leererTisch(a.st, 2);
    a.st.Vorhand = vorhand;
    a.st.Geber = anderer(vorhand);
    a.st.Augen[1] = augen1;
    a.st.Augen[2] = 120 - augen1;
    a.st.Stiche[1] = stiche1;
    a.st.Stiche[2] = 16 - stiche1;
    a.st.StichZahl = 16;
    a.st.SpielerAmZug = kMensch;
    a.st.PartieStatus = PartieZustand::Laeuft;
    a.st.LetzterStich[1] = 25;
    a.st.LetzterStich[2] = 17;
}

/// The sounds and beeps up to the first window, which is marked "fenster".
Liste bisZumFenster(const SpielAufbau& a) {
    Liste l;
    for (const auto& e : a.tisch.protokoll) {
        if (e.rfind("klang ", 0) == 0 || e == "piep" || e == "fenster") {
            l.push_back(e);
        }
        if (e == "fenster") {
            break;
        }
    }
    return l;
}

struct EndeFall {
    const char* name;
    int punkte1, punkte2; ///< match points before the game; 30 ends the match
    int vorhand;
    int augen1, stiche1;
    Schalter schalter;
    Liste erwartet;
};

/// In test output a case shows as its name.
void PrintTo(const EndeFall& f, std::ostream* os) {
    *os << f.name;
}

class EndeKlang : public ::testing::TestWithParam<EndeFall> {};

TEST_P(EndeKlang, BisZumErgebnisfenster) {
    const auto& f = GetParam();
    SpielAufbau a;
    a.opt.OptAnimation = false;
    setzen(a, f.schalter);
    a.st.Punkte[1] = f.punkte1;
    a.st.Punkte[2] = f.punkte2;
    spielZuEnde(a, f.augen1, f.stiche1, f.vorhand);
    a.dialog.waehrendDialog = {1, [&a] { a.tisch.protokoll.push_back("fenster"); }};

    a.spiel->SpielEnde();

    EXPECT_EQ(bisZumFenster(a), f.erwartet);
    ASSERT_EQ(a.dialog.ergebnisse.size() + a.dialog.endabrechnungen.size(), 1u);
}

constexpr Schalter kAlles{false, true, true};
constexpr Schalter kOhneGeraeusche{false, false, true};
constexpr Schalter kOhneSprache{false, true, false};
constexpr Schalter kNurPiepser{false, false, false};
constexpr Schalter kStumm{true, true, true};

INSTANTIATE_TEST_SUITE_P(
    Faelle, EndeKlang,
    ::testing::Values(
        // Game result window. The human forehand lost in Schneider: the phrase is
        // waited for, then the horn of the losing figure plays on.
        EndeFall{
            "SchneiderUndTroet2", 0, 0, kMensch, 20, 3, kAlles, {"klang Schneider warten", "klang Troet2", "fenster"}},
        EndeFall{
            "SchneiderOhneGeraeusche", 0, 0, kMensch, 20, 3, kOhneGeraeusche, {"klang Schneider warten", "fenster"}},
        EndeFall{"SchneiderOhneSprache", 0, 0, kMensch, 20, 3, kOhneSprache, {"fenster"}},
        // Not a single point, but a trick: still Schneider, not Schwarz.
        EndeFall{"EinLeererStich", 0, 0, kMensch, 0, 1, kAlles, {"klang Schneider warten", "klang Troet2", "fenster"}},
        EndeFall{"Schwarz", 0, 0, kMensch, 0, 0, kAlles, {"klang Troet2", "fenster"}},
        EndeFall{"Einunddreissig", 0, 0, kMensch, 31, 3, kAlles, {"klang Troet2", "fenster"}},
        EndeFall{"Ding2", 0, 0, kMensch, 61, 9, kAlles, {"klang Ding2", "fenster"}},
        // The winning figure without voice: no bell and no beep either.
        EndeFall{"FigurOhneSprache", 0, 0, kMensch, 61, 9, kOhneSprache, {"fenster"}},
        EndeFall{"FigurStumm", 0, 0, kMensch, 61, 9, kStumm, {"fenster"}},
        // The computer was forehand: no figure, so the plain beep, which only
        // the mute switch silences.
        EndeFall{
            "OhneFigurSchneiderUndPiep", 0, 0, kComputer, 20, 3, kAlles, {"klang Schneider warten", "piep", "fenster"}},
        EndeFall{"OhneFigurNurPiep", 0, 0, kComputer, 61, 9, kNurPiepser, {"piep", "fenster"}},
        EndeFall{"OhneFigurStumm", 0, 0, kComputer, 20, 3, kStumm, {"fenster"}},
        // Match result window.
        EndeFall{"PartieGewonnen", 28, 26, kMensch, 61, 9, kAlles, {"klang Ding1", "fenster"}},
        EndeFall{"PartieGewonnenOhneGeraeusche", 28, 26, kMensch, 61, 9, kOhneGeraeusche, {"fenster"}},
        EndeFall{"PartieVerloren", 26, 28, kComputer, 40, 6, kAlles, {"klang Troet1", "fenster"}},
        EndeFall{"PartieVerlorenOhneSprache", 26, 28, kComputer, 40, 6, kOhneSprache, {"fenster"}},
        EndeFall{"PartieVerlorenStumm", 26, 28, kComputer, 40, 6, kStumm, {"fenster"}},
        EndeFall{"Gleichstand", 29, 29, kMensch, 60, 8, kAlles, {"piep", "fenster"}},
        EndeFall{"GleichstandNurPiep", 29, 29, kMensch, 60, 8, kNurPiepser, {"piep", "fenster"}},
        EndeFall{"GleichstandStumm", 29, 29, kMensch, 60, 8, kStumm, {"fenster"}}),
    [](const auto& info) { return std::string(info.param.name); });

// --- Beeps that only the sounds switch governs -----------------------------

struct PiepFall {
    const char* name;
    Schalter schalter;
    Liste erwartet;
};

/// In test output a case shows as its name.
void PrintTo(const PiepFall& f, std::ostream* os) {
    *os << f.name;
}

class SchalterPiepser : public ::testing::TestWithParam<PiepFall> {};

TEST_P(SchalterPiepser, AbkuerzenFragtNachDemPiepser) {
    const auto& f = GetParam();
    SpielAufbau a;
    setzen(a, f.schalter);
    mussPikBedienen(a);
    a.spiel->menueAktiv(Menue::m_aufgabe, true);
    a.dialog.antworten = {false};
    a.dialog.waehrendDialog = {1, [&a] { a.tisch.protokoll.push_back("fenster"); }};

    a.spiel->AbkuerzenKlick();

    ASSERT_EQ(a.dialog.fragen.size(), 1u);
    EXPECT_EQ(bisZumFenster(a), f.erwartet);
    EXPECT_EQ(a.klang.piepser, f.erwartet.size() == 2 ? 1 : 0);
}

TEST_P(SchalterPiepser, LetzterStichVorDemErstenStich) {
    const auto& f = GetParam();
    SpielAufbau a;
    setzen(a, f.schalter);
    a.st.StichZahl = 0;
    a.dialog.waehrendDialog = {1, [&a] { a.tisch.protokoll.push_back("fenster"); }};

    a.spiel->LetzterStichKlick();

    ASSERT_EQ(a.dialog.meldungen.size(), 1u);
    EXPECT_EQ(a.dialog.meldungen[0].text, "Es wurde noch kein kompletter Stich gespielt");
    EXPECT_EQ(bisZumFenster(a), f.erwartet);
    EXPECT_EQ(a.klang.piepser, f.erwartet.size() == 2 ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Faelle, SchalterPiepser,
                         ::testing::Values(PiepFall{"MitGeraeuschen", kAlles, {"piep", "fenster"}},
                                           // These two beeps ask only for the sounds switch, not for the mute.
                                           PiepFall{"StummAberMitGeraeuschen", kStumm, {"piep", "fenster"}},
                                           PiepFall{"OhneGeraeusche", kOhneGeraeusche, {"fenster"}},
                                           PiepFall{
                                               "OhneGeraeuscheUndStumm", Schalter{true, false, true}, {"fenster"}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SchalterPiepser, LetzterStichNachDemErstenStichPiepstNicht) {
    SpielAufbau a;
    spielZuEnde(a, 61, 9, kMensch);
    a.st.StichZahl = 1;
    a.spiel->LetzterStichKlick();
    EXPECT_EQ(a.dialog.letzteStiche.size(), 1u);
    EXPECT_EQ(a.klang.piepser, 0);
}

// --- Muted: a whole game without a single wave file ------------------------

TEST(Stumm, EinGanzesSpielOhneKlang) {
    for (const bool tonAus : {false, true}) {
        SCOPED_TRACE(tonAus ? "stumm" : "mit Ton");
        SpielAufbau a(11);
        a.opt.OptAnimation = false;
        a.spiel->ablauf.TonAus = tonAus;
        a.opt.OptAnfang = kComputer;
        a.st.PartieStatus = PartieZustand::NeuePartie;
        a.spiel->NeuesSpielGeben();
        a.spiel->ablauf.AutomatikSpiel = true;
        a.spiel->ComputerZug(); // plays the game out and deals the next one
        ASSERT_GE(a.st.SpielNr, 2);
        EXPECT_EQ(a.klang.gespielt.empty(), tonAus);
        if (tonAus) {
            EXPECT_EQ(a.klang.piepser, 0);
        }
    }
}

} // namespace
} // namespace tarnolo
