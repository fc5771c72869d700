/*
 * Tests loading and storing settings through the storage fake. Loading applies names, sound state
 * and wave output without writing anything. Storing writes one entry per option and no match
 * state. A whole played game writes only the match keys followed by a sync.
 */
#include "fixtures/fake_ports.h"
#include "options/optionen.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace tarnolo {
namespace {

using test::SpielAufbau;

TEST(EinstellungenLaden, NamenTonUndSprachausgabe) {
    SpielAufbau a;
    a.speicher.schreiben("Spieler1", "Ute");
    a.speicher.schreiben("Spieler2", "");
    a.speicher.schreiben("Sprache", "-1");
    a.spiel->ablauf.TonAus = true;
    a.spiel->menueText(Menue::m_ton, "&Ton an");
    a.klang.ausgabe = false;
    // Cleared, so that any write made by EinstellungenLaden would show up.
    a.speicher.schreibvorgaenge.clear();

    a.spiel->EinstellungenLaden();

    EXPECT_EQ(a.tisch.namen[1], "Ute");
    EXPECT_EQ(a.tisch.namen[2], "");
    // Loading clears TonAus and sets the menu caption back to "&Ton aus", whatever they were
    // before.
    EXPECT_FALSE(a.spiel->ablauf.TonAus);
    EXPECT_EQ(a.tisch.menues[Menue::m_ton].text, "&Ton aus");
    EXPECT_FALSE(a.opt.OptSprache) << "no wave output";
    EXPECT_TRUE(a.speicher.schreibvorgaenge.empty());
}

TEST(EinstellungenSpeichern, SchreibtAlleOptionenUndKeinenPartiestand) {
    SpielAufbau a;
    a.spiel->EinstellungenSpeichern();
    // One write per entry of kOptionen, none of them for the match points.
    EXPECT_EQ(a.speicher.schreibvorgaenge.size(), kOptionen.size());
    for (const auto& s : a.speicher.schreibvorgaenge) {
        EXPECT_NE(s.rfind("Punkte1=", 0), 0u);
    }
}

TEST(EinstellungenSpeichern, EinGanzesSpielSchreibtNurDenPartiestand) {
    SpielAufbau a;
    a.opt.OptAnfang = 1;
    a.spiel->NeuePartieKlick();
    EXPECT_TRUE(a.speicher.schreibvorgaenge.empty()) << "a new match writes nothing";
    a.spiel->AutomatikKlick(); // plays the game to its end
    ASSERT_EQ(a.dialog.ergebnisse.size(), 1u);
    // Exactly four keys and a sync, in the order checked below.
    ASSERT_EQ(a.speicher.schreibvorgaenge.size(), 5u);
    const auto& w = a.speicher.schreibvorgaenge;
    EXPECT_EQ(w[0].rfind("Punkte1=", 0), 0u);
    EXPECT_EQ(w[1].rfind("Punkte2=", 0), 0u);
    EXPECT_EQ(w[2], "SpielNr=1");
    EXPECT_EQ(w[3], "Vorhand=1");
    EXPECT_EQ(w[4], "sync");
}

} // namespace
} // namespace tarnolo
