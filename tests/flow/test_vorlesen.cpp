// What a screen reader is told: card names in both card sets, where a card
// lies, the reading focus that follows the frame, and the messages of a
// trick, the trump and the result in the order the flow gives them.

#include "fixtures/fake_ports.h"
#include "fixtures/position.h"
#include "flow/letzterstich.h"
#include "flow/tasten.h"
#include "flow/vorlesen.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace tarnolo {
namespace {

using test::lege;
using test::wert;

struct NamenFall {
    const char* karte;
    const char* franzoesisch;
    const char* deutsch;
};

TEST(Vorlesen, KartenNamenInBeidenKartensaetzen) {
    const NamenFall faelle[] = {
        {"Ka7", "Karo 7", "Schellen 7"},
        {"He8", "Herz 8", "Rot 8"},
        {"Pi9", "Pik 9", "Grün 9"},
        {"HeD", "Herz Dame", "Rot Ober"},
        {"KrK", "Kreuz König", "Eicheln König"},
        {"Ka10", "Karo Zehn", "Schellen Zehn"},
        {"PiA", "Pik Ass", "Grün Ass"},
        {"KaB", "Karo Bube", "Schellen Unter"},
        {"HeB", "Herz Bube", "Rot Unter"},
        {"PiB", "Pik Bube", "Grün Unter"},
        {"KrB", "Kreuz Bube", "Eicheln Unter"},
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(KartenName(wert(f.karte), 1), f.franzoesisch) << f.karte;
        EXPECT_EQ(KartenName(wert(f.karte), 2), f.deutsch) << f.karte;
    }
    EXPECT_EQ(KartenName(0, 1), "");
    EXPECT_EQ(KartenName(33, 2), "");
}

TEST(Vorlesen, WasEinKartenfeldZeigt) {
    EXPECT_EQ(BildName(Bild::karte(wert("HeD")), 2), "Rot Ober");
    // A back never gives the card away.
    EXPECT_EQ(BildName(Bild::rueckseite(3), 1), "verdeckte Karte");
    EXPECT_EQ(BildName(Bild::leer(), 1), "leer");
}

TEST(Vorlesen, WoEineKarteLiegt) {
    const struct {
        int slot;
        bool offen;
        const char* text;
    } faelle[] = {
        {25, true, "offen, obere Karte, Dein Stapel 1"},        {9, false, "verdeckt, untere Karte, Dein Stapel 1"},
        {16, true, "offen, untere Karte, Dein Stapel 8"},       {32, false, "verdeckt, obere Karte, Dein Stapel 8"},
        {1, false, "verdeckt, untere Karte, Stapel 1 von Hal"}, {24, true, "offen, obere Karte, Stapel 8 von Hal"},
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(SlotBeschreibung(f.slot, f.offen, "Hal"), f.text) << f.slot;
    }
    EXPECT_EQ(AblageBeschreibung(kMensch, "Hal"), "Platz für Deine ausgespielte Karte");
    EXPECT_EQ(AblageBeschreibung(kComputer, "Hal"), "Platz für Hal's ausgespielte Karte");
}

TEST(Vorlesen, DieObersteKarteEinesStapels) {
    Spielstand st;
    test::leererTisch(st, 1);
    lege(st, 9, "Ka7", kVerdeckt); // pile 9: covered under the open upper card
    lege(st, 25, "HeA", kOffen);
    lege(st, 10, "PiA", kOffen);    // pile 10: the lower card turned up
    lege(st, 12, "He9", kVerdeckt); // pile 12: its upper card lies in the trick
    lege(st, 28, "HeK", kImStich);
    lege(st, 13, "Kr9", kImStich); // pile 13: the lower card in the trick
    lege(st, 3, "Kr7", kVerdeckt); // a computer's pile before trump: both covered
    lege(st, 19, "Kr8", kVerdeckt);
    EXPECT_EQ(ObersteKarte(st, 9), 25);
    EXPECT_EQ(ObersteKarte(st, 10), 10);
    EXPECT_EQ(ObersteKarte(st, 11), 0) << "both cards gone";
    EXPECT_EQ(ObersteKarte(st, 12), 12);
    EXPECT_EQ(ObersteKarte(st, 13), 0);
    EXPECT_EQ(ObersteKarte(st, 3), 19);
}

// Karo trump, the human to lead with keyboard play on:
//   pile 9: the open HeA on the covered Ka7; pile 10: the open PiA alone;
//   pile 11 empty; pile 12: the open Kr9 on the covered He9.
// The computer holds the open He7 and Pi7.
struct Tisch : test::SpielAufbau {
    explicit Tisch(int kartensatz = 1) {
        test::tastaturTisch(st, opt, 1);
        opt.OptKartensatz = kartensatz;
        spiel->ablauf.BildKartensatz = kartensatz;
        st.Vorhand = kMensch;
        lege(st, 9, "Ka7", kVerdeckt);
        lege(st, 25, "HeA", kOffen);
        lege(st, 10, "PiA", kOffen);
        lege(st, 12, "He9", kVerdeckt);
        lege(st, 28, "Kr9", kOffen);
        lege(st, 17, "He7", kOffen);
        lege(st, 18, "Pi7", kOffen);
    }
    std::vector<std::string> ansagen() const { return tisch.eintraege("ansage "); }
};

TEST(Vorlesen, DerFokusFolgtDemRahmen) {
    Tisch t;
    t.spiel->TipRahmenStart();
    for (const int taste : {tasten::Rechts, tasten::Rechts, tasten::Rechts, tasten::Links, tasten::Hoch}) {
        t.spiel->TasteGedrueckt(taste);
    }
    const std::vector<std::pair<int, int>> erwartet = {{9, 25}, {10, 10}, {11, 0}, {12, 28}, {11, 0}, {15, 0}};
    EXPECT_EQ(t.tisch.fokusse, erwartet);
}

TEST(Vorlesen, EinStichInBeidenKartensaetzen) {
    const struct {
        int kartensatz;
        const char* computer;
        std::vector<std::string> gesagt;
    } faelle[] = {
        {1, "Computer", {"Deine Karte: Herz Ass", "Computer's Karte: Herz 7", "Stich ging an Dich."}},
        {2, "Hal", {"Deine Karte: Rot Ass", "Hal's Karte: Rot 7", "Stich ging an Dich."}},
    };
    for (const auto& f : faelle) {
        Tisch t(f.kartensatz);
        t.opt.SpielerName[2] = f.computer;
        t.spiel->KlickAufKarte(25);
        EXPECT_EQ(t.tisch.gesagt, f.gesagt) << f.kartensatz;
        // The frame comes back on the first pile, now with the turned-up Ka7.
        ASSERT_FALSE(t.tisch.fokusse.empty());
        EXPECT_EQ(t.tisch.fokusse.back(), std::make_pair(9, 9));
    }
}

TEST(Vorlesen, DieAusgespielteKarteDesComputersNachDemRahmen) {
    Tisch t;
    t.st.KartenStatus[17] = kWeg; // the computer has only the Pi7 left
    t.st.SpielerAmZug = kComputer;
    t.spiel->ComputerZug();
    const auto& p = t.tisch.protokoll;
    const auto fokus = std::find(p.begin(), p.end(), "fokus 9 25");
    const auto karte = std::find(p.begin(), p.end(), "ansage Computer's Karte: Pik 7");
    ASSERT_NE(karte, p.end());
    ASSERT_NE(fokus, p.end());
    // Read out last, so the framed card's reading does not cut it off.
    EXPECT_LT(fokus, karte);
    EXPECT_EQ(t.tisch.gesagt.back(), "Computer's Karte: Pik 7");
}

TEST(Vorlesen, TrumpfUndBedienhinweisWieInDerBox) {
    test::SpielAufbau a;
    a.opt.OptKartensatz = 2;
    a.st.Vorhand = kComputer;
    a.st.Geber = kMensch;
    a.st.Trumpf = 4;
    a.opt.OptSprache = false;
    a.spiel->TrumpfAnsage();
    ASSERT_EQ(a.dialog.boxen.size(), 1u);
    EXPECT_EQ(a.tisch.gesagt, std::vector<std::string>{"Computer bestimmt Eicheln zum Trumpf!"});
    EXPECT_EQ(a.dialog.boxen[0].bildName, "Eicheln");

    Tisch t;
    lege(t.st, 1, "Pi8", kOffen); // the computer led Pik; the human holds the PiA
    test::ausspielen(t.st, 1);
    t.zufall.naechste = {0.1};
    t.spiel->KlickAufKarte(25);
    ASSERT_EQ(t.dialog.boxen.size(), 1u);
    EXPECT_EQ(t.tisch.gesagt, std::vector<std::string>{"Du musst Pik bedienen!"});
    EXPECT_EQ(t.dialog.boxen[0].bildName, "Pik");
}

TEST(Vorlesen, DasErgebnisWieImFenster) {
    Tisch t;
    t.st.StichZahl = 15;
    t.st.Augen[1] = 50;
    t.st.Augen[2] = 59;
    t.st.SpielNr = 4;
    for (const int slot : {9, 10, 12, 28, 18}) {
        t.st.KartenStatus[slot] = kWeg;
    }
    t.dialog.trumpfWahlen = {1};
    t.spiel->KlickAufKarte(25);
    ASSERT_FALSE(t.dialog.ergebnisse.empty());
    const auto& p = t.tisch.protokoll;
    EXPECT_NE(std::find(p.begin(), p.end(), "ansage " + t.dialog.ergebnisse[0].text), p.end());
}

TEST(Vorlesen, DieKartenImFensterDesLetztenStichs) {
    Spielstand st;
    test::leererTisch(st, 2);
    st.StichZahl = 3;
    st.LetzterStich[1] = 26;
    st.LetzterStich[2] = 3;
    lege(st, 26, "HeD", kWeg);
    lege(st, 3, "KrB", kWeg);
    st.LetzterAusspieler = kComputer;
    const auto f = LetzterStichAnzeige(st, "Computer", 2);
    EXPECT_EQ(f.karteLinks, "Eicheln Unter");
    EXPECT_EQ(f.karteRechts, "Rot Ober");
}

} // namespace
} // namespace tarnolo
