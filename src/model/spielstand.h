#pragma once
// The one shared game state: the 32 table slots, the current and the last
// trick, the game and match counters, the control flags of the table and the
// option values. The flow writes it; the computer player reads it.

#include "model/karten.h"
#include "model/tabelle.h"

#include <array>
#include <string>

namespace tarnolo {

using SlotTabelle = Tabelle<int, kKarten>;
using SpielerTabelle = Tabelle<int, 2>;

struct Spielstand {
    // Per-slot tables (slots 1..32).
    SlotTabelle KartenWert;
    SlotTabelle KartenStatus;
    SlotTabelle KartenBesitzer;
    SlotTabelle KartenFarbe;
    SlotTabelle KartenRang;
    SlotTabelle KartenAugen;
    SlotTabelle Aufgedeckt;

    // Current trick.
    int KartenImStich = 0;
    SpielerTabelle Stich; ///< slots in playing order
    int Ausspieler = 0;
    int AngespielteFarbe = 0;
    bool ObereKarteGespielt = false;

    // Last completed trick: element 1 is always the human's card.
    SpielerTabelle LetzterStich;
    int LetzterAusspieler = 0;
    int LetzterGewinner = 0;

    // Current game.
    int Trumpf = 0;
    int Vorhand = 0;
    int Geber = 0;
    int SpielerAmZug = 0;
    int StichZahl = 0;
    SpielerTabelle Augen;
    SpielerTabelle Stiche;
    int AbbruchStich = 16;
    std::string ErgebnisText;

    // Match.
    SpielerTabelle Punkte;
    int SpielNr = 0;
    int PartieStatus = 3;
    bool PartieFortsetzen = false;
    int StartWahl = 0;
    int DialogErgebnis = 0;

    // Control flags of the main window.
    bool AnimationLaeuft = false;
    bool AutomatikSpiel = false;
    bool WechselAnstehend = false;
    bool TipModus = false;
    bool NeuesSpielLaeuft = false;
    bool BeendenBestaetigt = false;
    bool TrumpfBoxHinweis = false;

    // Options (stored by the settings store under the key after "Opt").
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
    bool OptKartenGross = true; ///< cards grow with the window

    // Working copies of the card back while the options dialog is open: the
    // back chooser changes only these, the dialog's "OK" copies them back.
    int WahlRueckseite = 2;
    bool WahlRuecksZufall = true;

    // Further shared values.
    bool TonAus = false;
    int GeladenerKartensatz = 0;
    int BildKartensatz = 1; ///< the card set whose faces lie on the table: the set loaded last
    std::string TitelText = "Karmin Tarnolo";
    double FaktorX = 1.0;
    double FaktorY = 1.0;
    unsigned Hintergrundfarbe = 0x8000; ///< &H00BBGGRR

    // Word tables, filled once by TexteFuellen.
    Tabelle<std::string, 10> TrumpfNamen;
    std::array<std::string, 15> ZahlWorte;
    Tabelle<std::string, 9> StimmNamen;

    Spielstand();
};

inline const char* const NL = "\n";
inline const char* const NL2 = "\n\n";

/// Card attributes of every slot from KartenWert.
void KartenwerteSetzen(Spielstand& s);
/// Fixed ownership: slots 1..8 and 17..24 the computer, the rest the human.
void BesitzerSetzen(Spielstand& s);
/// After trump is named every jack carries the trump suit.
void BubenZuTrumpf(Spielstand& s);
/// Marks open lower slots with 1 and open upper slots with 2.
void OffeneKartenMerken(Spielstand& s);
/// Fills TrumpfNamen, ZahlWorte and StimmNamen.
void TexteFuellen(Spielstand& s);
/// The number word after " mit " / " ohne " in the Skat-rule result text.
std::string ZahlWortWaehlen(const Spielstand& s, int n, bool mitSpitzen);

/// Display name of trump t (1..5) in the current card set.
std::string TrumpfName(const Spielstand& s, int t);

/// Owner of slot s by the fixed table layout.
inline constexpr int BesitzerVonSlot(int slot) {
    return ((slot - 1) % 16) < 8 ? kComputer : kMensch;
}

} // namespace tarnolo
