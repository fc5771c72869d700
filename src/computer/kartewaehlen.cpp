// The card choice: classify the current trick, run the chain of tactics that
// belongs to it, and fall back to a random open card when no tactic names
// one. A tactic that fails is reported and counts as naming nothing.

#include "computer/computerspieler.h"
#include "computer/meister.h"

namespace tarnolo {

void Computerspieler::melden(int nummer) {
    ++zaehler_.fehler;
    melder_.Programmfehler(nummer);
}

int Computerspieler::ZufallsKarte() {
    // Without an open card of the mover the draws would never end.
    bool offen = false;
    for (int slot = 1; slot <= kKarten && !offen; ++slot) {
        offen = st_.KartenStatus[slot] == kOffen && st_.KartenBesitzer[slot] == st_.SpielerAmZug;
    }
    if (!offen) {
        melden(kKeineKarteFehler);
        return 0;
    }
    for (;;) {
        const int slot = static_cast<int>(zufall_.r() * 32) + 1;
        if (st_.KartenStatus[slot] == kOffen && st_.KartenBesitzer[slot] == st_.SpielerAmZug) {
            return slot;
        }
    }
}

void Computerspieler::Vorbereiten() {
    GegnerSetzen();
    FarbBildErstellen();
    OffeneKartenMerken(st_);
}

int Computerspieler::KarteWaehlen() {
    ++zaehler_.wahlen;
    int ergebnis = 0;
    if (opt_.OptStaerke == kMeisterStaerke || opt_.OptStaerke == kAlterMeisterStaerke) {
        // The strongest level looks ahead instead of running the chains.
        ergebnis = versuchen([this] { return Meister(MeisterSaat(zufall_), opt_.OptStaerke).KarteWaehlen(st_, opt_); });
    } else {
        ergebnis = versuchen([this] {
            Vorbereiten();
            return zeileWaehlen();
        });
    }
    if (ergebnis == 0) {
        ++zaehler_.zufallskarten;
        ergebnis = ZufallsKarte();
    }
    return ergebnis;
}

// The first matching row decides the chain. A failure while the rows are
// being tested ends the choice in the random fallback.
int Computerspieler::zeileWaehlen() {
    if (MussAusspielen()) {
        return ausspielenZeile();
    }
    const int ich = st_.SpielerAmZug;
    const bool trumpfHabe = HatFarbe(ich, st_.Trumpf);
    if (st_.AngespielteFarbe == st_.Trumpf) {
        if (!trumpfHabe) {
            return abgebenZeile();
        }
        return KannHoeherBedienen(ich) ? trumpfUebernehmenZeile() : trumpfBedienenZeile();
    }
    if (HatFarbe(ich, st_.AngespielteFarbe)) {
        return KannHoeherBedienen(ich) ? farbeUebernehmenZeile() : farbeBedienenZeile();
    }
    return trumpfHabe ? farbeStechenZeile() : abgebenZeile();
}

// Nobody has played to this trick: the lead chain, whose steps recover from
// failures one by one.
int Computerspieler::ausspielenZeile() {
    return Ausspielen();
}

// Trump led; the mover holds trump but cannot beat the led card.
int Computerspieler::trumpfBedienenZeile() {
    return kette([this] { return TrumpfKarte(st_.SpielerAmZug); });
}

// Trump led; the mover can beat it. The last step always names a trump.
int Computerspieler::trumpfUebernehmenZeile() {
    return kette([this] { return Uebernehmen(); }, [this] { return VollUebernehmen(); },
                 [this] { return StechKarte(st_.SpielerAmZug, st_.AngespielteFarbe, st_.KartenRang[st_.Stich[1]]); });
}

// A plain suit led; the mover can beat it. The last step always names a card.
int Computerspieler::farbeUebernehmenZeile() {
    return kette([this] { return FarbeUebernehmen(); }, [this] { return Uebernehmen(); },
                 [this] { return EigeneHoechste[st_.AngespielteFarbe]; });
}

// A plain suit led; the mover follows but cannot beat it. Only the weakest
// card is passed through Aufdecken; the plain weakest card stays the last
// step, so a failure inside Aufdecken still leaves a card of the led suit.
int Computerspieler::farbeBedienenZeile() {
    const int l = st_.AngespielteFarbe;
    const int niedrigste = EigeneNiedrigste[l];
    return kette([this] { return AufdeckendBedienen(); }, [this, l] { return KoenigVorDame(l); },
                 [this, niedrigste] { return Aufdecken(niedrigste); }, [niedrigste] { return niedrigste; });
}

// A plain suit led that the mover lacks while he holds trump: the tactics
// that name a card, then giving a card instead of trumping, or trumping.
// Each test is a step of its own, so a card the giving chain cannot find
// still leaves the trump that Stechen names.
int Computerspieler::farbeStechenZeile() {
    return kette([this] { return StechenOffen(); }, [this] { return LetztenTrumpfSpielen(); },
                 [this] { return AufdeckendStechen(); }, [this] { return TrumpfVerwerten(); },
                 [this] { return EinzelneAbwerfen(); }, [this] { return NichtStechen() ? KarteAbgeben(2) : 0; },
                 [this] { return SpaeterStechen() ? KarteAbgeben(2) : 0; }, [this] { return Stechen(); });
}

// The mover holds neither the led suit nor trump: any card may be given.
int Computerspieler::abgebenZeile() {
    return kette([this] { return KarteAbgeben(2); });
}

} // namespace tarnolo
