#include "computer/meister.h"

#include "computer/computerspieler.h"
#include "computer/vorausspiel.h"
#include "model/bewertung.h"
#include "options/kopplungen.h"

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

/// Deals the unseen cards of the view at random onto its covered slots of
/// `tisch` and sets every card's suit, strength and points.
void austeilen(Sicht& sicht, Spielstand& tisch, Zufall& zufall) {
    auto& karten = sicht.karten;
    for (int i = sicht.anzahl - 1; i > 0; --i) {
        const int j = zufall.zahl(i + 1) - 1;
        std::swap(karten[static_cast<std::size_t>(i)], karten[static_cast<std::size_t>(j)]);
    }
    for (int i = 0; i < sicht.anzahl; ++i) {
        tisch.KartenWert[sicht.verdeckt[static_cast<std::size_t>(i)]] = karten[static_cast<std::size_t>(i)];
    }
    KartenwerteSetzen(tisch);
    if (tisch.Trumpf != 0) {
        BubenZuTrumpf(tisch);
    }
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

} // namespace

std::uint64_t MeisterSaat(Zufall& zufall) {
    return static_cast<std::uint64_t>(zufall.r() * 9007199254740992.0); // 2^53
}

int TrumpfNachStaerke(const Spielstand& st, const Optionen& opt, Zufall& zufall, int von, int bis) {
    if (opt.OptStaerke == kMeisterStaerke) {
        return Meister(MeisterSaat(zufall)).TrumpfWaehlen(st, opt, von, bis);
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
    std::array<int, kKarten> erlaubt{};
    const int n = ErlaubteKarten(st, erlaubt);
    if (n <= 1) {
        return n == 1 ? erlaubt[0] : 0;
    }
    Sicht sicht = sichtNehmen(st, [&st](int slot) { return st.KartenStatus[slot] != kVerdeckt; });
    Vorausspieler voraus(sicht.tisch, opt, zufall_);
    Spielstand& tisch = voraus.tisch();
    const Wertung wertung = WertungAus(opt);
    const Lage start = Lage::von(tisch);
    const int ich = st.SpielerAmZug;
    std::array<double, kKarten> summe{};
    for (int probe = 0; probe < kStichproben; ++probe) {
        austeilen(sicht, tisch, zufall_);
        for (int i = 0; i < n; ++i) {
            start.setzen(tisch);
            KarteLegen(tisch, erlaubt[static_cast<std::size_t>(i)]);
            voraus.zuEndeSpielen();
            summe[static_cast<std::size_t>(i)] += SpielWertFuer(tisch, wertung, ich);
        }
    }
    return erlaubt[static_cast<std::size_t>(bester(summe, n))];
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
    for (int probe = 0; probe < kStichproben; ++probe) {
        tisch.Trumpf = 0;
        austeilen(sicht, tisch, zufall_);
        for (int t = 1; t <= trumpfe; ++t) {
            KartenwerteSetzen(tisch);
            tisch.Trumpf = t;
            BubenZuTrumpf(tisch);
            start.setzen(tisch);
            voraus.zuEndeSpielen();
            summe[static_cast<std::size_t>(t - 1)] += SpielWertFuer(tisch, wertung, ich);
        }
    }
    return bester(summe, trumpfe) + 1;
}

} // namespace tarnolo
