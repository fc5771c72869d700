/*
 * Builds each step shown when replaying a game record. VerlaufZeigen rebuilds the table after the
 * requested number of plays with ProtokollTisch. For a step past 0 it also rebuilds the table
 * before that play, lays the play's card into the trick and describes the play and any trick it
 * completed. VerlaufStand turns a table into a one-line summary of trump, card points and tricks,
 * with every text translated and filled in by Einsetzen.
 */
#include "flow/verlauf.h"

#include "flow/vorlesen.h"
#include "model/regeln.h"
#include "model/uebersetzen.h"
#include "model/woerter.h"

#include <algorithm>

namespace tarnolo {

namespace {

/// How the human's card was chosen, where it was not by his own hand.
std::string herkunftText(Herkunft herkunft) {
    // Tip and Automatik add a parenthesized note with its own leading space, ready to append to
    // the play sentence. Mensch and Computer add nothing.
    switch (herkunft) {
    case Herkunft::Tip:
        return Uebersetzen("Verlauf", " (nach dem Vorschlag)");
    case Herkunft::Automatik:
        return Uebersetzen("Verlauf", " (automatisch gespielt)");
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
    // Steps past the end are clamped, so asking for step 40 of a 32-play record shows step 32.
    schritt = std::min(schritt, p.zuege.size());
    s.tisch = ProtokollTisch(p, schritt);
    const std::string gesamt = std::to_string(p.zuege.size());
    if (schritt == 0) {
        s.text = Einsetzen(Uebersetzen("Verlauf", "Das Blatt, wie es gegeben wurde (%1 Züge)."), {gesamt});
        return s;
    }
    // The table before the step's card, with that card laid into the trick.
    Spielstand davor = ProtokollTisch(p, schritt - 1);
    const ProtokollZug& zug = p.zuege[schritt - 1];
    // The player is read before the card is laid, so the sentence names whoever played this card.
    const int spieler = davor.SpielerAmZug;
    KarteInStichLegen(davor, zug.slot);
    s.stich = {davor.Stich[1], davor.Stich[2]};
    const std::string karte = KartenName(p.karten[zug.slot], kartensatz);
    s.text = spieler == kMensch ? Einsetzen(Uebersetzen("Verlauf", "Zug %1 von %2: Du spielst %3"),
                                            {std::to_string(schritt), gesamt, karte})
                                : Einsetzen(Uebersetzen("Verlauf", "Zug %1 von %2: %3 spielt %4"),
                                            {std::to_string(schritt), gesamt, computerName, karte});
    s.text += herkunftText(zug.herkunft);
    // Two cards mean this play completed the trick. The winner and points come from the table
    // before collection, so cards worth 11 and 10 give (21 Augen), and exactly 1 takes the
    // singular.
    if (davor.KartenImStich == 2) {
        s.stichGenommen = true;
        s.stichSieger = StichSieger(davor);
        const int augen = davor.KartenAugen[s.stich[0]] + davor.KartenAugen[s.stich[1]];
        s.text += s.stichSieger == kMensch ? Uebersetzen("Verlauf", ", Du nimmst den Stich")
                                           : Einsetzen(Uebersetzen("Verlauf", ", %1 nimmt den Stich"), {computerName});
        s.text += Einsetzen(augen == 1 ? Uebersetzen("Verlauf", " (%1 Auge)") : Uebersetzen("Verlauf", " (%1 Augen)"),
                            {std::to_string(augen)});
    }
    s.text += ".";
    return s;
}

std::string VerlaufStand(const Spielstand& tisch, int kartensatz, const std::string& computerName) {
    // Trump 0 reads as none yet, and the computer's name fills %3 in both places.
    const std::string trumpf =
        tisch.Trumpf == 0 ? Uebersetzen("Verlauf", "noch keiner") : TrumpfName(kartensatz, tisch.Trumpf);
    return Einsetzen(Uebersetzen("Verlauf", "Trumpf: %1 · Augen: Du %2, %3 %4 · Stiche: Du %5, %3 %6"),
                     {trumpf, std::to_string(tisch.Augen[kMensch]), computerName,
                      std::to_string(tisch.Augen[kComputer]), std::to_string(tisch.Stiche[kMensch]),
                      std::to_string(tisch.Stiche[kComputer])});
}

} // namespace tarnolo
