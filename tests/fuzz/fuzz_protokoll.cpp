// The game record's reader on any text: it takes a record or refuses it with
// a ProtokollFehler, nothing else. A record it takes writes back to a text
// that reads to the same record, and a game continued from it starts as the
// record says. At start the pinned deals are checked: this build uses
// another compiler than the quick suite, and a deal number must deal the
// same cards with both.

#include "fuzz_pruefen.h"

#include "fixtures/goldene_blaetter.h"
#include "fixtures/kopflos_aufbau.h"
#include "flow/spielprotokoll.h"
#include "flow/stellung.h"
#include "model/mischen.h"

#include <cstddef>
#include <cstdint>
#include <string>

using namespace tarnolo;
using fuzz::pruefen;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    for (const auto& blatt : test::kGoldeneBlaetter) {
        const SlotTabelle karten = GemischteKarten(blatt.nummer);
        std::string text;
        for (int slot = 1; slot <= kKarten; ++slot) {
            text += (slot > 1 ? " " : "") + KartenKuerzel(karten[slot]);
        }
        pruefen(text == blatt.karten, "a deal number deals its pinned cards");
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    Spielprotokoll p;
    try {
        p = ProtokollLesen(std::string(reinterpret_cast<const char*>(daten), groesse));
    } catch (const ProtokollFehler&) {
        return 0;
    }
    const std::string text = ProtokollText(p);
    pruefen(ProtokollText(ProtokollLesen(text)) == text, "a record writes back to a text that reads the same");

    Spielstand st;
    Optionen opt;
    opt.OptAnimation = false;
    Zufall zufall(groesse);
    test::KopflosAufbau aufbau(st, opt, zufall);
    aufbau.spiel.ablauf.GeladenerKartensatz = opt.OptKartensatz;
    AblageImSpeicher ablage;
    ablage.abgelegt = text;
    aufbau.spiel.ablageSetzen(&ablage);
    pruefen(aufbau.spiel.FortsetzbaresSpiel().has_value(), "a record read is a game to continue");
    aufbau.spiel.GespeichertePartieFortsetzen();
    if (!ProtokollBeendet(p)) {
        pruefen(st.Blattnummer == p.blattnummer, "the continued game has the record's deal");
        pruefen(ProtokollText(aufbau.spiel.protokoll()).rfind(text, 0) == 0,
                "the continued game's record starts with the kept one");
    }
    return 0;
}
