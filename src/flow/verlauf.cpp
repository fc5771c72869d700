#include "flow/verlauf.h"

#include "flow/vorlesen.h"
#include "model/regeln.h"
#include "model/woerter.h"

#include <algorithm>

namespace tarnolo {

namespace {

std::string wer(int spieler, const std::string& computerName) {
    return spieler == kMensch ? "Du" : computerName;
}

/// How the human's card was chosen, where it was not by his own hand.
std::string herkunftText(Herkunft herkunft) {
    switch (herkunft) {
    case Herkunft::Tip:
        return " (nach dem Vorschlag)";
    case Herkunft::Automatik:
        return " (automatisch gespielt)";
    case Herkunft::Mensch:
    case Herkunft::Computer:
        break;
    }
    return {};
}

} // namespace

VerlaufSchritt VerlaufZeigen(const Spielprotokoll& p, std::size_t schritt, int kartensatz,
                             const std::string& computerName) {
    VerlaufSchritt s;
    schritt = std::min(schritt, p.zuege.size());
    s.tisch = ProtokollTisch(p, schritt);
    const std::string gesamt = std::to_string(p.zuege.size());
    if (schritt == 0) {
        s.text = "Das Blatt, wie es gegeben wurde (" + gesamt + " Züge).";
        return s;
    }
    // The table before the step's card, with that card laid into the trick.
    Spielstand davor = ProtokollTisch(p, schritt - 1);
    const ProtokollZug& zug = p.zuege[schritt - 1];
    const int spieler = davor.SpielerAmZug;
    KarteInStichLegen(davor, zug.slot);
    s.stich = {davor.Stich[1], davor.Stich[2]};
    s.text = "Zug " + std::to_string(schritt) + " von " + gesamt + ": " + wer(spieler, computerName) +
             (spieler == kMensch ? " spielst " : " spielt ") + KartenName(p.karten[zug.slot], kartensatz) +
             herkunftText(zug.herkunft);
    if (davor.KartenImStich == 2) {
        s.stichGenommen = true;
        s.stichSieger = StichSieger(davor);
        const int augen = davor.KartenAugen[s.stich[0]] + davor.KartenAugen[s.stich[1]];
        s.text += s.stichSieger == kMensch ? ", Du nimmst den Stich" : ", " + computerName + " nimmt den Stich";
        s.text += " (" + std::to_string(augen) + (augen == 1 ? " Auge)" : " Augen)");
    }
    s.text += ".";
    return s;
}

std::string VerlaufStand(const Spielstand& tisch, int kartensatz, const std::string& computerName) {
    const std::string trumpf = tisch.Trumpf == 0 ? "noch keiner" : TrumpfName(kartensatz, tisch.Trumpf);
    return "Trumpf: " + trumpf + " · Augen: Du " + std::to_string(tisch.Augen[kMensch]) + ", " + computerName + " " +
           std::to_string(tisch.Augen[kComputer]) + " · Stiche: Du " + std::to_string(tisch.Stiche[kMensch]) + ", " +
           computerName + " " + std::to_string(tisch.Stiche[kComputer]);
}

} // namespace tarnolo
