// The option and match reader on any store: the text is read as lines
// "key=value" into a store, the options are loaded and the stored match is
// continued. Every option must come out within its range, and the match
// that continues must be one that can go on: its next game is played to the
// end through the real flow.

#include "fuzz_pruefen.h"

#include "flow/kopflos.h"
#include "flow/spiel.h"
#include "options/optionen.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

using namespace tarnolo;
using fuzz::pruefen;

namespace {

class SpielZaehler : public SpielBeobachter {
public:
    int spiele = 0;
    void spielBeendet() override { ++spiele; }
};

void speicherFuellen(KopflosSpeicher& speicher, std::string_view text) {
    while (!text.empty()) {
        const auto ende = text.find('\n');
        const std::string_view zeile = text.substr(0, ende);
        const auto gleich = zeile.find('=');
        if (gleich != std::string_view::npos) {
            speicher.schreiben(std::string(zeile.substr(0, gleich)), std::string(zeile.substr(gleich + 1)));
        }
        text = ende == std::string_view::npos ? std::string_view() : text.substr(ende + 1);
    }
}

void optionenPruefen(Optionen& opt) {
    for (const Option& option : kOptionen) {
        const std::string text = OptionAlsText(opt, option);
        if (const auto* zahl = std::get_if<int& (*)(Optionen&)>(&option.feld)) {
            const int wert = (*zahl)(opt);
            const Bereich bereich = ZahlBereich(option);
            pruefen(wert >= bereich.von && wert <= bereich.bis, "a number option lies in its range");
        }
        // What was loaded reads back unchanged, so the store's own texts are always valid.
        Optionen wieder = opt;
        pruefen(OptionLesen(wieder, option, text) && OptionAlsText(wieder, option) == text,
                "a loaded option is a valid value of it");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    KopflosSpeicher speicher;
    speicherFuellen(speicher, std::string_view(reinterpret_cast<const char*>(daten), groesse));

    Spielstand st;
    Optionen opt;
    Zufall zufall(groesse);
    KopflosTisch tisch(st);
    KopflosDialoge dialoge(st, opt, zufall);
    KopflosKlang klang;
    KopflosUhr uhr;
    Spiel spiel(st, opt, Ports{tisch, dialoge, klang, uhr, speicher}, zufall);
    spiel.EinstellungenLaden();
    optionenPruefen(opt);

    // The game below is there for the match accounting; the flights of the
    // cards would only slow every input down.
    opt.OptAnimation = false;
    const GespeichertePartie partie = FortzusetzendePartie(speicher, opt.OptPunkte);
    pruefen(PartieFortsetzbar(partie, opt.OptPunkte), "what continues can be continued");
    SpielZaehler zaehler;
    spiel.beobachten(&zaehler);
    spiel.GespeichertePartieFortsetzen();
    pruefen(st.SpielNr == partie.spielNr + 1, "the continued match deals its next game");
    // Sixteen tricks of two cards each; the human's turns are driven from here.
    for (int zug = 0; zaehler.spiele == 0; ++zug) {
        pruefen(zug < 32, "a game ends after its 16 tricks");
        spiel.KarteAusspielen(spiel.computer().KarteWaehlen());
        spiel.ComputerZug();
    }
    // The sums themselves are watched by the undefined behaviour sanitizer.
    pruefen(st.Punkte[1] >= 0 && st.Punkte[2] >= 0, "match points never turn negative");
    return 0;
}
