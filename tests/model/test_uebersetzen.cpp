// The plain rooms' texts: German without a translator, the translator's
// answer with one.

#include "model/uebersetzen.h"

#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>
#include <string>

using namespace tarnolo;

namespace {

// Translates only two keys: ("Test", "Herz") and the decimal pattern ("Zahlen", "%1,%2"); any
// other text is returned unchanged, as a real translator would leave an unknown key.
std::string insEnglische(const char* kontext, const char* text) {
    if (std::strcmp(kontext, "Test") == 0 && std::strcmp(text, "Herz") == 0) {
        return "Hearts";
    }
    if (std::strcmp(kontext, "Zahlen") == 0 && std::strcmp(text, "%1,%2") == 0) {
        return "%1.%2";
    }
    return text;
}

} // namespace

TEST(Uebersetzen, OhneUebersetzerBleibtDerTextDeutschSonstUebersetzt) {
    // The translator is global, so the test starts and ends with none installed, leaving German
    // for the tests that follow.
    UebersetzerSetzen(nullptr);
    EXPECT_EQ(Uebersetzen("Test", "Herz"), "Herz");
    UebersetzerSetzen(&insEnglische);
    EXPECT_EQ(Uebersetzen("Test", "Herz"), "Hearts");
    EXPECT_EQ(Uebersetzen("Anderer", "Herz"), "Herz") << "a context is part of the key";
    EXPECT_EQ(Uebersetzen("Test", "Grün"), "Grün");
    UebersetzerSetzen(nullptr);
    EXPECT_EQ(Uebersetzen("Test", "Herz"), "Herz");
}

TEST(Einsetzen, SetztJedenWertAnSeinenPlatzHalter) {
    struct Fall {
        const char* vorlage;
        std::initializer_list<std::string> werte;
        const char* text;
    };
    // Each %n is replaced by value n, and a repeated slot takes the same value. An inserted value
    // is not searched again, so "%2" stays in the text. Slots without a value, %0 and a bare % are
    // left as written.
    const Fall faelle[] = {
        {"%1 mal %2 = %3 Punkte.", {"4", "12(Kreuz)", "48"}, "4 mal 12(Kreuz) = 48 Punkte."},
        {"%3 points = %1 x %2", {"4", "12", "48"}, "48 points = 4 x 12"},
        {"%1 %2, %1 %3", {"Du", "7", "8"}, "Du 7, Du 8"},
        {"Stand %1", {"%2", "nie"}, "Stand %2"},
        {"%2 und %1", {"eins"}, "%2 und eins"},
        {"100% sicher, %0 und %", {"x"}, "100% sicher, %0 und %"},
        {"ohne Platzhalter", {}, "ohne Platzhalter"},
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(Einsetzen(f.vorlage, f.werte), f.text) << f.vorlage;
    }
}

TEST(Zehntel, SchreibtDasDezimalzeichenDerSprache) {
    struct Fall {
        double wert;
        const char* deutsch;
        const char* englisch;
    };
    const Fall faelle[] = {
        {0.4, "0,4", "0.4"}, {12.0, "12,0", "12.0"}, {-1.25, "-1,2", "-1.2"}, {64.96, "65,0", "65.0"}};
    UebersetzerSetzen(nullptr);
    for (const auto& f : faelle) {
        EXPECT_EQ(Zehntel(f.wert), f.deutsch) << f.wert;
    }
    UebersetzerSetzen(&insEnglische);
    for (const auto& f : faelle) {
        EXPECT_EQ(Zehntel(f.wert), f.englisch) << f.wert;
    }
    UebersetzerSetzen(nullptr);
}
