/*
 * Tests the card model and the slot tables: the points, group and strength of each card value, and
 * how jacks become trump in colour and rank. They also cover the range rules of SlotTabelle, which
 * slots each player owns, and how open cards are recorded in Aufgedeckt. The table helpers fill
 * the state, and the tests read the per-slot arrays directly.
 */
#include "fixtures/position.h"
#include "model/spielstand.h"
#include "model/woerter.h"

#include <gtest/gtest.h>

#include <numeric>

namespace tarnolo {
namespace {

TEST(Kartenmodell, AugenSummierenSichAuf120UndJedeStaerkeIstEinEigenesBit) {
    int summe = 0;
    for (int v = 1; v <= kKarten; ++v) {
        summe += KartenAugenVon(v);
        const int staerke = KartenStaerke(v);
        // x & (x - 1) is zero only for zero or a power of two, so every strength fits in a single
        // bit of a mask.
        EXPECT_EQ(staerke & (staerke - 1), 0) << v;
    }
    EXPECT_EQ(summe, 120);
}

TEST(Kartenmodell, TabelleDerWerte) {
    struct Fall {
        const char* karte;
        int gruppe, augen, staerke;
    };
    // Jacks are group 5, with strengths 128 to 1024 (Karo to Kreuz), all above the ace's 64.
    const Fall faelle[] = {
        {"Ka7", 1, 0, 1},    {"KaD", 1, 3, 8},     {"Ka10", 1, 10, 32}, {"KaA", 1, 11, 64},
        {"HeK", 2, 4, 16},   {"Pi9", 3, 0, 4},     {"KrA", 4, 11, 64},  {"KaB", 5, 2, 128},
        {"HeB", 5, 2, 256},  {"PiB", 5, 2, 512},   {"KrB", 5, 2, 1024},
    };
    for (const auto& f : faelle) {
        const int v = test::wert(f.karte);
        EXPECT_EQ(KartenGruppe(v), f.gruppe) << f.karte;
        EXPECT_EQ(KartenAugenVon(v), f.augen) << f.karte;
        EXPECT_EQ(KartenStaerke(v), f.staerke) << f.karte;
    }
}

TEST(Kartenmodell, BubenWerdenTrumpfUndSchlagenDasAss) {
    Spielstand st;
    test::leererTisch(st, 2);
    const int slotKaroBube = 29;
    const int slotHerzAss = 14;
    EXPECT_EQ(st.KartenFarbe[slotKaroBube], 2);
    EXPECT_EQ(st.KartenRang[slotKaroBube], 128);
    // With Herz as trump, the Karo jack takes colour 2 and rank 128, which beats the Herz ace in
    // slot 14.
    EXPECT_GT(st.KartenRang[slotKaroBube], st.KartenRang[slotHerzAss]);

    // In a Grand the jack keeps colour 5, the Grand number, instead of taking a suit.
    test::leererTisch(st, kGrand);
    EXPECT_EQ(st.KartenFarbe[slotKaroBube], 5);
}

TEST(Tabelle, ElementNullLiestLeerUndSchreibenVerpufft) {
    SlotTabelle t;
    t[0] = 7;
    // Slot 0 always reads 0, even after a write, and so does the const overload; slot 32 is the
    // last real slot.
    EXPECT_EQ(t[0], 0);
    t[32] = 5;
    EXPECT_EQ(t[32], 5);
    const SlotTabelle& k = t;
    EXPECT_EQ(k[0], 0);
}

TEST(Tabelle, AndereIndizesAusserhalbSindFehlerNeun) {
    SlotTabelle t;
    for (const int i : {33, -1, -16, 100}) {
        try {
            (void)t[i];
            ADD_FAILURE() << "kein Fehler bei " << i;
        } catch (const Fehler& f) {
            // Every other index outside 1..32, whether above or negative, throws Fehler number 9.
            EXPECT_EQ(f.nummer(), 9);
        }
    }
}

TEST(Spielstand, BesitzUndAufgedecktMerken) {
    Spielstand st;
    BesitzerSetzen(st);
    for (int s = 1; s <= kKarten; ++s) {
        // The computer owns slots 1 to 8 and 17 to 24, and the human owns the rest.
        const bool computer = (s >= 1 && s <= 8) || (s >= 17 && s <= 24);
        EXPECT_EQ(st.KartenBesitzer[s], computer ? kComputer : kMensch) << s;
    }
    st.KartenStatus.fuellen(kVerdeckt);
    st.KartenStatus[3] = kOffen;
    st.KartenStatus[20] = kOffen;
    st.Aufgedeckt[5] = 7; // stale marks of slots that are not open stay
    OffeneKartenMerken(st);
    // The two open slots get marks 1 and 2; slot 5, which is not open, keeps its old mark 7.
    EXPECT_EQ(st.Aufgedeckt[3], 1);
    EXPECT_EQ(st.Aufgedeckt[20], 2);
    EXPECT_EQ(st.Aufgedeckt[5], 7);
}

TEST(Worttabellen, ZahlWortWaehlen) {
    EXPECT_EQ(ZahlWortWaehlen(1, false), "einen");
    EXPECT_EQ(ZahlWortWaehlen(1, true), "einem");
    EXPECT_EQ(ZahlWortWaehlen(4, true), "vieren");
    EXPECT_EQ(ZahlWortWaehlen(4, false), "vier");
    EXPECT_EQ(ZahlWortWaehlen(0, true), "einen");
    EXPECT_EQ(TrumpfNamen[8], "Grün");
    EXPECT_EQ(StimmNamen[8], "Gruen");
}

} // namespace
} // namespace tarnolo
