#pragma once
// Where every element of the table lies for a given inner window size, in
// units of one pixel at 96 dpi. Pure arithmetic: the main window applies it.

#include "layout/geometrie.h"
#include "model/tabelle.h"

namespace tarnolo {

/// Sizes of the table elements that the arrangement depends on.
struct TischMasse {
    double kartenBreite = 92;
    double kartenHoehe = 136;
    double panelHoehe[3] = {0, 43, 44}; ///< picRahmen(1), picRahmen(2)
    double panelBreite[3] = {0, 246, 242};
    double statusHoehe = 32;    ///< picStatus
    double symboleBreite = 239; ///< imgSymbole
    double logoLinks = 4;       ///< imgTarnLogo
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
    double massstab = 1; ///< how much the bar, its symbols and the logo grow
};

/// Cards that grow with the window: the table is laid out for the base size
/// and laid onto the window by one uniform factor and an offset. A window
/// point is (x + faktor * px, y + faktor * py) for a point p of the base table.
struct Abbildung {
    double faktor = 1;
    double x = 0;
    double y = 0;
    Punkt punkt(const Punkt& p) const { return {x + faktor * p.x, y + faktor * p.y}; }
    Rechteck rechteck(const Rechteck& r) const {
        return {x + faktor * r.x, y + faktor * r.y, faktor * r.breite, faktor * r.hoehe};
    }
    bool operator==(const Abbildung&) const = default;
};

/// Window units per table unit. Qt's logical pixels are the table's units
/// (Qt scales the whole window on high-DPI screens), so both are 1.
inline constexpr double FaktorX = 1;
inline constexpr double FaktorY = 1;

/// The tip frame around the pile whose lower card lies at `unten`: around
/// that card alone, or around both cards while the lower one is covered and
/// the upper one lies on it at `oben`.
Rechteck TipRahmenRechteck(Punkt unten, const Punkt* oben);

/// The base size of the table whose arrangement grows with the window.
inline constexpr double kBasisBreite = 800;
inline constexpr double kBasisHoehe = 562;

/// The smallest factor the cards shrink to: half their size.
inline constexpr double kKleinsterFaktor = 0.5;

/// The largest factor, not below 1, at which the base table fits into
/// w x h, and the offset that centres it (never left of or above the
/// window's corner). An area smaller than the base table, which only a
/// screen too small for it gives, takes the factor below 1 that fits.
Abbildung TischAbbildung(double w, double h);

/// The arrangement `a` of the base table as it lies on the window.
TischAnordnung Abbilden(const TischAnordnung& a, const Abbildung& b);

/// The window's place when the program starts, in screen pixels.
struct Fensterlage {
    bool maximiert = false;
    Rechteck aussen; ///< the outer frame, when not maximised
    bool operator==(const Fensterlage&) const = default;
};

struct Groesse {
    double breite = 0;
    double hoehe = 0;
    bool operator==(const Groesse&) const = default;
};

/// The smallest inner area the table gets: the base table, or as much of it
/// as the screen's available area `verfuegbar` holds below the window's
/// title bar and menu bar, which take `randHoehe` (with the frame's lower
/// edge). A side border of the frame may reach past a screen exactly as wide
/// as the table: the cards keep their size for it.
Groesse MindestTisch(const Rechteck& verfuegbar, double randHoehe);

/// The smallest outer frame a window that is not maximised keeps: 800 x 600
/// screen pixels, or the available area where that is smaller.
Groesse MindestFenster(const Rechteck& verfuegbar);

/// FensterGroesseSetzen: a screen exactly 640 or at most 800 pixels wide
/// gets a maximised window; any wider screen a window whose outer frame is
/// 0.9 x 0.95 of the screen's available area (without panels and docks),
/// centred in that area.
Fensterlage ErsteFensterlage(double bildschirmBreite, const Rechteck& verfuegbar);

/// TischAnordnen for an inner area of w x h units.
TischAnordnung TischAnordnen(double w, double h, double faktorX = 1, double faktorY = 1, const TischMasse& m = {});

/// SymbolLeisteAnordnen for the same area and the table's arrangement.
StatusAnordnung SymbolLeisteAnordnen(double w, double h, const TischAnordnung& tisch, const TischMasse& m = {});

/// How much the symbol bar grows on a table grown by `faktor`: along with the
/// cards up to twice its plain size, and never below it.
double SymbolLeisteMassstab(double faktor);

/// The table of an inner area of w x h units with cards that grow with the
/// window: the base table's arrangement, how it lies on the window, the
/// sizes of its elements there and the symbol bar at the window's bottom
/// edge, grown by SymbolLeisteMassstab.
struct GrosserTisch {
    TischAnordnung basis;   ///< the base table, as the game sees it
    Abbildung abbildung;    ///< from the base table to the window
    TischAnordnung fenster; ///< the base table on the window
    TischMasse masse;       ///< element sizes on the window
    StatusAnordnung status;
};
GrosserTisch TischAnordnenGross(double w, double h, const TischMasse& m = {});

} // namespace tarnolo
