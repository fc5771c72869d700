/*
 * Holds the option couplings in a function-local static that is built on the first call and shared
 * by every later one, and turns the options in force into the scoring's Wertung. Turning
 * Skatregeln on switches Grand on and the four others off; moving any of those the other way
 * switches Skatregeln off.
 */
#include "options/kopplungen.h"

namespace tarnolo {

const std::vector<Kopplung>& Kopplungen() {
    static const std::vector<Kopplung> k = {
        {"Skatregeln",
         true,
         {{"Grand", true}, {"Remis", false}, {"Schneider", false}, {"Schwarz", false}, {"SoPuGrand", false}}},
        {"Schneider", true, {{"Skatregeln", false}}},
        {"Schwarz", true, {{"Skatregeln", false}}},
        {"SoPuGrand", true, {{"Skatregeln", false}}},
        {"Remis", true, {{"Skatregeln", false}}},
        {"Grand", false, {{"Skatregeln", false}}},
    };
    return k;
}

bool RemisGilt(const Optionen& opt) {
    return opt.OptRemis && !opt.OptSkatregeln;
}

Wertung WertungAus(const Optionen& opt) {
    Wertung w;
    w.skatregeln = opt.OptSkatregeln;
    w.schneider = opt.OptSchneider;
    w.schwarz = opt.OptSchwarz;
    // Remis goes through RemisGilt, so Skat-rule scoring never counts a draw.
    w.remis = RemisGilt(opt);
    w.soPuGrand = opt.OptSoPuGrand;
    w.partieLaenge = opt.OptPunkte;
    w.kartensatz = opt.OptKartensatz;
    w.computerName = opt.SpielerName[2];
    return w;
}

} // namespace tarnolo
