/*
 * Drives whole games headless. The constructor builds a Spiel on headless ports with animation,
 * speech and sound switched off, and registers itself as the observer. spielen then loops: each
 * pass chooses seat 1's card, plays it and lets ComputerZug move. The observer callbacks count
 * card choices, illegal cards and wrong eye sums, fold cards and deals into running checksums, add
 * up match points per game and can print each trick. Seats set through sitzBesetzen replace the
 * card and trump choices, while the game's own random draws still happen.
 */
#include "simulator.h"

#include "model/bewertung.h"
#include "model/woerter.h"
#include "options/kopplungen.h"

#include <chrono>
#include <ctime>
#include <ostream>

namespace tarnolo {

// Answers dialogs as the headless ones do, but counts each "Programmfehler!" message and sends
// seat 1's trump window through its Sitzspieler.
class Simulator::ZaehlDialoge : public KopflosDialoge {
public:
    ZaehlDialoge(const Spielstand& st, const Optionen& opt, Zufall& zufall, SimErgebnis& ergebnis,
                 const std::array<Sitzspieler*, 3>& sitze)
        : KopflosDialoge(st, opt, zufall), ergebnis_(ergebnis), sitze_(sitze) {}
    // Seat 1 names trump through the human's trump window.
    // The game's own choice runs in any case: its draw keeps the deals the
    // same whoever sits on the seat.
    int trumpfWahl() override {
        const int eigene = KopflosDialoge::trumpfWahl();
        // Seat 1 is offered slots 29..32 as its open cards. A 0 from the seat, or an empty seat,
        // keeps the game's own choice.
        const int vorgabe = sitze_[1] != nullptr ? sitze_[1]->trumpfWaehlen(29, 32) : 0;
        return vorgabe != 0 ? vorgabe : eigene;
    }
    void meldung(const std::string& titel, const std::string&, MeldungsArt) override {
        if (titel == "Programmfehler!") {
            ++ergebnis_.programmfehler;
        }
    }

private:
    SimErgebnis& ergebnis_;
    // A reference to the Simulator's own array, so a sitzBesetzen call made after construction
    // also reaches the dialogs.
    const std::array<Sitzspieler*, 3>& sitze_;
};

// Members are built in declaration order, so st_, opt_ and zufall_ exist before tisch_ and
// dialoge_ take references to them.
Simulator::Simulator(std::uint64_t saat)
    : zufall_(saat), tisch_(st_), dialoge_(std::make_unique<ZaehlDialoge>(st_, opt_, zufall_, ergebnis_, sitze_)) {
    opt_.OptAnimation = false;
    opt_.OptSprache = false;
    opt_.OptTon = false;
    spiel_ = std::make_unique<Spiel>(st_, opt_, Ports{tisch_, *dialoge_, klang_, uhr_, speicher_}, zufall_);
    spiel_->ablauf.GeladenerKartensatz = opt_.OptKartensatz;
    spiel_->beobachten(this);
}

Simulator::~Simulator() = default;

// Judges the card against st_ as it stands at this call: it must still be open, belong to the
// player on turn, and not break the duty to follow suit. zugPruefsumme folds each card in as
// slot*64+value; for example, slot 3 with value 10 adds 202.
void Simulator::karteGespielt(int slot) {
    ++ergebnis_.kartenwahlen;
    const bool legal =
        st_.KartenStatus[slot] == kOffen && st_.KartenBesitzer[slot] == st_.SpielerAmZug && !spiel_->MussBedienen(slot);
    if (!legal) {
        ++ergebnis_.illegaleZuege;
    }
    ergebnis_.zugPruefsumme =
        ergebnis_.zugPruefsumme * 1099511628211ULL + static_cast<std::uint64_t>(slot * 64 + st_.KartenWert[slot]);
    if (verlauf_ != nullptr) {
        stichText_ += (stichText_.empty() ? "" : "  ") + opt_.SpielerName[st_.SpielerAmZug] + ": " +
                      KartenKuerzel(st_.KartenWert[slot]) + (legal ? "" : " (regelwidrig)");
    }
}

// Prints the trick's cards, the player on turn at this point and the running eyes. The text is
// cleared even when nothing is printed.
void Simulator::stichBeendet() {
    if (verlauf_ != nullptr) {
        *verlauf_ << "Stich " << st_.StichZahl << ": " << stichText_ << "  -> " << opt_.SpielerName[st_.SpielerAmZug]
                  << " (" << st_.Augen[1] << ":" << st_.Augen[2] << ")\n";
    }
    stichText_.clear();
}

void Simulator::spielBeendet() {
    ++ergebnis_.spiele;
    // The eyes of both players must add up to 120. Equal eyes count as a win for neither player.
    if (st_.Augen[1] + st_.Augen[2] != 120) {
        ++ergebnis_.falscheAugensummen;
    }
    if (st_.Augen[1] > st_.Augen[2]) {
        ++ergebnis_.gewonnenVonSpieler1;
    }
    if (st_.Augen[2] > st_.Augen[1]) {
        ++ergebnis_.gewonnenVonSpieler2;
    }
    // The points the scoring is about to give, worked out on a copy.
    Spielstand kopie = st_;
    const Wertung wertung = WertungAus(opt_);
    const int gewinner = Gewinner(kopie, wertung);
    const int punkte = SpielBewerten(kopie, wertung);
    // Winner 1 adds the points to player 1 only, winner 2 to player 2 only, and winner 0 to both.
    // For example, winner 2 with 3 points adds 3 to player 2 and, when asked, stores -3 in bilanz.
    ergebnis_.punkteSpieler1 += gewinner != 2 ? punkte : 0;
    ergebnis_.punkteSpieler2 += gewinner != 1 ? punkte : 0;
    if (bilanzMerken_) {
        ergebnis_.bilanz.push_back(static_cast<std::int16_t>(gewinner == 0 ? 0 : (gewinner == 1 ? punkte : -punkte)));
    }
    std::uint64_t& summe = ergebnis_.blattPruefsumme;
    // Folds every slot's card value and then the forehand, game after game, so equal sums point to
    // equal deals in the same order.
    for (int slot = 1; slot <= kKarten; ++slot) {
        summe = summe * 1099511628211ULL + static_cast<std::uint64_t>(st_.KartenWert[slot]);
    }
    summe = summe * 1099511628211ULL + static_cast<std::uint64_t>(st_.Vorhand);
    if (verlauf_ != nullptr) {
        *verlauf_ << "Spielende: " << opt_.SpielerName[1] << " " << st_.Augen[1] << " Augen, " << opt_.SpielerName[2]
                  << " " << st_.Augen[2] << " Augen\n";
    }
}

// Returns 0 for an empty seat 2, which leaves the card to the game's own computer player.
int Simulator::karteVorgeben() {
    return sitze_[2] != nullptr ? sitze_[2]->karteWaehlen() : 0;
}

int Simulator::trumpfVorgeben() {
    const int vorgabe = sitze_[2] != nullptr ? sitze_[2]->trumpfWaehlen(17, 20) : 0;
    if (vorgabe != 0) {
        // The draw the game's own trump choice would have taken, so that the
        // deals stay the same whoever sits on the seat.
        zufall_.r();
    }
    return vorgabe;
}

SimErgebnis Simulator::spielen(long n, std::ostream* verlauf) {
    verlauf_ = verlauf;
    ergebnis_ = {};
    const auto start = std::chrono::steady_clock::now();
    const std::clock_t cpuStart = std::clock();
    // This counter keeps growing across calls, so only the difference for this call is reported.
    const long zufallVorher = spiel_->computer().zaehler().zufallskarten;
    spiel_->NeuePartieKlick();
    // Each human turn is driven from here, so games never nest deeper than one.
    while (ergebnis_.spiele < n) {
        // Printed once per game, at the first card of the first trick, when kMensch is on turn.
        if (verlauf_ != nullptr && st_.StichZahl == 0 && st_.KartenImStich == 0 && st_.SpielerAmZug == kMensch) {
            *verlauf_ << "Spiel " << st_.SpielNr << ": Trumpf " << TrumpfName(opt_.OptKartensatz, st_.Trumpf)
                      << ", Vorhand " << opt_.SpielerName[st_.Vorhand] << "\n";
        }
        const int k = sitze_[1] != nullptr ? sitze_[1]->karteWaehlen() : spiel_->computer().KarteWaehlen();
        spiel_->KarteAusspielen(k);
        spiel_->ComputerZug();
    }
    ergebnis_.zufallskarten = spiel_->computer().zaehler().zufallskarten - zufallVorher;
    ergebnis_.sekunden = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    ergebnis_.cpuSekunden = static_cast<double>(std::clock() - cpuStart) / CLOCKS_PER_SEC;
    // Cleared so that callbacks after this call print nothing.
    verlauf_ = nullptr;
    return ergebnis_;
}

} // namespace tarnolo
