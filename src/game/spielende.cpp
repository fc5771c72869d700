// The end of a game: the points go to the match and the next game is dealt.

#include "spiel.h"

namespace tarnolo {

// Scores by the plain card-point count for now: the winner of more than half
// of the points gets 2 match points; the full scoring with its result texts
// and windows is still to come.
void Spiel::SpielEnde() {
    if (st.StichZahl != 16) {
        return;
    }
    if (beobachter_ != nullptr) {
        beobachter_->spielBeendet();
    }
    menueAktiv(Menue::m_aufgabe, false);
    SchenkenAktuallisieren();
    st.AutomatikSpiel = false;
    const int w = st.Augen[1] > st.Augen[2] ? kMensch : kComputer;
    st.Punkte[w] += 2;
    PunkteAnzeigen();
    menueText(Menue::m_allein_weiterspielen, "&Automatisch weiterspielen ");
    menueAktiv(Menue::m_allein_weiterspielen, false);
    menueAktiv(Menue::m_neues_spiel, true);
    AnzeigenEinblenden();
    NeuesSpielGeben();
}

} // namespace tarnolo
