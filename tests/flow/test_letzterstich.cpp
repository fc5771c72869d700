/*
 * Tests the last-trick command and the window it builds. Clicking it before any complete trick
 * only beeps, when sound is on, and shows an information message. LetzterStichAnzeige builds the
 * window from the stored last trick and puts the leader's card on the left. After one real trick,
 * the click shows that window through the dialog port without a beep.
 */
#include "fixtures/fake_ports.h"
#include "fixtures/position.h"
#include "flow/letzterstich.h"

#include <gtest/gtest.h>

namespace tarnolo {
namespace {

using test::SpielAufbau;

TEST(LetzterStich, VorDemErstenStichNurPiepserUndHinweis) {
    // Both sound settings run through the same setup, so the beep count (1 or 0) is the only thing
    // that differs between the passes.
    for (const bool ton : {true, false}) {
        SpielAufbau a;
        a.opt.OptTon = ton;
        a.spiel->LetzterStichKlick();
        EXPECT_EQ(a.klang.piepser, ton ? 1 : 0);
        ASSERT_EQ(a.dialog.meldungen.size(), 1u);
        EXPECT_EQ(a.dialog.meldungen[0].text, "Es wurde noch kein kompletter Stich gespielt");
        EXPECT_EQ(a.dialog.meldungen[0].titel, "Karmin Tarnolo");
        EXPECT_EQ(a.dialog.meldungen[0].art, MeldungsArt::Information);
        // The message replaces the window: no last-trick window may be opened alongside it.
        EXPECT_TRUE(a.dialog.letzteStiche.empty());
    }
}

TEST(LetzterStich, DieKarteDesAusspielersLiegtLinks) {
    Spielstand st;
    test::leererTisch(st, 2);
    st.StichZahl = 5;
    st.LetzterStich[1] = 26; // always the human's card
    st.LetzterStich[2] = 3;
    st.LetzterAusspieler = kComputer;
    st.LetzterGewinner = kMensch;
    // With the computer leading, its card 3 goes left, and the name "Hal" is used in both the
    // caption and the info line.
    auto f = LetzterStichAnzeige(st, "Hal", 1);
    EXPECT_EQ(f.titel, "Tarnolo 5. Stich");
    EXPECT_EQ(f.links, Bild::karte(3));
    EXPECT_EQ(f.rechts, Bild::karte(26));
    EXPECT_EQ(f.nameLinks, "Hal's Karte");
    EXPECT_EQ(f.nameRechts, "Deine Karte");
    EXPECT_EQ(f.info, "Hal kam raus.\nStich ging an Dich.");

    // Swapping leader and winner on the same state moves the human's card 26 to the left and swaps
    // captions and info; the title follows StichZahl, here 16.
    st.LetzterAusspieler = kMensch;
    st.LetzterGewinner = kComputer;
    st.StichZahl = 16;
    f = LetzterStichAnzeige(st, "Hal", 1);
    EXPECT_EQ(f.titel, "Tarnolo 16. Stich");
    EXPECT_EQ(f.links, Bild::karte(26));
    EXPECT_EQ(f.rechts, Bild::karte(3));
    EXPECT_EQ(f.nameLinks, "Deine Karte");
    EXPECT_EQ(f.nameRechts, "Hal's Karte");
    EXPECT_EQ(f.info, "Du kamst raus.\nStich ging an Hal.");
}

TEST(LetzterStich, NachEinemGespieltenStichImFenster) {
    SpielAufbau a;
    a.opt.OptAnfang = 2; // the computer leads
    a.spiel->NeuePartieKlick();
    const int computerKarte = a.st.Stich[1];
    int meineKarte = 0;
    // Counts down from slot 32 and stops at the first slot that KlickAngenommen accepts and
    // MussBedienen does not flag.
    for (int slot = 32; slot >= 1 && meineKarte == 0; --slot) {
        if (a.spiel->KlickAngenommen(slot) && !a.spiel->MussBedienen(slot)) {
            meineKarte = slot;
        }
    }
    a.spiel->KlickAufKarte(meineKarte);
    a.spiel->LetzterStichKlick();
    ASSERT_EQ(a.dialog.letzteStiche.size(), 1u);
    const auto& f = a.dialog.letzteStiche[0];
    EXPECT_EQ(f.titel, "Tarnolo 1. Stich");
    // The window shows pictures of the card values looked up through KartenWert, not of the slot
    // numbers.
    EXPECT_EQ(f.links, Bild::karte(a.st.KartenWert[computerKarte]));
    EXPECT_EQ(f.rechts, Bild::karte(a.st.KartenWert[meineKarte]));
    // Only the prefix is checked (rfind at 0), because who won the trick depends on the dealt
    // cards.
    EXPECT_EQ(f.info.rfind("Computer kam raus.\nStich ging an ", 0), 0u);
    EXPECT_EQ(a.klang.piepser, 0);
}

} // namespace
} // namespace tarnolo
