#include "computer/loeser.h"

#include "computer/meister.h"

#include <algorithm>
#include <bit>

namespace tarnolo {

namespace {

constexpr int kUnendlich = 1 << 14;
/// One card point weighs this much in the search's number; the tricks, at
/// most 16, fit below it.
constexpr int kAugeZaehlt = 32;

constexpr std::uint32_t bit(int slot) {
    return std::uint32_t{1} << (slot - 1);
}

/// The slot of the lowest card in a set of slots.
int ersterSlot(std::uint32_t karten) {
    return std::countr_zero(karten) + 1;
}

/// Sorts the first n slots of `reihe` by falling score (insertion sort: at
/// most eight cards), keeping the slot order among equal scores.
void nachPunktenOrdnen(std::array<int, 16>& reihe, std::array<int, 16>& punkte, int von, int n) {
    for (int i = von + 1; i < n; ++i) {
        const int slot = reihe[static_cast<std::size_t>(i)];
        const int p = punkte[static_cast<std::size_t>(i)];
        int j = i;
        for (; j > von && punkte[static_cast<std::size_t>(j - 1)] < p; --j) {
            reihe[static_cast<std::size_t>(j)] = reihe[static_cast<std::size_t>(j - 1)];
            punkte[static_cast<std::size_t>(j)] = punkte[static_cast<std::size_t>(j - 1)];
        }
        reihe[static_cast<std::size_t>(j)] = slot;
        punkte[static_cast<std::size_t>(j)] = p;
    }
}

} // namespace

/// A table in the search's terms.
struct Loeser::Wurzel {
    std::uint32_t rest = 0; ///< the cards in the hands, open or covered
    int stichKarte = 0;     ///< the card led to the current trick, 0 if none
    int amZug = 0;
    int augen = 0; ///< card points still to take: the hands and the trick
    int augen1 = 0;
    int augen2 = 0;
    int stiche1 = 0;
};

Loeser::Loeser(int tabellenBits)
    : tabelle_(std::size_t{1} << tabellenBits), maske_((std::uint32_t{1} << tabellenBits) - 1) {}

void Loeser::vorbereiten(const Spielstand& st, const Wertung& wertung) {
    const bool gleich = generation_ != 0 && st.KartenWert.alle() == ende_.KartenWert.alle() &&
                        st.Trumpf == ende_.Trumpf && st.Vorhand == ende_.Vorhand &&
                        wertung.skatregeln == wertung_.skatregeln && wertung.remis == wertung_.remis &&
                        wertung.schneider == wertung_.schneider && wertung.schwarz == wertung_.schwarz &&
                        wertung.soPuGrand == wertung_.soPuGrand;
    if (gleich) {
        return;
    }
    ende_ = st;
    wertung_ = wertung;
    trumpf_ = st.Trumpf;
    besitz_ = {};
    farben_ = {};
    for (int s = 1; s <= kKarten; ++s) {
        const auto i = static_cast<std::size_t>(s);
        farbe_[i] = st.KartenFarbe[s];
        rang_[i] = st.KartenRang[s];
        augen_[i] = st.KartenAugen[s];
        besitz_[static_cast<std::size_t>(st.KartenBesitzer[s])] |= bit(s);
        farben_[static_cast<std::size_t>(st.KartenFarbe[s])] |= bit(s);
    }
    ++generation_;
}

Loeser::Wurzel Loeser::wurzel(const Spielstand& st) {
    Wurzel w;
    for (int s = 1; s <= kKarten; ++s) {
        if (st.KartenStatus[s] == kOffen || st.KartenStatus[s] == kVerdeckt) {
            w.rest |= bit(s);
            w.augen += augen_[static_cast<std::size_t>(s)];
        }
    }
    w.stichKarte = st.KartenImStich == 1 ? st.Stich[1] : 0;
    w.augen += augen_[static_cast<std::size_t>(w.stichKarte)];
    w.amZug = st.SpielerAmZug;
    w.augen1 = st.Augen[1];
    w.augen2 = st.Augen[2];
    w.stiche1 = st.Stiche[1];
    // Tricks count only while Schwarz is still open to one side.
    const bool schwarzOffen = st.Stiche[1] == 0 || st.Stiche[2] == 0;
    const int stichWert = schwarzOffen && (wertung_.skatregeln || wertung_.schwarz) ? 1 : 0;
    if (stichWert != stichWert_) {
        stichWert_ = stichWert;
        ++generation_; // what the table holds was counted the other way
    }
    return w;
}

double Loeser::endWert(const Wurzel& w, int rest, int p) {
    const int x = rest / kAugeZaehlt;
    ende_.Augen[1] = w.augen1 + x;
    ende_.Augen[2] = w.augen2 + w.augen - x;
    ende_.Stiche[1] = w.stiche1 + rest % kAugeZaehlt;
    ende_.Stiche[2] = 16 - ende_.Stiche[1];
    ende_.StichZahl = 16;
    return SpielWertFuer(ende_, wertung_, p);
}

int Loeser::restWert(const Wurzel& w, int slot) {
    if (w.stichKarte == 0) {
        return bedienen(w.rest & ~bit(slot), slot, w.augen, -kUnendlich, kUnendlich);
    }
    const int folger = w.amZug;
    const int sieger = gewinntFolger(w.stichKarte, slot) ? folger : anderer(folger);
    const int q = augen_[static_cast<std::size_t>(w.stichKarte)] + augen_[static_cast<std::size_t>(slot)];
    const int gewinn = sieger == 1 ? kAugeZaehlt * q + stichWert_ : 0;
    return gewinn + ausspielen(w.rest & ~bit(slot), sieger, w.augen - q, -kUnendlich, kUnendlich);
}

double Loeser::Wert(const Spielstand& st, int p) {
    const Wurzel w = wurzel(st);
    const int mover = w.amZug;
    std::uint32_t karten = w.stichKarte == 0 ? offen(w.rest) & besitz_[static_cast<std::size_t>(mover)]
                                             : erlaubt(w.rest, w.stichKarte, mover);
    if (karten == 0) {
        return endWert(w, 0, p); // the game is over
    }
    int beste = mover == 1 ? -kUnendlich : kUnendlich;
    for (; karten != 0; karten &= karten - 1) {
        const int v = restWert(w, ersterSlot(karten));
        beste = mover == 1 ? std::max(beste, v) : std::min(beste, v);
    }
    return endWert(w, beste, p);
}

double Loeser::WertNach(const Spielstand& st, int slot, int p) {
    const Wurzel w = wurzel(st);
    return endWert(w, restWert(w, slot), p);
}

int Loeser::BesteKarte(const Spielstand& st) {
    const Wurzel w = wurzel(st);
    const int mover = w.amZug;
    std::uint32_t karten = w.stichKarte == 0 ? offen(w.rest) & besitz_[static_cast<std::size_t>(mover)]
                                             : erlaubt(w.rest, w.stichKarte, mover);
    int beste = 0;
    int besterWert = 0;
    for (; karten != 0; karten &= karten - 1) {
        const int slot = ersterSlot(karten);
        const int v = restWert(w, slot);
        if (beste == 0 || (mover == 1 ? v > besterWert : v < besterWert)) {
            beste = slot;
            besterWert = v;
        }
    }
    return beste;
}

std::uint32_t Loeser::offen(std::uint32_t rest) const {
    // A lower card lies open once the upper card of its pile has gone.
    return rest & (0xFFFF0000U | (~(rest >> 16) & 0xFFFFU));
}

std::uint32_t Loeser::erlaubt(std::uint32_t rest, int karte, int spieler) const {
    const std::uint32_t eigene = offen(rest) & besitz_[static_cast<std::size_t>(spieler)];
    const std::uint32_t bedienen = eigene & farben_[static_cast<std::size_t>(farbe_[static_cast<std::size_t>(karte)])];
    return bedienen != 0 ? bedienen : eigene;
}

Loeser::Eintrag& Loeser::eintrag(std::uint32_t rest, int amZug) {
    const std::uint64_t h =
        (static_cast<std::uint64_t>(rest) * 2 + static_cast<std::uint64_t>(amZug)) * 0x9E3779B97F4A7C15ULL;
    return tabelle_[static_cast<std::size_t>((h >> 32) & maske_)];
}

int Loeser::ausspielReihe(std::uint32_t karten, std::uint32_t rest, int amZug, int zuerst,
                          std::array<int, 16>& reihe) const {
    std::array<int, 16> punkte{};
    int n = 0;
    if (zuerst != 0 && (karten & bit(zuerst)) != 0) {
        reihe[static_cast<std::size_t>(n++)] = zuerst;
        karten &= ~bit(zuerst);
    }
    const int von = n;
    const std::uint32_t gegner = offen(rest) & besitz_[static_cast<std::size_t>(anderer(amZug))];
    for (; karten != 0; karten &= karten - 1) {
        const int c = ersterSlot(karten);
        const auto i = static_cast<std::size_t>(c);
        // The lead wins for sure when no answer the rules allow beats it.
        const std::uint32_t farbe = gegner & farben_[static_cast<std::size_t>(farbe_[i])];
        bool sicher = true;
        for (std::uint32_t a = farbe != 0 ? farbe : gegner; a != 0 && sicher; a &= a - 1) {
            sicher = !gewinntFolger(c, ersterSlot(a));
        }
        punkte[static_cast<std::size_t>(n)] = sicher ? 100 + augen_[i] : -augen_[i];
        reihe[static_cast<std::size_t>(n++)] = c;
    }
    nachPunktenOrdnen(reihe, punkte, von, n);
    return n;
}

int Loeser::antwortReihe(std::uint32_t karten, int karte, std::array<int, 16>& reihe) const {
    std::array<int, 16> punkte{};
    int n = 0;
    for (; karten != 0; karten &= karten - 1) {
        const int d = ersterSlot(karten);
        const auto i = static_cast<std::size_t>(d);
        // Take the trick with the richest card, or give the poorest one.
        const int stufe = std::countr_zero(static_cast<unsigned>(rang_[i]));
        punkte[static_cast<std::size_t>(n)] =
            gewinntFolger(karte, d) ? 1000 + 16 * augen_[i] - stufe : -16 * augen_[i] - stufe;
        reihe[static_cast<std::size_t>(n++)] = d;
    }
    nachPunktenOrdnen(reihe, punkte, 0, n);
    return n;
}

int Loeser::ausspielen(std::uint32_t rest, int amZug, int augen, int alpha, int beta) {
    if (rest == 0) {
        return 0;
    }
    ++knoten_;
    const int stiche = std::popcount(rest) / 2;
    const int hoechst = kAugeZaehlt * augen + stichWert_ * stiche;
    if (hoechst <= alpha || beta <= 0) {
        return hoechst <= alpha ? hoechst : 0; // no result could fall inside the window
    }
    if (stiche == 1) {
        // The last trick plays itself.
        const int c = ersterSlot(rest & besitz_[static_cast<std::size_t>(amZug)]);
        const int d = ersterSlot(rest & ~bit(c));
        const int sieger = gewinntFolger(c, d) ? anderer(amZug) : amZug;
        return sieger == 1 ? hoechst : 0;
    }
    Eintrag& e = eintrag(rest, amZug);
    const bool bekannt = e.generation == generation_ && e.rest == rest && e.amZug == amZug;
    int zuerst = 0;
    if (bekannt) {
        if (e.unten >= beta || e.unten == e.oben) {
            return e.unten;
        }
        if (e.oben <= alpha) {
            return e.oben;
        }
        alpha = std::max(alpha, static_cast<int>(e.unten));
        beta = std::min(beta, static_cast<int>(e.oben));
        zuerst = e.beste;
    }
    std::array<int, 16> reihe{};
    const int n = ausspielReihe(offen(rest) & besitz_[static_cast<std::size_t>(amZug)], rest, amZug, zuerst, reihe);
    const bool hoch = amZug == 1; // player 1 leads and raises the number
    int a = alpha;
    int b = beta;
    int beste = hoch ? -kUnendlich : kUnendlich;
    int besteKarte = 0;
    for (int i = 0; i < n && a < b; ++i) {
        const int c = reihe[static_cast<std::size_t>(i)];
        const int v = bedienen(rest & ~bit(c), c, augen, a, b);
        if (hoch ? v > beste : v < beste) {
            beste = v;
            besteKarte = c;
        }
        if (hoch) {
            a = std::max(a, v);
        } else {
            b = std::min(b, v);
        }
    }
    // A position met deeper down may have taken the place meanwhile.
    if (e.generation != generation_ || e.rest != rest || e.amZug != amZug) {
        e = Eintrag{rest, generation_, 0, static_cast<std::int16_t>(hoechst), static_cast<std::int8_t>(amZug), 0};
    }
    if (beste > alpha) {
        e.unten = static_cast<std::int16_t>(std::max(static_cast<int>(e.unten), beste));
    }
    if (beste < beta) {
        e.oben = static_cast<std::int16_t>(std::min(static_cast<int>(e.oben), beste));
    }
    e.beste = static_cast<std::int8_t>(besteKarte);
    return beste;
}

int Loeser::bedienen(std::uint32_t rest, int karte, int augen, int alpha, int beta) {
    const int folger = (besitz_[1] & bit(karte)) != 0 ? 2 : 1;
    std::array<int, 16> reihe{};
    const int n = antwortReihe(erlaubt(rest, karte, folger), karte, reihe);
    const bool hoch = folger == 1;
    int beste = hoch ? -kUnendlich : kUnendlich;
    for (int i = 0; i < n && alpha < beta; ++i) {
        const int d = reihe[static_cast<std::size_t>(i)];
        const int sieger = gewinntFolger(karte, d) ? folger : anderer(folger);
        const int q = augen_[static_cast<std::size_t>(karte)] + augen_[static_cast<std::size_t>(d)];
        const int gewinn = sieger == 1 ? kAugeZaehlt * q + stichWert_ : 0;
        const int v = gewinn + ausspielen(rest & ~bit(d), sieger, augen - q, alpha - gewinn, beta - gewinn);
        if (hoch) {
            beste = std::max(beste, v);
            alpha = std::max(alpha, v);
        } else {
            beste = std::min(beste, v);
            beta = std::min(beta, v);
        }
    }
    return beste;
}

} // namespace tarnolo
