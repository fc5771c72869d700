#include "computer/meister.h"

#include "computer/computerspieler.h"
#include "computer/loeser.h"
#include "computer/vorausspiel.h"
#include "model/bewertung.h"
#include "options/kopplungen.h"

#include <algorithm>
#include <array>
#include <utility>

namespace tarnolo {

namespace {

/// Card points count this much against one match point: the whole range of
/// 120 card points weighs half a match point, enough to break near ties
/// without outweighing a threshold.
constexpr double kAugenGewicht = 1.0 / 240.0;

/// The table as one player sees it: the covered slots hold no card, and the
/// cards he has not seen are left to deal onto them.
struct Sicht {
    Spielstand tisch;
    std::array<int, kKarten> verdeckt{}; ///< the slots to deal onto
    std::array<int, kKarten> karten{};   ///< the unseen cards
    int anzahl = 0;
};

/// Takes the cards of every slot that `gesehen` does not name off the table.
template <class Gesehen> Sicht sichtNehmen(const Spielstand& st, Gesehen gesehen) {
    Sicht s{st};
    std::array<bool, kKarten + 1> bekannt{};
    for (int slot = 1; slot <= kKarten; ++slot) {
        if (gesehen(slot)) {
            bekannt[static_cast<std::size_t>(st.KartenWert[slot])] = true;
            continue;
        }
        s.verdeckt[static_cast<std::size_t>(s.anzahl++)] = slot;
        s.tisch.KartenWert[slot] = 0;
        s.tisch.KartenFarbe[slot] = 0;
        s.tisch.KartenRang[slot] = 0;
        s.tisch.KartenAugen[slot] = 0;
    }
    int n = 0;
    for (int wert = 1; wert <= kKarten && n < s.anzahl; ++wert) {
        if (!bekannt[static_cast<std::size_t>(wert)]) {
            s.karten[static_cast<std::size_t>(n++)] = wert;
        }
    }
    s.anzahl = n;
    return s;
}

/// Lays the unseen cards of the view in their present order onto its
/// covered slots of `tisch` and sets every card's suit, strength and points.
void hinlegen(const Sicht& sicht, Spielstand& tisch) {
    const auto& karten = sicht.karten;
    for (int i = 0; i < sicht.anzahl; ++i) {
        tisch.KartenWert[sicht.verdeckt[static_cast<std::size_t>(i)]] = karten[static_cast<std::size_t>(i)];
    }
    KartenwerteSetzen(tisch);
    if (tisch.Trumpf != 0) {
        BubenZuTrumpf(tisch);
    }
}

/// Deals the unseen cards of the view at random onto its covered slots.
void austeilen(Sicht& sicht, Spielstand& tisch, Zufall& zufall) {
    auto& karten = sicht.karten;
    for (int i = sicht.anzahl - 1; i > 0; --i) {
        const int j = zufall.zahl(i + 1) - 1;
        std::swap(karten[static_cast<std::size_t>(i)], karten[static_cast<std::size_t>(j)]);
    }
    hinlegen(sicht, tisch);
}

/// True when the n unseen cards lie in at most `grenze` different ways.
bool wenigeAnordnungen(int n, int grenze) {
    long anordnungen = 1;
    for (int i = 2; i <= n && anordnungen <= grenze; ++i) {
        anordnungen *= i;
    }
    return anordnungen <= grenze;
}

/// The index of the best sum; the first among equals.
template <std::size_t N> int bester(const std::array<double, N>& summe, int n) {
    int beste = 0;
    for (int i = 1; i < n; ++i) {
        if (summe[static_cast<std::size_t>(i)] > summe[static_cast<std::size_t>(beste)]) {
            beste = i;
        }
    }
    return beste;
}

/// The allowed cards of a decision and what each brought over the arrangements.
struct Zuege {
    std::array<int, kKarten> slots{};
    std::array<double, kKarten> summe{};
    int anzahl = 0;
    int proben = 0; ///< the arrangements the sums run over
};

/// Plays the game on `voraus`'s table with the "Profi" chain for both sides
/// and gives its value for player p: to the end, or with `uebergabe` tricks
/// left the rest solved exactly (the solver prepared for the deal).
double weiterspielen(Vorausspieler& voraus, Loeser& loeser, const Wertung& wertung, int uebergabe, int p) {
    if (uebergabe == 0) {
        voraus.zuEndeSpielen();
        return SpielWertFuer(voraus.tisch(), wertung, p);
    }
    voraus.spielenBis(16 - uebergabe);
    return loeser.Wert(voraus.tisch(), p);
}

/// A solver only where the look-ahead hands over to it.
Loeser loeserFuer(int uebergabe) {
    return Loeser(uebergabe > 0 ? 16 : 0);
}

/// Prepares the solver for the deal on `tisch` where it is asked.
void vorbereiten(Loeser& loeser, const Spielstand& tisch, const Wertung& wertung, int uebergabe) {
    if (uebergabe > 0) {
        loeser.vorbereiten(tisch, wertung);
    }
}

/// Plays every allowed card on in `proben` random arrangements, handing
/// over to the solver with `uebergabe` tricks left.
void ausspielen(Sicht& sicht, const Optionen& opt, const Wertung& wertung, Zuege& z, Zufall& zufall, int proben,
                int uebergabe) {
    Vorausspieler voraus(sicht.tisch, opt, zufall);
    Loeser loeser = loeserFuer(uebergabe);
    Spielstand& tisch = voraus.tisch();
    const Lage start = Lage::von(tisch);
    const int ich = tisch.SpielerAmZug;
    z.proben = proben;
    for (int probe = 0; probe < proben; ++probe) {
        austeilen(sicht, tisch, zufall);
        vorbereiten(loeser, tisch, wertung, uebergabe);
        for (int i = 0; i < z.anzahl; ++i) {
            start.setzen(tisch);
            KarteLegen(tisch, z.slots[static_cast<std::size_t>(i)]);
            z.summe[static_cast<std::size_t>(i)] += weiterspielen(voraus, loeser, wertung, uebergabe, ich);
        }
    }
}

/// Solves the rest of the game after every allowed card exactly, in every
/// arrangement of the unseen cards when they are few, else in random ones
/// until the budget of positions is spent.
void loesen(Sicht& sicht, const Wertung& wertung, Zuege& z, Zufall& zufall) {
    Loeser loeser;
    Spielstand& tisch = sicht.tisch;
    const int ich = tisch.SpielerAmZug;
    const auto bewerten = [&] {
        ++z.proben;
        loeser.vorbereiten(tisch, wertung);
        for (int i = 0; i < z.anzahl; ++i) {
            z.summe[static_cast<std::size_t>(i)] += loeser.WertNach(tisch, z.slots[static_cast<std::size_t>(i)], ich);
        }
    };
    const auto anfang = sicht.karten.begin();
    const auto ende = anfang + sicht.anzahl;
    if (wenigeAnordnungen(sicht.anzahl, Meister::kLoeserProben)) {
        // Every arrangement once: the average is exact.
        std::sort(anfang, ende);
        do {
            hinlegen(sicht, tisch);
            bewerten();
        } while (std::next_permutation(anfang, ende));
        return;
    }
    for (int probe = 0; probe < Meister::kLoeserProben &&
                        (probe < Meister::kLoeserMindestens || loeser.knoten() < Meister::kKnotenBudget);
         ++probe) {
        austeilen(sicht, tisch, zufall);
        bewerten();
    }
}

} // namespace

std::uint64_t MeisterSaat(Zufall& zufall) {
    return static_cast<std::uint64_t>(zufall.r() * 9007199254740992.0); // 2^53
}

int TrumpfNachStaerke(const Spielstand& st, const Optionen& opt, Zufall& zufall, int von, int bis) {
    if (opt.OptStaerke == kMeisterStaerke || opt.OptStaerke == kAlterMeisterStaerke) {
        return Meister(MeisterSaat(zufall), opt.OptStaerke).TrumpfWaehlen(st, opt, von, bis);
    }
    return TrumpfWaehlen(st, opt, zufall, von, bis);
}

double SpielWertFuer(const Spielstand& st, const Wertung& wertung, int p) {
    const int w = Gewinner(st, wertung);
    const int punkte = SpielPunkte(st, wertung);
    const double spiel = w == p ? punkte : (w == 0 ? 0.0 : -punkte);
    return spiel + kAugenGewicht * (st.Augen[p] - st.Augen[anderer(p)]);
}

namespace {

/// Each choice with its average over the arrangements.
std::vector<Wahlwert> gemittelt(const int* wahlen, const double* summe, int anzahl, int proben) {
    std::vector<Wahlwert> werte;
    for (int i = 0; i < anzahl; ++i) {
        werte.push_back({wahlen[i], proben > 0 ? summe[i] / proben : 0.0});
    }
    return werte;
}

/// Every allowed card of the player to move and what it brought over the
/// arrangements; nothing dealt when there is no choice.
Zuege zuegeBewerten(const Spielstand& st, const Optionen& opt, const Meister::Denkweise& denkweise, Zufall& zufall) {
    Zuege z;
    z.anzahl = ErlaubteKarten(st, z.slots);
    if (z.anzahl <= 1) {
        return z;
    }
    Sicht sicht = sichtNehmen(st, [&st](int slot) { return st.KartenStatus[slot] != kVerdeckt; });
    const Wertung wertung = WertungAus(opt);
    if (16 - st.StichZahl <= denkweise.loeserStiche) {
        loesen(sicht, wertung, z, zufall);
    } else {
        ausspielen(sicht, opt, wertung, z, zufall, denkweise.stichproben, denkweise.uebergabe);
    }
    return z;
}

} // namespace

int Meister::KarteWaehlen(const Spielstand& st, const Optionen& opt) {
    const Zuege z = zuegeBewerten(st, opt, denkweise_, zufall_);
    if (z.anzahl <= 1) {
        return z.anzahl == 1 ? z.slots[0] : 0;
    }
    return z.slots[static_cast<std::size_t>(bester(z.summe, z.anzahl))];
}

std::vector<Wahlwert> Meister::KartenBewerten(const Spielstand& st, const Optionen& opt) {
    const Zuege z = zuegeBewerten(st, opt, denkweise_, zufall_);
    return gemittelt(z.slots.data(), z.summe.data(), z.anzahl, z.anzahl == 1 ? 1 : z.proben);
}

std::array<double, kGrand> Meister::trumpfSummen(const Spielstand& st, const Optionen& opt, int von, int bis) {
    const int ich = BesitzerVonSlot(von);
    Sicht sicht = sichtNehmen(st, [von, bis](int slot) { return slot >= von && slot <= bis; });
    sicht.tisch.Trumpf = 0;
    sicht.tisch.Vorhand = ich;
    Vorausspieler voraus(sicht.tisch, opt, zufall_);
    Spielstand& tisch = voraus.tisch();
    const Wertung wertung = WertungAus(opt);
    // The game as it begins once trump is named: the lower cards covered, the
    // upper ones open, the forehand to lead.
    Lage start;
    for (int slot = 1; slot <= kKarten; ++slot) {
        start.KartenStatus[slot] = slot <= 16 ? kVerdeckt : kOffen;
    }
    start.SpielerAmZug = ich;
    const int trumpfe = opt.OptGrand ? kGrand : 4;
    std::array<double, kGrand> summe{};
    const int uebergabe = denkweise_.trumpfUebergabe;
    Loeser loeser = loeserFuer(uebergabe);
    for (int probe = 0; probe < denkweise_.trumpfProben; ++probe) {
        tisch.Trumpf = 0;
        austeilen(sicht, tisch, zufall_);
        for (int t = 1; t <= trumpfe; ++t) {
            KartenwerteSetzen(tisch);
            tisch.Trumpf = t;
            BubenZuTrumpf(tisch);
            start.setzen(tisch);
            vorbereiten(loeser, tisch, wertung, uebergabe);
            summe[static_cast<std::size_t>(t - 1)] += weiterspielen(voraus, loeser, wertung, uebergabe, ich);
        }
    }
    return summe;
}

int Meister::TrumpfWaehlen(const Spielstand& st, const Optionen& opt, int von, int bis) {
    return bester(trumpfSummen(st, opt, von, bis), opt.OptGrand ? kGrand : 4) + 1;
}

std::vector<Wahlwert> Meister::TrumpfeBewerten(const Spielstand& st, const Optionen& opt, int von, int bis) {
    const std::array<double, kGrand> summe = trumpfSummen(st, opt, von, bis);
    const std::array<int, kGrand> trumpfe = {1, 2, 3, 4, kGrand};
    return gemittelt(trumpfe.data(), summe.data(), opt.OptGrand ? kGrand : 4, denkweise_.trumpfProben);
}

} // namespace tarnolo
