#pragma once
// The ports through which the game flow reaches the outside world: the main
// window (table), the dialogs, sound and the clock; the settings store's port
// belongs to the options. The view implements them with Qt; tests replace
// them with a recording fake.

#include "flow/spielliste.h"
#include "layout/geometrie.h"
#include "model/bewertung.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace tarnolo {

struct Spielprotokoll;

struct Optionen;

/// What a card control shows.
struct Bild {
    enum class Art { Leer, Rueckseite, Karte };
    Art art = Art::Leer;
    int wert = 0; ///< card value for Art::Karte, back number 1..8 for Art::Rueckseite

    static Bild leer() { return {}; }
    static Bild rueckseite(int nummer) { return {Art::Rueckseite, nummer}; }
    static Bild karte(int wert) { return {Art::Karte, wert}; }
    bool operator==(const Bild&) const = default;
};

/// The menu entries the flow changes, by their window names.
enum class Menue {
    m_aufgabe,
    m_neues_spiel,
    m_karten_zeigen,
    m_einstellungen,
    m_ton,
    m_tarnolo_beenden,
    m_letzter_stich,
    m_allein_weiterspielen,
    m_tip,
    m_spielverlauf,
    m_zuruecknehmen,
    m_wiederherstellen,
    m_nochmal,
    m_spiel_nr,
    Anzahl
};

/// The seven symbols of the status bar, by their index.
enum Symbol : int {
    SymbolTon = 0,
    SymbolOptionen = 1,
    SymbolStop = 2,
    SymbolAuto = 3,
    SymbolLetzterStich = 4,
    SymbolTip = 5,
    SymbolSchenken = 6,
    SymbolAnzahl = 7
};

struct MenueEintrag {
    bool aktiv = true;
    bool sichtbar = true;
    std::string text;
    bool operator==(const MenueEintrag&) const = default;
};

struct SymbolEintrag {
    int bild = 0; ///< 0 the inactive picture, 1 the active one
    bool aktiv = true;
    std::string tooltip;
    bool operator==(const SymbolEintrag&) const = default;
};

enum class Cursor { Normal, Sanduhr, PfeilSanduhr };

/// Everything on the main window that the game flow touches.
class TischPort {
public:
    virtual ~TischPort() = default;

    // The 32 slot controls `karten(s)`.
    virtual void karteBild(int slot, const Bild& bild) = 0;
    virtual void karteSichtbar(int slot, bool sichtbar) = 0;
    virtual void karteFreigeben(int slot, bool frei) = 0;
    virtual Punkt slotPosition(int slot) const = 0;

    // The played-card places `ausgespielte_karte(p)`.
    virtual void ablageBild(int spieler, const Bild& bild) = 0;
    virtual void ablageSichtbar(int spieler, bool sichtbar) = 0;
    virtual Punkt ablagePosition(int spieler) const = 0;

    /// Loads the card faces of the card set (1 French, 2 German) into the face
    /// store; returns the set actually loaded, which differs when only the
    /// other set is installed.
    virtual int kartenbilderLaden(int kartensatz) = 0;

    /// Pack pictures while dealing: 1 the full pack, 2 the remaining pack.
    virtual void packZeigen(int pack, int spieler, bool sichtbar) = 0;

    /// The flying card `Wanderkarte`: shown with the picture at each point in
    /// turn, one point per display frame, window events processed in between.
    /// It stays visible at the last point until hidden.
    virtual void fliegen(const Bild& bild, const std::vector<Punkt>& punkte) = 0;
    virtual void wanderkarteVerstecken() = 0;

    // Name panels.
    virtual void RahmePanel(int spieler) = 0;
    virtual void augenAnzeigen(int spieler, const std::string& text, bool sichtbar) = 0;
    virtual void punkteAnzeigen(int spieler, const std::string& text) = 0;
    virtual void punkteTooltip(const std::string& text) = 0;
    virtual void namenAnzeigen(const std::string& name1, const std::string& name2) = 0;
    virtual void anzeigenEinblenden(bool augenSichtbar) = 0;
    virtual bool anzeigenSichtbar() const = 0;

    /// Trump symbol on the table and on the forehand's panel: picture index
    /// `trumpffarbe(i)` (1..10), 0 clears the table indicator and both panels.
    virtual void trumpfSymbol(int bildIndex, int vorhand, const std::string& tooltip) = 0;

    virtual void titel(const std::string& text) = 0;
    virtual void menue(Menue m, const MenueEintrag& eintrag) = 0;
    virtual void symbol(int index, const SymbolEintrag& eintrag) = 0;
    /// A card of the table was clicked, by mouse or by key, whether or not
    /// the click plays it.
    virtual void tischKarteAngeklickt() = 0;
    virtual void cursor(Cursor c) = 0;

    /// The tip frame `tiprahmen`: visible around the rectangle, or hidden.
    virtual void tipRahmen(const Rechteck& r, bool sichtbar) = 0;

    /// Lays the table out again for the window's size, as the options now
    /// say (the cards may grow with the window or keep their size).
    virtual void TischAnordnen() = 0;

    /// The big "Game over" label: text size in points; 0 hides it.
    virtual void gameOverText(int schriftgroesse) = 0;

    // Screen readers; nothing of this shows on the screen.
    /// Says what just happened on the table (a card played, the trick's
    /// winner, the trump, the result).
    virtual void ansagen(const std::string& text) = 0;
    /// The frame stands on pile 1..16: a screen reader follows the pile's top
    /// card in `slot`, or the empty pile when `slot` is 0.
    virtual void vorleseFokus(int stapel, int slot) = 0;

    virtual void ereignisseVerarbeiten() = 0;
    virtual bool istMinimiert() const = 0;
    /// True once the program is ending: the flow must unwind.
    virtual bool programmEndet() const = 0;
    /// Ends the program: every window closes, nothing more is saved.
    virtual void beenden() = 0;
};

enum class MeldungsArt { Information, Warnung, Fehler };

/// What the last-trick window shows.
struct LetzterStichFenster {
    std::string titel;
    Bild links;
    Bild rechts;
    std::string nameLinks;
    std::string nameRechts;
    std::string info;
    std::string karteLinks{};  ///< the left card's name, for screen readers
    std::string karteRechts{}; ///< the right card's name
};

/// What the game result window shows; decided by the flow, which also plays
/// its sound and beep before showing it.
struct ErgebnisFenster {
    std::string titel;
    std::string text;
    Figur figur = Figur::Keine;
    bool letzterStich = true;  ///< the "&Letzter Stich" button is offered
    LetzterStichFenster stich; ///< shown by "&Letzter Stich" while the window stays open
    /// The finished game's record, offered for review by "Spiel&verlauf"
    /// while the window stays open; none: no such button.
    const Spielprotokoll* protokoll = nullptr;
    bool nochmal = true; ///< the "&Nochmal mit diesen Karten" button is offered
    /// The match's score sheet, shown by "&Spielliste" while the window
    /// stays open; the flow keeps it.
    const Spielliste* spielliste = nullptr;
    /// Takes the game and the review step from which the human chose to play
    /// on, just before the window closes with ErgebnisKnopf::AbHier; none:
    /// the reviews offer no such button.
    std::function<void(const Spielprotokoll&, std::size_t)> weiterspielenAb{};
};

/// The match's outcome for the human, as the match result window animates it.
enum class PartieAusgang { Gewonnen = 1, Unentschieden = 2, Verloren = 3 };

/// What the match result window shows; decided by the flow.
struct EndabrechnungFenster {
    std::string titel;
    std::string text;
    PartieAusgang bildTag = PartieAusgang::Gewonnen; ///< which animation runs
    bool letzterStich = true;                        ///< false: "&Beenden" takes the place of "&Letzter Stich"
    bool entscheidungsspiel = false;
    LetzterStichFenster stich; ///< shown by "&Letzter Stich" while the window stays open
    /// The match's score sheet, shown by "&Spielliste" while the window
    /// stays open; the flow keeps it.
    const Spielliste* spielliste = nullptr;
};

/// What the trump announcement box shows.
struct TrumpfBox {
    std::string titel;
    std::string text;
    int bildIndex = 0;           ///< trumpffarbe(i)
    bool schliesstSelbst = true; ///< closes after 1500 ms unless "OK" is wanted
    std::string bildName{};      ///< what the symbol shows: the suit's name, or "Grand"
};

/// The button that closed a result window (DialogErgebnis).
enum class ErgebnisKnopf {
    Keiner = 0,              ///< no result window has closed yet
    Fortsetzen = 1,          ///< "&Partie fortsetzen"
    Beenden = 2,             ///< "&Beenden", the quit question answered Yes
    NeuePartie = 3,          ///< "&Neue Partie" (or the last trick was viewed)
    NichtBeendet = 5,        ///< "&Beenden", the quit question answered No
    Entscheidungsspiel = 99, ///< "&Entscheidungs-spiel"
    Nochmal = 100,           ///< "&Nochmal mit diesen Karten"
    AbHier = 101,            ///< "&Ab hier weiterspielen" in a review opened from the window
};

/// The choice of the start screen (StartWahl).
enum class StartKnopf {
    Keiner = 0,         ///< the window was closed with its close box: the program ends
    NeuePartie = 1,     ///< "&Neue Partie"
    OptionenZuerst = 2, ///< "&Optionen", then a new match
    Fortsetzen = 3,     ///< "&Fortsetzen": the stored match
};

/// Modal windows and message boxes.
class DialogPort {
public:
    virtual ~DialogPort() = default;
    virtual void meldung(const std::string& titel, const std::string& text, MeldungsArt art) = 0;
    /// A Yes/No question; true for Yes.
    virtual bool frage(const std::string& titel, const std::string& text) = 0;
    /// The human's trump choice window; returns 1..5.
    virtual int trumpfWahl() = 0;
    virtual void trumpfBox(const TrumpfBox& box) = 0;
    /// Both result windows return the button that closed them ("&Beenden"
    /// only once the quit question was answered Yes; No keeps the window
    /// open). "&Letzter Stich" shows `fenster.stich` as the last-trick window
    /// does, while the result window stays open.
    virtual ErgebnisKnopf spielErgebnis(const ErgebnisFenster& fenster) = 0;
    virtual ErgebnisKnopf endabrechnung(const EndabrechnungFenster& fenster) = 0;
    virtual void letzterStich(const LetzterStichFenster& fenster) = 0;
    /// The options dialog. It shows the options of `opt`; closed by "OK"
    /// after a change it copies its controls back into `opt` and answers
    /// true. Any other way of closing leaves `opt` as it was and answers
    /// false.
    virtual bool optionen(Optionen& opt) = 0;
    /// The review of a finished game, with the Meister's analysis on request.
    /// Returns the step from which the human chose to play on ("&Ab hier
    /// weiterspielen"); nothing when he just closed it.
    virtual std::optional<std::size_t> spielverlauf(const Spielprotokoll& protokoll) = 0;
    /// Asks `frage` for a deal number, the field holding `vorgabe`; the text
    /// typed, or nothing when the question was cancelled.
    virtual std::optional<std::string> blattnummerFragen(const std::string& titel, const std::string& frage,
                                                         const std::string& vorgabe) = 0;
};

/// Wave output.
class KlangPort {
public:
    virtual ~KlangPort() = default;
    /// Plays "Stimmen/<name>.wav"; with `abwarten` returns when it has ended.
    virtual void abspielen(const std::string& name, bool abwarten) = 0;
    virtual void piepsen() = 0;
    virtual bool waveAusgabeVorhanden() const = 0;
};

/// Waiting: `warten` processes window events, `kurzWarten` blocks input.
class UhrPort {
public:
    virtual ~UhrPort() = default;
    virtual void warten(double sekunden) = 0;
    virtual void kurzWarten(double sekunden) = 0;
};

/// The ending program unwinds the flow with this exception; the top of each
/// command catches it.
struct ProgrammEndet {};

} // namespace tarnolo
