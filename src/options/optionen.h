#pragma once
// The options in force and the vocabulary of the per-user settings store:
// every option key with its stored form, its default and the field of the
// options that holds it, declared once. Loading and saving walk this one
// table; the four keys of the running match stand beside it.

#include "model/tabelle.h"
#include "options/speicherport.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace tarnolo {

/// How a value is written as text in the store.
enum class Form {
    Text,          ///< stored unchanged
    Zahl16,        ///< signed 16-bit decimal
    Zahl32,        ///< signed 32-bit decimal
    Flagge,        ///< -1 on, 0 off
    Wahrheitswort, ///< True / False; read also in any case and as a number
};

/// The options in force, each as the settings store names it after "Opt".
struct Optionen {
    Tabelle<std::string, 2> SpielerName;
    int OptAnfang = 3;
    int OptStaerke = 2;
    int OptPunkte = 30;
    bool OptSchneider = true;
    bool OptSchwarz = true;
    bool OptRemis = true;
    bool OptSkatregeln = false;
    bool OptSoPuGrand = false;
    bool OptGrand = true;
    bool OptTon = true;
    bool OptSprache = true;
    bool OptAnimation = true;
    int OptAnimationstempo = 1;
    bool OptAugen = true;
    bool OptTastatur = false;
    bool OptOK = false;
    int OptKartensatz = 1;
    int OptRueckseite = 2;
    bool OptRuecksZufall = true;
    bool OptWillkommen = true;
    bool OptKartenGross = true;     ///< cards grow with the window
    bool OptZuruecknehmen = false;  ///< the human may take back his last card
    int OptOberflaechensprache = 0; ///< 0 follow the desktop, 1 German, 2 English

    Optionen();
};

/// The field of the options that holds an option while the program runs.
using OptionsFeld = std::variant<std::string& (*)(Optionen&), int& (*)(Optionen&), bool& (*)(Optionen&)>;

struct Option {
    std::string_view schluessel;
    Form form;
    std::string_view vorgabe; ///< the default, as it would be stored
    OptionsFeld feld;
    int kleinster = 0; ///< the range a number must lie in to be taken; outside it
    int groesster = 0; ///< the default applies (both 0: the form's own range);
                       ///< for a text: its longest length in characters (0: any)
};

/// The longest match the options allow, in points.
inline constexpr int kHoechstePartielaenge = 999999;
/// The longest a player's name may be, in characters (as the options dialog
/// lets it be typed).
inline constexpr int kNamensLaenge = 13;

/// The 25 option keys in the order in which they are saved: the 22 of the
/// game's first release, then "KartenGross", "Zuruecknehmen" and
/// "Oberflaechensprache".
extern const std::array<Option, 25> kOptionen;

/// The keys in the order in which they are loaded, in two runs (the first
/// release unmuted the sound between them).
extern const std::array<std::string_view, 10> kLadeFolge1;
extern const std::array<std::string_view, 15> kLadeFolge2;

/// The option of a key; nullptr for a key outside the table.
const Option* OptionZuSchluessel(std::string_view schluessel);

/// The numbers a number option takes: its own range, or its form's.
struct Bereich {
    int von = 0;
    int bis = 0;
};
Bereich ZahlBereich(const Option& option);

// Reading one stored text in a form; nothing when the text is not a valid
// value of that form.
std::optional<int> Zahl16Lesen(std::string_view text);
std::optional<int> Zahl32Lesen(std::string_view text);
std::optional<bool> FlaggeLesen(std::string_view text);
std::optional<bool> WahrheitswortLesen(std::string_view text);

/// Sets the option's field from a text in the key's form and range (a text
/// that is too long is cut to its length); false, and the field is left as it
/// was, when the text is no value of the option.
bool OptionLesen(Optionen& opt, const Option& option, std::string_view text);
/// Sets the option's field from a stored text; a text that cannot be read in
/// the key's form, or a number outside the option's range, gives the default.
void OptionSetzen(Optionen& opt, const Option& option, std::string_view text);
/// The option's field as it is stored.
std::string OptionAlsText(const Optionen& opt, const Option& option);

/// Reads every option key in the load order and, when the platform has no
/// wave output, turns the voice off (the store keeps its value until the
/// next save).
void EinstellungenLaden(Optionen& opt, const SpeicherPort& speicher, bool waveAusgabe);
/// Turns the voice off when the platform has no wave output; the store keeps
/// its value until the next save. Part of loading the options, and called
/// again by a program that asks for the wave output only later.
void SpracheOhneWaveAusgabe(Optionen& opt, bool waveAusgabe);
/// Writes all option keys, changed or not.
void EinstellungenSpeichern(const Optionen& opt, SpeicherPort& speicher);

/// The running match as stored after every game.
struct GespeichertePartie {
    int punkte1 = 0;
    int punkte2 = 0;
    int spielNr = 0;
    int vorhand = 0; ///< forehand of the last finished game
    bool operator==(const GespeichertePartie&) const = default;
};

/// Writes "Punkte1", "Punkte2", "SpielNr" and "Vorhand" and syncs them to
/// disk at once, so that a crash right after a game loses nothing. False when
/// the store could not be written.
bool PartieSpeichern(SpeicherPort& speicher, const GespeichertePartie& partie);
/// The stored match as its keys read; missing or unreadable keys read 0.
GespeichertePartie PartieLesen(const SpeicherPort& speicher);

/// The most games a stored match may count. Every game brings the players
/// two points or more together, so a match lasts at most as many games as
/// its length before its decision games; twice the longest match leaves room
/// for those and keeps the count far from overflowing.
inline constexpr int kHoechsteSpielNr = 2 * kHoechstePartielaenge;

/// True when the stored match can be continued in a match of `optPunkte`
/// points: no value negative or beyond what games can bring, and the match
/// not won yet (a tie at or above the length still awaits its decision
/// game). The empty store (all 0) is a match before its first game.
bool PartieFortsetzbar(const GespeichertePartie& partie, int optPunkte);
/// True when every key of the stored match is missing (or empty) or holds a
/// number of its form; false when one holds anything else.
bool PartieLesbar(const SpeicherPort& speicher);
/// The match that continuing resumes: the stored one when every key can be
/// read and the match can be continued, otherwise a new one (every key at
/// its default).
GespeichertePartie FortzusetzendePartie(const SpeicherPort& speicher, int optPunkte);

} // namespace tarnolo
