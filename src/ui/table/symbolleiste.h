#pragma once
// The status bar at the bottom of the table: the logo and the strip of seven
// symbols. Each symbol shows a 3-D frame that follows the mouse (flat,
// raised while hovered, pressed while held) and runs its command when the
// button is released inside it. On a grown table the bar grows as a whole:
// it is drawn and hit-tested in its plain coordinates, scaled.

#include <QPixmap>
#include <QWidget>

#include <array>
#include <functional>

class QLabel;

namespace tarnolo {

class SymbolLeiste;

class SymbolKnopf : public QWidget {
public:
    SymbolKnopf(SymbolLeiste& leiste, int index, QWidget* eltern);
    /// A new picture; it replaces whatever frame was drawn on the symbol.
    void bildSetzen(const QPixmap& bild);
    const QPixmap& bild() const { return bild_; }
    int index() const { return index_; }
    /// Draws the frame of the state over the picture; the symbol keeps it.
    void rahmenZeichnen();
    /// The symbol covers 32 x 32 times `massstab`; its picture and frame fill it.
    void massstabSetzen(double massstab);

protected:
    void paintEvent(QPaintEvent*) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void leaveEvent(QEvent*) override;
    void focusOutEvent(QFocusEvent*) override;

private:
    SymbolLeiste& leiste_;
    int index_;
    QPixmap bild_;
    bool mitRahmen_ = false; ///< a frame was drawn since the picture was set
    double massstab_ = 1;
};

class SymbolLeiste : public QWidget {
public:
    explicit SymbolLeiste(QWidget* eltern);

    /// Runs the command of symbol i.
    std::function<void(int)> befehl;

    SymbolKnopf* imgSymbol(int i) const { return symbole_[static_cast<std::size_t>(i)]; }
    QWidget* imgSymbole() const { return leiste_; }
    QLabel* imgTarnLogo() const { return logo_; }

    /// Sets the symbol's state (0 flat, 1 raised, 2 pressed) and draws its
    /// frame; unless `nurDieses`, every other symbol with a frame is
    /// flattened first.
    void SymbolZustandSetzen(int i, int zustand, bool nurDieses);
    int SymbolZustand(int i) const { return zustand_[static_cast<std::size_t>(i)]; }

    /// Left edge lines: highlight colour when the bar does not start at the
    /// window's left edge.
    void linkeKanteSetzen(bool hell);

    /// Grows the logo, the strip and its symbols by `massstab` (1: the plain
    /// bar). The bar's own place and size are its owner's.
    void massstabSetzen(double massstab);
    double Massstab() const { return massstab_; }

protected:
    void paintEvent(QPaintEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;
    void mousePressEvent(QMouseEvent*) override;

private:
    std::array<SymbolKnopf*, 7> symbole_{};
    std::array<int, 7> zustand_{};
    QWidget* leiste_ = nullptr;
    QLabel* logo_ = nullptr;
    bool linkeKanteHell_ = false;
    double massstab_ = 1;
};

} // namespace tarnolo
