#include "model/bewertung.h"

#include "model/woerter.h"

#include <array>

namespace tarnolo {

std::string NichtBewertbar(const Spielstand& st) {
    if (st.Trumpf < 1 || st.Trumpf > kGrand || st.StichZahl != 16) {
        return "only a finished game (trump named, stichzahl 16) is scored";
    }
    if (st.Augen[1] + st.Augen[2] != 120) {
        return "the card points of a finished game add up to 120, not " + std::to_string(st.Augen[1] + st.Augen[2]);
    }
    return {};
}

int Gewinner(const Spielstand& st, const Wertung& w) {
    if (st.Augen[1] != st.Augen[2]) {
        return st.Augen[1] > st.Augen[2] ? kMensch : kComputer;
    }
    if (w.remis) {
        return 0;
    }
    // The forehand needs more than half of the points.
    return anderer(st.Vorhand);
}

int GewinnStufe(const Spielstand& st, int spieler) {
    int stufe = st.Augen[spieler] >= 90 ? 2 : 0;
    if (st.Stiche[spieler] == 16 && st.Augen[spieler] == 120) {
        ++stufe;
    }
    return stufe;
}

int Grundwert(const Spielstand& st) {
    return st.Trumpf == kGrand ? 24 : st.Trumpf + 8;
}

namespace {

/// The forehand holds a trump of this strength among its 16 cards.
bool VorhandHaelt(const Spielstand& st, int staerke) {
    for (int slot = 1; slot <= kKarten; ++slot) {
        if (st.KartenBesitzer[slot] == st.Vorhand && st.KartenFarbe[slot] == st.Trumpf &&
            st.KartenRang[slot] == staerke) {
            return true;
        }
    }
    return false;
}

} // namespace

bool MitOberstem(const Spielstand& st) {
    return VorhandHaelt(st, 1024);
}

int SpitzenZaehlen(const Spielstand& st, bool mit) {
    int zahl = 0;
    for (int staerke = 1024; staerke >= 1 && VorhandHaelt(st, staerke) == mit; staerke /= 2) {
        ++zahl;
    }
    return st.Trumpf == kGrand && zahl > 4 ? 4 : zahl;
}

namespace {

bool istGrand(const Spielstand& st) {
    return st.Trumpf == kGrand;
}

/// The word for a game multiplier 2..14. The word table ends with "vieren" at
/// 14, which fits only the count "mit vieren"; Schwarz with eleven top trumps
/// (multiplier 14) reads "vierzehn".
std::string MultiplikatorWort(int n) {
    if (n == 14) {
        return "vierzehn";
    }
    return ZahlWorte.at(static_cast<std::size_t>(n));
}

/// "12(Kreuz) = ": the base value with the trump's name as the result text writes it.
std::string GrundStueck(const Spielstand& st, int kartensatz) {
    static const std::array<const char*, 5> franzoesisch = {
        "9(Karo) = ", "10(Herz) = ", "11(Pik) = ", "12(Kreuz) = ", "24(Buben) = "};
    static const std::array<const char*, 5> deutsch = {
        "9(Schellen) = ", "10(Rot) = ", "11(Grün) = ", "12(Eichel) = ", "24(Unter) = "};
    const auto& stuecke = kartensatz == 2 ? deutsch : franzoesisch;
    return stuecke[static_cast<std::size_t>(st.Trumpf - 1)];
}

/// The multiplier by Skat rules: the top trumps counted, one for the game,
/// one more for Schneider and one more for Schwarz.
int SkatFaktor(int spitzen, int stufe) {
    int b = spitzen + 1;
    if (stufe >= 2) {
        b = spitzen + 2;
    }
    if (stufe == 3) {
        b = spitzen + 3;
    }
    return b;
}

int NachSkatregeln(Spielstand& st, const Wertung& wertung) {
    const int w = Gewinner(st, wertung);
    const int g = Grundwert(st);
    const bool mit = MitOberstem(st);
    const int c = SpitzenZaehlen(st, mit);
    const int stufe = GewinnStufe(st, w);
    const int b = SkatFaktor(c, stufe);
    const bool menschGewann = w == kMensch;
    const std::string ausgang = w == st.Vorhand ? "gewonnen!" : "verloren!";

    std::string t = st.Vorhand == kMensch ? "Du hast dein Spiel " + ausgang : wertung.computerName + " hat " + ausgang;
    t += NL + TrumpfName(wertung.kartensatz, st.Trumpf) + (mit ? " mit " : " ohne ") + ZahlWortWaehlen(c, mit) +
         ", Spiel " + MultiplikatorWort(c + 1);
    if (stufe >= 2) {
        t += ", Schneider " + MultiplikatorWort(c + 2);
    }
    if (stufe < 3) {
        t += NL;
    }
    if (stufe == 3) {
        t += ", Schwarz " + MultiplikatorWort(c + 3);
    }
    t += NL;
    t += menschGewann ? std::string("Du erhältst") : wertung.computerName + " erhält";
    t += std::string(" somit") + NL;
    t += std::to_string(b) + " mal " + GrundStueck(st, wertung.kartensatz) + std::to_string(g * b) + " Punkte." + NL2;
    st.ErgebnisText = t;
    return g * b;
}

/// The stage the simple count scores, as far as the options count it: 4 Schwarz,
/// 3 Schneider, 2 a plain win.
int EinfacheStufe(const Spielstand& st, const Wertung& wertung, int w) {
    if (st.Stiche[w] == 16 && st.Augen[w] == 120 && wertung.schwarz) {
        return 4;
    }
    if (st.Augen[w] >= 90 && wertung.schneider) {
        return 3;
    }
    return 2;
}

int MitGrandPunkt(const Spielstand& st, const Wertung& wertung, int zahl) {
    return istGrand(st) && wertung.soPuGrand ? zahl + 1 : zahl;
}

std::string RemisText(const char* wer) {
    return std::string(wer) + " endete REMIS! " + NL + "Jeder Spieler erhielt einen Punkt.";
}

int EinfachGezaehlt(Spielstand& st, const Wertung& wertung) {
    const int w = Gewinner(st, wertung);
    if (w == 0) {
        st.ErgebnisText = RemisText(istGrand(st) ? "Der Grand" : "Das Spiel") + NL;
        return 1;
    }
    const bool mensch = w == kMensch;
    const std::string grand = istGrand(st) ? "den GRAND " : "";
    const int stufe = EinfacheStufe(st, wertung, w);
    std::string satz;
    if (stufe == 4) {
        satz = mensch ? (istGrand(st) ? "den GRAND mit SCHWARZ gewonnen!" : "die Gewinnstufe SCHWARZ erreicht!")
                      : grand + "SCHWARZ verloren!";
    } else if (stufe == 3) {
        satz = mensch ? (istGrand(st) ? "den GRAND mit SCHNEIDER gewonnen!" : "die Gewinnstufe SCHNEIDER erreicht!")
                      : grand + "im SCHNEIDER verloren!";
    } else {
        satz = grand + (mensch ? "einfach gewonnen!" : "verloren!");
    }
    const int zahl = MitGrandPunkt(st, wertung, stufe);
    st.ErgebnisText = "Du hast " + satz + NL + NL + (mensch ? "Du erhältst " : wertung.computerName + " erhält ") +
                      std::to_string(zahl) + " Punkte." + NL;
    return zahl;
}

} // namespace

int SpielBewerten(Spielstand& st, const Wertung& w) {
    return w.skatregeln ? NachSkatregeln(st, w) : EinfachGezaehlt(st, w);
}

int SpielPunkte(const Spielstand& st, const Wertung& wertung) {
    const int w = Gewinner(st, wertung);
    if (wertung.skatregeln) {
        const int spitzen = SpitzenZaehlen(st, MitOberstem(st));
        return Grundwert(st) * SkatFaktor(spitzen, GewinnStufe(st, w));
    }
    return w == 0 ? 1 : MitGrandPunkt(st, wertung, EinfacheStufe(st, wertung, w));
}

Figur FigurDesErgebnisses(const Spielstand& st, const Wertung& wertung) {
    const int w = Gewinner(st, wertung);
    if (w == kComputer) {
        return Figur::Verloren;
    }
    if (w == 0) {
        return wertung.skatregeln ? Figur::Verloren : Figur::Keine;
    }
    const bool stufeErreicht = !wertung.skatregeln && !istGrand(st) && EinfacheStufe(st, wertung, w) > 2;
    return stufeErreicht ? Figur::Keine : Figur::Gewonnen;
}

int LetztesSpielText(Spielstand& st, const Wertung& wertung, int punkte) {
    const int w = Gewinner(st, wertung);
    int a = 1;
    if (w == 0) {
        st.ErgebnisText = RemisText("Das letzte Spiel");
    } else {
        const bool mensch = w == kMensch;
        const int stufe = EinfacheStufe(st, wertung, w);
        const char* const stufenWort = stufe == 4 ? "SCHWARZ " : stufe == 3 ? "SCHNEIDER " : "einfach ";
        st.ErgebnisText = std::string(istGrand(st) ? "Den letzten Grand hattest Du " : "Das letzte Spiel hattest Du ") +
                          stufenWort + (mensch ? "gewonnen!" : "verloren!");
        a = MitGrandPunkt(st, wertung, stufe);
    }
    st.ErgebnisText += NL;
    const int r = wertung.skatregeln ? punkte : a;
    if (r != 1) {
        st.ErgebnisText += (w == kComputer ? wertung.computerName + " hat dafür " : std::string("Du hast dafür ")) +
                           std::to_string(r) + " Punkte erhalten." + NL;
    }
    return r;
}

std::string PartieLaengeText(int partieLaenge) {
    return "Partie endet bei " + std::to_string(partieLaenge) + (partieLaenge == 1 ? " Punkt" : " Punkten");
}

} // namespace tarnolo
