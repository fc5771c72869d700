#pragma once
// The table view: the green table with the 32 card controls, the played-card
// places, the flying card, the name panels, the tip frame, the pack, "Game
// over" and the symbol bar. It shows what the flow asks for through the table
// port, places and scales its elements for its size, and hands the clicks on
// its cards and symbols on. It decides no rule.

#include "flow/ports.h"
#include "layout/anordnung.h"

#include <QWidget>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>

class QLabel;

namespace pikfeld {
class Karte92136;
}

namespace tarnolo {

class frmContainer;
class Kartenbildspeicher;
class NamePanel;
class SymbolLeiste;
class TipRahmen;
class TischZugang;
struct Optionen;

/// What the table view asks of the window it lies in: the parts of the
/// table port that belong to the whole window.
class TischFenster {
public:
    virtual ~TischFenster() = default;
    virtual void fensterTitel(const std::string& text) = 0;
    virtual void fensterMenue(Menue m, const MenueEintrag& eintrag) = 0;
    virtual bool fensterMinimiert() const = 0;
    virtual bool fensterEndet() const = 0;
    virtual void fensterBeenden() = 0;
    /// Waits for the next display frame, window events processed meanwhile.
    virtual void bildTakt() = 0;
};

class TischAnsicht : public QWidget, public TischPort {
public:
    /// `opt` are the options in force: they decide whether the cards grow
    /// with the table and which back the pack shows.
    TischAnsicht(TischFenster& fenster, const Optionen& opt, QWidget* eltern);
    ~TischAnsicht() override;

    /// A card of the table was clicked (its slot), or a symbol (its index).
    std::function<void(int)> karteGeklickt;
    std::function<void(int)> symbolGeklickt;
    /// The table was laid out anew: a visible tip frame is put back around its pile.
    std::function<void()> rahmenNeuLegen;

    // Elements by their window names, for the window, tests and screenshots.
    pikfeld::Karte92136* karten(int slot) const { return karten_.at(static_cast<std::size_t>(slot)); }
    pikfeld::Karte92136* ausgespielte_karte(int p) const { return ablage_.at(static_cast<std::size_t>(p)); }
    pikfeld::Karte92136* Wanderkarte() const { return wanderkarte_; }
    NamePanel* picRahmen(int p) const { return panels_.at(static_cast<std::size_t>(p)); }
    SymbolLeiste* picStatus() const { return status_; }
    TipRahmen* tiprahmen() const { return tipRahmen_; }
    QLabel* labGame() const { return labGame_; }
    /// The pack pictures while dealing: 1 the full pack, 2 the remaining one.
    QLabel* imgPack(int pack) const { return pack_.at(static_cast<std::size_t>(pack)); }
    QWidget* shapeUntergrund() const { return untergrund_; }
    Kartenbildspeicher& gesichter() const { return *gesichter_; }
    TischZugang* zugang() const { return zugang_.get(); }

    /// How the table the game sees lies on the view: the identity unless
    /// cards grow with the window.
    const Abbildung& abbildung() const { return abbildung_; }
    /// The card set whose faces lie on the table, and the players' names as
    /// the panels show them (screen readers name cards and places by them).
    int bildKartensatz() const { return bildKartensatz_; }
    const std::string& spielerName(int p) const { return namen_.at(static_cast<std::size_t>(p)); }

    /// Once the window is on the screen the lower half's background may show.
    void angezeigt();
    /// After the start screen: the lower half's background shows, then the
    /// symbol bar.
    void untergrundEinblenden();
    void symbolLeisteEinblenden();

    /// The picture a table card shows, made for the table's scale.
    QPixmap tischBild(const Bild& bild) const;
    /// A card at its plain size, for the windows over the table.
    QPixmap karteInNormalgroesse(const Bild& bild) const;

    // The table port.
    void karteBild(int slot, const Bild& bild) override;
    void karteSichtbar(int slot, bool sichtbar) override;
    void karteFreigeben(int slot, bool frei) override;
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
    void tischKarteAngeklickt() override;
    void cursor(Cursor c) override;
    void tipRahmen(const Rechteck& r, bool sichtbar) override;
    void TischAnordnen() override;
    void gameOverText(int schriftgroesse) override;
    void ansagen(const std::string& text) override;
    void vorleseFokus(int stapel, int slot) override;
    void ereignisseVerarbeiten() override;
    bool istMinimiert() const override;
    bool programmEndet() const override;
    void beenden() override;

protected:
    void changeEvent(QEvent* ereignis) override;

private:
    void TischKartenAnlegen();
    /// The symbol bar in the desktop's button colours (the table keeps its
    /// own green), again whenever the desktop's palette changes.
    void leistenFarbenSetzen();
    /// The logo for the bar's ground and the bar's scale.
    void logoSetzen();
    // Placing and scaling (tischansicht_anordnen.cpp).
    void massstabAnwenden(double massstab);
    void SymbolLeisteAnordnen(const StatusAnordnung& s);
    void packLegen(int pack);
    void gameOverMitteln();
    /// "Game over" in its font for the table's scale.
    void gameOverSchrift();
    // Pictures.
    QPixmap packBild(int pack) const;
    /// Where the symbol bar takes its pictures: drawn for its scale.
    const frmContainer& leistenBilder() const;
    /// Picture 0 (inactive) or 1 (active) of a symbol, for the bar's scale.
    QPixmap symbolBild(int index, int bild) const;

    TischFenster& fenster_;
    const Optionen& opt_;
    std::unique_ptr<Kartenbildspeicher> gesichter_;
    QWidget* untergrund_ = nullptr;
    std::array<pikfeld::Karte92136*, 33> karten_{};
    std::array<pikfeld::Karte92136*, 3> ablage_{};
    pikfeld::Karte92136* wanderkarte_ = nullptr;
    std::array<NamePanel*, 3> panels_{};
    TipRahmen* tipRahmen_ = nullptr;
    SymbolLeiste* status_ = nullptr;
    std::array<QLabel*, 3> pack_{};
    std::array<int, 3> packSpieler_{}; ///< whose played-card place each pack lies on
    std::optional<Punkt> wanderPunkt_; ///< where the flying card stands, on the game's table
    QLabel* labGame_ = nullptr;
    std::unique_ptr<TischZugang> zugang_;
    TischAnordnung anordnung_; ///< the table as the game sees it
    Abbildung abbildung_;      ///< from the game's table to the view
    double kartenMassstab_ = 1;
    std::unique_ptr<frmContainer> grosseBilder_; ///< backs and places for grown cards
    double leistenMassstab_ = 1;
    std::unique_ptr<frmContainer> leistenBildspeicher_;              ///< the grown symbol bar's pictures
    std::array<int, 7> symbolBilder_ = {-1, -1, -1, -1, -1, -1, -1}; ///< each symbol's picture; -1 none yet
    int gameOverGroesse_ = 0; ///< the point size "Game over" has on the plain table
    std::array<std::optional<Bild>, 33> kartenBilder_;
    std::array<std::optional<Bild>, 3> ablageBilder_;
    std::optional<Bild> wanderBild_;
    bool angezeigt_ = false;
    int bildKartensatz_ = 1;
    std::array<std::string, 3> namen_ = {"", "Anwender", "Computer"};
};

} // namespace tarnolo
