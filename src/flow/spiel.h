#pragma once
// The game flow: dealing, trump naming, trick play, the computer's turn, the
// tip, the game end and the match. It writes the game state, reads the
// options in force, keeps its own progress, and reaches the window, the
// dialogs, the sound, the clock and the settings store only through the ports.

#include "computer/computerspieler.h"
#include "flow/ablageport.h"
#include "flow/ports.h"
#include "flow/spielprotokoll.h"
#include "flow/statistik.h"
#include "flow/statistikport.h"
#include "model/spielstand.h"
#include "model/woerter.h"
#include "model/zufall.h"
#include "options/optionen.h"
#include "options/speicherport.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tarnolo {

struct Ports {
    TischPort& tisch;
    DialogPort& dialog;
    KlangPort& klang;
    UhrPort& uhr;
    SpeicherPort& speicher;
};

/// The flow's own progress: what runs, what the windows answered, which
/// faces lie on the table.
struct Ablauf {
    bool AnimationLaeuft = false;  ///< a card flies or a trick is collected
    bool AutomatikSpiel = false;   ///< the computer plays the human's cards too
    bool WechselAnstehend = false; ///< automatic play ends once the trick is done
    bool TipModus = false;         ///< the computer chooses for the human (the tip)
    bool NeuesSpielLaeuft = false; ///< a new match is being started
    bool BeendenBestaetigt = false;
    bool TrumpfBoxHinweis = false; ///< the trump box shows the follow-suit hint
    bool PartieFortsetzen = false; ///< the new match restores the stored one
    bool TonAus = false;           ///< sounds are muted for this run
    ErgebnisKnopf DialogErgebnis = ErgebnisKnopf::Keiner;
    int GeladenerKartensatz = 0; ///< the card set whose faces were loaded last
    int BildKartensatz = 1;      ///< the card set whose faces lie on the table: the set loaded last
    /// The deal number the next deal takes (a kept game, a deal asked for);
    /// 0 draws a new one.
    std::uint32_t VorgegebeneBlattnummer = 0;
};

/// Watches the course of the games (the simulator counts and prints with it).
class SpielBeobachter {
public:
    virtual ~SpielBeobachter() = default;
    /// A card is about to be played for SpielerAmZug.
    virtual void karteGespielt(int /*slot*/) {}
    /// A trick is complete; its winner is to move.
    virtual void stichBeendet() {}
    /// The 16th trick is done; the game is about to be scored.
    virtual void spielBeendet() {}
    /// The computer's turn is about to choose a card for SpielerAmZug: a
    /// watcher may name the slot itself (the simulator's other players); 0
    /// leaves the choice to the computer player.
    virtual int karteVorgeben() { return 0; }
    /// The computer is forehand and about to name trump: a watcher may name
    /// it (1..5) itself; 0 leaves the choice to the computer player.
    virtual int trumpfVorgeben() { return 0; }
};

class Spiel : public FehlerMelder {
public:
    Spiel(Spielstand& st, Optionen& opt, const Ports& ports, Zufall& zufall);

    Spielstand& st;
    Optionen& opt;
    Ablauf ablauf;

    // Commands of the main window.
    void KlickAufKarte(int slot);
    void TipKlick();
    void NeuePartieKlick();
    /// The start screen's "&Fortsetzen": the kept running game where there
    /// is one, otherwise the new-match command restoring the stored match.
    void GespeichertePartieFortsetzen();
    /// A match begins on the table: its points shown, the frame hidden, the
    /// displays in, the game counter before its next game.
    void PartieTischVorbereiten(int punkte1, int punkte2, int spielNr);
    /// The kept running game that "&Fortsetzen" would continue: read, checked
    /// and not yet counted in the stored match; nothing when there is none.
    std::optional<Spielprotokoll> FortsetzbaresSpiel() const;
    /// Continues the kept running game: deals it again and replays its moves
    /// without flights, sounds or waits. A record that cannot be continued is
    /// moved aside with one message; false then, and when none is kept.
    bool LaufendesSpielFortsetzen();
    /// Writes the running game's record (the program also calls it when it
    /// is closed, the session ends or it is asked to terminate).
    void ProtokollAblegen();
    /// Where the running game's record is kept; none by default (the
    /// simulator and most tests keep nothing).
    void ablageSetzen(AblagePort* ablage) { ablage_ = ablage; }
    /// The record of the game on the table.
    const Spielprotokoll& protokoll() const { return protokoll_; }
    /// "&Zurücknehmen": the human's last card and the computer's answers
    /// that followed it leave the table, which stands again exactly as it
    /// stood before that card.
    void ZuruecknehmenKlick();
    /// True when the human may take a card back now: the option allows it,
    /// the game runs, he is to move and has played a card in it.
    bool ZuruecknehmenMoeglich() const;
    /// "&Wiederherstellen": the plays taken back last come back, as long as
    /// the game still stands where taking them back left it (or the same
    /// cards were played again).
    void WiederherstellenKlick();
    bool WiederherstellenMoeglich() const;
    /// "&Nochmal mit diesen Karten": the deal on the table (or just ended)
    /// once more with the same forehand, as a replay.
    void NochmalKlick();
    /// "Spiel &Nr. ...": asks for a deal number and deals it as a replay.
    void SpielNummerKlick();
    /// Deals `blatt` with `vorhand` as forehand as a replay: it counts
    /// neither in the match nor in the statistics, and when it ends the
    /// match goes on where it was (an interrupted game where it stood).
    void WiederholungGeben(std::uint32_t blatt, int vorhand);
    /// "&Ab hier weiterspielen": deals the game of `protokoll` again as a
    /// replay, replays its first `schritt` plays without flights or sounds
    /// and lets the game go on from there (from step 0: from the trump
    /// choice). Ignored while a new game could not be dealt.
    void AbHierWeiterspielen(const Spielprotokoll& protokoll, std::size_t schritt);
    /// True when a new deal may start now (the new-match command's test).
    bool NeuesSpielErlaubt() const;
    /// True while the game on the table is a replay.
    bool istWiederholung() const { return wiederholung_; }
    /// Where the statistics are kept; reads them at once. Kept statistics
    /// that cannot be read are moved aside with one message and counting
    /// starts afresh. None by default: the counting stays in memory.
    void statistikSetzen(StatistikPort* ablage);
    /// The counters and the running match's score sheet.
    const Statistik& statistik() const { return statistik_; }
    /// Clears the counters (the window asked first); the sheet stays.
    void StatistikLoeschen();
    void AbkuerzenKlick();
    /// The human gives the rest of the game away: the computer takes the card
    /// points left and the game is scored.
    void SpielAbkuerzen();
    void AutomatikKlick();
    void LetzterStichKlick();
    /// "Spielver&lauf...": the review of the last finished game.
    void SpielverlaufKlick();
    /// The record of the last game that ended in this session.
    const std::optional<Spielprotokoll>& LetztesSpiel() const { return letztesSpiel_; }
    void TonKlick();
    /// "&Optionen...": the options dialog, then the table shows what changed.
    void OptionenKlick();
    void BeendenKlick();
    /// The end of start-up: what the start screen chose (a new match, the
    /// options first, the stored match; its close box ends the program).
    void StartWahlAusfuehren(StartKnopf StartWahl);

    // Deal and table set-up.
    void NeuesSpielGeben();
    void SpielZuruecksetzen();
    void TischAbraeumen();
    void AblageLeeren(int spieler);
    /// The deal number of the game being dealt: the one asked for, or a new one.
    void BlattnummerWaehlen();
    void VorhandBestimmen();
    /// The cards of the deal number into the slots.
    void KartenMischen();
    void VerdeckteKartenGeben();
    void VorhandKartenAufdecken();
    void RestlicheKartenAufdecken();
    void TischKartenFreigeben();
    void TitelAktualisieren();
    void KarteZeigen(int slot, int art);
    void KarteWandernLassen(int startVonSpieler, int zurKarte, bool offen);

    // Trick play.
    bool MussBedienen(int slot) const;
    void MenschSpieltKarte(int slot);
    void KarteAusspielen(int slot);
    int StichGewinner();
    void StichEinsammeln(int gewinner);
    void AugenZaehlen(int gewinner);
    void AugenAnzeigen();
    void ComputerZug();
    void TipRahmenZeigen(int stapel);
    void TipRahmenVerstecken();
    /// Puts the frame on the first pile when the human is to move.
    void TipRahmenStart();
    /// A key went down on the main window (codes of tasten.h): the arrow
    /// keys move the frame while keyboard play is on.
    void TasteGedrueckt(int taste);
    /// A character was typed on the main window: Space and Enter play the
    /// framed pile's top card. True when the window keeps the character from
    /// the focused element.
    bool ZeichenGetippt(int zeichen);
    /// True when a click on this slot is taken as the human's move.
    bool KlickAngenommen(int slot) const;

    // Trump.
    void TrumpfBestimmen();
    void TrumpfAnsage();
    void TrumpfBoxZeigen();
    /// The same box with another text (the follow-suit hint).
    void TrumpfBoxZeigen(const std::string& text);
    void TrumpfSymbolSetzen();

    // Game end, scoring and match.
    void SpielEnde();
    void GameOver();
    void information_anzeigen();
    void PunkteAnzeigen();
    void AnzeigenEinblenden();
    /// Reads the options from the store and shows the names; at start-up.
    void EinstellungenLaden();
    /// Writes every option to the store (after the options dialog or the start screen changed them).
    void EinstellungenSpeichern();
    /// After the options dialog, however it was closed: covered cards get a
    /// changed back, names, match length, panels and the keyboard frame.
    void OptionenNachbereiten(int rueckseiteVorher);

    // Menu entries and the symbols that follow them.
    void menueAktiv(Menue m, bool aktiv);
    void menueSichtbar(Menue m, bool sichtbar);
    void menueText(Menue m, const std::string& text);
    const MenueEintrag& menueEintrag(Menue m) const { return menues_[static_cast<std::size_t>(m)]; }
    void symbolSetzen(int index, int bild, bool aktiv);
    const SymbolEintrag& symbolEintrag(int index) const { return symbole_[static_cast<std::size_t>(index)]; }
    void TipKnopfAktuallisieren();
    void SchenkenAktuallisieren();
    /// The last-trick symbol follows its entry.
    void LetzterStichKnopfAktualisieren();
    /// The two automatic-play symbols follow their entry and whether
    /// automatic play runs.
    void AutomatikKnoepfeAktualisieren();
    void TonKnopfAktuallisieren();

    // Sound and voice.
    void StimmeAbspielen(const std::string& name, bool abwarten);
    void TrumpfSprechen(int trumpf);
    void Piepsen();

    void Programmfehler(int nummer) override;

    /// The keyboard cursor's pile (1..16, 0 before the frame was ever
    /// placed); the tip frame and keyboard play share it.
    int tastaturStapel() const { return tastaturStapel_; }
    int letzterTastaturStapel() const { return letzterTastaturStapel_; }

    Computerspieler& computer() { return computer_; }
    void beobachten(SpielBeobachter* beobachter) { beobachter_ = beobachter; }

private:
    void Warten(double sekunden);
    void KurzWarten(int schritte);
    /// After a wait or a modal window: unwind if the program is ending.
    void wennBeendetAbbrechen() const;
    void menueSenden(Menue m);
    void mitSpielerAmZugMenues();
    void stichAbschliessen();
    void SpielErgebnisZeigen();
    void EndabrechnungZeigen();
    /// A game of the match is scored: its points to the match, the match
    /// stored, its result window, the match's end.
    void SpielWerten(int gewinner, int wert, const Wertung& wertung);
    /// Stores the match; the first time that fails in a run, says so.
    void PartieStandSpeichern(int punkte1, int punkte2, int spielNr);
    /// How the game just ended counts in the statistics.
    Zaehlart SpielZaehlart() const;
    /// The finished game's facts for the statistics; `vorher` is the match
    /// score before it.
    Spielereignis SpielereignisBilden(int gewinner, int punkte, const SpielerTabelle& vorher) const;
    /// Counts the finished game and writes the statistics: before the match
    /// is stored, so that no crash between the two loses a game's count.
    void SpielZaehlenUndAblegen(const Spielereignis& ereignis);
    void PartieUnentschiedenAblegen(const Spielereignis& ereignis);
    /// Writes the statistics; the first time that fails in a run, says so.
    void StatistikAblegen();

    /// Seeds the game's random source for the decision before the zug-th
    /// card (0: the trump choice), so that it follows from the deal number
    /// and the moves alone.
    void ZugZufall(int zug);
    /// The record of the game just dealt: its number, cards and match.
    void ProtokollBeginnen();
    /// Who chose the card about to be played into the record.
    Herkunft ZugHerkunft(int slot) const;
    /// Plays the moves of the record being continued, as the game played them.
    void ZuegeNachspielen();
    /// Ends the replay: flights, sounds and waits come back.
    void NachspielBeenden();
    /// Deals the record's game again and replays its moves without flights,
    /// sounds or waits: the table then stands as the record leaves it.
    void ProtokollNachspielen(const Spielprotokoll& p);
    /// Deals the deal `blatt` with `vorhand` as forehand within the running
    /// match: a replay, or a kept game dealt again.
    void BlattGeben(std::uint32_t blatt, int vorhand);
    /// Switches flights, sounds and waits off while `p`'s plays are replayed.
    void NachspielVorbereiten(const Spielprotokoll& p);
    /// AbHierWeiterspielen without asking whether a game may be dealt: the
    /// end of a game deals the next one itself.
    void AbHierGeben(const Spielprotokoll& protokoll, std::size_t schritt);
    /// The take-back and restore entries follow whether each is possible now.
    void ZuruecknehmenAktualisieren();
    /// True while the human may use a take-back command at all: the option
    /// allows it, he is to move, and nothing else runs.
    bool RuecknahmeFrei() const;
    /// True when the game on the table stands on the way to `wieder`: the
    /// same deal, its plays the first of the plays kept there.
    bool FuehrtWeiter(const Spielprotokoll& wieder) const;
    /// Drops the kept records the game no longer leads to.
    void WiederherstellbareKuerzen();
    /// The forehand of a deal chosen by its number: as the options say, or
    /// drawn from the number, so that a number always deals the same game.
    int VorhandDesBlatts(std::uint32_t blatt);
    /// After a replay: the match goes on with the game the replay
    /// interrupted, where it stood, or else with its next game.
    void PartieWiederAufnehmen();

    Ports ports_;
    /// The game's random source: the computer's choices and the game's own
    /// remarks draw from it.
    Zufall& zufall_;
    /// The session's source of deal numbers.
    Zufall blattQuelle_;
    Computerspieler computer_;
    std::array<MenueEintrag, static_cast<std::size_t>(Menue::Anzahl)> menues_{};
    std::array<SymbolEintrag, SymbolAnzahl> symbole_{};
    int tastaturStapel_ = 0; ///< 0 until the frame is placed for the first time
    int letzterTastaturStapel_ = 9;
    bool tipRahmenSichtbar_ = false;
    SpielBeobachter* beobachter_ = nullptr;
    bool speicherfehlerGemeldet_ = false;
    AblagePort* ablage_ = nullptr;
    Spielprotokoll protokoll_;
    std::optional<Spielprotokoll> letztesSpiel_;
    /// The record being continued while its moves are replayed.
    const Spielprotokoll* nachspiel_ = nullptr;
    /// What the replay switched off, to be restored after it.
    bool nachspielAnimation_ = false;
    bool nachspielTonAus_ = false;
    Herkunft nachspielHerkunft_ = Herkunft::Mensch;
    /// The slot the tip showed for the human's current turn; 0 when none.
    int tipSlot_ = 0;
    bool ablagefehlerGemeldet_ = false;
    /// The game on the table is a replay.
    bool wiederholung_ = false;
    /// Where the match stood when a replay began.
    struct Unterbrechung {
        int spielNr = 0;                     ///< the last game the match counted
        int vorhand = 0;                     ///< its forehand; the next game alternates from it
        std::optional<Spielprotokoll> spiel; ///< a game of the match left running
    };
    std::optional<Unterbrechung> unterbrechung_;
    /// The record a review's "&Ab hier weiterspielen" replays up to its step,
    /// and the wish made in a result window, carried out once it closed.
    std::optional<Spielprotokoll> abHier_;
    std::optional<std::pair<Spielprotokoll, std::size_t>> weiterspielenWunsch_;
    /// The records as they stood before each take-back, the latest last.
    std::vector<Spielprotokoll> wiederherstellbar_;
    StatistikPort* statistikAblage_ = nullptr;
    Statistik statistik_;
    bool statistikfehlerGemeldet_ = false;
};

/// The texts the user sees, as the game shows them.
namespace texte {
extern const char* const Konsistenzfehler;
extern const char* const Programmfehler1;
extern const char* const Programmfehler2;
extern const char* const BeendenFrage;
extern const char* const GameOver; ///< the big label of GameOver
extern const char* const PartieNichtGespeichert;
extern const char* const SpielNichtGesichert;
extern const char* const SpielNichtFortsetzbar;
extern const char* const BlattnummerFrage;
extern const char* const KeineBlattnummer;
extern const char* const WiederholungZaehltNicht;
extern const char* const StatistikNichtGespeichert;
extern const char* const StatistikBeschaedigt;
} // namespace texte

} // namespace tarnolo
