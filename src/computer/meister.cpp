#include "computer/meister.h"

#include "computer/computerspieler.h"
#include "computer/loeser.h"
#include "computer/vorausspiel.h"
#include "model/bewertung.h"
#include "options/kopplungen.h"

#include <algorithm>
#include <array>
#include <cstdlib>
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

int einstellung(const char* name, int vorgabe) {
    const char* w = std::getenv(name);
    return w != nullptr ? std::atoi(w) : vorgabe;
}

/// Tricks left (the current one included) up to which the rest of the game
/// is solved exactly in every arrangement.
const int kLoeserStiche = einstellung("T_STICHE", 8);
/// Arrangements the solver looks at per decision at most, and at least.
const int kLoeserProben = einstellung("T_PROBEN", 96);
const int kLoeserMindestens = einstellung("T_MINDEST", 16);
/// Positions the solver may search per decision before it stops dealing
/// further arrangements.
const long kKnotenBudget = einstellung("T_BUDGET", 200000);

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
};

/// Plays every allowed card on to the end with the "Profi" chain for both
/// sides, in Meister::kStichproben random arrangements.
void ausspielen(Sicht& sicht, const Optionen& opt, const Wertung& wertung, Zuege& z, Zufall& zufall) {
    Vorausspieler voraus(sicht.tisch, opt, zufall);
    Spielstand& tisch = voraus.tisch();
    const Lage start = Lage::von(tisch);
    const int ich = tisch.SpielerAmZug;
    for (int probe = 0; probe < Meister::kStichproben; ++probe) {
        austeilen(sicht, tisch, zufall);
        for (int i = 0; i < z.anzahl; ++i) {
            start.setzen(tisch);
            KarteLegen(tisch, z.slots[static_cast<std::size_t>(i)]);
            voraus.zuEndeSpielen();
            z.summe[static_cast<std::size_t>(i)] += SpielWertFuer(tisch, wertung, ich);
        }
    }
}

const int kUebergabe = einstellung("T_HYBRID", 0);
const int kHybridProben = einstellung("T_HPROBEN", 48);

/// Plays every allowed card on with the "Profi" chain for both sides until
/// kUebergabe tricks are left, and solves the rest exactly.
void ausspielenUndLoesen(Sicht& sicht, const Optionen& opt, const Wertung& wertung, Zuege& z, Zufall& zufall) {
    Vorausspieler voraus(sicht.tisch, opt, zufall);
    Loeser loeser;
    Spielstand& tisch = voraus.tisch();
    const Lage start = Lage::von(tisch);
    const int ich = tisch.SpielerAmZug;
    for (int probe = 0; probe < kHybridProben; ++probe) {
        austeilen(sicht, tisch, zufall);
        loeser.vorbereiten(tisch, wertung);
        for (int i = 0; i < z.anzahl; ++i) {
            start.setzen(tisch);
            KarteLegen(tisch, z.slots[static_cast<std::size_t>(i)]);
            voraus.spielenBis(16 - kUebergabe);
            z.summe[static_cast<std::size_t>(i)] += loeser.Wert(tisch, ich);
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
        loeser.vorbereiten(tisch, wertung);
        for (int i = 0; i < z.anzahl; ++i) {
            z.summe[static_cast<std::size_t>(i)] += loeser.WertNach(tisch, z.slots[static_cast<std::size_t>(i)], ich);
        }
    };
    const auto anfang = sicht.karten.begin();
    const auto ende = anfang + sicht.anzahl;
    if (wenigeAnordnungen(sicht.anzahl, kLoeserProben)) {
        // Every arrangement once: the average is exact.
        std::sort(anfang, ende);
        do {
            hinlegen(sicht, tisch);
            bewerten();
        } while (std::next_permutation(anfang, ende));
        return;
    }
    for (int probe = 0; probe < kLoeserProben && (probe < kLoeserMindestens || loeser.knoten() < kKnotenBudget);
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

int Meister::KarteWaehlen(const Spielstand& st, const Optionen& opt) {
    Zuege z;
    z.anzahl = ErlaubteKarten(st, z.slots);
    if (z.anzahl <= 1) {
        return z.anzahl == 1 ? z.slots[0] : 0;
    }
    Sicht sicht = sichtNehmen(st, [&st](int slot) { return st.KartenStatus[slot] != kVerdeckt; });
    const Wertung wertung = WertungAus(opt);
    if (!alt_ && 16 - st.StichZahl <= kLoeserStiche) {
        loesen(sicht, wertung, z, zufall_);
    } else if (!alt_ && kUebergabe > 0) {
        ausspielenUndLoesen(sicht, opt, wertung, z, zufall_);
    } else {
        ausspielen(sicht, opt, wertung, z, zufall_);
    }
    return z.slots[static_cast<std::size_t>(bester(z.summe, z.anzahl))];
}

int Meister::TrumpfWaehlen(const Spielstand& st, const Optionen& opt, int von, int bis) {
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
    static const int uebergabe = einstellung("T_TRUMPF_H", 0);
    static const int proben = einstellung("T_TRUMPF_PROBEN", 48);
    const int u = alt_ ? 0 : uebergabe;
    Loeser loeser(u > 0 ? 16 : 1);
    for (int probe = 0; probe < (alt_ ? Meister::kStichproben : proben); ++probe) {
        tisch.Trumpf = 0;
        austeilen(sicht, tisch, zufall_);
        for (int t = 1; t <= trumpfe; ++t) {
            KartenwerteSetzen(tisch);
            tisch.Trumpf = t;
            BubenZuTrumpf(tisch);
            start.setzen(tisch);
            if (u > 0) {
                voraus.spielenBis(16 - u);
                loeser.vorbereiten(tisch, wertung);
                summe[static_cast<std::size_t>(t - 1)] += loeser.Wert(tisch, ich);
            } else {
                voraus.zuEndeSpielen();
                summe[static_cast<std::size_t>(t - 1)] += SpielWertFuer(tisch, wertung, ich);
            }
        }
    }
    return bester(summe, trumpfe) + 1;
}

} // namespace tarnolo
