/*
 * Reads, checks and writes the per-user settings through a SpeicherPort, driven by the table
 * kOptionen. Each entry pairs a key with a stored form, a default text, a range and an accessor
 * function. OptionLesen dispatches on the accessor's type, parses the text in the entry's form and
 * range, and writes the field only on success; OptionSetzen falls back to the default.
 * EinstellungenLaden walks both load orders and EinstellungenSpeichern writes every entry back in
 * table order. The four match keys bypass the table and are kept only when PartieLesbar and
 * PartieFortsetzbar both accept them.
 */
#include "options/optionen.h"

#include "model/bewertung.h"
#include "model/uebersetzen.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdint>
#include <limits>

namespace tarnolo {

namespace {

// Each instantiation is a function of its own, of type int&(Optionen&), bool&(Optionen&) or
// std::string&(Optionen&), that reaches one field through a member pointer. A table entry
// therefore stores a plain function pointer, and the variant alternative is chosen by its return
// type.
template <auto Feld> int& zahl(Optionen& o) {
    return o.*Feld;
}
template <auto Feld> bool& schalter(Optionen& o) {
    return o.*Feld;
}
template <int Spieler> std::string& name(Optionen& o) {
    return o.SpielerName[Spieler];
}

} // namespace

// The players' default names are the only defaults the user reads: they come
// in the language in use, while every other default is a stored value.
Optionen::Optionen() {
    SpielerName[1] = Uebersetzen("Optionen", "Anwender");
    SpielerName[2] = Uebersetzen("Optionen", "Computer");
}

// The save order. A number outside the range given last is as unusable as a
// garbled one: a forehand 7 or a card back 0 would index outside the tables
// and a speed 0 would divide by zero, so such values give the default. A name
// longer than the options dialog lets one type would push the buttons of the
// result windows off the screen; it is cut to that length.
const std::array<Option, 25> kOptionen = {{
    {"Spieler1", Form::Text, TARNOLO_TEXT("Optionen", "Anwender"), name<1>, 0, kNamensLaenge},
    {"Spieler2", Form::Text, TARNOLO_TEXT("Optionen", "Computer"), name<2>, 0, kNamensLaenge},
    {"Anfang", Form::Zahl16, "3", zahl<&Optionen::OptAnfang>, 1, 3},
    {"Staerke", Form::Zahl16, "2", zahl<&Optionen::OptStaerke>, 1, 3},
    {"Punkte", Form::Zahl32, "30", zahl<&Optionen::OptPunkte>, 1, kHoechstePartielaenge},
    {"Ton", Form::Flagge, "-1", schalter<&Optionen::OptTon>},
    {"Sprache", Form::Flagge, "-1", schalter<&Optionen::OptSprache>},
    {"Schneider", Form::Flagge, "-1", schalter<&Optionen::OptSchneider>},
    {"Schwarz", Form::Flagge, "-1", schalter<&Optionen::OptSchwarz>},
    {"Remis", Form::Flagge, "-1", schalter<&Optionen::OptRemis>},
    {"Skatregeln", Form::Flagge, "0", schalter<&Optionen::OptSkatregeln>},
    {"SoPuGrand", Form::Flagge, "0", schalter<&Optionen::OptSoPuGrand>},
    {"Grand", Form::Flagge, "-1", schalter<&Optionen::OptGrand>},
    {"OK", Form::Flagge, "0", schalter<&Optionen::OptOK>},
    {"Augen", Form::Flagge, "-1", schalter<&Optionen::OptAugen>},
    {"Tastatur", Form::Flagge, "0", schalter<&Optionen::OptTastatur>},
    {"Kartensatz", Form::Zahl16, "1", zahl<&Optionen::OptKartensatz>, 1, 2},
    {"Animation", Form::Wahrheitswort, "True", schalter<&Optionen::OptAnimation>},
    {"Animationstempo", Form::Zahl16, "1", zahl<&Optionen::OptAnimationstempo>, 1, 9},
    {"Willkommen", Form::Flagge, "-1", schalter<&Optionen::OptWillkommen>},
    {"RuecksZufall", Form::Wahrheitswort, "True", schalter<&Optionen::OptRuecksZufall>},
    {"Rueckseite", Form::Zahl16, "2", zahl<&Optionen::OptRueckseite>, 1, 8},
    {"KartenGross", Form::Wahrheitswort, "True", schalter<&Optionen::OptKartenGross>},
    {"Zuruecknehmen", Form::Wahrheitswort, "False", schalter<&Optionen::OptZuruecknehmen>},
    {"Oberflaechensprache", Form::Zahl16, "0", zahl<&Optionen::OptOberflaechensprache>, 0, 2},
}};

const std::array<std::string_view, 10> kLadeFolge1 = {"Spieler1",  "Spieler2",       "Anfang", "Staerke",
                                                      "Punkte",    "RuecksZufall",   "Ton",    "Sprache",
                                                      "Animation", "Animationstempo"};

const std::array<std::string_view, 15> kLadeFolge2 = {
    "Schneider", "Schwarz",  "Remis",      "Skatregeln", "SoPuGrand",   "Grand",         "Rueckseite",         "OK",
    "Augen",     "Tastatur", "Kartensatz", "Willkommen", "KartenGross", "Zuruecknehmen", "Oberflaechensprache"};

const Option* OptionZuSchluessel(std::string_view schluessel) {
    const auto it =
        std::find_if(kOptionen.begin(), kOptionen.end(), [&](const Option& o) { return o.schluessel == schluessel; });
    return it == kOptionen.end() ? nullptr : &*it;
}

Bereich ZahlBereich(const Option& option) {
    // Any nonzero bound marks a range of the option's own, so a range of exactly 0..0 cannot be
    // given: it reads as the form's range. Oberflaechensprache's 0..2 counts as its own because
    // its upper bound is 2.
    if (option.kleinster != 0 || option.groesster != 0) {
        return {option.kleinster, option.groesster};
    }
    if (option.form == Form::Zahl16) {
        return {std::numeric_limits<std::int16_t>::min(), std::numeric_limits<std::int16_t>::max()};
    }
    return {std::numeric_limits<int>::min(), std::numeric_limits<int>::max()};
}

namespace {

std::string_view ohneRaender(std::string_view text) {
    // The cast to unsigned char keeps bytes above 127, as in UTF-8 text, valid arguments for
    // std::isspace.
    const auto leer = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    while (!text.empty() && leer(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && leer(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

/// A whole decimal number that fits `long long`, nothing else.
std::optional<long long> ganzzahl(std::string_view text) {
    text = ohneRaender(text);
    // std::from_chars accepts a leading '-' but not '+', so one '+' is removed first: " +12 "
    // parses as 12.
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
    }
    long long wert = 0;
    const auto [ende, fehler] = std::from_chars(text.data(), text.data() + text.size(), wert);
    // Empty text, a value beyond long long (result_out_of_range) and trailing characters such as
    // "12x" all give nothing.
    if (text.empty() || fehler != std::errc() || ende != text.data() + text.size()) {
        return std::nullopt;
    }
    return wert;
}

template <class T> std::optional<int> imBereich(std::string_view text) {
    const auto wert = ganzzahl(text);
    // Example: "40000" is a whole number but exceeds std::int16_t, so Zahl16Lesen rejects it.
    if (!wert || *wert < std::numeric_limits<T>::min() || *wert > std::numeric_limits<T>::max()) {
        return std::nullopt;
    }
    return static_cast<int>(*wert);
}

bool gleichOhneGross(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

/// Any number: only its being zero or not matters, however long it is.
std::optional<bool> zahlAlsWahrheit(std::string_view text) {
    text = ohneRaender(text);
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        text.remove_prefix(1);
    }
    const auto punkt = text.find('.');
    std::string_view ganz = text.substr(0, punkt);
    std::string_view bruch = punkt == std::string_view::npos ? std::string_view() : text.substr(punkt + 1);
    const auto ziffern = [](std::string_view t) {
        return std::all_of(t.begin(), t.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
    };
    // Only digits around at most one dot are taken: "." and "1e3" give nothing, and "1.2.3" fails
    // because its fraction holds a dot.
    if (ganz.size() + bruch.size() == 0 || !ziffern(ganz) || !ziffern(bruch)) {
        return std::nullopt;
    }
    const auto nichtNull = [](std::string_view t) { return t.find_first_not_of('0') != std::string_view::npos; };
    // Examples: "-0.00" reads false, while "0.5" and "0001" read true.
    return nichtNull(ganz) || nichtNull(bruch);
}

} // namespace

std::optional<int> Zahl16Lesen(std::string_view text) {
    return imBereich<std::int16_t>(text);
}

std::optional<int> Zahl32Lesen(std::string_view text) {
    return imBereich<std::int32_t>(text);
}

std::optional<bool> FlaggeLesen(std::string_view text) {
    const auto wert = Zahl16Lesen(text);
    // Only -1 and 0 are flags; "1" parses but gives nothing. An empty optional compares unequal to
    // both.
    if (wert == -1) {
        return true;
    }
    if (wert == 0) {
        return false;
    }
    return std::nullopt;
}

std::optional<bool> WahrheitswortLesen(std::string_view text) {
    const std::string_view wort = ohneRaender(text);
    if (gleichOhneGross(wort, "True")) {
        return true;
    }
    if (gleichOhneGross(wort, "False")) {
        return false;
    }
    return zahlAlsWahrheit(wort);
}

namespace {

std::optional<int> zahlInForm(const Option& option, std::string_view text) {
    // Every number form other than Zahl16 reads as 32-bit. A parsed value outside the entry's
    // range is dropped, as Anfang "7" is against 1..3.
    auto wert = option.form == Form::Zahl16 ? Zahl16Lesen(text) : Zahl32Lesen(text);
    const Bereich bereich = ZahlBereich(option);
    if (wert && (*wert < bereich.von || *wert > bereich.bis)) {
        wert.reset();
    }
    return wert;
}

std::optional<bool> schalterInForm(const Option& option, std::string_view text) {
    return option.form == Form::Flagge ? FlaggeLesen(text) : WahrheitswortLesen(text);
}

/// The text cut to `laenge` characters as the options dialog counts them
/// (UTF-16 units: a character beyond the basic plane counts two). A byte
/// that is no part of a well-formed sequence counts as a character of its
/// own, so that no text escapes the cut and no cut splits a character.
std::string_view aufLaenge(std::string_view text, int laenge) {
    const auto folgebyte = [&](std::size_t i) {
        return i < text.size() && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80;
    };
    int einheiten = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        const auto c = static_cast<unsigned char>(text[i]);
        // The lead byte sets the expected length: from 0xC0 two bytes, from 0xE0 three, from 0xF0
        // four, and from 0xF8 or for a stray continuation byte one. A sequence short of its
        // continuation bytes takes only those present: 0xE2 followed by 'a' counts as one
        // character of one byte.
        const std::size_t soll = c >= 0xF8 ? 1 : c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
        std::size_t n = 1;
        while (n < soll && folgebyte(i + n)) {
            ++n;
        }
        // Only four-byte sequences, the characters beyond the basic plane, take two units. Example
        // with laenge 13: twelve letters followed by a four-byte character would need 14 units, so
        // the cut falls before that character and the text keeps twelve.
        const int breite = n == 4 ? 2 : 1;
        if (einheiten + breite > laenge) {
            return text.substr(0, i);
        }
        einheiten += breite;
        i += n;
    }
    return text;
}

} // namespace

bool OptionLesen(Optionen& opt, const Option& option, std::string_view text) {
    struct Leser {
        Optionen& opt;
        const Option& option;
        std::string_view text;
        bool operator()(std::string& (*feld)(Optionen&)) const {
            feld(opt) = std::string(option.groesster > 0 ? aufLaenge(text, option.groesster) : text);
            return true;
        }
        bool operator()(int& (*feld)(Optionen&)) const {
            const auto wert = zahlInForm(option, text);
            if (wert) {
                feld(opt) = *wert;
            }
            return wert.has_value();
        }
        bool operator()(bool& (*feld)(Optionen&)) const {
            const auto wert = schalterInForm(option, text);
            if (wert) {
                feld(opt) = *wert;
            }
            return wert.has_value();
        }
    };
    // std::visit picks the overload by the accessor's type in option.feld; the form decides only
    // how the text is parsed, not which field is written.
    return std::visit(Leser{opt, option, text}, option.feld);
}

namespace {

/// The default as the user meets it: a name in the language in use.
std::string Vorgabe(const Option& option) {
    const std::string vorgabe(option.vorgabe);
    // Only names are translated. Number and flag defaults must still parse in their form, so they
    // are passed on as stored.
    return option.form == Form::Text ? Uebersetzen("Optionen", vorgabe.c_str()) : vorgabe;
}

} // namespace

void OptionSetzen(Optionen& opt, const Option& option, std::string_view text) {
    if (!OptionLesen(opt, option, text)) {
        // Every default in kOptionen lies within its own form and range, so this second read
        // always takes effect. A translated name default is cut to kNamensLaenge like any other
        // name.
        OptionLesen(opt, option, Vorgabe(option));
    }
}

std::string OptionAlsText(const Optionen& opt, const Option& option) {
    // The field accessors hand out writable references; here they are only read.
    struct Schreiber {
        Optionen& opt;
        const Option& option;
        std::string operator()(std::string& (*feld)(Optionen&)) const { return feld(opt); }
        std::string operator()(int& (*feld)(Optionen&)) const { return std::to_string(feld(opt)); }
        std::string operator()(bool& (*feld)(Optionen&)) const {
            // Each form is written as its reader expects, "True"/"False" or "-1"/"0", so saving
            // and then loading gives back the same values.
            if (option.form == Form::Wahrheitswort) {
                return feld(opt) ? "True" : "False";
            }
            return feld(opt) ? "-1" : "0";
        }
    };
    return std::visit(Schreiber{const_cast<Optionen&>(opt), option}, option.feld);
}

namespace {

void lesen(Optionen& opt, const SpeicherPort& speicher, std::string_view schluessel) {
    // Every key of both load orders is in kOptionen, so the lookup never returns nullptr here. A
    // key added to a load order must be added to the table as well.
    const Option& option = *OptionZuSchluessel(schluessel);
    // A missing key reads as the default text, which OptionSetzen then takes as it would a stored
    // one.
    const std::string text = speicher.lesen(std::string(option.schluessel), Vorgabe(option));
    OptionSetzen(opt, option, text);
}

} // namespace

void EinstellungenLaden(Optionen& opt, const SpeicherPort& speicher, bool waveAusgabe) {
    for (const auto schluessel : kLadeFolge1) {
        lesen(opt, speicher, schluessel);
    }
    for (const auto schluessel : kLadeFolge2) {
        lesen(opt, speicher, schluessel);
    }
    // Runs after both load orders, since reading "Sprache" would otherwise overwrite the
    // switched-off voice.
    SpracheOhneWaveAusgabe(opt, waveAusgabe);
}

void SpracheOhneWaveAusgabe(Optionen& opt, bool waveAusgabe) {
    if (!waveAusgabe) {
        opt.OptSprache = false;
    }
}

void EinstellungenSpeichern(const Optionen& opt, SpeicherPort& speicher) {
    for (const auto& option : kOptionen) {
        speicher.schreiben(std::string(option.schluessel), OptionAlsText(opt, option));
    }
}

bool PartieSpeichern(SpeicherPort& speicher, const GespeichertePartie& partie) {
    speicher.schreiben("Punkte1", std::to_string(partie.punkte1));
    speicher.schreiben("Punkte2", std::to_string(partie.punkte2));
    speicher.schreiben("SpielNr", std::to_string(partie.spielNr));
    speicher.schreiben("Vorhand", std::to_string(partie.vorhand));
    return speicher.synchronisieren();
}

GespeichertePartie PartieLesen(const SpeicherPort& speicher) {
    GespeichertePartie p;
    // A missing key reads "0" and an unreadable one falls back to 0 through value_or, so these
    // reads alone cannot tell garbage from a fresh store; PartieLesbar does that. Vorhand reads in
    // the 16-bit form.
    p.punkte1 = Zahl32Lesen(speicher.lesen("Punkte1", "0")).value_or(0);
    p.punkte2 = Zahl32Lesen(speicher.lesen("Punkte2", "0")).value_or(0);
    p.spielNr = Zahl32Lesen(speicher.lesen("SpielNr", "0")).value_or(0);
    p.vorhand = Zahl16Lesen(speicher.lesen("Vorhand", "0")).value_or(0);
    return p;
}

bool PartieFortsetzbar(const GespeichertePartie& partie, int optPunkte) {
    // No game brings more than kHoechsterSpielwert points, so a score can lie
    // at most that far beyond the match length; the sums cannot overflow.
    const long long grenze = static_cast<long long>(optPunkte) - 1 + kHoechsterSpielwert;
    const auto punkteImBereich = [grenze](int p) { return p >= 0 && p <= grenze; };
    // A match is won only when the leader has reached the length. At length 30, a score of 30:12
    // is won and cannot be continued, 31:31 is a tie awaiting its decision game, and 29:5 is still
    // running.
    const bool gewonnen = std::max(partie.punkte1, partie.punkte2) >= optPunkte && partie.punkte1 != partie.punkte2;
    // Vorhand 0 is the empty store before the first game; 1 or 2 is the forehand of a finished
    // game.
    return punkteImBereich(partie.punkte1) && punkteImBereich(partie.punkte2) && !gewonnen && partie.spielNr >= 0 &&
           partie.spielNr <= kHoechsteSpielNr && partie.vorhand >= 0 && partie.vorhand <= 2;
}

bool PartieLesbar(const SpeicherPort& speicher) {
    const auto lesbar = [&speicher](const char* schluessel, bool kurz) {
        const std::string text = speicher.lesen(schluessel, "");
        // An empty text counts as readable, because a missing key is a match not yet begun. "abc",
        // or a Vorhand beyond 16 bits, makes the whole match unreadable.
        return text.empty() || (kurz ? Zahl16Lesen(text) : Zahl32Lesen(text)).has_value();
    };
    return lesbar("Punkte1", false) && lesbar("Punkte2", false) && lesbar("SpielNr", false) && lesbar("Vorhand", true);
}

GespeichertePartie FortzusetzendePartie(const SpeicherPort& speicher, int optPunkte) {
    // A garbled key spoils the whole match: continuing game 8 at 0:0
    // because only the score could not be read would restore half of it.
    const GespeichertePartie partie = PartieLesen(speicher);
    // The store is read twice, once to parse and once to check; any refusal returns the all-zero
    // match.
    return PartieLesbar(speicher) && PartieFortsetzbar(partie, optPunkte) ? partie : GespeichertePartie{};
}

} // namespace tarnolo
