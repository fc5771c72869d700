// The game record's text: what a game writes reads back to the same record,
// and every kind of damage is refused at its line.

#include "fixtures/goldene_blaetter.h"
#include "flow/spielprotokoll.h"
#include "flow/stellung.h"
#include "model/mischen.h"
#include "model/regeln.h"

#include <gtest/gtest.h>

#include <string>

using namespace tarnolo;

namespace {

/// A record of deal 1 with Herz as trump and the given plays appended.
std::string protokoll(const std::string& zuege = "", const std::string& kopf = "Tarnolo-Spiel 1") {
    return kopf + "\nblatt 1\nspiel 3\npunkte 4 2\nvorhand 1\noption Staerke 3\noption Spieler1 Anna Maria\nkarten " +
           test::kGoldeneBlaetter[0].karten + "\ntrumpf Herz\n" + zuege;
}

/// The legal plays of a whole game: each player plays its lowest allowed slot.
Spielprotokoll ganzesSpiel() {
    // Starts from the record with no plays and lays its table with ProtokollTisch at play 0. It
    // then loops until StichZahl reaches 16; each pass appends one play to the record and applies
    // the same play to the table, so record and table stay in step.
    Spielprotokoll p = ProtokollLesen(protokoll());
    Spielstand st = ProtokollTisch(p, 0);
    while (st.StichZahl < 16) {
        int slot = 1;
        // Takes the lowest slot that is open, belongs to the player to move and for which
        // MussBedienenMit is false. RefusesAPlayThatDoesNotFollowSuit marks with that same test
        // the card that "bedient nicht", so only plays the reader accepts are appended.
        while (st.KartenStatus[slot] != kOffen || st.KartenBesitzer[slot] != st.SpielerAmZug ||
               MussBedienenMit(st, slot)) {
            ++slot;
        }
        // The computer's card carries Computer and the human's carries Tip; HerkunftFalsch shows
        // that the reader refuses an origin that does not fit the player.
        p.zuege.push_back({slot, st.SpielerAmZug == kMensch ? Herkunft::Tip : Herkunft::Computer});
        // Applying the play moves SpielerAmZug and, as tricks close, StichZahl, which is what ends
        // the loop.
        ZugAusfuehren(st, slot);
    }
    return p;
}

} // namespace

TEST(Spielprotokoll, AWholeGameReadsBackToTheSameText) {
    Spielprotokoll p = ganzesSpiel();
    // The name holds a percent sign, a two-byte UTF-8 letter and a tab, and each must be encoded
    // so the line still reads as one name. KaputteMaske shows that a '%' without a valid code
    // after it is refused.
    p.optionen.SpielerName[2] = "50% K\xc3\xb6\tzwei"; // 11 characters, within a name's length
    const std::string text = ProtokollText(p);
    const Spielprotokoll wieder = ProtokollLesen(text);
    // Writing the read record again must give the same bytes, which checks writer and reader
    // against each other and not only field by field.
    EXPECT_EQ(ProtokollText(wieder), text);
    EXPECT_EQ(wieder.zuege, p.zuege);
    EXPECT_EQ(wieder.optionen.SpielerName[1], "Anna Maria");
    EXPECT_EQ(wieder.optionen.SpielerName[2], p.optionen.SpielerName[2]);
    EXPECT_EQ(wieder.optionen.OptStaerke, 3);
    EXPECT_EQ(wieder.punkte1, 4);
    EXPECT_EQ(wieder.spielNr, 3);
    // The game was played through all sixteen tricks, so the read record counts as finished.
    EXPECT_TRUE(ProtokollBeendet(wieder));
    // Plays are written as lines that start with zug after a line break.
    EXPECT_NE(text.find("\nzug "), std::string::npos);
}

// KartenWertAusKuerzel must undo KartenKuerzel for every card value from 1 to kKarten, so an
// abbreviation written into a record reads back as the same card.
TEST(Spielprotokoll, KartenKuerzelNamesEveryCardAsThePositionTextReadsIt) {
    for (int wert = 1; wert <= kKarten; ++wert) {
        EXPECT_EQ(KartenWertAusKuerzel(KartenKuerzel(wert)), wert);
    }
}

// One damaged record: the text, the line the refusal must name (0 for the empty text) and a
// fragment its message must contain.
struct Schaden {
    const char* name;
    std::string text;
    int zeile;
    const char* grund; ///< a part of the message
};

// Lets gtest print a case by its name instead of dumping the struct's bytes.
void PrintTo(const Schaden& s, std::ostream* os) {
    *os << s.name;
}

class SchadenTest : public ::testing::TestWithParam<Schaden> {};

// The read must throw ProtokollFehler, and reaching FAIL means the damage went unnoticed. Each
// check prints the message, so a wrong line or text can be read off directly.
TEST_P(SchadenTest, IsRefusedAtItsLine) {
    const Schaden& s = GetParam();
    try {
        ProtokollLesen(s.text);
        FAIL() << "read without complaint";
    } catch (const ProtokollFehler& f) {
        EXPECT_EQ(f.zeile(), s.zeile) << f.what();
        EXPECT_NE(std::string(f.what()).find(s.grund), std::string::npos) << f.what();
    }
}

namespace {

std::string ersetzt(std::string text, const std::string& alt, const std::string& neu) {
    // Replaces only the first occurrence. The alt string must occur in text, since find would
    // otherwise give npos and replace would then throw std::out_of_range.
    text.replace(text.find(alt), alt.size(), neu);
    return text;
}

} // namespace

INSTANTIATE_TEST_SUITE_P(
    Spielprotokoll, SchadenTest,
    ::testing::Values(
        Schaden{"Leer", "", 0, "kein Spielprotokoll"},
        Schaden{"FremderText", "[Settings]\nStaerke=2\n", 1, "kein Spielprotokoll"},
        Schaden{"AndereVersion", protokoll("", "Tarnolo-Spiel 2"), 1, "anderen Version"},
        Schaden{"KartenNichtVomBlatt", ersetzt(protokoll(), "blatt 1", "blatt 2"), 8, "nicht das Blatt Nr. 2"},
        Schaden{"UnbekannteKarte", ersetzt(protokoll(), "KaK Pi7", "KaK Pi6"), 8, "unbekannte Karte"},
        Schaden{"ZuWenigKarten", ersetzt(protokoll(), " Kr10\n", "\n"), 8, "nimmt 32 Angaben"},
        Schaden{"BlattNull", ersetzt(protokoll(), "blatt 1", "blatt 0"), 2, "keine Zahl"},
        Schaden{"BlattZuGross", ersetzt(protokoll(), "blatt 1", "blatt 99999999999999999999"), 2, "keine Zahl"},
        Schaden{"ZweiVorhand", ersetzt(protokoll(), "vorhand 1\n", "vorhand 1\nvorhand 2\n"), 6, "zweimal"},
        Schaden{"UnbekannteOption", ersetzt(protokoll(), "Staerke 3", "Schwierigkeit 3"), 6, "unbekannte Option"},
        Schaden{"OptionAusserBereich", ersetzt(protokoll(), "Staerke 3", "Staerke 7"), 6, "kein Wert"},
        Schaden{"FehlendeZeile", ersetzt(protokoll(), "spiel 3\n", ""), 8, "\u201espiel\u201c fehlt"},
        Schaden{"ZugVorTrumpf", ersetzt(protokoll("zug 25 mensch\n"), "trumpf Herz\n", ""), 9, "vor dem Trumpf"},
        // Forehand is the human: the computer's card cannot lead.
        Schaden{"FalscherSpieler", protokoll("zug 17 computer\n"), 10, "nicht dem Spieler am Zug"},
        Schaden{"VerdeckteKarte", protokoll("zug 9 mensch\n"), 10, "keine offene Karte"},
        Schaden{"HerkunftFalsch", protokoll("zug 25 computer\n"), 10, "wer die Karte"},
        Schaden{"ZweimalGespielt", protokoll("zug 25 mensch\nzug 25 mensch\n"), 11, "keine offene Karte"},
        Schaden{"UnbekannteHerkunft", protokoll("zug 25 jemand\n"), 10, "unbekannte Herkunft"},
        Schaden{"NachAbkuerzen", protokoll("abgekuerzt\nzug 25 mensch\n"), 11, "folgt nichts mehr"},
        Schaden{"Unbekannt", protokoll("stich 3\n"), 10, "unbekannte Zeile"},
        Schaden{"KaputteMaske", ersetzt(protokoll(), "Anna Maria", "Anna%4"), 7, "kein Wert"},
        Schaden{"ZweimalWiederholung", protokoll("wiederholung\nwiederholung\n"), 11, "zweimal"},
        Schaden{"MarkeMitAngabe", protokoll("zurueckgenommen 2\n"), 10, "nimmt 0 Angaben"}),
    [](const ::testing::TestParamInfo<Schaden>& info) { return std::string(info.param.name); });

TEST(Spielprotokoll, RefusesAPlayThatDoesNotFollowSuit) {
    // The human leads; the computer answers with an open card while it
    // holds another of the suit led. The pair is looked up in deal 1.
    const Spielstand st = ProtokollTisch(ProtokollLesen(protokoll()), 0);
    // Find a human lead and a computer answer that breaks the rule.
    for (int lead = 1; lead <= kKarten; ++lead) {
        // Only the human's open cards are tried as a lead, since the human is forehand.
        if (st.KartenBesitzer[lead] != kMensch || st.KartenStatus[lead] != kOffen) {
            continue;
        }
        // A fresh copy for each lead, so a card laid in one attempt does not stay in the trick for
        // the next.
        Spielstand nach = st;
        // With the lead in the trick, MussBedienenMit judges each answer against the suit led.
        KarteInStichLegen(nach, lead);
        for (int antwort = 1; antwort <= kKarten; ++antwort) {
            if (nach.KartenBesitzer[antwort] == kComputer && nach.KartenStatus[antwort] == kOffen &&
                MussBedienenMit(nach, antwort)) {
                const std::string text = protokoll("zug " + std::to_string(lead) + " mensch\nzug " +
                                                   std::to_string(antwort) + " computer\n");
                try {
                    ProtokollLesen(text);
                    FAIL() << "a card that does not follow suit was read";
                } catch (const ProtokollFehler& f) {
                    EXPECT_EQ(f.zeile(), 11);
                    EXPECT_NE(std::string(f.what()).find("bedient nicht"), std::string::npos);
                }
                // One breaking pair is enough, so the search stops at the first one found.
                return;
            }
        }
    }
    // Reached only when deal 1 offers no such pair, so the test cannot pass without checking
    // anything.
    FAIL() << "deal 1 has no lead the computer can fail to follow";
}

TEST(Spielprotokoll, MarksReadBackAndARecordWithoutThemIsAnOrdinaryGame) {
    // A record without marks reads with both flags false and writes no wiederholung line.
    const Spielprotokoll alt = ProtokollLesen(protokoll("zug 25 mensch\n"));
    EXPECT_FALSE(alt.wiederholung);
    EXPECT_FALSE(alt.zurueckgenommen);
    EXPECT_EQ(ProtokollText(alt).find("wiederholung"), std::string::npos);
    // Each of the four flag combinations must survive a write and a read, and the plays must stay
    // untouched.
    for (const bool wiederholung : {false, true}) {
        for (const bool zurueck : {false, true}) {
            Spielprotokoll p = alt;
            p.wiederholung = wiederholung;
            p.zurueckgenommen = zurueck;
            const Spielprotokoll wieder = ProtokollLesen(ProtokollText(p));
            EXPECT_EQ(wieder.wiederholung, wiederholung);
            EXPECT_EQ(wieder.zurueckgenommen, zurueck);
            EXPECT_EQ(wieder.zuege, alt.zuege);
        }
    }
    // A mark may stand anywhere after the first line.
    EXPECT_TRUE(ProtokollLesen(protokoll("zug 25 mensch\nzurueckgenommen\n")).zurueckgenommen);
}

TEST(Spielprotokoll, OhneLetztenMenschenzugTakesTheHumansCardAndTheAnswersAfterIt) {
    const Spielprotokoll ganz = ganzesSpiel();
    // Every prefix of a whole game: the cut falls before the last card of
    // the human's side in it.
    for (std::size_t n = 0; n < ganz.zuege.size(); ++n) {
        Spielprotokoll p = ganz;
        p.zuege.resize(n);
        const auto ohne = OhneLetztenMenschenzug(p);
        // The expected cut is computed by hand: letzter walks back over trailing computer plays to
        // just after the last non-computer play, and the result must keep letzter - 1 plays. For
        // example, with origins Tip, Computer, Tip, Computer, Computer (n = 5), letzter is 3 and
        // the result keeps the first 2 plays.
        std::size_t letzter = n;
        while (letzter > 0 && p.zuege[letzter - 1].herkunft == Herkunft::Computer) {
            --letzter;
        }
        // A prefix with no human play has nothing to take back, so the result is empty.
        if (letzter == 0) {
            EXPECT_FALSE(ohne.has_value()) << n << " plays";
            continue;
        }
        ASSERT_TRUE(ohne.has_value()) << n << " plays";
        EXPECT_EQ(ohne->zuege.size(), letzter - 1) << n << " plays";
        // The kept plays are an unchanged prefix of the whole game.
        EXPECT_TRUE(std::equal(ohne->zuege.begin(), ohne->zuege.end(), ganz.zuege.begin()));
        // The shortened record is marked as taken back.
        EXPECT_TRUE(ohne->zurueckgenommen);
        // Replaying all kept plays leaves the human to move again.
        EXPECT_EQ(ProtokollTisch(*ohne, ohne->zuege.size()).SpielerAmZug, kMensch) << n << " plays";
    }
    EXPECT_FALSE(OhneLetztenMenschenzug(ganz).has_value()) << "a finished game is over";
    Spielprotokoll abgekuerzt = ganz;
    abgekuerzt.zuege.resize(4);
    abgekuerzt.abgekuerzt = true;
    // A record marked abgekuerzt gives no take-back, even though plays remain in it.
    EXPECT_FALSE(OhneLetztenMenschenzug(abgekuerzt).has_value());
}
