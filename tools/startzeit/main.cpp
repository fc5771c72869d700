// Times the game's start-up phase by phase:
//   tarnolo-startzeit [--laeufe N] [PROGRAM]
// starts PROGRAM (the tarnolo beside this tool unless given) N times (7 by
// default) with TARNOLO_STARTZEITEN=beenden, so that each run reports its
// phases once its window has drawn itself and then quits, and prints the
// median of every phase in milliseconds. "bis Fenster" is measured here, from
// starting the process to the report, and so includes loading the program;
// "vor main" is that less the time the program measured from main() on.
// Runs on whatever display QT_QPA_PLATFORM and DISPLAY name.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QStringList>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// The phases in the order the program reports them, each with its processor
// time, then the sums.
const QStringList kPhasen = {"Anwendungsobjekt", "Einstellungen", "Gesichter", "Bildspeicher", "Klang",
                             "Fensteraufbau",    "ErstesBild"};
const QStringList kSummen = {"uebrige", "seit_main", "vor main", "bis Fenster"};

double median(std::vector<double> werte) {
    if (werte.empty()) {
        return 0;
    }
    std::sort(werte.begin(), werte.end());
    const std::size_t n = werte.size();
    return n % 2 == 1 ? werte[n / 2] : (werte[n / 2 - 1] + werte[n / 2]) / 2;
}

/// One run: the phases it reported, empty when it reported nothing.
QMap<QString, double> lauf(const QString& programm) {
    QProcess prozess;
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    umgebung.insert(QStringLiteral("TARNOLO_STARTZEITEN"), QStringLiteral("beenden"));
    prozess.setProcessEnvironment(umgebung);
    prozess.setProcessChannelMode(QProcess::SeparateChannels);
    QElapsedTimer uhr;
    uhr.start();
    prozess.start(programm, {});
    QMap<QString, double> phasen;
    QByteArray rest;
    while (prozess.state() != QProcess::NotRunning || prozess.bytesAvailable() > 0) {
        prozess.waitForReadyRead(100);
        rest += prozess.readAllStandardError();
        qsizetype ende = 0;
        while ((ende = rest.indexOf('\n')) >= 0) {
            const QList<QByteArray> teile = rest.left(ende).split(' ');
            rest.remove(0, ende + 1);
            if (teile.size() == 3 && teile[0] == "startzeit") {
                phasen.insert(QString::fromUtf8(teile[1]), teile[2].toDouble());
                if (teile[1] == "cpu") {
                    phasen.insert(QStringLiteral("bis Fenster"), static_cast<double>(uhr.nsecsElapsed()) / 1e6);
                }
            }
        }
        if (uhr.elapsed() > 60000) {
            prozess.kill();
            break;
        }
    }
    prozess.waitForFinished(5000);
    if (phasen.contains(QStringLiteral("bis Fenster"))) {
        phasen.insert(QStringLiteral("vor main"),
                      phasen.value(QStringLiteral("bis Fenster")) - phasen.value(QStringLiteral("seit_main")));
    }
    return phasen;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    int laeufe = 7;
    if (args.size() >= 2 && args[0] == QLatin1String("--laeufe")) {
        laeufe = std::max(1, args[1].toInt());
        args = args.mid(2);
    }
    const QString programm =
        args.isEmpty() ? QCoreApplication::applicationDirPath() + QStringLiteral("/../tarnolo") : args.first();
    if (!QFileInfo(programm).isExecutable()) {
        std::fprintf(stderr, "tarnolo-startzeit: no program at %s\n", qPrintable(programm));
        return 2;
    }
    QMap<QString, std::vector<double>> alle;
    for (int i = 0; i < laeufe; ++i) {
        const auto phasen = lauf(programm);
        if (phasen.isEmpty()) {
            std::fprintf(stderr, "tarnolo-startzeit: run %d reported nothing\n", i + 1);
            return 1;
        }
        for (auto it = phasen.begin(); it != phasen.end(); ++it) {
            alle[it.key()].push_back(it.value());
        }
    }
    std::printf("%-20s %9s %9s   (median of %d runs)\n", "phase", "wall ms", "CPU ms", laeufe);
    for (const QString& name : kPhasen) {
        std::printf("%-20s %9.1f %9.1f\n", qPrintable(name), median(alle.value(name)),
                    median(alle.value(QStringLiteral("cpu_") + name)));
    }
    for (const QString& name : kSummen) {
        std::printf("%-20s %9.1f\n", qPrintable(name), median(alle.value(name)));
    }
    std::printf("%-20s %9s %9.1f\n", "CPU to first paint", "", median(alle.value(QStringLiteral("cpu"))));
    return 0;
}
