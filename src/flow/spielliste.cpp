// The score sheet's texts and its export.

#include "flow/spielliste.h"

#include "model/karten.h"
#include "model/uebersetzen.h"
#include "model/woerter.h"

#include <algorithm>

namespace tarnolo {

namespace {

std::string ergebnis(const SpiellistenZeile& z) {
    // Winner 0 is a draw; any other result is given from the human's side.
    if (z.gewinner == 0) {
        return Uebersetzen("Spielliste", "remis");
    }
    return z.gewinner == kMensch ? Uebersetzen("Spielliste", "gewonnen") : Uebersetzen("Spielliste", "verloren");
}

std::string stufe(const SpiellistenZeile& z) {
    // Only stages 2 and 3 are named; 0 and any other value give an empty cell.
    switch (z.stufe) {
    case 2:
        return Uebersetzen("Spielliste", "Schneider");
    case 3:
        return Uebersetzen("Spielliste", "Schwarz");
    default:
        return "";
    }
}

std::string bemerkung(Zaehlart art) {
    switch (art) {
    case Zaehlart::MitZuruecknahme:
        return Uebersetzen("Spielliste", "mit Zurücknahme");
    case Zaehlart::Wiederholung:
        return Uebersetzen("Spielliste", "Wiederholung, nicht gezählt");
    case Zaehlart::Normal:
        break;
    }
    return "";
}

// The apostrophe is added first, and quoting follows if needed. A field starting with =, +, - or @
// gets it, a negative number included. A field holding a comma, a quote, CR or LF is wrapped in
// quotes with each inner quote doubled: =1,2 becomes "'=1,2".
std::string csvFeld(std::string feld) {
    if (!feld.empty() && std::string_view("=+-@").find(feld.front()) != std::string_view::npos) {
        feld.insert(0, "'");
    }
    if (feld.find_first_of(",\"\r\n") == std::string::npos) {
        return feld;
    }
    std::string zitiert = "\"";
    for (const char c : feld) {
        zitiert += c;
        if (c == '"') {
            zitiert += '"';
        }
    }
    return zitiert + "\"";
}

std::string csvZeile(const std::vector<std::string>& felder) {
    std::string zeile;
    for (std::size_t i = 0; i < felder.size(); ++i) {
        // Every line, the last one too, ends with CRLF.
        zeile += (i == 0 ? "" : ",") + csvFeld(felder[i]);
    }
    return zeile + "\r\n";
}

} // namespace

// The order here has to match SpiellistenZellen cell for cell.
std::vector<std::string> SpiellistenKoepfe(const ListenNamen& namen) {
    const std::string& m = namen.mensch;
    const std::string& c = namen.computer;
    const std::string augen = Uebersetzen("Spielliste", "Augen %1");
    const std::string punkte = Uebersetzen("Spielliste", "Punkte %1");
    const std::string stand = Uebersetzen("Spielliste", "Stand %1");
    return {Uebersetzen("Spielliste", "Spiel"),
            Uebersetzen("Spielliste", "Blatt Nr."),
            Uebersetzen("Spielliste", "Vorhand"),
            Uebersetzen("Spielliste", "Trumpf"),
            Einsetzen(augen, {m}),
            Einsetzen(augen, {c}),
            Uebersetzen("Spielliste", "Ergebnis"),
            Uebersetzen("Spielliste", "Schneider/Schwarz"),
            Einsetzen(punkte, {m}),
            Einsetzen(punkte, {c}),
            Einsetzen(stand, {m}),
            Einsetzen(stand, {c}),
            Uebersetzen("Spielliste", "Bemerkung")};
}

std::vector<std::string> SpiellistenZellen(const SpiellistenZeile& z, const ListenNamen& namen) {
    // A trump outside 1..5 leaves its cell empty.
    const bool trumpfBekannt = z.trumpf >= 1 && z.trumpf <= 5;
    return {std::to_string(z.spielNr),
            std::to_string(z.blatt),
            z.vorhand == kMensch ? namen.mensch : namen.computer,
            trumpfBekannt ? TrumpfName(namen.kartensatz, z.trumpf) : "",
            std::to_string(z.augen1),
            std::to_string(z.augen2),
            ergebnis(z),
            stufe(z),
            std::to_string(z.punkte1),
            std::to_string(z.punkte2),
            std::to_string(z.stand1),
            std::to_string(z.stand2),
            bemerkung(z.art)};
}

std::pair<int, int> StandVorher(const SpiellistenZeile& zeile) {
    // A normal game with total 40 after it and 12 points gives 28 before it; for a replay the
    // total 40 stands unchanged.
    const bool gezaehlt = zeile.art != Zaehlart::Wiederholung;
    return {zeile.stand1 - (gezaehlt ? zeile.punkte1 : 0), zeile.stand2 - (gezaehlt ? zeile.punkte2 : 0)};
}

std::string SpiellisteCsv(const Spielliste& liste, const ListenNamen& namen) {
    std::string text = csvZeile(SpiellistenKoepfe(namen));
    for (const SpiellistenZeile& z : liste) {
        text += csvZeile(SpiellistenZellen(z, namen));
    }
    return text;
}

} // namespace tarnolo
