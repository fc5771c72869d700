/*
 * Answers questions about the card table st_, where each slot from 1 to kKarten has a group, a
 * single-bit strength (rank), points, a status (gone, covered or open) and an owner; slots 1 to 16
 * lie below and slots 17 onward lie on top. Most queries scan the whole table on each call.
 * FarbBildErstellen instead fills per-group tables in one pass, and it reads Gegner, so
 * GegnerSetzen has to run first. Seitenwechsel saves those tables, rebuilds them from the
 * opponent's side and restores them when it is destroyed.
 */
#include "bewerten.h"

namespace tarnolo {

namespace {

constexpr int kKeinStecher = 1025; // above every strength: "nothing beats"

} // namespace

// Strengths are single bits; 8 to 64 carry 3, 4, 10 and 11 points, the jack bits 128 to 1024 carry
// 2 each, and the lower bits carry none.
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

// With players numbered 1 and 2, mover 2 gives 3, which wraps back to 1.
void Bewerter::GegnerSetzen() {
    Gegner = st_.SpielerAmZug + 1;
    if (Gegner > 2) {
        Gegner = 1;
    }
}

// One pass over the slots gives what FarbMaske, HoechsteKarte,
// NiedrigsteKarte, FarbAnzahl and ImSpielZaehlen would give for each group
// (strengths are distinct within a group, so there are no ties to break).
// The picture is built before every card choice; forty scans of the table
// would cost as much as all the tactics together.
void Bewerter::FarbBildErstellen() {
    const int ich = st_.SpielerAmZug;
    // The loop below only adds to these tables, so they must start at zero.
    for (FarbTabelle* t : bildTabellen()) {
        t->fuellen(0);
    }
    const auto schwaecher = [this](int s, int bisher) {
        return bisher == 0 || st_.KartenRang[s] < st_.KartenRang[bisher];
    };
    for (int s = 1; s <= kKarten; ++s) {
        const int f = st_.KartenFarbe[s];
        const int status = st_.KartenStatus[s];
        // ImSpiel counts covered cards as well as open ones, while masks and counts take open
        // cards only.
        if (status != kWeg) {
            ++ImSpiel[f];
        }
        if (status != kOffen) {
            continue;
        }
        const int r = st_.KartenRang[s];
        const int besitzer = st_.KartenBesitzer[s];
        if (besitzer == ich) {
            EigeneMaske[f] += r;
            ++EigeneAnzahl[f];
            // The first comparison is made against the rank of slot 0, as in HoechsteKarte.
            if (r > st_.KartenRang[EigeneHoechste[f]]) {
                EigeneHoechste[f] = s;
            }
            if (schwaecher(s, EigeneNiedrigste[f])) {
                EigeneNiedrigste[f] = s;
            }
        } else if (besitzer == Gegner) {
            GegnerMaske[f] += r;
            ++GegnerAnzahl[f];
            if (schwaecher(s, GegnerNiedrigste[f])) {
                GegnerNiedrigste[f] = s;
            }
        }
    }
}

// The tables are copied before the mover changes, because the rebuild below overwrites them with
// the opponent's view.
Bewerter::Seitenwechsel::Seitenwechsel(Bewerter& b) : b_(b), amZug_(b.st_.SpielerAmZug), gegner_(b.Gegner) {
    const auto tabellen = b_.bildTabellen();
    for (std::size_t i = 0; i < tabellen.size(); ++i) {
        bild_[i] = *tabellen[i];
    }
    b_.st_.SpielerAmZug = gegner_;
    b_.GegnerSetzen();
    b_.FarbBildErstellen();
}

// Mover and Gegner come back from the saved copies rather than from GegnerSetzen, and the tables
// from the snapshot, without a rebuild.
Bewerter::Seitenwechsel::~Seitenwechsel() {
    b_.st_.SpielerAmZug = amZug_;
    b_.Gegner = gegner_;
    const auto tabellen = b_.bildTabellen();
    for (std::size_t i = 0; i < tabellen.size(); ++i) {
        *tabellen[i] = bild_[i];
    }
}

bool Bewerter::HatFarbe(int p, int f) const {
    for (int s = 1; s <= kKarten; ++s) {
        if (offenVon(s, p, f)) {
            return true;
        }
    }
    return false;
}

int Bewerter::KarteBei(int p, int f, int r) const {
    for (int s = 1; s <= kKarten; ++s) {
        if (offenVon(s, p, f) && st_.KartenRang[s] == r) {
            return s;
        }
    }
    return 0;
}

int Bewerter::FarbMaske(int p, int f) const {
    int maske = 0;
    for (int s = 1; s <= kKarten; ++s) {
        if (offenVon(s, p, f)) {
            maske += st_.KartenRang[s];
        }
    }
    return maske;
}

int Bewerter::FarbAnzahl(int p, int f) const {
    int n = 0;
    for (int s = 1; s <= kKarten; ++s) {
        n += offenVon(s, p, f) ? 1 : 0;
    }
    return n;
}

int Bewerter::OffeneAnzahl(int p) const {
    int n = 0;
    for (int s = 1; s <= kKarten; ++s) {
        n += offenVon(s, p) ? 1 : 0;
    }
    return n;
}

int Bewerter::VerdeckteAnzahl(int p) const {
    int n = 0;
    for (int s = 1; s <= kKarten; ++s) {
        n += (st_.KartenStatus[s] == kVerdeckt && st_.KartenBesitzer[s] == p) ? 1 : 0;
    }
    return n;
}

bool Bewerter::MussAusspielen() const {
    // No card in the trick yet means the mover leads.
    return st_.KartenImStich == 0;
}

bool Bewerter::IstGefallen(int r, int f) const {
    for (int s = 1; s <= kKarten; ++s) {
        if (st_.KartenFarbe[s] == f && st_.KartenRang[s] == r && st_.KartenStatus[s] == kWeg) {
            return true;
        }
    }
    return false;
}

int Bewerter::ImSpielZaehlen(int f) const {
    int n = 0;
    for (int s = 1; s <= kKarten; ++s) {
        n += (st_.KartenFarbe[s] == f && st_.KartenStatus[s] != kWeg) ? 1 : 0;
    }
    return n;
}

int Bewerter::HoechsteKarte(int p, int f) const {
    int beste = 0;
    for (int s = 1; s <= kKarten; ++s) {
        if (offenVon(s, p, f) && st_.KartenRang[s] > st_.KartenRang[beste]) {
            beste = s;
        }
    }
    return beste;
}

int Bewerter::NiedrigsteKarte(int p, int f) const {
    int schwaechste = 0;
    for (int s = 1; s <= kKarten; ++s) {
        if (offenVon(s, p, f) && (schwaechste == 0 || st_.KartenRang[s] < st_.KartenRang[schwaechste])) {
            schwaechste = s;
        }
    }
    return schwaechste;
}

int Bewerter::ObenLiegende(int p, int f) const {
    // Only the upper slots, 17 onward, are searched; the lowest-numbered match is returned.
    for (int s = 17; s <= kKarten; ++s) {
        if (offenVon(s, p, f)) {
            return s;
        }
    }
    return 0;
}

int Bewerter::UntenLiegende(int p) const {
    // Only the lower slots 1 to 16 are searched, in every group.
    for (int s = 1; s <= 16; ++s) {
        if (offenVon(s, p)) {
            return s;
        }
    }
    return 0;
}

int Bewerter::ErsteVerdeckte() const {
    // The covered card may belong to either player.
    for (int s = 1; s <= 16; ++s) {
        if (st_.KartenStatus[s] == kVerdeckt) {
            return s;
        }
    }
    return 0;
}

int Bewerter::MaxAugen(int p, int f) const {
    int most = 0;
    for (int s = 1; s <= kKarten; ++s) {
        if (offenVon(s, p, f) && st_.KartenAugen[s] > most) {
            most = st_.KartenAugen[s];
        }
    }
    return most;
}

int Bewerter::MinAugen(int p, int f) const {
    int fewest = 0;
    bool gefunden = false;
    for (int s = 1; s <= kKarten; ++s) {
        if (offenVon(s, p, f) && (!gefunden || st_.KartenAugen[s] < fewest)) {
            fewest = st_.KartenAugen[s];
            gefunden = true;
        }
    }
    // 0 is returned both when the weakest card of f has no points and when p shows no card of f.
    return fewest;
}

int Bewerter::AnzahlHoeher(int p, int f, int r) const {
    int n = 0;
    for (int s = 1; s <= kKarten; ++s) {
        n += (offenVon(s, p, f) && st_.KartenRang[s] > r) ? 1 : 0;
    }
    return n;
}

bool Bewerter::ZehnZuZweit(int p, int f) const {
    // Exactly two open cards of f, and the one with the most points has 10.
    return FarbAnzahl(p, f) == 2 && MaxAugen(p, f) == 10;
}

bool Bewerter::GegnerZehnBlank(int f) const {
    // The opponent shows strength 32 alone in f and the mover shows a higher total.
    return GegnerMaske[f] == 32 && EigeneMaske[f] > 32;
}

bool Bewerter::KannHoeherBedienen(int p) const {
    return AnzahlHoeher(p, st_.AngespielteFarbe, st_.KartenRang[st_.Stich[1]]) > 0;
}

int Bewerter::ZweitHoechste(int p, int f) const {
    const int hoechste = HoechsteKarte(p, f);
    int zweite = 0;
    for (int s = 1; s <= kKarten; ++s) {
        if (offenVon(s, p, f) && s != hoechste && st_.KartenRang[s] > st_.KartenRang[zweite]) {
            zweite = s;
        }
    }
    // Stays 0 unless p shows at least two cards of f.
    return zweite;
}

namespace {

// The card with the most points; among equal points the weaker card.
template <class Passt> int meistePunkte(const Spielstand& st, int von, Passt passt) {
    int beste = 0;
    for (int s = von; s <= kKarten; ++s) {
        if (!passt(s)) {
            continue;
        }
        const bool mehr = st.KartenAugen[s] > st.KartenAugen[beste];
        const bool gleichSchwaecher =
            st.KartenAugen[s] == st.KartenAugen[beste] && st.KartenRang[s] < st.KartenRang[beste];
        // The first matching slot is always taken; after that a card replaces it on more points,
        // or on equal points with lower strength.
        if (beste == 0 || mehr || gleichSchwaecher) {
            beste = s;
        }
    }
    return beste;
}

} // namespace

int Bewerter::Schmieren(int p, int f) const {
    return meistePunkte(st_, 1, [&](int s) { return offenVon(s, p, f); });
}

int Bewerter::ObenSchmieren(int p, int f) const {
    return meistePunkte(st_, 17, [&](int s) { return offenVon(s, p, f); });
}

int Bewerter::HoechsteOffene(int f) const {
    int beste = 0;
    for (int s = 1; s <= kKarten; ++s) {
        if (st_.KartenStatus[s] == kOffen && st_.KartenFarbe[s] == f && st_.KartenRang[s] > st_.KartenRang[beste]) {
            beste = s;
        }
    }
    if (beste == 0) {
        return 0;
    }
    // 1 when the mover owns the strongest open card of f, 2 when another player does, 0 when none
    // is open.
    return st_.KartenBesitzer[beste] == st_.SpielerAmZug ? 1 : 2;
}

int Bewerter::HoechsteImSpiel(int f) const {
    int beste = 0;
    for (int s = 1; s <= kKarten; ++s) {
        const int status = st_.KartenStatus[s];
        if ((status == kVerdeckt || status == kOffen) && st_.KartenFarbe[s] == f &&
            st_.KartenRang[s] > st_.KartenRang[beste]) {
            beste = s;
        }
    }
    if (beste == 0) {
        return 0;
    }
    const bool meine = st_.KartenBesitzer[beste] == st_.SpielerAmZug;
    if (st_.KartenStatus[beste] == kOffen) {
        return meine ? 1 : 2;
    }
    // A covered top card counts as unknown (0) while both players still hold covered cards;
    // otherwise 3 for the mover's, 4 for the other's.
    if (VerdecktLage() == 0) {
        return 0;
    }
    return meine ? 3 : 4;
}

// Codes: 5 nothing covered, 0 both hold covered cards, 3 or 4 when only one covered card is left
// (the mover's or the other's), 1 or 2 when only the mover or only the other holds several.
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

// Scores the trumps above r from the top: +1 for one the mover holds, −1 for one the other player
// holds or one not yet gone; gone cards score nothing, and r's own level adds 1. Example, r = 512
// with 1024 shown by the opponent: −1 then +1 gives 0, unsafe; with 1024 gone it gives 1.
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

// Works on strength bits. Example with x = 8, where p holds 16 and 32 and 64 is gone: lo becomes
// 16, climbs to 32 (held, best) and to 64 (gone), and stops at 128. The card of strength 32 is
// returned if it carries points, else the card of strength 16.
int Bewerter::StechKarte(int p, int f, int x) const {
    // 1. The lowest card that beats x.
    int lo = kKeinStecher;
    for (int s = 1; s <= kKarten; ++s) {
        if (offenVon(s, p, f) && st_.KartenRang[s] > x && st_.KartenRang[s] < lo) {
            lo = st_.KartenRang[s];
        }
    }
    const int lo0 = lo;
    int best = lo == kKeinStecher ? 0 : lo;

    // Below the jacks, a held card or a gone card one bit higher extends the run upward, and the
    // walk stops at strength 64.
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
            // With no beater the walk starts at 512, and the points bound is then slot 0's; it
            // stops before any strength of 4 or less.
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
    // best stays 0 when no card qualifies, and KarteBei then finds nothing, so the lowest beater
    // decides.
    if (karte > 0 && st_.KartenAugen[karte] > 0) {
        return karte;
    }
    return KarteBei(p, f, lo0);
}

// The target t is 61 while the opponent has under 61 points, or 90 from 61 to 89 with
// OptSchneider. In the other cases t stays 0.
bool Bewerter::SchwelleErreicht(int c, int art) const {
    const int g = st_.Augen[Gegner];
    int t = 0;
    if (g < 61) {
        t = 61;
    } else if (g <= 89 && st_.OptSchneider) {
        t = 90;
    }
    const int augen = st_.KartenAugen[c];
    if (art == 1) {
        // Art 1: the card's points plus the opponent's points plus his richest card in that group,
        // or in trump when he has none of it, reach t.
        const int f = st_.KartenFarbe[c];
        const int b = HatFarbe(Gegner, f) ? MaxAugen(Gegner, f) : MaxAugen(Gegner, st_.Trumpf);
        return augen + g + b >= t;
    }
    // Otherwise c must be what reaches t: with g = 50, a led 10 makes 60, under 61, and an 11 on
    // top makes 71, so true; had the led card alone reached t, the answer is false.
    const int stich = st_.KartenAugen[st_.Stich[1]];
    if (stich + g >= t) {
        return false;
    }
    return augen + stich + g >= t;
}

} // namespace tarnolo
