#include "app/pruefung.h"

#include "cardcontrol/karte92136.h"
#include "media/kartenbilder.h"
#include "media/klang.h"
#include "ui/dialogs/frmstart.h"
#include "ui/help/hilfesammlung.h"
#include "ui/table/hfo.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QHelpEngine>
#include <QMessageBox>
#include <QPushButton>

namespace tarnolo {

namespace {

// The face file of a card set as an absolute path; empty when none was found.
QString gesichterDatei(const Kartenbildspeicher& gesichter, int kartensatz) {
    const QString datei = gesichter.KartenDatei(kartensatz);
    return datei.isEmpty() ? datei : QFileInfo(datei).absoluteFilePath();
}

QString gefunden(const QString& pfad) {
    return pfad.isEmpty() ? QStringLiteral("nicht gefunden") : pfad;
}

} // namespace

InstallationsPruefung::InstallationsPruefung(hfo& fenster, QTextStream& aus) : fenster_(fenster), aus_(aus) {
    // Asked again and again, because the start-up may sit in a modal window
    // (the trump choice, or a message about missing files) for good.
    connect(&takt_, &QTimer::timeout, this, [this] { nachsehen(); });
    takt_.start(50);
}

void InstallationsPruefung::nachsehen() {
    if (fertig_) {
        return;
    }
    if (auto* start = qobject_cast<frmStart*>(QApplication::activeModalWidget())) {
        // The check begins a new match, as the start screen's default does.
        start->Command1()->click();
        return;
    }
    if (const auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        berichten(QStringLiteral("nicht erreicht: ") + QString(box->text()).replace('\n', ' '));
    } else if (tischAusgeteilt()) {
        berichten(QStringLiteral("ausgeteilt"));
    }
}

bool InstallationsPruefung::tischAusgeteilt() const {
    if (!fenster_.isVisible()) {
        return false;
    }
    for (int s = 1; s <= 32; ++s) {
        const pikfeld::Karte92136* karte = fenster_.karten(s);
        if (fenster_.stand().KartenStatus[s] == kOffen && karte->isVisible() && !karte->Picture().isNull()) {
            return true;
        }
    }
    return false;
}

void InstallationsPruefung::berichten(const QString& tisch) {
    fertig_ = true;
    takt_.stop();
    const QString deutsch = gesichterDatei(fenster_.gesichter(), Kartenbildspeicher::kDeutsch);
    const QString franzoesisch = gesichterDatei(fenster_.gesichter(), Kartenbildspeicher::kFranzoesisch);
    // The help is opened as its menu entry opens it, so a collection that
    // is there but cannot be read counts as missing.
    HilfeSammlung sammlung;
    const bool hilfeLesbar = sammlung.oeffnen() != nullptr;
    const QString hilfe = hilfeLesbar ? sammlung.installierteSammlung() : QString();
    const QDir stimmen(fenster_.klang().ordner());
    const qsizetype wellen = stimmen.entryList({QStringLiteral("*.wav")}, QDir::Files).size();

    aus_ << "Kartenbilder deutsch: " << gefunden(deutsch) << '\n';
    aus_ << "Kartenbilder französisch: " << gefunden(franzoesisch) << '\n';
    aus_ << "Stimmen: " << (wellen > 0 ? stimmen.absolutePath() : gefunden({})) << " (" << wellen << " Dateien)\n";
    aus_ << "Hilfe: " << gefunden(hilfe) << '\n';
    aus_ << "Menüeintrag: " << QGuiApplication::desktopFileName() << ".desktop\n";
    aus_ << "Tisch: " << tisch << '\n';
    aus_.flush();

    const bool alles =
        !deutsch.isEmpty() && !franzoesisch.isEmpty() && wellen > 0 && !hilfe.isEmpty() && tisch == "ausgeteilt";
    ergebnis_ = alles ? 0 : 1;
    fenster_.beenden();
}

} // namespace tarnolo
