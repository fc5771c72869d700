// Following suit: the mover holds the suit the opponent led. Overtake when
// the mover is the stronger in the suit, duck cheaply while his top card is
// still needed to catch a point card later, and uncover a covered card where
// the card played does not matter. Every card named here is of the led suit.

#include "computer/computerspieler.h"
#include "computer/staerken.h"

namespace tarnolo {

using namespace staerke;

namespace {

constexpr int kAlleHohen = 111;       // above: the mover holds Ass, Zehn and König
constexpr int kSiebenOderAcht = 2;    // led cards the second-best card may take
constexpr int kDreiSticheUebrig = 13; // tricks done when three are left
constexpr int kZweiSticheUebrig = 14; // tricks done when two are left

bool zwischen(int wert, int von, int bis) {
    return wert >= von && wert <= bis;
}

} // namespace

int Computerspieler::Uebernehmen() {
    const int l = st_.AngespielteFarbe;
    if (l != st_.Trumpf && EigeneMaske[l] > kAlleHohen) {
        return 0; // the chain's last step then plays the Ass
    }
    if (GegnerMaske[l] >= EigeneMaske[l] || GegnerAnzahl[l] == 0) {
        return 0;
    }
    const int ich = st_.SpielerAmZug;
    const int hoechste = HoechsteImSpiel(l);
    if (hoechste != 1 && hoechste != 3) {
        // A higher card may still be out; take the trick only when the
        // strongest open card is ours and the led card uncovers nothing.
        if (HoechsteOffene(l) != 1 || st_.ObereKarteGespielt) {
            return 0;
        }
    } else if (ZweiteReicht()) {
        return ZweitHoechste(ich, l);
    }
    return StechKarte(ich, l, StaerkeVon(st_.Stich[1]));
}

bool Computerspieler::ZweiteReicht() {
    const int l = st_.AngespielteFarbe;
    const int gelegt = st_.Stich[1];
    // Ass and König against Zehn and Dame: the König takes a led 7 or 8 and
    // the Ass stays to catch the Zehn.
    if (zwischen(EigeneMaske[l], kAss + kKoenig + 1, kAss + kKoenig + 7) &&
        zwischen(GegnerMaske[l], kZehn + kDame, kZehn + kDame + 3) && StaerkeVon(gelegt) <= kSiebenOderAcht) {
        return true;
    }
    return st_.StichZahl == kZweiSticheUebrig && l == st_.Trumpf && EigeneAnzahl[l] == 2 &&
           AugenVon(gelegt) < AugenVon(UntenLiegende(Gegner));
}

int Computerspieler::VollUebernehmen() {
    const int l = st_.AngespielteFarbe;
    const int t = st_.Trumpf;
    const int ich = st_.SpielerAmZug;
    const int gelegt = st_.Stich[1];
    if (AugenVon(gelegt) >= MaxAugen(ich, l)) {
        return 0;
    }
    const int b = Schmieren(ich, l);
    const int d = StechKarte(ich, t, StaerkeVon(gelegt));
    int r = b;
    if (GegnerMaske[t] < EigeneMaske[t]) {
        // A jack that the mover's other trumps cannot spare stays home.
        const bool bubeGebraucht = EigeneMaske[t] - StaerkeVon(b) < GegnerMaske[t] && StaerkeVon(b) > kAss;
        r = bubeGebraucht ? d : b;
    }
    if (StaerkeVon(b) < StaerkeVon(gelegt)) {
        r = d;
    }
    if (r == 0 || StaerkeVon(r) < kKaroBube || TrumpfUnsicher(StaerkeVon(r)) || EigeneAnzahl[t] <= 1) {
        return r;
    }
    // A jack nobody can beat any more need not be spent on a trick without points.
    const int niedrigster = StechKarte(ich, t, 0);
    return AugenVon(niedrigster) == 0 ? niedrigster : r;
}

int Computerspieler::FarbeUebernehmen() {
    const int l = st_.AngespielteFarbe;
    const int ich = st_.SpielerAmZug;
    const int gelegt = st_.Stich[1];
    const int hoechste = HoechsteImSpiel(l);
    if (GegnerMaske[l] >= EigeneMaske[l] || EigeneAnzahl[l] < GegnerAnzahl[l] || (hoechste != 1 && hoechste != 3) ||
        l == st_.Trumpf || AugenVon(gelegt) >= MaxAugen(Gegner, l)) {
        return 0;
    }
    const int g = StechKarte(ich, l, StaerkeVon(gelegt));
    const int h = ZweitHoechste(ich, l);
    const int top = EigeneHoechste[l];
    int r = EigeneNiedrigste[l];
    if (EigeneMaske[l] - StaerkeVon(top) < GegnerMaske[l]) {
        // The top card is needed later to catch the opponent's cards of l.
        if (g != top) {
            r = h;
        } else if (!topDarfDucken(g, r)) {
            return 0;
        }
    } else if (EigeneMaske[l] - StaerkeVon(h) - StaerkeVon(top) >= GegnerMaske[l] || EigeneAnzahl[l] < 3 ||
               AugenVon(gelegt) > 0 || GegnerAnzahl[l] + 1 < EigeneAnzahl[l]) {
        return 0;
    }
    // Ass with a low card against König with a low card: a led Dame is taken.
    if (StaerkeVon(gelegt) == kDame && EigeneAnzahl[l] == 2 && zwischen(EigeneMaske[l], kAss + 1, kAss + 4) &&
        zwischen(GegnerMaske[l], kKoenig + 1, kKoenig + 4)) {
        return 0;
    }
    if (StaerkeVon(r) == kZehn && !IstGefallen(kAss, l)) {
        return 0; // never throw the Zehn under an Ass still in play
    }
    return r;
}

// Only the top card beats the led card, and the mover ducks with his weakest.
// He does not while the opponent bares a Zehn in another suit and the mover's
// cards of l stay below the Zehn, nor with three tricks left when taking
// would uncover a card and the opponent's single card of l lies on nothing.
bool Computerspieler::topDarfDucken(int g, int r) {
    const int l = st_.AngespielteFarbe;
    for (int i = 1; i <= 4; ++i) {
        if (i != l && GegnerZehnBlank(i)) {
            if (GegnerMaske[l] != kZehn && EigeneMaske[l] < kZehn + 1) {
                return false;
            }
            break;
        }
    }
    return !(st_.StichZahl == kDreiSticheUebrig && LiegtAufNichts(r) && LiegtAufVerdeckter(g) && GegnerAnzahl[l] == 1 &&
             LiegtAufNichts(GegnerNiedrigste[l]));
}

int Computerspieler::AufdeckendBedienen() {
    const int s = einzigeSeitenfarbe();
    if (s == 0) {
        return 0;
    }
    const int n = GegnerAnzahl[s];
    if (n >= 2 || (n == 1 && LiegtAufVerdeckter(KarteBei(Gegner, s, GegnerMaske[s])))) {
        return 0;
    }
    int antwort = 0;
    {
        // Walk up from the weakest card; cards lying on nothing are set aside.
        Beiseite beiseite(*this);
        for (int i = 0; i < EigeneAnzahl[s]; ++i) {
            const int karte = NiedrigsteKarte(st_.SpielerAmZug, s);
            if (karte == 0) {
                break;
            }
            if (LiegtAufVerdeckter(karte)) {
                antwort = karte;
                break;
            }
            beiseite.weg(karte);
        }
    }
    // Three tricks left: keep the card that would uncover while another
    // card of s besides the led one still lies covered.
    if (antwort > 0 && st_.StichZahl == kDreiSticheUebrig && n == 1 &&
        EigeneAnzahl[s] + GegnerAnzahl[s] < ImSpiel[s] - 1) {
        return 0;
    }
    return antwort;
}

// The one side suit the mover shows when he shows no trump, else 0.
int Computerspieler::einzigeSeitenfarbe() const {
    const int t = st_.Trumpf;
    if (EigeneAnzahl[t] > 0) {
        return 0;
    }
    int gefunden = 0;
    for (int f = 1; f <= 4; ++f) {
        if (istSeitenfarbe(f, t) && EigeneAnzahl[f] > 0) {
            if (gefunden > 0) {
                return 0;
            }
            gefunden = f;
        }
    }
    return gefunden;
}

int Computerspieler::KoenigVorDame(int f) {
    if (EigeneMaske[f] != kKoenig + kDame || GegnerMaske[f] <= kKoenig) {
        return 0;
    }
    const int ich = st_.SpielerAmZug;
    const int koenig = KarteBei(ich, f, kKoenig);
    const int dame = KarteBei(ich, f, kDame);
    const bool nochVerdeckt = GegnerAnzahl[f] + EigeneAnzahl[f] < ImSpiel[f] - 1;
    return koenig > 16 && dame <= 16 && nochVerdeckt ? koenig : 0;
}

} // namespace tarnolo
