// Keeping the running game: a game cut off at any point and continued from
// its kept record goes on exactly as the uninterrupted game, counts once,
// and a record that cannot be continued is set aside with one message.

#include "fixtures/fake_ports.h"
#include "flow/spielprotokoll.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace tarnolo;

namespace {

/// Keeps every text written, so a test can cut the game after any write.
class MitschreibendeAblage : public AblageImSpeicher {
public:
    bool ablegen(const std::string& text) override {
        texte.push_back(text);
        return AblageImSpeicher::ablegen(text);
    }
    std::vector<std::string> texte;
};

/// What a game left when it ended.
struct Ausgang {
    std::vector<ProtokollZug> zuege;
    int augen1 = 0;
    int stiche1 = 0;
    int punkte1 = 0;
    int punkte2 = 0;
    std::uint32_t blatt = 0;
};

/// A game on the headless ports with a store and a kept record; the human
/// plays its lowest allowed slot, so both runs choose alike.
struct Tisch : SpielBeobachter {
    explicit Tisch(std::uint64_t saat) : a(saat), st(a.st), opt(a.opt), spiel(*a.spiel) {
        opt.OptAnimation = false;
        opt.OptSprache = false;
        opt.OptTon = false;
        spiel.ablageSetzen(&ablage);
        spiel.beobachten(this);
    }

    /// The texts written for the first game (the flow deals the next game
    /// right after one ends).
    std::vector<std::string> ersteTexte() const {
        std::vector<std::string> erste;
        const std::string blatt = "\nblatt " + std::to_string(ausgang.blatt) + "\n";
        for (const std::string& text : ablage.texte) {
            if (text.find(blatt) != std::string::npos) {
                erste.push_back(text);
            }
        }
        return erste;
    }

    void spielBeendet() override {
        if (ausgang.blatt == 0) {
            ausgang = {spiel.protokoll().zuege, st.Augen[1], st.Stiche[1], 0, 0, st.Blattnummer};
            ende = true;
        }
    }

    /// Plays the human's turns until the first game has ended.
    void ersteSpielZuEnde() {
        for (int zug = 0; !ende && zug < 40; ++zug) {
            int slot = 1;
            while (slot <= kKarten && (st.KartenStatus[slot] != kOffen || st.KartenBesitzer[slot] != kMensch ||
                                       spiel.MussBedienen(slot))) {
                ++slot;
            }
            ASSERT_EQ(st.SpielerAmZug, kMensch);
            spiel.KarteAusspielen(slot);
            spiel.ComputerZug();
        }
        ASSERT_TRUE(ende);
        const GespeichertePartie partie = PartieLesen(a.speicher);
        ausgang.punkte1 = partie.punkte1;
        ausgang.punkte2 = partie.punkte2;
    }

    test::SpielAufbau a;
    Spielstand& st;
    Optionen& opt;
    Spiel& spiel;
    MitschreibendeAblage ablage;
    Ausgang ausgang;
    bool ende = false;
};

} // namespace

TEST(LaufendesSpiel, ContinuedFromAnyWriteItEndsAsTheUninterruptedGame) {
    for (const int anfang : {1, 2}) {
        Tisch vorbild(11 + anfang);
        vorbild.opt.OptAnfang = anfang;
        vorbild.spiel.NeuePartieKlick();
        vorbild.ersteSpielZuEnde();
        ASSERT_EQ(vorbild.ausgang.zuege.size(), 32u);
        // The writes: after the deal, after trump, after every card.
        const std::vector<std::string> texte = vorbild.ersteTexte();
        ASSERT_EQ(texte.size(), 34u);
        ASSERT_TRUE(vorbild.ablage.abgelegt.has_value());
        EXPECT_NE(vorbild.ablage.abgelegt->find("\nspiel 2\n"), std::string::npos)
            << "the counted game is no longer kept; the next one is";

        for (std::size_t schnitt = 0; schnitt < 34; ++schnitt) {
            SCOPED_TRACE("forehand " + std::to_string(anfang) + ", cut after write " + std::to_string(schnitt));
            // Another run with another seed: only the record carries the game.
            Tisch weiter(999);
            weiter.ablage.abgelegt = texte[schnitt];
            ASSERT_TRUE(weiter.spiel.FortsetzbaresSpiel().has_value());
            weiter.spiel.GespeichertePartieFortsetzen();
            EXPECT_EQ(weiter.st.SpielNr, weiter.ende ? 2 : 1);
            if (!weiter.ende) {
                EXPECT_EQ(ProtokollText(weiter.spiel.protokoll()).rfind(texte[schnitt], 0), 0u)
                    << "the continued record starts as the kept one";
                // The table as the record describes it: every card, the trick, points and tricks.
                const Spielprotokoll gehalten = ProtokollLesen(texte[schnitt]);
                const Spielstand erwartet = ProtokollTisch(gehalten, gehalten.zuege.size());
                if (gehalten.trumpf != 0 && weiter.spiel.protokoll().zuege.size() == gehalten.zuege.size()) {
                    for (int slot = 1; slot <= kKarten; ++slot) {
                        EXPECT_EQ(weiter.st.KartenStatus[slot], erwartet.KartenStatus[slot]) << "slot " << slot;
                    }
                    EXPECT_EQ(weiter.st.Stich[1], erwartet.Stich[1]);
                    EXPECT_EQ(weiter.st.Augen[1], erwartet.Augen[1]);
                    EXPECT_EQ(weiter.st.Augen[2], erwartet.Augen[2]);
                    EXPECT_EQ(weiter.st.Stiche[2], erwartet.Stiche[2]);
                    EXPECT_EQ(weiter.st.SpielerAmZug, erwartet.SpielerAmZug);
                }
                weiter.ersteSpielZuEnde();
            }
            EXPECT_EQ(weiter.ausgang.blatt, vorbild.ausgang.blatt);
            EXPECT_EQ(weiter.ausgang.zuege, vorbild.ausgang.zuege);
            EXPECT_EQ(weiter.ausgang.augen1, vorbild.ausgang.augen1);
            EXPECT_EQ(weiter.ausgang.stiche1, vorbild.ausgang.stiche1);
            const GespeichertePartie partie = PartieLesen(weiter.a.speicher);
            EXPECT_EQ(partie.punkte1, vorbild.ausgang.punkte1);
            EXPECT_EQ(partie.punkte2, vorbild.ausgang.punkte2);
            EXPECT_EQ(partie.spielNr, 1);
            EXPECT_TRUE(weiter.a.dialog.meldungen.empty());
        }
    }
}

TEST(LaufendesSpiel, AGameTheStoredMatchCountsIsNeverPlayedAgain) {
    Tisch vorbild(5);
    vorbild.spiel.NeuePartieKlick();
    vorbild.ersteSpielZuEnde();
    // The process died after the match was stored, before the record went.
    Tisch weiter(6);
    PartieSpeichern(weiter.a.speicher, PartieLesen(vorbild.a.speicher));
    const std::string letzter = vorbild.ersteTexte().back();
    weiter.ablage.abgelegt = letzter;
    EXPECT_FALSE(weiter.spiel.FortsetzbaresSpiel().has_value());
    weiter.spiel.GespeichertePartieFortsetzen();
    ASSERT_TRUE(weiter.ablage.abgelegt.has_value());
    EXPECT_NE(*weiter.ablage.abgelegt, letzter);
    EXPECT_TRUE(weiter.a.dialog.meldungen.empty());
    EXPECT_EQ(weiter.st.SpielNr, 2) << "the stored match goes on with its next game";
    EXPECT_EQ(weiter.st.Punkte[1] + weiter.st.Punkte[2], vorbild.ausgang.punkte1 + vorbild.ausgang.punkte2);
}

TEST(LaufendesSpiel, ABadRecordIsSetAsideWithOneMessageAndTheStoredMatchGoesOn) {
    for (const std::string& text : {std::string("Tarnolo-Spiel 9\n"), std::string("kaputt"), std::string()}) {
        Tisch t(3);
        t.ablage.abgelegt = text;
        EXPECT_FALSE(t.spiel.FortsetzbaresSpiel().has_value());
        t.spiel.GespeichertePartieFortsetzen();
        ASSERT_EQ(t.a.dialog.meldungen.size(), 1u);
        EXPECT_EQ(t.a.dialog.meldungen[0].text.rfind(texte::SpielNichtFortsetzbar, 0), 0u);
        EXPECT_EQ(t.ablage.beiseite, text) << "kept for a report";
        EXPECT_EQ(t.st.SpielNr, 1) << "a new game of the stored match was dealt";
        ASSERT_TRUE(t.ablage.abgelegt.has_value());
        EXPECT_EQ(ProtokollLesen(*t.ablage.abgelegt).blattnummer, t.st.Blattnummer);
    }
}

TEST(LaufendesSpiel, AFolderThatCannotBeWrittenGivesOneMessageAndTheGameGoesOn) {
    Tisch t(8);
    t.ablage.schreibbar = false;
    t.spiel.NeuePartieKlick();
    t.ersteSpielZuEnde();
    EXPECT_EQ(t.a.dialog.meldungen.size(), 1u);
    EXPECT_EQ(t.a.dialog.meldungen[0].text, texte::SpielNichtGesichert);
    EXPECT_EQ(t.ausgang.zuege.size(), 32u);
}
