/*
 * Checks the options loader and saver and the match store against in-memory fake stores. Each
 * option is one entry of kOptionen with a key, a form, a field accessor and a default;
 * EinstellungenSpeichern writes the entries in table order and EinstellungenLaden reads them in
 * its own fixed order. OptionAlsText renders a field the way it would be stored, so most checks
 * compare stored texts rather than fields. The match store keeps four keys beside the options:
 * PartieSpeichern writes them and syncs, PartieLesen reads each key on its own, and PartieLesbar,
 * PartieFortsetzbar and FortzusetzendePartie decide whether a stored match may be resumed.
 */
#include "fixtures/englische_texte.h"
#include "fixtures/fake_ports.h"
#include "fixtures/testnamen.h"
#include "options/optionen.h"
#include "options/sprache.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace tarnolo {
namespace {

/// A store that remembers which keys were read, in order.
class LeseProtokollSpeicher : public test::FakeSpeicher {
public:
    // Mutable because lesen is const; each call appends its key, so repeated reads show up as
    // repeated entries.
    mutable std::vector<std::string> gelesen;
    // Logs the key first and then defers to FakeSpeicher, so stored values and defaults behave
    // exactly as in the plain fake.
    std::string lesen(const std::string& schluessel, const std::string& vorgabe) const override {
        gelesen.push_back(schluessel);
        return FakeSpeicher::lesen(schluessel, vorgabe);
    }
};

// The default names are the only defaults the user reads; they come in the
// language in use, a name the user gave stays as it is.
TEST(Optionen, DieVorgegebenenNamenInDerSpracheInGebrauch) {
    // English texts for the two default names in the "Optionen" context, so a translated default
    // can be told apart from the German key word.
    const test::EnglischeTexte englisch({{"Optionen", "Anwender", "Player"}, {"Optionen", "Computer", "Machine"}});
    // A fresh Optionen already carries the translated name, so the constructor, not only the
    // loader, uses the language in use.
    EXPECT_EQ(Optionen().SpielerName[1], "Player");
    Optionen opt;
    opt.SpielerName[1] = opt.SpielerName[2] = "x";
    test::FakeSpeicher speicher;
    // Only Spieler2 is stored: Spieler1 is missing and must fall back to its translated default,
    // while "Eva" must come back untranslated.
    speicher.schreiben("Spieler2", "Eva");
    EinstellungenLaden(opt, speicher, true);
    EXPECT_EQ(opt.SpielerName[1], "Player");
    EXPECT_EQ(opt.SpielerName[2], "Eva");
    EXPECT_EQ(opt.OptPunkte, 30) << "a number's default is a stored value, never a text";
}

TEST(Optionen, ErsterStartOhneGespeichertenSchluesselGibtDieVorgaben) {
    Optionen opt;
    // Spoil every field first, so that only the loader can have set them back.
    opt.SpielerName[1] = opt.SpielerName[2] = "x";
    // 5 differs from every number default checked below, so each expected value can only come from
    // the loader.
    opt.OptAnfang = opt.OptStaerke = opt.OptPunkte = opt.OptKartensatz = opt.OptAnimationstempo = opt.OptRueckseite = 5;
    // These flags default to true and are spoiled to false; the loop below does the reverse for
    // the flags that default to false.
    for (bool* f : {&opt.OptSchneider, &opt.OptSchwarz, &opt.OptRemis, &opt.OptGrand, &opt.OptTon, &opt.OptSprache,
                    &opt.OptAnimation, &opt.OptAugen, &opt.OptWillkommen, &opt.OptRuecksZufall, &opt.OptKartenGross}) {
        *f = false;
    }
    for (bool* f : {&opt.OptSkatregeln, &opt.OptSoPuGrand, &opt.OptOK, &opt.OptTastatur}) {
        *f = true;
    }
    LeseProtokollSpeicher speicher;

    // The third argument says whether a wave output exists; with false the loader turns OptSprache
    // off, as the test further down shows.
    EinstellungenLaden(opt, speicher, true);

    EXPECT_EQ(opt.SpielerName[1], "Anwender");
    EXPECT_EQ(opt.SpielerName[2], "Computer");
    EXPECT_EQ(opt.OptAnfang, 3);
    EXPECT_EQ(opt.OptStaerke, 2);
    EXPECT_EQ(opt.OptPunkte, 30);
    EXPECT_TRUE(opt.OptTon);
    EXPECT_TRUE(opt.OptSprache);
    EXPECT_TRUE(opt.OptAnimation);
    EXPECT_EQ(opt.OptAnimationstempo, 1);
    EXPECT_TRUE(opt.OptSchneider);
    EXPECT_TRUE(opt.OptSchwarz);
    EXPECT_TRUE(opt.OptRemis);
    EXPECT_FALSE(opt.OptSkatregeln);
    EXPECT_FALSE(opt.OptSoPuGrand);
    EXPECT_TRUE(opt.OptGrand);
    EXPECT_FALSE(opt.OptOK);
    EXPECT_TRUE(opt.OptAugen);
    EXPECT_FALSE(opt.OptTastatur);
    EXPECT_EQ(opt.OptKartensatz, 1);
    EXPECT_TRUE(opt.OptWillkommen);
    EXPECT_TRUE(opt.OptRuecksZufall);
    EXPECT_EQ(opt.OptRueckseite, 2);
    EXPECT_TRUE(opt.OptKartenGross) << "new users get cards that grow with the window";
    EXPECT_FALSE(opt.OptZuruecknehmen) << "new users play without taking cards back";
    EXPECT_EQ(opt.OptOberflaechensprache, kSpracheAutomatisch) << "new users get the desktop's language";
    EXPECT_TRUE(speicher.schreibvorgaenge.empty()) << "loading writes nothing";
}

TEST(Optionen, LadenLiestInDerVorgeschriebenenFolge) {
    Optionen opt;
    LeseProtokollSpeicher speicher;
    EinstellungenLaden(opt, speicher, true);
    // This order differs from the save order checked next, for example RuecksZufall is read sixth
    // but written twenty-first, so neither list can be derived from the other.
    const std::vector<std::string> erwartet = {
        "Spieler1", "Spieler2",   "Anfang",     "Staerke",         "Punkte",      "RuecksZufall",
        "Ton",      "Sprache",    "Animation",  "Animationstempo", "Schneider",   "Schwarz",
        "Remis",    "Skatregeln", "SoPuGrand",  "Grand",           "Rueckseite",  "OK",
        "Augen",    "Tastatur",   "Kartensatz", "Willkommen",      "KartenGross", "Zuruecknehmen",
        "Oberflaechensprache"};
    // Comparing whole vectors fails on a missing, extra, repeated or reordered read.
    EXPECT_EQ(speicher.gelesen, erwartet);
}

TEST(Optionen, SpeichernSchreibtAlleSchluesselInTabellenfolgeUndIhrerForm) {
    Optionen opt;
    // An empty name is written as "Spieler1=", not replaced by the default.
    opt.SpielerName[1] = "";
    // Saving writes the number as it stands; 123456 appears unchanged as "Punkte=123456".
    opt.OptPunkte = 123456;
    // Animation is a truth word and is written as "False", whereas flags such as Ton write -1 for
    // true and 0 for false.
    opt.OptAnimation = false;
    test::FakeSpeicher speicher;
    EinstellungenSpeichern(opt, speicher);
    // One entry per option, each once, in kOptionen order; the default interface language is
    // written as 0.
    const std::vector<std::string> erwartet = {"Spieler1=",         "Spieler2=Computer",
                                               "Anfang=3",          "Staerke=2",
                                               "Punkte=123456",     "Ton=-1",
                                               "Sprache=-1",        "Schneider=-1",
                                               "Schwarz=-1",        "Remis=-1",
                                               "Skatregeln=0",      "SoPuGrand=0",
                                               "Grand=-1",          "OK=0",
                                               "Augen=-1",          "Tastatur=0",
                                               "Kartensatz=1",      "Animation=False",
                                               "Animationstempo=1", "Willkommen=-1",
                                               "RuecksZufall=True", "Rueckseite=2",
                                               "KartenGross=True",  "Zuruecknehmen=False",
                                               "Oberflaechensprache=0"};
    EXPECT_EQ(speicher.schreibvorgaenge, erwartet);
}

TEST(Optionen, JederGeaenderteWertKommtUnveraendertZurueck) {
    Optionen opt;
    // Umlauts and a comma must survive the round trip byte for byte.
    opt.SpielerName[1] = "Jürgen";
    opt.SpielerName[2] = "Grün, Eichel";
    opt.OptAnfang = 2;
    opt.OptStaerke = 1;
    // 999999 is the largest points value the reader keeps; the read cases below show 1000000
    // falling back to 30.
    opt.OptPunkte = 999999;
    // Every flag and truth word is set against its default, so a loader that only returned
    // defaults would fail.
    opt.OptSkatregeln = opt.OptSoPuGrand = opt.OptOK = opt.OptTastatur = opt.OptZuruecknehmen = true;
    opt.OptSchneider = opt.OptSchwarz = opt.OptRemis = opt.OptGrand = opt.OptTon = opt.OptSprache = false;
    opt.OptAnimation = opt.OptAugen = opt.OptWillkommen = opt.OptRuecksZufall = opt.OptKartenGross = false;
    opt.OptKartensatz = 2;
    opt.OptAnimationstempo = 9;
    opt.OptRueckseite = 8;
    opt.OptOberflaechensprache = kSpracheEnglisch;
    test::FakeSpeicher speicher;
    EinstellungenSpeichern(opt, speicher);

    Optionen geladen;
    EinstellungenLaden(geladen, speicher, true);
    // Walking the whole table covers every option without naming its field, and a mismatch names
    // the key.
    for (const auto& option : kOptionen) {
        EXPECT_EQ(OptionAlsText(geladen, option), OptionAlsText(opt, option)) << option.schluessel;
    }
}

// One stored text for one key, and the text OptionAlsText must give for that option after loading
// it.
struct LeseFall {
    const char* schluessel;
    const char* gespeichert;
    const char* erwartet; // the field as it would be stored again
};

/// A case shows as its key and the stored text, quoted and escaped.
void PrintTo(const LeseFall& f, std::ostream* os) {
    *os << f.schluessel << " = " << ::testing::PrintToString(std::string(f.gespeichert));
}

// googletest needs every instance name to be unique and made of letters, digits and underscores,
// so bezeichner must keep different stored texts apart.
std::string leseFallName(const ::testing::TestParamInfo<LeseFall>& info) {
    return std::string(info.param.schluessel) + "_" + testnamen::bezeichner(info.param.gespeichert);
}

class OptionLesen : public ::testing::TestWithParam<LeseFall> {};

// Only the one key is stored, so every other option keeps its default; OptionZuSchluessel is
// dereferenced unchecked, so each case's key must be in kOptionen.
TEST_P(OptionLesen, UnlesbaresGibtDieVorgabe) {
    const auto& fall = GetParam();
    Optionen opt;
    test::FakeSpeicher speicher;
    speicher.schreiben(fall.schluessel, fall.gespeichert);
    EinstellungenLaden(opt, speicher, true);
    // Comparing stored texts covers both a value read as given and a fallback, which shows as the
    // default's stored text.
    EXPECT_EQ(OptionAlsText(opt, *OptionZuSchluessel(fall.schluessel)), fall.erwartet)
        << fall.schluessel << " = \"" << fall.gespeichert << "\"";
}

// Worked examples: "Anna-Katharina" has 14 characters and is cut to 13; seven characters beyond
// the basic plane count 14, so six (12) remain; "Zwölf Zeiche" plus a lone 0xC3 byte makes 13 and
// is kept, with "Zwölf Zeichen" it makes 14 and the lone byte goes. "3O" ends in a letter and
// falls back to 30, and a flag accepts only -1 and 0, so Skatregeln "1" gives its default 0.
INSTANTIATE_TEST_SUITE_P(
    Formen, OptionLesen,
    ::testing::Values(
        // text: kept as it is, even empty, up to the 13 characters the options dialog allows
        LeseFall{"Spieler1", "", ""}, LeseFall{"Spieler2", " Hal 9000 ", " Hal 9000 "},
        LeseFall{"Spieler1", "Anna-Katharina", "Anna-Katharin"}, LeseFall{"Spieler2", "Dreizehn Zeic", "Dreizehn Zeic"},
        LeseFall{"Spieler1", "ÄÖÜäöüßÄÖÜäöüß", "ÄÖÜäöüßÄÖÜäöü"},
        // a character beyond the basic plane counts two, as the dialog counts it
        LeseFall{"Spieler2", "\U0001F0A1\U0001F0B1\U0001F0C1\U0001F0D1\U0001F0A2\U0001F0B2\U0001F0C2",
                 "\U0001F0A1\U0001F0B1\U0001F0C1\U0001F0D1\U0001F0A2\U0001F0B2"},
        // bytes that are no UTF-8 are cut as characters of their own, never inside a sequence
        LeseFall{"Spieler1", "\xFF\xFE\xFD\xFC\xFB\xFA\xF9\xF8\xF7\xF6\xF5\xF4\xF3\xF2",
                 "\xFF\xFE\xFD\xFC\xFB\xFA\xF9\xF8\xF7\xF6\xF5\xF4\xF3"},
        LeseFall{"Spieler2", "\x80\x80\x80\x80\x80\x80\x80\x80\x80\x80\x80\x80\x80\x80\x80",
                 "\x80\x80\x80\x80\x80\x80\x80\x80\x80\x80\x80\x80\x80"},
        LeseFall{"Spieler1", "Zwölf Zeiche\xC3", "Zwölf Zeiche\xC3"},
        LeseFall{"Spieler1", "Zwölf Zeichen\xC3", "Zwölf Zeichen"},
        // 16-bit
        LeseFall{"Anfang", "2", "2"}, LeseFall{"Anfang", " 1 ", "1"}, LeseFall{"Anfang", "", "3"},
        LeseFall{"Anfang", "zwei", "3"}, LeseFall{"Anfang", "2.5", "3"}, LeseFall{"Anfang", "7", "3"},
        LeseFall{"Anfang", "65537", "3"}, LeseFall{"Staerke", "0", "2"}, LeseFall{"Staerke", "3", "3"},
        LeseFall{"Staerke", "4", "2"}, LeseFall{"Kartensatz", "2", "2"}, LeseFall{"Kartensatz", "3", "1"},
        LeseFall{"Animationstempo", "9", "9"}, LeseFall{"Animationstempo", "0", "1"},
        LeseFall{"Animationstempo", "-3", "1"}, LeseFall{"Rueckseite", "8", "8"}, LeseFall{"Rueckseite", "9", "2"},
        // 32-bit
        LeseFall{"Punkte", "999999", "999999"}, LeseFall{"Punkte", "1", "1"}, LeseFall{"Punkte", "0", "30"},
        LeseFall{"Punkte", "1000000", "30"}, LeseFall{"Punkte", "2147483648", "30"}, LeseFall{"Punkte", "3O", "30"},
        // flags: -1 and 0 only
        LeseFall{"Ton", "0", "0"}, LeseFall{"Skatregeln", "-1", "-1"}, LeseFall{"Skatregeln", "1", "0"},
        LeseFall{"Ton", "True", "-1"}, LeseFall{"Schneider", "", "-1"}, LeseFall{"OK", "-70000", "0"},
        // truth words: True/False in any case, or any number
        LeseFall{"Animation", "false", "False"}, LeseFall{"Animation", "FALSE", "False"},
        LeseFall{"Animation", "0", "False"}, LeseFall{"Animation", "-1", "True"},
        LeseFall{"RuecksZufall", "0.0", "False"}, LeseFall{"RuecksZufall", "0.5", "True"},
        LeseFall{"RuecksZufall", "99999999999999999999", "True"}, LeseFall{"RuecksZufall", "Falsch", "True"},
        LeseFall{"RuecksZufall", "", "True"}, LeseFall{"Animation", "tRuE", "True"},
        LeseFall{"KartenGross", "False", "False"}, LeseFall{"KartenGross", "0", "False"},
        LeseFall{"KartenGross", "nein", "True"}, LeseFall{"Zuruecknehmen", "true", "True"},
        LeseFall{"Zuruecknehmen", "ja", "False"}, LeseFall{"Oberflaechensprache", "2", "2"},
        LeseFall{"Oberflaechensprache", "3", "0"}, LeseFall{"Oberflaechensprache", "-1", "0"}),
    leseFallName);

// Only the loaded field is turned off; the store keeps its value and receives no write.
TEST(Optionen, OhneWaveAusgabeIstDieSpracheAusDochDerSpeicherBehaeltSeinenWert) {
    Optionen opt;
    test::FakeSpeicher speicher;
    speicher.schreiben("Sprache", "-1");
    // Clears the log of the setup write, so the empty check below covers the load alone.
    speicher.schreibvorgaenge.clear();
    EinstellungenLaden(opt, speicher, false);
    EXPECT_FALSE(opt.OptSprache);
    EXPECT_EQ(speicher.lesen("Sprache", ""), "-1");
    EXPECT_TRUE(speicher.schreibvorgaenge.empty());
}

TEST(Optionen, DieFormenDerTabellePassenZuIhrenFeldernUndVorgaben) {
    for (const auto& option : kOptionen) {
        // feld is a variant of accessor pointers: text options hold the string accessor, number
        // options the int accessor, and flags and truth words neither.
        const bool text = std::holds_alternative<std::string& (*)(Optionen&)>(option.feld);
        const bool zahl = std::holds_alternative<int& (*)(Optionen&)>(option.feld);
        switch (option.form) {
        case Form::Text:
            EXPECT_TRUE(text) << option.schluessel;
            break;
        case Form::Zahl16:
        case Form::Zahl32:
            EXPECT_TRUE(zahl) << option.schluessel;
            break;
        case Form::Flagge:
        case Form::Wahrheitswort:
            EXPECT_TRUE(!text && !zahl) << option.schluessel;
            break;
        }
        // The default is stored exactly as it reads.
        Optionen opt;
        // An unreadable text forces every number, flag and truth-word option back to its default,
        // whose stored text must equal vorgabe exactly; text options are skipped because they keep
        // whatever text they get.
        OptionSetzen(opt, option, "garbled text");
        if (!text) {
            EXPECT_EQ(OptionAlsText(opt, option), option.vorgabe) << option.schluessel;
        }
    }
}

// The fake logs the sync as "sync", so this shows the four keys are written in order and flushed
// right after.
TEST(Partiespeicher, VierSchluesselDannSofortAufDieFestplatte) {
    test::FakeSpeicher speicher;
    PartieSpeichern(speicher, {31, 26, 12, 2});
    const std::vector<std::string> erwartet = {"Punkte1=31", "Punkte2=26", "SpielNr=12", "Vorhand=2", "sync"};
    EXPECT_EQ(speicher.schreibvorgaenge, erwartet);
    EXPECT_EQ(PartieLesen(speicher), (GespeichertePartie{31, 26, 12, 2}));
}

// Each key is read on its own: unreadable or missing keys read 0 while SpielNr=7 is still taken;
// "4294967296" is 2 to the 32nd power and unreadable.
TEST(Partiespeicher, FehlendeOderUnlesbareSchluesselLesenNull) {
    test::FakeSpeicher speicher;
    EXPECT_EQ(PartieLesen(speicher), (GespeichertePartie{0, 0, 0, 0}));
    speicher.schreiben("Punkte1", "elf");
    speicher.schreiben("Punkte2", "4294967296");
    speicher.schreiben("SpielNr", "7");
    speicher.schreiben("Vorhand", "");
    EXPECT_EQ(PartieLesen(speicher), (GespeichertePartie{0, 0, 7, 0}));
}

// One garbled key makes the whole stored match a new one; missing or empty
// keys are the defaults of a store that never held a match.
TEST(Partiespeicher, EinUnlesbarerSchluesselVerwirftDieGanzePartie) {
    // Each case saves a good match, then overwrites one key with the given text.
    const struct {
        const char* schluessel;
        const char* wert;
        bool lesbar;
    } faelle[] = {{"Punkte1", "elf", false}, {"Punkte2", "4294967296", false},
                  {"SpielNr", "8.5", false}, {"Vorhand", "70000", false},
                  {"Vorhand", "", true},     {"Punkte1", " 3 ", true},
                  {"SpielNr", "-1", true}};
    for (const auto& f : faelle) {
        test::FakeSpeicher speicher;
        PartieSpeichern(speicher, {11, 4, 7, 2});
        speicher.schreiben(f.schluessel, f.wert);
        EXPECT_EQ(PartieLesbar(speicher), f.lesbar) << f.schluessel << "=" << f.wert;
        if (!f.lesbar) {
            // An unreadable key makes FortzusetzendePartie return an empty match, not the partly
            // read values PartieLesen would give.
            EXPECT_EQ(FortzusetzendePartie(speicher, 30), GespeichertePartie{}) << f.schluessel << "=" << f.wert;
        }
    }
    test::FakeSpeicher leer;
    EXPECT_TRUE(PartieLesbar(leer));
    leer.schreiben("SpielNr", "5");
    // A lone SpielNr in an otherwise empty store is readable and in range, so it comes back as {0,
    // 0, 5, 0}.
    EXPECT_EQ(FortzusetzendePartie(leer, 30), (GespeichertePartie{0, 0, 5, 0}));
}

struct PartieFall {
    const char* name;
    GespeichertePartie partie;
    bool fortsetzbar;
};

/// In test output a case shows as its name.
void PrintTo(const PartieFall& f, std::ostream* os) {
    *os << f.name;
}

class GespeichertePartieFortsetzen : public ::testing::TestWithParam<PartieFall> {};

// In a match of 30 points.
TEST_P(GespeichertePartieFortsetzen, NurEineLaufendePartieImBereich) {
    // PartieFortsetzbar judges the values directly; FortzusetzendePartie reaches the same verdict
    // through the store, returning the match or an empty one.
    const auto& fall = GetParam();
    EXPECT_EQ(PartieFortsetzbar(fall.partie, 30), fall.fortsetzbar);
    test::FakeSpeicher speicher;
    PartieSpeichern(speicher, fall.partie);
    EXPECT_EQ(FortzusetzendePartie(speicher, 30), fall.fortsetzbar ? fall.partie : GespeichertePartie{});
}

// With a 30-point length, {29, 28} still runs, while {31, 26} is won and {30, 0} has reached the
// length exactly; a tie waits for a decision game up to {197, 197}, but {198, 198} is refused, as
// are negative points, a negative SpielNr, a SpielNr above kHoechsteSpielNr and a Vorhand of 3 or
// -1.
INSTANTIATE_TEST_SUITE_P(
    Bereiche, GespeichertePartieFortsetzen,
    ::testing::Values(
        PartieFall{"Laufend", {29, 28, 20, 1}, true}, PartieFall{"LeererSpeicher", {0, 0, 0, 0}, true},
        PartieFall{"NachDemPartieende", {0, 0, 0, 2}, true},
        // A tie at or beyond the length waits for its decision game.
        PartieFall{"Entscheidungsspiel", {31, 31, 25, 2}, true},
        PartieFall{"EntscheidungsspielNachHoechstemSpielwert", {197, 197, 40, 1}, true},
        PartieFall{"GewonnenePartie", {31, 26, 12, 1}, false}, PartieFall{"GenauErreicht", {30, 0, 15, 2}, false},
        PartieFall{"Gleichstand jenseits jedes Spielwerts", {198, 198, 40, 1}, false},
        PartieFall{"NegativePunkte", {-5, 3, 4, 1}, false}, PartieFall{"NegativeZwei", {3, -1, 4, 1}, false},
        PartieFall{"RiesigeGleichePunkte", {2147483647, 2147483647, 9, 1}, false},
        PartieFall{"NegativeSpielNr", {2, 0, -1, 1}, false},
        PartieFall{"SpielNrAmRand", {2, 0, kHoechsteSpielNr, 1}, true},
        PartieFall{"RiesigeSpielNr", {2, 0, 2147483647, 1}, false}, PartieFall{"VorhandDrei", {2, 0, 1, 3}, false},
        PartieFall{"VorhandNegativ", {2, 0, 1, -1}, false}),
    [](const auto& info) {
        // Instance names may not contain spaces, so "Gleichstand jenseits jedes Spielwerts"
        // becomes "GleichstandjenseitsjedesSpielwerts".
        std::string name = info.param.name;
        name.erase(std::remove(name.begin(), name.end(), ' '), name.end());
        return name;
    });

// The match length lives under "Punkte" and the score under "Punkte1" and "Punkte2", so saving a
// match must leave the loaded length at 50.
TEST(Partiespeicher, DieLaengeUndDerStandSindVerschiedeneSchluessel) {
    Optionen opt;
    opt.OptPunkte = 50;
    test::FakeSpeicher speicher;
    EinstellungenSpeichern(opt, speicher);
    PartieSpeichern(speicher, {7, 9, 3, 1});
    Optionen geladen;
    EinstellungenLaden(geladen, speicher, true);
    EXPECT_EQ(geladen.OptPunkte, 50);
    EXPECT_EQ(PartieLesen(speicher).punkte1, 7);
}

} // namespace
} // namespace tarnolo
