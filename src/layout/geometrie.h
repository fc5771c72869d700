#pragma once
// Points and rectangles on the table, in the window's logical pixels.

namespace tarnolo {

struct Punkt {
    double x = 0;
    double y = 0;
    bool operator==(const Punkt&) const = default;
};

struct Rechteck {
    double x = 0;
    double y = 0;
    double breite = 0;
    double hoehe = 0;
    bool operator==(const Rechteck&) const = default;
};

} // namespace tarnolo
