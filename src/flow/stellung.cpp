/*
 * Turns a position text into a game state and options. Each line is split into words, and keyword
 * and slot lines fill the Leser's fields, each fact keeping the line it came from. Only after the
 * last line do the cross-line checks run, in a fixed order, so facts may stand in any line order.
 * setzen then writes the checked fields into a Spielstand. Every refusal is a StellungFehler
 * carrying a line number, and two free functions convert card short names both ways.
 */
#include "flow/stellung.h"

#include "options/optionen.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <map>
#include <sstream>
#include <vector>

namespace tarnolo {

// The colour prefix gives f 0..3 and the rank its index in raenge, so non-jacks become f*7 + index
// + 1 (1..28) and jacks 29 + f. For example, "HeA" gives 1*7 + 6 + 1 = 14 and "KrB" gives 32. Any
// other word, an empty one included, gives 0.
int KartenWertAusKuerzel(const std::string& k) {
    static const std::array<const char*, 4> farben = {"Ka", "He", "Pi", "Kr"};
    static const std::array<const char*, 7> raenge = {"7", "8", "9", "D", "K", "10", "A"};
    for (int f = 0; f < 4; ++f) {
        if (k.rfind(farben[static_cast<std::size_t>(f)], 0) != 0) {
            continue;
        }
        const std::string rang = k.substr(2);
        if (rang == "B") {
            return 29 + f;
        }
        const auto it = std::find(raenge.begin(), raenge.end(), rang);
        if (it != raenge.end()) {
            return f * 7 + static_cast<int>(it - raenge.begin()) + 1;
        }
    }
    return 0;
}

// This is the inverse of KartenWertAusKuerzel: 14 gives farben[13 / 7] = "He" plus raenge[13 % 7 +
// 1] = "A". The unused empty first entry of raenge absorbs the + 1.
std::string KartenKuerzel(int wert) {
    static const char* const farben[4] = {"Ka", "He", "Pi", "Kr"};
    static const char* const raenge[8] = {"", "7", "8", "9", "D", "K", "10", "A"};
    if (wert < 1 || wert > kKarten) {
        return "--";
    }
    if (wert >= 29) {
        return std::string(farben[wert - 29]) + "B";
    }
    return std::string(farben[(wert - 1) / 7]) + raenge[(wert - 1) % 7 + 1];
}

namespace {

/// A word of the file in quotes, its control characters written as \xNN so
/// that a message never carries them to the terminal.
std::string zitat(const std::string& wort) {
    // A tab byte becomes \x09 and DEL becomes \x7f, while bytes above 0x7f are copied unchanged.
    static const char* const ziffern = "0123456789abcdef";
    std::string text = "'";
    for (const char c : wort) {
        const auto b = static_cast<unsigned char>(c);
        if (b < 0x20 || b == 0x7f) {
            text += std::string("\\x") + ziffern[b >> 4] + ziffern[b & 0xf];
        } else {
            text += c;
        }
    }
    return text + "'";
}

struct SlotZeile {
    int wert = 0;
    int status = 0;
    int zeile = 0; // 0: the slot has no line
};

// Its fields accumulate and zeile_ is never reset, so one Leser reads one text through lesen().
class Leser {
public:
    explicit Leser(const std::string& text) : text_(text) {}
    Stellung lesen();

private:
    void zeileLesen(const std::string& zeile);
    void slotLesen(std::istringstream& in);
    void optionLesen(std::istringstream& in);
    int zahl(std::istringstream& in, int von, int bis, const char* was);
    /// A number in the range the option table gives the key.
    int optionsZahl(std::istringstream& in, std::string_view schluessel, const char* was);
    void einmal(const std::string& schluessel);
    [[noreturn]] void fehler(const std::string& was) const { throw StellungFehler(zeile_, was); }
    [[noreturn]] void fehler(int zeile, const std::string& was) const { throw StellungFehler(zeile, was); }

    void restAuffuellen();
    void slotsPruefen();
    void stapelPruefen(int unten);
    void stichPruefen();
    void zaehlerPruefen();
    void setzen();

    // This is held by reference, so the text must outlive the Leser; StellungLesen keeps it within
    // one expression.
    const std::string& text_;
    // This is the 1-based number of the line being read, and after the loop it is the line count.
    int zeile_ = 0;
    std::map<std::string, int> gesehen_; // keyword -> line
    std::array<SlotZeile, kKarten + 1> slots_{};
    std::vector<int> stich_;
    // trumpf_ 0 means no trump line. amzug_ 0 means no amzug line, and setzen fills it in.
    // stichzahl_ -1 means no stichzahl line, and zaehlerPruefen derives it.
    int trumpf_ = 0;
    int amzug_ = 0;
    int vorhand_ = 1;
    int stichzahl_ = -1;
    bool restWeg_ = false;
    std::array<int, 3> augen_{};
    std::array<int, 3> stiche_{};
    Spielstand st_;
    Optionen opt_;
};

// This keeps the line of a keyword's first use, and a second use throws, naming that first line.
void Leser::einmal(const std::string& schluessel) {
    if (gesehen_.count(schluessel) > 0) {
        fehler(zitat(schluessel) + " given twice (first in line " + std::to_string(gesehen_[schluessel]) + ")");
    }
    gesehen_[schluessel] = zeile_;
}

// The next whitespace word must be a whole integer within von..bis. "12abc" fails because stoi
// stops at ende 2 of 5. A value too large for int makes stoi throw, and setting ende to 0 raises
// the same error.
int Leser::zahl(std::istringstream& in, int von, int bis, const char* was) {
    std::string wort;
    if (!(in >> wort)) {
        fehler(std::string("missing ") + was);
    }
    std::size_t ende = 0;
    int n = 0;
    try {
        n = std::stoi(wort, &ende);
    } catch (const std::exception&) {
        ende = 0;
    }
    if (ende != wort.size() || n < von || n > bis) {
        fehler(std::string("bad ") + was + " " + zitat(wort) + " (expected " + std::to_string(von) + ".." +
               std::to_string(bis) + ")");
    }
    return n;
}

int Leser::optionsZahl(std::istringstream& in, std::string_view schluessel, const char* was) {
    const Bereich bereich = ZahlBereich(*OptionZuSchluessel(schluessel));
    return zahl(in, bereich.von, bereich.bis, was);
}

// Slot lines may repeat the keyword, so duplicates are caught per slot here instead of by einmal.
// A missing card or state word stays empty and is reported as unknown.
void Leser::slotLesen(std::istringstream& in) {
    const int slot = zahl(in, 1, kKarten, "slot");
    std::string karte;
    std::string status;
    in >> karte >> status;
    SlotZeile& z = slots_[static_cast<std::size_t>(slot)];
    if (z.zeile > 0) {
        fehler("slot " + std::to_string(slot) + " given twice (first in line " + std::to_string(z.zeile) + ")");
    }
    const int wert = KartenWertAusKuerzel(karte);
    if (wert == 0) {
        fehler("unknown card " + zitat(karte));
    }
    for (int s = 1; s <= kKarten; ++s) {
        const SlotZeile& andere = slots_[static_cast<std::size_t>(s)];
        if (andere.zeile > 0 && andere.wert == wert) {
            fehler("card " + karte + " lies twice (first in line " + std::to_string(andere.zeile) + ")");
        }
    }
    static const std::map<std::string, int> zustaende = {
        {"verdeckt", kVerdeckt}, {"offen", kOffen}, {"stich", kImStich}, {"weg", kWeg}};
    const auto it = zustaende.find(status);
    if (it == zustaende.end()) {
        fehler("unknown state " + zitat(status) + " (verdeckt, offen, stich or weg)");
    }
    // A nonzero zeile marks the slot as given for the duplicate scans and for slotsPruefen.
    z = {wert, it->second, zeile_};
}

// Any option key of the settings store, read in its form and range by the
// store's own table; a switch also takes the truth words True and False.
void Leser::optionLesen(std::istringstream& in) {
    std::string schluessel;
    std::string wert;
    in >> schluessel;
    // The value is the rest of the line after the key, with leading and trailing blanks dropped,
    // so it may contain spaces.
    std::getline(in >> std::ws, wert);
    while (!wert.empty() && std::isspace(static_cast<unsigned char>(wert.back()))) {
        wert.pop_back();
    }
    const Option* option = OptionZuSchluessel(schluessel);
    if (option == nullptr) {
        fehler("unknown option " + zitat(schluessel));
    }
    // Switches go through WahrheitswortLesen. Numbers are range-checked and passed on as their
    // normalized decimal text, and any other kind gets the raw text.
    if (const auto* schalter = std::get_if<bool& (*)(Optionen&)>(&option->feld)) {
        const auto an = WahrheitswortLesen(wert);
        if (!an) {
            fehler("option " + schluessel + ": " + zitat(wert) + " is no flag");
        }
        (*schalter)(opt_) = *an;
    } else if (std::holds_alternative<int& (*)(Optionen&)>(option->feld)) {
        std::istringstream zahlText(wert);
        const int n = optionsZahl(zahlText, schluessel, "option value");
        OptionLesen(opt_, *option, std::to_string(n));
        std::string rest;
        // A leftover word still fails the whole read, so the option stored just above never
        // reaches a caller.
        if (zahlText >> rest) {
            fehler("unexpected " + zitat(rest));
        }
    } else {
        OptionLesen(opt_, *option, wert);
    }
}

void Leser::zeileLesen(const std::string& roh) {
    // Everything from the first # is dropped, and a line left without words is skipped.
    std::istringstream in(roh.substr(0, roh.find('#')));
    std::string wort;
    if (!(in >> wort)) {
        return;
    }
    if (wort == "slot") {
        slotLesen(in);
        return;
    }
    if (wort == "option") {
        optionLesen(in);
        return;
    }
    // slot and option lines may repeat and have returned above. Every other word is registered
    // once here, even an unknown one, before its meaning is checked.
    einmal(wort);
    if (wort == "trumpf") {
        static const std::map<std::string, int> namen = {
            {"Karo", 1}, {"Herz", 2}, {"Pik", 3}, {"Kreuz", 4}, {"Grand", kGrand}};
        std::string name;
        in >> name;
        const auto it = namen.find(name);
        if (it == namen.end()) {
            fehler("unknown trump " + zitat(name) + " (Karo, Herz, Pik, Kreuz or Grand)");
        }
        trumpf_ = it->second;
    } else if (wort == "amzug") {
        amzug_ = zahl(in, 1, 2, "player");
    } else if (wort == "vorhand") {
        vorhand_ = zahl(in, 1, 2, "player");
    } else if (wort == "stichzahl") {
        stichzahl_ = zahl(in, 0, 16, "trick count");
    } else if (wort == "augen") {
        augen_[1] = zahl(in, 0, 120, "card points");
        augen_[2] = zahl(in, 0, 120, "card points");
        // Each count is range-checked alone, and the sum is checked too, so 70 and 60 are refused.
        if (augen_[1] + augen_[2] > 120) {
            fehler("more than 120 card points");
        }
    } else if (wort == "stiche") {
        stiche_[1] = zahl(in, 0, 16, "tricks");
        stiche_[2] = zahl(in, 0, 16, "tricks");
    } else if (wort == "stich") {
        int slot = 0;
        // Slot numbers are read until extraction fails, and a third one is refused. eof tells a
        // clean end from a non-number, so "stich 28 x" is refused.
        while (in >> slot) {
            if (slot < 1 || slot > kKarten || stich_.size() == 2) {
                fehler("the trick holds up to two slots 1..32");
            }
            stich_.push_back(slot);
        }
        if (!in.eof()) {
            fehler("the trick holds slot numbers only");
        }
    } else if (wort == "rest") {
        std::string zustand;
        in >> zustand;
        if (zustand != "weg") {
            fehler("only 'rest weg' is known, not " + zitat(zustand));
        }
        restWeg_ = true;
    } else if (wort == "staerke") {
        opt_.OptStaerke = optionsZahl(in, "Staerke", "strength");
    } else {
        fehler("unknown keyword " + zitat(wort));
    }
    std::string rest;
    if (in >> rest) {
        fehler("unexpected " + zitat(rest));
    }
}

// With "rest weg" the slots without a line take the cards without a line,
// in ascending order, as gone cards.
void Leser::restAuffuellen() {
    // liegt marks the card values already placed by slot lines. Index 0 is written by the empty
    // slots but never consulted.
    std::array<bool, kKarten + 1> liegt{};
    for (const SlotZeile& z : slots_) {
        liegt[static_cast<std::size_t>(z.wert)] = z.zeile > 0;
    }
    int wert = 1;
    // Empty slots take the unused values in ascending order. If cards 5 and 20 lack a line and
    // slots 31 and 32 are empty, slot 31 gets 5 and slot 32 gets 20.
    for (int s = 1; s <= kKarten; ++s) {
        SlotZeile& z = slots_[static_cast<std::size_t>(s)];
        if (z.zeile > 0) {
            continue;
        }
        while (liegt[static_cast<std::size_t>(wert)]) {
            ++wert;
        }
        liegt[static_cast<std::size_t>(wert)] = true;
        z = {wert, kWeg, gesehen_["rest"]};
    }
}

// This runs after restAuffuellen, so with rest weg no slot can be missing here.
void Leser::slotsPruefen() {
    for (int s = 1; s <= kKarten; ++s) {
        if (slots_[static_cast<std::size_t>(s)].zeile == 0) {
            fehler("slot " + std::to_string(s) + " is missing");
        }
    }
}

// The upper card lies on the lower one until it has gone; only then is the
// lower card turned up.
void Leser::stapelPruefen(int unten) {
    // Slot n and slot n + 16 form one pile, with n the lower card and n + 16 the upper.
    const SlotZeile& u = slots_[static_cast<std::size_t>(unten)];
    const SlotZeile& o = slots_[static_cast<std::size_t>(unten + 16)];
    const std::string paar = "slots " + std::to_string(unten) + " and " + std::to_string(unten + 16);
    // Upper cards lie covered only while the forehand is still naming trump.
    if (o.status == kVerdeckt && trumpf_ != 0) {
        fehler(o.zeile, "slot " + std::to_string(unten + 16) + ": an upper card is never covered once trump is named");
    }
    // While the upper card has not gone, the lower card must be covered, and once it has gone the
    // lower card must not be. For example, slot 5 offen with slot 21 offen is refused, reported at
    // the later of the two lines.
    if (o.status != kWeg && u.status != kVerdeckt) {
        fehler(std::max(u.zeile, o.zeile), paar + ": the lower card shows while the upper card lies on it");
    }
    if (o.status == kWeg && u.status == kVerdeckt) {
        fehler(std::max(u.zeile, o.zeile), paar + ": the lower card is still covered after the upper card has gone");
    }
}

void Leser::stichPruefen() {
    // Without a stich line, errors point to the last line read.
    const int zeile = gesehen_.count("stich") > 0 ? gesehen_["stich"] : zeile_;
    for (const int slot : stich_) {
        if (slots_[static_cast<std::size_t>(slot)].status != kImStich) {
            fehler(zeile, "trick slot " + std::to_string(slot) + " is not in state stich");
        }
    }
    for (int s = 1; s <= kKarten; ++s) {
        const SlotZeile& z = slots_[static_cast<std::size_t>(s)];
        if (z.status == kImStich && std::find(stich_.begin(), stich_.end(), s) == stich_.end()) {
            fehler(z.zeile, "slot " + std::to_string(s) + " is in state stich but not in the trick");
        }
    }
    // The owner check comes first, so two cards of one player get that message before the general
    // refusal of a two-card trick.
    if (stich_.size() == 2 && BesitzerVonSlot(stich_[0]) == BesitzerVonSlot(stich_[1])) {
        fehler(zeile, "both trick cards belong to one player");
    }
    if (stich_.size() == 2) {
        fehler(zeile, "a complete trick is collected before anyone moves: the trick holds one slot at most");
    }
    if (stich_.size() == 1 && amzug_ == BesitzerVonSlot(stich_[0])) {
        fehler(gesehen_["amzug"], "the player who led is to move again");
    }
}

// Every completed trick took one card of each player.
void Leser::zaehlerPruefen() {
    std::array<int, 3> weg{};
    for (int s = 1; s <= kKarten; ++s) {
        weg[static_cast<std::size_t>(BesitzerVonSlot(s))] += slots_[static_cast<std::size_t>(s)].status == kWeg;
    }
    if (weg[1] != weg[2]) {
        fehler("player 1 has " + std::to_string(weg[1]) + " gone cards, player 2 " + std::to_string(weg[2]));
    }
    // Without a stichzahl line, the count is derived, so 7 gone cards each give stichzahl 7. A
    // given count must match it.
    if (stichzahl_ < 0) {
        stichzahl_ = weg[1];
    } else if (stichzahl_ != weg[1]) {
        fehler(gesehen_["stichzahl"],
               std::to_string(stichzahl_) + " tricks, but each player has " + std::to_string(weg[1]) + " gone cards");
    }
    // This checks against the derived count as well, and only when a stiche line exists.
    if (gesehen_.count("stiche") > 0 && stiche_[1] + stiche_[2] != stichzahl_) {
        fehler(gesehen_["stiche"], "the tricks taken do not add up to the trick count");
    }
}

void Leser::setzen() {
    Spielstand& s = st_;
    for (int slot = 1; slot <= kKarten; ++slot) {
        s.KartenWert[slot] = slots_[static_cast<std::size_t>(slot)].wert;
        s.KartenStatus[slot] = slots_[static_cast<std::size_t>(slot)].status;
    }
    BesitzerSetzen(s);
    KartenwerteSetzen(s);
    s.Trumpf = trumpf_;
    if (trumpf_ > 0) {
        BubenZuTrumpf(s);
    }
    s.Vorhand = vorhand_;
    s.Geber = anderer(vorhand_);
    s.StichZahl = stichzahl_;
    for (int p = 1; p <= 2; ++p) {
        s.Augen[p] = augen_[static_cast<std::size_t>(p)];
        s.Stiche[p] = stiche_[static_cast<std::size_t>(p)];
    }
    s.KartenImStich = static_cast<int>(stich_.size());
    for (std::size_t i = 0; i < stich_.size(); ++i) {
        s.Stich[static_cast<int>(i) + 1] = stich_[i];
    }
    // With a card led, the leader, the led colour and whether the last card came from an upper
    // slot (above 16) are taken from the trick. KartenBesitzer and KartenFarbe are read only after
    // BesitzerSetzen and KartenwerteSetzen ran.
    if (!stich_.empty()) {
        s.Ausspieler = s.KartenBesitzer[stich_[0]];
        s.AngespielteFarbe = s.KartenFarbe[stich_[0]];
        s.ObereKarteGespielt = stich_.back() > 16;
    }
    if (amzug_ == 0) {
        // The default mover is the other player when one card was led, and forehand otherwise.
        amzug_ = stich_.size() == 1 ? anderer(s.Ausspieler) : vorhand_;
    }
    s.SpielerAmZug = amzug_;
    s.PartieStatus = PartieZustand::Laeuft;
    s.SpielNr = 1;
    OffeneKartenMerken(s);
}

Stellung Leser::lesen() {
    // An editor may put a byte order mark before the first line.
    const std::string_view bom = "\xEF\xBB\xBF";
    std::istringstream in(text_.rfind(bom, 0) == 0 ? text_.substr(bom.size()) : text_);
    std::string zeile;
    while (std::getline(in, zeile)) {
        ++zeile_;
        zeileLesen(zeile);
    }
    // restAuffuellen must precede slotsPruefen so the slots are complete. zaehlerPruefen must
    // precede setzen, which uses the derived stichzahl_.
    if (restWeg_) {
        restAuffuellen();
    }
    slotsPruefen();
    for (int unten = 1; unten <= 16; ++unten) {
        stapelPruefen(unten);
    }
    stichPruefen();
    zaehlerPruefen();
    setzen();
    return {st_, opt_};
}

} // namespace

Stellung StellungLesen(const std::string& text) {
    return Leser(text).lesen();
}

} // namespace tarnolo
