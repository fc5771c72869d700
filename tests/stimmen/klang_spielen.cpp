// Plays one of the game's sounds through the game's own wave output and
// then keeps the process alive for a second, as the running game would, so
// that a recording of the sound server holds everything the player let
// through. Usage:
//   klang_spielen ORDNER NAME [warten]
// With "warten" the sound is played the way a phrase is played before the
// next action (the call returns when the sound has ended); without it the
// way an effect is played (the call returns at once and the sound plays on).
// After a wait it prints how long the call took, beside the file's length.
// Exit status: 0 played, 2 wrong usage, 3 no wave output device, 4 no such
// wave file.

#include "media/klang.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList argumente = app.arguments();
    const bool warten = argumente.size() == 4 && argumente[3] == QStringLiteral("warten");
    if (argumente.size() != 3 && !warten) {
        std::fprintf(stderr, "Aufruf: klang_spielen ORDNER NAME [warten]\n");
        return 2;
    }
    tarnolo::Klang klang(argumente[1]);
    const std::string name = argumente[2].toStdString();
    if (!klang.waveAusgabeVorhanden()) {
        std::fprintf(stderr, "keine Wave-Ausgabe\n");
        return 3;
    }
    const std::optional<int> dauer = tarnolo::WaveDauerMs(klang.pfad(name));
    if (!dauer) {
        std::fprintf(stderr, "%s fehlt oder ist keine PCM-Wave-Datei\n", qPrintable(klang.pfad(name)));
        return 4;
    }
    QElapsedTimer uhr;
    uhr.start();
    klang.abspielen(name, warten);
    if (warten) {
        std::printf("%s: gewartet %lld ms, Datei %d ms\n", qPrintable(argumente[2]),
                    static_cast<long long>(uhr.elapsed()), *dauer);
    }
    // An effect plays on by itself for its length; after that, and after a
    // waited-for phrase, the game goes on while the player still exists.
    QTimer::singleShot((warten ? 0 : *dauer) + 1000, &app, &QCoreApplication::quit);
    return app.exec();
}
