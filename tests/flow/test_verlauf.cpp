// Stepping through a finished game: every step shows the very table the game
// had at that point, with the trick beside it and a line saying what happened.

#include "fixtures/kopflose_spiele.h"
#include "flow/verlauf.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tarnolo {
namespace {

/// Headless games that keep the first game's record and its table before every card.
struct Mitschnitt : test::KopfloseSpiele {
    explicit Mitschnitt(std::uint64_t saat) : KopfloseSpiele(saat) {
        vorDerKarte = [this](int) {
            if (!fertig) {
                vorher.push_back(st);
            }
        };
    }
    void spielBeendet() override {
        if (!fertig) {
            protokoll = aufbau.spiel.protokoll();
            fertig = true;
        }
        KopfloseSpiele::spielBeendet();
    }
    Spielprotokoll protokoll;
    std::vector<Spielstand> vorher;
    bool fertig = false;
};

TEST(Verlauf, EveryStepShowsTheTableTheGameHad) {
    for (const std::uint64_t saat : {3, 4, 5}) {
        Mitschnitt m(saat);
        m.spielen(1);
        ASSERT_EQ(m.protokoll.zuege.size(), 32U);
        ASSERT_EQ(m.vorher.size(), 32U);
        for (std::size_t k = 0; k < 32; ++k) {
            SCOPED_TRACE("seed " + std::to_string(saat) + ", step " + std::to_string(k));
            const Spielstand& echt = m.vorher[k];
            const Spielstand gezeigt = VerlaufZeigen(m.protokoll, k, 1, "Computer").tisch;
            for (int slot = 1; slot <= kKarten; ++slot) {
                ASSERT_EQ(gezeigt.KartenStatus[slot], echt.KartenStatus[slot]) << "slot " << slot;
                ASSERT_EQ(gezeigt.KartenWert[slot], echt.KartenWert[slot]) << "slot " << slot;
            }
            EXPECT_EQ(gezeigt.Trumpf, echt.Trumpf);
            EXPECT_EQ(gezeigt.StichZahl, echt.StichZahl);
            EXPECT_EQ(gezeigt.KartenImStich, echt.KartenImStich);
            EXPECT_EQ(gezeigt.Stich[1], echt.Stich[1]);
            EXPECT_EQ(gezeigt.SpielerAmZug, echt.SpielerAmZug);
            EXPECT_EQ(gezeigt.Augen[1], echt.Augen[1]);
            EXPECT_EQ(gezeigt.Augen[2], echt.Augen[2]);
            EXPECT_EQ(gezeigt.Stiche[1], echt.Stiche[1]);
        }
        const VerlaufSchritt ende = VerlaufZeigen(m.protokoll, 32, 1, "Computer");
        EXPECT_EQ(ende.tisch.StichZahl, 16);
        EXPECT_EQ(ende.tisch.Augen[1] + ende.tisch.Augen[2], 120);
        EXPECT_TRUE(ende.stichGenommen);
        // Beyond the last play the last step is shown.
        EXPECT_EQ(VerlaufZeigen(m.protokoll, 99, 1, "Computer").text, ende.text);
    }
}

TEST(Verlauf, TheLastFinishedGameIsOfferedForReview) {
    Mitschnitt m(7);
    Spiel& spiel = m.aufbau.spiel;
    EXPECT_FALSE(spiel.menueEintrag(Menue::m_spielverlauf).aktiv);
    spiel.SpielverlaufKlick();
    EXPECT_EQ(m.aufbau.dialoge.verlaeufe, 0) << "no game has ended yet";

    m.spielen(1);
    ASSERT_TRUE(spiel.LetztesSpiel().has_value());
    EXPECT_EQ(spiel.LetztesSpiel()->blattnummer, m.protokoll.blattnummer);
    EXPECT_EQ(spiel.LetztesSpiel()->zuege, m.protokoll.zuege);
    EXPECT_NE(spiel.protokoll().blattnummer, m.protokoll.blattnummer) << "the next game is on the table";
    EXPECT_TRUE(spiel.menueEintrag(Menue::m_spielverlauf).aktiv);
    spiel.SpielverlaufKlick();
    EXPECT_EQ(m.aufbau.dialoge.verlaeufe, 1);
}

/// A record that dealt card value s to slot s: the computer's open cards are
/// Pik 9 .. Pik Ass (slots 17..21) and Kreuz 7..9, the human's Kreuz Dame ..
/// Kreuz Ass (25..28) and the four jacks (29..32); Herz is trump and the
/// computer leads.
Spielprotokoll geordnetesBlatt() {
    Spielprotokoll p;
    p.blattnummer = 1;
    p.vorhand = kComputer;
    for (int s = 1; s <= kKarten; ++s) {
        p.karten[s] = s;
    }
    p.trumpf = 2;
    p.zuege = {{21, Herkunft::Computer}, {25, Herkunft::Mensch}, {20, Herkunft::Computer}, {32, Herkunft::Tip}};
    return p;
}

TEST(Verlauf, SaysWhoPlayedWhatAndWhoTookTheTrick) {
    const Spielprotokoll p = geordnetesBlatt();
    struct Fall {
        std::size_t schritt;
        int kartensatz;
        const char* text;
        std::array<int, 2> stich;
        int sieger;
    };
    for (const Fall& f : {
             Fall{0, 1, "Das Blatt, wie es gegeben wurde (4 Züge).", {0, 0}, 0},
             Fall{1, 1, "Zug 1 von 4: Rechner spielt Pik Ass.", {21, 0}, 0},
             Fall{2, 1, "Zug 2 von 4: Du spielst Kreuz Dame, Rechner nimmt den Stich (14 Augen).", {21, 25}, kComputer},
             Fall{2,
                  2,
                  "Zug 2 von 4: Du spielst Eicheln Ober, Rechner nimmt den Stich (14 Augen).",
                  {21, 25},
                  kComputer},
             Fall{3, 2, "Zug 3 von 4: Rechner spielt Grün Zehn.", {20, 0}, 0},
             Fall{4,
                  1,
                  "Zug 4 von 4: Du spielst Kreuz Bube (nach dem Vorschlag), Du nimmst den Stich (12 Augen).",
                  {20, 32},
                  kMensch},
         }) {
        const VerlaufSchritt s = VerlaufZeigen(p, f.schritt, f.kartensatz, "Rechner");
        EXPECT_EQ(s.text, f.text);
        EXPECT_EQ(s.stich, f.stich) << f.text;
        EXPECT_EQ(s.stichGenommen, f.sieger != 0) << f.text;
        EXPECT_EQ(s.stichSieger, f.sieger) << f.text;
    }
    EXPECT_EQ(VerlaufStand(VerlaufZeigen(p, 4, 1, "Rechner").tisch, 1, "Rechner"),
              "Trumpf: Herz · Augen: Du 12, Rechner 14 · Stiche: Du 1, Rechner 1");
    Spielprotokoll ohneTrumpf = p;
    ohneTrumpf.trumpf = 0;
    ohneTrumpf.zuege.clear();
    EXPECT_EQ(VerlaufStand(ProtokollTisch(ohneTrumpf, 0), 2, "Rechner"),
              "Trumpf: noch keiner · Augen: Du 0, Rechner 0 · Stiche: Du 0, Rechner 0");
}

} // namespace
} // namespace tarnolo
