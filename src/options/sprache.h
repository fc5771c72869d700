#pragma once

// The language of the user interface. German is the program's own language;
// every text is written in German and translated from it. The choice is
// stored as a number, so that a stored value outside the list falls back to
// following the desktop.

#include <string>
#include <string_view>
#include <vector>

namespace tarnolo {

enum class Sprache { Deutsch, Englisch };

/// The stored choice "Sprache der Oberfläche".
inline constexpr int kSpracheAutomatisch = 0;
inline constexpr int kSpracheDeutsch = 1;
inline constexpr int kSpracheEnglisch = 2;

/// The language in use: the one chosen, or with "Automatisch" the desktop's:
/// German when its first interface language is German (any region), English
/// otherwise. `desktopSprachen` are BCP 47 names as the desktop lists them,
/// the preferred first ("de-AT", "en-US", "C").
Sprache SpracheWaehlen(int wahl, const std::vector<std::string>& desktopSprachen);

/// The language the program speaks while it runs: set once at its start,
/// before any window opens; German until then (the tests, the simulator).
void SpracheInGebrauchSetzen(Sprache sprache);
Sprache SpracheInGebrauch();

/// The two-letter code of a language: "de" or "en".
std::string_view SprachKuerzel(Sprache sprache);

} // namespace tarnolo
