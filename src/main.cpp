// Tarnolo: a two-player Skat variant against the computer.

#include "settings/speicher.h"
#include "table/hfo.h"

#include <QApplication>
#include <QDateTime>
#include <QTimer>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Karmin Tarnolo"));

    tarnolo::Einstellungsspeicher speicher;
    tarnolo::hfo fenster(speicher, static_cast<std::uint64_t>(QDateTime::currentMSecsSinceEpoch()));
    bool gestartet = true;
    // The start-up runs inside the event loop, so that quitting from inside
    // the first deal ends the loop as it does later.
    QTimer::singleShot(0, &fenster, [&] {
        gestartet = fenster.starten();
        if (!gestartet) {
            QCoreApplication::exit(1);
        }
    });
    const int code = QApplication::exec();
    return gestartet ? code : 1;
}
