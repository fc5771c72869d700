/*
 * Runs the start-up in a fixed order. Screen check, options, window size, card faces, first show,
 * start screen, then the chosen start handed to the game. Each early failure returns false before
 * the window is shown, and main then ends the event loop with code 1. The card set actually loaded
 * is written back into the options, so later code sees the faces that are really on screen. Work
 * that needs a painted window, such as the wave output check, is deferred to `nachDemErstenBild`.
 */
#include "app/programmstart.h"

#include "app/startzeiten.h"
#include "flow/fortsetzung.h"
#include "media/kartenbilder.h"
#include "model/woerter.h"
#include "options/optionen.h"
#include "ui/dialogs/frmstart.h"
#include "ui/dialogs/meldungen.h"
#include "ui/table/hfo.h"

#include <QCoreApplication>
#include <QScreen>

namespace tarnolo {

namespace {

QString q(const std::string& text) {
    return QString::fromStdString(text);
}

/// The start screen's choice; when the option turns the start screen off,
/// the kept running game goes on, or else a new match begins.
StartKnopf StartWahlErfragen(hfo& fenster) {
    // With the welcome option off no dialog appears: a kept game that can be continued is
    // continued, otherwise a new match starts.
    if (!fenster.optionen().OptWillkommen) {
        return fenster.spiel().FortsetzbaresSpiel() ? StartKnopf::Fortsetzen : StartKnopf::NeuePartie;
    }
    fenster.ansicht().cursor(Cursor::Normal);
    frmStart start(
        fenster.optionen(), fenster.speicher(),
        WasFortsetzen(fenster.speicher(), fenster.optionen().OptPunkte, fenster.spiel().FortsetzbaresSpiel()),
        &fenster);
    start.exec();
    // Events that queued up while the modal start screen ran are handled before its choice is
    // read.
    QCoreApplication::processEvents();
    return start.StartWahl();
}

} // namespace

bool ProgrammStarten(hfo& fenster) {
    Spielstand& st = fenster.stand();
    Optionen& opt = fenster.optionen();
    Spiel& spiel = fenster.spiel();
    TischAnsicht& ansicht = fenster.ansicht();
    const QScreen* bildschirm = fenster.screen();
    // A window without a screen skips the check; a screen 599 pixels high fails it, 600 passes.
    if (bildschirm != nullptr && bildschirm->geometry().height() < 600) {
        Meldung(nullptr, q(TitelText),
                QCoreApplication::translate("Programmstart", "%1 benötigt eine Mindestauflösung von 800*600 Punkten!")
                    .arg(q(TitelText)),
                QMessageBox::Critical);
        return false;
    }
    fenster.setWindowTitle(q(TitelText));
    st.PartieStatus = PartieZustand::Programmstart;
    ansicht.cursor(Cursor::Sanduhr);
    {
        startzeiten::Abschnitt einstellungen(startzeiten::Phase::Einstellungen);
        // The voice is checked against the wave output once the table is on
        // the screen (after the first paint).
        EinstellungenLaden(opt, fenster.speicher(), true);
    }
    ansicht.namenAnzeigen(opt.SpielerName[1], opt.SpielerName[2]);
    spiel.menueText(Menue::m_ton, QCoreApplication::translate("Programmstart", "&Ton aus").toStdString());
    // The set named in the options is recorded as the one asked for before loading, since
    // `kartenbilderLaden` may return another set than requested.
    spiel.ablauf.GeladenerKartensatz = opt.OptKartensatz;
    fenster.FensterGroesseSetzen();
    {
        startzeiten::Abschnitt gesichter(startzeiten::Phase::Gesichter);
        opt.OptKartensatz = ansicht.kartenbilderLaden(opt.OptKartensatz);
        spiel.ablauf.BildKartensatz = opt.OptKartensatz;
    }
    // Without faces there is nothing to draw the table with, so start-up ends here and the
    // hourglass cursor is reset first.
    if (!ansicht.gesichter().geladen()) {
        ansicht.cursor(Cursor::Normal);
        return false;
    }
    // Runs after the first paint, when the table is on the screen. When `erstesBildFertig` returns
    // true the window is ended right there.
    fenster.nachDemErstenBild = [&fenster] {
        {
            startzeiten::Abschnitt klang(startzeiten::Phase::Klang);
            fenster.WaveAusgabePruefen();
        }
        if (startzeiten::erstesBildFertig()) {
            fenster.beenden();
        }
    };
    startzeiten::fensterZeigen();
    fenster.show();
    ansicht.angezeigt();
    ansicht.TischAnordnen();
    st.AbbruchStich = 16;
    // The start screen is asked only once the table is shown and laid out, so it opens over the
    // finished window.
    const StartKnopf wahl = StartWahlErfragen(fenster);
    ansicht.untergrundEinblenden();
    fenster.symbolLeisteAnzeigen();
    ansicht.symbolLeisteEinblenden();
    fenster.timerStarten();
    ansicht.cursor(Cursor::Normal);
    fenster.befehl([&spiel, wahl] { spiel.StartWahlAusfuehren(wahl); });
    return true;
}

} // namespace tarnolo
