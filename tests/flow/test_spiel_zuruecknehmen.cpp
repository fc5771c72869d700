// Taking a card back: after any sequence of plays and take-backs the table is
// the one the plays left standing would have given, the game goes on from it
// exactly as that game would, and the kept record holds that state.

#include "fixtures/fake_ports.h"
#include "flow/spielprotokoll.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

using namespace tarnolo;

namespace {

/// A game on the recording fake; the human plays the lowest or the highest
/// slot the rules allow.
struct Partie : SpielBeobachter {
    explicit Partie(int anfang, bool animation = false, int staerke = 2) : st(a.st), opt(a.opt), spiel(*a.spiel) {
        opt.OptAnfang = anfang;
        opt.OptStaerke = staerke;
        opt.OptAnimation = animation;
        opt.OptSprache = false;
        opt.OptTon = false;
        opt.OptZuruecknehmen = true;
        spiel.ablageSetzen(&ablage);
        spiel.beobachten(this);
        spiel.NeuePartieKlick();
    }

    void spielBeendet() override {
        if (!beendet) {
            beendet = spiel.protokoll();
        }
    }

    int erlaubteKarte(bool hoechste) const {
        int gefunden = 0;
        for (int slot = 1; slot <= kKarten; ++slot) {
            if (spiel.KlickAngenommen(slot) && !spiel.MussBedienen(slot)) {
                gefunden = slot;
                if (!hoechste) {
                    break;
                }
            }
        }
        return gefunden;
    }

    /// 's' plays the lowest allowed card, 'h' the highest, 'z' takes back,
    /// 'w' restores.
    void folge(const std::string& schritte) {
        for (const char c : schritte) {
            if (c == 'z') {
                ASSERT_TRUE(spiel.ZuruecknehmenMoeglich()) << "take-back in " << schritte;
                spiel.ZuruecknehmenKlick();
            } else if (c == 'w') {
                ASSERT_TRUE(spiel.WiederherstellenMoeglich()) << "restore in " << schritte;
                ASSERT_TRUE(a.tisch.menues[Menue::m_wiederherstellen].aktiv);
                spiel.WiederherstellenKlick();
            } else {
                const int slot = erlaubteKarte(c == 'h');
                ASSERT_NE(slot, 0) << schritte;
                spiel.KlickAufKarte(slot);
            }
        }
    }

    /// Plays the lowest allowed cards until the first game has ended; the
    /// record of that game as it ended.
    Spielprotokoll zuEnde() {
        while (!beendet) {
            const int slot = erlaubteKarte(false);
            if (slot == 0) {
                ADD_FAILURE() << "no card to play";
                return {};
            }
            spiel.KlickAufKarte(slot);
        }
        return *beendet;
    }

    test::SpielAufbau a{7};
    Spielstand& st;
    Optionen& opt;
    Spiel& spiel;
    AblageImSpeicher ablage;
    std::optional<Spielprotokoll> beendet;
};

std::string wiederholt(char c, int n) {
    return std::string(static_cast<std::size_t>(n), c);
}

/// Compares the table of both games: the state and what the window shows.
void tischGleich(const Partie& ist, const Partie& soll) {
    for (int slot = 1; slot <= kKarten; ++slot) {
        EXPECT_EQ(ist.st.KartenStatus[slot], soll.st.KartenStatus[slot]) << "slot " << slot;
        const auto& i = ist.a.tisch.slots.at(slot);
        const auto& s = soll.a.tisch.slots.at(slot);
        EXPECT_EQ(i.sichtbar, s.sichtbar) << "slot " << slot;
        if (s.sichtbar) {
            EXPECT_EQ(i.bild, s.bild) << "slot " << slot;
        }
    }
    for (int p = 1; p <= 2; ++p) {
        EXPECT_EQ(ist.st.Augen[p], soll.st.Augen[p]) << "player " << p;
        EXPECT_EQ(ist.st.Stiche[p], soll.st.Stiche[p]) << "player " << p;
        EXPECT_EQ(ist.st.Stich[p], soll.st.Stich[p]) << "trick card " << p;
        EXPECT_EQ(ist.a.tisch.ablage[p], soll.a.tisch.ablage[p]) << "played-card place " << p;
        EXPECT_EQ(ist.a.tisch.augenText[p], soll.a.tisch.augenText[p]);
    }
    EXPECT_EQ(ist.st.KartenImStich, soll.st.KartenImStich);
    EXPECT_EQ(ist.st.StichZahl, soll.st.StichZahl);
    EXPECT_EQ(ist.st.SpielerAmZug, soll.st.SpielerAmZug);
    EXPECT_EQ(ist.st.Trumpf, soll.st.Trumpf);
    EXPECT_EQ(ist.st.SpielNr, soll.st.SpielNr);
    EXPECT_EQ(ist.a.tisch.titelText, soll.a.tisch.titelText);
    EXPECT_EQ(ist.spiel.protokoll().zuege, soll.spiel.protokoll().zuege);
}

struct Folge {
    const char* name;
    int anfang;       ///< OptAnfang: 1 the human leads the first trick, 2 the computer
    std::string mit;  ///< plays and take-backs
    std::string ohne; ///< the plays that are left standing
    int staerke = 2;  ///< the computer's strength: 3 thinks ahead with its own draws
};

void PrintTo(const Folge& f, std::ostream* os) {
    *os << f.name;
}

class Zuruecknehmen : public ::testing::TestWithParam<Folge> {};

TEST_P(Zuruecknehmen, TischUndFortgangWieOhneDieZurueckgenommenenKarten) {
    const Folge& f = GetParam();
    Partie mit(f.anfang, false, f.staerke);
    Partie ohne(f.anfang, false, f.staerke);
    mit.folge(f.mit);
    ohne.folge(f.ohne);
    ASSERT_EQ(mit.st.Blattnummer, ohne.st.Blattnummer);
    tischGleich(mit, ohne);
    EXPECT_TRUE(mit.spiel.protokoll().zurueckgenommen);
    EXPECT_FALSE(ohne.spiel.protokoll().zurueckgenommen);
    EXPECT_TRUE(mit.a.dialog.meldungen.empty());

    // The kept record is the restored game, with its mark.
    ASSERT_TRUE(mit.ablage.abgelegt.has_value());
    const Spielprotokoll gehalten = ProtokollLesen(*mit.ablage.abgelegt);
    EXPECT_EQ(gehalten.zuege, ohne.spiel.protokoll().zuege);
    EXPECT_TRUE(gehalten.zurueckgenommen);

    // The computer answers the same cards alike: the rest of the game too.
    const Spielprotokoll mitEnde = mit.zuEnde();
    const Spielprotokoll ohneEnde = ohne.zuEnde();
    EXPECT_EQ(mitEnde.zuege, ohneEnde.zuege);
    EXPECT_TRUE(mitEnde.zurueckgenommen);
    EXPECT_EQ(mit.st.Punkte[1], ohne.st.Punkte[1]);
    EXPECT_EQ(mit.st.Punkte[2], ohne.st.Punkte[2]);
}

INSTANTIATE_TEST_SUITE_P(
    Folgen, Zuruecknehmen,
    ::testing::Values(Folge{"DieErsteKarte", 1, "sz", ""}, Folge{"DieErsteKarteUndAndersGespielt", 1, "szh", "h"},
                      Folge{"NachEinemStich", 1, "ssz", "s"}, Folge{"ZweimalHintereinander", 1, "hssszz", "hs"},
                      Folge{"NachDemAusspielDesComputers", 2, "sz", ""},
                      Folge{"NachDemAusspielDesComputersAndersGespielt", 2, "sszhz", "s"},
                      Folge{"VorDerLetztenKarte", 1, wiederholt('s', 15) + "z", wiederholt('s', 14)},
                      Folge{"DreimalMitten", 2, "ssssszhzszs", "sssss"},
                      Folge{"MeisterNachEinemStich", 1, "sshz", "ss", 3},
                      Folge{"MeisterNachDemAusspielDesComputers", 2, "ssszhz", "ss", 3},
                      Folge{"EinsteigerZweimal", 2, "shzzs", "s", 1}, Folge{"ZurueckUndWieder", 1, "sszw", "ss"},
                      Folge{"ZweimalZurueckZweimalWieder", 2, "ssszzww", "sss"},
                      Folge{"WiederUndWeiter", 2, "shzwzwh", "shh"}, Folge{"WiederNachDerErstenKarte", 1, "szw", "s"}),
    [](const ::testing::TestParamInfo<Folge>& info) { return std::string(info.param.name); });

TEST(Zuruecknehmen, OhneFluegeUndMitWiederhergestellterAnimation) {
    Partie p(1, true);
    p.folge("ss");
    const auto bleiben = OhneLetztenMenschenzug(p.spiel.protokoll())->zuege;
    const std::size_t fluege = p.a.tisch.fluege.size();
    const std::size_t klaenge = p.a.klang.gespielt.size();
    p.spiel.ZuruecknehmenKlick();
    EXPECT_EQ(p.a.tisch.fluege.size(), fluege) << "the removed cards do not fly back";
    EXPECT_EQ(p.a.klang.gespielt.size(), klaenge);
    EXPECT_TRUE(p.opt.OptAnimation);
    EXPECT_FALSE(p.spiel.ablauf.TonAus);
    EXPECT_EQ(p.spiel.protokoll().zuege, bleiben) << "the first human card and the answers to it stay";
    // The next card flies again.
    p.folge("s");
    EXPECT_GT(p.a.tisch.fluege.size(), fluege);
}

TEST(Zuruecknehmen, DerBefehlFolgtOptionUndSpiellage) {
    Partie p(2);
    // The computer led; the human has played nothing yet.
    EXPECT_FALSE(p.a.tisch.menues[Menue::m_zuruecknehmen].aktiv);
    p.folge("s");
    EXPECT_TRUE(p.a.tisch.menues[Menue::m_zuruecknehmen].aktiv);

    // Off in the options: the command is disabled and does nothing.
    p.a.dialog.optionenAntwort = [](Optionen& o) {
        o.OptZuruecknehmen = false;
        return true;
    };
    p.spiel.OptionenKlick();
    EXPECT_FALSE(p.a.tisch.menues[Menue::m_zuruecknehmen].aktiv);
    const auto zuege = p.spiel.protokoll().zuege;
    p.spiel.ZuruecknehmenKlick();
    EXPECT_EQ(p.spiel.protokoll().zuege, zuege);
    p.folge("s");
    EXPECT_FALSE(p.a.tisch.menues[Menue::m_zuruecknehmen].aktiv);

    p.a.dialog.optionenAntwort = [](Optionen& o) {
        o.OptZuruecknehmen = true;
        return true;
    };
    p.spiel.OptionenKlick();
    EXPECT_TRUE(p.a.tisch.menues[Menue::m_zuruecknehmen].aktiv);

    // Not while the computer plays for the human.
    p.spiel.AutomatikKlick();
    EXPECT_FALSE(p.spiel.ZuruecknehmenMoeglich());
}

TEST(Zuruecknehmen, WiederherstellenNurWoDasSpielNochAufDemWegSteht) {
    Partie p(1);
    p.folge("sss");
    const Spielprotokoll ganz = p.spiel.protokoll();
    p.folge("zz");
    EXPECT_TRUE(p.spiel.WiederherstellenMoeglich());
    // Another card than the one taken back leaves the kept plays behind.
    const std::size_t genommen = OhneLetztenMenschenzug(*OhneLetztenMenschenzug(ganz))->zuege.size();
    const int andere = p.erlaubteKarte(true);
    p.spiel.KlickAufKarte(andere);
    if (andere != ganz.zuege[genommen].slot) {
        EXPECT_FALSE(p.spiel.WiederherstellenMoeglich());
        EXPECT_FALSE(p.a.tisch.menues[Menue::m_wiederherstellen].aktiv);
        const auto zuege = p.spiel.protokoll().zuege;
        p.spiel.WiederherstellenKlick();
        EXPECT_EQ(p.spiel.protokoll().zuege, zuege);
    } else {
        // The same card again: the answers are the same, and the rest of the
        // kept plays may still come back.
        EXPECT_TRUE(p.spiel.WiederherstellenMoeglich());
        p.spiel.WiederherstellenKlick();
        EXPECT_EQ(p.spiel.protokoll().zuege, ganz.zuege);
    }

    // A new deal forgets the kept plays.
    Partie q(2);
    q.folge("ssz");
    ASSERT_TRUE(q.spiel.WiederherstellenMoeglich());
    q.a.dialog.antworten = {true};
    q.spiel.NeuePartieKlick();
    EXPECT_FALSE(q.spiel.WiederherstellenMoeglich());
}

TEST(Zuruecknehmen, NeuenBenutzernIstEsNichtErlaubt) {
    test::SpielAufbau a(3);
    a.opt.OptAnfang = 1;
    a.opt.OptAnimation = false;
    a.spiel->NeuePartieKlick();
    int slot = 1;
    while (!a.spiel->KlickAngenommen(slot) || a.spiel->MussBedienen(slot)) {
        ++slot;
    }
    a.spiel->KlickAufKarte(slot);
    EXPECT_FALSE(a.tisch.menues[Menue::m_zuruecknehmen].aktiv);
    a.spiel->ZuruecknehmenKlick();
    EXPECT_EQ(a.st.KartenStatus[slot], kWeg);
}

TEST(Zuruecknehmen, NachDemSpielendeNichtMehr) {
    Partie p(1);
    const Spielprotokoll beendet = p.zuEnde();
    ASSERT_TRUE(ProtokollBeendet(beendet));
    const int punkte = p.st.Punkte[1] + p.st.Punkte[2];
    ASSERT_GT(punkte, 0);
    // The next game is dealt and the human has not played in it yet.
    EXPECT_FALSE(p.spiel.ZuruecknehmenMoeglich());
    p.spiel.ZuruecknehmenKlick();
    EXPECT_EQ(p.st.SpielNr, 2);
    EXPECT_EQ(p.st.Punkte[1] + p.st.Punkte[2], punkte);

    // Nor from inside the result window of the next game's end.
    Partie q(1);
    q.a.dialog.waehrendDialog.befehl = [&q] {
        EXPECT_FALSE(q.spiel.ZuruecknehmenMoeglich());
        q.spiel.ZuruecknehmenKlick();
    };
    const Spielprotokoll ende = q.zuEnde();
    EXPECT_EQ(ende.zuege.size(), 32u);
    EXPECT_EQ(q.st.SpielNr, 2);
}

TEST(Zuruecknehmen, DerGehalteneStandLaesstSichFortsetzen) {
    Partie p(2);
    p.folge("ssshz");
    ASSERT_TRUE(p.ablage.abgelegt.has_value());
    // Another run: only the kept record carries the game.
    test::SpielAufbau b(99);
    b.opt.OptAnimation = false;
    AblageImSpeicher ablage;
    ablage.abgelegt = p.ablage.abgelegt;
    b.spiel->ablageSetzen(&ablage);
    b.spiel->GespeichertePartieFortsetzen();
    EXPECT_EQ(b.st.Blattnummer, p.st.Blattnummer);
    EXPECT_EQ(b.spiel->protokoll().zuege, p.spiel.protokoll().zuege);
    EXPECT_TRUE(b.spiel->protokoll().zurueckgenommen) << "the mark stays with the game";
    for (int slot = 1; slot <= kKarten; ++slot) {
        EXPECT_EQ(b.st.KartenStatus[slot], p.st.KartenStatus[slot]) << "slot " << slot;
    }
    EXPECT_EQ(b.st.SpielerAmZug, kMensch);
}

} // namespace
