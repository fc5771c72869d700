#pragma once
// What a screen reader says about the table: the names of the cards as the
// card set calls them, where a card lies and whose it is, and the short
// messages that go with a move. Plain texts; the window hands them on.

#include "flow/ports.h"
#include "model/spielstand.h"
#include "model/uebersetzen.h"

#include <string>

namespace tarnolo {

/// The name of card value 1..32 in card set 1 (French) or 2 (German):
/// "Herz Dame", "Rot Ober", "Kreuz Bube", "Eicheln Unter", "Karo 7". Empty
/// outside 1..32.
std::string KartenName(int wert, int kartensatz);

/// What a card control showing `bild` is called: the card's name, "verdeckte
/// Karte" for a back, "leer" for the empty picture.
std::string BildName(const Bild& bild, int kartensatz);

/// Whose pile 1..16 is and which of its owner's eight it is: "Dein Stapel 3"
/// for the human's, "Stapel 3 von <computer>" for the computer's.
std::string StapelText(int stapel, const std::string& computerName);

/// How table slot 1..32 lies: "offen" or "verdeckt", the upper or the lower
/// card, and its pile: "offen, obere Karte, Dein Stapel 3".
std::string SlotBeschreibung(int slot, bool offen, const std::string& computerName);

/// The played-card place of player 1 or 2.
std::string AblageBeschreibung(int spieler, const std::string& computerName);

/// "Deine Karte" or "<computer>'s Karte", as the last-trick window labels them.
std::string KarteVon(int spieler, const std::string& computerName);

/// The message when a card is played: "Deine Karte: Herz Dame".
std::string AnsageKarte(int spieler, int wert, int kartensatz, const std::string& computerName);

/// Who won the last trick: "Stich ging an Dich." or "Stich ging an <computer>.".
std::string StichGingAn(int gewinner, const std::string& computerName);

/// The slot of pile 1..16 whose card lies on top and shows: the upper card
/// while it is on the table, else the lower one; 0 when both have gone or
/// lie in the trick.
int ObersteKarte(const Spielstand& st, int stapel);

// In German; shown through Uebersetzen("Vorlesen", ...).
inline constexpr const char* kVerdeckteKarte = TARNOLO_TEXT("Vorlesen", "verdeckte Karte");
inline constexpr const char* kLeererPlatz = TARNOLO_TEXT("Vorlesen", "leer");
inline constexpr const char* kLeererStapel = TARNOLO_TEXT("Vorlesen", "leerer Stapel");

} // namespace tarnolo
