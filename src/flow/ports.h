#pragma once
// The ports through which the game flow reaches the outside world: the main
// window (table), the dialogs, sound, the clock and the settings store. The
// view implements them with Qt; tests replace them with a recording fake.

#include <string>
#include <vector>

namespace tarnolo {

struct Spielstand;

struct Punkt {
    double x = 0;
    double y = 0;
    bool operator==(const Punkt&) const = default;
};

struct Rechteck {
    double x = 0;
    double y = 0;
    double breite = 0;
    double hoehe = 0;
    bool operator==(const Rechteck&) const = default;
};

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
    virtual void karteNeuZeichnen(int slot) = 0;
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
    /// Flattens every symbol's hover frame (a click on a table card does).
    virtual void symbolZustaendeZuruecksetzen() = 0;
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
    int figur = 0;             ///< 0 none, 1 the losing figure, 2 the winning one
    bool letzterStich = true;  ///< the "&Letzter Stich" button is offered
    LetzterStichFenster stich; ///< shown by "&Letzter Stich" while the window stays open
};

/// What the match result window shows; decided by the flow.
struct EndabrechnungFenster {
    std::string titel;
    std::string text;
    int bildTag = 1;          ///< 1 won, 2 tie, 3 lost: which animation runs
    bool letzterStich = true; ///< false: "&Beenden" takes the place of "&Letzter Stich"
    bool entscheidungsspiel = false;
    LetzterStichFenster stich; ///< shown by "&Letzter Stich" while the window stays open
};

/// What the trump announcement box shows.
struct TrumpfBox {
    std::string titel;
    std::string text;
    int bildIndex = 0;           ///< trumpffarbe(i)
    bool schliesstSelbst = true; ///< closes after 1500 ms unless "OK" is wanted
    std::string bildName{};      ///< what the symbol shows: the suit's name, or "Grand"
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
    /// Both result windows return the button that closed them (DialogErgebnis:
    /// 1 "&Partie fortsetzen", 3 "&Neue Partie", 99 "&Entscheidungs-spiel",
    /// 2 "&Beenden" once the quit question was answered Yes; No keeps the
    /// window open). "&Letzter Stich" shows `fenster.stich` as the last-trick
    /// window does, while the result window stays open.
    virtual int spielErgebnis(const ErgebnisFenster& fenster) = 0;
    virtual int endabrechnung(const EndabrechnungFenster& fenster) = 0;
    virtual void letzterStich(const LetzterStichFenster& fenster) = 0;
    /// The options dialog. It shows the options of `st`; closed by "OK"
    /// after a change it copies its controls back into `st` and answers
    /// true. Any other way of closing leaves `st` as it was (apart from the
    /// back chooser's working copies) and answers false.
    virtual bool optionen(Spielstand& st) = 0;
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

/// The per-user settings store: texts under keys of section "Settings".
class SpeicherPort {
public:
    virtual ~SpeicherPort() = default;
    virtual std::string lesen(const std::string& schluessel, const std::string& vorgabe) const = 0;
    virtual void schreiben(const std::string& schluessel, const std::string& wert) = 0;
    /// Puts what was written onto the disk now, waiting a bounded time at
    /// most; false when that failed. A store that cannot be written is left
    /// as it is, keeps the values in memory and the program goes on.
    virtual bool synchronisieren() { return true; }
};

/// The ending program unwinds the flow with this exception; the top of each
/// command catches it.
struct ProgrammEndet {};

} // namespace tarnolo
