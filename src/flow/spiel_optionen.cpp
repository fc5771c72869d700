// The options command: the dialog edits the options, a change is stored, and
// the table shows at once what can be shown at once. Everything else (rules,
// strength, sounds, animation, the card set) is read from the options where
// it is used next, so it needs nothing here.

#include "flow/spiel.h"

namespace tarnolo {

void Spiel::OptionenKlick() {
    const int rueckseite = opt.OptRueckseite;
    const bool geaendert = ports_.dialog.optionen(opt);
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
    if (opt.OptRueckseite != rueckseiteVorher) {
        for (int s = 1; s <= kKarten; ++s) {
            if (st.KartenStatus[s] == kVerdeckt) {
                ports_.tisch.karteBild(s, Bild::rueckseite(opt.OptRueckseite));
            }
        }
    }
    // Whether the cards grow with the window shows at once.
    ports_.tisch.TischAnordnen();
    ports_.tisch.namenAnzeigen(opt.SpielerName[1], opt.SpielerName[2]);
    information_anzeigen();
    ZuruecknehmenAktualisieren();
    AnzeigenEinblenden();
    if (!opt.OptTastatur) {
        TipRahmenVerstecken();
    } else if (!tipRahmenSichtbar_) {
        TipRahmenStart();
    }
}

} // namespace tarnolo
