// The options command: what is stored, and what the table shows at once after
// the dialog, closed with or without a change.

#include "fixtures/fake_ports.h"
#include "options/optionen.h"

#include <gtest/gtest.h>

#include <string>

namespace tarnolo {
namespace {

using test::SpielAufbau;

/// A dealt game with the human to move, back 2, no random backs.
void geben(SpielAufbau& a) {
    // The options are set before NeuePartieKlick so that the deal already uses them. The store
    // writes and the table log are cleared afterwards, so each test sees only what OptionenKlick
    // itself causes.
    a.opt.OptAnfang = kMensch;
    a.opt.OptRuecksZufall = false;
    a.opt.OptRueckseite = 2;
    a.spiel->NeuePartieKlick();
    ASSERT_EQ(a.st.SpielerAmZug, kMensch);
    a.speicher.schreibvorgaenge.clear();
    a.tisch.protokoll.clear();
}

// No optionenAntwort is set here, and the test expects the dialog to count as closed without a
// change. Nothing is written and no card image is redrawn. Names, the tooltip, the displays and
// the layout are still refreshed from the options.
TEST(OptionenKlick, OhneAenderungWirdNichtsGespeichertAberDerTischAufgefrischt) {
    SpielAufbau a;
    geben(a);
    a.opt.SpielerName[1] = "Jörg"; // as if loaded, not yet shown
    // Clearing the shown name and the tooltip first means the expectations on them can only pass
    // if OptionenKlick redraws them from the options.
    a.tisch.namen[1].clear();
    a.tisch.tooltip.clear();

    a.spiel->OptionenKlick();

    EXPECT_EQ(a.dialog.optionenAufrufe, 1);
    EXPECT_TRUE(a.speicher.schreibvorgaenge.empty());
    EXPECT_TRUE(a.tisch.eintraege("bild").empty()) << "the back did not change";
    EXPECT_EQ(a.tisch.namen[1], "Jörg");
    EXPECT_EQ(a.tisch.namen[2], "Computer");
    EXPECT_EQ(a.tisch.tooltip, "Partie endet bei 30 Punkten");
    EXPECT_TRUE(a.tisch.anzeigenSichtbar());
    EXPECT_EQ(a.tisch.eintraege("anordnen").size(), 1u) << "the table is laid out again for the options";
}

// A confirmed change writes every option and then syncs. The table takes the new name and match
// length at once, and the cursor ends as Normal.
TEST(OptionenKlick, OkMitAenderungSpeichertAlleOptionenUndDannDenSpeicher) {
    SpielAufbau a;
    geben(a);
    a.dialog.optionenAntwort = [](Optionen& opt) {
        opt.OptPunkte = 1;
        opt.SpielerName[2] = "Grünspan";
        return true;
    };

    a.spiel->OptionenKlick();

    const auto& w = a.speicher.schreibvorgaenge;
    // One write for each entry of kOptionen, in its order, then a single "sync". So Spieler1 comes
    // first, Spieler2 second and Punkte fifth. Spieler1 keeps the name "Anwender" because the
    // dialog did not touch it.
    ASSERT_EQ(w.size(), kOptionen.size() + 1) << "every option, then the sync";
    EXPECT_EQ(w.front(), "Spieler1=Anwender");
    EXPECT_EQ(w[1], "Spieler2=Grünspan");
    EXPECT_EQ(w[4], "Punkte=1");
    EXPECT_EQ(w.back(), "sync");
    EXPECT_EQ(a.tisch.namen[2], "Grünspan");
    // A length of 1 gives the singular "Punkt", while the default 30 gives "Punkten".
    EXPECT_EQ(a.tisch.tooltip, "Partie endet bei 1 Punkt");
    EXPECT_EQ(a.tisch.zeiger, Cursor::Normal);
}

TEST(OptionenKlick, EineNeueRueckseiteGehtSofortAufDieVerdecktenKarten) {
    SpielAufbau a;
    geben(a);
    // One pile of the human is down to its turned-up lower card.
    a.st.KartenStatus[9] = kOffen;
    a.st.KartenStatus[25] = kWeg;
    // Every slot's image is recorded before the click, so that slots which are not covered can be
    // checked to be left exactly as they were.
    std::map<int, Bild> vorher;
    for (int s = 1; s <= kKarten; ++s) {
        vorher[s] = a.tisch.slots[s].bild;
    }
    a.dialog.optionenAntwort = [](Optionen& opt) {
        opt.OptRueckseite = 5;
        return true;
    };

    a.spiel->OptionenKlick();

    // Only slots still kVerdeckt take back 5. Slot 9, now open, and slot 25, now gone, keep their
    // earlier images.
    for (int s = 1; s <= kKarten; ++s) {
        if (a.st.KartenStatus[s] == kVerdeckt) {
            EXPECT_EQ(a.tisch.slots[s].bild, Bild::rueckseite(5)) << "slot " << s;
        } else {
            EXPECT_EQ(a.tisch.slots[s].bild, vorher[s]) << "slot " << s;
        }
    }
    EXPECT_EQ(a.tisch.eintraege("bild").size(), 15u) << "the 15 covered lower cards, nothing else";
}

// A new card set is stored but not loaded, so the open card in slot 25 keeps its image. The set is
// loaded only when NeuesSpielGeben deals, which logs exactly one "kartenbilder 2".
TEST(OptionenKlick, DerKartensatzWechseltErstMitDemNaechstenSpiel) {
    SpielAufbau a;
    geben(a);
    ASSERT_EQ(a.spiel->ablauf.GeladenerKartensatz, 1);
    const Bild offen = a.tisch.slots[25].bild;
    a.dialog.optionenAntwort = [](Optionen& opt) {
        opt.OptKartensatz = 2;
        return true;
    };

    a.spiel->OptionenKlick();

    EXPECT_EQ(a.spiel->ablauf.GeladenerKartensatz, 1);
    EXPECT_TRUE(a.tisch.eintraege("kartenbilder").empty());
    EXPECT_EQ(a.tisch.slots[25].bild, offen);

    a.spiel->NeuesSpielGeben();
    EXPECT_EQ(a.spiel->ablauf.GeladenerKartensatz, 2);
    EXPECT_EQ(a.tisch.eintraege("kartenbilder"), std::vector<std::string>{"kartenbilder 2"});
}

class OptionenAugen : public ::testing::TestWithParam<bool> {};

TEST_P(OptionenAugen, DieAugenzeileFolgtDerOption) {
    SpielAufbau a;
    geben(a);
    const bool augen = GetParam();
    // Runs once with the option on and once with it off. The eye rows of both players must follow
    // the option.
    a.dialog.optionenAntwort = [augen](Optionen& opt) {
        opt.OptAugen = augen;
        return true;
    };
    a.spiel->OptionenKlick();
    EXPECT_EQ(a.tisch.augenSichtbar[1], augen);
    EXPECT_EQ(a.tisch.augenSichtbar[2], augen);
}

INSTANTIATE_TEST_SUITE_P(AnUndAus, OptionenAugen, ::testing::Bool(),
                         [](const auto& info) { return std::string(info.param ? "an" : "aus"); });

// One keyboard-frame case: the option and frame pile before, who is to move, then the option after
// and the expected frame pile after.
struct RahmenFall {
    const char* name;
    bool tastaturVorher;
    int rahmenAuf; ///< the pile the frame stands on before, 0 hidden
    int amZug;
    bool tastaturNachher;
    int rahmenDanach; ///< the pile it stands on after, 0 hidden
};

/// In test output a case shows as its name.
void PrintTo(const RahmenFall& f, std::ostream* os) {
    *os << f.name;
}

class OptionenRahmen : public ::testing::TestWithParam<RahmenFall> {};

TEST_P(OptionenRahmen, DerTastaturrahmenFolgtDerOption) {
    const auto& f = GetParam();
    SpielAufbau a;
    geben(a);
    a.opt.OptTastatur = f.tastaturVorher;
    if (f.rahmenAuf != 0) {
        a.spiel->TipRahmenZeigen(f.rahmenAuf);
    } else {
        a.spiel->TipRahmenVerstecken();
    }
    a.st.SpielerAmZug = f.amZug;
    a.dialog.optionenAntwort = [&f](Optionen& opt) {
        opt.OptTastatur = f.tastaturNachher;
        // The dialog reports a change only when the option really flips, so the cases that keep it
        // also run the unchanged path.
        return f.tastaturNachher != f.tastaturVorher;
    };

    a.spiel->OptionenKlick();

    EXPECT_EQ(a.tisch.rahmenSichtbar, f.rahmenDanach != 0);
    if (f.rahmenDanach != 0) {
        EXPECT_EQ(a.spiel->tastaturStapel(), f.rahmenDanach);
        const Punkt unten = a.tisch.slotPosition(f.rahmenDanach);
        // The frame is drawn 2 left of and 1 above the slot position of its pile.
        EXPECT_EQ(a.tisch.rahmen.x, unten.x - 2);
        EXPECT_EQ(a.tisch.rahmen.y, unten.y - 1);
    }
}

// Switching on with the human to move puts the frame on pile 9. With the computer to move it stays
// hidden. Staying on keeps a visible frame where it stands and brings a hidden one to 9. Switching
// off, or staying off, hides it.
INSTANTIATE_TEST_SUITE_P(Faelle, OptionenRahmen,
                         ::testing::Values(RahmenFall{"eingeschaltet_Mensch_am_Zug", false, 0, kMensch, true, 9},
                                           RahmenFall{"eingeschaltet_Computer_am_Zug", false, 0, kComputer, true, 0},
                                           RahmenFall{"bleibt_an_und_sichtbar_wo_er_steht", true, 12, kMensch, true,
                                                      12},
                                           RahmenFall{"bleibt_an_und_versteckt_kommt_auf_9", true, 0, kMensch, true, 9},
                                           RahmenFall{"ausgeschaltet_verschwindet", true, 14, kMensch, false, 0},
                                           RahmenFall{"bleibt_aus_und_versteckt", false, 0, kMensch, false, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// The program ends inside the dialog, which still reports a change. OptionenKlick must then throw
// ProgrammEndet before anything reaches the store.
TEST(OptionenKlick, EndetDasProgrammImDialogWirdNichtsGespeichert) {
    SpielAufbau a;
    geben(a);
    a.dialog.optionenAntwort = [&a](Optionen& opt) {
        opt.OptPunkte = 5;
        a.tisch.beenden();
        return true;
    };
    EXPECT_THROW(a.spiel->OptionenKlick(), ProgrammEndet);
    EXPECT_TRUE(a.speicher.schreibvorgaenge.empty());
}

} // namespace
} // namespace tarnolo
