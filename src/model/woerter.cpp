/*
 * Builds the word tables once during static initialisation and looks words up in them. The tables
 * stay German, and each lookup passes its entry through Uebersetzen when it is asked for, so the
 * translator set at program start reaches every later lookup.
 */
#include "model/woerter.h"

#include "model/uebersetzen.h"

#include <initializer_list>

namespace tarnolo {

namespace {

// Fills slots 1, 2, 3 … in list order and leaves slot 0 empty; more than N words would hit
// Tabelle's range check and raise Fehler 9.
template <int N> Tabelle<std::string, N> tabelle(std::initializer_list<const char*> woerter) {
    Tabelle<std::string, N> t;
    int i = 0;
    for (const char* wort : woerter) {
        t[++i] = wort;
    }
    return t;
}

} // namespace

const Tabelle<std::string, 10> TrumpfNamen =
    tabelle<10>({TARNOLO_TEXT("Karten", "Karo"), TARNOLO_TEXT("Karten", "Herz"), TARNOLO_TEXT("Karten", "Pik"),
                 TARNOLO_TEXT("Karten", "Kreuz"), TARNOLO_TEXT("Karten", "Grand"), TARNOLO_TEXT("Karten", "Schellen"),
                 TARNOLO_TEXT("Karten", "Rot"), TARNOLO_TEXT("Karten", "Grün"), TARNOLO_TEXT("Karten", "Eicheln"),
                 TARNOLO_TEXT("Karten", "Grand")});

const std::array<std::string, 15> ZahlWorte = {
    TARNOLO_TEXT("Zahlwort", "einen"), TARNOLO_TEXT("Zahlwort", "einem"),    TARNOLO_TEXT("Zahlwort", "zwei"),
    TARNOLO_TEXT("Zahlwort", "drei"),  TARNOLO_TEXT("Zahlwort", "vier"),     TARNOLO_TEXT("Zahlwort", "fünf"),
    TARNOLO_TEXT("Zahlwort", "sechs"), TARNOLO_TEXT("Zahlwort", "sieben"),   TARNOLO_TEXT("Zahlwort", "acht"),
    TARNOLO_TEXT("Zahlwort", "neun"),  TARNOLO_TEXT("Zahlwort", "zehn"),     TARNOLO_TEXT("Zahlwort", "elf"),
    TARNOLO_TEXT("Zahlwort", "zwölf"), TARNOLO_TEXT("Zahlwort", "dreizehn"), TARNOLO_TEXT("Zahlwort", "vieren")};

const Tabelle<std::string, 9> StimmNamen =
    tabelle<9>({"Karo", "Herz", "Pik", "Kreuz", "", "Schellen", "Rot", "Gruen", "Eicheln"});

std::string ZahlWortWaehlen(int n, bool mitSpitzen) {
    if (n < 0 || n > 14) {
        return std::to_string(n);
    }
    std::size_t index = static_cast<std::size_t>(n);
    // Example: 1 without Spitzen reads index 0, "einen", and with them index 1, "einem"; 4 with
    // Spitzen reads index 14, "vieren".
    if (n == 1 && !mitSpitzen) {
        index = 0;
    } else if (n == 4 && mitSpitzen) {
        index = 14;
    }
    return Uebersetzen("Zahlwort", ZahlWorte[index].c_str());
}

std::string TrumpfName(int kartensatz, int t) {
    // Set 2 shifts t by 5 into the German half: t 3 reads slot 8, "Grün"; an index beyond 10
    // raises Fehler 9.
    return Uebersetzen("Karten", TrumpfNamen[kartensatz == 2 ? t + 5 : t].c_str());
}

} // namespace tarnolo
