#include "layout/anordnung.h"

#include "layout/flug.h"

#include <algorithm>
#include <cmath>

namespace tarnolo {

TischAnordnung TischAnordnen(double w, double h, double faktorX, double faktorY, const TischMasse& m) {
    const double xs = std::max(1.0, w / 800);
    const double ys = std::max(1.0, h / 562);
    double zeilen[5] = {0, R(h / 600), 0, 0, 0};
    double spalten[5] = {0, R(2 * xs), 0, 0, 0};
    for (int i = 2; i <= 4; ++i) {
        zeilen[i] = R(zeilen[i - 1] + 140 * ys);
        spalten[i] = R(spalten[i - 1] + 99 * xs);
    }

    TischAnordnung a;
    for (int s = 1; s <= 16; ++s) {
        const double x = spalten[(s - 1) % 4 + 1];
        const double y = zeilen[(s - 1) / 4 + 1];
        a.karten[s] = {x, y};
        a.karten[s + 16] = {x + 3 * xs, y + 3 * ys};
    }

    const double ablageLinks = a.karten[12].x + m.kartenBreite + 120 * xs * faktorX - 92 * faktorX;
    a.ablage[1] = {ablageLinks, a.karten[12].y};
    a.ablage[2] = {ablageLinks, a.karten[8].y};

    double mitte = R(a.karten[5].y + m.kartenHoehe);
    mitte = R(mitte + (a.karten[9].y - mitte) / 2);
    a.untergrund = {0, mitte, w + 3 * faktorX, h - mitte * faktorY};

    for (int p = 2; p >= 1; --p) {
        a.panel[p] = {a.ablage[p].x + m.kartenBreite + 10 * faktorX,
                      a.ablage[p].y + m.kartenHoehe / 2 - m.panelHoehe[p] / 2};
    }
    return a;
}

Fensterlage ErsteFensterlage(double bildschirmBreite, const Rechteck& verfuegbar) {
    if (bildschirmBreite <= 800) {
        return {true, verfuegbar};
    }
    const double breite = std::floor(0.9 * verfuegbar.breite);
    const double hoehe = std::floor(0.95 * verfuegbar.hoehe);
    return {false,
            {verfuegbar.x + std::floor((verfuegbar.breite - breite) / 2),
             verfuegbar.y + std::floor((verfuegbar.hoehe - hoehe) / 2), breite, hoehe}};
}

Groesse MindestTisch(const Rechteck& verfuegbar, double randHoehe) {
    return {std::clamp(verfuegbar.breite, 0.0, kBasisBreite),
            std::clamp(verfuegbar.hoehe - randHoehe, 0.0, kBasisHoehe)};
}

Groesse MindestFenster(const Rechteck& verfuegbar) {
    return {std::min(800.0, verfuegbar.breite), std::min(600.0, verfuegbar.hoehe)};
}

Rechteck TipRahmenRechteck(Punkt unten, const Punkt* oben) {
    Rechteck r{unten.x - 2, unten.y - 1, 96 * FaktorX, 139 * FaktorY};
    if (oben != nullptr) {
        r.breite = oben->x - unten.x + 96 * FaktorX;
        r.hoehe = 140 * FaktorY + oben->y - unten.y;
    }
    return r;
}

Abbildung TischAbbildung(double w, double h) {
    // Below half the base size (a window not laid out yet) the cards stay
    // at half their size.
    Abbildung b;
    const double passend = std::min(w / kBasisBreite, h / kBasisHoehe);
    b.faktor = passend < 1 ? std::max(kKleinsterFaktor, passend) : passend;
    b.x = std::max(0.0, (w - kBasisBreite * b.faktor) / 2);
    b.y = std::max(0.0, (h - kBasisHoehe * b.faktor) / 2);
    return b;
}

TischAnordnung Abbilden(const TischAnordnung& a, const Abbildung& b) {
    TischAnordnung z;
    for (int s = 1; s <= 32; ++s) {
        z.karten[s] = b.punkt(a.karten[s]);
    }
    for (int p = 1; p <= 2; ++p) {
        z.ablage[p] = b.punkt(a.ablage[p]);
        z.panel[p] = b.punkt(a.panel[p]);
    }
    z.untergrund = b.rechteck(a.untergrund);
    return z;
}

StatusAnordnung SymbolLeisteAnordnen(double w, double h, const TischAnordnung& tisch, const TischMasse& m) {
    StatusAnordnung s;
    const double frei = h - (tisch.karten[29].y + m.kartenHoehe);
    if (frei > m.statusHoehe) {
        s.leiste = {0, h - m.statusHoehe, w, m.statusHoehe};
    } else {
        const double links = tisch.ablage[1].x;
        s.leiste = {links, h - m.statusHoehe, w - links, m.statusHoehe};
    }
    s.symboleLinks = s.leiste.breite - 1 - m.symboleBreite;
    s.linkeKanteHell = s.leiste.x != 0;
    s.logoSichtbar = m.logoLinks + m.logoBreite <= s.symboleLinks;
    return s;
}

} // namespace tarnolo

namespace tarnolo {

double SymbolLeisteMassstab(double faktor) {
    // Symbols are controls, not part of the picture: beyond twice their
    // size they would only take the table's height and look coarse next to
    // the menu bar, which keeps the platform's size. On a table shrunk for a
    // small screen they keep their plain size, so they stay easy to hit.
    constexpr double kGroesster = 2;
    return std::clamp(faktor, 1.0, kGroesster);
}

GrosserTisch TischAnordnenGross(double w, double h, const TischMasse& m) {
    GrosserTisch g;
    g.basis = TischAnordnen(kBasisBreite, kBasisHoehe, 1, 1, m);
    g.abbildung = TischAbbildung(w, h);
    g.fenster = Abbilden(g.basis, g.abbildung);
    // The lower half's background reaches the window's edges.
    g.fenster.untergrund = {0, g.fenster.untergrund.y, w + 3, h - g.fenster.untergrund.y};
    const double f = g.abbildung.faktor;
    g.masse = m;
    g.masse.kartenBreite = m.kartenBreite * f;
    g.masse.kartenHoehe = m.kartenHoehe * f;
    for (int p = 1; p <= 2; ++p) {
        g.masse.panelHoehe[p] = m.panelHoehe[p] * f;
        g.masse.panelBreite[p] = m.panelBreite[p] * f;
    }
    const double leiste = SymbolLeisteMassstab(f);
    g.masse.statusHoehe = m.statusHoehe * leiste;
    g.masse.symboleBreite = m.symboleBreite * leiste;
    g.masse.logoLinks = m.logoLinks * leiste;
    g.masse.logoBreite = m.logoBreite * leiste;
    g.status = SymbolLeisteAnordnen(w, h, g.fenster, g.masse);
    g.status.massstab = leiste;
    return g;
}

} // namespace tarnolo
