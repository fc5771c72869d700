#pragma once
// The fixed words the game's texts and voice are built from: the trump names
// of both card sets, the number words of the Skat-rule result text, the
// names of the spoken trump phrases, and the program title.

#include "model/tabelle.h"

#include <array>
#include <string>

namespace tarnolo {

inline const char* const NL = "\n";
inline const char* const NL2 = "\n\n";

/// The program title: caption of the window and of every message box.
inline const std::string TitelText = "Karmin Tarnolo";

/// Trump names 1..5 of the French card set, then 6..10 of the German one, in
/// German (TrumpfName gives them in the language in use).
extern const Tabelle<std::string, 10> TrumpfNamen;
/// Number words 0..14: "einen", "einem", "zwei" .. "dreizehn", "vieren".
extern const std::array<std::string, 15> ZahlWorte;
/// The phrase files that name trump 1..4 (French) and 6..9 (German).
extern const Tabelle<std::string, 9> StimmNamen;

/// The number word after " mit " / " ohne " in the Skat-rule result text, in
/// the language in use.
std::string ZahlWortWaehlen(int n, bool mitSpitzen);

/// Display name of trump t (1..5) in card set 1 (French) or 2 (German), in the
/// language in use.
std::string TrumpfName(int kartensatz, int t);

} // namespace tarnolo
