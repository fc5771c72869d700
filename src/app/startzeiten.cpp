/*
 * Times the start-up phase by phase in one process-wide record that is created on first use and
 * printed once to standard error. beginnen starts the clock for the whole start-up. Abschnitt
 * objects stack through innerster: when one ends, its phase gets its own time minus that of nested
 * sections, and the enclosing section adds the full time to its inner tally. fensterZeigen takes a
 * snapshot; erstesBildFertig then books the first paint, less the phases that ran meanwhile, and
 * writes the report.
 */
#include "app/startzeiten.h"

#include <QByteArray>
#include <QtGlobal>

#include <sys/resource.h>
#include <time.h>

#include <array>
#include <cstdio>

namespace tarnolo::startzeiten {

namespace {

// One name per phase, in the enum's order; the report prints them by index.
constexpr std::array<const char*, static_cast<int>(Phase::Anzahl)> kNamen = {
    "Anwendungsobjekt", "Einstellungen", "Gesichter", "Bildspeicher", "Klang", "Fensteraufbau", "ErstesBild"};

struct Messung {
    // Read once, when messung() first builds the static record; changing the variable later has no
    // effect.
    bool aktiv = !qEnvironmentVariableIsEmpty("TARNOLO_STARTZEITEN");
    QElapsedTimer gesamt;
    QElapsedTimer zeigen;
    qint64 phasenBeimZeigen = 0; ///< the phases' sum when the window was shown
    qint64 cpuBeimZeigen = 0;
    std::array<qint64, static_cast<int>(Phase::Anzahl)> nanosekunden{};
    std::array<qint64, static_cast<int>(Phase::Anzahl)> cpuNanosekunden{};
    Abschnitt* innerster = nullptr;
    bool berichtet = false;
};

Messung& messung() {
    static Messung m;
    return m;
}

double ms(qint64 ns) {
    return static_cast<double>(ns) / 1e6;
}

qint64 summe(const std::array<qint64, static_cast<int>(Phase::Anzahl)>& werte) {
    qint64 s = 0;
    for (const qint64 n : werte) {
        s += n;
    }
    return s;
}

qint64 phasenSumme(const Messung& m) {
    return summe(m.nanosekunden);
}

// Processor time of the whole process (all threads), in nanoseconds.
qint64 cpuJetzt() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    // Seconds are widened to qint64 before the multiplication by 1e9, so the product cannot
    // overflow a 32-bit time_t.
    return static_cast<qint64>(t.tv_sec) * 1000000000 + t.tv_nsec;
}

double cpuMs() {
    rusage r{};
    getrusage(RUSAGE_SELF, &r);
    const auto zeit = [](const timeval& t) { return t.tv_sec * 1000.0 + t.tv_usec / 1000.0; };
    return zeit(r.ru_utime) + zeit(r.ru_stime);
}

} // namespace

bool aktiv() {
    return messung().aktiv;
}

void beginnen() {
    if (aktiv()) {
        messung().gesamt.start();
    }
}

Abschnitt::Abschnitt(Phase phase) : phase_(phase), aktiv_(aktiv()) {
    if (!aktiv_) {
        return;
    }
    // Sections must end in the reverse order of their creation (scoped objects), because the
    // destructor restores innerster to aussen_.
    aussen_ = messung().innerster;
    messung().innerster = this;
    uhr_.start();
    cpuStart_ = cpuJetzt();
}

Abschnitt::~Abschnitt() {
    if (!aktiv_) {
        return;
    }
    const qint64 dauer = uhr_.nsecsElapsed();
    const qint64 cpu = cpuJetzt() - cpuStart_;
    // Example: an outer section lives 10 ms and a nested one 3 ms inside it; the outer phase gets
    // 7 ms and the inner phase 3 ms.
    messung().nanosekunden[static_cast<std::size_t>(phase_)] += dauer - innen_;
    messung().cpuNanosekunden[static_cast<std::size_t>(phase_)] += cpu - cpuInnen_;
    if (aussen_ != nullptr) {
        aussen_->innen_ += dauer;
        aussen_->cpuInnen_ += cpu;
    }
    messung().innerster = aussen_;
}

void fensterZeigen() {
    Messung& m = messung();
    // Only the first call counts; a later show does not restart the paint clock.
    if (m.aktiv && !m.zeigen.isValid()) {
        m.phasenBeimZeigen = phasenSumme(m);
        // Processor time not yet booked to any phase; at the report, the same difference taken
        // again and minus this gives the processor time since showing that no phase claimed.
        m.cpuBeimZeigen = cpuJetzt() - summe(m.cpuNanosekunden);
        m.zeigen.start();
    }
}

bool erstesBildFertig() {
    Messung& m = messung();
    // Nothing is reported before fensterZeigen, and nothing twice.
    if (!m.aktiv || m.berichtet || !m.zeigen.isValid()) {
        return false;
    }
    m.berichtet = true;
    // The first paint counts without the phases that ran meanwhile (pictures
    // drawn on first use, say); they are reported under their own names.
    const qint64 innen = phasenSumme(m) - m.phasenBeimZeigen;
    m.nanosekunden[static_cast<std::size_t>(Phase::ErstesBild)] += m.zeigen.nsecsElapsed() - innen;
    m.cpuNanosekunden[static_cast<std::size_t>(Phase::ErstesBild)] +=
        cpuJetzt() - summe(m.cpuNanosekunden) - m.cpuBeimZeigen;
    const qint64 seitMain = m.gesamt.nsecsElapsed();
    for (std::size_t i = 0; i < kNamen.size(); ++i) {
        std::fprintf(stderr, "startzeit %s %.2f\n", kNamen[i], ms(m.nanosekunden[i]));
        std::fprintf(stderr, "startzeit cpu_%s %.2f\n", kNamen[i], ms(m.cpuNanosekunden[i]));
    }
    // The time since main that no phase claimed.
    std::fprintf(stderr, "startzeit uebrige %.2f\n", ms(seitMain - phasenSumme(m)));
    std::fprintf(stderr, "startzeit seit_main %.2f\n", ms(seitMain));
    // User plus system time from getrusage, as a cross-check of the per-phase clock_gettime
    // figures.
    std::fprintf(stderr, "startzeit cpu %.2f\n", cpuMs());
    std::fflush(stderr);
    // True only when the variable's value is exactly "beenden".
    return qgetenv("TARNOLO_STARTZEITEN") == "beenden";
}

} // namespace tarnolo::startzeiten
