#pragma once
// The boss key: at Esc or its menu entry the main window poses as an empty
// text editor and minimises itself; opening it again brings back its caption
// and icon. The game is not paused meanwhile.
//
// On Wayland a program may ask to be minimised, but the compositor decides,
// and it never says whether the window is minimised or open again. There the
// window also covers its table with an empty page, so the disguise holds
// whether or not the window went away; it ends when the player comes back to
// the window (it was left and is active again) or clicks the page.

#include <QObject>
#include <QString>
#include <QWidget>

namespace tarnolo {

struct Spielstand;

class BossTaste : public QObject {
    Q_OBJECT

public:
    /// Watches the window's size and state changes to end the disguise.
    BossTaste(QWidget& fenster, const Spielstand& st);

    /// Whether the platform reports that a window was minimised and opened
    /// again: X11 does, Wayland does not.
    static bool MinimierenBeobachtbar();
    /// Minimised as far as the program can know: never where minimising is
    /// not reported, since nothing may wait for that state to end.
    bool minimiert() const { return beobachtbar_ && fenster_.isMinimized(); }
    /// For tests: act as on a platform that reports minimising or not.
    void beobachtbarSetzen(bool ja) { beobachtbar_ = ja; }
    /// The page over the table while the disguise lasts where minimising
    /// is not reported; nullptr before the first use (for tests).
    QWidget* abdeckung() const { return abdeckung_; }

    /// Esc or "&Boss kommt <ESC>": remembers the caption, then disguises and
    /// minimises the window unless it is minimised already.
    void BossKommt();

    /// After a resize of the window that is not minimised: the remembered
    /// caption and the program icon come back.
    void Wiederherstellen();

    /// A new caption for the window. While the disguise lasts it is kept
    /// for the restore, and the window keeps the disguise.
    void titelSetzen(const QString& titel);

    /// On each tick of the window timer: a caption still showing the
    /// disguise on an open window is replaced by the program title with the
    /// game number.
    void TitelReparieren();

    /// The caption saved by the boss key; empty when no disguise is pending.
    const QString& GemerkterTitel() const { return gemerkterTitel_; }

signals:
    /// The window is being disguised and is about to be minimised: other
    /// windows of the program that would give it away hide now.
    void verkleidet();
    /// The disguise has ended.
    void enttarnt();

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    /// True while the disguise lasts: the window is minimised (where that is
    /// reported) or covered.
    bool getarnt() const;
    void abdecken();

    QWidget& fenster_;
    const Spielstand& st_;
    QString gemerkterTitel_;
    bool beobachtbar_ = MinimierenBeobachtbar();
    QWidget* abdeckung_ = nullptr;
    bool abgedeckt_ = false;
    bool verlassen_ = false; ///< the covered window lost the activation
};

} // namespace tarnolo
