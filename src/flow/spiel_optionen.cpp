// The options command: the dialog edits the options, a change is stored, and
// the table shows at once what can be shown at once. Everything else (rules,
// strength, sounds, animation, the card set) is read from the options where
// it is used next, so it needs nothing here.

#include "flow/spiel.h"

namespace tarnolo {

void Spiel::OptionenKlick() {
    const int rueckseite = st.OptRueckseite;
    const bool geaendert = ports_.dialog.optionen(st);
    wennBeendetAbbrechen();
    if (geaendert) {
        ports_.tisch.cursor(Cursor::Sanduhr);
        EinstellungenSpeichern();
        ports_.speicher.synchronisieren();
        ports_.tisch.cursor(Cursor::Normal);
    }
    OptionenNachbereiten(rueckseite);
}

void Spiel::OptionenNachbereiten(int rueckseiteVorher) {
    // The card set is left alone: the faces on the table stay those of the
    // loaded set until the next deal loads the new one.
    if (st.OptRueckseite != rueckseiteVorher) {
        for (int s = 1; s <= kKarten; ++s) {
            if (st.KartenStatus[s] == kVerdeckt) {
                ports_.tisch.karteBild(s, Bild::rueckseite(st.OptRueckseite));
            }
        }
    }
    // Whether the cards grow with the window shows at once.
    ports_.tisch.TischAnordnen();
    ports_.tisch.namenAnzeigen(st.SpielerName[1], st.SpielerName[2]);
    information_anzeigen();
    AnzeigenEinblenden();
    if (!st.OptTastatur) {
        TipRahmenVerstecken();
    } else if (!tipRahmenSichtbar_) {
        TipRahmenStart();
    }
}

} // namespace tarnolo
