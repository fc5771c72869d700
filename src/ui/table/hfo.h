#pragma once
// hfo: the main window. It holds the game, the table view in its middle, the
// menu bar, the boss key, the help and the window timer; it turns menu
// entries and symbols into the flow's commands, sizes itself for the screen,
// and runs each command so that an ending program unwinds it.

#include "flow/spiel.h"
#include "model/spielstand.h"
#include "model/zufall.h"
#include "options/optionen.h"
#include "ui/dialogs/frmkontakt.h"
#include "ui/table/programmangaben.h"
#include "ui/table/qtuhr.h"
#include "ui/table/tischansicht.h"

#include <QMainWindow>

#include <functional>
#include <map>
#include <memory>

class QAction;
class QTimer;

namespace tarnolo {

class BossTaste;
class Dialoge;
class Hilfe;
class Klang;
class TastenVorschau;
class TischDialogBilder;

class hfo : public QMainWindow, private TischFenster {
public:
    /// The window with its game; `speicher` is the settings store, `saat`
    /// seeds the game's random source, `angaben` are what the help menu and
    /// the about and contact windows name.
    hfo(SpeicherPort& speicher, std::uint64_t saat, Bauangaben angaben = {});
    ~hfo() override;

    Spielstand& stand() { return st_; }
    Optionen& optionen() { return opt_; }
    Spiel& spiel() { return *spiel_; }
    QtUhr& uhr() { return uhr_; }
    SpeicherPort& speicher() { return speicher_; }
    TischAnsicht& ansicht() const { return *ansicht_; }

    /// Runs a command of the flow; an ending program unwinds it here.
    void befehl(const std::function<void()>& ausfuehren);

    /// Called once the table has been painted for the first time and the
    /// window's frame is known: by default it checks the voice against the
    /// platform's wave output (the start-up times that step).
    std::function<void()> nachDemErstenBild;
    /// Turns the voice off when the platform has no wave output. Asking sets
    /// up the sound system, which the first picture of the table does not
    /// need, so it waits until then; no sound is due before the deal.
    void WaveAusgabePruefen();

    /// The first size and place for the screen the window is on.
    void FensterGroesseSetzen();
    /// The symbols' pictures, states and tool tips as the game keeps them.
    void symbolLeisteAnzeigen();
    /// Starts the window timer (the tip frame blinks, the caption is repaired).
    void timerStarten();

    bool programmEndet() const { return endet_; }
    /// Ends the program: every window closes, nothing more is saved.
    void beenden();

    // Elements, for tests and screenshots.
    QWidget* tisch() const { return ansicht_; }
    pikfeld::Karte92136* karten(int slot) const { return ansicht_->karten(slot); }
    pikfeld::Karte92136* ausgespielte_karte(int p) const { return ansicht_->ausgespielte_karte(p); }
    pikfeld::Karte92136* Wanderkarte() const { return ansicht_->Wanderkarte(); }
    NamePanel* picRahmen(int p) const { return ansicht_->picRahmen(p); }
    SymbolLeiste* picStatus() const { return ansicht_->picStatus(); }
    TipRahmen* tiprahmen() const { return ansicht_->tiprahmen(); }
    QLabel* labGame() const { return ansicht_->labGame(); }
    QLabel* imgPack(int pack) const { return ansicht_->imgPack(pack); }
    QAction* aktion(Menue m) const { return aktionen_.at(m); }
    /// "&Vollbild": checked while the window fills the screen.
    QAction* m_vollbild() const { return vollbild_; }
    QAction* m_statistik() const { return statistik_; }
    QAction* m_spielliste() const { return spielliste_; }
    BossTaste* boss() const { return boss_; }
    Hilfe* hilfe() const { return hilfe_; }
    const Kartenbildspeicher& gesichter() const { return ansicht_->gesichter(); }
    const Klang& klang() const { return *klang_; }
    TischZugang* zugang() const { return ansicht_->zugang(); }
    const Abbildung& abbildung() const { return ansicht_->abbildung(); }
    /// Lays the table out for the window's current inner size.
    void TischAnordnen() { ansicht_->TischAnordnen(); }
    int kartenbilderLaden(int kartensatz) { return ansicht_->kartenbilderLaden(kartensatz); }

    /// How the web page of the help menu and the contact window is opened
    /// (the desktop's browser unless a test says otherwise).
    void webseitenOeffnerSetzen(WebseitenOeffner oeffner) { webOeffner_ = std::move(oeffner); }

protected:
    void resizeEvent(QResizeEvent* e) override;
    void changeEvent(QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    // TischFenster
    void fensterTitel(const std::string& text) override;
    void fensterMenue(Menue m, const MenueEintrag& eintrag) override;
    bool fensterMinimiert() const override;
    bool fensterEndet() const override { return endet_; }
    void fensterBeenden() override { beenden(); }
    void bildTakt() override { uhr_.bildTakt(); }

    // The menus (hfo_menues.cpp).
    void MenuesAnlegen();
    QAction* eintrag(class QMenu* menue, Menue m, const QString& text, const QKeySequence& taste);
    void symbolBefehl(int index);

    // The window's size (hfo_groesse.cpp).
    void ersteLageAnwenden();
    /// Full screen on or off; the window comes back as it was (maximised or not).
    void vollbildUmschalten();
    /// The statistics window and the match's score sheet; they only look,
    /// so they open at any moment, like the help.
    void statistikZeigen();
    void spiellisteZeigen();
    void mindestGroesseSetzen();
    void erstesBildGemalt();

    void timerTick();

    Spielstand st_;
    Optionen opt_;
    Zufall zufall_;
    SpeicherPort& speicher_;
    Bauangaben angaben_;
    std::unique_ptr<Klang> klang_;
    QtUhr uhr_;
    TischAnsicht* ansicht_ = nullptr;
    std::unique_ptr<TischDialogBilder> dialogBilder_;
    std::unique_ptr<Dialoge> dialoge_;
    std::unique_ptr<Spiel> spiel_;

    QTimer* timer1_ = nullptr;
    std::map<Menue, QAction*> aktionen_;
    QAction* vollbild_ = nullptr;
    QAction* statistik_ = nullptr;
    QAction* spielliste_ = nullptr;
    BossTaste* boss_ = nullptr;
    Hilfe* hilfe_ = nullptr;
    TastenVorschau* tastenVorschau_ = nullptr;
    Fensterlage ersteLage_;
    bool endet_ = false;
    bool erstesBild_ = false; ///< the table has been painted once
    WebseitenOeffner webOeffner_ = DesktopBrowser();
};

} // namespace tarnolo
