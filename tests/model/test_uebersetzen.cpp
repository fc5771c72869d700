// The plain rooms' texts: German without a translator, the translator's
// answer with one.

#include "model/uebersetzen.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

using namespace tarnolo;

namespace {

std::string insEnglische(const char* kontext, const char* text) {
    if (std::strcmp(kontext, "Test") == 0 && std::strcmp(text, "Herz") == 0) {
        return "Hearts";
    }
    return text;
}

} // namespace

TEST(Uebersetzen, OhneUebersetzerBleibtDerTextDeutschSonstUebersetzt) {
    UebersetzerSetzen(nullptr);
    EXPECT_EQ(Uebersetzen("Test", "Herz"), "Herz");
    UebersetzerSetzen(&insEnglische);
    EXPECT_EQ(Uebersetzen("Test", "Herz"), "Hearts");
    EXPECT_EQ(Uebersetzen("Anderer", "Herz"), "Herz") << "a context is part of the key";
    EXPECT_EQ(Uebersetzen("Test", "Grün"), "Grün");
    UebersetzerSetzen(nullptr);
    EXPECT_EQ(Uebersetzen("Test", "Herz"), "Herz");
}
