// Tarnolo: a two-player Skat variant against the computer.

#include "app/bauangaben.h"
#include "app/programmstart.h"
#include "app/pruefung.h"
#include "app/sprachwahl.h"
#include "app/sitzungsende.h"
#include "app/startzeiten.h"
#include "media/frmcontainer.h"
#include "store/speicher.h"
#include "store/spielablage.h"
#include "store/statistikablage.h"
#include "ui/table/hfo.h"

#include <QApplication>
#include <QDateTime>
#include <QTextStream>
#include <QTimer>

#include <memory>
#include <optional>

int main(int argc, char** argv) {
    using tarnolo::startzeiten::Abschnitt;
    using tarnolo::startzeiten::Phase;
    tarnolo::startzeiten::beginnen();
    std::optional<Abschnitt> anwendung(Phase::Anwendungsobjekt);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Karmin Tarnolo"));
    anwendung.reset();
    // Lets the desktop match the window with the menu entry and its icon.
    QGuiApplication::setDesktopFileName(tarnolo::BauangabenDesProgramms().id);

    std::optional<Abschnitt> einstellungen(Phase::Einstellungen);
    tarnolo::Einstellungsspeicher speicher;
    // Before the first window: every text is shown in the language of this run.
    tarnolo::OberflaecheEinrichten(speicher);
    einstellungen.reset();
    std::optional<Abschnitt> aufbau(Phase::Fensteraufbau);
    if (tarnolo::startzeiten::aktiv()) {
        tarnolo::frmContainer::malMessungSetzen([] { return std::make_shared<Abschnitt>(Phase::Bildspeicher); });
    }
    tarnolo::hfo fenster(speicher, static_cast<std::uint64_t>(QDateTime::currentMSecsSinceEpoch()),
                         tarnolo::BauangabenDesProgramms());
    aufbau.reset();

    // "--pruefen" checks an installation: see app/pruefung.h.
    QTextStream aus(stdout);
    std::unique_ptr<tarnolo::InstallationsPruefung> pruefung;
    if (QCoreApplication::arguments().contains(QStringLiteral("--pruefen"))) {
        pruefung = std::make_unique<tarnolo::InstallationsPruefung>(fenster, aus);
    }
    // The running game is kept between runs; an installation check plays
    // its own game and leaves the player's kept game alone.
    tarnolo::Spielablage ablage;
    tarnolo::Statistikablage statistik;
    if (!pruefung) {
        fenster.spiel().ablageSetzen(&ablage);
    }
    // Whatever ends the program, the record and the settings are on disk:
    // they are written after every move, and once more at a session end.
    tarnolo::SitzungsendeVerbinden(app, fenster);

    bool gestartet = true;
    // The start-up runs inside the event loop, so that quitting from inside
    // the first deal ends the loop as it does later.
    QTimer::singleShot(0, &fenster, [&] {
        // Read here, so that a message about damaged statistics shows over
        // the started program.
        if (!pruefung) {
            fenster.spiel().statistikSetzen(&statistik);
        }
        gestartet = tarnolo::ProgrammStarten(fenster);
        if (!gestartet) {
            QCoreApplication::exit(1);
        }
    });
    const int code = QApplication::exec();
    if (pruefung) {
        return pruefung->ergebnis();
    }
    return gestartet ? code : 1;
}
