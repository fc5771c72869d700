// The queries read notes the picture's pass takes instead of scanning the 32
// slots. At every choice of whole games, and with cards set aside for a
// moment, each query must give what a plain scan of the slots gives.

#include "fixtures/computertisch.h"
#include "fixtures/kopflose_spiele.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace tarnolo {
namespace {

/// The queries as plain scans over the slots, in ascending slot order.
class Scan {
public:
    explicit Scan(const Spielstand& st) : st_(st) {}

    bool offenVon(int s, int p, int f) const {
        return st_.KartenStatus[s] == kOffen && st_.KartenBesitzer[s] == p && st_.KartenFarbe[s] == f;
    }
    template <class Passt> std::vector<int> slots(Passt passt) const {
        std::vector<int> v;
        for (int s = 1; s <= kKarten; ++s) {
            if (passt(s)) {
                v.push_back(s);
            }
        }
        return v;
    }
    std::vector<int> offene(int p, int f) const {
        return slots([&](int s) { return offenVon(s, p, f); });
    }
    int rang(int s) const { return st_.KartenRang[s]; }
    int augen(int s) const { return st_.KartenAugen[s]; }

    int KarteBei(int p, int f, int r) const {
        for (const int s : offene(p, f)) {
            if (rang(s) == r) {
                return s;
            }
        }
        return 0;
    }
    int FarbMaske(int p, int f) const {
        int m = 0;
        for (const int s : offene(p, f)) {
            m += rang(s);
        }
        return m;
    }
    int OffeneAnzahl(int p) const {
        return static_cast<int>(
            slots([&](int s) { return st_.KartenStatus[s] == kOffen && st_.KartenBesitzer[s] == p; }).size());
    }
    int VerdeckteAnzahl(int p) const {
        return static_cast<int>(
            slots([&](int s) { return st_.KartenStatus[s] == kVerdeckt && st_.KartenBesitzer[s] == p; }).size());
    }
    bool IstGefallen(int r, int f) const {
        return !slots([&](int s) {
                    return st_.KartenFarbe[s] == f && rang(s) == r && st_.KartenStatus[s] == kWeg;
                }).empty();
    }
    int ImSpielZaehlen(int f) const {
        return static_cast<int>(
            slots([&](int s) { return st_.KartenFarbe[s] == f && st_.KartenStatus[s] != kWeg; }).size());
    }
    template <class Passt> int staerkste(Passt passt) const {
        int beste = 0;
        for (int s = 1; s <= kKarten; ++s) {
            if (passt(s) && rang(s) > rang(beste)) {
                beste = s;
            }
        }
        return beste;
    }
    int HoechsteKarte(int p, int f) const {
        return staerkste([&](int s) { return offenVon(s, p, f); });
    }
    int NiedrigsteKarte(int p, int f) const {
        int w = 0;
        for (const int s : offene(p, f)) {
            w = w == 0 || rang(s) < rang(w) ? s : w;
        }
        return w;
    }
    int ObenLiegende(int p, int f) const {
        for (const int s : offene(p, f)) {
            if (s >= 17) {
                return s;
            }
        }
        return 0;
    }
    int UntenLiegende(int p) const {
        for (int s = 1; s <= 16; ++s) {
            if (st_.KartenStatus[s] == kOffen && st_.KartenBesitzer[s] == p) {
                return s;
            }
        }
        return 0;
    }
    int ErsteVerdeckte() const {
        for (int s = 1; s <= 16; ++s) {
            if (st_.KartenStatus[s] == kVerdeckt) {
                return s;
            }
        }
        return 0;
    }
    int MaxAugen(int p, int f) const {
        int m = 0;
        for (const int s : offene(p, f)) {
            m = std::max(m, augen(s));
        }
        return m;
    }
    int MinAugen(int p, int f) const {
        const auto o = offene(p, f);
        int m = o.empty() ? 0 : augen(o.front());
        for (const int s : o) {
            m = std::min(m, augen(s));
        }
        return m;
    }
    int AnzahlHoeher(int p, int f, int r) const {
        int n = 0;
        for (const int s : offene(p, f)) {
            n += rang(s) > r ? 1 : 0;
        }
        return n;
    }
    int ZweitHoechste(int p, int f) const {
        const int h = HoechsteKarte(p, f);
        return staerkste([&](int s) { return s != h && offenVon(s, p, f); });
    }
    int Schmieren(int p, int f, int von) const {
        int beste = 0;
        for (const int s : offene(p, f)) {
            if (s < von) {
                continue;
            }
            if (beste == 0 || augen(s) > augen(beste) || (augen(s) == augen(beste) && rang(s) < rang(beste))) {
                beste = s;
            }
        }
        return beste;
    }
    int HoechsteOffene(int f) const {
        const int b = staerkste([&](int s) { return st_.KartenStatus[s] == kOffen && st_.KartenFarbe[s] == f; });
        return b == 0 ? 0 : (st_.KartenBesitzer[b] == st_.SpielerAmZug ? 1 : 2);
    }
    int VerdecktLage() const {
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
    int HoechsteImSpiel(int f) const {
        const int b = staerkste([&](int s) {
            const int z = st_.KartenStatus[s];
            return (z == kVerdeckt || z == kOffen) && st_.KartenFarbe[s] == f;
        });
        if (b == 0) {
            return 0;
        }
        const bool meine = st_.KartenBesitzer[b] == st_.SpielerAmZug;
        if (st_.KartenStatus[b] == kOffen) {
            return meine ? 1 : 2;
        }
        return VerdecktLage() == 0 ? 0 : (meine ? 3 : 4);
    }

    // The walk of StechKarte over the plain scans.
    int StechKarte(int p, int f, int x) const {
        int lo = 1025;
        for (const int s : offene(p, f)) {
            if (rang(s) > x && rang(s) < lo) {
                lo = rang(s);
            }
        }
        const int lo0 = lo;
        int best = lo == 1025 ? 0 : lo;
        if (lo < 128) {
            for (int i = 0; i < 7; ++i) {
                const int h = 2 * lo;
                if (KarteBei(p, f, h) > 0 || IstGefallen(h, f)) {
                    if (lo >= 64) {
                        break;
                    }
                    best = KarteBei(p, f, h) > 0 ? h : best;
                    lo = h;
                } else {
                    break;
                }
            }
        } else {
            for (int i = 0; i < 7; ++i) {
                const int h = lo == 1025 ? 512 : lo / 2;
                if (KarteBei(p, f, h) > 0) {
                    if (h <= 4 || Bewerter::AugenVonStaerke(h) < augen(KarteBei(p, f, lo))) {
                        break;
                    }
                    lo = h;
                    best = h;
                } else if (IstGefallen(h, f)) {
                    if (h <= 4) {
                        break;
                    }
                    lo = h;
                } else {
                    break;
                }
            }
        }
        const int karte = KarteBei(p, f, best);
        return karte > 0 && augen(karte) > 0 ? karte : KarteBei(p, f, lo0);
    }

private:
    const Spielstand& st_;
};

/// Strengths and masks to ask about: every card's bit, 0, masks and values
/// no card has.
const int kStaerken[] = {0, 1, 2, 3, 4, 8, 16, 24, 32, 64, 96, 128, 256, 384, 512, 1024, 1500, 2048, -1};

void abgleichen(const Bewerter& b, const Spielstand& st) {
    const Scan scan(st);
    EXPECT_EQ(b.ErsteVerdeckte(), scan.ErsteVerdeckte());
    EXPECT_EQ(b.VerdecktLage(), scan.VerdecktLage());
    for (int p = 0; p <= 3; ++p) {
        EXPECT_EQ(b.OffeneAnzahl(p), scan.OffeneAnzahl(p)) << p;
        EXPECT_EQ(b.VerdeckteAnzahl(p), scan.VerdeckteAnzahl(p)) << p;
        EXPECT_EQ(b.UntenLiegende(p), scan.UntenLiegende(p)) << p;
    }
    for (int f = 0; f <= 6; ++f) {
        EXPECT_EQ(b.ImSpielZaehlen(f), scan.ImSpielZaehlen(f)) << f;
        EXPECT_EQ(b.HoechsteOffene(f), scan.HoechsteOffene(f)) << f;
        EXPECT_EQ(b.HoechsteImSpiel(f), scan.HoechsteImSpiel(f)) << f;
        for (const int r : kStaerken) {
            EXPECT_EQ(b.IstGefallen(r, f), scan.IstGefallen(r, f)) << f << " " << r;
        }
        for (int p = 0; p <= 3; ++p) {
            EXPECT_EQ(b.HatFarbe(p, f), !scan.offene(p, f).empty()) << p << " " << f;
            EXPECT_EQ(b.FarbMaske(p, f), scan.FarbMaske(p, f)) << p << " " << f;
            EXPECT_EQ(b.FarbAnzahl(p, f), static_cast<int>(scan.offene(p, f).size())) << p << " " << f;
            EXPECT_EQ(b.HoechsteKarte(p, f), scan.HoechsteKarte(p, f)) << p << " " << f;
            EXPECT_EQ(b.NiedrigsteKarte(p, f), scan.NiedrigsteKarte(p, f)) << p << " " << f;
            EXPECT_EQ(b.ObenLiegende(p, f), scan.ObenLiegende(p, f)) << p << " " << f;
            EXPECT_EQ(b.MaxAugen(p, f), scan.MaxAugen(p, f)) << p << " " << f;
            EXPECT_EQ(b.MinAugen(p, f), scan.MinAugen(p, f)) << p << " " << f;
            EXPECT_EQ(b.ZehnZuZweit(p, f), scan.offene(p, f).size() == 2 && scan.MaxAugen(p, f) == 10);
            EXPECT_EQ(b.ZweitHoechste(p, f), scan.ZweitHoechste(p, f)) << p << " " << f;
            EXPECT_EQ(b.Schmieren(p, f), scan.Schmieren(p, f, 1)) << p << " " << f;
            EXPECT_EQ(b.ObenSchmieren(p, f), scan.Schmieren(p, f, 17)) << p << " " << f;
            for (const int r : kStaerken) {
                EXPECT_EQ(b.StechKarte(p, f, r), scan.StechKarte(p, f, r)) << p << " " << f << " " << r;
                EXPECT_EQ(b.KarteBei(p, f, r), scan.KarteBei(p, f, r)) << p << " " << f << " " << r;
                EXPECT_EQ(b.AnzahlHoeher(p, f, r), scan.AnzahlHoeher(p, f, r)) << p << " " << f << " " << r;
            }
        }
    }
}

TEST(BewerterNotizen, AnswerAsPlainScansAtEveryChoiceAndWithCardsSetAside) {
    test::KopfloseSpiele partie(31);
    test::MelderFake melder;
    Zufall wahl(8);
    Zufall zufall(9);
    long gepruefte = 0;
    partie.vorDerKarte = [&](int) {
        Spielstand kopie = partie.st;
        Computerspieler b(kopie, partie.opt, zufall, melder);
        b.Vorbereiten();
        abgleichen(b, kopie);
        // Two open cards set aside for a moment, then back again.
        {
            Beiseite beiseite(b);
            for (int i = 0; i < 2; ++i) {
                const int s = wahl.zahl(kKarten);
                if (kopie.KartenStatus[s] == kOffen) {
                    beiseite.weg(s);
                }
            }
            abgleichen(b, kopie);
        }
        abgleichen(b, kopie);
        ++gepruefte;
    };
    partie.spielen(40);
    EXPECT_GE(gepruefte, 40 * 32);
}

} // namespace
} // namespace tarnolo
