// Automatic play: the computer plays the human's cards too, until switched
// off or the game ends.

#include "flow/spiel.h"
#include "model/uebersetzen.h"

namespace tarnolo {

void Spiel::AutomatikKlick() {
    // The entry is disabled while a game is dealt and after its end: switched
    // on then, the computer would play for the human on a table whose cards
    // are not all dealt yet.
    if (ablauf.WechselAnstehend || !menueEintrag(Menue::m_allein_weiterspielen).aktiv) {
        return;
    }
    ablauf.WechselAnstehend = true;
    ablauf.AutomatikSpiel = !ablauf.AutomatikSpiel;
    TipRahmenVerstecken();
    if (ablauf.AutomatikSpiel) {
        menueAktiv(Menue::m_neues_spiel, false);
        menueAktiv(Menue::m_aufgabe, false);
        SchenkenAktuallisieren();
        menueText(Menue::m_allein_weiterspielen, Uebersetzen("Menue", "S&elbst weiterspielen"));
        AutomatikKnoepfeAktualisieren();
        if (st.SpielerAmZug == kMensch && st.KartenImStich < 2) {
            ablauf.WechselAnstehend = false;
            ComputerZug();
        }
    } else {
        menueText(Menue::m_allein_weiterspielen, Uebersetzen("Menue", "&Automatisch weiterspielen "));
        AutomatikKnoepfeAktualisieren();
    }
    ZuruecknehmenAktualisieren();
}

} // namespace tarnolo
