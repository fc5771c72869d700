// Card giving: the card a mover leads or throws when no sharper tactic
// applies, checked against the opponent's next card-point threshold, and the
// three helpers other tactics share (TrumpfKarte, Aufdecken, TrumpfStattPunkte).

#include "computer/computerspieler.h"

namespace tarnolo {

namespace {

// Strength bits on the header's scale, tested through IstGefallen, KarteBei and StaerkeVon.
constexpr int kAss = 64;
constexpr int kZehn = 32;
constexpr int kDame = 8;

} // namespace

// Tries tactics in a fixed order and keeps the first slot found. art 1 means the mover leads, and
// only then do the lead-only tactics and the closing swap to a cheaper trump apply. The first two
// tactics and TrumpfHerauslocken skip the threshold check. Each later candidate is first traded
// for what Aufdecken offers, then kept only if it does not carry the opponent over his threshold.
int Computerspieler::KarteAbgeben(int art) {
    const bool fuehrt = art == 1;
    int antwort = AufdeckendAbgeben();
    if (antwort == 0 && fuehrt) {
        antwort = TrumpfUebermacht();
    }
    if (antwort == 0) {
        const int ich = st_.SpielerAmZug;
        int erster = 0; // the first candidate that failed the threshold check
        // A candidate passes when it does not carry the opponent over his threshold.
        const auto pruefen = [&](int c) {
            if (c == 0) {
                return false;
            }
            const int a = Aufdecken(c);
            c = a > 0 ? a : c;
            if (!SchwelleErreicht(c, art)) {
                antwort = c;
                return true;
            }
            erster = erster > 0 ? erster : c;
            return false;
        };
        // The || chain stops at the first candidate that passes, so later tactics are not even
        // evaluated. A tactic returning 0 just moves on.
        const bool fertig = pruefen(GegnerFrei(10)) || (fuehrt && pruefen(HoheEinzelneZiehen())) ||
                            (fuehrt && pruefen(BubenZiehen())) || pruefen(Laengenfarbe(2)) || pruefen(Uebergewicht());
        // Reached only when no first-round candidate passed, so antwort is still 0 and
        // TrumpfHerauslocken's pick goes unchecked.
        if (!fertig && fuehrt) {
            antwort = TrumpfHerauslocken();
        }
        if (!fertig && antwort == 0) {
            const bool weiter = pruefen(NiedrigAbgeben(ich, 2)) || (fuehrt && pruefen(TrumpfKarte(ich))) ||
                                pruefen(Laengenfarbe(1)) || pruefen(NiedrigAbgeben(ich, 1));
            if (!weiter) {
                // Every candidate failed, so this falls back to the first failed one, or 0 when
                // every tactic returned 0.
                antwort = erster;
            }
        }
    }
    if (fuehrt && antwort > 0) {
        const int trumpf = TrumpfStattPunkte(antwort);
        antwort = trumpf > 0 ? trumpf : antwort;
    }
    return antwort;
}

namespace {

bool istSeitenfarbe(int f, int trumpf) {
    return f >= 1 && f <= 4 && f != trumpf;
}

} // namespace

// Needs the mover to show no trump. k counts the side suits he shows and s is the first of them.
int Computerspieler::AufdeckendAbgeben() {
    const int t = st_.Trumpf;
    if (EigeneAnzahl[t] > 0) {
        return 0;
    }
    int k = 0;
    int s = 0;
    for (int f = 1; f <= 4; ++f) {
        if (istSeitenfarbe(f, t) && EigeneAnzahl[f] > 0) {
            ++k;
            s = s > 0 ? s : f;
        }
    }
    if (k == 1 && GegnerAnzahl[s] <= 1) {
        // Walk up from the weakest card; cards lying on nothing are set aside.
        Beiseite beiseite(*this);
        for (int i = 0; i < EigeneAnzahl[s]; ++i) {
            // Setting each weaker card aside as gone lets NiedrigsteKarte, which reads the live
            // table, return the next card up. The loop bound comes from the picture, which
            // set-asides leave unchanged.
            const int karte = NiedrigsteKarte(st_.SpielerAmZug, s);
            if (karte == 0) {
                return 0;
            }
            if (LiegtAufVerdeckter(karte)) {
                // The card beneath sits at slot karte - 16. Giving is refused when it is a trump
                // while the opponent owns the strongest open trump. Returning restores every
                // set-aside slot.
                return IstTrumpf(karte - 16) && HoechsteImSpiel(t) == 2 ? 0 : karte;
            }
            beiseite.weg(karte);
        }
        return 0;
    }
    // With no side suit or several, the three-trick case decides.
    if (k != 1 && st_.StichZahl == 13) {
        return dreiSticheAufdecken();
    }
    return 0;
}

// Three tricks left, no open trump: give the first upper card when what lies
// beneath it (or beneath the opponent's) is worth uncovering.
int Computerspieler::dreiSticheAufdecken() {
    // Gives nothing when, in some group, the opponent shows cards and his mask does not exceed the
    // mover's.
    for (int f = 1; f <= 4; ++f) {
        if (GegnerAnzahl[f] > 0 && GegnerMaske[f] <= EigeneMaske[f]) {
            return 0;
        }
    }
    // Groups are tried 1..4, so the answer is the first group's upper card, not the lowest slot.
    const auto ersteObere = [this](int p) {
        for (int f = 1; f <= 4; ++f) {
            const int slot = ObenLiegende(p, f);
            if (slot > 0) {
                return slot;
            }
        }
        return 0;
    };
    const int meine = ersteObere(st_.SpielerAmZug);
    const int seine = ersteObere(Gegner);
    if (meine == 0) {
        return 0;
    }
    const int u = meine - 16;
    // Strengths are powers of two, so a mask below a strength means all its cards are weaker:
    // 1+2+4 = 7 is below 8. The upper card is given when slot meine - 16 holds a trump or beats
    // every open opponent card of its suit.
    if (IstTrumpf(u) || (GegnerAnzahl[FarbeVon(u)] > 0 && GegnerMaske[FarbeVon(u)] < StaerkeVon(u))) {
        return meine;
    }
    if (seine > 0) {
        const int v = seine - 16;
        const int maske = GegnerMaske[FarbeVon(v)];
        // The same test for the slot beneath the opponent's first upper card, against his own open
        // cards of that suit; maske >= 1 requires that he shows some.
        if (IstTrumpf(v) || (maske >= 1 && maske < StaerkeVon(v))) {
            return meine;
        }
    }
    return UntenLiegende(st_.SpielerAmZug);
}

int Computerspieler::TrumpfUebermacht() {
    const int t = st_.Trumpf;
    const int trumpf = TrumpfKarte(st_.SpielerAmZug);
    // Every trump in play must be open, the opponent's single one plus the mover's, at least two.
    if (GegnerAnzahl[t] != 1 || EigeneAnzahl[t] <= 1 || ImSpiel[t] != EigeneAnzahl[t] + 1) {
        return 0;
    }
    int gemerkt = 0;
    for (int s = 1; s <= 4; ++s) {
        if (!istSeitenfarbe(s, t) || EigeneAnzahl[s] == 0) {
            continue;
        }
        if (EigeneMaske[s] < GegnerMaske[s]) {
            return 0;
        }
        const int w = EigeneNiedrigste[s];
        // Keeps, across side suits, the weakest card with the fewest points below 11; the first
        // suit wins ties.
        if (AugenVon(w) < 11 && (gemerkt == 0 || AugenVon(w) < AugenVon(gemerkt))) {
            gemerkt = w;
        }
    }
    if (gemerkt == 0) {
        return 0;
    }
    // The cheaper in points of this card and TrumpfKarte's pick; a tie goes to the side card.
    return AugenVon(trumpf) < AugenVon(gemerkt) ? trumpf : gemerkt;
}

int Computerspieler::GegnerFrei(int n) {
    const int ich = st_.SpielerAmZug;
    int grenze = n;
    int wahl = 0;
    for (int s = 1; s <= 4; ++s) {
        if (!istSeitenfarbe(s, st_.Trumpf) || GegnerMaske[s] != 0 || EigeneMaske[s] <= 0) {
            continue;
        }
        const int v = MinAugen(ich, s);
        // A cheaper suit replaces the pick and lowers the limit (n = 10 from KarteAbgeben), so the
        // fewest minimum points win, the first suit on ties. A Zehn with one guard is skipped
        // while its Ass is not gone.
        if (v < grenze) {
            if (!ZehnZuZweit(ich, s) || IstGefallen(kAss, s)) {
                wahl = s;
                grenze = v;
            }
            continue;
        }
        const int lage = VerdecktLage();
        const int hoechste = HoechsteImSpiel(s);
        const bool dameOhneHoehere =
            StaerkeVon(EigeneNiedrigste[s]) == kDame && IstGefallen(kZehn, s) && IstGefallen(kAss, s);
        // Otherwise a single card of a suit with only two cards in play is taken at once,
        // overriding earlier picks. This does not happen when the covered cards are all the
        // mover's, when the strongest card of the suit is his, or when it is a Dame whose Zehn and
        // Ass are gone.
        if (lage != 1 && lage != 3 && EigeneAnzahl[s] == 1 && ImSpiel[s] == 2 && hoechste != 1 && hoechste != 3 &&
            !dameOhneHoehere) {
            wahl = s;
            break;
        }
    }
    // With one card in the trick and no open opponent trump, the pick stands only if the mover is
    // weaker in some group 1..4.
    if (wahl > 0 && st_.KartenImStich == 1 && GegnerAnzahl[st_.Trumpf] == 0) {
        bool schwaecher = false;
        for (int f = 1; f <= 4; ++f) {
            schwaecher = schwaecher || EigeneMaske[f] < GegnerMaske[f];
        }
        wahl = schwaecher ? wahl : 0;
    }
    return EigeneNiedrigste[wahl];
}

int Computerspieler::HoheEinzelneZiehen() {
    int wahl = 0;
    for (int s = 1; s <= 4; ++s) {
        // Skips suits where the opponent does not own the strongest card in play, and skips a
        // mover mask of 48, kZehn plus bit 16.
        if (!istSeitenfarbe(s, st_.Trumpf) || GegnerAnzahl[s] != 1 || EigeneAnzahl[s] <= 1 || HoechsteImSpiel(s) != 2 ||
            EigeneMaske[s] == 48) {
            continue;
        }
        const int w = EigeneNiedrigste[s];
        if (AugenVon(w) < 10 && (wahl == 0 || AugenVon(w) < AugenVon(wahl))) {
            wahl = w;
        }
    }
    return wahl;
}

int Computerspieler::BubenZiehen() {
    const int t = st_.Trumpf;
    const int meine = EigeneNiedrigste[t];
    // The opponent's weakest open trump above kAss means all his open trumps carry jack bits.
    if (EigeneAnzahl[t] > GegnerAnzahl[t] + 2 && GegnerAnzahl[t] >= 1 && StaerkeVon(GegnerNiedrigste[t]) > kAss &&
        AugenVon(meine) == 0) {
        return meine;
    }
    return 0;
}

int Computerspieler::Laengenfarbe(int n) {
    for (int s = 1; s <= 4; ++s) {
        if (istSeitenfarbe(s, st_.Trumpf) && GegnerAnzahl[s] >= n && EigeneAnzahl[s] >= GegnerAnzahl[s] &&
            EigeneMaske[s] < AugenVon(GegnerNiedrigste[s])) {
            return EigeneNiedrigste[s];
        }
    }
    return 0;
}

// The side suit in which the mover shows the most cards more than the
// opponent, at least two more; the first such suit among equals.
int Computerspieler::Uebergewicht() {
    int wahl = 0;
    // Starting at 1 with a strict > needs a surplus of at least two. Shows of 3 against 1, then 4
    // against 2, keep the first suit.
    int ueberschuss = 1;
    for (int s = 1; s <= 4; ++s) {
        if (!istSeitenfarbe(s, st_.Trumpf) || GegnerAnzahl[s] == 0) {
            continue;
        }
        const int mehr = EigeneAnzahl[s] - GegnerAnzahl[s];
        if (mehr > ueberschuss) {
            ueberschuss = mehr;
            wahl = s;
        }
    }
    return EigeneNiedrigste[wahl];
}

int Computerspieler::TrumpfHerauslocken() {
    const int t = st_.Trumpf;
    // Only with exactly two trumps in play, one open with each player.
    if (ImSpiel[t] != 2 || EigeneAnzahl[t] != 1 || GegnerAnzahl[t] != 1) {
        return 0;
    }
    int wahl = 0;
    for (int s = 1; s <= 4; ++s) {
        if (!istSeitenfarbe(s, t) || EigeneAnzahl[s] == 0 || GegnerAnzahl[s] != 0) {
            continue;
        }
        const int w = EigeneNiedrigste[s];
        if (wahl == 0 || AugenVon(w) < AugenVon(wahl)) {
            wahl = w;
        }
    }
    return wahl;
}

bool Computerspieler::DreiGegenDrei(int s) {
    if (EigeneAnzahl[s] != 3 || GegnerAnzahl[s] != 3 || EigeneMaske[s] >= GegnerMaske[s]) {
        return false;
    }
    const int er = GegnerMaske[s];
    const int ich = EigeneMaske[s];
    // Only these mask pairs qualify; when all six cards of s are these open ones, the pair on the
    // next line also qualifies.
    const bool kurz = (er == 100 && ich == 26) || (er == 98 && ich == 25);
    if (ImSpiel[s] == 6) {
        return kurz || (er == 50 && ich == 13);
    }
    if (!kurz) {
        return false;
    }
    const int w = EigeneNiedrigste[s];
    if (LiegtAufVerdeckter(w) && FarbeVon(w - 16) == s) {
        if (VerdecktLage() == 3) {
            return false;
        }
        // Reached when the mover's weakest lies on a covered card of s that is not the last
        // covered card being his. The result is true when r() times 4, cut to an int, is below 2.
        const int wurf = static_cast<int>(zufall_.r() * 4);
        return wurf < 2;
    }
    return true;
}

bool Computerspieler::HoechsteBehalten(int s, int r) {
    const int h = EigeneHoechste[s];
    // Card strength r must be the mover's strongest of s, lie on nothing, and top the opponent's
    // set. It is kept while he shows s; otherwise it is kept only when the one covered card left
    // is his, of suit s and weaker than r.
    if (EigeneMaske[s] <= GegnerMaske[s] || !LiegtAufNichts(h) || StaerkeVon(h) != r) {
        return false;
    }
    if (GegnerAnzahl[s] > 0) {
        return true;
    }
    const int v = ErsteVerdeckte();
    return VerdecktLage() == 4 && FarbeVon(v) == s && StaerkeVon(v) < r;
}

int Computerspieler::NiedrigAbgeben(int p, int n) {
    int best = 0;
    // Each candidate must be strictly weaker than best (e starts at 100, above every side
    // strength). Zehn guards go to c when the opponent shows the Ass and to d otherwise, each the
    // weakest of its kind. The answer prefers best, then d, then c.
    int e = 100;
    int a = 100;
    int c = 0;
    int b = 100;
    int d = 0;
    for (int i = 1; i <= kKarten; ++i) {
        const int f = FarbeVon(i);
        const int r = StaerkeVon(i);
        if (!offenVon(i, p) || !istSeitenfarbe(f, st_.Trumpf) || r >= e) {
            continue;
        }
        // In a three-against-three suit, p's second-highest card stands in for the scanned one.
        if (DreiGegenDrei(f)) {
            const int z = ZweitHoechste(p, f);
            if (StaerkeVon(z) < e) {
                best = z;
                e = StaerkeVon(z);
            }
            continue;
        }
        if (HoechsteBehalten(f, r)) {
            continue;
        }
        const bool zehnZuZweit = ZehnZuZweit(p, f);
        if (!zehnZuZweit || IstGefallen(kAss, f) || HoechsteImSpiel(f) == 3) {
            best = i;
            e = r;
            continue;
        }
        // The card guards a bare Zehn.
        if (n != 1) {
            // With n other than 1, a guard is given only through zehnFreispielen, whose card ends
            // the scan; a best found earlier still wins.
            const int z = zehnFreispielen(p);
            if (z > 0) {
                c = z;
                break;
            }
            continue;
        }
        // Guards of strength 2 under a shown Ass and 4 elsewhere: d gets the 4 and is preferred.
        if (KarteBei(Gegner, f, kAss) > 0) {
            if (r < a) {
                c = i;
                a = r;
            }
        } else if (r < b) {
            d = i;
            b = r;
        }
    }
    return best > 0 ? best : (d > 0 ? d : c);
}

// Late in the game, with the opponent's richest card of a Zehn-guarded suit
// lying on a covered card: give the guard of the first such suit anyway.
int Computerspieler::zehnFreispielen(int p) {
    int v = 0;
    // v is the first group where p has a Zehn with one guard; with two cards, ZweitHoechste gives
    // that guard.
    for (int f = 1; f <= 4 && v == 0; ++f) {
        v = ZehnZuZweit(p, f) ? f : 0;
    }
    const int lage = VerdecktLage();
    const int seineZweite = ZweitHoechste(Gegner, v);
    const int meineZweite = ZweitHoechste(p, v);
    // Requires StichZahl 13 or 14, all covered cards the opponent's, his strongest open card of v
    // with his richest lying on a covered card, and his second card weaker than p's guard.
    if ((st_.StichZahl == 13 || st_.StichZahl == 14) && (lage == 2 || lage == 4) && HoechsteImSpiel(v) == 2 &&
        LiegtAufVerdeckter(Schmieren(Gegner, v)) && seineZweite > 0 &&
        StaerkeVon(seineZweite) < StaerkeVon(meineZweite)) {
        return meineZweite;
    }
    return 0;
}

int Computerspieler::TrumpfKarte(int p) {
    const int t = st_.Trumpf;
    int wahl = 0;
    // The three-against-three rule applies only before anything is led. A strength that maps to no
    // slot of p falls back to p's weakest trump.
    if (st_.Stich[1] == 0) {
        wahl = dreiGegenDreiTrumpf(p);
    }
    if (wahl == 0) {
        wahl = niedrigsterTrumpfKlettern(p);
    }
    int antwort = KarteBei(p, t, wahl);
    if (antwort == 0) {
        antwort = NiedrigsteKarte(p, t);
    }
    const int angespielt = StaerkeVon(st_.Stich[1]);
    // Against a led 1024 or 512, these masks of the mover's open trumps switch to his 256 or 128
    // card.
    if (st_.Stich[1] != 0 && (angespielt == 1024 || angespielt == 512)) {
        const int maske = EigeneMaske[t];
        if (maske == 864 || maske == 840) {
            antwort = KarteBei(p, t, 256);
        } else if (maske == 432 || maske == 416) {
            antwort = KarteBei(p, t, 128);
        }
    }
    return antwort;
}

// Climbs from strength `wahl` through p's held trumps and gone trumps to the
// richest-in-cheapness card: a held trump with fewer points than the first
// pick becomes the pick. `weiterOhne` says whether to go on past a trump that
// is neither held nor gone.
int Computerspieler::trumpfKlettern(int p, int wahl, bool weiterOhne) {
    const int t = st_.Trumpf;
    const int erstePunkte = AugenVonStaerke(wahl);
    int w = wahl;
    // Points are compared with the first pick's, so the last cheaper held card wins. From 16,
    // holding 32, with 64 gone, holding 128 and 256 unseen: it weighs 32 and 128 and stops at 256,
    // unless weiterOhne holds and the pick is below 128.
    for (int i = 0; i < 7 && w <= 2000; ++i) {
        const int naechste = 2 * w;
        if (KarteBei(p, t, naechste) > 0) {
            if (AugenVonStaerke(naechste) < erstePunkte) {
                wahl = naechste;
            }
        } else if (!IstGefallen(naechste, t) && !(weiterOhne && wahl < 128)) {
            break;
        }
        w = naechste;
    }
    return wahl;
}

int Computerspieler::dreiGegenDreiTrumpf(int p) {
    const int t = st_.Trumpf;
    if (EigeneAnzahl[t] != 3 || GegnerAnzahl[t] != 3) {
        return 0;
    }
    const int meine = StaerkeVon(EigeneNiedrigste[t]);
    const int seine = StaerkeVon(GegnerNiedrigste[t]);
    const int zweite = StaerkeVon(ZweitHoechste(p, t));
    // The opponent's weakest must be below the mover's strongest (his mask) and p's
    // second-highest. The climb runs only for strengths strictly between 4 and 512.
    if (!(meine < seine && seine < EigeneMaske[t] && seine < zweite)) {
        return 0;
    }
    return zweite > 4 && zweite < 512 ? trumpfKlettern(p, zweite, false) : zweite;
}

int Computerspieler::niedrigsterTrumpfKlettern(int p) {
    const int t = st_.Trumpf;
    const int niedrigste = NiedrigsteKarte(p, t);
    // 1025 marks "no trump", which the range check turns into 0.
    const int low = niedrigste > 0 ? StaerkeVon(niedrigste) : 1025;
    if (low <= 4 || low >= 512) {
        return 0;
    }
    const bool uebermacht =
        FarbAnzahl(p, t) >= GegnerAnzahl[t] + 2 && VerdecktLage() > 0 && VerdeckteAnzahl(st_.SpielerAmZug) > 0;
    return trumpfKlettern(p, low, uebermacht);
}

int Computerspieler::Aufdecken(int c) {
    const int r = StaerkeVon(c);
    // Only strength 1 or 2 lying on nothing. The swap also needs a group where both show cards,
    // the mover is weaker, and some card in play is not open.
    if ((r != 1 && r != 2) || !LiegtAufNichts(c)) {
        return 0;
    }
    bool lohnt = false;
    for (int i = 1; i <= 4; ++i) {
        lohnt = lohnt || (GegnerAnzahl[i] > 0 && EigeneAnzahl[i] > 0 && EigeneMaske[i] < GegnerMaske[i] &&
                          GegnerAnzahl[i] + EigeneAnzahl[i] != ImSpiel[i]);
    }
    if (!lohnt) {
        return 0;
    }
    const int ich = st_.SpielerAmZug;
    const int f = FarbeVon(c);
    // Tries 2r lying on a covered card; if 2r is neither held nor gone, gives up; otherwise tries
    // 4r with no points. r = 1 checks 2, then 4.
    const int x = KarteBei(ich, f, 2 * r);
    if (x > 0 && LiegtAufVerdeckter(x)) {
        return x;
    }
    if (x == 0 && !IstGefallen(2 * r, f)) {
        return 0;
    }
    const int y = KarteBei(ich, f, 4 * r);
    if (y > 0 && AugenVon(y) == 0 && LiegtAufVerdeckter(y)) {
        return y;
    }
    return 0;
}

int Computerspieler::TrumpfStattPunkte(int c) {
    const int t = st_.Trumpf;
    // Skipped when trumps in play beyond the mover's number at least his count minus one. With 4
    // shown and 6 in play, 2 < 3, so the swap is weighed.
    if (AugenVon(c) == 0 || HoheEinzelneZiehen() == c || ImSpiel[t] - EigeneAnzahl[t] >= EigeneAnzahl[t] - 1) {
        return 0;
    }
    const int trumpf = TrumpfKarte(st_.SpielerAmZug);
    return AugenVon(trumpf) < AugenVon(c) ? trumpf : 0;
}

} // namespace tarnolo
