// The statistics' text: one fact per line, versioned by the first line.
//
//   Tarnolo-Statistik 1
//   zuletzt 123456789 4 10 6     the last game counted: deal, game, score before
//   partie 3 10 6 4 13 6         the last match counted: the store before and after its last game
//   fach normal 2 1 <numbers>    the counters of one group, in the order of jedeZahl
//   augen 70 50                  the card points of a recent game, oldest first
//   zeile 1 123456789 1 2 ...    a row of the score sheet
//   verlauf Tarnolo-Spiel%201%0A...  the record of the row above, as one word

#include "flow/maskierung.h"
#include "flow/statistik.h"
#include "model/uebersetzen.h"

#include <charconv>
#include <optional>
#include <sstream>

namespace tarnolo {

namespace {

// StatistikLesen refuses any text whose first line differs from this one.
constexpr const char* kKopf = "Tarnolo-Statistik 1";

/// Every number of the counters in a fixed order; reading and writing both
/// walk it, so the two cannot drift apart.
template <class Z, class F> void jedeZahl(Z& z, F&& f) {
    const auto ausgaenge = [&f](auto& a) {
        f(a.gewonnen);
        f(a.verloren);
        f(a.remis);
    };
    // Counted out, this is 3×3 + 5×3 + 4 + 1 + 3 + 4 + 2×4 = 44 numbers, which follow art,
    // strength and scheme on a fach line. A field left out here is neither written nor read. A
    // field inserted in the middle shifts every later position of the texts already kept.
    ausgaenge(z.spiele);
    ausgaenge(z.alsVorhand);
    ausgaenge(z.alsHinterhand);
    for (auto& a : z.nachTrumpf) {
        ausgaenge(a);
    }
    f(z.schneiderGegeben);
    f(z.schneiderBekommen);
    f(z.schwarzGegeben);
    f(z.schwarzBekommen);
    f(z.augenSumme);
    ausgaenge(z.partien);
    f(z.spielSerie);
    f(z.laengsteSpielSerie);
    f(z.partieSerie);
    f(z.laengstePartieSerie);
    for (auto* m : {&z.bestes, &z.schlechtestes}) {
        f(m->wert);
        f(m->augen);
        f(m->trumpf);
        f(m->blatt);
    }
}

// The eleven int fields come first and the deal number last. The row's kind follows as a separate
// word after them.
template <class F> void jedeZahl(SpiellistenZeile& z, F&& f) {
    for (int* feld : {&z.spielNr, &z.vorhand, &z.trumpf, &z.augen1, &z.augen2, &z.gewinner, &z.stufe, &z.punkte1,
                      &z.punkte2, &z.stand1, &z.stand2}) {
        f(*feld);
    }
    f(z.blatt);
}

// Normal, and any value outside the three named kinds, leaves the switch and gets "normal".
const char* artName(Zaehlart art) {
    switch (art) {
    case Zaehlart::MitZuruecknahme:
        return "zuruecknahme";
    case Zaehlart::Wiederholung:
        return "wiederholung";
    case Zaehlart::Normal:
        break;
    }
    return "normal";
}

// Reverses artName by trying each kind in turn; any other word throws.
Zaehlart artLesen(const std::string& name) {
    for (const Zaehlart art : {Zaehlart::Normal, Zaehlart::MitZuruecknahme, Zaehlart::Wiederholung}) {
        if (name == artName(art)) {
            return art;
        }
    }
    throw StatistikFehler(Einsetzen(Uebersetzen("Statistikdatei", "unbekannte Art: %1"), {name}));
}

/// Reads the words of one line as numbers.
class Zeilenleser {
public:
    // The reader keeps a reference to the line's stream, so the stream must outlive it. In
    // StatistikLesen both live in the same loop pass.
    Zeilenleser(std::istringstream& woerter, int zeile) : woerter_(woerter), zeile_(zeile) {}

    std::string wort() {
        std::string w;
        // A missing word throws "zu kurz" with the line number, so an empty line is refused as
        // well.
        if (!(woerter_ >> w)) {
            fehler(Uebersetzen("Statistikdatei", "zu kurz"));
        }
        return w;
    }

    // The whole word must parse as a T. "12x", a sign the type cannot hold, or a value out of
    // range (for example, beyond int for an int field) all throw.
    template <class T> void operator()(T& zahl) {
        const std::string w = wort();
        const auto [ende, ec] = std::from_chars(w.data(), w.data() + w.size(), zahl);
        if (ec != std::errc{} || ende != w.data() + w.size()) {
            fehler(Einsetzen(Uebersetzen("Statistikdatei", "keine Zahl: %1"), {w}));
        }
    }

    // Any word left on the line is an error, so a line with one number too many is refused.
    void ende() {
        std::string rest;
        if (woerter_ >> rest) {
            fehler(Uebersetzen("Statistikdatei", "zu lang"));
        }
    }

    [[noreturn]] void fehler(const std::string& was) const {
        throw StatistikFehler(Einsetzen(Uebersetzen("Statistikdatei", "Zeile %1: %2"), {std::to_string(zeile_), was}));
    }

private:
    std::istringstream& woerter_;
    int zeile_;
};

void zeileLesen(Statistik& s, const std::string& art, Zeilenleser& leser) {
    if (art == "zuletzt") {
        for (auto& zahl : s.zuletzt) {
            leser(zahl);
        }
    } else if (art == "partie") {
        std::array<Matchstand, 2> stand;
        for (Matchstand& m : stand) {
            leser(m.spielNr);
            leser(m.punkte1);
            leser(m.punkte2);
        }
        // A later partie line replaces an earlier one.
        s.beendetePartie = stand;
    } else if (art == "fach") {
        Fach fach;
        fach.art = artLesen(leser.wort());
        leser(fach.staerke);
        leser(fach.wertung);
        // Each group may appear only once; a second fach line for the same art, strength and
        // scheme throws.
        if (s.faecher.contains(fach)) {
            leser.fehler(Uebersetzen("Statistikdatei", "doppelte Gruppe"));
        }
        jedeZahl(s.faecher[fach], leser);
    } else if (art == "augen") {
        Augenpaar paar;
        leser(paar.mensch);
        leser(paar.computer);
        s.augenVerlauf.push_back(paar);
    } else if (art == "zeile") {
        SpiellistenZeile z;
        // The numbers come in jedeZahl's order, followed by the kind's name.
        jedeZahl(z, leser);
        z.art = artLesen(leser.wort());
        s.spielliste.push_back(z);
    } else if (art == "verlauf") {
        // A verlauf line belongs to the row just before it. Before any row, or when the word
        // cannot be unmasked, the line throws.
        const auto protokoll = ProzentEntmaskieren(leser.wort());
        if (s.spielliste.empty() || !protokoll) {
            leser.fehler(s.spielliste.empty() ? "Verlauf ohne Zeile" : "Verlauf unlesbar");
        }
        s.spielliste.back().protokoll = *protokoll;
    } else {
        leser.fehler(Einsetzen(Uebersetzen("Statistikdatei", "unbekannt: %1"), {art}));
    }
    // Every kind of line ends with this check for leftover words.
    leser.ende();
}

} // namespace

std::string StatistikText(const Statistik& s) {
    std::ostringstream aus;
    // Each value is written after a space, so a line is its keyword followed by space-separated
    // fields.
    const auto zahl = [&aus](auto wert) { aus << ' ' << wert; };
    // The zuletzt line is always written, even while all four numbers are still zero.
    aus << kKopf << '\n' << "zuletzt";
    for (const auto wert : s.zuletzt) {
        zahl(wert);
    }
    aus << '\n';
    if (s.beendetePartie) {
        aus << "partie";
        for (const Matchstand& m : *s.beendetePartie) {
            zahl(m.spielNr);
            zahl(m.punkte1);
            zahl(m.punkte2);
        }
        aus << '\n';
    }
    // Groups come out in the map's Fach order, and the reader accepts them in any order.
    for (const auto& [fach, zaehler] : s.faecher) {
        aus << "fach " << artName(fach.art) << ' ' << fach.staerke << ' ' << fach.wertung;
        jedeZahl(zaehler, zahl);
        aus << '\n';
    }
    for (const Augenpaar& paar : s.augenVerlauf) {
        aus << "augen " << paar.mensch << ' ' << paar.computer << '\n';
    }
    // The row is taken by value because jedeZahl needs a non-const row; this lets the same walk
    // serve both reading and writing.
    for (SpiellistenZeile z : s.spielliste) {
        aus << "zeile";
        jedeZahl(z, zahl);
        aus << ' ' << artName(z.art) << '\n';
        if (!z.protokoll.empty()) {
            // Spaces are masked as well, so the record reads back as the single word that
            // ProzentEntmaskieren receives.
            aus << "verlauf " << ProzentMaskieren(z.protokoll, " ") << '\n';
        }
    }
    return aus.str();
}

Statistik StatistikLesen(const std::string& text) {
    std::istringstream zeilen(text);
    std::string zeile;
    if (!std::getline(zeilen, zeile) || zeile != kKopf) {
        throw StatistikFehler(Uebersetzen("Statistikdatei", "Zeile 1: keine Statistik dieser Version"));
    }
    Statistik s;
    for (int nummer = 2; std::getline(zeilen, zeile); ++nummer) {
        std::istringstream woerter(zeile);
        Zeilenleser leser(woerter, nummer);
        zeileLesen(s, leser.wort(), leser);
    }
    // A text that does not end in a newline is refused even if its last line parsed, so a cut-off
    // text is caught. A bad line reports its own error before this check is reached.
    if (!text.empty() && text.back() != '\n') {
        throw StatistikFehler(Uebersetzen("Statistikdatei", "unvollständig"));
    }
    return s;
}

} // namespace tarnolo
