// The options between the store and the table: loading at start-up with the
// window's share of it, saving on demand.

#include "flow/spiel.h"
#include "model/uebersetzen.h"
#include "options/optionen.h"

namespace tarnolo {

void Spiel::EinstellungenLaden() {
    tarnolo::EinstellungenLaden(opt, ports_.speicher, ports_.klang.waveAusgabeVorhanden());
    ablauf.TonAus = false;
    menueText(Menue::m_ton, Uebersetzen("Menue", "&Ton aus"));
    ports_.tisch.namenAnzeigen(opt.SpielerName[1], opt.SpielerName[2]);
}

void Spiel::EinstellungenSpeichern() {
    tarnolo::EinstellungenSpeichern(opt, ports_.speicher);
}

} // namespace tarnolo
