// Suit and trump leads, the later steps of the lead chain: the side suit
// whose trick brings the most points, leads that uncover covered cards, and
// the trump leads of a mover who shows trumps with their endgame rules.

#include "computer/computerspieler.h"
#include "computer/staerken.h"

namespace tarnolo {

using namespace staerke;

int Computerspieler::BesteFarbe() {
    const int a = static_cast<int>(zufall_.r() * 4);
    const int ich = st_.SpielerAmZug;
    // k: the first suit with a Zehn guarded by one card while its Ass is out; 5 if none.
    int k = 5;
    for (int s = 1; s <= 4 && k == 5; ++s) {
        k = ZehnZuZweit(ich, s) && !IstGefallen(kAss, s) ? s : 5;
    }
    std::array<int, 5> wert{};
    for (int s = 1; s <= 4; ++s) {
        wert[static_cast<std::size_t>(s)] = farbWert(s, k);
    }
    int s = farbeBesuchen(a, wert, true);
    if (s == 0) {
        // With nothing better to give than a card with points (or a lone top
        // card), a suit whose top stands alone is led after all.
        const int c = gemerkt(merker_.abgeben, [this] { return KarteAbgeben(1); });
        if (c > 0 && (AugenVon(c) > 0 || SpitzeAllein(FarbeVon(c))) &&
            gemerkt(merker_.aufdeckend, [this] { return AufdeckendAnspielen(); }) == 0 &&
            gemerkt(merker_.trumpfAufdeckend, [this] { return TrumpfAufdeckend(); }) == 0 &&
            gemerkt(merker_.trumpfAnspielen, [this] { return TrumpfAnspielen(); }) == 0) {
            s = farbeBesuchen(a, wert, false);
        }
    }
    return s > 0 ? besteFarbeKarte(s) : 0;
}

// The points a trick in side suit s brings when the mover leads it; 0 where
// the mover is not the stronger.
int Computerspieler::farbWert(int s, int k) {
    if (!istSeitenfarbe(s, st_.Trumpf) || GegnerMaske[s] >= EigeneMaske[s]) {
        return 0;
    }
    const int ich = st_.SpielerAmZug;
    if (GegnerAnzahl[s] == 0) {
        return GegnerAnzahl[st_.Trumpf] == 0 ? MaxAugen(ich, s) + 1 : 0;
    }
    int wert = MinAugen(Gegner, s) + MaxAugen(ich, s);
    if (wert == 14 && AugenVon(EigeneHoechste[s]) == 10) {
        wert = 16;
    }
    if (wert == 7 && k == 5) {
        wert = 12;
    }
    return wert;
}

// Visits the suits from a + 1 round to a and keeps the first one with the
// highest score above 0 (and, with `spitzeTest`, whose top does not stand alone).
int Computerspieler::farbeBesuchen(int a, const std::array<int, 5>& wert, bool spitzeTest) {
    int beste = 0;
    int besterWert = 0;
    for (int i = 0; i < 4; ++i) {
        const int s = (a + i) % 4 + 1;
        const int w = wert[static_cast<std::size_t>(s)];
        if (w > besterWert && !(spitzeTest && SpitzeAllein(s))) {
            beste = s;
            besterWert = w;
        }
    }
    return beste;
}

// The card of the chosen suit: the top card, unless the mover's other cards
// also beat everything the opponent shows there.
int Computerspieler::besteFarbeKarte(int s) {
    const int ich = st_.SpielerAmZug;
    int r = EigeneHoechste[s];
    if (!(GegnerMaske[s] < EigeneMaske[s] - StaerkeVon(r) && HoechsteOffene(s) == 1)) {
        return r;
    }
    if (GegnerAnzahl[s] > 1) {
        r = ZweitHoechste(ich, s);
        const int darueber = KarteBei(ich, s, 2 * StaerkeVon(r));
        return darueber > 0 ? darueber : r;
    }
    if (GegnerAnzahl[s] == 1 && StaerkeVon(r) == kAss) {
        // Keep the Ass back to catch the single card, unless the second card is the Zehn.
        const int zweite = ZweitHoechste(ich, s);
        const int stattAss = StaerkeVon(zweite) != kZehn ? zweite : r;
        if (ImSpiel[s] == 7) {
            r = stattAss;
        }
        const int lage = VerdecktLage();
        if (opt_.OptStaerke == 2 && ImSpiel[s] > 4 && !IstGefallen(kZehn, s) &&
            (lage == 0 || lage == 2 || lage == 4 || KarteBei(Gegner, s, kZehn) > 0)) {
            r = stattAss;
        }
    }
    return r;
}

bool Computerspieler::SpitzeAllein(int s) {
    if (GegnerAnzahl[s] <= 1 || GegnerMaske[s] <= kDame || HoechsteImSpiel(s) != 1) {
        return false;
    }
    const int zweite = ZweitHoechste(st_.SpielerAmZug, s);
    return zweite > 0 && StaerkeVon(zweite) < GegnerMaske[s];
}

int Computerspieler::AufdeckendAnspielen() {
    for (int s = 1; s <= 4; ++s) {
        if (!istSeitenfarbe(s, st_.Trumpf) || GegnerMaske[s] < 1 || GegnerMaske[s] >= EigeneMaske[s]) {
            continue;
        }
        const int hoechste = EigeneHoechste[s];
        if (LiegtAufVerdeckter(GegnerNiedrigste[s]) || LiegtAufVerdeckter(hoechste)) {
            return AugenVon(hoechste) == 0 ? hoechste : 0;
        }
    }
    return 0;
}

int Computerspieler::TrumpfAufdeckend() {
    const int t = st_.Trumpf;
    const int seine = GegnerMaske[t];
    if (seine < 1 || seine >= EigeneMaske[t]) {
        return 0;
    }
    const int r = StechKarte(st_.SpielerAmZug, t, seine);
    const int o = GegnerNiedrigste[t];
    if (r == 0 || !((AugenVon(o) > 0 && LiegtAufVerdeckter(o)) || LiegtAufVerdeckter(r))) {
        return 0;
    }
    // The trumps left after r no longer beat the opponent's: keep r early on,
    // and when only Zehn and/or Ass would remain.
    const int rest = EigeneMaske[t] - StaerkeVon(r);
    if (rest < seine && (st_.StichZahl <= 8 || (rest >= kZehn && rest <= kAss))) {
        return 0;
    }
    if (LiegtAufNichts(r)) {
        return r;
    }
    for (int s = 1; s <= 4; ++s) {
        const int hoechste = HoechsteImSpiel(s);
        if (istSeitenfarbe(s, t) && GegnerAnzahl[s] > 0 && hoechste != 1 && hoechste != 2) {
            return r;
        }
    }
    return 0;
}

/// What TrumpfAnspielen weighs, computed once for the mover.
struct Computerspieler::TrumpfWerte {
    int L = 0;  ///< lowest trump (StechKarte against 0)
    int T = 0;  ///< TrumpfKarte
    int S = 0;  ///< StechKarte against the opponent's trumps
    int Z = 0;  ///< second-best trump
    int H = 0;  ///< best trump
    int c = 0;  ///< the card KarteAbgeben(1) would lead
    int cf = 0; ///< its suit, strength and points
    int cr = 0;
    int cp = 0;
    int v = 0; ///< first covered card
    int e = 0; ///< side suits the mover shows no card of
    int F = 0; ///< last side suit the mover shows
};

int Computerspieler::TrumpfAnspielen() {
    const int t = st_.Trumpf;
    const int ich = st_.SpielerAmZug;
    if (EigeneAnzahl[t] == 0) {
        return 0;
    }
    TrumpfWerte w;
    w.L = StechKarte(ich, t, 0);
    w.T = TrumpfKarte(ich);
    w.S = StechKarte(ich, t, GegnerMaske[t]);
    w.Z = ZweitHoechste(ich, t);
    w.H = EigeneHoechste[t];
    w.c = gemerkt(merker_.abgeben, [this] { return KarteAbgeben(1); });
    w.cf = FarbeVon(w.c);
    w.cr = StaerkeVon(w.c);
    w.cp = AugenVon(w.c);
    w.v = ErsteVerdeckte();
    for (int s = 1; s <= 4; ++s) {
        if (!istSeitenfarbe(s, t)) {
            continue;
        }
        if (EigeneAnzahl[s] == 0) {
            ++w.e;
        } else {
            w.F = s;
        }
    }
    if (w.e == 3) {
        const int karte = trumpfAnspielenNurTrumpf(w);
        if (karte > 0) {
            return karte;
        }
    }
    return GegnerAnzahl[t] > 0 ? trumpfAnspielenGegenTrumpf(w) : trumpfAnspielenOhneGegenTrumpf(w);
}

// The mover shows cards of one side suit only.
int Computerspieler::trumpfAnspielenNurTrumpf(const TrumpfWerte& w) {
    const int t = st_.Trumpf;
    const int ich = st_.SpielerAmZug;
    const int meine = EigeneMaske[t];
    // Against Kreuz and Karo jack, Pik and Herz jack with plain trumps lead the Herz jack.
    if (GegnerMaske[t] == kKreuzBube + kKaroBube && meine >= kPikBube + kHerzBube + kDame &&
        meine <= kPikBube + kHerzBube + kAss) {
        const int herzBube = KarteBei(ich, t, kHerzBube);
        if (herzBube > 0) {
            return herzBube;
        }
    }
    return GegnerMaske[t] < meine ? w.S : w.T;
}

// The opponent shows trumps too.
int Computerspieler::trumpfAnspielenGegenTrumpf(const TrumpfWerte& w) {
    const int t = st_.Trumpf;
    const int ich = st_.SpielerAmZug;
    const bool punktKarte = w.cp == 10 || w.cp == 11;
    const int seineAnzahl = GegnerAnzahl[t];
    const int meineAnzahl = EigeneAnzahl[t];
    // More trumps than the opponent (one more is enough for the stronger player).
    if ((seineAnzahl < meineAnzahl && opt_.OptStaerke == 2) || seineAnzahl + 1 < meineAnzahl) {
        if (punktKarte && w.T > 0) {
            return w.T;
        }
        const int meineSchwaechste = EigeneNiedrigste[t];
        const int seineSchwaechste = GegnerNiedrigste[t];
        if (EigeneMaske[t] < GegnerMaske[t] && seineAnzahl < meineAnzahl &&
            StaerkeVon(meineSchwaechste) < StaerkeVon(seineSchwaechste)) {
            const int b = StechKarte(ich, t, StaerkeVon(seineSchwaechste));
            if (b > 0 && AugenVon(b) < AugenVon(meineSchwaechste)) {
                return b;
            }
        }
    }
    const int lage = VerdecktLage();
    const bool trumpfVerdeckt = ImSpiel[t] > meineAnzahl + seineAnzahl;
    if ((lage == 2 || lage == 4) && trumpfVerdeckt && StaerkeVon(w.v) > EigeneMaske[t] &&
        GegnerMaske[t] < EigeneMaske[t] && EigeneMaske[t] > 4 && meineAnzahl == 1 && w.S > 0) {
        return w.S;
    }
    if (seineAnzahl == meineAnzahl && punktKarte && AnzahlHoeher(ich, t, GegnerMaske[t]) > 1) {
        for (const int karte : {w.S, w.Z, w.H}) {
            if (karte > 0 && LiegtAufVerdeckter(karte)) {
                return karte;
            }
        }
    }
    return 0;
}

// The opponent shows no trump.
int Computerspieler::trumpfAnspielenOhneGegenTrumpf(const TrumpfWerte& w) {
    const int t = st_.Trumpf;
    const int stich = st_.StichZahl;
    const int lage = VerdecktLage();
    const int einzeln = EinzelTrumpfVor();
    if (einzeln > 0) {
        return einzeln;
    }
    if ((w.cp == 10 || w.cp == 11) && w.L > 0) {
        return w.L;
    }
    // The card to give guards a bare Zehn whose Ass is still out: lead a trump instead.
    if (EigeneMaske[w.cf] - w.cr == kZehn && GegnerMaske[w.cf] != kAss && !IstGefallen(kAss, w.cf) && w.L > 0) {
        const bool ausnahme = (stich == 13 || stich == 14) && (lage == 2 || lage == 4) && HoechsteImSpiel(w.cf) == 2 &&
                              LiegtAufVerdeckter(Schmieren(Gegner, w.cf));
        if (!ausnahme) {
            return w.L;
        }
        if (GegnerAnzahl[w.cf] != 1 && !(StaerkeVon(ZweitHoechste(Gegner, w.cf)) < w.cr)) {
            return w.L;
        }
    }
    if (stich == 13) {
        if (w.e == 2 && lage == 4 && EigeneAnzahl[t] == 2 && w.L > 0 && letzteVerdeckteLohntTrumpf(w)) {
            return w.L;
        }
        const int letzter = LetzterTrumpfAufdeckend();
        if (letzter > 0) {
            return letzter;
        }
    }
    int r = ObenTrumpfVor();
    if (r == 0) {
        r = trumpfAnspielenSpaet(w);
    }
    return r;
}

// Three tricks left, the opponent's last covered card v: lead the low trump
// when v cannot take it, or when v cannot catch the mover's side suit.
bool Computerspieler::letzteVerdeckteLohntTrumpf(const TrumpfWerte& w) {
    const int t = st_.Trumpf;
    const int v = w.v;
    if (IstTrumpf(v)) {
        return StaerkeVon(v) < EigeneMaske[t];
    }
    const int g = w.F;
    return FarbeVon(v) != g || EigeneMaske[g] >= StaerkeVon(v) || StaerkeVon(v) < GegnerMaske[g];
}

// Step 5 of the trump lead when no upper trump is to go first: the low trump
// as the answer or as a lead, judged by what the opponent would give.
int Computerspieler::trumpfAnspielenSpaet(const TrumpfWerte& w) {
    const int t = st_.Trumpf;
    const int stich = st_.StichZahl;
    const int lage = VerdecktLage();
    const int f = w.F;
    int r = 0;
    if (lage == 2 && EigeneAnzahl[t] == ImSpiel[t] && w.e == 2 && EigeneAnzahl[f] < GegnerAnzahl[f]) {
        r = w.L;
    }
    const int x = GegnerGaebe();
    if (x > 0 && w.L > 0) {
        if (StaerkeVon(x) > kKoenig) {
            return w.L;
        }
        if (stich > 13 && lage == 4) {
            const int v = w.v;
            const bool fuehren = IstTrumpf(v) ? EigeneMaske[t] < StaerkeVon(v)
                                              : AugenVon(v) < AugenVon(v + 16) || EigeneAnzahl[FarbeVon(v)] == 0;
            if (fuehren) {
                return w.L;
            }
        }
    }
    if (stich == 12 && w.e == 2 && EigeneAnzahl[f] < GegnerAnzahl[f] && lage == 0 && HoechsteImSpiel(t) == 1 &&
        EigeneAnzahl[t] == 2 && ImSpiel[t] < 4 && HoechsteImSpiel(f) == 2 &&
        LiegtAufVerdeckter(HoechsteKarte(Gegner, f))) {
        r = w.L;
    }
    return r;
}

int Computerspieler::GegnerGaebe() {
    Seitenwechsel seinZug(*this);
    return NiedrigAbgeben(AmZug(), 2);
}

int Computerspieler::EinzelTrumpfVor() {
    const int t = st_.Trumpf;
    if (st_.StichZahl != 13 || GegnerAnzahl[t] != 0 || EigeneAnzahl[t] != 1 || ImSpiel[t] != 3) {
        return 0;
    }
    const int ich = st_.SpielerAmZug;
    for (int s = 1; s <= 4; ++s) {
        if (istSeitenfarbe(s, t) && EigeneAnzahl[s] > 0 && GegnerAnzahl[s] > 0 && ObenLiegende(Gegner, s) > 0 &&
            ObenLiegende(ich, s) == 0 && GegnerMaske[s] > EigeneMaske[s]) {
            return EigeneNiedrigste[t];
        }
    }
    return 0;
}

int Computerspieler::ObenTrumpfVor() {
    const int t = st_.Trumpf;
    const int ich = st_.SpielerAmZug;
    if (st_.StichZahl != 12 || EigeneAnzahl[t] != 2 || ImSpiel[t] != 4) {
        return 0;
    }
    const int oben = ObenLiegende(ich, t);
    if (oben == 0 || VerdecktLage() != 0 || OffeneAnzahl(ich) + OffeneAnzahl(Gegner) != 6) {
        return 0;
    }
    return oben;
}

int Computerspieler::LetzterTrumpfAufdeckend() {
    const int t = st_.Trumpf;
    const int ich = st_.SpielerAmZug;
    if (leereSeitenfarben() != 2 || EigeneAnzahl[t] != 1 || ImSpiel[t] != 1) {
        return 0;
    }
    const int f = letzteGezeigteSeitenfarbe();
    if (EigeneMaske[f] >= GegnerMaske[f] || VerdeckteAnzahl(ich) != 1) {
        return 0;
    }
    return ObenLiegende(ich, t);
}

} // namespace tarnolo
