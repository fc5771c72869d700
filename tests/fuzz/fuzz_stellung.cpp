// The position reader on any text: it takes a position or refuses it with a
// StellungFehler, nothing else. A position it takes is one the computer
// player can answer: for a player to move with trump named it names an open
// card of that player that follows suit.

#include "fuzz_pruefen.h"

#include "fixtures/kopflos_aufbau.h"
#include "flow/stellung.h"

#include <cstddef>
#include <cstdint>
#include <string>

using namespace tarnolo;
using fuzz::pruefen;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    Stellung stellung;
    try {
        stellung = StellungLesen(std::string(reinterpret_cast<const char*>(daten), groesse));
    } catch (const StellungFehler&) {
        return 0;
    }
    Spielstand& st = stellung.st;
    int slotsJeKarte[kKarten + 1] = {};
    for (int s = 1; s <= kKarten; ++s) {
        pruefen(st.KartenWert[s] >= 1 && st.KartenWert[s] <= kKarten, "every slot holds a card");
        ++slotsJeKarte[st.KartenWert[s]];
    }
    for (int w = 1; w <= kKarten; ++w) {
        pruefen(slotsJeKarte[w] == 1, "every card lies once");
    }
    pruefen(st.KartenImStich <= 1, "a trick of two cards is never a position");
    if (st.Trumpf == 0 || st.StichZahl > 15) {
        return 0;
    }
    Zufall zufall(1);
    test::KopflosAufbau aufbau(st, stellung.opt, zufall);
    Spiel& spiel = aufbau.spiel;
    const int slot = spiel.computer().KarteWaehlen();
    pruefen(slot >= 1 && slot <= kKarten, "the card choice names a slot");
    pruefen(st.KartenStatus[slot] == kOffen && st.KartenBesitzer[slot] == st.SpielerAmZug,
            "the card choice names an open card of the player to move");
    pruefen(!spiel.MussBedienen(slot), "the card choice follows suit");
    return 0;
}
