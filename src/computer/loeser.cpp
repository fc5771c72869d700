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
/// The players still without a trick, while Schwarz counts.
constexpr int kOhne1 = 1;
constexpr int kOhne2 = 2;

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
    int ohne = 0; ///< the players still without a trick, while Schwarz counts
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
    if (wertung_.skatregeln || wertung_.schwarz) {
        w.ohne = (st.Stiche[1] == 0 ? kOhne1 : 0) | (st.Stiche[2] == 0 ? kOhne2 : 0);
    }
    return w;
}

double Loeser::endWert(const Wurzel& w, int rest, int p) {
    const int x = (rest + kAugeZaehlt / 2) / kAugeZaehlt;
    // First tricks: +1 player 1's, -1 player 2's, 0 both or none. A bound
    // the search returns may lie between two ends; it reads as the nearer.
    const int d = std::clamp(rest - kAugeZaehlt * x, -1, 1);
    const bool hatte1 = (w.ohne & kOhne1) == 0;
    const bool hatte2 = (w.ohne & kOhne2) == 0;
    const bool stich1 = hatte1 || d == 1 || (d == 0 && !hatte2);
    const bool stich2 = hatte2 || d == -1 || (d == 0 && !hatte1);
    ende_.Augen[1] = w.augen1 + x;
    ende_.Augen[2] = w.augen2 + w.augen - x;
    // The scoring asks only whether a player took all 16 tricks.
    ende_.Stiche[1] = stich1 ? (stich2 ? 8 : 16) : 0;
    ende_.Stiche[2] = 16 - ende_.Stiche[1];
    ende_.StichZahl = 16;
    return SpielWertFuer(ende_, wertung_, p);
}

int Loeser::restWert(const Wurzel& w, int slot, int alpha, int beta) {
    if (w.stichKarte == 0) {
        return bedienen(w.rest & ~bit(slot), slot, w.ohne, w.augen, alpha, beta);
    }
    return stichEnde(w.rest & ~bit(slot), w.stichKarte, slot, w.ohne, w.augen, alpha, beta);
}

int Loeser::stichEnde(std::uint32_t rest, int karte, int antwort, int ohne, int augen, int alpha, int beta) {
    const int folger = (besitz_[1] & bit(karte)) != 0 ? 2 : 1;
    const int sieger = gewinntFolger(karte, antwort) ? folger : anderer(folger);
    const int q = augen_[static_cast<std::size_t>(karte)] + augen_[static_cast<std::size_t>(antwort)];
    // Player 1 counts the points and his first trick, player 2's first trick counts against him.
    const int gewinn = sieger == 1 ? kAugeZaehlt * q + ((ohne & kOhne1) != 0 ? 1 : 0) : -((ohne & kOhne2) != 0 ? 1 : 0);
    const int danach = ohne & ~(sieger == 1 ? kOhne1 : kOhne2);
    return gewinn + ausspielen(rest, sieger, danach, augen - q, alpha - gewinn, beta - gewinn);
}

Loeser::Zug Loeser::besterZug(const Wurzel& w, int alpha, int beta) {
    const int mover = w.amZug;
    std::uint32_t karten = w.stichKarte == 0 ? offen(w.rest) & besitz_[static_cast<std::size_t>(mover)]
                                             : erlaubt(w.rest, w.stichKarte, mover);
    Zug bester;
    for (; karten != 0 && alpha < beta; karten &= karten - 1) {
        const int slot = ersterSlot(karten);
        // After the first card only a better one matters: the search may stop
        // as soon as it knows a card is not better.
        const int v = restWert(w, slot, alpha, beta);
        if (bester.slot == 0 || (mover == 1 ? v > bester.wert : v < bester.wert)) {
            bester = {slot, v};
        }
        if (mover == 1) {
            alpha = std::max(alpha, v);
        } else {
            beta = std::min(beta, v);
        }
    }
    return bester;
}

double Loeser::Wert(const Spielstand& st, int p) {
    const Wurzel w = wurzel(st);
    return endWert(w, besterZug(w, -kUnendlich, kUnendlich).wert, p); // no card left: worth 0 more
}

double Loeser::WertNach(const Spielstand& st, int slot, int p) {
    const Wurzel w = wurzel(st);
    return endWert(w, restWert(w, slot, -kUnendlich, kUnendlich), p);
}

int Loeser::BesteKarte(const Spielstand& st) {
    return besterZug(wurzel(st), -kUnendlich, kUnendlich).slot;
}

double Loeser::WertUeber(const Spielstand& st, int p, double schranke) {
    const Wurzel w = wurzel(st);
    // The value rises with the search's number for player 1 and falls with
    // it for player 2: find where it first passes the bound.
    const auto ueber = [&](int zahl) { return endWert(w, zahl, p) > schranke; };
    int tief = -1;
    int hoch = kAugeZaehlt * w.augen + 1;
    if (p == 1 ? !ueber(hoch) : !ueber(tief)) {
        return schranke; // not even the best end passes it
    }
    if (p == 1 ? ueber(tief) : ueber(hoch)) {
        return Wert(st, p); // every end passes it
    }
    while (hoch - tief > 1) {
        const int mitte = (tief + hoch) / 2;
        if (ueber(mitte) == (p == 1)) {
            hoch = mitte;
        } else {
            tief = mitte;
        }
    }
    // Player 1 needs at least `hoch`, player 2 at most `tief`.
    const Zug z = p == 1 ? besterZug(w, hoch - 1, kUnendlich) : besterZug(w, -kUnendlich, tief + 1);
    return endWert(w, z.wert, p);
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

Loeser::Eintrag& Loeser::eintrag(std::uint32_t rest, int amZug, int ohne) {
    const std::uint64_t h =
        (static_cast<std::uint64_t>(rest) * 16 + static_cast<std::uint64_t>(amZug * 4 + ohne)) * 0x9E3779B97F4A7C15ULL;
    return tabelle_[static_cast<std::size_t>((h >> 32) & maske_)];
}

int Loeser::ausspielReihe(std::uint32_t karten, std::uint32_t rest, int amZug, std::array<int, 16>& reihe) const {
    // The opponent's strongest open card per suit group, and whether he holds trump.
    std::array<int, 6> hoechste{};
    for (std::uint32_t g = offen(rest) & besitz_[static_cast<std::size_t>(anderer(amZug))]; g != 0; g &= g - 1) {
        const auto j = static_cast<std::size_t>(ersterSlot(g));
        int& h = hoechste[static_cast<std::size_t>(farbe_[j])];
        h = std::max(h, rang_[j]);
    }
    const bool gegnerTrumpf = hoechste[static_cast<std::size_t>(trumpf_)] != 0;
    std::array<int, 16> punkte{};
    int n = 0;
    for (; karten != 0; karten &= karten - 1) {
        const int c = ersterSlot(karten);
        const auto i = static_cast<std::size_t>(c);
        // The lead wins for sure when no answer the rules allow beats it.
        const int farbe = farbe_[i];
        const int oben = hoechste[static_cast<std::size_t>(farbe)];
        const bool sicher = oben != 0 ? oben < rang_[i] : farbe == trumpf_ || !gegnerTrumpf;
        // Sure winners first, the richest before; then the poorest cards; an
        // upper card, which turns up the card beneath it, a little earlier.
        punkte[static_cast<std::size_t>(n)] = (sicher ? 100 + augen_[i] : -augen_[i]) + (c > 16 ? 5 : 0);
        reihe[static_cast<std::size_t>(n++)] = c;
    }
    nachPunktenOrdnen(reihe, punkte, 0, n);
    return n;
}

int Loeser::antwortReihe(std::uint32_t karten, int karte, std::array<int, 16>& reihe) const {
    std::array<int, 16> punkte{};
    int n = 0;
    for (; karten != 0; karten &= karten - 1) {
        const int d = ersterSlot(karten);
        const auto i = static_cast<std::size_t>(d);
        // Take the trick with the richest card, or give the poorest one; the
        // lower of two alike first, and an upper card, which turns up the
        // card beneath it, a little earlier.
        const int stufe = std::countr_zero(static_cast<unsigned>(rang_[i]));
        const int punkt = (gewinntFolger(karte, d) ? 1000 + 16 * augen_[i] : -16 * augen_[i]) - stufe;
        punkte[static_cast<std::size_t>(n)] = punkt + (d > 16 ? 40 : 0);
        reihe[static_cast<std::size_t>(n++)] = d;
    }
    nachPunktenOrdnen(reihe, punkte, 0, n);
    return n;
}

int Loeser::ausspielen(std::uint32_t rest, int amZug, int ohne, int augen, int alpha, int beta) {
    if (rest == 0) {
        return 0;
    }
    ++knoten_;
    const int hoechst = kAugeZaehlt * augen + ((ohne & kOhne1) != 0 ? 1 : 0);
    const int tiefst = (ohne & kOhne2) != 0 ? -1 : 0;
    if (hoechst <= alpha || tiefst >= beta) {
        return hoechst <= alpha ? hoechst : tiefst; // no result could fall inside the window
    }
    const std::uint32_t ohneErste = rest & (rest - 1);
    if ((ohneErste & (ohneErste - 1)) == 0) {
        // The last trick plays itself.
        const int c = ersterSlot(rest & besitz_[static_cast<std::size_t>(amZug)]);
        return stichEnde(0, c, ersterSlot(rest & ~bit(c)), ohne, augen, alpha, beta);
    }
    Eintrag& e = eintrag(rest, amZug, ohne);
    const std::int8_t art = static_cast<std::int8_t>(amZug * 4 + ohne);
    const bool bekannt = e.generation == generation_ && e.rest == rest && e.art == art;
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
    const bool hoch = amZug == 1; // player 1 leads and raises the number
    int a = alpha;
    int b = beta;
    int beste = hoch ? -kUnendlich : kUnendlich;
    int besteKarte = 0;
    std::uint32_t versucht = 0;
    const auto versuchen = [&](int c) {
        if (gleichwertig(c, versucht, rest)) {
            return;
        }
        versucht |= bit(c);
        const int v = bedienen(rest & ~bit(c), c, ohne, augen, a, b);
        if (hoch ? v > beste : v < beste) {
            beste = v;
            besteKarte = c;
        }
        if (hoch) {
            a = std::max(a, v);
        } else {
            b = std::min(b, v);
        }
    };
    std::uint32_t karten = offen(rest) & besitz_[static_cast<std::size_t>(amZug)];
    if (zuerst != 0 && (karten & bit(zuerst)) != 0) {
        // The best lead found before often settles the position alone: the
        // others are ordered only when it does not.
        versuchen(zuerst);
        karten &= ~bit(zuerst);
    }
    if (a < b) {
        std::array<int, 16> reihe{};
        const int n = ausspielReihe(karten, rest, amZug, reihe);
        for (int i = 0; i < n && a < b; ++i) {
            versuchen(reihe[static_cast<std::size_t>(i)]);
        }
    }
    // A position met deeper down may have taken the place meanwhile.
    if (e.generation != generation_ || e.rest != rest || e.art != art) {
        e = Eintrag{rest, generation_, static_cast<std::int16_t>(tiefst), static_cast<std::int16_t>(hoechst), art, 0};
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

int Loeser::bedienen(std::uint32_t rest, int karte, int ohne, int augen, int alpha, int beta) {
    const int folger = (besitz_[1] & bit(karte)) != 0 ? 2 : 1;
    std::array<int, 16> reihe{};
    const int n = antwortReihe(erlaubt(rest, karte, folger), karte, reihe);
    const bool hoch = folger == 1;
    int beste = hoch ? -kUnendlich : kUnendlich;
    std::uint32_t versucht = 0;
    for (int i = 0; i < n && alpha < beta; ++i) {
        const int d = reihe[static_cast<std::size_t>(i)];
        if (gleichwertig(d, versucht, rest | bit(karte))) {
            continue;
        }
        versucht |= bit(d);
        const int v = stichEnde(rest & ~bit(d), karte, d, ohne, augen, alpha, beta);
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

bool Loeser::gleichwertig(int karte, std::uint32_t versucht, std::uint32_t imSpiel) const {
    // Two lower cards (nothing lies beneath them) of one player, of one suit
    // and with the same points, with no card in play ranking between them,
    // play alike: only one of them needs trying.
    const auto k = static_cast<std::size_t>(karte);
    if (karte > 16) {
        return false;
    }
    const std::uint32_t farbe = imSpiel & farben_[static_cast<std::size_t>(farbe_[k])];
    for (std::uint32_t v = versucht & farbe & 0xFFFFU; v != 0; v &= v - 1) {
        const auto j = static_cast<std::size_t>(ersterSlot(v));
        if (augen_[j] != augen_[k]) {
            continue;
        }
        const int unten = std::min(rang_[j], rang_[k]);
        const int oben = std::max(rang_[j], rang_[k]);
        bool dazwischen = false;
        for (std::uint32_t f = farbe; f != 0 && !dazwischen; f &= f - 1) {
            const int r = rang_[static_cast<std::size_t>(ersterSlot(f))];
            dazwischen = r > unten && r < oben;
        }
        if (!dazwischen) {
            return true;
        }
    }
    return false;
}

} // namespace tarnolo
