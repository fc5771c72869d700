// The flow's statistics: every finished game counts once, in the step before
// the match is stored; the score sheet follows the stored match; a program
// killed between any two writes neither loses nor doubles a count; damaged
// statistics start afresh with one message.

#include "fixtures/fake_ports.h"
#include "model/bewertung.h"
#include "options/kopplungen.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

using namespace tarnolo;

namespace {

/// What lies on disk at one moment: the statistics, the stored match and
/// the kept record.
struct Platte {
    std::optional<std::string> statistik;
    GespeichertePartie partie;
    std::optional<std::string> protokoll;
};

/// The stores of one run; each calls `geschrieben` once a write is on disk.
struct MeldendeStatistik : StatistikImSpeicher {
    std::function<void()> geschrieben;
    bool ablegen(const std::string& text) override {
        const bool ok = StatistikImSpeicher::ablegen(text);
        if (ok && geschrieben) {
            geschrieben();
        }
        return ok;
    }
};
struct MeldendeAblage : AblageImSpeicher {
    std::function<void()> geschrieben;
    bool ablegen(const std::string& text) override {
        const bool ok = AblageImSpeicher::ablegen(text);
        if (ok && geschrieben) {
            geschrieben();
        }
        return ok;
    }
    void entfernen() override {
        AblageImSpeicher::entfernen();
        if (geschrieben) {
            geschrieben();
        }
    }
};

/// A run of the game on the headless ports with all three stores; the human
/// plays its lowest allowed slot.
struct Lauf : SpielBeobachter {
    explicit Lauf(std::uint64_t saat, const Platte& platte = {}) : a(saat), st(a.st), spiel(*a.spiel) {
        a.opt.OptAnimation = false;
        a.opt.OptSprache = false;
        a.opt.OptTon = false;
        a.opt.OptRemis = false;
        a.opt.OptPunkte = 5;
        statistik.abgelegt = platte.statistik;
        ablage.abgelegt = platte.protokoll;
        PartieSpeichern(speicher, platte.partie);
        spiel.ablageSetzen(&ablage);
        spiel.beobachten(this);
        spiel.statistikSetzen(&statistik);
    }

    Platte platte() const { return {statistik.abgelegt, PartieLesen(speicher), ablage.abgelegt}; }

    void spielBeendet() override {
        ++enden;
        beendet = {st.Blattnummer, st.SpielNr};
    }

    /// Plays the human's turns until `anzahl` more games have ended.
    void spieleBeenden(int anzahl) {
        const int ziel = enden + anzahl;
        for (int zug = 0; enden < ziel && zug < 40 * anzahl; ++zug) {
            ASSERT_NO_FATAL_FAILURE(niedrigsteKarteSpielen());
        }
        ASSERT_EQ(enden, ziel);
    }

    /// The human plays his lowest allowed slot, and the computer answers.
    void niedrigsteKarteSpielen() {
        int slot = 1;
        while (slot <= kKarten &&
               (st.KartenStatus[slot] != kOffen || st.KartenBesitzer[slot] != kMensch || spiel.MussBedienen(slot))) {
            ++slot;
        }
        ASSERT_EQ(st.SpielerAmZug, kMensch);
        spiel.KarteAusspielen(slot);
        spiel.ComputerZug();
    }

    Statistikzaehler gesamt() const { return spiel.statistik().zaehler({Zaehlart::Normal, 0, 0}); }

    test::SpielAufbau a;
    Spielstand& st;
    Spiel& spiel;
    MeldendeStatistik statistik;
    MeldendeAblage ablage;
    // The flow writes the match through the fixture's store; this one is
    // only read back.
    test::FakeSpeicher& speicher = a.speicher;
    int enden = 0;
    std::array<std::int64_t, 2> beendet{}; ///< deal and game number of the last game that ended
};

/// The sheet's last totals are the stored match score, and it has one row
/// per game the match counts.
void listePasstZurPartie(const Spiel& spiel, const GespeichertePartie& partie) {
    const Spielliste& liste = spiel.statistik().spielliste;
    ASSERT_EQ(static_cast<int>(liste.size()), partie.spielNr);
    for (std::size_t i = 0; i < liste.size(); ++i) {
        EXPECT_EQ(liste[i].spielNr, static_cast<int>(i) + 1);
    }
    if (!liste.empty()) {
        EXPECT_EQ(liste.back().stand1, partie.punkte1);
        EXPECT_EQ(liste.back().stand2, partie.punkte2);
    }
}

} // namespace

TEST(SpielStatistik, EachGameCountsOnceAndTheSheetFollowsTheStoredMatch) {
    Lauf l(21);
    l.a.opt.OptPunkte = 99;
    l.spiel.NeuePartieKlick();
    for (int spiel = 1; spiel <= 3; ++spiel) {
        l.spieleBeenden(1);
        EXPECT_EQ(l.gesamt().spiele.anzahl(), spiel);
        const GespeichertePartie partie = PartieLesen(l.speicher);
        EXPECT_EQ(partie.spielNr, spiel);
        listePasstZurPartie(l.spiel, partie);
        // The result window offers the sheet with the game just ended.
        ASSERT_EQ(l.a.dialog.ergebnisse.size(), static_cast<std::size_t>(spiel));
        EXPECT_EQ(l.a.dialog.spiellisten.back(), l.spiel.statistik().spielliste);
        // Its row holds the game as it was played.
        const SpiellistenZeile& z = l.spiel.statistik().spielliste.back();
        EXPECT_EQ(z.augen1 + z.augen2, 120);
        EXPECT_EQ(z.blatt, l.spiel.statistik().zuletzt[0]);
    }
    EXPECT_EQ(l.statistik.schreibvorgaenge, 3) << "one write per game";
    EXPECT_EQ(StatistikLesen(*l.statistik.abgelegt), l.spiel.statistik());
    const Statistikzaehler z = l.gesamt();
    EXPECT_EQ(z, l.spiel.statistik().zaehler({Zaehlart::Normal, l.a.opt.OptStaerke, 1}));
    EXPECT_EQ(z.alsVorhand.anzahl() + z.alsHinterhand.anzahl(), 3);
}

// The record's marks decide how a game counts: one with a card taken back
// apart from the others, a replay of its cards not at all.
TEST(SpielStatistik, AGameWithATakeBackCountsApartAndAReplayNotAtAll) {
    Lauf l(21);
    l.a.opt.OptPunkte = 99;
    l.a.opt.OptZuruecknehmen = true;
    l.spiel.NeuePartieKlick();
    while (!l.spiel.ZuruecknehmenMoeglich()) {
        ASSERT_NO_FATAL_FAILURE(l.niedrigsteKarteSpielen());
    }
    l.spiel.ZuruecknehmenKlick();
    EXPECT_TRUE(l.spiel.protokoll().zurueckgenommen);
    l.spieleBeenden(1);
    const Statistik& s = l.spiel.statistik();
    EXPECT_EQ(l.gesamt().spiele.anzahl(), 0);
    EXPECT_EQ(s.zaehler({Zaehlart::MitZuruecknahme, 0, 0}).spiele.anzahl(), 1);

    l.spiel.NochmalKlick();
    EXPECT_TRUE(l.spiel.protokoll().wiederholung);
    l.spieleBeenden(1);
    EXPECT_EQ(l.gesamt().spiele.anzahl(), 0);
    EXPECT_EQ(s.zaehler({Zaehlart::MitZuruecknahme, 0, 0}).spiele.anzahl(), 1);
    EXPECT_EQ(s.zaehler({Zaehlart::Wiederholung, 0, 0}).spiele.anzahl(), 0);
}

TEST(SpielStatistik, AShortenedGameCountsAsPlayedAndAMatchEndCountsTheMatch) {
    Lauf l(4);
    l.spiel.NeuePartieKlick();
    l.spieleBeenden(1);
    // The human gives the second game away at once.
    l.spiel.SpielAbkuerzen();
    const Statistikzaehler z = l.gesamt();
    EXPECT_EQ(z.spiele.anzahl(), 2);
    EXPECT_GE(z.spiele.verloren, 1);
    // Play on until the match of five points has ended.
    while (l.gesamt().partien.anzahl() == 0) {
        l.spieleBeenden(1);
        ASSERT_LT(l.enden, 10);
    }
    const Statistikzaehler ende = l.gesamt();
    const bool gewonnen = ende.partien.gewonnen == 1;
    ASSERT_EQ(l.a.dialog.endabrechnungen.size(), 1u);
    EXPECT_EQ(l.a.dialog.endabrechnungen[0].bildTag, gewonnen ? PartieAusgang::Gewonnen : PartieAusgang::Verloren);
    EXPECT_EQ(static_cast<int>(l.a.dialog.spiellisten.back().size()), l.enden)
        << "the match result window offers the whole match";
    EXPECT_TRUE(l.spiel.statistik().spielliste.empty()) << "the next match starts its own sheet";
    EXPECT_EQ(PartieLesen(l.speicher).spielNr, 0);
}

TEST(SpielStatistik, AProgramKilledAfterAnyWriteNeitherLosesNorDoublesACount) {
    // The original run: a match of five points played to its end and one
    // game of the next, with what lay on disk after every write.
    Lauf vorbild(7);
    std::vector<Platte> platten;
    const auto festhalten = [&vorbild, &platten] { platten.push_back(vorbild.platte()); };
    vorbild.statistik.geschrieben = festhalten;
    vorbild.ablage.geschrieben = festhalten;
    vorbild.speicher.beimSynchronisieren = festhalten;
    vorbild.spiel.NeuePartieKlick();
    int ersteSpiele = 0;
    while (vorbild.gesamt().partien.anzahl() == 0) {
        vorbild.spieleBeenden(1);
        ++ersteSpiele;
        ASSERT_LT(ersteSpiele, 10);
    }
    vorbild.spieleBeenden(1);
    ASSERT_GT(platten.size(), 60u);

    for (std::size_t i = 0; i < platten.size(); ++i) {
        SCOPED_TRACE("killed after write " + std::to_string(i));
        const Platte& platte = platten[i];
        const Statistik vorher = platte.statistik ? StatistikLesen(*platte.statistik) : Statistik{};
        const int gezaehlt = vorher.zaehler({Zaehlart::Normal, 0, 0}).spiele.anzahl();
        const int partien = vorher.zaehler({Zaehlart::Normal, 0, 0}).partien.anzahl();

        Lauf weiter(100 + i, platte);
        weiter.spiel.GespeichertePartieFortsetzen();
        if (weiter.enden == 0) {
            weiter.spieleBeenden(1);
        }
        // The game that ended after the restart is new unless it is the one
        // counted last before the kill, continued from its kept record.
        const bool derselbe = weiter.beendet == std::array<std::int64_t, 2>{vorher.zuletzt[0], vorher.zuletzt[1]};
        const bool partieEnde = !weiter.a.dialog.endabrechnungen.empty();
        const Statistikzaehler z = weiter.gesamt();
        EXPECT_EQ(z.spiele.anzahl(), gezaehlt + (derselbe ? 0 : 1));
        EXPECT_EQ(z.partien.anzahl(), partien + (partieEnde && !derselbe ? 1 : 0));
        const GespeichertePartie partie = PartieLesen(weiter.speicher);
        listePasstZurPartie(weiter.spiel, partie);
        EXPECT_TRUE(weiter.a.dialog.meldungen.empty());
    }
}

TEST(SpielStatistik, DamagedStatisticsStartAfreshWithOneMessageAndAreKeptAside) {
    for (const std::string& text : {std::string("kaputt"), std::string("Tarnolo-Statistik 1\nfach normal 0 0 1\n")}) {
        Platte platte;
        platte.statistik = text;
        Lauf l(3, platte);
        ASSERT_EQ(l.a.dialog.meldungen.size(), 1u);
        EXPECT_EQ(l.a.dialog.meldungen[0].text.rfind(texte::StatistikBeschaedigt, 0), 0u);
        EXPECT_EQ(l.statistik.beiseite, text);
        EXPECT_EQ(l.spiel.statistik(), Statistik{});
        l.spiel.NeuePartieKlick();
        l.spieleBeenden(1);
        EXPECT_EQ(l.gesamt().spiele.anzahl(), 1);
        EXPECT_EQ(l.a.dialog.meldungen.size(), 1u);
    }
}

TEST(SpielStatistik, AStoreThatCannotBeWrittenGivesOneMessageAndCountingGoesOn) {
    Lauf l(9);
    l.a.opt.OptPunkte = 99;
    l.statistik.schreibbar = false;
    l.spiel.NeuePartieKlick();
    l.spieleBeenden(2);
    ASSERT_EQ(l.a.dialog.meldungen.size(), 1u);
    EXPECT_EQ(l.a.dialog.meldungen[0].text, texte::StatistikNichtGespeichert);
    EXPECT_EQ(l.gesamt().spiele.anzahl(), 2);
}

TEST(SpielStatistik, AContinuedMatchShowsItsEarlierGamesAndANewMatchNone) {
    Lauf vorbild(12);
    vorbild.a.opt.OptPunkte = 99;
    vorbild.spiel.NeuePartieKlick();
    vorbild.spieleBeenden(2);
    Platte platte = vorbild.platte();
    platte.protokoll.reset(); // quit between games

    Lauf fortgesetzt(13, platte);
    fortgesetzt.a.opt.OptPunkte = 99;
    fortgesetzt.spiel.GespeichertePartieFortsetzen();
    EXPECT_EQ(fortgesetzt.st.SpielNr, 3);
    EXPECT_EQ(fortgesetzt.spiel.statistik().spielliste, vorbild.spiel.statistik().spielliste);

    Lauf neu(14, platte);
    neu.a.opt.OptPunkte = 99;
    neu.spiel.NeuePartieKlick();
    EXPECT_TRUE(neu.spiel.statistik().spielliste.empty());
    EXPECT_EQ(neu.gesamt().spiele.anzahl(), 2) << "the counters stay";
}

TEST(SpielStatistik, ResetClearsTheCountersOnDisk) {
    Lauf l(5);
    l.a.opt.OptPunkte = 99;
    l.spiel.NeuePartieKlick();
    l.spieleBeenden(1);
    l.spiel.StatistikLoeschen();
    EXPECT_EQ(StatistikLesen(*l.statistik.abgelegt).zaehler({Zaehlart::Normal, 0, 0}), Statistikzaehler{});
    EXPECT_EQ(StatistikLesen(*l.statistik.abgelegt).spielliste.size(), 1u);
}

namespace {

/// Sets the match score, as the game is about to be scored, so that it ends
/// in a tie at 10:10.
struct Gleichstand : Lauf {
    using Lauf::Lauf;
    void spielBeendet() override {
        Lauf::spielBeendet();
        const Wertung wertung = WertungAus(a.opt);
        const int w = Gewinner(st, wertung);
        const int v = SpielPunkte(st, wertung);
        ASSERT_NE(w, 0);
        st.Punkte[w] = 10 - v;
        st.Punkte[3 - w] = 10;
    }
};

} // namespace

TEST(SpielStatistik, ATieWithoutDecisionGameCountsADrawnMatchThatACrashCannotBringBack) {
    Gleichstand l(31);
    std::vector<Platte> platten;
    l.statistik.geschrieben = [&l, &platten] { platten.push_back(l.platte()); };
    l.spiel.NeuePartieKlick();
    l.spieleBeenden(1);
    ASSERT_EQ(l.a.dialog.endabrechnungen.size(), 1u);
    EXPECT_TRUE(l.a.dialog.endabrechnungen[0].entscheidungsspiel);
    EXPECT_EQ(l.gesamt().partien, (Ausgaenge{0, 0, 1}));
    EXPECT_EQ(l.gesamt().spiele.anzahl(), 1);
    EXPECT_EQ(PartieLesen(l.speicher).spielNr, 0);

    // The program died after the drawn match was counted, before the store
    // forgot the tied match: the match is over all the same.
    ASSERT_EQ(platten.size(), 2u);
    const Platte& nachZaehlung = platten[1];
    ASSERT_EQ(nachZaehlung.partie.punkte1, 10);
    ASSERT_EQ(nachZaehlung.partie.punkte2, 10);
    Lauf weiter(32, nachZaehlung);
    weiter.spiel.GespeichertePartieFortsetzen();
    EXPECT_EQ(weiter.st.SpielNr, 1) << "a new match";
    EXPECT_EQ(weiter.st.Punkte[1] + weiter.st.Punkte[2], 0);
    EXPECT_TRUE(weiter.spiel.statistik().spielliste.empty());

    // The decision game keeps the match: nothing more is counted yet.
    Gleichstand entscheidung(31);
    entscheidung.a.dialog.ergebnisKnoepfe.push_back(ErgebnisKnopf::Entscheidungsspiel);
    entscheidung.spiel.NeuePartieKlick();
    entscheidung.spieleBeenden(1);
    EXPECT_EQ(entscheidung.gesamt().partien.anzahl(), 0);
    EXPECT_EQ(PartieLesen(entscheidung.speicher).punkte1, 10);
}
