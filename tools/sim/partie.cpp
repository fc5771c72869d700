/*
 * Plays whole matches headless through the game's Spiel and checks every result against the match
 * rules. PartieSimulator owns the state, options and ports. Its Dialoge subclass routes the game's
 * result and final-score windows to spielErgebnis and endabrechnung, which check the points,
 * compare the store with the finished game and choose the button. spielBeendet counts games and
 * keeps the points that the next gains are measured from, and spielen drives the human seat until
 * the requested number of matches is done.
 */
#include "partie.h"

#include "model/bewertung.h"
#include "model/woerter.h"
#include "options/kopplungen.h"
#include "options/optionen.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <ostream>

namespace tarnolo {

// Takes every answer from KopflosDialoge except the two result windows, which go back to the
// simulator.
class PartieSimulator::Dialoge : public KopflosDialoge {
public:
    Dialoge(PartieSimulator& sim) : KopflosDialoge(sim.st_, sim.opt_, sim.zufall_), sim_(sim) {}
    ErgebnisKnopf spielErgebnis(const ErgebnisFenster& f) override { return sim_.spielErgebnis(f); }
    ErgebnisKnopf endabrechnung(const EndabrechnungFenster& f) override { return sim_.endabrechnung(f); }

private:
    PartieSimulator& sim_;
};

// The options are set before Spiel is built, so the game starts without animation, speech or sound
// and with this run's point target and rules.
PartieSimulator::PartieSimulator(const PartieEinstellungen& einstellungen, SpeicherPort& speicher, std::ostream& aus)
    : einstellungen_(einstellungen), aus_(aus), zufall_(einstellungen.saat), tisch_(st_),
      dialoge_(std::make_unique<Dialoge>(*this)), speicher_(speicher) {
    opt_.OptAnimation = false;
    opt_.OptSprache = false;
    opt_.OptTon = false;
    opt_.OptPunkte = einstellungen.punkte;
    opt_.OptSkatregeln = einstellungen.skatregeln;
    spiel_ = std::make_unique<Spiel>(st_, opt_, Ports{tisch_, *dialoge_, klang_, uhr_, speicher_}, zufall_);
    spiel_->ablauf.GeladenerKartensatz = opt_.OptKartensatz;
    // Registers this object as the game's observer.
    spiel_->beobachten(this);
}

PartieSimulator::~PartieSimulator() = default;

// A failed check is counted and printed but does not stop the run. partien counts finished
// matches, so the match number adds 1.
void PartieSimulator::pruefen(bool ok, const char* was) {
    if (!ok) {
        ++bilanz_.fehler;
        aus_ << "FEHLER: " << was << " (Partie " << bilanz_.partien + 1 << ", Spiel " << st_.SpielNr << ")\n";
    }
}

void PartieSimulator::spielBeendet() {
    ++bilanz_.spiele;
    ++spieleDerPartie_;
    // endabrechnung sets this flag after a won match, so the next game must open a new match at
    // 0:0 with SpielNr 1.
    if (neuePartieErwartet_) {
        pruefen(st_.Punkte[1] == 0 && st_.Punkte[2] == 0 && st_.SpielNr == 1, "new match did not start at 0:0");
        neuePartieErwartet_ = false;
    }
    // The card points of both sides must always total 120.
    pruefen(st_.Augen[1] + st_.Augen[2] == 120, "card points do not add up to 120");
    vorher_[1] = st_.Punkte[1];
    vorher_[2] = st_.Punkte[2];
}

void PartieSimulator::spielZeile(const char* wie, const GespeichertePartie& gespeichert) {
    // The gains are measured from the points that spielBeendet last stored in vorher_.
    const int plus1 = st_.Punkte[1] - vorher_[1];
    const int plus2 = st_.Punkte[2] - vorher_[2];
    const int w = Gewinner(st_, WertungAus(opt_));
    if (w == 0) {
        ++bilanz_.remis;
        // A draw gives both players the same points, at least 1; a win gives the winner at least 2
        // and the loser nothing.
        pruefen(plus1 == plus2 && plus1 >= 1, "a draw must give both players the same points");
    } else {
        pruefen((w == 1 ? plus1 : plus2) >= 2 && (w == 1 ? plus2 : plus1) == 0, "only the winner scores");
    }
    // After every game the store is read back and must equal the record the caller passes in.
    pruefen(PartieLesen(speicher_) == gespeichert, "the store does not hold the finished game");
    if (!einstellungen_.verlauf) {
        return;
    }
    aus_ << "Partie " << bilanz_.partien + 1 << " Spiel " << st_.SpielNr << ": "
         << TrumpfName(opt_.OptKartensatz, st_.Trumpf) << ", Vorhand " << opt_.SpielerName[st_.Vorhand] << ", Augen "
         << st_.Augen[1] << ":" << st_.Augen[2] << ", ";
    if (w == 0) {
        aus_ << "Remis +" << plus1;
    } else {
        aus_ << opt_.SpielerName[w] << " +" << (w == 1 ? plus1 : plus2);
    }
    aus_ << " -> " << st_.Punkte[1] << ":" << st_.Punkte[2] << wie << "\n";
}

ErgebnisKnopf PartieSimulator::spielErgebnis(const ErgebnisFenster&) {
    // Below the target the match must go on, and Fortsetzen continues it.
    pruefen(st_.Punkte[1] < opt_.OptPunkte && st_.Punkte[2] < opt_.OptPunkte, "the match should have ended");
    spielZeile("", {st_.Punkte[1], st_.Punkte[2], st_.SpielNr, st_.Vorhand});
    return ErgebnisKnopf::Fortsetzen;
}

ErgebnisKnopf PartieSimulator::endabrechnung(const EndabrechnungFenster& f) {
    const int p1 = st_.Punkte[1];
    const int p2 = st_.Punkte[2];
    pruefen(std::max(p1, p2) >= opt_.OptPunkte, "the match ended too early");
    pruefen(f.entscheidungsspiel == (p1 == p2), "the decision game is offered exactly on a tie");
    // A won match is stored as ended at once; a tie until the decision game is settled.
    const GespeichertePartie ende{0, 0, 0, st_.Vorhand};
    const GespeichertePartie stand{p1, p2, st_.SpielNr, st_.Vorhand};
    // On a tie the store still holds the running score. A decided match must read as 0, 0, game 0
    // with the last forehand.
    spielZeile(", Partieende", p1 == p2 ? stand : ende);
    // With a decision game the match goes on, so it is not counted among the finished matches yet.
    if (f.entscheidungsspiel) {
        ++bilanz_.entscheidungsspiele;
        if (einstellungen_.verlauf) {
            aus_ << "Partie " << bilanz_.partien + 1 << ": Gleichstand " << p1 << ":" << p2 << ", Entscheidungsspiel\n";
        }
        return ErgebnisKnopf::Entscheidungsspiel;
    }
    // A tie that reaches this point had no decision game offered and is counted apart from won
    // matches.
    if (p1 == p2) {
        ++bilanz_.ohneEntscheidung;
    } else {
        const int sieger = p1 > p2 ? 1 : 2;
        ++bilanz_.gewonnen[sieger];
        bilanz_.hoechsterStand = std::max<long>(bilanz_.hoechsterStand, std::max(p1, p2));
    }
    // The first match's length is taken as it is, because the zeroed kuerzeste would otherwise
    // stay the minimum.
    bilanz_.kuerzeste = bilanz_.partien == 0 ? spieleDerPartie_ : std::min(bilanz_.kuerzeste, spieleDerPartie_);
    bilanz_.laengste = std::max(bilanz_.laengste, spieleDerPartie_);
    ++bilanz_.partien;
    if (einstellungen_.verlauf) {
        aus_ << "Partie " << bilanz_.partien << " beendet nach " << spieleDerPartie_
             << " Spielen: " << (p1 > p2 ? opt_.SpielerName[1] + " gewinnt " : opt_.SpielerName[2] + " gewinnt ") << p1
             << ":" << p2 << "\n";
    }
    spieleDerPartie_ = 0;
    // Tells spielBeendet to check that the next game starts the new match at 0:0.
    neuePartieErwartet_ = true;
    return ErgebnisKnopf::NeuePartie;
}

PartieBilanz PartieSimulator::spielen() {
    bilanz_ = {};
    const auto start = std::chrono::steady_clock::now();
    const std::clock_t cpuStart = std::clock();
    // fortsetzen continues the match held in the store instead of starting a new one.
    if (einstellungen_.fortsetzen) {
        spiel_->GespeichertePartieFortsetzen();
        if (einstellungen_.verlauf) {
            aus_ << "Fortgesetzt bei " << st_.Punkte[1] << ":" << st_.Punkte[2] << ", Spiel " << st_.SpielNr
                 << ", Vorhand " << opt_.SpielerName[st_.Vorhand] << "\n";
        }
    } else {
        spiel_->NeuePartieKlick();
    }
    // Each human turn is driven from here, so games never nest deeper than one.
    while (bilanz_.partien < einstellungen_.partien) {
        // The human seat plays the card the game's computer player would choose, and ComputerZug
        // then lets the game take its own turn.
        spiel_->KarteAusspielen(spiel_->computer().KarteWaehlen());
        spiel_->ComputerZug();
    }
    bilanz_.sekunden = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // std::clock measures CPU time, which sits beside the wall time from the steady clock.
    bilanz_.cpuSekunden = static_cast<double>(std::clock() - cpuStart) / CLOCKS_PER_SEC;
    return bilanz_;
}

// Prints the four stored values, each "0" when absent, and then returns the inner store's own
// synchronisation result.
bool MeldenderSpeicher::synchronisieren() {
    aus_ << "gespeichert " << innen_.lesen("Punkte1", "0") << " " << innen_.lesen("Punkte2", "0") << " "
         << innen_.lesen("SpielNr", "0") << " " << innen_.lesen("Vorhand", "0") << std::endl;
    return innen_.synchronisieren();
}

} // namespace tarnolo
