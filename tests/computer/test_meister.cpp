// The strongest level: it sees only what the player to move sees, plays the
// rules, takes the clearly best card, and its look-ahead plays a game on as
// the flow does.

#include "computer/meister.h"
#include "computer/vorausspiel.h"
#include "fixtures/computertisch.h"
#include "fixtures/kopflose_spiele.h"
#include "model/regeln.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace tarnolo {
namespace {

using test::Computertisch;
using test::karteIn;

/// Deals the values of the given slots anew among themselves, drawn from z,
/// and sets every card's suit, strength and points again.
void untereinanderMischen(Spielstand& st, const std::vector<int>& slots, Zufall& z) {
    std::vector<int> werte;
    for (const int s : slots) {
        werte.push_back(st.KartenWert[s]);
    }
    for (std::size_t i = werte.size(); i > 1; --i) {
        std::swap(werte[i - 1], werte[static_cast<std::size_t>(z.zahl(static_cast<int>(i)) - 1)]);
    }
    for (std::size_t i = 0; i < slots.size(); ++i) {
        st.KartenWert[slots[i]] = werte[i];
    }
    KartenwerteSetzen(st);
    if (st.Trumpf != 0) {
        BubenZuTrumpf(st);
    }
}

std::vector<int> verdeckteSlots(const Spielstand& st) {
    std::vector<int> slots;
    for (int s = 1; s <= kKarten; ++s) {
        if (st.KartenStatus[s] == kVerdeckt) {
            slots.push_back(s);
        }
    }
    return slots;
}

/// The options with the Meister to play.
Optionen meisterOptionen() {
    Optionen opt;
    opt.OptStaerke = kMeisterStaerke;
    return opt;
}

/// The Meister's card through the computer player's driver, on a copy.
int meisterKarte(Spielstand st, std::uint64_t saat) {
    const Optionen opt = meisterOptionen();
    Zufall zufall(saat);
    test::MelderFake melder;
    Computerspieler cp(st, opt, zufall, melder);
    const int slot = cp.KarteWaehlen();
    EXPECT_TRUE(melder.nummern.empty());
    EXPECT_EQ(cp.zaehler().zufallskarten, 0);
    return slot;
}

/// Tables met in games of the flow, each as a card was about to be chosen
/// while covered cards still lay on the table and the mover had a choice;
/// only from trick `abStich` on when that is given.
std::vector<Spielstand> stellungenAusSpielen(std::uint64_t saat, int anzahl, int abStich = 0) {
    test::KopfloseSpiele spiele(saat);
    std::vector<Spielstand> gesammelt;
    int karte = 0;
    spiele.vorDerKarte = [&](int) {
        std::array<int, kKarten> erlaubt{};
        // Every seventh card, so that the positions come from all stages.
        if (++karte % 7 == 0 && spiele.st.StichZahl >= abStich && !verdeckteSlots(spiele.st).empty() &&
            ErlaubteKarten(spiele.st, erlaubt) > 1 && static_cast<int>(gesammelt.size()) < anzahl) {
            gesammelt.push_back(spiele.st);
        }
    };
    while (static_cast<int>(gesammelt.size()) < anzahl && !::testing::Test::HasFailure()) {
        spiele.spielen(1);
    }
    return gesammelt;
}

/// Swaps the covered cards of each position among themselves: the choice stays.
void verdeckteZaehlenNicht(const std::vector<Spielstand>& stellungen, Zufall& mischer) {
    for (const Spielstand& st : stellungen) {
        const int wahl = meisterKarte(st, 99);
        ASSERT_EQ(st.KartenStatus[wahl], kOffen);
        ASSERT_EQ(st.KartenBesitzer[wahl], st.SpielerAmZug);
        for (int runde = 0; runde < 3; ++runde) {
            Spielstand anders = st;
            untereinanderMischen(anders, verdeckteSlots(st), mischer);
            EXPECT_EQ(meisterKarte(anders, 99), wahl) << "game " << st.SpielNr << ", trick " << st.StichZahl;
        }
    }
}

TEST(Meister, TheCoveredCardsDoNotChangeTheChoice) {
    Zufall mischer(17);
    verdeckteZaehlenNicht(stellungenAusSpielen(5, 12), mischer);
}

// In the last tricks the Meister solves every arrangement it deals exactly,
// and where few cards are unseen it takes every arrangement once.
TEST(Meister, TheCoveredCardsDoNotChangeTheChoiceWhereItSolves) {
    Zufall mischer(19);
    verdeckteZaehlenNicht(stellungenAusSpielen(6, 16, 10), mischer);
}

/// A table as dealt when the computer is forehand: its four open cards in
/// slots 17..20, everything else covered, trump not named.
Spielstand vorDerTrumpfwahl(std::uint64_t saat) {
    Spielstand st;
    Zufall z(saat);
    for (int s = 1; s <= kKarten; ++s) {
        st.KartenWert[s] = s;
    }
    BesitzerSetzen(st);
    std::vector<int> alle(kKarten);
    for (int s = 1; s <= kKarten; ++s) {
        alle[static_cast<std::size_t>(s - 1)] = s;
    }
    untereinanderMischen(st, alle, z);
    st.KartenStatus.fuellen(kVerdeckt);
    for (int s = 17; s <= 20; ++s) {
        st.KartenStatus[s] = kOffen;
    }
    st.Vorhand = kComputer;
    st.SpielerAmZug = kComputer;
    return st;
}

TEST(Meister, TheUnseenCardsDoNotChangeTheTrumpChoice) {
    Zufall mischer(23);
    std::vector<int> ungesehen;
    for (int s = 1; s <= kKarten; ++s) {
        if (s < 17 || s > 20) {
            ungesehen.push_back(s);
        }
    }
    std::vector<int> gewaehlt;
    for (std::uint64_t blatt = 1; blatt <= 8; ++blatt) {
        const Spielstand st = vorDerTrumpfwahl(blatt);
        const Optionen opt = meisterOptionen();
        Zufall z(7);
        const int trumpf = TrumpfNachStaerke(st, opt, z, 17, 20);
        ASSERT_GE(trumpf, 1);
        ASSERT_LE(trumpf, kGrand);
        gewaehlt.push_back(trumpf);
        for (int runde = 0; runde < 2; ++runde) {
            Spielstand anders = st;
            untereinanderMischen(anders, ungesehen, mischer);
            Zufall z2(7);
            EXPECT_EQ(TrumpfNachStaerke(anders, opt, z2, 17, 20), trumpf) << "deal " << blatt;
        }
    }
    // The choice follows the open cards: eight deals do not all get one trump.
    EXPECT_GT(std::count(gewaehlt.begin(), gewaehlt.end(), gewaehlt.front()), 0);
    EXPECT_NE(std::count(gewaehlt.begin(), gewaehlt.end(), gewaehlt.front()), 8);
}

TEST(Meister, NamesNoGrandWhenTheOptionForbidsIt) {
    for (std::uint64_t blatt = 1; blatt <= 8; ++blatt) {
        Spielstand st = vorDerTrumpfwahl(blatt);
        Optionen opt = meisterOptionen();
        opt.OptGrand = false;
        Zufall z(3);
        const int trumpf = TrumpfNachStaerke(st, opt, z, 17, 20);
        EXPECT_GE(trumpf, 1);
        EXPECT_LE(trumpf, 4);
    }
}

TEST(Meister, TheSameSeedGivesTheSameGames) {
    const auto spielen = [](std::uint64_t saat) {
        test::KopfloseSpiele spiele(saat);
        spiele.opt.OptStaerke = kMeisterStaerke;
        // The human leads the first and so the third game: the loop stops
        // after the second game's last card, before any card of the third.
        spiele.opt.OptAnfang = 1;
        std::vector<int> karten;
        spiele.vorDerKarte = [&](int slot) { karten.push_back(spiele.st.KartenWert[slot]); };
        spiele.spielen(2);
        return karten;
    };
    const auto erste = spielen(31);
    EXPECT_EQ(erste.size(), 64U);
    EXPECT_EQ(spielen(31), erste);
    EXPECT_NE(spielen(32), erste);
}

TEST(Meister, EveryCardItPlaysIsAllowedOverManyGames) {
    test::KopfloseSpiele spiele(41);
    spiele.opt.OptStaerke = kMeisterStaerke;
    long karten = 0;
    spiele.vorDerKarte = [&](int slot) {
        // The last game's end may deal the next one and let the computer lead
        // it; that first card belongs to no game counted here.
        karten += spiele.spiele < 40 ? 1 : 0;
        ASSERT_EQ(spiele.st.KartenStatus[slot], kOffen);
        ASSERT_EQ(spiele.st.KartenBesitzer[slot], spiele.st.SpielerAmZug);
        ASSERT_FALSE(spiele.aufbau.spiel.MussBedienen(slot)) << "slot " << slot;
    };
    spiele.spielen(40);
    EXPECT_EQ(karten, 40 * 32);
    EXPECT_EQ(spiele.aufbau.spiel.computer().zaehler().fehler, 0);
    EXPECT_EQ(spiele.aufbau.spiel.computer().zaehler().zufallskarten, 0);
}

struct KlareWahl {
    const char* name;
    std::string stellung;
    const char* erwartet;
};

class MeisterKlareWahl : public testing::TestWithParam<KlareWahl> {};

TEST_P(MeisterKlareWahl, TakesTheCardThatIsBestByAMargin) {
    const KlareWahl& k = GetParam();
    Computertisch t(k.stellung + "rest weg\n");
    for (const std::uint64_t saat : {1, 2, 3}) {
        EXPECT_EQ(karteIn(t.st, meisterKarte(t.st, saat)), k.erwartet) << "seed " << saat;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Meister, MeisterKlareWahl,
    testing::Values(
        // Ducking under the led 7 keeps the Ass for the Zehn: 66 points and the
        // game instead of 56.
        KlareWahl{"AssFuerDenLetztenStich",
                  "trumpf Kreuz\namzug 2\nvorhand 1\nstichzahl 14\naugen 54 45\nstiche 8 6\nstich 9\n"
                  "slot 9 Pi7 stich\nslot 10 Pi10 offen\nslot 1 PiA offen\nslot 2 Pi8 offen\n",
                  "Pi8"},
        // Taking the König with the Ass leaves the computer at 28 points, in
        // the Schneider; ducking brings it to 34.
        KlareWahl{"SchneiderRetten",
                  "trumpf Kreuz\namzug 2\nvorhand 1\nstichzahl 14\naugen 82 13\nstiche 12 2\nstich 9\n"
                  "slot 9 PiK stich\nslot 10 Pi10 offen\nslot 1 PiA offen\nslot 2 Pi7 offen\n",
                  "Pi7"},
        // Two cards lie covered, but the top trump wins the led Zehn whatever
        // they are, and that trick decides the game.
        KlareWahl{"StechenMitVerdeckten",
                  "trumpf Herz\namzug 2\nvorhand 1\nstichzahl 13\naugen 54 54\nstiche 6 7\nstich 10\n"
                  "slot 10 Pi10 stich\nslot 25 Kr7 offen\nslot 9 Kr8 verdeckt\n"
                  "slot 17 KrB offen\nslot 1 Ka8 verdeckt\nslot 2 Ka7 offen\n",
                  "KrB"}),
    [](const testing::TestParamInfo<KlareWahl>& info) { return std::string(info.param.name); });

/// Games of the flow that keep each game's final points.
struct MitEndstand : test::KopfloseSpiele {
    using KopfloseSpiele::KopfloseSpiele;
    void spielBeendet() override {
        augen = st.Augen;
        stiche = st.Stiche;
        KopfloseSpiele::spielBeendet();
    }
    SpielerTabelle augen;
    SpielerTabelle stiche;
};

TEST(Vorausspieler, PlaysAGameOnAsTheFlowDoes) {
    // From the same table and the same random draws, the look-ahead and the
    // flow, both with the "Profi" chain, end a game with the same tricks.
    for (const std::uint64_t saat : {3, 4, 5, 6, 7, 8}) {
        MitEndstand spiele(saat);
        int gemerkt = 0;
        Spielstand anfang;
        Zufall zufallDanach;
        spiele.vorDerKarte = [&](int slot) {
            if (gemerkt == 0 && spiele.st.StichZahl == static_cast<int>(saat) && spiele.st.KartenImStich == 1) {
                gemerkt = slot;
                anfang = spiele.st;
                zufallDanach = spiele.zufall;
            }
        };
        spiele.spielen(1);
        ASSERT_NE(gemerkt, 0);
        Vorausspieler voraus(anfang, spiele.opt, zufallDanach);
        KarteLegen(voraus.tisch(), gemerkt);
        voraus.zuEndeSpielen();
        const Spielstand& v = voraus.tisch();
        EXPECT_EQ(v.StichZahl, 16);
        EXPECT_EQ(v.Augen[1], spiele.augen[1]) << "seed " << saat;
        EXPECT_EQ(v.Augen[2], spiele.augen[2]) << "seed " << saat;
        EXPECT_EQ(v.Stiche[1], spiele.stiche[1]) << "seed " << saat;
        EXPECT_EQ(voraus.fehler(), 0);
        for (int s = 1; s <= kKarten; ++s) {
            EXPECT_EQ(v.KartenStatus[s], kWeg) << "slot " << s;
        }
    }
}

} // namespace
} // namespace tarnolo
