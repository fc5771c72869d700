#pragma once
// hfo: the main window and card table. It owns the table's elements and the
// game, shows what the flow asks for through the table port, and turns
// clicks, menu entries and symbols into the flow's commands.

#include "flow/ports.h"
#include "flow/spiel.h"
#include "layout/anordnung.h"
#include "model/spielstand.h"
#include "model/zufall.h"
#include "ui/dialogs/dialoge.h"
#include "ui/dialogs/frmkontakt.h"
#include "ui/table/qtuhr.h"

#include <QMainWindow>
#include <QPointer>

#include <array>
#include <map>
#include <memory>
#include <optional>

class QAction;
class QLabel;
class QTimer;

namespace pikfeld {
class Karte92136;
}

namespace tarnolo {

class BossTaste;
class frmContainer;
class Hilfe;
class Kartenbildspeicher;
class Klang;
class NamePanel;
class SymbolLeiste;
class TastenVorschau;
class TipRahmen;
class TischZugang;

class hfo : public QMainWindow, public TischPort, private DialogBilder {
public:
    /// The window with its game; `speicher` is the settings store.
    explicit hfo(SpeicherPort& speicher, std::uint64_t saat);
    ~hfo() override;

    /// The start-up sequence up to the first dealt game. Returns false when
    /// the screen is too small and the program must end.
    bool starten();

    Spielstand& stand() { return st_; }
    Spiel& spiel() { return *spiel_; }
    QtUhr& uhr() { return uhr_; }

    /// Runs a command of the flow; an ending program unwinds it here.
    void befehl(const std::function<void()>& ausfuehren);

    // Elements, for tests and screenshots.
    pikfeld::Karte92136* karten(int slot) const { return karten_[static_cast<std::size_t>(slot)]; }
    pikfeld::Karte92136* ausgespielte_karte(int p) const { return ablage_[static_cast<std::size_t>(p)]; }
    pikfeld::Karte92136* Wanderkarte() const { return wanderkarte_; }
    NamePanel* picRahmen(int p) const { return panels_[static_cast<std::size_t>(p)]; }
    SymbolLeiste* picStatus() const { return status_; }
    TipRahmen* tiprahmen() const { return tipRahmen_; }
    QAction* aktion(Menue m) const { return aktionen_.at(m); }
    QWidget* tisch() const { return tisch_; }
    QLabel* labGame() const { return labGame_; }
    /// The pack pictures while dealing: 1 the full pack, 2 the remaining one.
    QLabel* imgPack(int pack) const { return pack_[pack]; }
    BossTaste* boss() const { return boss_; }
    Hilfe* hilfe() const { return hilfe_; }
    const Kartenbildspeicher& gesichter() const { return *gesichter_; }
    const Klang& klang() const { return *klang_; }
    TischZugang* zugang() const { return zugang_.get(); }

    /// How the web page of the help menu and the contact window is opened
    /// (the desktop's browser unless a test says otherwise).
    void webseitenOeffnerSetzen(WebseitenOeffner oeffner) { webOeffner_ = std::move(oeffner); }

    /// The symbols' pictures, states and tool tips as the game keeps them.
    void symbolLeisteAnzeigen();

    // The table port.
    void karteBild(int slot, const Bild& bild) override;
    void karteSichtbar(int slot, bool sichtbar) override;
    void karteFreigeben(int slot, bool frei) override;
    void karteNeuZeichnen(int slot) override;
    Punkt slotPosition(int slot) const override;
    void ablageBild(int spieler, const Bild& bild) override;
    void ablageSichtbar(int spieler, bool sichtbar) override;
    Punkt ablagePosition(int spieler) const override;
    int kartenbilderLaden(int kartensatz) override;
    void packZeigen(int pack, int spieler, bool sichtbar) override;
    void fliegen(const Bild& bild, const std::vector<Punkt>& punkte) override;
    void wanderkarteVerstecken() override;
    void RahmePanel(int spieler) override;
    void augenAnzeigen(int spieler, const std::string& text, bool sichtbar) override;
    void punkteAnzeigen(int spieler, const std::string& text) override;
    void punkteTooltip(const std::string& text) override;
    void namenAnzeigen(const std::string& name1, const std::string& name2) override;
    void anzeigenEinblenden(bool augenSichtbar) override;
    bool anzeigenSichtbar() const override;
    void trumpfSymbol(int bildIndex, int vorhand, const std::string& tooltip) override;
    void titel(const std::string& text) override;
    void menue(Menue m, const MenueEintrag& eintrag) override;
    void symbol(int index, const SymbolEintrag& eintrag) override;
    void symbolZustaendeZuruecksetzen() override;
    void cursor(Cursor c) override;
    void tipRahmen(const Rechteck& r, bool sichtbar) override;
    void gameOverText(int schriftgroesse) override;
    void ansagen(const std::string& text) override;
    void vorleseFokus(int stapel, int slot) override;
    void ereignisseVerarbeiten() override;
    bool istMinimiert() const override;
    bool programmEndet() const override { return endet_; }
    void beenden() override;

    /// Lays the table out for the window's current inner size.
    void TischAnordnen() override;

    /// How the table the game sees lies on the window: the identity unless
    /// cards grow with the window.
    const Abbildung& abbildung() const { return abbildung_; }

protected:
    void resizeEvent(QResizeEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    // DialogBilder
    QPixmap trumpffarbe(int index) const override;
    QPixmap imgGrandAus() const override;
    QPixmap imgTrumpfHilfe(int kartensatz) const override;
    QPixmap imgTarnIcon() const override;
    QPixmap figur(int nummer) const override;
    QPixmap Jumper(int nummer) const override;
    QPixmap bild(int nummer) const override;
    QPixmap karte(const Bild& bild) const override;
    /// The picture a table card shows, made for the table's scale.
    QPixmap tischBild(const Bild& bild) const;
    QPixmap packBild(int pack) const;

    void TischKartenAnlegen();
    void MenuesAnlegen();
    void FensterGroesseSetzen();
    void SymbolLeisteAnordnen(const StatusAnordnung& s);
    void massstabAnwenden(double massstab);
    void packLegen(int pack);
    void gameOverMitteln();
    /// "Game over" in its font for the table's scale.
    void gameOverSchrift();
    /// Where the symbol bar takes its pictures: drawn for its scale.
    const frmContainer& leistenBilder() const;
    void ersteLageAnwenden();
    void mindestGroesseSetzen();
    void symbolBefehl(int index);
    void timerTick();
    void nachDemErstenBild();
    QAction* eintrag(class QMenu* menue, Menue m, const QString& text, const QKeySequence& taste);

    Spielstand st_;
    Zufall zufall_;
    SpeicherPort& speicher_;
    std::unique_ptr<Kartenbildspeicher> gesichter_;
    std::unique_ptr<Klang> klang_;
    QtUhr uhr_;
    std::unique_ptr<Dialoge> dialoge_;
    std::unique_ptr<Spiel> spiel_;

    QWidget* tisch_ = nullptr;
    QWidget* untergrund_ = nullptr;
    std::array<pikfeld::Karte92136*, 33> karten_{};
    std::array<pikfeld::Karte92136*, 3> ablage_{};
    pikfeld::Karte92136* wanderkarte_ = nullptr;
    std::array<NamePanel*, 3> panels_{};
    TipRahmen* tipRahmen_ = nullptr;
    SymbolLeiste* status_ = nullptr;
    QLabel* pack_[3] = {nullptr, nullptr, nullptr};
    int packSpieler_[3] = {0, 0, 0};   ///< whose played-card place each pack lies on
    std::optional<Punkt> wanderPunkt_; ///< where the flying card stands, on the game's table
    QLabel* labGame_ = nullptr;
    QTimer* timer1_ = nullptr;
    std::map<Menue, QAction*> aktionen_;
    BossTaste* boss_ = nullptr;
    Hilfe* hilfe_ = nullptr;
    TastenVorschau* tastenVorschau_ = nullptr;
    std::unique_ptr<TischZugang> zugang_;
    TischAnordnung anordnung_; ///< the table as the game sees it
    Abbildung abbildung_;      ///< from the game's table to the window
    Fensterlage ersteLage_;
    double kartenMassstab_ = 1;
    std::unique_ptr<frmContainer> grosseBilder_; ///< backs and places for grown cards
    double leistenMassstab_ = 1;
    std::unique_ptr<frmContainer> leistenBildspeicher_;              ///< the grown symbol bar's pictures
    std::array<int, 7> symbolBilder_ = {-1, -1, -1, -1, -1, -1, -1}; ///< each symbol's picture; -1 none yet
    int gameOverGroesse_ = 0; ///< the point size "Game over" has on the plain table
    std::array<std::optional<Bild>, 33> kartenBilder_;
    std::array<std::optional<Bild>, 3> ablageBilder_;
    std::optional<Bild> wanderBild_;
    bool endet_ = false;
    bool angezeigt_ = false;
    bool erstesBild_ = false; ///< the table has been painted once
    WebseitenOeffner webOeffner_ = DesktopBrowser();
};

} // namespace tarnolo
