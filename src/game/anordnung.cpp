#include "anordnung.h"

#include "flug.h"

#include <algorithm>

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
