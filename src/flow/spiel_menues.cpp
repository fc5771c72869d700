// The flow's side of the menu entries and symbols, waiting, sound rules and
// the failure report of the computer's card choice.

#include "flow/spiel.h"
#include "flow/zeiten.h"
#include "model/uebersetzen.h"

namespace tarnolo {

// Builds only the local copies of the menu entries and toolbar symbols. Nothing is sent to the
// table here: the table receives an entry only through menueSenden or symbolSetzen. It also gives
// computer_ this object, even though this object is still being constructed.
Spiel::Spiel(Spielstand& stand, Optionen& optionen, const Ports& ports, Zufall& zufall)
    : st(stand), opt(optionen), ports_(ports), zufall_(zufall), blattQuelle_(zufall.roh()),
      computer_(stand, optionen, zufall, *this) {
    // setze writes an entry straight into menues_, indexed by the enum's value, and sends nothing.
    // The later changes go through menueAktiv, menueSichtbar and menueText, which store the change
    // and then send the entry.
    auto setze = [this](Menue m, bool aktiv, bool sichtbar, const std::string& text) {
        menues_[static_cast<std::size_t>(m)] = {aktiv, sichtbar, text};
    };
    // Entries that start disabled stay so until the flow enables them with menueAktiv: the abort,
    // automatic play, tip, history, undo, redo and replay entries.
    setze(Menue::m_aufgabe, false, true, Uebersetzen("Menue", "Spiel &abkürzen"));
    setze(Menue::m_neues_spiel, true, true, Uebersetzen("Menue", "&Neue Partie beginnen"));
    // The show-cards entry starts enabled but hidden; Programmfehler is what makes it visible.
    setze(Menue::m_karten_zeigen, true, false, Uebersetzen("Menue", "&Karten zeigen"));
    setze(Menue::m_einstellungen, true, true, Uebersetzen("Menue", "&Optionen..."));
    setze(Menue::m_ton, true, true, Uebersetzen("Menue", "&Ton aus"));
    setze(Menue::m_tarnolo_beenden, true, true, Uebersetzen("Menue", "Tarnolo &beenden"));
    setze(Menue::m_letzter_stich, true, true, Uebersetzen("Menue", "&Letzter Stich"));
    setze(Menue::m_allein_weiterspielen, false, true, Uebersetzen("Menue", "&Automatisch weiterspielen "));
    setze(Menue::m_tip, false, true, Uebersetzen("Menue", "&Karte vorschlagen lassen"));
    setze(Menue::m_spielverlauf, false, true, Uebersetzen("Menue", "Spielver&lauf..."));
    setze(Menue::m_zuruecknehmen, false, true, Uebersetzen("Menue", "&Zurücknehmen"));
    setze(Menue::m_wiederherstellen, false, true, Uebersetzen("Menue", "&Wiederherstellen"));
    // Replaying the same cards starts disabled. Enabling Neue Partie turns it on only once
    // protokoll_ holds a deal number.
    setze(Menue::m_nochmal, false, true, Uebersetzen("Menue", "&Nochmal mit diesen Karten"));
    setze(Menue::m_spiel_nr, true, true, Uebersetzen("Menue", "Spiel &Nr. ..."));

    // The sound and options symbols follow no menu entry, so they get their picture 1 and active
    // state directly. Later, TonKnopfAktuallisieren changes only the sound symbol's picture and
    // tooltip.
    symbole_[SymbolTon] = {1, true, Uebersetzen("Menue", "Ton (eingeschaltet)")};
    symbole_[SymbolOptionen] = {1, true, Uebersetzen("Menue", "Optionen")};
    // These symbols get only their tooltip here; picture and state come from folgen below, or from
    // the explicit Stop settings.
    symbole_[SymbolStop].tooltip = Uebersetzen("Menue", "Alleinspiel abbrechen");
    symbole_[SymbolAuto].tooltip = Uebersetzen("Menue", "Automatisch spielen");
    symbole_[SymbolLetzterStich].tooltip = Uebersetzen("Menue", "Letzter Stich");
    symbole_[SymbolTip].tooltip = Uebersetzen("Menue", "Kartenvorschlag");
    symbole_[SymbolSchenken].tooltip = Uebersetzen("Menue", "Rest schenken");
    // Every symbol looks as its command is from the start: a symbol that
    // looked available while its entry was not would take clicks that do
    // nothing.
    const auto folgen = [this](int index, Menue m) {
        // The mapping is the same one the *Aktualisieren methods use: picture 1 and usable when
        // the entry is enabled, picture 0 and unusable otherwise. For example, m_tip starts
        // disabled, so SymbolTip starts with picture 0 and inactive.
        symbole_[static_cast<std::size_t>(index)].aktiv = menueEintrag(m).aktiv;
        symbole_[static_cast<std::size_t>(index)].bild = menueEintrag(m).aktiv ? 1 : 0;
    };
    folgen(SymbolLetzterStich, Menue::m_letzter_stich);
    folgen(SymbolTip, Menue::m_tip);
    // The give-away symbol follows the abort entry, not an entry of its own.
    folgen(SymbolSchenken, Menue::m_aufgabe);
    // Stop has no entry of its own; it starts off, as AutomatikKnoepfeAktualisieren would set it
    // while its entry is disabled.
    symbole_[SymbolStop].bild = 0;
    symbole_[SymbolStop].aktiv = false;
    folgen(SymbolAuto, Menue::m_allein_weiterspielen);
}

// The whole stored entry is sent each time, so the table's copy always matches menues_ after any
// one change.
void Spiel::menueSenden(Menue m) {
    ports_.tisch.menue(m, menueEintrag(m));
}

void Spiel::menueAktiv(Menue m, bool aktiv) {
    menues_[static_cast<std::size_t>(m)].aktiv = aktiv;
    menueSenden(m);
    // Both replay commands deal a game, as a new match does: they are
    // offered exactly when it is (the same cards once there are cards).
    if (m == Menue::m_neues_spiel) {
        // The recursion ends at depth one, because neither dependent entry is m_neues_spiel. For
        // example, enabling Neue Partie while protokoll_.blattnummer is 0 leaves replay disabled;
        // disabling it disables both dependents whatever the number.
        menueAktiv(Menue::m_nochmal, aktiv && protokoll_.blattnummer != 0);
        menueAktiv(Menue::m_spiel_nr, aktiv);
    }
}

void Spiel::menueSichtbar(Menue m, bool sichtbar) {
    menues_[static_cast<std::size_t>(m)].sichtbar = sichtbar;
    menueSenden(m);
}

void Spiel::menueText(Menue m, const std::string& text) {
    menues_[static_cast<std::size_t>(m)].text = text;
    menueSenden(m);
}

// The stored tooltip is kept; only the picture and the state change before the entry is sent.
void Spiel::symbolSetzen(int index, int bild, bool aktiv) {
    auto& eintrag = symbole_[static_cast<std::size_t>(index)];
    eintrag.bild = bild;
    eintrag.aktiv = aktiv;
    ports_.tisch.symbol(index, eintrag);
}

// menueAktiv never touches symbols. After enabling or disabling the tip entry, this must be
// called, or the symbol keeps its old look.
void Spiel::TipKnopfAktuallisieren() {
    const bool aktiv = menueEintrag(Menue::m_tip).aktiv;
    symbolSetzen(SymbolTip, aktiv ? 1 : 0, aktiv);
}

// This is the give-away symbol's counterpart of the tip update, reading the abort entry.
void Spiel::SchenkenAktuallisieren() {
    const bool aktiv = menueEintrag(Menue::m_aufgabe).aktiv;
    symbolSetzen(SymbolSchenken, aktiv ? 1 : 0, aktiv);
}

// Same rule for the last-trick symbol and its entry.
void Spiel::LetzterStichKnopfAktualisieren() {
    const bool aktiv = menueEintrag(Menue::m_letzter_stich).aktiv;
    symbolSetzen(SymbolLetzterStich, aktiv ? 1 : 0, aktiv);
}

// Uebersetzen("Menue", "Automatisch spielen") is offered while the entry is and automatic play is
// off, Uebersetzen("Menue", "Alleinspiel abbrechen") while the entry is and automatic play runs;
// while the entry is disabled (a deal, a game's end) neither looks available.
void Spiel::AutomatikKnoepfeAktualisieren() {
    const bool frei = menueEintrag(Menue::m_allein_weiterspielen).aktiv;
    const bool start = frei && !ablauf.AutomatikSpiel;
    const bool stop = frei && ablauf.AutomatikSpiel;
    // Both symbols are sent on every call, so one call after any change to the entry or to
    // ablauf.AutomatikSpiel brings both up to date.
    symbolSetzen(SymbolAuto, start ? 1 : 0, start);
    symbolSetzen(SymbolStop, stop ? 1 : 0, stop);
}

// Only the picture and tooltip follow ablauf.TonAus: picture 0 when muted, 1 otherwise. The
// symbol's active state stays as it was set.
void Spiel::TonKnopfAktuallisieren() {
    auto& eintrag = symbole_[SymbolTon];
    eintrag.bild = ablauf.TonAus ? 0 : 1;
    eintrag.tooltip =
        ablauf.TonAus ? Uebersetzen("Menue", "Ton (ausgeschaltet)") : Uebersetzen("Menue", "Ton (eingeschaltet)");
    ports_.tisch.symbol(SymbolTon, eintrag);
}

void Spiel::TonKlick() {
    ablauf.TonAus = !ablauf.TonAus;
    // After the toggle, the menu text names the action the next click performs: muted shows the
    // text for turning sound on, and vice versa.
    menueText(Menue::m_ton, ablauf.TonAus ? Uebersetzen("Menue", "&Ton an") : Uebersetzen("Menue", "&Ton aus"));
    TonKnopfAktuallisieren();
}

void Spiel::StimmeAbspielen(const std::string& name, bool abwarten) {
    // The voice plays only when sound is not muted and the speech option is on. Otherwise it
    // returns before the port is reached, so no wait happens either.
    if (ablauf.TonAus || !opt.OptSprache) {
        return;
    }
    ports_.klang.abspielen(name, abwarten);
    // After a sound that is waited for, the end check runs, so an ending program unwinds here
    // rather than going on with the flow.
    if (abwarten) {
        wennBeendetAbbrechen();
    }
}

void Spiel::TrumpfSprechen(int trumpf) {
    if (trumpf == kGrand) {
        // For grand, one of two voice names is chosen at random through zufall_.zahl(2).
        StimmeAbspielen(zufall_.zahl(2) == 1 ? "Grand" : "Buben", false);
    } else {
        // With card set 2, the index moves 5 places further into StimmNamen: trumpf 1 plays
        // StimmNamen[6] instead of StimmNamen[1].
        StimmeAbspielen(StimmNamen[opt.OptKartensatz == 2 ? trumpf + 5 : trumpf], false);
    }
}

void Spiel::Piepsen() {
    ports_.klang.piepsen();
}

void Spiel::Warten(double sekunden) {
    // A game being continued replays its moves at once.
    if (nachspiel_ != nullptr) {
        return;
    }
    // After the wait, the end check throws ProgrammEndet if the table reports the program ending.
    ports_.uhr.warten(sekunden);
    wennBeendetAbbrechen();
}

// This is skipped during a replay like Warten, but no end check follows it. For example, schritte
// 3 waits 3 * kKurzWartenSchritt.
void Spiel::KurzWarten(int schritte) {
    if (nachspiel_ != nullptr) {
        return;
    }
    ports_.uhr.kurzWarten(schritte * zeiten::kKurzWartenSchritt);
}

// The throw unwinds the flow out of however deep the current call is. Callers run this right after
// each dialog, sound or wait.
void Spiel::wennBeendetAbbrechen() const {
    if (ports_.tisch.programmEndet()) {
        throw ProgrammEndet{};
    }
}

// The message joins Programmfehler1, the number and Programmfehler2. After it, the show-cards
// entry is made visible; it started enabled but hidden.
void Spiel::Programmfehler(int nummer) {
    Piepsen();
    ports_.dialog.meldung(Uebersetzen("Meldung", "Programmfehler!"),
                          Uebersetzen("Meldung", texte::Programmfehler1) + std::to_string(nummer) +
                              Uebersetzen("Meldung", texte::Programmfehler2),
                          MeldungsArt::Information);
    menueSichtbar(Menue::m_karten_zeigen, true);
}

namespace texte {

const char* const Konsistenzfehler =
    TARNOLO_TEXT("Meldung", "Fehler in Tarnolo\n\n"
                            "In Tarnolo ist eine Fehlbedienung aufgetreten!\n"
                            "Sie können\n"
                            "das Spiel fortsetzen.\n"
                            "\n"
                            "Wir (die Autoren) bitten Sie jedoch, uns über diesen Fehler\n"
                            "sofort zu verständigen. Je eher wir von diesen Fehler erfahren,\n"
                            "desto schneller können wir ihn beseitigen.\n"
                            "Fügen Sie Ihrer Nachricht bitte ein Bildschirmfoto der momentanen\n"
                            "Spielsituation bei.\n"
                            "Bitte klicken Sie anschließend auf den nunmehr im Menü >Spiel<\n"
                            "neu hinzugekommenen Menüpunkt >Alle Karten...<.   Es erscheint\n"
                            "dann eine Box, die Ihnen alle derzeit noch im Spiel befindlichen Karten\n"
                            "zeigen wird. Bitte schießen Sie auch hiervon ein Bildschirmfoto.\n"
                            "Nach Beseitigung des Fehlers werden wir Ihnen ein kostenloses Update\n"
                            "zukommen lassen.\n"
                            "Für Ihre Mühe bedanken wir uns!");

const char* const PartieNichtGespeichert = TARNOLO_TEXT("Meldung", "Die Partie konnte nicht gespeichert werden.\n"
                                                                   "Du kannst weiterspielen, doch nach einem Neustart\n"
                                                                   "lässt sie sich nicht fortsetzen.");

const char* const SpielNichtGesichert =
    TARNOLO_TEXT("Meldung", "Das laufende Spiel konnte nicht gesichert werden.\n"
                            "Du kannst weiterspielen, doch wenn Tarnolo jetzt endet,\n"
                            "beginnt dieses Spiel beim nächsten Mal neu.");

const char* const SpielNichtFortsetzbar =
    TARNOLO_TEXT("Meldung", "Das unterbrochene Spiel lässt sich nicht fortsetzen:\n");

// The two texts below write the highest number out literally. If kHoechsteBlattnummer changes,
// compilation stops here until they are checked.
static_assert(kHoechsteBlattnummer == 999'999'999, "the texts below name the highest deal number");

const char* const BlattnummerFrage = TARNOLO_TEXT("Meldung", "Welches Spiel möchtest Du spielen?\n"
                                                             "Gib seine Nummer ein (1 bis 999999999):");

const char* const KeineBlattnummer = TARNOLO_TEXT("Meldung", "Das ist keine Spielnummer.\n"
                                                             "Bitte gib eine ganze Zahl von 1 bis 999999999 ein.");

const char* const WiederholungZaehltNicht =
    TARNOLO_TEXT("Meldung", "Dieses Spiel war eine Wiederholung:\n"
                            "Es zählt weder für die Partie noch für die Statistik.");

const char* const StatistikNichtGespeichert =
    TARNOLO_TEXT("Meldung", "Die Statistik konnte nicht gespeichert werden.\n"
                            "Du kannst weiterspielen, doch die Spiele dieser Sitzung\n"
                            "fehlen nach einem Neustart in der Statistik.");

const char* const StatistikBeschaedigt = TARNOLO_TEXT("Meldung", "Die gespeicherte Statistik ist beschädigt.\n"
                                                                 "Die Zählung beginnt von vorn; die beschädigte Datei\n"
                                                                 "wurde daneben aufbewahrt.\n");

// Programmfehler1 and Programmfehler2 are the halves placed around the error number in
// Programmfehler.
const char* const Programmfehler1 = TARNOLO_TEXT("Meldung", "In Tarnolo ist ein Fehler (Nr. ");

const char* const Programmfehler2 =
    TARNOLO_TEXT("Meldung", ") aufgetreten!\n"
                            "Ich werde diesen Fehler nun selbstständig beheben und Sie\n"
                            "werden das Spiel fortsetzen können.\n\n"
                            "Wir (die Autoren) bitten Sie jedoch, uns über diesen Fehler\n"
                            "sofort zu verständigen. Je eher wir von diesen Fehler erfahren,\n"
                            "desto schneller können wir ihn beseitigen.\n"
                            "Fügen Sie Ihrer Nachricht bitte ein Bildschirmfoto der momentanen\n"
                            "Spielsituation bei.\n"
                            "Bitte klicken Sie anschließend auf den nunmehr im Menü >Spiel<\n"
                            "neu hinzugekommenen Menüpunkt >Alle Karten...<.   Es erscheint\n"
                            "dann eine Box, die Ihnen alle derzeit noch im Spiel befindlichen Karten\n"
                            "zeigen wird. Bitte schießen Sie auch hiervon ein Bildschirmfoto.\n"
                            "Nach Beseitigung des Fehlers werden wir Ihnen ein kostenloses Update\n"
                            "zukommen lassen.\n"
                            "Für Ihre Mühe bedanken wir uns!");

} // namespace texte

} // namespace tarnolo
