// The options between the store and the table: loading at start-up with the
// window's share of it, saving on demand.

#include "flow/spiel.h"
#include "options/optionen.h"

namespace tarnolo {

void Spiel::EinstellungenLaden() {
    tarnolo::EinstellungenLaden(st, ports_.speicher, ports_.klang.waveAusgabeVorhanden());
    menueText(Menue::m_ton, "&Ton aus");
    ports_.tisch.namenAnzeigen(st.SpielerName[1], st.SpielerName[2]);
}

void Spiel::EinstellungenSpeichern() {
    tarnolo::EinstellungenSpeichern(st, ports_.speicher);
}

} // namespace tarnolo
