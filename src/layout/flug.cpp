#include "layout/flug.h"

#include <cmath>

namespace tarnolo {

double R(double v) {
    return std::nearbyint(v);
}

namespace {

// A horizontal step of 0 would never reach the target: the card is then
// shown once at its start and the flight ends.
bool laeuft(double x, double ende, double dx) {
    return dx < 0 ? x >= ende : x <= ende;
}

} // namespace

std::vector<Punkt> FlugGeben(Punkt start, Punkt ziel, bool offen, int tempo) {
    const double t = offen ? 20 : 10;
    const double dx = R(std::floor((ziel.x - start.x) / t) / tempo);
    const double dy = R(std::floor((ziel.y - start.y) / t) / tempo);
    std::vector<Punkt> punkte;
    double y = start.y;
    for (double x = start.x; laeuft(x, ziel.x, dx); x += dx) {
        punkte.push_back({x, y});
        if (dx == 0) {
            break;
        }
        y += dy;
        if (dy < 0 && y < ziel.y - 10) {
            y = ziel.y - 10;
        } else if (dy >= 0 && y > ziel.y) {
            y = ziel.y;
        }
    }
    return punkte;
}

std::vector<Punkt> FlugAusspielen(Punkt start, Punkt ziel, int tempo) {
    const double dx = R((ziel.x - start.x) / 15 / tempo);
    const double dy = (ziel.y - start.y) / 15 / tempo;
    const double ende = R(ziel.x);
    std::vector<Punkt> punkte;
    double y = start.y;
    for (double x = start.x; laeuft(x, ende, dx); x += dx) {
        punkte.push_back({x, y});
        if (dx == 0) {
            break;
        }
        y = R(y + dy);
        if (dy > 0 && y > ziel.y + 20) {
            y = ziel.y + 20;
        } else if (dy < 0 && y < ziel.y - 20) {
            y = ziel.y - 20;
        }
    }
    return punkte;
}

std::vector<Punkt> FlugEinsammeln(Punkt verlierer, Punkt gewinner, int tempo) {
    double schritt = R(10.0 / tempo);
    if (gewinner.y < verlierer.y) {
        schritt = -schritt;
    }
    std::vector<Punkt> punkte;
    for (double y = verlierer.y; laeuft(y, gewinner.y, schritt); y += schritt) {
        punkte.push_back({gewinner.x, y});
        if (schritt == 0) {
            break;
        }
    }
    punkte.push_back(gewinner);
    return punkte;
}

} // namespace tarnolo
