/*
 * Each port answers at once and the same way every time, so a game runs through with no window at
 * all. The few states it keeps are the ones the flow reads back. The table remembers whether the
 * displays were faded in and whether the program was told to end. The dialogs count the reviews
 * asked for. The store keeps what was written for as long as the object lives. Everything shown is
 * thrown away.
 */
#pragma once
// Ports for playing without a window: the table ignores what it is shown,
// waits take no time, dialogs take their default button and the trump choice
// window names the computer player's own suggestion.

#include "flow/ports.h"
#include "model/spielstand.h"
#include "model/zufall.h"
#include "options/optionen.h"
#include "options/speicherport.h"

#include <map>

namespace tarnolo {

class KopflosTisch : public TischPort {
public:
    explicit KopflosTisch(const Spielstand& st) : st_(st) {}

    void karteBild(int, const Bild&) override {}
    void karteSichtbar(int, bool) override {}
    void karteFreigeben(int, bool) override {}
    // Follows an 800 x 562 layout: slot 21 is pile (21-1)%16 = 4, column 0, row 1, and as an upper
    // card 3 units further, so (5, 144).
    Punkt slotPosition(int slot) const override;
    void ablageBild(int, const Bild&) override {}
    void ablageSichtbar(int, bool) override {}
    // The human's played card lies at y 281, the computer's at 141, both at x 419.
    Punkt ablagePosition(int spieler) const override;
    // Claims the set asked for was loaded, so the flow takes that set as the one on the table.
    int kartenbilderLaden(int kartensatz) override { return kartensatz; }
    void packZeigen(int, int, bool) override {}
    void fliegen(const Bild&, const std::vector<Punkt>&) override {}
    void wanderkarteVerstecken() override {}
    void RahmePanel(int) override {}
    void augenAnzeigen(int, const std::string&, bool) override {}
    void punkteAnzeigen(int, const std::string&) override {}
    void punkteTooltip(const std::string&) override {}
    void namenAnzeigen(const std::string&, const std::string&) override {}
    // Once called, anzeigenSichtbar answers true for good, whatever the argument.
    void anzeigenEinblenden(bool) override { eingeblendet_ = true; }
    bool anzeigenSichtbar() const override { return eingeblendet_; }
    void trumpfSymbol(int, int, const std::string&) override {}
    void titel(const std::string&) override {}
    void menue(Menue, const MenueEintrag&) override {}
    void symbol(int, const SymbolEintrag&) override {}
    void tischKarteAngeklickt() override {}
    void cursor(Cursor) override {}
    void tipRahmen(const Rechteck&, bool) override {}
    void TischAnordnen() override {}
    void gameOverText(int) override {}
    void ansagen(const std::string&) override {}
    void vorleseFokus(int, int) override {}
    void ereignisseVerarbeiten() override {}
    bool istMinimiert() const override { return false; }
    bool programmEndet() const override { return beendet_; }
    // After this, programmEndet answers true, and the flow's checks after waits and windows unwind
    // it.
    void beenden() override { beendet_ = true; }

protected:
    const Spielstand& st_;
    bool eingeblendet_ = false;
    bool beendet_ = false;
};

class KopflosDialoge : public DialogPort {
public:
    KopflosDialoge(const Spielstand& st, const Optionen& opt, Zufall& zufall) : st_(st), opt_(opt), zufall_(zufall) {}

    void meldung(const std::string&, const std::string&, MeldungsArt) override {}
    // Every Yes/No question is answered Yes, the quit question included.
    bool frage(const std::string&, const std::string&) override { return true; }
    // Takes the computer player's own trump choice for the human, judged from the cards in slots
    // 29 to 32.
    int trumpfWahl() override;
    void trumpfBox(const TrumpfBox&) override {}
    // A game's result window continues the match, and the match's final window starts a new one,
    // so a headless run goes on from game to game.
    ErgebnisKnopf spielErgebnis(const ErgebnisFenster&) override { return ErgebnisKnopf::Fortsetzen; }
    ErgebnisKnopf endabrechnung(const EndabrechnungFenster&) override { return ErgebnisKnopf::NeuePartie; }
    void letzterStich(const LetzterStichFenster&) override {}
    // Acts as if the dialog was not closed by OK after a change, so `opt` stays as it was.
    bool optionen(Optionen&) override { return false; }
    // Counts the request and answers as if the review was just closed, so no replay from a step is
    // ever asked for.
    std::optional<std::size_t> spielverlauf(const Spielprotokoll&) override {
        ++verlaeufe;
        return std::nullopt;
    }
    // Acts as a cancelled question, so no deal number is ever given.
    std::optional<std::string> blattnummerFragen(const std::string&, const std::string&, const std::string&) override {
        return std::nullopt;
    }

    int verlaeufe = 0; ///< reviews asked for

protected:
    const Spielstand& st_;
    const Optionen& opt_;
    Zufall& zufall_;
};

class KopflosKlang : public KlangPort {
public:
    void abspielen(const std::string&, bool) override {}
    void piepsen() override {}
    bool waveAusgabeVorhanden() const override { return false; }
};

class KopflosUhr : public UhrPort {
public:
    // Both waits return at once, with no events processed.
    void warten(double) override {}
    void kurzWarten(double) override {}
};

class KopflosSpeicher : public SpeicherPort {
public:
    // A key never written gives `vorgabe`.
    std::string lesen(const std::string& schluessel, const std::string& vorgabe) const override;
    void schreiben(const std::string& schluessel, const std::string& wert) override { werte_[schluessel] = wert; }

private:
    std::map<std::string, std::string> werte_;
};

} // namespace tarnolo
