// The exact end of a game: the solver against a plain search over every way
// to play the ending on the game's own table, and against the "Profi" chain.

#include "computer/loeser.h"
#include "computer/meister.h"
#include "computer/vorausspiel.h"
#include "fixtures/computertisch.h"
#include "fixtures/endspiele.h"
#include "options/kopplungen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace tarnolo {
namespace {

using test::Endspiel;
using test::Endspielart;
using test::Vorgeschichte;

/// Every way to play on, on the game's own table with its own rules: the
/// value for p with best play of both sides, found by plain alpha-beta
/// (exact inside the window alpha..beta, a bound outside it).
double durchprobiert(Spielstand& st, const Wertung& wertung, int p, double alpha = -1e9, double beta = 1e9) {
    std::array<int, kKarten> erlaubt{};
    const int n = ErlaubteKarten(st, erlaubt);
    if (n == 0) {
        return SpielWertFuer(st, wertung, p);
    }
    const Lage vorher = Lage::von(st);
    const bool eigener = st.SpielerAmZug == p;
    for (int i = 0; i < n && alpha < beta; ++i) {
        KarteLegen(st, erlaubt[static_cast<std::size_t>(i)]);
        const double v = durchprobiert(st, wertung, p, alpha, beta);
        vorher.setzen(st);
        if (eigener) {
            alpha = std::max(alpha, v);
        } else {
            beta = std::min(beta, v);
        }
    }
    return eigener ? alpha : beta;
}

double durchprobiertNach(Spielstand st, const Wertung& wertung, int slot, int p) {
    KarteLegen(st, slot);
    return durchprobiert(st, wertung, p);
}

struct Endspielfall {
    const char* name;
    Endspielart art;
};

class LoeserGegenDurchprobieren : public testing::TestWithParam<Endspielfall> {};

// Both players' values, every allowed card's value and the best card agree
// with the plain search, on endings laid at random around the thresholds.
TEST_P(LoeserGegenDurchprobieren, FindsTheSameValues) {
    const Endspielart& art = GetParam().art;
    // Each case of the table draws its own endings.
    Zufall z(static_cast<std::uint64_t>(art.stiche * 8 + (art.skatregeln ? 4 : 0) +
                                        (art.vorher == Vorgeschichte::Schwarz ? 2 : 0) + (art.angespielt ? 1 : 0)));
    const Wertung wertung = test::EndspielWertung(art);
    Loeser loeser;
    const int runden = art.stiche > 4 ? 20 : 60;
    for (int runde = 0; runde < runden; ++runde) {
        Spielstand st = Endspiel(art, z);
        loeser.vorbereiten(st, wertung);
        SCOPED_TRACE("ending " + std::to_string(runde));
        for (const int p : {1, 2}) {
            Spielstand kopie = st;
            EXPECT_DOUBLE_EQ(loeser.Wert(st, p), durchprobiert(kopie, wertung, p)) << "player " << p;
        }
        std::array<int, kKarten> erlaubt{};
        const int n = ErlaubteKarten(st, erlaubt);
        const int ich = st.SpielerAmZug;
        double beste = -1e9;
        for (int i = 0; i < n; ++i) {
            const int slot = erlaubt[static_cast<std::size_t>(i)];
            const double v = durchprobiertNach(st, wertung, slot, ich);
            EXPECT_DOUBLE_EQ(loeser.WertNach(st, slot, ich), v) << "slot " << slot;
            beste = std::max(beste, v);
        }
        EXPECT_DOUBLE_EQ(durchprobiertNach(st, wertung, loeser.BesteKarte(st), ich), beste);
    }
}

// Asked only whether the value passes a bound, the solver answers the value
// exactly when it does and something not above the bound when it does not,
// for bounds just below, at and above the value.
TEST(Loeser, TellsWhetherTheValuePassesABound) {
    Zufall z(77);
    Loeser loeser;
    for (int runde = 0; runde < 120; ++runde) {
        const Endspielart art{2 + runde % 5, runde % 2 == 0,
                              runde % 3 == 0 ? Vorgeschichte::Schwarz : Vorgeschichte::Schneider, runde % 4 == 0};
        const Spielstand st = Endspiel(art, z);
        const Wertung wertung = test::EndspielWertung(art);
        loeser.vorbereiten(st, wertung);
        for (const int p : {1, 2}) {
            const double wert = loeser.Wert(st, p);
            for (const double schranke : {wert - 1.0, wert - 0.001, wert, wert + 0.001, -1000.0, 1000.0}) {
                // A fresh solver, so that nothing the exact search learned helps.
                Loeser frisch(10);
                frisch.vorbereiten(st, wertung);
                const double ueber = frisch.WertUeber(st, p, schranke);
                if (wert > schranke) {
                    EXPECT_DOUBLE_EQ(ueber, wert) << "ending " << runde << ", player " << p;
                } else {
                    EXPECT_LE(ueber, schranke) << "ending " << runde << ", player " << p;
                }
            }
        }
    }
}

/// Plays the table to its end: the "Profi" chain for player `profi`, the
/// solver's best card for the other; the value for `fuer` at the end.
double profiGegenLoeser(Spielstand st, Optionen opt, int profi, int fuer) {
    opt.OptStaerke = 2;
    const Wertung wertung = WertungAus(opt);
    Zufall zufall(5);
    test::MelderFake melder;
    Computerspieler chain(st, opt, zufall, melder);
    Loeser loeser;
    loeser.vorbereiten(st, wertung);
    while (st.StichZahl < 16) {
        KarteLegen(st, st.SpielerAmZug == profi ? chain.KarteWaehlen() : loeser.BesteKarte(st));
    }
    EXPECT_TRUE(melder.nummern.empty());
    return SpielWertFuer(st, wertung, fuer);
}

// The solver's value is never below what the "Profi" chain reaches for the
// player to move against the solver's defence, and the solver's own play
// never brings less than that value against the "Profi": the value lies
// between the two, on longer endings than the plain search manages.
TEST(Loeser, ItsValueIsNeverBelowTheProfisPlayAndItsPlayKeepsIt) {
    Zufall z(91);
    Loeser loeser;
    int strengerDarunter = 0;
    for (int runde = 0; runde < 80; ++runde) {
        const Endspielart art{5 + runde % 4, runde % 2 == 0,
                              runde % 3 == 0 ? Vorgeschichte::Schwarz : Vorgeschichte::Schneider, runde % 5 == 0};
        const Spielstand st = Endspiel(art, z);
        const Optionen opt = test::EndspielOptionen(art);
        const int ich = st.SpielerAmZug;
        loeser.vorbereiten(st, WertungAus(opt));
        const double wert = loeser.Wert(st, ich);
        const double profi = profiGegenLoeser(st, opt, ich, ich);
        EXPECT_LE(profi, wert) << "ending " << runde;
        EXPECT_GE(profiGegenLoeser(st, opt, anderer(ich), ich), wert) << "ending " << runde;
        strengerDarunter += profi < wert ? 1 : 0;
    }
    // The chain does err now and then, or the comparison would show nothing.
    EXPECT_GT(strengerDarunter, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Loeser, LoeserGegenDurchprobieren,
    testing::Values(Endspielfall{"ZweiSticheEinfachSchneider", {2, false, Vorgeschichte::Schneider, false}},
                    Endspielfall{"ZweiSticheSkatSchwarz", {2, true, Vorgeschichte::Schwarz, true}},
                    Endspielfall{"DreiSticheEinfachSchwarz", {3, false, Vorgeschichte::Schwarz, false}},
                    Endspielfall{"DreiSticheSkatSchneider", {3, true, Vorgeschichte::Schneider, true}},
                    Endspielfall{"VierSticheEinfachSchneider", {4, false, Vorgeschichte::Schneider, true}},
                    Endspielfall{"VierSticheEinfachSchwarz", {4, false, Vorgeschichte::Schwarz, true}},
                    Endspielfall{"VierSticheSkatSchneider", {4, true, Vorgeschichte::Schneider, false}},
                    Endspielfall{"VierSticheSkatSchwarz", {4, true, Vorgeschichte::Schwarz, false}},
                    // Longer endings, where the table of positions is met again and again.
                    Endspielfall{"SechsSticheEinfachSchneider", {6, false, Vorgeschichte::Schneider, false}},
                    Endspielfall{"SechsSticheSkatSchwarz", {6, true, Vorgeschichte::Schwarz, true}},
                    Endspielfall{"SiebenSticheSkatSchneider", {7, true, Vorgeschichte::Schneider, true}}),
    [](const testing::TestParamInfo<Endspielfall>& info) { return std::string(info.param.name); });

} // namespace
} // namespace tarnolo
