// Tarnolo: a two-player Skat variant against the computer.

#include "settings/speicher.h"
#include "table/hfo.h"
#include "table/startzeiten.h"

#include <QApplication>
#include <QDateTime>
#include <QTimer>

#include <optional>

int main(int argc, char** argv) {
    using tarnolo::startzeiten::Abschnitt;
    using tarnolo::startzeiten::Phase;
    tarnolo::startzeiten::beginnen();
    std::optional<Abschnitt> anwendung(Phase::Anwendungsobjekt);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Karmin Tarnolo"));
    anwendung.reset();

    std::optional<Abschnitt> einstellungen(Phase::Einstellungen);
    tarnolo::Einstellungsspeicher speicher;
    einstellungen.reset();
    std::optional<Abschnitt> aufbau(Phase::Fensteraufbau);
    tarnolo::hfo fenster(speicher, static_cast<std::uint64_t>(QDateTime::currentMSecsSinceEpoch()));
    aufbau.reset();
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
