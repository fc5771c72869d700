// Counting finished games and matches in the statistics, and keeping them.

#include "flow/spiel.h"
#include "model/bewertung.h"
#include "model/uebersetzen.h"
#include "model/woerter.h"

namespace tarnolo {

void Spiel::statistikSetzen(StatistikPort* ablage) {
    statistikAblage_ = ablage;
    // Counts are cleared before reading, so a null store, an empty store or a damaged file all
    // leave empty counts.
    statistik_ = {};
    // With a null store, counting stays in memory only, and StatistikAblegen returns at once.
    const auto text = ablage != nullptr ? ablage->holen() : std::nullopt;
    if (!text) {
        return;
    }
    try {
        statistik_ = StatistikLesen(*text);
    } catch (const StatistikFehler& fehler) {
        // Counting starts afresh; the damaged file is kept for a report.
        ablage->beiseitelegen();
        ports_.dialog.meldung(TitelText,
                              Uebersetzen("Meldung", texte::StatistikBeschaedigt) + std::string(fehler.what()),
                              MeldungsArt::Warnung);
        wennBeendetAbbrechen();
    }
}

void Spiel::StatistikLoeschen() {
    StatistikZuruecksetzen(statistik_);
    StatistikAblegen();
}

Zaehlart Spiel::SpielZaehlart() const {
    // A replay counts as Wiederholung even if moves were taken back in it; the takeback kind
    // applies only to games that are not replays.
    if (protokoll_.wiederholung) {
        return Zaehlart::Wiederholung;
    }
    return protokoll_.zurueckgenommen ? Zaehlart::MitZuruecknahme : Zaehlart::Normal;
}

Spielereignis Spiel::SpielereignisBilden(int gewinner, int punkte, const SpielerTabelle& vorher) const {
    Spielereignis e;
    e.art = SpielZaehlart();
    e.staerke = opt.OptStaerke;
    e.skatregeln = opt.OptSkatregeln;
    e.blatt = st.Blattnummer;
    e.spielNr = st.SpielNr;
    e.vorher1 = vorher[1];
    e.vorher2 = vorher[2];
    e.vorhand = st.Vorhand;
    e.trumpf = st.Trumpf;
    e.augen1 = st.Augen[1];
    e.augen2 = st.Augen[2];
    e.gewinner = gewinner;
    // The level is computed only when there is a winner. gewinner 0 gives level 0 without calling
    // GewinnStufe.
    e.stufe = gewinner != 0 ? GewinnStufe(st, gewinner) : 0;
    e.punkte = punkte;
    e.protokoll = ProtokollText(protokoll_);
    return e;
}

void Spiel::SpielZaehlenUndAblegen(const Spielereignis& ereignis) {
    // The store is written only when SpielZaehlen reports that the counts changed.
    if (SpielZaehlen(statistik_, ereignis)) {
        StatistikAblegen();
    }
}

void Spiel::PartieUnentschiedenAblegen(const Spielereignis& ereignis) {
    if (PartieUnentschiedenZaehlen(statistik_, ereignis)) {
        StatistikAblegen();
    }
}

void Spiel::StatistikAblegen() {
    // This returns when there is no store, when the write succeeds, or when a failure was already
    // reported this run.
    if (statistikAblage_ == nullptr || statistikAblage_->ablegen(StatistikText(statistik_)) ||
        statistikfehlerGemeldet_) {
        return;
    }
    // Once per run: the counting goes on in memory.
    statistikfehlerGemeldet_ = true;
    ports_.dialog.meldung(TitelText, Uebersetzen("Meldung", texte::StatistikNichtGespeichert), MeldungsArt::Warnung);
    wennBeendetAbbrechen();
}

} // namespace tarnolo
