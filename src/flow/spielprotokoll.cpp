/*
 * Writes a game record as line-based text and reads it back with checks. Leser handles one line at
 * a time: a header carrying the version, keyword lines for the deal number, game number, points,
 * forehand, optional marks and options, the 32 card abbreviations, the trump, one zug line per
 * card played, and an optional abgekuerzt end mark. As soon as trump is read it builds the
 * starting table, then plays each zug line on it, so a card the rules forbid is refused at its own
 * line. Every error throws ProtokollFehler with that line's number. ZugAusfuehren and
 * ProtokollTisch play moves on a Spielstand without any display, and OhneLetztenMenschenzug cuts a
 * record back for taking a card back.
 */
#include "flow/spielprotokoll.h"

#include "flow/maskierung.h"

#include "flow/stellung.h"
#include "model/mischen.h"
#include "model/regeln.h"
#include "model/uebersetzen.h"
#include "model/zufall.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <optional>
#include <set>
#include <sstream>
#include <string_view>

namespace tarnolo {

namespace {

constexpr std::string_view kKopf = "Tarnolo-Spiel ";
// A word's index is the trump's number. The empty word at 0 is never written, and trumpfLesen
// searches from index 1, so it never matches.
constexpr std::array<const char*, 6> kTrumpfWoerter = {"", "Karo", "Herz", "Pik", "Kreuz", "Grand"};
// A word's index is the Herkunft value, through the casts in both directions.
constexpr std::array<const char*, 4> kHerkunftWoerter = {"mensch", "tip", "automatik", "computer"};

/// A word of the record in quotes for a message, control characters as %XX.
std::string zitat(std::string_view wort) {
    // The word is cut to 40 characters before masking, so a long word cannot swell the message.
    return Einsetzen(Uebersetzen("Protokoll", "„%1“"), {ProzentMaskieren(wort.substr(0, 40))});
}

/// The table at the start of play: the deal, lower cards covered, upper open.
Spielstand anfangsTisch(const Spielprotokoll& p) {
    Spielstand st;
    st.Blattnummer = p.blattnummer;
    st.KartenWert = p.karten;
    BesitzerSetzen(st);
    KartenwerteSetzen(st);
    for (int slot = 1; slot <= kKarten; ++slot) {
        st.KartenStatus[slot] = slot <= 16 ? kVerdeckt : kOffen;
    }
    st.Vorhand = p.vorhand;
    st.Geber = anderer(p.vorhand);
    st.SpielerAmZug = p.vorhand;
    st.Trumpf = p.trumpf;
    if (p.trumpf != 0) {
        BubenZuTrumpf(st);
    }
    st.SpielNr = p.spielNr;
    st.Punkte[1] = p.punkte1;
    st.Punkte[2] = p.punkte2;
    return st;
}

/// Why the card in `slot` may not be played now; empty when it may.
std::string zugFehler(const Spielstand& st, const ProtokollZug& zug) {
    if (st.StichZahl >= 16) {
        return Uebersetzen("Protokoll", "das Spiel ist schon zu Ende");
    }
    if (zug.slot < 1 || zug.slot > kKarten) {
        return Einsetzen(Uebersetzen("Protokoll", "kein Platz: %1"), {std::to_string(zug.slot)});
    }
    if (st.KartenStatus[zug.slot] != kOffen) {
        return Einsetzen(Uebersetzen("Protokoll", "auf Platz %1 liegt keine offene Karte"), {std::to_string(zug.slot)});
    }
    if (st.KartenBesitzer[zug.slot] != st.SpielerAmZug) {
        return Einsetzen(Uebersetzen("Protokoll", "Platz %1 gehört nicht dem Spieler am Zug"),
                         {std::to_string(zug.slot)});
    }
    // A card chosen by the computer must be played by the computer. Human, tip and automatic
    // choices belong to the human: a computer choice while the human is to move is refused.
    if ((zug.herkunft == Herkunft::Computer) != (st.SpielerAmZug == kComputer)) {
        return Uebersetzen("Protokoll", "wer die Karte wählte, passt nicht zum Spieler am Zug");
    }
    if (MussBedienenMit(st, zug.slot)) {
        return Einsetzen(Uebersetzen("Protokoll", "die Karte auf Platz %1 bedient nicht"), {std::to_string(zug.slot)});
    }
    return {};
}

// Reads one record, holding a reference to the text, which must outlive the reader. gesehen_ holds
// the one-time keywords, optionen_ the option keys, and tisch_ the table the moves are checked and
// played on.
class Leser {
public:
    explicit Leser(const std::string& text) : text_(text) {}

    Spielprotokoll lesen() {
        std::istringstream zeilen(text_);
        std::string zeile;
        while (std::getline(zeilen, zeile)) {
            ++nr_;
            // A trailing CR is dropped, so CRLF text reads the same as LF text.
            if (!zeile.empty() && zeile.back() == '\r') {
                zeile.pop_back();
            }
            zeileLesen(zeile);
        }
        if (!kopfGelesen_) {
            fehler(Uebersetzen("Protokoll", "der Text ist kein Spielprotokoll"));
        }
        // Trump and moves are optional, so a record of a game not yet begun is valid.
        for (const char* pflicht : {"blatt", "spiel", "punkte", "vorhand", "karten"}) {
            if (gesehen_.count(pflicht) == 0) {
                fehler(Einsetzen(Uebersetzen("Protokoll", "die Zeile %1 fehlt"), {zitat(pflicht)}));
            }
        }
        return p_;
    }

private:
    [[noreturn]] void fehler(const std::string& was) const { throw ProtokollFehler(nr_, was); }

    long zahl(std::string_view wort, long von, long bis) const {
        long wert = 0;
        // The whole word must be consumed: "12x" fails, and so does "+5", since from_chars takes
        // no plus sign.
        const auto [ende, fc] = std::from_chars(wort.data(), wort.data() + wort.size(), wert);
        if (fc != std::errc() || ende != wort.data() + wort.size() || wert < von || wert > bis) {
            fehler(Einsetzen(Uebersetzen("Protokoll", "keine Zahl von %1 bis %2: %3"),
                             {std::to_string(von), std::to_string(bis), zitat(wort)}));
        }
        return wert;
    }

    // Splits only on the blank character: runs of blanks collapse, and tabs stay inside words.
    static std::vector<std::string_view> woerter(std::string_view zeile) {
        std::vector<std::string_view> teile;
        while (!zeile.empty()) {
            const auto anfang = zeile.find_first_not_of(' ');
            if (anfang == std::string_view::npos) {
                break;
            }
            zeile.remove_prefix(anfang);
            const auto ende = std::min(zeile.find(' '), zeile.size());
            teile.push_back(zeile.substr(0, ende));
            zeile.remove_prefix(ende);
        }
        return teile;
    }

    void anzahl(const std::vector<std::string_view>& w, std::size_t n) const {
        if (w.size() != n) {
            // n counts the keyword too, so the message names n-1 values.
            fehler(Einsetzen(Uebersetzen("Protokoll", "die Zeile %1 nimmt %2 Angaben"),
                             {zitat(w[0]), std::to_string(n - 1)}));
        }
    }

    void zeileLesen(const std::string& zeile) {
        // The first line is always the header, even when empty.
        if (nr_ == 1) {
            kopfLesen(zeile);
            return;
        }
        if (zeile.empty()) {
            return;
        }
        const auto w = woerter(zeile);
        if (w.empty()) {
            return;
        }
        const std::string wort(w[0]);
        if (p_.abgekuerzt) {
            fehler(Einsetzen(Uebersetzen("Protokoll", "nach %1 folgt nichts mehr"), {zitat("abgekuerzt")}));
        }
        // Options and moves may repeat; any other keyword may stand only once.
        if (wort != "option" && wort != "zug" && !gesehen_.insert(wort).second) {
            fehler(Einsetzen(Uebersetzen("Protokoll", "die Zeile %1 steht zweimal da"), {zitat(wort)}));
        }
        if (wort == "blatt") {
            anzahl(w, 2);
            p_.blattnummer = static_cast<std::uint32_t>(zahl(w[1], 1, kHoechsteBlattnummer));
        } else if (wort == "spiel") {
            anzahl(w, 2);
            p_.spielNr = static_cast<int>(zahl(w[1], 1, kHoechsteSpielNr));
        } else if (wort == "punkte") {
            anzahl(w, 3);
            p_.punkte1 = static_cast<int>(zahl(w[1], 0, 2 * kHoechstePartielaenge));
            p_.punkte2 = static_cast<int>(zahl(w[2], 0, 2 * kHoechstePartielaenge));
        } else if (wort == "vorhand") {
            anzahl(w, 2);
            p_.vorhand = static_cast<int>(zahl(w[1], 1, 2));
        } else if (wort == "option") {
            optionLesen(zeile);
        } else if (wort == "karten") {
            kartenLesen(w);
        } else if (wort == "trumpf") {
            trumpfLesen(w);
        } else if (wort == "zug") {
            zugLesen(w);
        } else if (wort == "wiederholung") {
            anzahl(w, 1);
            p_.wiederholung = true;
        } else if (wort == "zurueckgenommen") {
            anzahl(w, 1);
            p_.zurueckgenommen = true;
        } else if (wort == "abgekuerzt") {
            anzahl(w, 1);
            abkuerzenLesen();
        } else {
            fehler(Einsetzen(Uebersetzen("Protokoll", "unbekannte Zeile %1"), {zitat(wort)}));
        }
    }

    void kopfLesen(const std::string& zeile) {
        // The line must start with kKopf, and the rest must be exactly the version number.
        if (zeile.rfind(kKopf, 0) != 0) {
            fehler(Uebersetzen("Protokoll", "der Text ist kein Spielprotokoll"));
        }
        const std::string_view version = std::string_view(zeile).substr(kKopf.size());
        if (version != std::to_string(kProtokollVersion)) {
            fehler(
                Einsetzen(Uebersetzen("Protokoll", "ein Spielprotokoll einer anderen Version (%1)"), {zitat(version)}));
        }
        kopfGelesen_ = true;
    }

    void optionLesen(const std::string& zeile) {
        const auto w = woerter(zeile);
        if (w.size() < 2) {
            fehler(Einsetzen(Uebersetzen("Protokoll", "die Zeile %1 nennt keine Option"), {zitat("option")}));
        }
        const Option* option = OptionZuSchluessel(w[1]);
        if (option == nullptr) {
            fehler(Einsetzen(Uebersetzen("Protokoll", "unbekannte Option %1"), {zitat(w[1])}));
        }
        if (!optionen_.insert(std::string(w[1])).second) {
            fehler(Einsetzen(Uebersetzen("Protokoll", "die Option %1 steht zweimal da"), {zitat(w[1])}));
        }
        // The value is the rest of the line after one blank: a name may hold blanks.
        const std::size_t nachSchluessel = static_cast<std::size_t>(w[1].data() - zeile.data()) + w[1].size();
        const std::string_view rest =
            nachSchluessel < zeile.size() ? std::string_view(zeile).substr(nachSchluessel + 1) : std::string_view();
        const auto wert = ProzentEntmaskieren(rest);
        if (!wert || !OptionLesen(p_.optionen, *option, *wert)) {
            fehler(Einsetzen(Uebersetzen("Protokoll", "kein Wert der Option %1: %2"), {zitat(w[1]), zitat(rest)}));
        }
    }

    void kartenLesen(const std::vector<std::string_view>& w) {
        anzahl(w, kKarten + 1);
        // The cards are checked against the deal of the number read before; an unknown
        // abbreviation yields 0.
        if (gesehen_.count("blatt") == 0) {
            fehler(Uebersetzen("Protokoll", "die Karten stehen vor der Blattnummer"));
        }
        for (int slot = 1; slot <= kKarten; ++slot) {
            const std::string kuerzel(w[static_cast<std::size_t>(slot)]);
            const int wert = KartenWertAusKuerzel(kuerzel);
            if (wert == 0) {
                fehler(Einsetzen(Uebersetzen("Protokoll", "unbekannte Karte %1"), {zitat(kuerzel)}));
            }
            p_.karten[slot] = wert;
        }
        // The deal follows from the number alone; cards that do not are a
        // record of another program or a changed one.
        const SlotTabelle gegeben = GemischteKarten(p_.blattnummer);
        for (int slot = 1; slot <= kKarten; ++slot) {
            if (p_.karten[slot] != gegeben[slot]) {
                fehler(Einsetzen(Uebersetzen("Protokoll", "die Karten sind nicht das Blatt Nr. %1 (Platz %2)"),
                                 {std::to_string(p_.blattnummer), std::to_string(slot)}));
            }
        }
    }

    void trumpfLesen(const std::vector<std::string_view>& w) {
        anzahl(w, 2);
        // The starting table is built here from the cards and forehand, so both must come before.
        if (gesehen_.count("karten") == 0 || gesehen_.count("vorhand") == 0) {
            fehler(Uebersetzen("Protokoll", "der Trumpf steht vor den Karten oder der Vorhand"));
        }
        const auto it = std::find(kTrumpfWoerter.begin() + 1, kTrumpfWoerter.end(), w[1]);
        if (it == kTrumpfWoerter.end()) {
            fehler(Einsetzen(Uebersetzen("Protokoll", "unbekannter Trumpf %1"), {zitat(w[1])}));
        }
        p_.trumpf = static_cast<int>(it - kTrumpfWoerter.begin());
        // The starting table is built here, so every zug line after it is checked against the
        // table as it stands.
        tisch_ = anfangsTisch(p_);
    }

    void zugLesen(const std::vector<std::string_view>& w) {
        anzahl(w, 3);
        if (p_.trumpf == 0) {
            fehler(Uebersetzen("Protokoll", "ein Zug vor dem Trumpf"));
        }
        const auto it = std::find(kHerkunftWoerter.begin(), kHerkunftWoerter.end(), w[2]);
        if (it == kHerkunftWoerter.end()) {
            fehler(Einsetzen(Uebersetzen("Protokoll", "unbekannte Herkunft %1"), {zitat(w[2])}));
        }
        const ProtokollZug zug{static_cast<int>(zahl(w[1], 1, kKarten)),
                               static_cast<Herkunft>(it - kHerkunftWoerter.begin())};
        if (const std::string warum = zugFehler(tisch_, zug); !warum.empty()) {
            fehler(Einsetzen(Uebersetzen("Protokoll", "regelwidriger Zug: %1"), {warum}));
        }
        ZugAusfuehren(tisch_, zug.slot);
        p_.zuege.push_back(zug);
    }

    void abkuerzenLesen() {
        // The end mark is accepted only at a trick's start with the human to move and the game
        // unfinished.
        if (p_.trumpf == 0 || tisch_.StichZahl >= 16 || tisch_.SpielerAmZug != kMensch || tisch_.KartenImStich != 0) {
            fehler(Uebersetzen("Protokoll", "abgekürzt werden kann nur, wenn der Mensch einen Stich beginnt"));
        }
        p_.abgekuerzt = true;
    }

    const std::string& text_;
    int nr_ = 0;
    bool kopfGelesen_ = false;
    Spielprotokoll p_;
    Spielstand tisch_;
    std::set<std::string> gesehen_;
    std::set<std::string> optionen_;
};

} // namespace

std::string ProtokollText(const Spielprotokoll& p) {
    std::ostringstream aus;
    aus << kKopf << kProtokollVersion << '\n';
    aus << "blatt " << p.blattnummer << '\n';
    aus << "spiel " << p.spielNr << '\n';
    aus << "punkte " << p.punkte1 << ' ' << p.punkte2 << '\n';
    // The lines come out in the order the reader demands: blatt before karten, karten and vorhand
    // before trumpf, and trumpf before the moves.
    aus << "vorhand " << p.vorhand << '\n';
    // Only set marks are written: a record without them is an ordinary game,
    // as every record written before the marks existed.
    if (p.wiederholung) {
        aus << "wiederholung\n";
    }
    if (p.zurueckgenommen) {
        aus << "zurueckgenommen\n";
    }
    // Every option is written each time, with its value masked so blanks and control characters
    // survive the round trip.
    for (const Option& option : kOptionen) {
        aus << "option " << option.schluessel << ' ' << ProzentMaskieren(OptionAlsText(p.optionen, option)) << '\n';
    }
    aus << "karten";
    for (int slot = 1; slot <= kKarten; ++slot) {
        aus << ' ' << KartenKuerzel(p.karten[slot]);
    }
    aus << '\n';
    if (p.trumpf != 0) {
        aus << "trumpf " << kTrumpfWoerter[static_cast<std::size_t>(p.trumpf)] << '\n';
    }
    for (const ProtokollZug& zug : p.zuege) {
        aus << "zug " << zug.slot << ' ' << kHerkunftWoerter[static_cast<std::size_t>(zug.herkunft)] << '\n';
    }
    if (p.abgekuerzt) {
        aus << "abgekuerzt\n";
    }
    return aus.str();
}

Spielprotokoll ProtokollLesen(const std::string& text) {
    return Leser(text).lesen();
}

// The same rule steps as stichAbschliessen without any display: when the second card lands, the
// winner gets the points and the trick, and freed lower cards are simply set open.
void ZugAusfuehren(Spielstand& st, int slot) {
    KarteInStichLegen(st, slot);
    if (st.KartenImStich < 2) {
        return;
    }
    const int w = StichSieger(st);
    st.Augen[w] += st.KartenAugen[st.Stich[1]] + st.KartenAugen[st.Stich[2]];
    ++st.Stiche[w];
    StichAbraeumen(st, w, [&st](int unten) { st.KartenStatus[unten] = kOffen; });
}

Spielstand ProtokollTisch(const Spielprotokoll& p, std::size_t zuege) {
    Spielstand st = anfangsTisch(p);
    // A move count above the recorded ones stops at the last move.
    for (std::size_t i = 0; i < std::min(zuege, p.zuege.size()); ++i) {
        ZugAusfuehren(st, p.zuege[i].slot);
    }
    return st;
}

// A finished record gives nothing back. Otherwise the last move not chosen by the computer goes,
// along with every move after it. For moves H C H C C the last H is at index 2, rend()-letzter is
// 3, and moves 2..4 are erased.
std::optional<Spielprotokoll> OhneLetztenMenschenzug(const Spielprotokoll& p) {
    if (ProtokollBeendet(p)) {
        return std::nullopt;
    }
    const auto letzter = std::find_if(p.zuege.rbegin(), p.zuege.rend(),
                                      [](const ProtokollZug& zug) { return zug.herkunft != Herkunft::Computer; });
    if (letzter == p.zuege.rend()) {
        return std::nullopt;
    }
    Spielprotokoll ohne = p;
    ohne.zuege.erase(ohne.zuege.begin() + (p.zuege.rend() - letzter - 1), ohne.zuege.end());
    ohne.zurueckgenommen = true;
    return ohne;
}

bool ProtokollBeendet(const Spielprotokoll& p) {
    // A record counts as ended once it carries the end mark or holds a move for every one of the
    // kKarten cards.
    return p.abgekuerzt || p.zuege.size() == static_cast<std::size_t>(kKarten);
}

} // namespace tarnolo
