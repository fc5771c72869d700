#pragma once
// Waiting on the window's thread: `warten` keeps the window alive (events,
// input, painting) without burning the processor, `kurzWarten` paints but
// takes no input, and a flight step waits for the next display frame.

#include "flow/ports.h"

#include <functional>

namespace tarnolo {

class QtUhr : public UhrPort {
public:
    /// `beendet` tells when the program is ending: every wait then returns at once.
    explicit QtUhr(std::function<bool()> beendet) : beendet_(std::move(beendet)) {}

    void warten(double sekunden) override;
    void kurzWarten(double sekunden) override;
    /// Processes events until the next display frame is due.
    void bildTakt();

    /// Every wait lasts this many times as long (tests run games faster).
    void zeitfaktorSetzen(double faktor) { faktor_ = faktor; }

private:
    void ereignisseBis(double sekunden, bool eingaben);

    std::function<bool()> beendet_;
    double faktor_ = 1.0;
};

} // namespace tarnolo
