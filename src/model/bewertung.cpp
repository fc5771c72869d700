/*
 * Scores a finished game and writes its result text into ErgebnisText. Gewinner finds the winner
 * from the card points, and GewinnStufe or EinfacheStufe finds the stage. SpielBewerten then calls
 * NachSkatregeln, which multiplies the base value by a factor from the forehand's top trumps, or
 * EinfachGezaehlt, which gives 2 to 5 points and 1 for a draw. SpielPunkte repeats the same
 * arithmetic without the text, so the two must change together. FigurDesErgebnisses and
 * LetztesSpielText reuse the same winner and stage, so the figure and the match's last line agree
 * with the sentences chosen here.
 */
#include "model/bewertung.h"

#include "model/uebersetzen.h"
#include "model/woerter.h"

#include <array>

namespace tarnolo {

std::string NichtBewertbar(const Spielstand& st) {
    // Trump 1..5 (Karo up to Grand) must be named and all 16 tricks played; anything else is
    // refused before the points are checked.
    if (st.Trumpf < 1 || st.Trumpf > kGrand || st.StichZahl != 16) {
        return "only a finished game (trump named, stichzahl 16) is scored";
    }
    // The 32 cards carry 120 card points (4 × 28 in the suits, 4 × 2 for the jacks), so any other
    // sum means the table does not match a finished game.
    if (st.Augen[1] + st.Augen[2] != 120) {
        return "the card points of a finished game add up to 120, not " + std::to_string(st.Augen[1] + st.Augen[2]);
    }
    return {};
}

int Gewinner(const Spielstand& st, const Wertung& w) {
    // Unequal points decide directly; for example, 61:59 gives player 1, the human.
    if (st.Augen[1] != st.Augen[2]) {
        return st.Augen[1] > st.Augen[2] ? kMensch : kComputer;
    }
    // Only a 60:60 tie reaches this point; where draws count it gives 0, which every scoring
    // function below treats as a draw.
    if (w.remis) {
        return 0;
    }
    // The forehand needs more than half of the points.
    return anderer(st.Vorhand);
}

int GewinnStufe(const Spielstand& st, int spieler) {
    // 90 card points give Schneider (2). Stage 1 is never produced, because the Schwarz test below
    // can only pass when 120 points have already given 2, which then becomes 3.
    int stufe = st.Augen[spieler] >= 90 ? 2 : 0;
    if (st.Stiche[spieler] == 16 && st.Augen[spieler] == 120) {
        ++stufe;
    }
    return stufe;
}

int Grundwert(const Spielstand& st) {
    // Trump 1..4 becomes 9..12 by adding 8, so Pik (3) gives 11; Grand (5) is fixed at 24.
    return st.Trumpf == kGrand ? 24 : st.Trumpf + 8;
}

namespace {

/// The forehand holds a trump of this strength among its 16 cards.
bool VorhandHaelt(const Spielstand& st, int staerke) {
    // The jacks match st.Trumpf here only after BubenZuTrumpf has given them the trump suit.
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
    // Walks the strength bits 1024, 512, … down to 1 (the four jacks, then the seven suit cards)
    // and stops at the first bit whose holding differs from `mit`. Example: Herz with the jacks
    // 1024 and 512 but not 256 gives mit true and a count of 2.
    for (int staerke = 1024; staerke >= 1 && VorhandHaelt(st, staerke) == mit; staerke /= 2) {
        ++zahl;
    }
    // In a Grand no suit card carries trump, so an "ohne" run with no jack would go on through all
    // 11 bits; the cap keeps the count to the four jacks.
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
    // 14 is reached only as c + 3, that is Schwarz with 11 top trumps; it takes its own word
    // instead of the table entry.
    if (n == 14) {
        return Uebersetzen("Zahlwort", "vierzehn");
    }
    return Uebersetzen("Zahlwort", ZahlWorte.at(static_cast<std::size_t>(n)).c_str());
}

/// "12(Kreuz)": the base value with the trump's name as the result text writes it.
std::string GrundStueck(const Spielstand& st, int kartensatz) {
    static const std::array<const char*, 5> franzoesisch = {
        TARNOLO_TEXT("Bewertung", "9(Karo)"), TARNOLO_TEXT("Bewertung", "10(Herz)"),
        TARNOLO_TEXT("Bewertung", "11(Pik)"), TARNOLO_TEXT("Bewertung", "12(Kreuz)"),
        TARNOLO_TEXT("Bewertung", "24(Buben)")};
    static const std::array<const char*, 5> deutsch = {
        TARNOLO_TEXT("Bewertung", "9(Schellen)"), TARNOLO_TEXT("Bewertung", "10(Rot)"),
        TARNOLO_TEXT("Bewertung", "11(Grün)"), TARNOLO_TEXT("Bewertung", "12(Eichel)"),
        TARNOLO_TEXT("Bewertung", "24(Unter)")};
    // Any card set other than 2 gets the French names; Trumpf 1..5 picks entries 0..4.
    const auto& stuecke = kartensatz == 2 ? deutsch : franzoesisch;
    return Uebersetzen("Bewertung", stuecke[static_cast<std::size_t>(st.Trumpf - 1)]);
}

/// The multiplier by Skat rules: the top trumps counted, one for the game,
/// one more for Schneider and one more for Schwarz.
int SkatFaktor(int spitzen, int stufe) {
    // Stage 0 adds 1 for the game, Schneider adds 2 and Schwarz adds 3; for example, "mit 2" with
    // Schneider gives 4.
    int b = spitzen + 1;
    if (stufe >= 2) {
        b = spitzen + 2;
    }
    if (stufe == 3) {
        b = spitzen + 3;
    }
    return b;
}

// Value = Grundwert × SkatFaktor. Example: Kreuz (12), forehand "mit 3", Schneider: the factor is
// 3 + 2 = 5, and the text ends "5 mal 12(Kreuz) = 60 Punkte."
int NachSkatregeln(Spielstand& st, const Wertung& wertung) {
    const int w = Gewinner(st, wertung);
    const int g = Grundwert(st);
    const bool mit = MitOberstem(st);
    const int c = SpitzenZaehlen(st, mit);
    const int stufe = GewinnStufe(st, w);
    const int b = SkatFaktor(c, stufe);
    const bool menschGewann = w == kMensch;
    // The opening sentence is told from the forehand's side: "gewonnen" only when the winner was
    // the forehand.
    const bool gewonnen = w == st.Vorhand;

    std::string t;
    if (st.Vorhand == kMensch) {
        t = gewonnen ? Uebersetzen("Bewertung", "Du hast dein Spiel gewonnen!")
                     : Uebersetzen("Bewertung", "Du hast dein Spiel verloren!");
    } else {
        t = Einsetzen(gewonnen ? Uebersetzen("Bewertung", "%1 hat gewonnen!")
                               : Uebersetzen("Bewertung", "%1 hat verloren!"),
                      {wertung.computerName});
    }
    t += NL;
    t += Einsetzen(mit ? Uebersetzen("Bewertung", "%1 mit %2, Spiel %3")
                       : Uebersetzen("Bewertung", "%1 ohne %2, Spiel %3"),
                   {TrumpfName(wertung.kartensatz, st.Trumpf), ZahlWortWaehlen(c, mit), MultiplikatorWort(c + 1)});
    // Stage 3 writes Schneider and Schwarz on one line before a single newline; stages 0 and 2 end
    // the line at the next step, so the newline after that leaves a blank line.
    if (stufe >= 2) {
        t += Einsetzen(Uebersetzen("Bewertung", ", Schneider %1"), {MultiplikatorWort(c + 2)});
    }
    if (stufe < 3) {
        t += NL;
    }
    if (stufe == 3) {
        t += Einsetzen(Uebersetzen("Bewertung", ", Schwarz %1"), {MultiplikatorWort(c + 3)});
    }
    t += NL;
    t += menschGewann ? Uebersetzen("Bewertung", "Du erhältst somit")
                      : Einsetzen(Uebersetzen("Bewertung", "%1 erhält somit"), {wertung.computerName});
    t += NL;
    t += Einsetzen(Uebersetzen("Bewertung", "%1 mal %2 = %3 Punkte."),
                   {std::to_string(b), GrundStueck(st, wertung.kartensatz), std::to_string(g * b)}) +
         NL2;
    st.ErgebnisText = t;
    return g * b;
}

/// The stage the simple count scores, as far as the options count it: 4 Schwarz,
/// 3 Schneider, 2 a plain win.
int EinfacheStufe(const Spielstand& st, const Wertung& wertung, int w) {
    // Schwarz counts only where the options score it; otherwise a Schwarz game falls through to
    // the Schneider test (120 ≥ 90) or to 2.
    if (st.Stiche[w] == 16 && st.Augen[w] == 120 && wertung.schwarz) {
        return 4;
    }
    if (st.Augen[w] >= 90 && wertung.schneider) {
        return 3;
    }
    return 2;
}

int MitGrandPunkt(const Spielstand& st, const Wertung& wertung, int zahl) {
    // With this option a Grand brings one point more, so the simple count ranges from 2 to 5.
    return istGrand(st) && wertung.soPuGrand ? zahl + 1 : zahl;
}

/// The draw's two lines; `wer` 0 a game, 1 a Grand, 2 the last game of a match.
std::string RemisText(int wer) {
    static const std::array<const char*, 3> saetze = {
        TARNOLO_TEXT("Bewertung", "Das Spiel endete REMIS! \nJeder Spieler erhielt einen Punkt."),
        TARNOLO_TEXT("Bewertung", "Der Grand endete REMIS! \nJeder Spieler erhielt einen Punkt."),
        TARNOLO_TEXT("Bewertung", "Das letzte Spiel endete REMIS! \nJeder Spieler erhielt einen Punkt.")};
    return Uebersetzen("Bewertung", saetze[static_cast<std::size_t>(wer)]);
}

/// A sentence for each outcome: [the human won][a Grand][stage 2..4].
using Saetze = std::array<std::array<std::array<const char*, 3>, 2>, 2>;

/// The simple count's first line.
const Saetze kEinfachSaetze = {{
    {{{TARNOLO_TEXT("Bewertung", "Du hast verloren!"), TARNOLO_TEXT("Bewertung", "Du hast im SCHNEIDER verloren!"),
       TARNOLO_TEXT("Bewertung", "Du hast SCHWARZ verloren!")},
      {TARNOLO_TEXT("Bewertung", "Du hast den GRAND verloren!"),
       TARNOLO_TEXT("Bewertung", "Du hast den GRAND im SCHNEIDER verloren!"),
       TARNOLO_TEXT("Bewertung", "Du hast den GRAND SCHWARZ verloren!")}}},
    {{{TARNOLO_TEXT("Bewertung", "Du hast einfach gewonnen!"),
       TARNOLO_TEXT("Bewertung", "Du hast die Gewinnstufe SCHNEIDER erreicht!"),
       TARNOLO_TEXT("Bewertung", "Du hast die Gewinnstufe SCHWARZ erreicht!")},
      {TARNOLO_TEXT("Bewertung", "Du hast den GRAND einfach gewonnen!"),
       TARNOLO_TEXT("Bewertung", "Du hast den GRAND mit SCHNEIDER gewonnen!"),
       TARNOLO_TEXT("Bewertung", "Du hast den GRAND mit SCHWARZ gewonnen!")}}},
}};

/// The first line about the last game of a match.
const Saetze kLetzteSaetze = {{
    {{{TARNOLO_TEXT("Bewertung", "Das letzte Spiel hattest Du einfach verloren!"),
       TARNOLO_TEXT("Bewertung", "Das letzte Spiel hattest Du SCHNEIDER verloren!"),
       TARNOLO_TEXT("Bewertung", "Das letzte Spiel hattest Du SCHWARZ verloren!")},
      {TARNOLO_TEXT("Bewertung", "Den letzten Grand hattest Du einfach verloren!"),
       TARNOLO_TEXT("Bewertung", "Den letzten Grand hattest Du SCHNEIDER verloren!"),
       TARNOLO_TEXT("Bewertung", "Den letzten Grand hattest Du SCHWARZ verloren!")}}},
    {{{TARNOLO_TEXT("Bewertung", "Das letzte Spiel hattest Du einfach gewonnen!"),
       TARNOLO_TEXT("Bewertung", "Das letzte Spiel hattest Du SCHNEIDER gewonnen!"),
       TARNOLO_TEXT("Bewertung", "Das letzte Spiel hattest Du SCHWARZ gewonnen!")},
      {TARNOLO_TEXT("Bewertung", "Den letzten Grand hattest Du einfach gewonnen!"),
       TARNOLO_TEXT("Bewertung", "Den letzten Grand hattest Du SCHNEIDER gewonnen!"),
       TARNOLO_TEXT("Bewertung", "Den letzten Grand hattest Du SCHWARZ gewonnen!")}}},
}};

std::string Satz(const Saetze& saetze, bool mensch, bool grand, int stufe) {
    // Stages 2..4 pick columns 0..2, so `stufe` must come from EinfacheStufe.
    return Uebersetzen("Bewertung", saetze[mensch ? 1 : 0][grand ? 1 : 0][static_cast<std::size_t>(stufe - 2)]);
}

int EinfachGezaehlt(Spielstand& st, const Wertung& wertung) {
    const int w = Gewinner(st, wertung);
    // A draw gives 1 point and skips the stage sentences.
    if (w == 0) {
        st.ErgebnisText = RemisText(istGrand(st) ? 1 : 0) + NL;
        return 1;
    }
    const bool mensch = w == kMensch;
    const int stufe = EinfacheStufe(st, wertung, w);
    const int zahl = MitGrandPunkt(st, wertung, stufe);
    const std::string punkte = std::to_string(zahl);
    st.ErgebnisText =
        Satz(kEinfachSaetze, mensch, istGrand(st), stufe) + NL + NL +
        (mensch ? Einsetzen(Uebersetzen("Bewertung", "Du erhältst %1 Punkte."), {punkte})
                : Einsetzen(Uebersetzen("Bewertung", "%1 erhält %2 Punkte."), {wertung.computerName, punkte})) +
        NL;
    return zahl;
}

} // namespace

int SpielBewerten(Spielstand& st, const Wertung& w) {
    // SpielPunkte must follow the same branches so that the look-ahead scores a game the way it is
    // scored here.
    return w.skatregeln ? NachSkatregeln(st, w) : EinfachGezaehlt(st, w);
}

int SpielPunkte(const Spielstand& st, const Wertung& wertung) {
    const int w = Gewinner(st, wertung);
    // The same product as NachSkatregeln, built from the same helpers.
    if (wertung.skatregeln) {
        const int spitzen = SpitzenZaehlen(st, MitOberstem(st));
        return Grundwert(st) * SkatFaktor(spitzen, GewinnStufe(st, w));
    }
    // The same result as EinfachGezaehlt: 1 for a draw, otherwise the stage plus the Grand point.
    return w == 0 ? 1 : MitGrandPunkt(st, wertung, EinfacheStufe(st, wertung, w));
}

Figur FigurDesErgebnisses(const Spielstand& st, const Wertung& wertung) {
    const int w = Gewinner(st, wertung);
    if (w == kComputer) {
        return Figur::Verloren;
    }
    if (w == 0) {
        // By Skat rules a draw's text is the "verloren" sentence, since winner 0 is never the
        // forehand; the simple count's draw text names no side.
        return wertung.skatregeln ? Figur::Verloren : Figur::Keine;
    }
    // Only the simple count's sentences for a suit game at stages 3 and 4 say "erreicht"; the
    // Grand sentences and the Skat-rule texts say "gewonnen" or "verloren".
    const bool stufeErreicht = !wertung.skatregeln && !istGrand(st) && EinfacheStufe(st, wertung, w) > 2;
    return stufeErreicht ? Figur::Keine : Figur::Gewonnen;
}

int LetztesSpielText(Spielstand& st, const Wertung& wertung, int punkte) {
    const int w = Gewinner(st, wertung);
    int a = 1;
    if (w == 0) {
        st.ErgebnisText = RemisText(2);
    } else {
        const int stufe = EinfacheStufe(st, wertung, w);
        st.ErgebnisText = Satz(kLetzteSaetze, w == kMensch, istGrand(st), stufe);
        a = MitGrandPunkt(st, wertung, stufe);
    }
    st.ErgebnisText += NL;
    // By Skat rules the caller's `punkte` is reported as given; the simple count uses the stage
    // worked out here.
    const int r = wertung.skatregeln ? punkte : a;
    // A result of exactly 1 gets no points sentence.
    if (r != 1) {
        const std::string zahl = std::to_string(r);
        st.ErgebnisText +=
            (w == kComputer
                 ? Einsetzen(Uebersetzen("Bewertung", "%1 hat dafür %2 Punkte erhalten."), {wertung.computerName, zahl})
                 : Einsetzen(Uebersetzen("Bewertung", "Du hast dafür %1 Punkte erhalten."), {zahl})) +
            NL;
    }
    return r;
}

std::string PartieLaengeText(int partieLaenge) {
    const std::string zahl = std::to_string(partieLaenge);
    // A match of 1 takes the singular "Punkt"; any other length takes "Punkten".
    return Einsetzen(partieLaenge == 1 ? Uebersetzen("Bewertung", "Partie endet bei %1 Punkt")
                                       : Uebersetzen("Bewertung", "Partie endet bei %1 Punkten"),
                     {zahl});
}

} // namespace tarnolo
