// The trump lead weighs the card the opponent would give to it. Over many
// positions of whole games, that prediction must be the card his own turn
// gives once the trump has been led.

#include "fixtures/computertisch.h"
#include "fixtures/kopflose_spiele.h"

#include <gtest/gtest.h>

namespace tarnolo {
namespace {

TEST(GegnerGaebe, IsTheCardHisOwnTurnGivesWhenTheTrumpIsLed) {
    test::KopfloseSpiele partie(2024);
    test::MelderFake melder;
    long gepruefte = 0;
    partie.vorDerKarte = [&](int) {
        if (partie.st.KartenImStich != 0) {
            return;
        }
        Spielstand vorher = partie.st;
        Zufall zufallVorher(5);
        Computerspieler ich(vorher, partie.opt, zufallVorher, melder);
        ich.Vorbereiten();
        const int t = vorher.Trumpf;
        const int trumpf = ich.StechKarte(vorher.SpielerAmZug, t, 0);
        if (trumpf == 0 || ich.GegnerAnzahl[t] > 0) {
            return; // the prediction is asked only against an opponent without trump
        }
        const int x = ich.GegnerGaebe();
        // The lead is played through the flow; then it is his turn, with the
        // same random draws as the prediction had.
        Spielstand nachher = vorher;
        test::ausspielenAuf(nachher, trumpf, partie.opt);
        ASSERT_EQ(nachher.SpielerAmZug, ich.Gegner);
        Zufall zufallNachher(5);
        Computerspieler er(nachher, partie.opt, zufallNachher, melder);
        er.Vorbereiten();
        EXPECT_EQ(x, er.NiedrigAbgeben(nachher.SpielerAmZug, 2))
            << "game " << partie.spiele << ", trick " << vorher.StichZahl;
        ++gepruefte;
    };
    partie.spielen(300);
    EXPECT_TRUE(melder.nummern.empty());
    EXPECT_GE(gepruefte, 300);
}

} // namespace
} // namespace tarnolo
