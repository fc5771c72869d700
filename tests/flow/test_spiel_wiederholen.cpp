// Replays: the same cards again and a deal chosen by its number. A replay
// deals what its number deals, is marked in its record, leaves the match as
// it was, and the match goes on where it stood.

#include "fixtures/fake_ports.h"
#include "flow/spielprotokoll.h"
#include "flow/verlauf.h"
#include "model/mischen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

using namespace tarnolo;

namespace {

// A match on the recording fakes, with animation, speech and sound off. `anfang` sets `OptAnfang`
// and `saat` seeds the setup.
struct Partie {
    // `a` is declared before `st` and `spiel`, so it is built before these references bind into
    // it. Moving those members above `a` would bind them to an object not yet built.
    explicit Partie(int anfang = 1, std::uint64_t saat = 5) : a(saat), st(a.st), spiel(*a.spiel) {
        a.opt.OptAnfang = anfang;
        a.opt.OptAnimation = false;
        a.opt.OptSprache = false;
        a.opt.OptTon = false;
        // The store is set before `NeuePartieKlick`, so it is already in place when the first game
        // is dealt.
        spiel.ablageSetzen(&ablage);
        spiel.NeuePartieKlick();
    }

    // Plays one human card: the first slot, lowest number first, whose click is accepted and for
    // which `MussBedienen` is false. If no slot qualifies, the test is marked failed and nothing
    // is played.
    void karte() {
        for (int slot = 1; slot <= kKarten; ++slot) {
            if (spiel.KlickAngenommen(slot) && !spiel.MussBedienen(slot)) {
                spiel.KlickAufKarte(slot);
                return;
            }
        }
        ADD_FAILURE() << "no card to play";
    }

    /// Plays until a result window has been shown `fenster` times in all.
    void bisErgebnis(std::size_t fenster) {
        // The cap of 40 cards stops a game that never ends, so the check below fails instead of
        // the loop hanging.
        for (int n = 0; a.dialog.ergebnisse.size() < fenster && n < 40; ++n) {
            karte();
        }
        // An ASSERT inside a helper returns only from the helper, so the calling test goes on
        // after a failure here.
        ASSERT_EQ(a.dialog.ergebnisse.size(), fenster);
    }

    /// The open cards as dealt: what the player sees of a deal.
    std::vector<Bild> offeneKarten() const {
        // Reads what the fake table shows in slot 17 and up, not the game state.
        std::vector<Bild> bilder;
        for (int slot = 17; slot <= kKarten; ++slot) {
            bilder.push_back(a.tisch.slots.at(slot).bild);
        }
        return bilder;
    }

    test::SpielAufbau a;
    Spielstand& st;
    Spiel& spiel;
    AblageImSpeicher ablage;
};

bool enthaelt(const std::string& text, const std::string& teil) {
    return text.find(teil) != std::string::npos;
}

// Runs once with the human leading the first game (`OptAnfang` 1) and once with `OptAnfang` 2.
TEST(Wiederholung, AusDemErgebnisfensterDieselbenKartenOhneWirkungAufDiePartie) {
    for (const int anfang : {1, 2}) {
        SCOPED_TRACE("OptAnfang " + std::to_string(anfang));
        Partie p(anfang);
        const std::uint32_t blatt = p.st.Blattnummer;
        const int vorhand = p.st.Vorhand;
        const std::vector<Bild> offen = p.offeneKarten();
        // The scripted button of the first result window asks for the same cards again.
        p.a.dialog.ergebnisKnoepfe = {ErgebnisKnopf::Nochmal};
        p.bisErgebnis(1);
        // The stored match after the first game: game number 1 and a non-zero total score. It is
        // the reference for the unchanged state checked later.
        const GespeichertePartie gezaehlt = PartieLesen(p.a.speicher);
        EXPECT_EQ(gezaehlt.spielNr, 1);
        ASSERT_GT(gezaehlt.punkte1 + gezaehlt.punkte2, 0);
        EXPECT_TRUE(p.a.dialog.ergebnisse[0].nochmal);
        // The first result names its deal number but does not carry the note that a replay counts
        // for nothing.
        EXPECT_TRUE(enthaelt(p.a.dialog.ergebnisse[0].text, "\n\nSpiel Nr. " + std::to_string(blatt)));
        EXPECT_FALSE(enthaelt(p.a.dialog.ergebnisse[0].text, texte::WiederholungZaehltNicht));

        // The same deal with the same forehand, marked, and not kept.
        EXPECT_EQ(p.st.Blattnummer, blatt);
        EXPECT_EQ(p.st.Vorhand, vorhand);
        EXPECT_EQ(p.st.SpielNr, 1) << "the replay stands in for the game it repeats";
        EXPECT_EQ(p.offeneKarten(), offen);
        EXPECT_TRUE(p.spiel.istWiederholung());
        EXPECT_TRUE(p.spiel.protokoll().wiederholung);
        EXPECT_FALSE(p.ablage.abgelegt.has_value());

        // The number of writes to the store so far; finishing the replay must not add any.
        const std::size_t schreibvorgaenge = p.a.speicher.schreibvorgaenge.size();
        p.bisErgebnis(2);
        const ErgebnisFenster& f = p.a.dialog.ergebnisse[1];
        EXPECT_TRUE(enthaelt(f.text, texte::WiederholungZaehltNicht));
        EXPECT_TRUE(enthaelt(f.text, "Zwischenstand: " + std::to_string(gezaehlt.punkte1) + ":" +
                                         std::to_string(gezaehlt.punkte2)));
        EXPECT_TRUE(enthaelt(f.text, "Spiel Nr. " + std::to_string(blatt)));
        EXPECT_EQ(p.a.speicher.schreibvorgaenge.size(), schreibvorgaenge) << "the match is not stored again";
        // The whole stored match, and the scores on the table, are equal to the reference taken
        // before the replay.
        EXPECT_EQ(PartieLesen(p.a.speicher), gezaehlt);
        EXPECT_EQ(p.st.Punkte[1], gezaehlt.punkte1);
        EXPECT_EQ(p.st.Punkte[2], gezaehlt.punkte2);

        // The match goes on with its second game, the forehand alternating.
        EXPECT_FALSE(p.spiel.istWiederholung());
        EXPECT_FALSE(p.spiel.protokoll().wiederholung);
        EXPECT_EQ(p.st.SpielNr, 2);
        EXPECT_EQ(p.st.Vorhand, anderer(vorhand));
        // The second game gets a new deal number.
        EXPECT_NE(p.st.Blattnummer, blatt);
        ASSERT_TRUE(p.ablage.abgelegt.has_value());
        EXPECT_EQ(ProtokollLesen(*p.ablage.abgelegt).spielNr, 2);
    }
}

// Five human cards go into the first game before the replay interrupts it.
TEST(Wiederholung, MittenImSpielUnterbrichtEsUndDasSpielGehtDanachWeiter) {
    Partie p(1);
    for (int i = 0; i < 5; ++i) {
        p.karte();
    }
    // Snapshots of the record, the kept text, the whole table state and the card back, all taken
    // before the interruption; each one is compared again after the replay ends.
    const Spielprotokoll vorher = p.spiel.protokoll();
    const std::string gehalten = *p.ablage.abgelegt;
    const Spielstand tisch = p.st;
    const int rueckseite = p.a.opt.OptRueckseite;
    // The replay command must be enabled in the middle of a game.
    ASSERT_TRUE(p.a.tisch.menues[Menue::m_nochmal].aktiv);

    p.spiel.NochmalKlick();
    EXPECT_TRUE(p.spiel.istWiederholung());
    EXPECT_TRUE(p.spiel.protokoll().zuege.empty()) << "the human leads the replay";
    EXPECT_EQ(p.st.Blattnummer, vorher.blattnummer);
    EXPECT_EQ(p.st.StichZahl, 0);
    // The title still shows game 1, because the replay stands in for the game it repeats.
    EXPECT_EQ(p.a.tisch.titelText, "Karmin Tarnolo [1. Spiel]");
    EXPECT_EQ(*p.ablage.abgelegt, gehalten) << "the interrupted game stays kept";

    p.bisErgebnis(1);
    EXPECT_TRUE(enthaelt(p.a.dialog.ergebnisse[0].text, texte::WiederholungZaehltNicht));
    // A default-built `GespeichertePartie` means the match store holds no counted game.
    EXPECT_EQ(PartieLesen(p.a.speicher), GespeichertePartie{}) << "nothing counted";
    // The interrupted game stands again as it was left.
    EXPECT_FALSE(p.spiel.istWiederholung());
    EXPECT_EQ(p.spiel.protokoll().zuege, vorher.zuege);
    for (int slot = 1; slot <= kKarten; ++slot) {
        EXPECT_EQ(p.st.KartenStatus[slot], tisch.KartenStatus[slot]) << "slot " << slot;
    }
    EXPECT_EQ(p.st.Augen[1], tisch.Augen[1]);
    EXPECT_EQ(p.st.SpielNr, 1);
    EXPECT_EQ(p.st.SpielerAmZug, kMensch);
    EXPECT_EQ(*p.ablage.abgelegt, gehalten);
    // The covered cards are drawn with the back that was in the options when the game was dealt,
    // checked through the fake table's picture for each slot.
    EXPECT_EQ(p.a.opt.OptRueckseite, rueckseite) << "the back it was dealt with";
    for (int slot = 1; slot <= kKarten; ++slot) {
        if (p.st.KartenStatus[slot] == kVerdeckt) {
            EXPECT_EQ(p.a.tisch.slots.at(slot).bild, Bild::rueckseite(rueckseite)) << "slot " << slot;
        }
    }
}

// Take-back is switched on in the options, one card is played, and then the replay starts and two
// cards are played in it.
TEST(Wiederholung, ZuruecknehmenInDerWiederholungBleibtEineWiederholung) {
    Partie p(1);
    p.a.opt.OptZuruecknehmen = true;
    p.karte();
    const Spielprotokoll unterbrochen = p.spiel.protokoll();
    const std::string gehalten = *p.ablage.abgelegt;
    p.spiel.NochmalKlick();
    p.karte();
    p.karte();
    // The plays expected after the take-back: the record without its last human play.
    const auto ohne = OhneLetztenMenschenzug(p.spiel.protokoll());
    ASSERT_TRUE(ohne.has_value());
    p.spiel.ZuruecknehmenKlick();
    EXPECT_EQ(p.spiel.protokoll().zuege, ohne->zuege);
    EXPECT_TRUE(p.spiel.istWiederholung());
    EXPECT_TRUE(p.spiel.protokoll().wiederholung);
    EXPECT_TRUE(p.spiel.protokoll().zurueckgenommen);
    // The kept text is the one from before the replay, even though the replay's record now carries
    // the take-back mark.
    EXPECT_EQ(*p.ablage.abgelegt, gehalten) << "a replay is never kept, taken back or not";

    p.bisErgebnis(1);
    EXPECT_EQ(PartieLesen(p.a.speicher), GespeichertePartie{});
    // Once the replay ends, the interrupted record returns with its own plays and its own unset
    // take-back mark.
    EXPECT_EQ(p.spiel.protokoll().zuege, unterbrochen.zuege) << "the interrupted game is back";
    EXPECT_FALSE(p.spiel.protokoll().zurueckgenommen) << "its own record took nothing back";
}

TEST(Wiederholung, NeuePartieBeendetDieUnterbrechung) {
    Partie p(1);
    p.karte();
    p.spiel.NochmalKlick();
    ASSERT_TRUE(p.spiel.istWiederholung());
    // A new match during a replay ends it, and the match starts at game 1 with a fresh record.
    p.spiel.NeuePartieKlick();
    EXPECT_FALSE(p.spiel.istWiederholung());
    EXPECT_FALSE(p.spiel.protokoll().wiederholung);
    EXPECT_EQ(p.st.SpielNr, 1);
    ASSERT_TRUE(p.ablage.abgelegt.has_value());
    // The kept record belongs to the deal now on the table.
    EXPECT_EQ(ProtokollLesen(*p.ablage.abgelegt).blattnummer, p.st.Blattnummer);
}

// `OptAnfang` 3 leaves the forehand to the deal number.
TEST(Wiederholung, SpielNummerGibtDasBlattDerNummer) {
    Partie p(3);
    // The spaces around the number are accepted; the deal must be exactly `GemischteKarten(4711)`,
    // slot by slot, with no message shown.
    p.a.dialog.blattnummern = {std::string(" 4711 ")};
    p.spiel.SpielNummerKlick();
    EXPECT_EQ(p.st.Blattnummer, 4711u);
    const SlotTabelle karten = GemischteKarten(4711);
    for (int slot = 1; slot <= kKarten; ++slot) {
        EXPECT_EQ(p.st.KartenWert[slot], karten[slot]) << "slot " << slot;
    }
    EXPECT_TRUE(p.spiel.protokoll().wiederholung);
    EXPECT_TRUE(p.a.dialog.meldungen.empty());

    // The number alone decides the forehand when the options leave it open.
    Partie q(3, 77);
    // A second match, built with a different seed (77), is asked for the same number; its forehand
    // and open cards must match the first match's.
    q.a.dialog.blattnummern = {std::string("4711")};
    q.spiel.SpielNummerKlick();
    EXPECT_EQ(q.st.Vorhand, p.st.Vorhand);
    EXPECT_EQ(q.offeneKarten(), p.offeneKarten());
}

TEST(Wiederholung, EineFalscheNummerWirdGesagtUndNochmalGefragt) {
    // Every one of these inputs is rejected: letters, empty text, zero, a sign, a space inside the
    // number, trailing letters, 1000000000, and a number too large for 64 bits.
    for (const char* falsch : {"abc", "", "0", "-5", "+5", "1000000000", "12 34", "4711x", "99999999999999999999"}) {
        SCOPED_TRACE(falsch);
        Partie p(1);
        const std::uint32_t blatt = p.st.Blattnummer;
        // The first answer is the bad text; the second, `nullopt`, cancels the renewed question.
        p.a.dialog.blattnummern = {std::string(falsch), std::nullopt};
        p.spiel.SpielNummerKlick();
        ASSERT_EQ(p.a.dialog.meldungen.size(), 1u);
        EXPECT_EQ(p.a.dialog.meldungen[0].text, texte::KeineBlattnummer);
        // The question is asked twice: first with an empty default, then with the rejected text as
        // the default.
        EXPECT_EQ(p.a.dialog.blattnummerVorgaben, (std::vector<std::string>{"", falsch}))
            << "asked again with the text to mend";
        EXPECT_EQ(p.st.Blattnummer, blatt) << "cancelled: the game on the table goes on";
        EXPECT_FALSE(p.spiel.istWiederholung());
    }
}

TEST(Wiederholung, DieBefehleFolgenDerNeuenPartie) {
    Partie p(2);
    // The replay and deal-number commands are enabled exactly when the new-game command is. The
    // labels are checked with their `&` access keys.
    EXPECT_EQ(p.a.tisch.menues[Menue::m_nochmal].aktiv, p.a.tisch.menues[Menue::m_neues_spiel].aktiv);
    EXPECT_EQ(p.a.tisch.menues[Menue::m_spiel_nr].aktiv, p.a.tisch.menues[Menue::m_neues_spiel].aktiv);
    EXPECT_EQ(p.a.tisch.menues[Menue::m_nochmal].text, "&Nochmal mit diesen Karten");
    EXPECT_EQ(p.a.tisch.menues[Menue::m_spiel_nr].text, "Spiel &Nr. ...");
    EXPECT_EQ(p.a.tisch.menues[Menue::m_zuruecknehmen].text, "&Zurücknehmen");
    // While the computer plays for the human no deal may start.
    p.a.opt.OptAnimation = true;
    // `geprueft` shows that the callback really ran; without it, a flight that never happens would
    // let the test pass with nothing checked.
    bool geprueft = false;
    // The fake runs this callback during a card's flight while the computer plays for the human.
    // Both commands are disabled and clicking them changes nothing; the number dialog is not even
    // opened, since no default was recorded.
    p.a.tisch.waehrendFlug.befehl = [&p, &geprueft] {
        geprueft = true;
        const std::uint32_t blatt = p.st.Blattnummer;
        EXPECT_FALSE(p.a.tisch.menues[Menue::m_nochmal].aktiv);
        EXPECT_FALSE(p.a.tisch.menues[Menue::m_spiel_nr].aktiv);
        p.spiel.NochmalKlick();
        p.a.dialog.blattnummern = {std::string("12")};
        p.spiel.SpielNummerKlick();
        EXPECT_EQ(p.st.Blattnummer, blatt);
        EXPECT_FALSE(p.spiel.istWiederholung());
        EXPECT_TRUE(p.a.dialog.blattnummerVorgaben.empty());
    };
    p.spiel.AutomatikKlick();
    EXPECT_TRUE(geprueft);
}

/// The table as the record replayed `schritt` plays leaves it.
void tischWieImVerlauf(const Spielstand& st, const Spielprotokoll& spiel, std::size_t schritt) {
    // The expected table is taken from `VerlaufZeigen` at `schritt` plays of the record. The
    // table's card status, owners, points, trick count and trump are compared with it.
    const Spielstand erwartet = VerlaufZeigen(spiel, schritt, 1, "Computer").tisch;
    for (int slot = 1; slot <= kKarten; ++slot) {
        EXPECT_EQ(st.KartenStatus[slot], erwartet.KartenStatus[slot]) << "slot " << slot;
        EXPECT_EQ(st.KartenBesitzer[slot], erwartet.KartenBesitzer[slot]) << "slot " << slot;
    }
    EXPECT_EQ(st.Augen[1], erwartet.Augen[1]);
    EXPECT_EQ(st.Augen[2], erwartet.Augen[2]);
    EXPECT_EQ(st.StichZahl, erwartet.StichZahl);
    EXPECT_EQ(st.Trumpf, erwartet.Trumpf);
}

TEST(AbHier, AusDemErgebnisfensterStehtDerTischWieNachDemSchrittUndNichtsZaehlt) {
    // After the first card, in the middle of a trick and after one, and late
    // in the game; the human leads (forehand) or answers.
    for (const int anfang : {1, 2}) {
        // Step 1 is the first card, 2 is the middle of a trick or the end of one, 7 is a later
        // point, and 30 is late in the game.
        for (const std::size_t schritt : {std::size_t{1}, std::size_t{2}, std::size_t{7}, std::size_t{30}}) {
            SCOPED_TRACE("OptAnfang " + std::to_string(anfang) + ", step " + std::to_string(schritt));
            Partie p(anfang);
            // The result window answers with `AbHier`, and the history dialog answers with the
            // step.
            p.a.dialog.ergebnisKnoepfe = {ErgebnisKnopf::AbHier};
            p.a.dialog.abHierSchritte = {schritt};
            p.bisErgebnis(1);
            ASSERT_TRUE(p.spiel.LetztesSpiel().has_value());
            const Spielprotokoll gespielt = *p.spiel.LetztesSpiel();
            const GespeichertePartie gezaehlt = PartieLesen(p.a.speicher);
            const Spielliste liste = p.spiel.statistik().spielliste;

            EXPECT_TRUE(p.spiel.istWiederholung());
            EXPECT_TRUE(p.spiel.protokoll().wiederholung);
            EXPECT_EQ(p.st.Blattnummer, gespielt.blattnummer);
            // The plays up to the step, then the computer's answers, which
            // follow from the deal and the moves: the same as in the game.
            const std::vector<ProtokollZug>& jetzt = p.spiel.protokoll().zuege;
            // The replay holds at least the chosen plays and never more than the game had.
            ASSERT_GE(jetzt.size(), schritt);
            ASSERT_LE(jetzt.size(), gespielt.zuege.size());
            // The current plays are a prefix of the finished game's plays. Every play beyond the
            // step is the computer's, so the deal and the plays fix its answers.
            EXPECT_TRUE(std::equal(jetzt.begin(), jetzt.end(), gespielt.zuege.begin()));
            for (std::size_t i = schritt; i < jetzt.size(); ++i) {
                EXPECT_EQ(jetzt[i].herkunft, Herkunft::Computer) << "play " << i + 1;
            }
            tischWieImVerlauf(p.st, gespielt, jetzt.size());
            // The computer has already answered up to the human's next turn.
            EXPECT_EQ(p.st.SpielerAmZug, kMensch) << "the computer has answered; the human plays on";

            // Played to its end it counts nowhere, and the match goes on.
            p.bisErgebnis(2);
            EXPECT_TRUE(enthaelt(p.a.dialog.ergebnisse[1].text, texte::WiederholungZaehltNicht));
            // The stored match and the game list in the statistics stay as they were before the
            // replay.
            EXPECT_EQ(PartieLesen(p.a.speicher), gezaehlt);
            EXPECT_EQ(p.spiel.statistik().spielliste, liste);
            EXPECT_FALSE(p.spiel.istWiederholung());
            EXPECT_EQ(p.st.SpielNr, 2);
        }
    }
}

// Step 0 restarts the replay before any card is played.
TEST(AbHier, VomAnfangWirdDerTrumpfNeuGewaehlt) {
    Partie p(1);
    p.a.dialog.ergebnisKnoepfe = {ErgebnisKnopf::AbHier};
    p.a.dialog.abHierSchritte = {0};
    const int gefragt = p.a.dialog.trumpfWahlAufrufe;
    p.bisErgebnis(1);
    // Replaying from step 0 opens the human's trump dialog once more.
    EXPECT_EQ(p.a.dialog.trumpfWahlAufrufe, gefragt + 1) << "the human names trump again";
    EXPECT_TRUE(p.spiel.istWiederholung());
    EXPECT_TRUE(p.spiel.protokoll().zuege.empty());
    EXPECT_EQ(p.st.Blattnummer, p.spiel.LetztesSpiel()->blattnummer);
}

// The first game is finished, then three cards of the second game are played, before the history
// is opened from the menu.
TEST(AbHier, AusDemMenueUnterbrichtDasLaufendeSpielWieEineWiederholung) {
    Partie p(1);
    p.bisErgebnis(1);
    for (int i = 0; i < 3; ++i) {
        p.karte();
    }
    const Spielprotokoll laufend = p.spiel.protokoll();
    const Spielprotokoll erstes = *p.spiel.LetztesSpiel();
    // The history dialog is scripted to answer with step 5.
    p.a.dialog.abHierSchritte = {5};
    p.spiel.SpielverlaufKlick();
    ASSERT_EQ(p.a.dialog.verlaufsProtokolle.size(), 1u);
    // The history dialog shows the finished first game, not the game in progress.
    EXPECT_EQ(ProtokollText(p.a.dialog.verlaufsProtokolle[0]), ProtokollText(erstes));
    EXPECT_TRUE(p.spiel.istWiederholung());
    EXPECT_EQ(p.st.Blattnummer, erstes.blattnummer);
    // The table stands as the first game's record leaves it after five plays.
    tischWieImVerlauf(p.st, erstes, 5);

    // Once the replay ends, the second game stands again as it was left.
    p.bisErgebnis(2);
    EXPECT_FALSE(p.spiel.istWiederholung());
    EXPECT_EQ(p.spiel.protokoll().zuege, laufend.zuege);
    EXPECT_EQ(p.st.Blattnummer, laufend.blattnummer);
}

// No step is scripted for the history dialog, so the history is only viewed.
TEST(AbHier, EinGeschlossenerVerlaufAendertNichts) {
    Partie p(1);
    p.bisErgebnis(1);
    const Spielprotokoll laufend = p.spiel.protokoll();
    // Opening and closing the history must leave the current game and its record unchanged.
    p.spiel.SpielverlaufKlick();
    EXPECT_EQ(p.a.dialog.verlaufsProtokolle.size(), 1u);
    EXPECT_FALSE(p.spiel.istWiederholung());
    EXPECT_EQ(ProtokollText(p.spiel.protokoll()), ProtokollText(laufend));
}

} // namespace
