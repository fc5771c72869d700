/*
 * Lets SIGTERM, SIGINT and SIGHUP end the program through the Qt event loop. The handler writes
 * one byte into one end of a socket pair, and a socket notifier on the other end runs `beenden`
 * inside the loop.
 */
#include "app/signale.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace tarnolo {

namespace {

// Both ends stay -1 until the first successful setup, which also makes a second call fail.
int rohr[2] = {-1, -1};

extern "C" void signalAngekommen(int) {
    const char zeichen = 1;
    // write() is async-signal-safe; a full pipe already holds a wake-up.
    [[maybe_unused]] const auto geschrieben = ::write(rohr[0], &zeichen, 1);
}

} // namespace

bool BeiSignalBeenden(std::function<void()> beenden) {
    if (rohr[0] != -1 || ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, rohr) != 0) {
        return false;
    }
    auto* melder = new QSocketNotifier(rohr[1], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(melder, &QSocketNotifier::activated, melder, [melder, beenden = std::move(beenden)] {
        char zeichen = 0;
        [[maybe_unused]] const auto gelesen = ::read(rohr[1], &zeichen, 1);
        // The notifier is turned off after the first byte, so repeated signals call `beenden` only
        // once.
        melder->setEnabled(false);
        beenden();
    });
    struct sigaction aktion = {};
    aktion.sa_handler = signalAngekommen;
    sigemptyset(&aktion.sa_mask);
    // SA_RESTART lets system calls that a signal interrupted carry on instead of failing.
    aktion.sa_flags = SA_RESTART;
    return ::sigaction(SIGTERM, &aktion, nullptr) == 0 && ::sigaction(SIGINT, &aktion, nullptr) == 0 &&
           ::sigaction(SIGHUP, &aktion, nullptr) == 0;
}

} // namespace tarnolo
