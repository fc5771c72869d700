// The end of a game: scoring, the match points, storing the match, the result
// windows, the end of the match and the next deal.

#include "flow/letzterstich.h"
#include "flow/spiel.h"
#include "flow/zeiten.h"
#include "model/bewertung.h"
#include "model/uebersetzen.h"
#include "model/woerter.h"
#include "options/kopplungen.h"
#include "options/optionen.h"

namespace tarnolo {

namespace {

std::string stand(const Spielstand& st) {
    return std::to_string(st.Punkte[1]) + ":" + std::to_string(st.Punkte[2]);
}

/// The deal number as the result windows name it at the end of their text,
/// so that a deal can be asked for again with "Spiel Nr. ...". A table set
/// up without a deal (a position) has no number to name.
std::string BlattnummerZeile(std::uint32_t blatt) {
    if (blatt == 0) {
        return {};
    }
    return std::string(NL2) + Einsetzen(Uebersetzen("Spielende", "Spiel Nr. %1"), {std::to_string(blatt)});
}

} // namespace

void Spiel::SpielEnde() {
    if (st.StichZahl != 16) {
        return;
    }
    if (beobachter_ != nullptr) {
        beobachter_->spielBeendet();
    }
    letztesSpiel_ = protokoll_;
    menueAktiv(Menue::m_spielverlauf, true);
    // From here to the next deal a new match must not start in between (the
    // result windows, the voice and "Game over" all let events through).
    const bool neuesSpielLief = ablauf.NeuesSpielLaeuft;
    ablauf.NeuesSpielLaeuft = true;

    menueAktiv(Menue::m_aufgabe, false);
    SchenkenAktuallisieren();
    ablauf.AutomatikSpiel = false;
    menueAktiv(Menue::m_zuruecknehmen, false);
    menueAktiv(Menue::m_wiederherstellen, false);

    const Wertung wertung = WertungAus(opt);
    const int w = Gewinner(st, wertung);
    const int v = SpielBewerten(st, wertung);
    if (st.Augen[1] < st.Augen[2] && st.Augen[1] <= 30 && (opt.OptSchneider || opt.OptSkatregeln) && opt.OptSprache &&
        !ablauf.TonAus && st.Stiche[2] < 16) {
        StimmeAbspielen("Schneider", true);
    }
    if (wiederholung_) {
        // A replay is shown as any game, and the match stays as it was.
        SpielErgebnisZeigen();
    } else {
        SpielWerten(w, v, wertung);
    }

    menueText(Menue::m_allein_weiterspielen, Uebersetzen("Menue", "&Automatisch weiterspielen "));
    menueAktiv(Menue::m_allein_weiterspielen, false);
    AutomatikKnoepfeAktualisieren();
    menueAktiv(Menue::m_neues_spiel, true);
    AnzeigenEinblenden();

    if (ablauf.DialogErgebnis == ErgebnisKnopf::Nochmal) {
        WiederholungGeben(protokoll_.blattnummer, protokoll_.vorhand);
    } else if (ablauf.DialogErgebnis == ErgebnisKnopf::AbHier && weiterspielenWunsch_) {
        auto [spiel, schritt] = std::move(*weiterspielenWunsch_);
        weiterspielenWunsch_.reset();
        AbHierGeben(spiel, schritt);
    } else if (wiederholung_) {
        PartieWiederAufnehmen();
    } else {
        NeuesSpielGeben();
    }
    ablauf.NeuesSpielLaeuft = neuesSpielLief;
}

void Spiel::SpielWerten(int w, int v, const Wertung& wertung) {
    Spielereignis ereignis = SpielereignisBilden(w, v, st.Punkte);
    if (w == 0) {
        st.Punkte[1] += v;
        st.Punkte[2] += v;
    } else {
        st.Punkte[w] += v;
    }
    const bool partieEnde = st.Punkte[1] >= opt.OptPunkte || st.Punkte[2] >= opt.OptPunkte;
    const bool gleichstand = st.Punkte[1] == st.Punkte[2];
    if (partieEnde && !gleichstand) {
        ereignis.partie = st.Punkte[1] > st.Punkte[2] ? PartieAusgang::Gewonnen : PartieAusgang::Verloren;
    }
    // The statistics first: a crash before the match is stored continues the
    // game, whose second end the statistics recognise and do not count again.
    SpielZaehlenUndAblegen(ereignis);
    // A match won outright is over whatever its window answers: it is stored
    // as ended in one step, so that no crash can bring it back. A tie stays
    // stored until the window tells whether a decision game follows.
    // The kept record goes in the same step: a game counted in the stored
    // match must never come back, nor one be counted twice. A continued
    // record is recognised as counted by its game number, except after a
    // match that ended, which stores no number: its record goes first.
    if (partieEnde && !gleichstand) {
        if (ablage_ != nullptr) {
            ablage_->entfernen();
        }
        PartieStandSpeichern(0, 0, 0);
    } else {
        PartieStandSpeichern(st.Punkte[1], st.Punkte[2], st.SpielNr);
        if (ablage_ != nullptr) {
            ablage_->entfernen();
        }
    }

    if (!partieEnde) {
        SpielErgebnisZeigen();
        PunkteAnzeigen();
    } else {
        LetztesSpielText(st, wertung, v);
        PunkteAnzeigen();
        GameOver();
        EndabrechnungZeigen();
    }

    const bool partieVorbei = partieEnde && ablauf.DialogErgebnis != ErgebnisKnopf::Entscheidungsspiel;
    if (partieVorbei && gleichstand) {
        // A finished match is not to be continued after a restart: the store
        // forgets it before the program may end right below. A crash between
        // the two writes leaves a stored match the statistics know as ended.
        PartieUnentschiedenAblegen(ereignis);
        PartieStandSpeichern(0, 0, 0);
    }
    if (ablauf.DialogErgebnis == ErgebnisKnopf::Beenden) {
        ablauf.BeendenBestaetigt = true;
        BeendenKlick();
    }
    if (partieVorbei) {
        SpiellisteKuerzen(statistik_, 0);
        st.SpielNr = 0;
        TitelAktualisieren();
        st.PartieStatus = PartieZustand::NeuePartie;
        st.Punkte[1] = 0;
        st.Punkte[2] = 0;
        PunkteAnzeigen();
    }
}

void Spiel::SpielverlaufKlick() {
    // A flight in progress would go on under the window; the entry is asked
    // again once it has landed.
    if (!letztesSpiel_ || ablauf.AnimationLaeuft) {
        return;
    }
    const Spielprotokoll spiel = *letztesSpiel_;
    const auto schritt = ports_.dialog.spielverlauf(spiel);
    wennBeendetAbbrechen();
    if (schritt) {
        AbHierWeiterspielen(spiel, *schritt);
    }
}

void Spiel::PartieStandSpeichern(int punkte1, int punkte2, int spielNr) {
    if (PartieSpeichern(ports_.speicher, {punkte1, punkte2, spielNr, st.Vorhand}) || speicherfehlerGemeldet_) {
        return;
    }
    // Once is enough: the game goes on in memory, and the same message after
    // every game would only be in the way.
    speicherfehlerGemeldet_ = true;
    ports_.dialog.meldung(TitelText, Uebersetzen("Meldung", texte::PartieNichtGespeichert), MeldungsArt::Warnung);
    wennBeendetAbbrechen();
}

void Spiel::SpielErgebnisZeigen() {
    if (wiederholung_) {
        st.ErgebnisText += std::string(NL) + Uebersetzen("Meldung", texte::WiederholungZaehltNicht) + NL +
                           Einsetzen(Uebersetzen("Spielende", "Zwischenstand: %1"), {stand(st)});
    } else {
        st.ErgebnisText += NL;
        st.ErgebnisText += Einsetzen(Uebersetzen("Spielende", "Neuer Zwischenstand: %1"), {stand(st)});
    }
    ErgebnisFenster f;
    f.titel = TitelText;
    f.letzterStich = st.AbbruchStich != 0;
    st.AbbruchStich = 16;
    // A table set up without a deal has no cards to deal again.
    f.nochmal = st.Blattnummer != 0;
    f.text = st.ErgebnisText + NL2 + PartieLaengeText(opt.OptPunkte) + "." + BlattnummerZeile(st.Blattnummer);

    const bool menschVorhand = st.Geber == kComputer;
    const bool toene = !ablauf.TonAus && opt.OptTon;
    if (menschVorhand) {
        f.figur = FigurDesErgebnisses(st, WertungAus(opt));
    }
    if (f.figur == Figur::Gewonnen && toene) {
        StimmeAbspielen("Ding2", false);
    } else if (f.figur == Figur::Verloren && toene) {
        StimmeAbspielen("Troet2", false);
    }
    if (f.figur == Figur::Keine && !ablauf.TonAus) {
        Piepsen();
    }
    f.stich = LetzterStichAnzeige(st, opt.SpielerName[2], ablauf.BildKartensatz);
    f.protokoll = letztesSpiel_ ? &*letztesSpiel_ : nullptr;
    f.spielliste = &statistik_.spielliste;
    weiterspielenWunsch_.reset();
    f.weiterspielenAb = [this](const Spielprotokoll& spiel, std::size_t schritt) {
        weiterspielenWunsch_.emplace(spiel, schritt);
    };
    ports_.tisch.ansagen(f.text);
    ablauf.DialogErgebnis = ports_.dialog.spielErgebnis(f);
    wennBeendetAbbrechen();
}

void Spiel::EndabrechnungZeigen() {
    EndabrechnungFenster f;
    f.titel = Einsetzen(Uebersetzen("Spielende", "%1 - Partie beendet"), {TitelText});
    f.letzterStich = st.AbbruchStich != 0;
    st.AbbruchStich = 16;

    const std::string letztesSpiel = st.ErgebnisText;
    const bool toene = !ablauf.TonAus && opt.OptTon;
    if (st.Punkte[1] > st.Punkte[2]) {
        st.ErgebnisText = Einsetzen(
            Uebersetzen("Spielende", "Gratulation!\nDiese Partie hast Du gewonnen!\nEndstand: %1"), {stand(st)});
        f.bildTag = PartieAusgang::Gewonnen;
        if (toene) {
            StimmeAbspielen("Ding1", false);
        }
    } else if (st.Punkte[1] == st.Punkte[2]) {
        st.ErgebnisText = Uebersetzen(
            "Spielende", "Diese Partie würde unentschieden enden!\nWie wär's mit einem Entscheidungsspiel?");
        f.bildTag = PartieAusgang::Unentschieden;
        f.entscheidungsspiel = true;
        if (!ablauf.TonAus) {
            Piepsen();
        }
    } else {
        st.ErgebnisText =
            Einsetzen(Uebersetzen("Spielende", "Diese Partie hast Du verloren!\n\nEndstand: %1"), {stand(st)});
        f.bildTag = PartieAusgang::Verloren;
        if (toene) {
            StimmeAbspielen("Troet1", false);
        }
    }
    f.text = st.ErgebnisText + NL2 + letztesSpiel + BlattnummerZeile(st.Blattnummer);
    f.stich = LetzterStichAnzeige(st, opt.SpielerName[2], ablauf.BildKartensatz);
    f.spielliste = &statistik_.spielliste;
    ports_.tisch.ansagen(f.text);
    ablauf.DialogErgebnis = ports_.dialog.endabrechnung(f);
    wennBeendetAbbrechen();
}

void Spiel::GameOver() {
    ablauf.AnimationLaeuft = true;
    ports_.tisch.ablageSichtbar(1, false);
    ports_.tisch.ablageSichtbar(2, false);
    ports_.tisch.ereignisseVerarbeiten();
    if (opt.OptAnimation) {
        for (int groesse = 2; groesse <= 48; ++groesse) {
            ports_.tisch.gameOverText(groesse);
            ports_.tisch.ereignisseVerarbeiten();
            wennBeendetAbbrechen();
        }
    } else {
        ports_.tisch.gameOverText(48);
    }
    Warten(zeiten::kGameOver);
    ports_.tisch.gameOverText(0);
    ports_.tisch.ablageSichtbar(1, true);
    ports_.tisch.ablageSichtbar(2, true);
    ablauf.AnimationLaeuft = false;
}

} // namespace tarnolo
