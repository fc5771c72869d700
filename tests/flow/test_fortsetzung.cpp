// What the start screen's "&Fortsetzen" offers, read from the store.

#include "fixtures/fake_ports.h"
#include "flow/fortsetzung.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>

namespace tarnolo {
namespace {

struct FortsetzungsFall {
    const char* name;
    std::map<std::string, std::string> gespeichert;
    Fortsetzung erwartet;
    std::optional<Spielprotokoll> laufend = std::nullopt; ///< the kept running game
};

/// A kept running game: its number and the score before it.
Spielprotokoll laufendesSpiel(int spielNr, int punkte1, int punkte2) {
    Spielprotokoll p;
    p.blattnummer = 4711;
    p.spielNr = spielNr;
    p.punkte1 = punkte1;
    p.punkte2 = punkte2;
    p.vorhand = 1;
    return p;
}

void PrintTo(const FortsetzungsFall& f, std::ostream* os) {
    *os << f.name;
}

const Fortsetzung kNichts{false, "Keine Partie zum Fortsetzen gespeichert"};

class WasFortsetzenTest : public ::testing::TestWithParam<FortsetzungsFall> {};

// In a match of 30 points.
TEST_P(WasFortsetzenTest, NurEineGespeicherteUnentschiedenePartie) {
    const auto& fall = GetParam();
    test::FakeSpeicher speicher;
    for (const auto& [schluessel, wert] : fall.gespeichert) {
        speicher.schreiben(schluessel, wert);
    }
    EXPECT_EQ(WasFortsetzen(speicher, 30, fall.laufend), fall.erwartet);
}

INSTANTIATE_TEST_SUITE_P(
    Speicher, WasFortsetzenTest,
    ::testing::Values(
        FortsetzungsFall{"NachDemViertenSpiel",
                         {{"Punkte1", "12"}, {"Punkte2", "7"}, {"SpielNr", "4"}, {"Vorhand", "1"}},
                         {true, "Fortsetzen: 5. Spiel, 12:7"}},
        FortsetzungsFall{"NachDemErstenSpielOhnePunkteDesMenschen",
                         {{"Punkte1", "0"}, {"Punkte2", "3"}, {"SpielNr", "1"}, {"Vorhand", "2"}},
                         {true, "Fortsetzen: 2. Spiel, 0:3"}},
        FortsetzungsFall{"VorDemEntscheidungsspiel",
                         {{"Punkte1", "31"}, {"Punkte2", "31"}, {"SpielNr", "12"}, {"Vorhand", "2"}},
                         {true, "Fortsetzen: 13. Spiel, 31:31"}},
        FortsetzungsFall{"LeererSpeicher", {}, kNichts},
        FortsetzungsFall{
            "NachDemPartieende", {{"Punkte1", "0"}, {"Punkte2", "0"}, {"SpielNr", "0"}, {"Vorhand", "2"}}, kNichts},
        FortsetzungsFall{
            "SchonGewonnen", {{"Punkte1", "31"}, {"Punkte2", "4"}, {"SpielNr", "12"}, {"Vorhand", "2"}}, kNichts},
        FortsetzungsFall{
            "Unlesbar", {{"Punkte1", "elf"}, {"Punkte2", "4"}, {"SpielNr", "7"}, {"Vorhand", "2"}}, kNichts},
        FortsetzungsFall{
            "AusserBereich", {{"Punkte1", "11"}, {"Punkte2", "4"}, {"SpielNr", "-3"}, {"Vorhand", "9"}}, kNichts}),
    [](const auto& info) { return std::string(info.param.name); });

// The match length in force decides whether a stored score is already won.
TEST(WasFortsetzen, DiePartielaengeEntscheidetObGewonnen) {
    test::FakeSpeicher speicher;
    PartieSpeichern(speicher, {31, 4, 12, 2});
    EXPECT_EQ(WasFortsetzen(speicher, 30, std::nullopt), kNichts);
    EXPECT_EQ(WasFortsetzen(speicher, 50, std::nullopt), (Fortsetzung{true, "Fortsetzen: 13. Spiel, 31:4"}));
}

// The game the flow keeps while it runs is what the start screen offers
// after a restart, before any match is stored.
TEST(WasFortsetzen, DasGehalteneLaufendeSpiel) {
    test::SpielAufbau a;
    AblageImSpeicher ablage;
    a.spiel->ablageSetzen(&ablage);
    EXPECT_EQ(WasFortsetzen(a.speicher, a.opt.OptPunkte, a.spiel->FortsetzbaresSpiel()), kNichts);
    a.spiel->NeuePartieKlick();
    ASSERT_TRUE(ablage.abgelegt.has_value());
    EXPECT_EQ(WasFortsetzen(a.speicher, a.opt.OptPunkte, a.spiel->FortsetzbaresSpiel()),
              (Fortsetzung{true, "Fortsetzen: 1. Spiel, 0:0"}));
}

} // namespace
} // namespace tarnolo
