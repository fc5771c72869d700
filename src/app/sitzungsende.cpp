#include "app/sitzungsende.h"

#include "app/signale.h"
#include "flow/ports.h"
#include "ui/table/hfo.h"

#include <QGuiApplication>
#include <QSessionManager>

namespace tarnolo {

void OhneFrageBeenden(hfo& fenster) {
    fenster.beenden();
    try {
        fenster.spiel().ProtokollAblegen();
    } catch (const ProgrammEndet&) {
        // The record could not be written, and the message about it found
        // the program ending; the settings are written all the same.
    }
    fenster.speicher().synchronisieren();
}

void SitzungsendeVerbinden(QGuiApplication& anwendung, hfo& fenster) {
    QObject::connect(&anwendung, &QGuiApplication::commitDataRequest, &fenster,
                     [&fenster](QSessionManager&) { OhneFrageBeenden(fenster); });
    BeiSignalBeenden([&fenster] { OhneFrageBeenden(fenster); });
}

} // namespace tarnolo
