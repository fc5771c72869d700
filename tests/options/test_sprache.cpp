// Which language the interface speaks: the stored choice, or with
// "Automatisch" the desktop's first interface language.

#include "options/sprache.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace tarnolo;

namespace {

struct Fall {
    int wahl;
    std::vector<std::string> desktop;
    Sprache erwartet;
};

} // namespace

TEST(Sprache, FolgtDerWahlOderDemDesktop) {
    const std::vector<Fall> faelle = {
        {kSpracheAutomatisch, {"de-DE", "de"}, Sprache::Deutsch},
        {kSpracheAutomatisch, {"de-AT"}, Sprache::Deutsch},
        {kSpracheAutomatisch, {"de_CH"}, Sprache::Deutsch},
        {kSpracheAutomatisch, {"de"}, Sprache::Deutsch},
        {kSpracheAutomatisch, {"en-US", "en"}, Sprache::Englisch},
        {kSpracheAutomatisch, {"C"}, Sprache::Englisch},
        {kSpracheAutomatisch, {}, Sprache::Englisch},
        // Only the preferred language counts: a French desktop that also
        // reads German gets English, the program's second language.
        {kSpracheAutomatisch, {"fr-FR", "de-DE"}, Sprache::Englisch},
        // "dsb" (Lower Sorbian) begins with a "d" but is not German.
        {kSpracheAutomatisch, {"dsb-DE"}, Sprache::Englisch},
        {kSpracheDeutsch, {"en-US"}, Sprache::Deutsch},
        {kSpracheEnglisch, {"de-DE"}, Sprache::Englisch},
        {7, {"de-DE"}, Sprache::Deutsch},
        {-1, {"en-GB"}, Sprache::Englisch},
    };
    for (const Fall& f : faelle) {
        const std::string desktop = f.desktop.empty() ? std::string("(none)") : f.desktop.front();
        EXPECT_EQ(SpracheWaehlen(f.wahl, f.desktop), f.erwartet) << "choice " << f.wahl << ", desktop " << desktop;
    }
}

TEST(Sprache, KuerzelNenntDieSprache) {
    EXPECT_EQ(SprachKuerzel(Sprache::Deutsch), "de");
    EXPECT_EQ(SprachKuerzel(Sprache::Englisch), "en");
}
