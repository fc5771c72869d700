// Keyboard play on the flow's side: the frame's moves over the human's
// piles, Space and Enter on the framed pile, and the frame's start.

#include "fixtures/fake_ports.h"
#include "fixtures/position.h"
#include "fixtures/testnamen.h"
#include "flow/tasten.h"

#include <gtest/gtest.h>

#include <vector>

namespace tarnolo {
namespace {

using test::lege;
using test::SpielAufbau;

struct Gespielt : SpielBeobachter {
    std::vector<int> slots;
    void karteGespielt(int slot) override { slots.push_back(slot); }
};

// Kreuz is trump; the human is to lead with keyboard play on.
//   pile 9:  covered Ka7 under the open HeA
//   pile 10: the open PiA, its upper card gone
//   pile 11: empty
// The computer holds the open He7 and Pi7, so it follows and loses.
struct Tastatur : SpielAufbau {
    Tastatur() {
        test::tastaturTisch(st, opt, 4);
        lege(st, 9, "Ka7", kVerdeckt);
        lege(st, 25, "HeA", kOffen);
        lege(st, 10, "PiA", kOffen);
        lege(st, 17, "He7", kOffen);
        lege(st, 18, "Pi7", kOffen);
        spiel->beobachten(&gespielt);
    }
    Gespielt gespielt;
};

struct Zug {
    int von; // 0: the frame was never placed
    int taste;
    int nach;
};

const char* tastenName(int taste) {
    switch (taste) {
    case tasten::Links:
        return "Links";
    case tasten::Rechts:
        return "Rechts";
    case tasten::Hoch:
        return "Hoch";
    case tasten::Runter:
        return "Runter";
    case tasten::Eingabe:
        return "Eingabe";
    case tasten::Leertaste:
        return "Leertaste";
    default:
        return "Taste";
    }
}

void PrintTo(const Zug& z, std::ostream* os) {
    *os << "von " << z.von << ' ' << tastenName(z.taste) << " nach " << z.nach;
}

class RahmenZug : public ::testing::TestWithParam<Zug> {};

TEST_P(RahmenZug, PfeiltastenBewegenDenRahmen) {
    const Zug& z = GetParam();
    Tastatur t;
    if (z.von != 0) {
        t.spiel->TipRahmenZeigen(z.von);
    }
    t.spiel->TasteGedrueckt(z.taste);
    EXPECT_EQ(t.spiel->tastaturStapel(), z.nach);
    ASSERT_TRUE(t.tisch.rahmenSichtbar);
    EXPECT_EQ(t.tisch.rahmen.x, t.tisch.slotPosition(z.nach).x - 2);
    EXPECT_EQ(t.tisch.rahmen.y, t.tisch.slotPosition(z.nach).y - 1);
}

INSTANTIATE_TEST_SUITE_P(Tabelle, RahmenZug,
                         ::testing::Values(Zug{12, tasten::Rechts, 13}, // the ring runs into the lower row
                                           Zug{16, tasten::Rechts, 9}, Zug{9, tasten::Links, 16},
                                           Zug{13, tasten::Links, 12}, Zug{11, tasten::Rechts, 12},
                                           Zug{10, tasten::Hoch, 14}, Zug{14, tasten::Hoch, 10},
                                           Zug{10, tasten::Runter, 14}, Zug{14, tasten::Runter, 10},
                                           Zug{16, tasten::Runter, 12}, Zug{12, tasten::Hoch, 16},
                                           // never placed: pile 9 stands in
                                           Zug{0, tasten::Rechts, 10}, Zug{0, tasten::Links, 16},
                                           Zug{0, tasten::Hoch, 13}, Zug{0, tasten::Runter, 13}),
                         testnamen::NachAusdruck());

TEST(RahmenTasten, AndereTastenUndAusgeschalteteTastaturBewegenNichts) {
    Tastatur t;
    for (const int taste : {tasten::Esc, 65, 13, 32}) {
        t.spiel->TasteGedrueckt(taste);
    }
    EXPECT_FALSE(t.tisch.rahmenSichtbar);
    EXPECT_EQ(t.spiel->tastaturStapel(), 0);

    t.opt.OptTastatur = false;
    t.spiel->TasteGedrueckt(tasten::Rechts);
    EXPECT_FALSE(t.tisch.rahmenSichtbar);
    EXPECT_EQ(t.spiel->tastaturStapel(), 0);
}

TEST(RahmenTasten, EinZugLegtDenRahmenUmBeideKartenEinesVerdecktenStapels) {
    Tastatur t;
    t.spiel->TipRahmenZeigen(12);
    t.spiel->TasteGedrueckt(tasten::Hoch);   // 12 -> 16
    t.spiel->TasteGedrueckt(tasten::Rechts); // 16 -> 9: the covered Ka7 under the HeA
    ASSERT_EQ(t.spiel->tastaturStapel(), 9);
    const Punkt unten = t.tisch.slotPosition(9);
    const Punkt oben = t.tisch.slotPosition(25);
    EXPECT_EQ(t.tisch.rahmen, (Rechteck{unten.x - 2, unten.y - 1, oben.x - unten.x + 96, 140 + oben.y - unten.y}));
}

struct Anschlag {
    int stapel;
    int zeichen;
    std::vector<int> gespielt; // slots played in order, the human's first
};

void PrintTo(const Anschlag& a, std::ostream* os) {
    *os << "Stapel " << a.stapel << ' ' << tastenName(a.zeichen);
}

class ZeichenAufStapel : public ::testing::TestWithParam<Anschlag> {};

TEST_P(ZeichenAufStapel, SpieltDieObersteKarte) {
    const Anschlag& a = GetParam();
    Tastatur t;
    t.spiel->TipRahmenZeigen(a.stapel);
    EXPECT_TRUE(t.spiel->ZeichenGetippt(a.zeichen));
    EXPECT_EQ(t.gespielt.slots, a.gespielt);
    EXPECT_EQ(t.klang.piepser, 0);
}

INSTANTIATE_TEST_SUITE_P(Tabelle, ZeichenAufStapel,
                         ::testing::Values(Anschlag{9, tasten::Leertaste, {25, 17}}, // the upper card, never Ka7
                                           Anschlag{9, tasten::Eingabe, {25, 17}},
                                           Anschlag{10, tasten::Leertaste, {10, 18}}, // the turned-up lower card
                                           Anschlag{10, tasten::Eingabe, {10, 18}},
                                           Anschlag{11, tasten::Leertaste, {}}), // an empty pile
                         testnamen::NachAusdruck());

TEST(ZeichenGetippt, AndereZeichenGehenWeiter) {
    Tastatur t;
    t.spiel->TipRahmenZeigen(9);
    EXPECT_FALSE(t.spiel->ZeichenGetippt('a'));
    EXPECT_FALSE(t.spiel->ZeichenGetippt(tasten::Esc));
    EXPECT_TRUE(t.gespielt.slots.empty());
}

TEST(ZeichenGetippt, OhneTastaturWirdLeertasteVerschluckt) {
    Tastatur t;
    t.spiel->TipRahmenZeigen(9);
    t.opt.OptTastatur = false;
    EXPECT_TRUE(t.spiel->ZeichenGetippt(tasten::Leertaste));
    EXPECT_TRUE(t.spiel->ZeichenGetippt(tasten::Eingabe));
    EXPECT_TRUE(t.gespielt.slots.empty());
}

TEST(ZeichenGetippt, VorDemErstenRahmenPassiertNichts) {
    Tastatur t;
    ASSERT_EQ(t.spiel->tastaturStapel(), 0);
    EXPECT_TRUE(t.spiel->ZeichenGetippt(tasten::Leertaste));
    EXPECT_TRUE(t.gespielt.slots.empty());
}

TEST(ZeichenGetippt, DerKlickTestEntscheidet) {
    Tastatur t;
    t.spiel->TipRahmenZeigen(9);
    t.st.SpielerAmZug = kComputer; // out of turn: refused like a click
    EXPECT_TRUE(t.spiel->ZeichenGetippt(tasten::Leertaste));
    EXPECT_TRUE(t.gespielt.slots.empty());

    t.st.SpielerAmZug = kMensch;
    t.spiel->ablauf.AutomatikSpiel = true; // the computer plays for the human: a click only beeps
    EXPECT_TRUE(t.spiel->ZeichenGetippt(tasten::Leertaste));
    EXPECT_TRUE(t.gespielt.slots.empty());
    EXPECT_EQ(t.klang.piepser, 1);
}

TEST(TipRahmenStart, NurWennDerMenschAmZugIst) {
    Tastatur t;
    t.st.SpielerAmZug = kComputer;
    t.spiel->TipRahmenStart();
    EXPECT_FALSE(t.tisch.rahmenSichtbar);
    EXPECT_EQ(t.spiel->tastaturStapel(), 0);

    t.spiel->TipRahmenZeigen(14);
    t.tisch.rahmenSichtbar = false;
    t.st.SpielerAmZug = kMensch;
    t.spiel->TipRahmenStart();
    EXPECT_TRUE(t.tisch.rahmenSichtbar);
    EXPECT_EQ(t.spiel->tastaturStapel(), 9);
    EXPECT_EQ(t.tisch.rahmen.x, t.tisch.slotPosition(9).x - 2);
}

} // namespace
} // namespace tarnolo
