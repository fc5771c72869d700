// Trumping when void: the opponent led a plain suit the mover does not show,
// and the mover shows trumps. A few narrow tactics name a card outright; then
// two tests decide whether to give a card instead of trumping, and Stechen
// picks the trump to take the trick with.

#include "computer/computerspieler.h"
#include "computer/staerken.h"

namespace tarnolo {

using namespace staerke;

namespace {

constexpr int kDreiSticheUebrig = 13; // tricks done when three are left
constexpr int kZweiSticheUebrig = 14; // tricks done when two are left
constexpr int kNeun = 4;              // 7, 8 and 9 have strengths up to this
constexpr int kUeberSieben = 7;       // strengths above it: Dame and higher
constexpr int kProfi = 2;

bool istBube(int staerke) {
    return staerke >= kKaroBube;
}

} // namespace

int Computerspieler::StechenOffen() {
    const int t = st_.Trumpf;
    if (VerdecktLage() != 5 || GegnerMaske[t] >= EigeneMaske[t]) {
        return 0;
    }
    if (EigeneAnzahl[t] != 1) {
        return 0;
    }
    switch (GegnerAnzahl[t]) {
    case 0:
        return stechenOffenGegenKeinen();
    case 1:
        return stechenOffenEinsGegenEins();
    default:
        return 0;
    }
}

// Everything lies open, one trump each, the mover's the stronger.
int Computerspieler::stechenOffenEinsGegenEins() {
    const int t = st_.Trumpf;
    const int p = AugenVon(st_.Stich[1]);
    const int meiner = EigeneNiedrigste[t];
    const int seiner = GegnerNiedrigste[t];
    if (st_.StichZahl == kZweiSticheUebrig) {
        return AugenVon(seiner) < p ? meiner : KarteAbgeben(1);
    }
    if (st_.StichZahl != kDreiSticheUebrig) {
        return 0;
    }
    int f = 0; // the opponent's first open lower card that is no trump
    for (int s = 1; s <= 16 && f == 0; ++s) {
        f = offenVon(s, Gegner) && !IstTrumpf(s) ? s : 0;
    }
    if (AugenVon(f) < p && AugenVon(seiner) < p) {
        return meiner;
    }
    const int o = KarteAbgeben(1);
    const int maske = GegnerMaske[FarbeVon(o)];
    // The opponent would have to follow under o: keep it for a later trick.
    if (o > 0 && maske >= 1 && maske < StaerkeVon(o)) {
        return 0;
    }
    return o;
}

// Everything lies open, the mover's single trump against none, and the
// mover weaker in every side suit he shows.
int Computerspieler::stechenOffenGegenKeinen() {
    const int t = st_.Trumpf;
    for (int f = 1; f <= 4; ++f) {
        if (istSeitenfarbe(f, t) && EigeneAnzahl[f] > 0 && EigeneMaske[f] >= GegnerMaske[f]) {
            return 0;
        }
    }
    const int p = AugenVon(st_.Stich[1]);
    int letzte = 0; // the last side suit only the opponent shows decides
    for (int h = 1; h <= 4; ++h) {
        if (istSeitenfarbe(h, t) && GegnerAnzahl[h] > 0 && EigeneAnzahl[h] == 0) {
            letzte = h;
        }
    }
    if (letzte == 0) {
        return 0;
    }
    return p < GegnerMaske[letzte] - p ? KarteAbgeben(1) : EigeneNiedrigste[t];
}

int Computerspieler::LetztenTrumpfSpielen() {
    const int t = st_.Trumpf;
    if (ImSpiel[t] != 1 || VerdecktLage() != 5) {
        return 0;
    }
    for (int f = 1; f <= 4; ++f) {
        if (EigeneAnzahl[f] > 0 && GegnerAnzahl[f] > 0) {
            return 0;
        }
    }
    return KarteBei(st_.SpielerAmZug, t, EigeneMaske[t]);
}

int Computerspieler::AufdeckendStechen() {
    const int t = st_.Trumpf;
    const int ich = st_.SpielerAmZug;
    const int a = ObenLiegende(ich, t);
    if (VerdecktLage() != 3 || a == 0) {
        return 0;
    }
    // The last covered card is the mover's and lies beneath a; all other
    // cards are known, so it is too.
    const int v = a - 16;
    const int s = FarbeVon(v);
    const int staerke = StaerkeVon(v);
    const bool wirdHoechste = EigeneMaske[s] < staerke;
    const bool gegnerDarunter = GegnerMaske[s] >= 1 && GegnerMaske[s] < staerke;
    const bool lohnt = AugenVon(Schmieren(ich, t)) < MinAugen(Gegner, s) + AugenVon(v) + AugenVon(a);
    return wirdHoechste && gegnerDarunter && lohnt ? a : 0;
}

int Computerspieler::TrumpfVerwerten() {
    const int t = st_.Trumpf;
    // The opponent's trumps above the mover's outnumber his: bank the points now.
    if (EigeneMaske[t] < GegnerMaske[t] && AnzahlHoeher(Gegner, t, EigeneMaske[t]) >= EigeneAnzahl[t]) {
        return Schmieren(st_.SpielerAmZug, t);
    }
    return 0;
}

int Computerspieler::EinzelneAbwerfen() {
    const int t = st_.Trumpf;
    if (GegnerMaske[t] >= EigeneMaske[t] || EigeneAnzahl[t] < GegnerAnzahl[t]) {
        return 0;
    }
    const int p = AugenVon(st_.Stich[1]);
    for (int i = 1; i <= 4; ++i) {
        if (!istSeitenfarbe(i, t) || EigeneMaske[i] >= GegnerMaske[i] || EigeneAnzahl[i] != 1 ||
            ImSpiel[i] - GegnerAnzahl[i] != 1) {
            continue;
        }
        const int meine = EigeneHoechste[i];
        if (!LiegtAufNichts(meine)) {
            continue;
        }
        // The opponent takes the single card later with a card that uncovers
        // nothing and is worth more than the led card: throw it now.
        const int seine = HoechsteKarte(Gegner, i);
        const int stecher = StechKarte(Gegner, i, StaerkeVon(meine));
        if ((LiegtAufNichts(seine) && AugenVon(seine) > p) || (LiegtAufNichts(stecher) && AugenVon(stecher) > p)) {
            return meine;
        }
    }
    return 0;
}

bool Computerspieler::NichtStechen() {
    const int ich = st_.SpielerAmZug;
    const int x = st_.Stich[1];
    const int staerke = StaerkeVon(x);
    const bool aufVerdeckter = st_.ObereKarteGespielt;
    if (!aufVerdeckter) {
        if (staerke > kUeberSieben) {
            return false;
        }
        for (int f = 1; f <= 4; ++f) {
            if (EigeneAnzahl[f] > 0 && (GegnerMaske[f] >= EigeneMaske[f] || GegnerMaske[f] == kZehn)) {
                return false;
            }
        }
    } else if (staerke < kDame) {
        for (int s = 1; s <= 4; ++s) {
            const int hoechste = HoechsteImSpiel(s);
            if (istSeitenfarbe(s, st_.Trumpf) && hoechste != 1 && hoechste != 2 && EigeneAnzahl[s] > 0) {
                return false;
            }
        }
    }
    if (staerke > kNeun) {
        return false;
    }
    const int d = KarteAbgeben(2);
    if (d == 0 || StaerkeVon(d) > kNeun || ZehnZuZweit(ich, FarbeVon(d))) {
        return false;
    }
    // A lone Zehn of the opponent's that could be caught later asks for the trick.
    const int verdeckt = VerdeckteAnzahl(Gegner);
    const bool gegnerVerdeckt = verdeckt > 1 || (verdeckt == 1 && !aufVerdeckter);
    for (int s = 1; s <= 4; ++s) {
        if (istSeitenfarbe(s, st_.Trumpf) && GegnerZehnBlank(s) && GegnerAnzahl[s] + EigeneAnzahl[s] < ImSpiel[s] &&
            gegnerVerdeckt) {
            return false;
        }
    }
    return true;
}

bool Computerspieler::SpaeterStechen() {
    const int t = st_.Trumpf;
    if (st_.StichZahl != kDreiSticheUebrig || VerdecktLage() != 0 || GegnerAnzahl[t] + EigeneAnzahl[t] != ImSpiel[t] ||
        GegnerMaske[t] >= EigeneMaske[t] || ObenLiegende(st_.SpielerAmZug, t) == 0) {
        return false;
    }
    for (int i = 1; i <= 4; ++i) {
        const int verborgen = ImSpiel[i] - GegnerAnzahl[i] - EigeneAnzahl[i] - (i == st_.AngespielteFarbe ? 1 : 0);
        if (verborgen == 2) {
            return false;
        }
    }
    return true;
}

// The trump to take the trick with: by default the one with the most points
// (the lowest when none carries points); a cheaper one instead of a jack
// where that is safe; holding the strongest trump in play as the richest,
// the second- or third-strongest.
int Computerspieler::Stechen() {
    const int t = st_.Trumpf;
    const int ich = st_.SpielerAmZug;
    const int a = StechKarte(ich, t, 0);
    const int s = Schmieren(ich, t);
    int r = ObenLiegende(ich, t);
    if (TrumpfAbziehen() > 0) {
        return stechenAbschluss(a, a);
    }
    const int e = EigeneAnzahl[t];
    const int g = GegnerAnzahl[t];
    if (g + 1 >= e) {
        // Both steps trump with an upper trump; without one they do not
        // apply, rather than leave the trick to a random card.
        if (e == g + 1 && r > 0) {
            if (stechenObenBehalten(r)) {
                return stechenAbschluss(r, a);
            }
            const int oben = stechenObenSchmieren(s);
            if (oben > 0) {
                return oben;
            }
        }
    } else if (TrumpfZiehen() && StaerkeVon(s) == kAss) {
        return stechenAbschluss(stechenOhneAss(a, s), a);
    }
    return stechenAbschluss(stechenSchmieren(a, s), a);
}

// Step 2.1: one trump more than the opponent, the opponent the stronger,
// three tricks left: keep trumping with the upper trump r.
bool Computerspieler::stechenObenBehalten(int r) {
    const int t = st_.Trumpf;
    if (st_.StichZahl != kDreiSticheUebrig || VerdecktLage() != 0 || EigeneMaske[t] >= GegnerMaske[t]) {
        return false;
    }
    if (ImSpiel[t] == 3) {
        return true;
    }
    const int u = UntenLiegende(st_.SpielerAmZug);
    int seineVerdeckte = 0; // the opponent's first covered card
    for (int slot = 1; slot <= 16 && seineVerdeckte == 0; ++slot) {
        const bool seine = st_.KartenStatus[slot] == kVerdeckt && st_.KartenBesitzer[slot] == Gegner;
        seineVerdeckte = seine ? slot : 0;
    }
    return AugenVon(r) < AugenVon(u) && IstTrumpf(seineVerdeckte) && StaerkeVon(seineVerdeckte) < StaerkeVon(u);
}

// Step 2.2: the richest trump lies on nothing and is below the Zehn, and a
// card worth giving exists: trump with the richest upper trump instead,
// unless that is the mover's best trump while he is the stronger.
// 0 when the step does not decide.
int Computerspieler::stechenObenSchmieren(int s) {
    const int t = st_.Trumpf;
    if (!LiegtAufNichts(s) || StaerkeVon(s) >= kZehn) {
        return 0;
    }
    const int d = KarteAbgeben(2);
    if (d == 0 || StaerkeVon(d) <= kKoenig) {
        return 0;
    }
    const int r = ObenSchmieren(st_.SpielerAmZug, t);
    return GegnerMaske[t] >= EigeneMaske[t] || r != EigeneHoechste[t] ? r : 0;
}

// Step 3: the opponent's trumps are worth drawing and the Ass is the richest
// trump: look at the richest trump without the Ass, and keep the jacks.
int Computerspieler::stechenOhneAss(int a, int ass) {
    Beiseite beiseite(*this);
    beiseite.weg(ass);
    const int r = Schmieren(st_.SpielerAmZug, st_.Trumpf);
    if (!istBube(StaerkeVon(r))) {
        return r;
    }
    return StaerkeVon(a) > kAss - 1 ? ass : a;
}

// Step 4: the richest trump, or a cheaper one where the richest is needed.
int Computerspieler::stechenSchmieren(int a, int s) {
    const int t = st_.Trumpf;
    const int hoechste = HoechsteImSpiel(t);
    if (hoechste != 1 && hoechste != 3) {
        const int e = EigeneAnzahl[t];
        const int darueber = AnzahlHoeher(Gegner, t, EigeneMaske[t]);
        if (e > 2 && istBube(StaerkeVon(s))) {
            if ((darueber == 1 && OffeneAnzahl(st_.SpielerAmZug) != 3) || (darueber == 0 && hoechste == 0)) {
                return a;
            }
        }
        if (e == 2 && !st_.ObereKarteGespielt && GegnerAnzahl[t] > 0 && GegnerMaske[t] < EigeneMaske[t] &&
            StaerkeVon(a) < GegnerMaske[t]) {
            return a;
        }
        return s;
    }
    if (s != EigeneHoechste[t]) {
        return s;
    }
    return stechenUnterDerHoechsten(s);
}

// The strongest trump in play is the mover's richest: trump with the
// second-strongest, or as Profi with the third while the second still beats
// all of the opponent's trumps; a card directly below does not count.
int Computerspieler::stechenUnterDerHoechsten(int s) {
    const int t = st_.Trumpf;
    const int ich = st_.SpielerAmZug;
    const int f = ZweitHoechste(ich, t);
    if (f == 0 || 2 * StaerkeVon(f) == StaerkeVon(s)) {
        return s;
    }
    if (opt_.OptStaerke != kProfi || StaerkeVon(f) <= GegnerMaske[t]) {
        return f;
    }
    Beiseite beiseite(*this);
    beiseite.weg(f);
    const int g = ZweitHoechste(ich, t);
    return g > 0 && 2 * StaerkeVon(g) != StaerkeVon(f) ? g : s;
}

// Step 5: no jack that nobody can beat any more, and no trump without
// points, where the lowest trump does as well.
int Computerspieler::stechenAbschluss(int r, int a) {
    if (r == 0) {
        return 0;
    }
    if (istBube(StaerkeVon(r)) && !TrumpfUnsicher(StaerkeVon(r)) && EigeneAnzahl[st_.Trumpf] > 1 && AugenVon(a) == 0) {
        r = a;
    }
    return AugenVon(r) == 0 ? a : r;
}

} // namespace tarnolo
