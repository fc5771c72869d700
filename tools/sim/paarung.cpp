/*
 * Plays two players against each other over the same deals, once in each seating, and prints a
 * table with confidence intervals. sitzungSpielen builds a Simulator from the seed, seats the two
 * Sitzspieler made by sitzMachen, and plays n games of a match whose point target is never
 * reached. PaarungSpielen runs it twice with the same seed and lets vorsprung pair the two runs'
 * per-game balances deal by deal. ComputerSitz and ZufallsSitz answer the simulator's card and
 * trump requests, as the Hellseher does.
 */
#include "paarung.h"

#include "hellseher.h"
#include "simulator.h"

#include "computer/computerspieler.h"
#include "computer/meister.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <iomanip>
#include <memory>
#include <ostream>

namespace tarnolo {

namespace {

// A match that never ends: the forehand alternates from game to game and the
// points simply add up.
constexpr int kEndlosePartie = 2000000000;

/// The computer player at a fixed strength, with its own random source so
/// that the deals do not depend on how the cards are played.
class ComputerSitz : public Sitzspieler {
public:
    // The state and options are references into the simulator, so the computer player sees the
    // live game. Only the random source belongs to this seat.
    ComputerSitz(Simulator& sim, int staerke, std::uint64_t saat)
        : st_(sim.stand()), opt_(sim.optionen()), zufall_(saat), computer_(st_, opt_, zufall_, sim.spiel()),
          staerke_(staerke) {}
    int karteWaehlen() override {
        // Both seats share the simulator's options and the other seat may have set OptStaerke, so
        // the strength is written back before every choice.
        opt_.OptStaerke = staerke_;
        return computer_.KarteWaehlen();
    }
    // The Meister names trump by its own look-ahead; the other strengths
    // leave it to the game, which asks OptStaerke.
    int trumpfWaehlen(int von, int bis) override {
        opt_.OptStaerke = staerke_;
        return staerke_ == kMeisterStaerke || staerke_ == kAlterMeisterStaerke
                   ? TrumpfNachStaerke(st_, opt_, zufall_, von, bis)
                   : 0;
    }
    // Counts of card choices and random fallbacks, which sitzungSpielen sums over the computer
    // seats.
    const WahlZaehler& zaehler() const { return computer_.zaehler(); }

private:
    Spielstand& st_;
    Optionen& opt_;
    Zufall zufall_;
    Computerspieler computer_;
    int staerke_;
};

/// Plays a random card among those the rules allow.
class ZufallsSitz : public Sitzspieler {
public:
    ZufallsSitz(Simulator& sim, std::uint64_t saat) : sim_(sim), zufall_(saat) {}
    // Collects the open cards of the player to move that MussBedienen does not rule out, then
    // picks one with zahl(n) - 1 as the index. It returns 0 when no card is allowed.
    int karteWaehlen() override {
        const Spielstand& st = sim_.stand();
        std::array<int, kKarten> erlaubt{};
        int n = 0;
        for (int slot = 1; slot <= kKarten; ++slot) {
            if (st.KartenStatus[slot] == kOffen && st.KartenBesitzer[slot] == st.SpielerAmZug &&
                !sim_.spiel().MussBedienen(slot)) {
                erlaubt[static_cast<std::size_t>(n++)] = slot;
            }
        }
        return n > 0 ? erlaubt[static_cast<std::size_t>(zufall_.zahl(n) - 1)] : 0;
    }
    // Trump as the game's computer player names it at its usual strength.
    int trumpfWaehlen(int, int) override {
        // Strength 2 stays in the shared options until the other seat writes its own.
        sim_.optionen().OptStaerke = 2;
        return 0;
    }

private:
    Simulator& sim_;
    Zufall zufall_;
};

// Strength 0 gives the random player and kHellseher gives the Hellseher; every other value gives
// the computer player at that strength.
std::unique_ptr<Sitzspieler> sitzMachen(Simulator& sim, const Teilnehmer& t, std::uint64_t saat) {
    if (t.staerke == 0) {
        return std::make_unique<ZufallsSitz>(sim, saat);
    }
    if (t.staerke == kHellseher) {
        return std::make_unique<HellseherSitz>(sim);
    }
    return std::make_unique<ComputerSitz>(sim, t.staerke, saat);
}

/// What one seating brought, seen from the players A and B.
struct Sitzung {
    SimErgebnis e;
    long gewonnenA = 0;
    long gewonnenB = 0;
    long punkteA = 0;
    long punkteB = 0;
    long wahlen = 0; ///< card choices of the computer players
    long zufallskarten = 0;
};

// One seating of n games. Both seatings share saat, so the seats' own sources come from fixed XORs
// that differ for A and B. The unreachable point target lets points simply add up, and
// bilanzMerken keeps the per-game balances that vorsprung reads.
Sitzung sitzungSpielen(const Teilnehmer& a, const Teilnehmer& b, bool aVorne, long n, std::uint64_t saat) {
    Simulator sim(saat);
    sim.optionen().OptPunkte = kEndlosePartie;
    sim.bilanzMerken(true);
    const auto sitzA = sitzMachen(sim, a, saat ^ 0xa5a5a5a5ULL);
    const auto sitzB = sitzMachen(sim, b, saat ^ 0x5a5a5a5aULL);
    sim.sitzBesetzen(aVorne ? 1 : 2, sitzA.get());
    sim.sitzBesetzen(aVorne ? 2 : 1, sitzB.get());
    Sitzung s;
    s.e = sim.spielen(n);
    // The simulator counts by seat, so the seating flag turns seat 1 and seat 2 back into A and B.
    s.gewonnenA = aVorne ? s.e.gewonnenVonSpieler1 : s.e.gewonnenVonSpieler2;
    s.gewonnenB = aVorne ? s.e.gewonnenVonSpieler2 : s.e.gewonnenVonSpieler1;
    s.punkteA = aVorne ? s.e.punkteSpieler1 : s.e.punkteSpieler2;
    s.punkteB = aVorne ? s.e.punkteSpieler2 : s.e.punkteSpieler1;
    // The dynamic_cast fails for random and Hellseher seats, so only computer seats add to wahlen
    // and zufallskarten.
    for (const Sitzspieler* sitz : {sitzA.get(), sitzB.get()}) {
        if (const auto* c = dynamic_cast<const ComputerSitz*>(sitz)) {
            s.wahlen += c->zaehler().wahlen;
            s.zufallskarten += c->zaehler().zufallskarten;
        }
    }
    return s;
}

/// A's edge over B per game, each deal's two seatings taken together: the
/// mean and the half width of its 95% interval.
struct Vorsprung {
    double mittel = 0;
    double halbbreite = 0;
};

template <class Wert> Vorsprung vorsprung(const Sitzung& vorne, const Sitzung& hinten, Wert wert) {
    // Deals are matched by index, so only the games both seatings played are used. Fewer than two
    // leave the mean and width at 0, because the variance divides by n - 1.
    const std::size_t n = std::min(vorne.e.bilanz.size(), hinten.e.bilanz.size());
    if (n < 2) {
        return {};
    }
    double summe = 0;
    double quadrate = 0;
    for (std::size_t i = 0; i < n; ++i) {
        // Seat 1's balance: A minus B in the first seating, B minus A in the second.
        const double d = (wert(vorne.e.bilanz[i]) - wert(hinten.e.bilanz[i])) / 2.0;
        summe += d;
        quadrate += d * d;
    }
    const double mittel = summe / static_cast<double>(n);
    // This is the sample variance from the sum of squares. 1.96 standard errors give the half
    // width of a normal 95% interval.
    const double varianz = (quadrate - static_cast<double>(n) * mittel * mittel) / static_cast<double>(n - 1);
    return {mittel, 1.96 * std::sqrt(varianz / static_cast<double>(n))};
}

// A share in percent, or 0 when the whole is 0.
double anteil(long teil, long ganzes) {
    return ganzes > 0 ? 100.0 * static_cast<double>(teil) / static_cast<double>(ganzes) : 0.0;
}

void zeile(std::ostream& aus, const char* sitzordnung, long spiele, long gewonnenA, long gewonnenB, long punkteA,
           long punkteB) {
    // Drawn games are what remains after A's and B's wins, and point shares are taken from both
    // players' points together.
    aus << std::left << std::setw(20) << sitzordnung << std::right << std::fixed << std::setprecision(1) << std::setw(9)
        << spiele << std::setw(10) << anteil(gewonnenA, spiele) << "%" << std::setw(10) << anteil(gewonnenB, spiele)
        << "%" << std::setw(10) << anteil(spiele - gewonnenA - gewonnenB, spiele) << "%" << std::setw(12)
        << anteil(punkteA, punkteA + punkteB) << "%" << std::setw(12) << anteil(punkteB, punkteA + punkteB) << "%\n";
}

} // namespace

std::string Teilnehmer::name() const {
    if (staerke == 0) {
        return "random legal card";
    }
    if (staerke == kHellseher) {
        return "Hellseher (sees every card)";
    }
    return "strength " + std::to_string(staerke) + (staerke == kAlterMeisterStaerke ? " (the old Meister)" : "");
}

// Only these exact texts are accepted; a digit from "1" to "4" becomes the strength directly.
bool TeilnehmerLesen(const std::string& text, Teilnehmer& t) {
    if (text == "1" || text == "2" || text == "3" || text == "4") {
        t.staerke = text[0] - '0';
        return true;
    }
    if (text == "zufall") {
        t.staerke = 0;
        return true;
    }
    if (text == "hellseher") {
        t.staerke = kHellseher;
        return true;
    }
    return false;
}

bool PaarungSpielen(const Teilnehmer& a, const Teilnehmer& b, long n, std::uint64_t saat, std::ostream& aus) {
    const Sitzung vorne = sitzungSpielen(a, b, true, n, saat);
    const Sitzung hinten = sitzungSpielen(a, b, false, n, saat);
    // The deal digests of the two seatings must match. A difference prints NO and makes the result
    // false.
    const bool gleicheBlaetter = vorne.e.blattPruefsumme == hinten.e.blattPruefsumme;
    aus << "A: " << a.name() << ", B: " << b.name() << ", " << n << " games per seating, seed " << saat
        << ", same deals in both seatings: " << (gleicheBlaetter ? "yes" : "NO") << "\n";
    aus << std::left << std::setw(20) << "seating" << std::right << std::setw(9) << "games" << std::setw(11) << "A won"
        << std::setw(11) << "B won" << std::setw(11) << "drawn" << std::setw(13) << "A points" << std::setw(13)
        << "B points"
        << "\n";
    zeile(aus, "A seat 1, B seat 2", vorne.e.spiele, vorne.gewonnenA, vorne.gewonnenB, vorne.punkteA, vorne.punkteB);
    zeile(aus, "B seat 1, A seat 2", hinten.e.spiele, hinten.gewonnenA, hinten.gewonnenB, hinten.punkteA,
          hinten.punkteB);
    zeile(aus, "both", vorne.e.spiele + hinten.e.spiele, vorne.gewonnenA + hinten.gewonnenA,
          vorne.gewonnenB + hinten.gewonnenB, vorne.punkteA + hinten.punkteA, vorne.punkteB + hinten.punkteB);
    // The points lambda keeps the balance as it is.
    const Vorsprung punkte = vorsprung(vorne, hinten, [](int b) { return static_cast<double>(b); });
    // The games lambda scores a win as +100, a loss as -100 and a draw as 0, so the mean is in
    // percentage points of games won minus lost.
    const Vorsprung spiele = vorsprung(vorne, hinten, [](int b) { return b > 0 ? 100.0 : (b < 0 ? -100.0 : 0.0); });
    aus << std::showpos << std::setprecision(3)
        << "A's edge per game, both seatings of each deal together (95% interval): " << punkte.mittel << std::noshowpos
        << " +- " << punkte.halbbreite << " match points, " << std::showpos << std::setprecision(2) << spiele.mittel
        << std::noshowpos << " +- " << spiele.halbbreite << " percentage points of games won minus lost\n";
    const long wahlen = vorne.wahlen + hinten.wahlen;
    const long fehler = vorne.e.programmfehler + hinten.e.programmfehler;
    const long illegal = vorne.e.illegaleZuege + hinten.e.illegaleZuege;
    const long falsch = vorne.e.falscheAugensummen + hinten.e.falscheAugensummen;
    // The two digests combine as vorne * 31 + hinten, so the order of the seatings changes the
    // value.
    aus << std::setprecision(3) << "illegal plays: " << illegal << ", bad point totals: " << falsch
        << ", computer choices: " << wahlen << ", failures per 1000: " << (wahlen > 0 ? 1000.0 * fehler / wahlen : 0.0)
        << ", random fallbacks per 1000: "
        << (wahlen > 0 ? 1000.0 * (vorne.zufallskarten + hinten.zufallskarten) / wahlen : 0.0)
        << ", digest of all plays: " << std::hex << std::setw(16) << std::setfill('0')
        << (vorne.e.zugPruefsumme * 31 + hinten.e.zugPruefsumme) << std::dec << std::setfill(' ') << "\n";
    // Computer failures and random fallbacks are only printed and never make the result false.
    return gleicheBlaetter && illegal == 0 && falsch == 0;
}

} // namespace tarnolo
