// Keeping the running game: its record is written after the deal, the trump
// choice and every card, and removed in the step that stores the finished
// game in the match. Continuing deals the record's number again and replays
// its moves before the player takes over.

#include "flow/spiel.h"
#include "model/uebersetzen.h"
#include "model/woerter.h"

#include <array>
#include <string_view>

namespace tarnolo {

namespace {

/// The options that shape a game: a continued game is played under the ones
/// it was dealt with. The others (sound, flights, the start screen) are the
/// player's preferences of today.
constexpr std::array<std::string_view, 12> kSpielOptionen = {"Spieler1",  "Spieler2", "Staerke",    "Punkte",
                                                             "Schneider", "Schwarz",  "Remis",      "Skatregeln",
                                                             "SoPuGrand", "Grand",    "Kartensatz", "Rueckseite"};

void spielOptionenUebernehmen(Optionen& opt, const Optionen& aus) {
    for (const std::string_view schluessel : kSpielOptionen) {
        const Option& option = *OptionZuSchluessel(schluessel);
        OptionLesen(opt, option, OptionAlsText(aus, option));
    }
}

} // namespace

void Spiel::ProtokollBeginnen() {
    protokoll_ = {};
    protokoll_.blattnummer = st.Blattnummer;
    protokoll_.spielNr = st.SpielNr;
    protokoll_.punkte1 = st.Punkte[1];
    protokoll_.punkte2 = st.Punkte[2];
    protokoll_.vorhand = st.Vorhand;
    // A continued game keeps the record it was dealt with, to the byte.
    protokoll_.optionen = nachspiel_ != nullptr ? nachspiel_->optionen : opt;
    protokoll_.karten = st.KartenWert;
    protokoll_.wiederholung = wiederholung_;
    protokoll_.zurueckgenommen = nachspiel_ != nullptr && nachspiel_->zurueckgenommen;
    ProtokollAblegen();
}

Herkunft Spiel::ZugHerkunft(int slot) const {
    if (nachspiel_ != nullptr) {
        return nachspielHerkunft_;
    }
    if (st.SpielerAmZug == kComputer) {
        return Herkunft::Computer;
    }
    if (ablauf.AutomatikSpiel) {
        return Herkunft::Automatik;
    }
    return slot == tipSlot_ ? Herkunft::Tip : Herkunft::Mensch;
}

void Spiel::ProtokollAblegen() {
    // While a kept game is replayed the record on disk is ahead of the table.
    // A replay is not kept: it counts for nothing, and the place holds the
    // match's game that it interrupted, if any, to go on with after a restart.
    if (ablage_ == nullptr || nachspiel_ != nullptr || protokoll_.blattnummer == 0 || protokoll_.wiederholung) {
        return;
    }
    if (ablage_->ablegen(ProtokollText(protokoll_)) || ablagefehlerGemeldet_) {
        return;
    }
    // Once per run: the game goes on, and the same message after every card
    // would only be in the way.
    ablagefehlerGemeldet_ = true;
    ports_.dialog.meldung(TitelText, Uebersetzen("Meldung", texte::SpielNichtGesichert), MeldungsArt::Warnung);
    wennBeendetAbbrechen();
}

std::optional<Spielprotokoll> Spiel::FortsetzbaresSpiel() const {
    const auto text = ablage_ != nullptr ? ablage_->holen() : std::nullopt;
    if (!text) {
        return std::nullopt;
    }
    try {
        Spielprotokoll p = ProtokollLesen(*text);
        // A game the stored match counts already has ended.
        if (PartieLesen(ports_.speicher).spielNr >= p.spielNr) {
            return std::nullopt;
        }
        return p;
    } catch (const ProtokollFehler&) {
        return std::nullopt;
    }
}

bool Spiel::LaufendesSpielFortsetzen() {
    const auto text = ablage_ != nullptr ? ablage_->holen() : std::nullopt;
    if (!text) {
        return false;
    }
    Spielprotokoll p;
    try {
        p = ProtokollLesen(*text);
    } catch (const ProtokollFehler& fehler) {
        ablage_->beiseitelegen();
        ports_.dialog.meldung(TitelText,
                              Uebersetzen("Meldung", texte::SpielNichtFortsetzbar) + std::string(fehler.what()),
                              MeldungsArt::Warnung);
        wennBeendetAbbrechen();
        return false;
    }
    if (PartieLesen(ports_.speicher).spielNr >= p.spielNr) {
        // Stored with the match already: the game has ended and counted.
        ablage_->entfernen();
        return false;
    }
    spielOptionenUebernehmen(opt, p.optionen);
    ports_.tisch.namenAnzeigen(opt.SpielerName[1], opt.SpielerName[2]);
    wiederholung_ = p.wiederholung;
    wiederherstellbar_.clear();
    ProtokollNachspielen(p);
    return true;
}

void Spiel::ProtokollNachspielen(const Spielprotokoll& p) {
    const bool neuesSpielLief = ablauf.NeuesSpielLaeuft;
    ablauf.NeuesSpielLaeuft = true;
    PartieTischVorbereiten(p.punkte1, p.punkte2, p.spielNr - 1);
    SpiellisteKuerzen(statistik_, p.spielNr - 1);
    NachspielVorbereiten(p);
    BlattGeben(p.blattnummer, p.vorhand);
    NachspielBeenden();
    ablauf.NeuesSpielLaeuft = neuesSpielLief;
    ZuruecknehmenAktualisieren();
}

void Spiel::BlattGeben(std::uint32_t blatt, int vorhand) {
    st.Vorhand = vorhand;
    ports_.tisch.RahmePanel(vorhand);
    ablauf.PartieFortsetzen = true;
    ablauf.VorgegebeneBlattnummer = blatt;
    TitelAktualisieren();
    NeuesSpielGeben();
    st.PartieStatus = PartieZustand::Laeuft;
    ablauf.PartieFortsetzen = false;
}

void Spiel::NachspielVorbereiten(const Spielprotokoll& p) {
    nachspiel_ = &p;
    nachspielAnimation_ = opt.OptAnimation;
    nachspielTonAus_ = ablauf.TonAus;
    opt.OptAnimation = false;
    ablauf.TonAus = true;
}

void Spiel::ZuegeNachspielen() {
    if (nachspiel_ == nullptr) {
        return;
    }
    const Spielprotokoll& p = *nachspiel_;
    for (std::size_t i = 0; i < p.zuege.size(); ++i) {
        // The move that ends the game is played as the player saw it: the
        // game's end, its sounds and its windows come as they would have.
        if (i + 1 == p.zuege.size() && ProtokollBeendet(p) && !p.abgekuerzt) {
            NachspielBeenden();
        }
        nachspielHerkunft_ = p.zuege[i].herkunft;
        KarteAusspielen(p.zuege[i].slot);
    }
    const bool abkuerzen = p.abgekuerzt;
    NachspielBeenden();
    if (abkuerzen) {
        SpielAbkuerzen();
    }
}

void Spiel::NachspielBeenden() {
    if (nachspiel_ == nullptr) {
        return;
    }
    nachspiel_ = nullptr;
    opt.OptAnimation = nachspielAnimation_;
    ablauf.TonAus = nachspielTonAus_;
    ProtokollAblegen();
}

} // namespace tarnolo
