// The per-suit picture is built in one pass over the slots for speed; at every
// choice of a few whole games it must say what the single queries say.

#include "computer/abfragen.h"
#include "fixtures/kopflos_aufbau.h"

#include <gtest/gtest.h>

#include <memory>

namespace tarnolo {
namespace {

class BildPruefer : public SpielBeobachter {
public:
    BildPruefer(const Spielstand& st, const Optionen& opt) : st_(st), opt_(opt) {}

    void karteGespielt(int) override {
        Spielstand kopie = st_;
        Bewerter b(kopie, opt_);
        b.GegnerSetzen();
        b.FarbBildErstellen();
        const int ich = kopie.SpielerAmZug;
        for (int f = 1; f <= 5; ++f) {
            EXPECT_EQ(b.EigeneMaske[f], b.FarbMaske(ich, f)) << f;
            EXPECT_EQ(b.GegnerMaske[f], b.FarbMaske(b.Gegner, f)) << f;
            EXPECT_EQ(b.EigeneHoechste[f], b.HoechsteKarte(ich, f)) << f;
            EXPECT_EQ(b.EigeneNiedrigste[f], b.NiedrigsteKarte(ich, f)) << f;
            EXPECT_EQ(b.GegnerNiedrigste[f], b.NiedrigsteKarte(b.Gegner, f)) << f;
            EXPECT_EQ(b.EigeneAnzahl[f], b.FarbAnzahl(ich, f)) << f;
            EXPECT_EQ(b.GegnerAnzahl[f], b.FarbAnzahl(b.Gegner, f)) << f;
            EXPECT_EQ(b.ImSpiel[f], b.ImSpielZaehlen(f)) << f;
        }
        ++gepruefte;
    }
    void spielBeendet() override { ++spiele; }

    int gepruefte = 0;
    int spiele = 0;

private:
    const Spielstand& st_;
    const Optionen& opt_;
};

TEST(FarbBildErstellen, AgreesWithTheQueriesAtEveryChoiceOfWholeGames) {
    Spielstand st;
    Optionen opt;
    opt.OptAnimation = false;
    opt.OptSprache = false;
    opt.OptTon = false;
    Zufall zufall(99);
    test::KopflosAufbau aufbau(st, opt, zufall);
    Spiel& spiel = aufbau.spiel;
    spiel.ablauf.GeladenerKartensatz = opt.OptKartensatz;
    BildPruefer pruefer(st, opt);
    spiel.beobachten(&pruefer);
    spiel.NeuePartieKlick();
    while (pruefer.spiele < 30 && !testing::Test::HasFailure()) {
        spiel.KarteAusspielen(spiel.computer().KarteWaehlen());
        spiel.ComputerZug();
    }
    EXPECT_GE(pruefer.gepruefte, 30 * 32);
}

} // namespace
} // namespace tarnolo
