// Leading a trick: the fourteen-step chain and its first tactics, about an
// opponent's single open card, lone high cards and trump leads. The suit and
// trump leads of the later steps live in farbspiel.cpp.

#include "computer/computerspieler.h"
#include "computer/staerken.h"

namespace tarnolo {

using namespace staerke;

int Computerspieler::Ausspielen() {
    // A Grand has no trump suit of Ass and Zehn to catch, secure or draw.
    const bool farbspiel = st_.Trumpf != kGrand;
    const auto trumpfZiehen = [this] {
        return TrumpfZiehen() ? StechKarte(st_.SpielerAmZug, st_.Trumpf, GegnerMaske[st_.Trumpf]) : 0;
    };
    const auto nurFarbspiel = [farbspiel](auto schritt) { return [=] { return farbspiel ? schritt() : 0; }; };
    struct Gedaechtnis {
        AusspielMerker& m;
        explicit Gedaechtnis(AusspielMerker& merker) : m(merker) { m = AusspielMerker{true}; }
        ~Gedaechtnis() { m.aktiv = false; }
    } gedaechtnis(merker_);
    return kette([this] { return BlankeFangen(kZehn); },                                                      // 1
                 nurFarbspiel([this] { return TrumpfVolleFangen(); }),                                        // 2
                 [this] { return BlankeDurchbringen(kZehn); },                                                // 3
                 nurFarbspiel([this] { return VolleTrumpfSichern(); }),                                       // 4
                 nurFarbspiel(trumpfZiehen),                                                                  // 5
                 [this] { return TrumpfVorweg(); },                                                           // 6
                 [this] { return BlankeFangen(kKoenig); },                                                    // 7
                 [this] { return BlankeDurchbringen(kKoenig); },                                              // 7
                 [this] { return FarbeAnspielen(kKoenig); },                                                  // 7
                 [this] { return BlankeFangen(kDame); },                                                      // 8
                 [this] { return BlankeDurchbringen(kDame); },                                                // 8
                 [this] { return FarbeAnspielen(kDame); },                                                    // 8
                 [this] { return TrumpfAbziehen(); },                                                         // 9
                 [this] { return gemerkt(merker_.besteFarbe, [this] { return BesteFarbe(); }); },             // 10
                 [this] { return gemerkt(merker_.aufdeckend, [this] { return AufdeckendAnspielen(); }); },    // 11
                 [this] { return gemerkt(merker_.trumpfAufdeckend, [this] { return TrumpfAufdeckend(); }); }, // 12
                 [this] { return gemerkt(merker_.trumpfAnspielen, [this] { return TrumpfAnspielen(); }); },   // 13
                 [this] { return gemerkt(merker_.abgeben, [this] { return KarteAbgeben(1); }); });            // 14
}

int Computerspieler::BlankeFangen(int n) {
    for (int s = 1; s <= 4; ++s) {
        if (istSeitenfarbe(s, st_.Trumpf) && GegnerMaske[s] == n && EigeneMaske[s] > n) {
            return EigeneHoechste[s];
        }
    }
    return 0;
}

namespace {

// The highest full card (Ass or Zehn) of a trump holding when that holding is
// nothing but full cards; 0 otherwise.
int hoechsteVolle(int maske) {
    switch (maske) {
    case kAss:
    case kZehn + kAss:
        return kAss;
    case kZehn:
        return kZehn;
    default:
        return 0;
    }
}

} // namespace

int Computerspieler::TrumpfVolleFangen() {
    const int t = st_.Trumpf;
    const int x = hoechsteVolle(GegnerMaske[t]);
    if (x == 0) {
        return 0;
    }
    return EigeneMaske[t] > x ? StechKarte(st_.SpielerAmZug, t, x) : 0;
}

int Computerspieler::BlankeDurchbringen(int n) {
    const int t = st_.Trumpf;
    for (int s = 1; s <= 4; ++s) {
        if (!istSeitenfarbe(s, t) || EigeneMaske[s] != n) {
            continue;
        }
        bool alleHoeherenWeg = true;
        for (int r = 2 * n; r <= kAss && alleHoeherenWeg; r *= 2) {
            alleHoeherenWeg = IstGefallen(r, s);
        }
        if (alleHoeherenWeg) {
            return 0; // the card is the best of its suit anyway: no need to hurry
        }
        if (HoechsteImSpiel(s) != 3 && GegnerMaske[s] < n && (GegnerAnzahl[s] > 0 || GegnerAnzahl[t] == 0)) {
            return EigeneHoechste[s];
        }
    }
    return 0;
}

int Computerspieler::VolleTrumpfSichern() {
    const int t = st_.Trumpf;
    const int x = hoechsteVolle(EigeneMaske[t]);
    if (x == 0 || GegnerMaske[t] >= x) {
        return 0;
    }
    // Lead while some trump above is still out; once all are gone the card is safe.
    for (int w = 2 * x; w <= kKreuzBube; w *= 2) {
        if (!IstGefallen(w, t)) {
            return EigeneHoechste[t];
        }
    }
    return 0;
}

bool Computerspieler::TrumpfZiehen() {
    const int t = st_.Trumpf;
    if (GegnerAnzahl[t] >= EigeneAnzahl[t]) {
        return false;
    }
    const int meine = EigeneMaske[t];
    const bool assDraussen = !IstGefallen(kAss, t);
    switch (GegnerMaske[t]) {
    case kKaroBube + kZehn:
        return meine > 2 * (kKaroBube + kZehn) && assDraussen;
    case kHerzBube + kZehn:
        return meine > 2 * (kHerzBube + kZehn) && (!IstGefallen(kKaroBube, t) || assDraussen);
    case kPikBube + kZehn:
        return meine > 2 * (kPikBube + kZehn) &&
               (!(IstGefallen(kHerzBube, t) && IstGefallen(kKaroBube, t)) || assDraussen);
    default:
        return false;
    }
}

int Computerspieler::TrumpfVorweg() {
    const int t = st_.Trumpf;
    if (st_.StichZahl != 13 || EigeneAnzahl[t] != 1 || VerdecktLage() != 4 || GegnerMaske[t] != 0) {
        return 0;
    }
    const int v = ErsteVerdeckte(); // the opponent's last covered card
    if (IstTrumpf(v) || leereSeitenfarben() != 2) {
        return 0;
    }
    const int f = letzteGezeigteSeitenfarbe();
    if (FarbeVon(v) == f) {
        return 0;
    }
    return HoechsteImSpiel(f) == 1 ? EigeneNiedrigste[t] : 0;
}

int Computerspieler::FarbeAnspielen(int n) {
    const int t = st_.Trumpf;
    int karte = 0;
    for (int s = 1; s <= 4; ++s) {
        if (!istSeitenfarbe(s, t) || EigeneAnzahl[s] != 2 || HoechsteImSpiel(s) == 3 ||
            !(GegnerAnzahl[s] > 0 || GegnerAnzahl[t] == 0)) {
            continue;
        }
        const int maske = EigeneMaske[s];
        if (n == kKoenig) {
            if (maske > kKoenig && maske < kKoenig + kKoenig && !IstGefallen(kZehn, s) && !IstGefallen(kAss, s) &&
                GegnerMaske[s] < kKoenig) {
                karte = EigeneHoechste[s]; // the last such suit counts
            }
        } else if (maske > kDame && maske < kDame + kDame && GegnerMaske[s] < kDame) {
            // The higher cards of this suit still out, counted for this suit alone.
            const int hoehere = !IstGefallen(kKoenig, s) + !IstGefallen(kZehn, s) + !IstGefallen(kAss, s);
            if (hoehere > 1) {
                karte = EigeneHoechste[s];
                break;
            }
        }
    }
    // Only worth it while the best suit would bring the Ass (or a Zehn whose Ass is gone).
    if (karte == 0) {
        return 0;
    }
    const int beste = gemerkt(merker_.besteFarbe, [this] { return BesteFarbe(); });
    const bool starkeFarbe = AugenVon(beste) == 11 || (AugenVon(beste) == 10 && IstGefallen(kAss, FarbeVon(beste)));
    return starkeFarbe ? karte : 0;
}

int Computerspieler::TrumpfAbziehen() {
    const int t = st_.Trumpf;
    const int ich = st_.SpielerAmZug;
    if (GegnerMaske[t] >= EigeneMaske[t] || GegnerAnzahl[t] == 0 ||
        AnzahlHoeher(ich, t, GegnerMaske[t]) < GegnerAnzahl[t]) {
        return 0;
    }
    const int stecher = StechKarte(ich, t, GegnerMaske[t]);
    if (stecher == 0 || VerdecktLage() != 4) {
        return stecher;
    }
    return trumpfAbziehenLetzteVerdeckte(stecher);
}

// Only the opponent's last covered card is left; its identity follows from
// all other cards.
int Computerspieler::trumpfAbziehenLetzteVerdeckte(int stecher) {
    const int t = st_.Trumpf;
    const int ich = st_.SpielerAmZug;
    const int v = ErsteVerdeckte();
    const int stich = st_.StichZahl;
    if (IstTrumpf(v) && AugenVon(v) > AugenVon(v + 16)) {
        if (stich == 13 && AugenVon(v) < AugenVon(UntenLiegende(Gegner))) {
            return stecher;
        }
        const int schwaechste = EigeneNiedrigste[t];
        if (stich == 14 && EigeneAnzahl[t] == 2 && HoechsteImSpiel(t) == 1 && schwaechste > 0 &&
            StaerkeVon(schwaechste) < GegnerMaske[t]) {
            return schwaechste;
        }
        if (StaerkeVon(v) < StaerkeVon(stecher) &&
            ((EigeneAnzahl[t] == 2 && stich == 13) || (EigeneAnzahl[t] == 1 && stich == 14))) {
            for (int s = 1; s <= kKarten; ++s) {
                if (offenVon(s, ich) && !IstTrumpf(s)) {
                    return s;
                }
            }
        }
    } else if (!IstTrumpf(v) && stich == 14 && EigeneAnzahl[FarbeVon(v)] > 0 &&
               EigeneMaske[FarbeVon(v)] < AugenVon(v) && AugenVon(v) >= AugenVon(ObenLiegende(Gegner, t))) {
        return 0;
    }
    return stecher;
}

// Side suits in which neither player shows a card.
int Computerspieler::leereSeitenfarben() const {
    int leer = 0;
    for (int s = 1; s <= 4; ++s) {
        leer += istSeitenfarbe(s, st_.Trumpf) && EigeneAnzahl[s] == 0 && GegnerAnzahl[s] == 0;
    }
    return leer;
}

// The last side suit in which either player shows a card, 0 if none.
int Computerspieler::letzteGezeigteSeitenfarbe() const {
    for (int s = 4; s >= 1; --s) {
        if (istSeitenfarbe(s, st_.Trumpf) && (EigeneAnzahl[s] > 0 || GegnerAnzahl[s] > 0)) {
            return s;
        }
    }
    return 0;
}

} // namespace tarnolo
