// Replays: the same cards once more, or a deal chosen by its number. A
// replay leaves the match as it was: its points are not added, the match is
// not stored, and when it ends the match goes on with the game it
// interrupted, where that game stood, or with its next game.

#include "flow/spiel.h"
#include "model/mischen.h"
#include "model/uebersetzen.h"

#include <algorithm>

namespace tarnolo {

bool Spiel::NeuesSpielErlaubt() const {
    return !ablauf.NeuesSpielLaeuft && st.SpielerAmZug != kComputer && !ablauf.AutomatikSpiel &&
           !ablauf.AnimationLaeuft && menueEintrag(Menue::m_neues_spiel).aktiv;
}

void Spiel::NochmalKlick() {
    if (!NeuesSpielErlaubt() || protokoll_.blattnummer == 0) {
        return;
    }
    WiederholungGeben(protokoll_.blattnummer, protokoll_.vorhand);
}

void Spiel::SpielNummerKlick() {
    if (!NeuesSpielErlaubt()) {
        return;
    }
    std::string text;
    for (;;) {
        const auto antwort =
            ports_.dialog.blattnummerFragen(TitelText, Uebersetzen("Meldung", texte::BlattnummerFrage), text);
        wennBeendetAbbrechen();
        if (!antwort) {
            return;
        }
        if (const auto nummer = BlattnummerLesen(*antwort)) {
            WiederholungGeben(*nummer, VorhandDesBlatts(*nummer));
            return;
        }
        // The question comes back with the text, so a slip is mended in place.
        text = *antwort;
        ports_.dialog.meldung(TitelText, Uebersetzen("Meldung", texte::KeineBlattnummer), MeldungsArt::Warnung);
        wennBeendetAbbrechen();
    }
}

int Spiel::VorhandDesBlatts(std::uint32_t blatt) {
    if (opt.OptAnfang != 3) {
        return opt.OptAnfang;
    }
    zufall_.saeen(ZugSaat(blatt, kVorhandZug));
    return zufall_.zahl(2);
}

void Spiel::WiederholungGeben(std::uint32_t blatt, int vorhand) {
    // A replay after a replay keeps the match where the first one found it.
    if (!unterbrechung_) {
        Unterbrechung u{st.SpielNr, st.Vorhand, std::nullopt};
        const bool spielLaeuft = protokoll_.blattnummer != 0 && !ProtokollBeendet(protokoll_) && st.StichZahl < 16 &&
                                 st.PartieStatus == PartieZustand::Laeuft;
        if (spielLaeuft) {
            u.spiel = protokoll_;
            u.spielNr = st.SpielNr - 1;
            u.vorhand = anderer(st.Vorhand);
        }
        unterbrechung_ = std::move(u);
    }
    const bool neuesSpielLief = ablauf.NeuesSpielLaeuft;
    ablauf.NeuesSpielLaeuft = true;
    wiederholung_ = true;
    TipRahmenVerstecken();
    // The replay bears the number of the game it stands in for; the title
    // reads as during that game.
    const int spielNr = unterbrechung_->spiel ? unterbrechung_->spiel->spielNr : std::max(st.SpielNr, 1);
    st.SpielNr = spielNr - 1;
    BlattGeben(blatt, vorhand);
    ablauf.NeuesSpielLaeuft = neuesSpielLief;
    ZuruecknehmenAktualisieren();
}

void Spiel::AbHierWeiterspielen(const Spielprotokoll& protokoll, std::size_t schritt) {
    if (NeuesSpielErlaubt()) {
        AbHierGeben(protokoll, schritt);
    }
}

void Spiel::AbHierGeben(const Spielprotokoll& protokoll, std::size_t schritt) {
    if (protokoll.blattnummer == 0) {
        return;
    }
    Spielprotokoll bis = protokoll;
    bis.zuege.resize(std::min(schritt, bis.zuege.size()));
    bis.abgekuerzt = false;
    if (bis.zuege.empty()) {
        // From the deal the trump is named anew: it may be the choice the
        // human wants to try otherwise.
        bis.trumpf = 0;
    }
    abHier_ = std::move(bis);
    NachspielVorbereiten(*abHier_);
    WiederholungGeben(protokoll.blattnummer, protokoll.vorhand);
    NachspielBeenden();
}

void Spiel::PartieWiederAufnehmen() {
    wiederholung_ = false;
    if (!unterbrechung_) {
        NeuesSpielGeben();
        return;
    }
    Unterbrechung u = std::move(*unterbrechung_);
    unterbrechung_.reset();
    wiederherstellbar_.clear();
    if (u.spiel) {
        // The interrupted game comes back under the back it was dealt with,
        // which a replay may have drawn anew.
        opt.OptRueckseite = u.spiel->optionen.OptRueckseite;
        ProtokollNachspielen(*u.spiel);
        return;
    }
    st.SpielNr = u.spielNr;
    st.Vorhand = u.vorhand;
    st.PartieStatus = u.spielNr == 0 ? PartieZustand::NeuePartie : PartieZustand::Laeuft;
    TitelAktualisieren();
    NeuesSpielGeben();
}

} // namespace tarnolo
