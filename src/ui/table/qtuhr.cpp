/*
 * Every wait runs a local event loop that a single-shot timer ends, so the window goes on
 * painting. The two waits differ only in letting user input through, and bildTakt waits one frame
 * tick.
 */
#include "ui/table/qtuhr.h"

#include "flow/zeiten.h"

#include <QEventLoop>
#include <QTimer>

namespace tarnolo {

void QtUhr::ereignisseBis(double sekunden, bool eingaben) {
    // An ending program, or a zero or negative time, returns at once without a loop.
    if (beendet_() || sekunden <= 0) {
        return;
    }
    QEventLoop schleife;
    QTimer wecker;
    wecker.setSingleShot(true);
    QObject::connect(&wecker, &QTimer::timeout, &schleife, &QEventLoop::quit);
    wecker.start(static_cast<int>(sekunden * faktor_ * 1000 + 0.5));
    schleife.exec(eingaben ? QEventLoop::AllEvents : QEventLoop::ExcludeUserInputEvents);
}

void QtUhr::warten(double sekunden) {
    ereignisseBis(sekunden, true);
}

void QtUhr::kurzWarten(double sekunden) {
    ereignisseBis(sekunden, false);
}

void QtUhr::bildTakt() {
    ereignisseBis(zeiten::kBildTaktMs / 1000.0, true);
}

} // namespace tarnolo
