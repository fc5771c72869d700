#pragma once
// The computer player's entry points: the card choice for the player to move
// and the trump choice from four open cards. It reads the game state and
// changes only its own per-suit picture (and slots a tactic marks for a
// moment and restores).
//
// Where things live:
//   abfragen.{h,cpp}   the slot queries and the per-suit picture (Bewerter)
//   kartewaehlen.cpp   the driver: situation rows, chains, failure recovery
//   abgeben.cpp        card giving: KarteAbgeben and its candidates,
//                      TrumpfKarte, Aufdecken, TrumpfStattPunkte
//   ausspielen.cpp     lead tactics
//   bedienen.cpp       following suit
//   stechen.cpp        trumping when void
//   trumpfwahl.cpp     the trump choice
//   meister.{h,cpp}    the strongest level (OptStaerke 3), which plays the
//                      game out many times instead of running the chains
//   vorausspiel.{h,cpp} playing a game on for that look-ahead
//   loeser.{h,cpp}     the exact end of a game with every card known, which
//                      the look-ahead hands its last tricks to
// Every tactic is a member below, returns a slot or 0 for "no card", and may
// throw Fehler (a read outside a table); the driver reports that and goes on.

#include "computer/abfragen.h"
#include "model/spielstand.h"
#include "model/zufall.h"

#include <array>
#include <utility>

namespace tarnolo {

/// Receives the failures the card choice recovers from.
class FehlerMelder {
public:
    virtual ~FehlerMelder() = default;
    virtual void Programmfehler(int nummer) = 0;
};

/// Counts of the card choices since the player was made (the simulator reads them).
struct WahlZaehler {
    long wahlen = 0;        ///< calls of KarteWaehlen
    long fehler = 0;        ///< failures reported from inside a step
    long zufallskarten = 0; ///< choices left to the random fallback
};

class Computerspieler : public Bewerter {
public:
    Computerspieler(Spielstand& st, const Optionen& opt, Zufall& zufall, FehlerMelder& melder)
        : Bewerter(st, opt), zufall_(zufall), melder_(melder) {}

    // --- The driver (kartewaehlen.cpp) ---------------------------------
    /// The slot (1..32) of the card the player to move plays next; at
    /// OptStaerke 3 the Meister decides, at 4 (the simulator's) the old
    /// Meister (meister.h).
    int KarteWaehlen();
    /// A random open card of the player to move; 0, reported as failure
    /// kKeineKarteFehler, when the mover has none.
    int ZufallsKarte();
    /// What every card choice does before its chain: Gegner, the per-suit
    /// picture and Aufgedeckt. Tests call it before asking a tactic.
    void Vorbereiten();
    const WahlZaehler& zaehler() const { return zaehler_; }

    // --- Card giving (abgeben.cpp) --------------------------------------
    /// art 1: the mover leads; art 2: the mover gives to the opponent's trick.
    int KarteAbgeben(int art);
    /// The trump that player p (the mover) gives or leads.
    int TrumpfKarte(int p);
    /// A card to play instead of c that uncovers a covered card, or 0.
    int Aufdecken(int c);
    /// A trump to lead instead of the point card c, or 0.
    int TrumpfStattPunkte(int c);
    int AufdeckendAbgeben();
    int TrumpfUebermacht();
    int GegnerFrei(int n);
    int HoheEinzelneZiehen();
    int BubenZiehen();
    int Laengenfarbe(int n);
    int Uebergewicht();
    int TrumpfHerauslocken();
    int NiedrigAbgeben(int p, int n);
    bool DreiGegenDrei(int s);
    bool HoechsteBehalten(int s, int r);

    // --- Leads (ausspielen.cpp) -----------------------------------------
    /// The card the mover opens the trick with: the first card the lead chain names.
    int Ausspielen();
    /// The opponent's only card of a side suit is the card n; lead something higher.
    int BlankeFangen(int n);
    /// The opponent shows only the trump Ass and/or Zehn; catch them.
    int TrumpfVolleFangen();
    /// The mover's only card of a side suit is the card n; bring it home while it can.
    int BlankeDurchbringen(int n);
    /// The mover's trumps are only Ass and/or Zehn; lead them while jacks are out.
    int VolleTrumpfSichern();
    /// True when the opponent's jack and Zehn of trump are worth drawing.
    bool TrumpfZiehen();
    /// Three tricks left: lead the single trump first.
    int TrumpfVorweg();
    /// Lead König (n 16) or Dame (n 8) of a two-card suit while it still wins.
    int FarbeAnspielen(int n);
    /// Draw the opponent's trumps with stronger ones.
    int TrumpfAbziehen();

    // Suit and trump leads (farbspiel.cpp).
    /// Lead from the side suit whose trick brings the most points.
    int BesteFarbe();
    /// The mover's top card of s stands alone against several of the opponent's.
    bool SpitzeAllein(int s);
    /// Lead a card without points that uncovers a covered card.
    int AufdeckendAnspielen();
    /// Lead a trump that uncovers a covered card.
    int TrumpfAufdeckend();
    /// Trump leads and planned discards for a mover who shows trumps.
    int TrumpfAnspielen();
    /// The card the opponent would give to a trump lead he cannot follow:
    /// NiedrigAbgeben as he runs it on his own turn, seen from his side.
    int GegnerGaebe();
    int EinzelTrumpfVor();
    int ObenTrumpfVor();
    int LetzterTrumpfAufdeckend();

    // --- Following suit (bedienen.cpp) ----------------------------------
    /// Beat the led card when the mover is the stronger in the led suit.
    int Uebernehmen();
    /// Ass and König against Zehn and Dame: the König takes a led 7 or 8.
    bool ZweiteReicht();
    /// Trump led and the mover can beat it: take the trick with a point card.
    int VollUebernehmen();
    /// A plain suit led that the mover can beat: duck or win cheaply.
    int FarbeUebernehmen();
    /// The mover cannot beat the led card: follow with a card that uncovers one.
    int AufdeckendBedienen();
    /// The König of f instead of the Dame when the König lies on a covered card.
    int KoenigVorDame(int f);

    // --- Trumping when void (stechen.cpp) -------------------------------
    /// Nothing is covered any more: trump or give, counting the open cards.
    int StechenOffen();
    /// The mover's trump is the last one in play and no suit is shown by both.
    int LetztenTrumpfSpielen();
    /// Trump with the upper trump on the mover's last covered card.
    int AufdeckendStechen();
    /// The opponent's trumps outnumber the mover's above them: trump rich.
    int TrumpfVerwerten();
    /// Throw a single side-suit card the opponent would take later.
    int EinzelneAbwerfen();
    /// True: give a card instead of trumping a low card.
    bool NichtStechen();
    /// True: give a card now and trump in a later trick.
    bool SpaeterStechen();
    /// The trump the mover takes the trick with.
    int Stechen();

protected:
    /// Runs one step of a chain. A failure inside it is reported once and
    /// the step counts as having named no card.
    template <class Schritt> int versuchen(Schritt&& schritt) {
        try {
            return schritt();
        } catch (const Fehler& f) {
            melden(f.nummer());
            return 0;
        }
    }
    /// Runs the steps in order until one names a card; 0 if none does.
    template <class... Schritte> int kette(Schritte&&... schritte) {
        int ergebnis = 0;
        ((ergebnis = ergebnis > 0 ? ergebnis : versuchen(schritte)), ...);
        return ergebnis;
    }
    void melden(int nummer);

    Zufall& zufall_;
    FehlerMelder& melder_;
    WahlZaehler zaehler_;

private:
    // The situation rows of the card choice (kartewaehlen.cpp).
    int ausspielenZeile();
    int trumpfBedienenZeile();
    int trumpfUebernehmenZeile();
    int farbeUebernehmenZeile();
    int farbeBedienenZeile();
    int farbeStechenZeile();
    int abgebenZeile();
    int zeileWaehlen();

    // Pieces of following suit and trumping (bedienen.cpp, stechen.cpp).
    bool topDarfDucken(int g, int r);
    int einzigeSeitenfarbe() const;
    int stechenOffenEinsGegenEins();
    int stechenOffenGegenKeinen();
    bool stechenObenBehalten(int r);
    int stechenObenSchmieren(int s);
    int stechenOhneAss(int a, int ass);
    int stechenSchmieren(int a, int s);
    int stechenUnterDerHoechsten(int s);
    int stechenAbschluss(int r, int a);

    // Pieces of the card giving tactics (abgeben.cpp).
    int dreiSticheAufdecken();
    int zehnFreispielen(int p);
    int trumpfKlettern(int p, int wahl, bool weiterOhne);
    int dreiGegenDreiTrumpf(int p);
    int niedrigsterTrumpfKlettern(int p);

    // Pieces of the lead tactics (ausspielen.cpp, farbspiel.cpp).
    struct TrumpfWerte;
    int trumpfAbziehenLetzteVerdeckte(int stecher);
    int leereSeitenfarben() const;
    int letzteGezeigteSeitenfarbe() const;
    int farbWert(int s, int k);
    int farbeBesuchen(int a, const std::array<int, 5>& wert, bool spitzeTest);
    int besteFarbeKarte(int s);
    int trumpfAnspielenNurTrumpf(const TrumpfWerte& w);
    int trumpfAnspielenGegenTrumpf(const TrumpfWerte& w);
    int trumpfAnspielenOhneGegenTrumpf(const TrumpfWerte& w);
    bool letzteVerdeckteLohntTrumpf(const TrumpfWerte& w);
    int trumpfAnspielenSpaet(const TrumpfWerte& w);

    /// During one lead, BesteFarbe, KarteAbgeben(1) and the leads of steps
    /// 11 to 13 are asked by several steps on the same table; each is worked
    /// out once (and BesteFarbe draws its visiting order once). -1: not yet.
    struct AusspielMerker {
        bool aktiv = false;
        int besteFarbe = -1;
        int abgeben = -1;
        int aufdeckend = -1;
        int trumpfAufdeckend = -1;
        int trumpfAnspielen = -1;
    };
    AusspielMerker merker_;
    /// The remembered answer while a lead runs, else the tactic asked afresh.
    template <class Taktik> int gemerkt(int& platz, Taktik taktik) {
        if (!merker_.aktiv) {
            return taktik();
        }
        if (platz < 0) {
            platz = taktik();
        }
        return platz;
    }
};

/// The trump (1..4 a suit, 5 Grand) named from the open cards in slots
/// von..bis, before the jacks are folded into the trump.
int TrumpfWaehlen(const Spielstand& st, const Optionen& opt, Zufall& zufall, int von, int bis);

/// The trump choice of the strength in OptStaerke: the Meister's look-ahead
/// at its strength and the old Meister's (meister.h), TrumpfWaehlen at the others.
int TrumpfNachStaerke(const Spielstand& st, const Optionen& opt, Zufall& zufall, int von, int bis);

} // namespace tarnolo
