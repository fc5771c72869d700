// What the game commands offer while whole games are played: the tip on
// every turn of the human, nothing of the game while the cards are dealt or
// a card flies, and every symbol looking as its command is.

#include "fixtures/fake_ports.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace tarnolo {
namespace {

using test::SpielAufbau;

struct Folge {
    int symbol;
    Menue menue;
};

// The symbols that show one menu entry each.
const Folge kFolgen[] = {
    {SymbolTip, Menue::m_tip}, {SymbolSchenken, Menue::m_aufgabe}, {SymbolLetzterStich, Menue::m_letzter_stich}};

/// What is wrong with the symbols as the table shows them now: each must
/// look available (its active picture) exactly when it takes clicks, and
/// take them exactly when its command is available.
std::vector<std::string> symbolFehler(SpielAufbau& a) {
    std::vector<std::string> fehler;
    const auto pruefen = [&](int index, bool verfuegbar) {
        const SymbolEintrag& s = a.tisch.symbole[index];
        if (s.aktiv != verfuegbar || s.bild != (verfuegbar ? 1 : 0)) {
            fehler.push_back("Symbol " + std::to_string(index) +
                             (verfuegbar ? " sieht nicht verfügbar aus" : " sieht verfügbar aus"));
        }
    };
    for (const Folge& f : kFolgen) {
        pruefen(f.symbol, a.tisch.menues[f.menue].aktiv);
    }
    const bool allein = a.tisch.menues[Menue::m_allein_weiterspielen].aktiv;
    pruefen(SymbolAuto, allein && !a.spiel->ablauf.AutomatikSpiel);
    pruefen(SymbolStop, allein && a.spiel->ablauf.AutomatikSpiel);
    return fehler;
}

/// The first card the human may play, or 0.
int spielbareKarte(SpielAufbau& a) {
    for (int s = 9; s <= kKarten; ++s) {
        if (s > 16 && s < 25) {
            continue;
        }
        if (a.spiel->KlickAngenommen(s) && !a.spiel->MussBedienen(s)) {
            return s;
        }
    }
    return 0;
}

// Three games with the human clicking his cards: a new match asked for in
// the middle of the first, automatic play switched on in the middle of the
// second. Whenever the table lets events through (a card shown, every step
// of a flight) the symbols are checked; while the pack lies on the table (the
// deal) or a card flies, neither the tip nor shortening may be offered;
// whenever a command has returned with the human to move in a running game,
// the tip must be offered.
TEST(Befehle, TipAufJedemZugDesMenschenNichtsWaehrendGebenUndFlug) {
    SpielAufbau a(5);
    a.opt.OptAnfang = 3;
    std::vector<std::string> fehler;
    bool gibt = false;
    std::size_t gelesen = 0;
    a.tisch.beimVerarbeiten = [&] {
        // The protocol tells whether the pack lies on the table.
        for (; gelesen < a.tisch.protokoll.size(); ++gelesen) {
            const std::string& e = a.tisch.protokoll[gelesen];
            if (e.rfind("pack ", 0) == 0) {
                gibt = e.size() >= 3 && e.compare(e.size() - 3, 3, " an") == 0;
            }
        }
        for (const std::string& f : symbolFehler(a)) {
            fehler.push_back(f + (gibt ? " beim Geben" : ""));
        }
        if ((gibt || a.spiel->ablauf.AnimationLaeuft) &&
            (a.tisch.menues[Menue::m_tip].aktiv || a.tisch.menues[Menue::m_aufgabe].aktiv)) {
            fehler.push_back(gibt ? "Tip oder Abkürzen beim Geben" : "Tip oder Abkürzen im Flug");
        }
    };
    const auto zugPruefen = [&](const std::string& nach) {
        if (a.st.SpielerAmZug == kMensch && a.st.StichZahl < 16 && !a.spiel->ablauf.AutomatikSpiel &&
            (!a.tisch.menues[Menue::m_tip].aktiv ||
             a.tisch.symbole[SymbolTip] != SymbolEintrag{1, true, "Kartenvorschlag"})) {
            fehler.push_back("kein Tip am Zug des Menschen nach " + nach + ", Stich " +
                             std::to_string(a.st.StichZahl + 1) + ", Karten im Stich " +
                             std::to_string(a.st.KartenImStich));
        }
    };

    // The window shows every entry and symbol as the game holds them at start.
    for (int m = 0; m < static_cast<int>(Menue::Anzahl); ++m) {
        a.tisch.menues[static_cast<Menue>(m)] = a.spiel->menueEintrag(static_cast<Menue>(m));
    }
    for (int i = 0; i < SymbolAnzahl; ++i) {
        a.tisch.symbole[i] = a.spiel->symbolEintrag(i);
    }
    EXPECT_TRUE(symbolFehler(a).empty()) << ::testing::PrintToString(symbolFehler(a));

    a.spiel->NeuePartieKlick();
    zugPruefen("dem Geben");
    int zuege = 0;
    bool neuGefragt = false;
    bool automatik = false;
    while (a.st.SpielNr <= 3 && zuege++ < 200) {
        if (a.st.SpielNr == 1 && a.st.StichZahl == 5 && !neuGefragt) {
            neuGefragt = true;
            a.spiel->NeuePartieKlick();
            zugPruefen("neuer Partie");
            continue;
        }
        if (a.st.SpielNr == 2 && a.st.StichZahl == 9 && !automatik) {
            automatik = true;
            a.spiel->AutomatikKlick();
            zugPruefen("Automatik");
            continue;
        }
        const int karte = spielbareKarte(a);
        ASSERT_NE(karte, 0);
        a.spiel->KlickAufKarte(karte);
        zugPruefen("Karte " + std::to_string(karte));
    }
    EXPECT_TRUE(neuGefragt);
    EXPECT_TRUE(automatik);
    EXPECT_GT(a.st.SpielNr, 3);
    // Each fault once, with where it was first seen.
    std::vector<std::string> einmal;
    for (const auto& f : fehler) {
        if (std::find(einmal.begin(), einmal.end(), f) == einmal.end()) {
            einmal.push_back(f);
        }
    }
    EXPECT_TRUE(einmal.empty()) << ::testing::PrintToString(einmal);
}

} // namespace
} // namespace tarnolo
