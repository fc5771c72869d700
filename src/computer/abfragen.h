#pragma once
// The computer player's eyes: small queries over the 32 table slots and the
// per-suit picture, rebuilt at the start of every card choice. The queries
// answer for the table as it is, including slots a tactic has set aside for
// a moment; they change nothing. Every query reasons for the player to move
// (SpielerAmZug), whose opponent is `Gegner`.
//
// Speed: the computer player chooses thousands of cards per decision of its
// strongest level, so the queries do not scan the 32 slots. The picture's
// one pass also notes, per player and group, the strengths of the open
// cards (a mask is exactly that), the gone and the covered cards, and where
// each card lies; a query then reads a few bits. The pass brings the notes
// up to date with the slots that changed since the last one. Between two
// passes the table changes only through StatusSetzen (Beiseite uses it),
// which keeps the notes true; a card choice always begins with a pass.
//
// Conventions shared by all queries and tactics:
//  - players are 1 (human) or 2 (computer); a suit group is 1..4 or 5;
//  - a player's cards are his open slots (state 2) unless a query says
//    otherwise; a card of the current trick (state 3) is neither open nor gone;
//  - slots are scanned in ascending order, so ties go to the lowest slot;
//  - a slot answer of 0 means "no card", and reading a table at 0 gives 0,
//    so asking for the points or strength of "no card" is harmless;
//  - a strength is a card's bit (1..64 for 7 to Ass, 128..1024 for the
//    jacks); a mask is the sum of such bits over cards of one group, so
//    comparing masks compares sets by their strongest cards.

#include "model/spielstand.h"
#include "model/tabelle.h"
#include "options/optionen.h"

#include <array>
#include <cstdint>
#include <utility>

namespace tarnolo {

/// One table per suit group 1..5 (element 0 reads 0).
using FarbTabelle = Tabelle<int, 5>;

class Bewerter {
public:
    Bewerter(Spielstand& st, const Optionen& opt) : st_(st), opt_(opt) {}

    /// The opponent of the mover: SpielerAmZug + 1, wrapping to 1.
    int Gegner = 0;

    // The per-suit picture: a snapshot taken by FarbBildErstellen. Tactics
    // that set slots aside for a moment do not refresh it.
    FarbTabelle EigeneMaske;      ///< mask of the mover's open cards of f
    FarbTabelle GegnerMaske;      ///< mask of the opponent's open cards of f
    FarbTabelle EigeneHoechste;   ///< slot of the mover's strongest open card of f, 0 = none
    FarbTabelle EigeneNiedrigste; ///< slot of the mover's weakest open card of f
    FarbTabelle GegnerNiedrigste; ///< slot of the opponent's weakest open card of f
    FarbTabelle EigeneAnzahl;     ///< number of the mover's open cards of f
    FarbTabelle GegnerAnzahl;     ///< number of the opponent's open cards of f
    FarbTabelle ImSpiel;          ///< cards of f not yet gone (covered, open or in the trick)

    /// Sets Gegner from SpielerAmZug.
    void GegnerSetzen();
    /// Fills the eight picture tables for groups 1..5 (Gegner must be set).
    void FarbBildErstellen();

    // Simple scans.
    bool HatFarbe(int p, int f) const;
    /// Slot of p's open card of group f with strength r, 0 if none.
    int KarteBei(int p, int f, int r) const;
    int FarbMaske(int p, int f) const;
    int FarbAnzahl(int p, int f) const;
    int OffeneAnzahl(int p) const;
    /// Number of p's covered cards (state 1).
    int VerdeckteAnzahl(int p) const;
    /// True when nobody has played to the current trick.
    bool MussAusspielen() const;
    /// True when the card of strength r and group f is gone (state 4).
    bool IstGefallen(int r, int f) const;
    /// Cards of group f whose state is not gone.
    int ImSpielZaehlen(int f) const;
    int HoechsteKarte(int p, int f) const;
    int NiedrigsteKarte(int p, int f) const;
    /// First upper slot (17..32) with an open card of p and group f.
    int ObenLiegende(int p, int f) const;
    /// First lower slot (1..16) with an open card of p, any group.
    int UntenLiegende(int p) const;
    /// First lower slot (1..16) that is covered, whoever owns it.
    int ErsteVerdeckte() const;
    /// Most points among p's open cards of f, 0 if none.
    int MaxAugen(int p, int f) const;
    /// Fewest points among p's open cards of f, 0 if none.
    int MinAugen(int p, int f) const;
    /// Number of p's open cards of f stronger than r.
    int AnzahlHoeher(int p, int f, int r) const;
    /// p shows exactly two cards of f and the better one is the Zehn.
    bool ZehnZuZweit(int p, int f) const;
    /// The opponent shows only the Zehn of f and the mover something stronger (picture).
    bool GegnerZehnBlank(int f) const;
    /// p has an open card of the led suit stronger than the led card.
    bool KannHoeherBedienen(int p) const;

    // Composite queries.
    /// p's strongest open card of f below his strongest; 0 with fewer than two.
    int ZweitHoechste(int p, int f) const;
    /// p's open card of f with the most points, the weaker among equals.
    int Schmieren(int p, int f) const;
    /// The same among the upper slots 17..32.
    int ObenSchmieren(int p, int f) const;
    /// Owner of the strongest open card of f: 1 mover, 2 opponent, 0 none.
    int HoechsteOffene(int f) const;
    /// Owner code of the strongest card of f still in play (covered or open):
    /// 1 / 2 open card of mover / opponent; 3 / 4 covered card of mover /
    /// opponent when all covered cards are one player's; else 0; 0 also when
    /// no card of f is in play.
    int HoechsteImSpiel(int f) const;
    /// Covered cards: 5 none; 3 / 4 one left, the mover's / opponent's;
    /// 1 / 2 several, all the mover's / opponent's; 0 both have some.
    int VerdecktLage() const;
    /// The trump of strength r can still be beaten.
    bool TrumpfUnsicher(int r) const;
    /// The card p plays to beat strength x in group f (points preferred
    /// among equivalent cards); 0 if none.
    int StechKarte(int p, int f, int x) const;
    /// Card c lets the opponent reach his next card-point threshold.
    /// art 1: the mover leads c; art 2: the mover adds c to the opponent's led card.
    bool SchwelleErreicht(int c, int art) const;

    // Small readings of one slot, so tactics read like their rules.
    int AugenVon(int slot) const { return st_.KartenAugen[slot]; }
    int StaerkeVon(int slot) const { return st_.KartenRang[slot]; }
    int FarbeVon(int slot) const { return st_.KartenFarbe[slot]; }
    bool IstTrumpf(int slot) const { return slot != 0 && st_.KartenFarbe[slot] == st_.Trumpf; }
    /// An open upper card: a covered card lies beneath it (Aufgedeckt 2).
    bool LiegtAufVerdeckter(int slot) const { return st_.Aufgedeckt[slot] == 2; }
    /// An open lower card: nothing lies beneath it (Aufgedeckt 1).
    bool LiegtAufNichts(int slot) const { return st_.Aufgedeckt[slot] == 1; }
    /// The mover.
    int AmZug() const { return st_.SpielerAmZug; }

    /// Changes the state of a slot during a choice so that the queries see
    /// it; every such change (and its undoing) goes through here.
    void StatusSetzen(int slot, int status);

    /// Looks at the table from the opponent's side for the length of a scope:
    /// he becomes the player to move, with his own picture, so every query
    /// answers as it would on his turn. The mover, Gegner and the picture are
    /// put back when the scope ends, also after a failure.
    class Seitenwechsel {
    public:
        explicit Seitenwechsel(Bewerter& b);
        ~Seitenwechsel();
        Seitenwechsel(const Seitenwechsel&) = delete;
        Seitenwechsel& operator=(const Seitenwechsel&) = delete;

    private:
        Bewerter& b_;
        int amZug_;
        int gegner_;
        std::array<FarbTabelle, 8> bild_;
    };

    /// Card points of the card with strength r (0 for a strength no card has).
    static int AugenVonStaerke(int r);

protected:
    /// The eight tables of the picture, in the order of their fields.
    std::array<FarbTabelle*, 8> bildTabellen() {
        return {&EigeneMaske,      &GegnerMaske,  &EigeneHoechste, &EigeneNiedrigste,
                &GegnerNiedrigste, &EigeneAnzahl, &GegnerAnzahl,   &ImSpiel};
    }
    bool offenVon(int slot, int p) const { return st_.KartenStatus[slot] == kOffen && st_.KartenBesitzer[slot] == p; }
    bool offenVon(int slot, int p, int f) const { return offenVon(slot, p) && st_.KartenFarbe[slot] == f; }

    Spielstand& st_;
    const Optionen& opt_;

private:
    friend class Beiseite;
    static constexpr int kRaenge = 11; // strength bits 1 .. 1024

    /// Strengths of p's open cards of group f (0 for p or f outside the tables).
    int offen(int p, int f) const;
    /// Strengths of the gone / covered cards of group f.
    int weg(int f) const;
    int verdeckt(int f) const;
    /// The slot of the card of group f with the strength bit r, 0 if none.
    int slotVon(int f, int r) const;
    /// The slot of the weakest / strongest card of f among the strengths m.
    int schwaechsteIn(int f, int m) const;
    int staerksteIn(int f, int m) const;
    /// Moves a slot in the notes from one state to another.
    void umvermerken(int slot, int alt, int neu);
    /// Takes where each card lies and every note afresh.
    void neuAufnehmen();

    // The notes of the pass, indexed [player][group] and [group].
    std::array<std::array<int, 6>, 3> offen_{};
    std::array<int, 6> weg_{};
    std::array<int, 6> verdeckt_{};
    std::array<int, 3> verdeckteAnzahl_{};
    std::array<std::uint32_t, 3> offeneSlots_{}; ///< bit s - 1: slot s is p's open card
    std::uint32_t verdeckteSlots_ = 0;           ///< bit s - 1: slot s is covered
    // Where each card lies, by group and strength bit, and the cards per group.
    std::array<std::array<std::int8_t, kRaenge>, 6> slotBei_{};
    std::array<int, 6> gruppenStaerken_{};
    // The slot tables as the notes were last taken: the pass compares them
    // with the table to find what changed (-1: nothing taken yet).
    using SlotWerte = std::array<int, kKarten + 1>;
    static SlotWerte ungesehen() {
        SlotWerte a{};
        a.fill(-1);
        return a;
    }
    SlotWerte farbeKopie_ = ungesehen();
    SlotWerte rangKopie_ = ungesehen();
    SlotWerte besitzerKopie_ = ungesehen();
    SlotWerte statusKopie_ = ungesehen();
};

/// Sets slots aside as gone for the length of one tactic and puts every one
/// back to its former state when it goes out of scope, also when the tactic
/// fails half-way. The changes go through the queries' notes.
class Beiseite {
public:
    explicit Beiseite(Bewerter& b) : b_(b) {}
    ~Beiseite();
    Beiseite(const Beiseite&) = delete;
    Beiseite& operator=(const Beiseite&) = delete;

    /// Marks the slot gone until the end of the scope.
    void weg(int slot);

private:
    Bewerter& b_;
    std::array<std::pair<int, int>, kKarten> alt_{}; // slot, former state
    int anzahl_ = 0;
};

} // namespace tarnolo
