#include "computer/abfragen.h"

#include <array>
#include <bit>
#include <cstring>

namespace tarnolo {

namespace {

constexpr int kKeinStecher = 1025;              // above every strength: "nothing beats"
constexpr int kAlleStaerken = 2047;             // the eleven strength bits
constexpr std::uint32_t kUntereSlots = 0xffffU; // slots 1..16 as bits 0..15

/// A single strength bit of some card, 1 .. 1024.
constexpr bool istStaerke(int r) {
    return static_cast<unsigned>(r - 1) < 1024U && (r & (r - 1)) == 0;
}

/// A player 1..2 / a group 1..5.
constexpr bool istSpieler(int p) {
    return static_cast<unsigned>(p - 1) < 2U;
}
constexpr bool istGruppe(int f) {
    return static_cast<unsigned>(f - 1) < 5U;
}

/// The position of a strength bit, 0 .. 10.
std::size_t bitVon(int r) {
    return static_cast<std::size_t>(std::countr_zero(static_cast<unsigned>(r)));
}

/// The strongest / weakest strength bit of a mask that is not 0.
int hoechstesBit(int m) {
    return 1 << (31 - std::countl_zero(static_cast<unsigned>(m)));
}
int niedrigstesBit(int m) {
    return m & -m;
}

/// The number of cards in each mask of the eleven strength bits.
constexpr auto kAnzahlen = [] {
    std::array<std::uint8_t, kAlleStaerken + 1> a{};
    for (int m = 1; m <= kAlleStaerken; ++m) {
        a[static_cast<std::size_t>(m)] = static_cast<std::uint8_t>(a[static_cast<std::size_t>(m & (m - 1))] + 1);
    }
    return a;
}();

/// The number of cards in a mask.
int anzahl(int m) {
    return kAnzahlen[static_cast<std::size_t>(m & kAlleStaerken)];
}

/// The strength bits above r (r may be any number, also a mask).
int hoeherAls(int r) {
    if (r < 1) {
        return kAlleStaerken;
    }
    if (r >= 1024) {
        return 0;
    }
    return kAlleStaerken & ~((hoechstesBit(r) << 1) - 1);
}

} // namespace

int Bewerter::AugenVonStaerke(int r) {
    switch (r) {
    case 8:
        return 3;
    case 16:
        return 4;
    case 32:
        return 10;
    case 64:
        return 11;
    case 128:
    case 256:
    case 512:
    case 1024:
        return 2;
    default:
        return 0;
    }
}

void Bewerter::GegnerSetzen() {
    Gegner = st_.SpielerAmZug + 1;
    if (Gegner > 2) {
        Gegner = 1;
    }
}

// The notes hold, per player and group, the strengths of the open cards, and
// per group those of the gone and the covered cards; the pass brings them up
// to date with the slots whose state changed since the last choice, and the
// picture follows from them (strengths are distinct within a group, so there
// are no ties to break). The picture is built before every card choice;
// forty scans of the table would cost as much as all the tactics together.
void Bewerter::FarbBildErstellen() {
    const auto& farbe = st_.KartenFarbe.alle();
    const auto& rang = st_.KartenRang.alle();
    const auto& besitzer = st_.KartenBesitzer.alle();
    if (farbe != farbeKopie_ || rang != rangKopie_ || besitzer != besitzerKopie_) {
        neuAufnehmen();
    }
    // From one choice to the next only a few slots change their state; two
    // slots are compared at a time.
    const auto& status = st_.KartenStatus.alle();
    for (std::size_t i = 1; i <= kKarten; i += 2) {
        std::uint64_t jetzt = 0;
        std::uint64_t vorher = 0;
        std::memcpy(&jetzt, &status[i], sizeof jetzt);
        std::memcpy(&vorher, &statusKopie_[i], sizeof vorher);
        if (jetzt == vorher) {
            continue;
        }
        for (std::size_t k = i; k < i + 2; ++k) {
            if (status[k] != statusKopie_[k]) {
                umvermerken(static_cast<int>(k), statusKopie_[k], status[k]);
                statusKopie_[k] = status[k];
            }
        }
    }
    static constexpr std::array<int, 6> kKeine{};
    const int ich = st_.SpielerAmZug;
    const auto& meineZeile = istSpieler(ich) ? offen_[static_cast<std::size_t>(ich)] : kKeine;
    const auto& seineZeile = istSpieler(Gegner) ? offen_[static_cast<std::size_t>(Gegner)] : kKeine;
    for (int f = 1; f <= 5; ++f) {
        const auto g = static_cast<std::size_t>(f);
        const int meine = meineZeile[g];
        const int seine = seineZeile[g];
        const auto& slots = slotBei_[g];
        EigeneMaske[f] = meine;
        GegnerMaske[f] = seine;
        EigeneHoechste[f] = meine != 0 ? slots[bitVon(hoechstesBit(meine))] : 0;
        EigeneNiedrigste[f] = meine != 0 ? slots[bitVon(niedrigstesBit(meine))] : 0;
        GegnerNiedrigste[f] = seine != 0 ? slots[bitVon(niedrigstesBit(seine))] : 0;
        EigeneAnzahl[f] = anzahl(meine);
        GegnerAnzahl[f] = anzahl(seine);
        ImSpiel[f] = anzahl(gruppenStaerken_[g] & ~weg_[g]);
    }
}

// A new deal, or the jacks joining the trump suit: where each card lies and
// every note are taken afresh.
void Bewerter::neuAufnehmen() {
    for (int s = 1; s <= kKarten; ++s) {
        const int f = st_.KartenFarbe[s];
        if (f < 0 || f > 5) {
            throw Fehler(kIndexFehler);
        }
    }
    farbeKopie_ = st_.KartenFarbe.alle();
    rangKopie_ = st_.KartenRang.alle();
    besitzerKopie_ = st_.KartenBesitzer.alle();
    statusKopie_.fill(-1);
    for (auto& zeile : offen_) {
        zeile.fill(0);
    }
    weg_.fill(0);
    verdeckt_.fill(0);
    verdeckteAnzahl_.fill(0);
    offeneSlots_.fill(0);
    verdeckteSlots_ = 0;
    for (auto& zeile : slotBei_) {
        zeile.fill(0);
    }
    gruppenStaerken_.fill(0);
    for (int s = 1; s <= kKarten; ++s) {
        const int f = st_.KartenFarbe[s];
        const int r = st_.KartenRang[s];
        if (f >= 1 && istStaerke(r)) {
            slotBei_[static_cast<std::size_t>(f)][bitVon(r)] = static_cast<std::int8_t>(s);
            gruppenStaerken_[static_cast<std::size_t>(f)] |= r;
        }
    }
}

// A card is noted under one state at a time: its old state is taken out
// before the new one goes in, so switching a bit on or off is one toggle.
void Bewerter::umvermerken(int s, int alt, int neu) {
    const int f = st_.KartenFarbe[s];
    const int r = st_.KartenRang[s];
    if (!istGruppe(f) || !istStaerke(r)) {
        return;
    }
    const auto g = static_cast<std::size_t>(f);
    const std::uint32_t bit = std::uint32_t{1} << (s - 1);
    const int p = st_.KartenBesitzer[s];
    const auto umschalten = [&](int status, int zahl) {
        switch (status) {
        case kOffen:
            if (istSpieler(p)) {
                offen_[static_cast<std::size_t>(p)][g] ^= r;
                offeneSlots_[static_cast<std::size_t>(p)] ^= bit;
            }
            break;
        case kVerdeckt:
            verdeckt_[g] ^= r;
            verdeckteSlots_ ^= bit;
            if (istSpieler(p)) {
                verdeckteAnzahl_[static_cast<std::size_t>(p)] += zahl;
            }
            break;
        case kWeg:
            weg_[g] ^= r;
            break;
        default:
            break;
        }
    };
    umschalten(alt, -1);
    umschalten(neu, 1);
}

void Bewerter::StatusSetzen(int slot, int status) {
    umvermerken(slot, st_.KartenStatus[slot], status);
    st_.KartenStatus[slot] = status;
    statusKopie_[static_cast<std::size_t>(slot)] = status;
}

Beiseite::~Beiseite() {
    while (anzahl_ > 0) {
        --anzahl_;
        const auto& [slot, status] = alt_[static_cast<std::size_t>(anzahl_)];
        b_.StatusSetzen(slot, status);
    }
}

void Beiseite::weg(int slot) {
    if (slot == 0 || anzahl_ == kKarten) {
        return;
    }
    alt_[static_cast<std::size_t>(anzahl_++)] = {slot, b_.st_.KartenStatus[slot]};
    b_.StatusSetzen(slot, kWeg);
}

int Bewerter::offen(int p, int f) const {
    if (!istSpieler(p) || !istGruppe(f)) {
        return 0;
    }
    return offen_[static_cast<std::size_t>(p)][static_cast<std::size_t>(f)];
}

int Bewerter::weg(int f) const {
    return istGruppe(f) ? weg_[static_cast<std::size_t>(f)] : 0;
}

int Bewerter::verdeckt(int f) const {
    return istGruppe(f) ? verdeckt_[static_cast<std::size_t>(f)] : 0;
}

int Bewerter::slotVon(int f, int r) const {
    if (!istGruppe(f) || !istStaerke(r)) {
        return 0;
    }
    return slotBei_[static_cast<std::size_t>(f)][bitVon(r)];
}

int Bewerter::schwaechsteIn(int f, int m) const {
    return m != 0 ? slotVon(f, niedrigstesBit(m)) : 0;
}

int Bewerter::staerksteIn(int f, int m) const {
    return m != 0 ? slotVon(f, hoechstesBit(m)) : 0;
}

Bewerter::Seitenwechsel::Seitenwechsel(Bewerter& b) : b_(b), amZug_(b.st_.SpielerAmZug), gegner_(b.Gegner) {
    const auto tabellen = b_.bildTabellen();
    for (std::size_t i = 0; i < tabellen.size(); ++i) {
        bild_[i] = *tabellen[i];
    }
    b_.st_.SpielerAmZug = gegner_;
    b_.GegnerSetzen();
    b_.FarbBildErstellen();
}

Bewerter::Seitenwechsel::~Seitenwechsel() {
    b_.st_.SpielerAmZug = amZug_;
    b_.Gegner = gegner_;
    const auto tabellen = b_.bildTabellen();
    for (std::size_t i = 0; i < tabellen.size(); ++i) {
        *tabellen[i] = bild_[i];
    }
}

bool Bewerter::HatFarbe(int p, int f) const {
    return offen(p, f) != 0;
}

int Bewerter::KarteBei(int p, int f, int r) const {
    return istStaerke(r) && (offen(p, f) & r) != 0 ? slotVon(f, r) : 0;
}

int Bewerter::FarbMaske(int p, int f) const {
    return offen(p, f);
}

int Bewerter::FarbAnzahl(int p, int f) const {
    return anzahl(offen(p, f));
}

int Bewerter::OffeneAnzahl(int p) const {
    return istSpieler(p) ? std::popcount(offeneSlots_[static_cast<std::size_t>(p)]) : 0;
}

int Bewerter::VerdeckteAnzahl(int p) const {
    return istSpieler(p) ? verdeckteAnzahl_[static_cast<std::size_t>(p)] : 0;
}

bool Bewerter::MussAusspielen() const {
    return st_.KartenImStich == 0;
}

bool Bewerter::IstGefallen(int r, int f) const {
    return istStaerke(r) && (weg(f) & r) != 0;
}

int Bewerter::ImSpielZaehlen(int f) const {
    if (!istGruppe(f)) {
        return 0;
    }
    return anzahl(gruppenStaerken_[static_cast<std::size_t>(f)] & ~weg(f));
}

int Bewerter::HoechsteKarte(int p, int f) const {
    return staerksteIn(f, offen(p, f));
}

int Bewerter::NiedrigsteKarte(int p, int f) const {
    return schwaechsteIn(f, offen(p, f));
}

int Bewerter::ObenLiegende(int p, int f) const {
    int erste = 0;
    for (int m = offen(p, f); m != 0; m &= m - 1) {
        const int s = slotVon(f, niedrigstesBit(m));
        if (s >= 17 && (erste == 0 || s < erste)) {
            erste = s;
        }
    }
    return erste;
}

int Bewerter::UntenLiegende(int p) const {
    if (p != 1 && p != 2) {
        return 0;
    }
    const std::uint32_t unten = offeneSlots_[static_cast<std::size_t>(p)] & kUntereSlots;
    return unten != 0 ? std::countr_zero(unten) + 1 : 0;
}

int Bewerter::ErsteVerdeckte() const {
    const std::uint32_t unten = verdeckteSlots_ & kUntereSlots;
    return unten != 0 ? std::countr_zero(unten) + 1 : 0;
}

int Bewerter::MaxAugen(int p, int f) const {
    int most = 0;
    for (int m = offen(p, f); m != 0; m &= m - 1) {
        most = std::max(most, st_.KartenAugen[slotVon(f, niedrigstesBit(m))]);
    }
    return most;
}

int Bewerter::MinAugen(int p, int f) const {
    const int m = offen(p, f);
    if (m == 0) {
        return 0;
    }
    int fewest = st_.KartenAugen[slotVon(f, niedrigstesBit(m))];
    for (int rest = m & (m - 1); rest != 0; rest &= rest - 1) {
        fewest = std::min(fewest, st_.KartenAugen[slotVon(f, niedrigstesBit(rest))]);
    }
    return fewest;
}

int Bewerter::AnzahlHoeher(int p, int f, int r) const {
    return anzahl(offen(p, f) & hoeherAls(r));
}

bool Bewerter::ZehnZuZweit(int p, int f) const {
    return FarbAnzahl(p, f) == 2 && MaxAugen(p, f) == 10;
}

bool Bewerter::GegnerZehnBlank(int f) const {
    return GegnerMaske[f] == 32 && EigeneMaske[f] > 32;
}

bool Bewerter::KannHoeherBedienen(int p) const {
    return AnzahlHoeher(p, st_.AngespielteFarbe, st_.KartenRang[st_.Stich[1]]) > 0;
}

int Bewerter::ZweitHoechste(int p, int f) const {
    const int m = offen(p, f);
    return m != 0 ? staerksteIn(f, m & ~hoechstesBit(m)) : 0;
}

namespace {

// The card with the most points; among equal points the weaker card. The
// cards are visited from the weakest up, so a tie keeps the one found first.
template <class Slot> int meistePunkte(const Spielstand& st, int m, Slot slotVon, int abSlot) {
    int beste = 0;
    for (; m != 0; m &= m - 1) {
        const int s = slotVon(m & -m);
        if (s >= abSlot && (beste == 0 || st.KartenAugen[s] > st.KartenAugen[beste])) {
            beste = s;
        }
    }
    return beste;
}

} // namespace

int Bewerter::Schmieren(int p, int f) const {
    return meistePunkte(
        st_, offen(p, f), [&](int r) { return slotVon(f, r); }, 1);
}

int Bewerter::ObenSchmieren(int p, int f) const {
    return meistePunkte(
        st_, offen(p, f), [&](int r) { return slotVon(f, r); }, 17);
}

int Bewerter::HoechsteOffene(int f) const {
    const int beste = staerksteIn(f, offen(1, f) | offen(2, f));
    if (beste == 0) {
        return 0;
    }
    return st_.KartenBesitzer[beste] == st_.SpielerAmZug ? 1 : 2;
}

int Bewerter::HoechsteImSpiel(int f) const {
    const int offene = offen(1, f) | offen(2, f);
    const int imSpiel = offene | verdeckt(f);
    if (imSpiel == 0) {
        return 0;
    }
    const int r = hoechstesBit(imSpiel);
    const bool meine = st_.KartenBesitzer[slotVon(f, r)] == st_.SpielerAmZug;
    if ((offene & r) != 0) {
        return meine ? 1 : 2;
    }
    if (VerdecktLage() == 0) {
        return 0;
    }
    return meine ? 3 : 4;
}

int Bewerter::VerdecktLage() const {
    const int meine = VerdeckteAnzahl(st_.SpielerAmZug);
    const int seine = VerdeckteAnzahl(anderer(st_.SpielerAmZug));
    if (meine + seine == 0) {
        return 5;
    }
    if (meine > 0 && seine > 0) {
        return 0;
    }
    if (meine + seine == 1) {
        return meine == 1 ? 3 : 4;
    }
    return meine > 0 ? 1 : 2;
}

bool Bewerter::TrumpfUnsicher(int r) const {
    const int ich = st_.SpielerAmZug;
    const int er = anderer(ich);
    int c = 0;
    for (int v = 1024; v >= 1; v /= 2) {
        if (v <= r) {
            ++c;
            break;
        }
        if (KarteBei(ich, st_.Trumpf, v) > 0) {
            ++c;
        } else if (KarteBei(er, st_.Trumpf, v) > 0) {
            --c;
        } else if (!IstGefallen(v, st_.Trumpf)) {
            --c;
        }
    }
    return c <= 0;
}

int Bewerter::StechKarte(int p, int f, int x) const {
    // 1. The lowest card that beats x.
    const int hoehere = offen(p, f) & hoeherAls(x);
    int lo = hoehere != 0 ? niedrigstesBit(hoehere) : kKeinStecher;
    const int lo0 = lo;
    int best = lo == kKeinStecher ? 0 : lo;

    if (lo < 128) {
        // 2. Climb a run of held or gone cards; never from the Ass into the jacks.
        for (int i = 0; i < 7; ++i) {
            const int h = 2 * lo;
            if (KarteBei(p, f, h) > 0) {
                if (lo >= 64) {
                    break;
                }
                lo = h;
                best = h;
            } else if (IstGefallen(h, f)) {
                if (lo >= 64) {
                    break;
                }
                lo = h;
            } else {
                break;
            }
        }
    } else {
        // 3. Walk down a run of held trumps while the points do not fall
        //    below those of p's own card at the step above (none: 0 points;
        //    a gone card in between does not count, it is no longer p's).
        for (int i = 0; i < 7; ++i) {
            const int h = lo == kKeinStecher ? 512 : lo / 2;
            const bool zuTief = h <= 4;
            if (KarteBei(p, f, h) > 0) {
                if (zuTief || AugenVonStaerke(h) < st_.KartenAugen[KarteBei(p, f, lo)]) {
                    break;
                }
                lo = h;
                best = h;
            } else if (IstGefallen(h, f)) {
                if (zuTief) {
                    break;
                }
                lo = h;
            } else {
                break;
            }
        }
    }

    // 4. The top of the run if it carries points, else the lowest beater.
    const int karte = KarteBei(p, f, best);
    if (karte > 0 && st_.KartenAugen[karte] > 0) {
        return karte;
    }
    return KarteBei(p, f, lo0);
}

bool Bewerter::SchwelleErreicht(int c, int art) const {
    const int g = st_.Augen[Gegner];
    int t = 0;
    if (g < 61) {
        t = 61;
    } else if (g <= 89 && opt_.OptSchneider) {
        t = 90;
    }
    const int augen = st_.KartenAugen[c];
    if (art == 1) {
        const int f = st_.KartenFarbe[c];
        const int b = HatFarbe(Gegner, f) ? MaxAugen(Gegner, f) : MaxAugen(Gegner, st_.Trumpf);
        return augen + g + b >= t;
    }
    const int stich = st_.KartenAugen[st_.Stich[1]];
    if (stich + g >= t) {
        return false;
    }
    return augen + stich + g >= t;
}

} // namespace tarnolo
