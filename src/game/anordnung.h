#pragma once
// Where every element of the table lies for a given inner window size, in
// units of one pixel at 96 dpi. Pure arithmetic: the main window applies it.

#include "ports.h"
#include "tabelle.h"

namespace tarnolo {

/// Sizes of the table elements that the arrangement depends on.
struct TischMasse {
    double kartenBreite = 92;
    double kartenHoehe = 136;
    double panelHoehe[3] = {0, 43, 44}; ///< picRahmen(1), picRahmen(2)
    double statusHoehe = 32;            ///< picStatus
    double symboleBreite = 239;         ///< imgSymbole
    double logoLinks = 4;               ///< imgTarnLogo
    double logoBreite = 126;
};

struct TischAnordnung {
    Tabelle<Punkt, 32> karten; ///< top-left of karten(s)
    Tabelle<Punkt, 2> ablage;  ///< top-left of ausgespielte_karte(p)
    Rechteck untergrund;       ///< shapeUntergrund
    Tabelle<Punkt, 2> panel;   ///< top-left of picRahmen(p)
};

struct StatusAnordnung {
    Rechteck leiste;             ///< picStatus
    double symboleLinks = 0;     ///< imgSymbole inside the bar
    bool linkeKanteHell = false; ///< the left edge line in the highlight colour (bar not at the left)
    bool logoSichtbar = true;
};

/// TischAnordnen for an inner area of w x h units.
TischAnordnung TischAnordnen(double w, double h, double faktorX = 1, double faktorY = 1, const TischMasse& m = {});

/// SymbolLeisteAnordnen for the same area and the table's arrangement.
StatusAnordnung SymbolLeisteAnordnen(double w, double h, const TischAnordnung& tisch, const TischMasse& m = {});

} // namespace tarnolo
