#pragma once
// The table of one step of a game's review, drawn small: the computer's
// eight piles above, the human's below, the trick between them. A covered
// card shows its back unless the covered cards are to be shown; then its
// face is drawn dimmed, so it still reads as covered.

#include "flow/ports.h"
#include "flow/verlauf.h"

#include <QPixmap>
#include <QWidget>

#include <functional>

namespace tarnolo {

class VerlaufsTisch : public QWidget {
    Q_OBJECT
public:
    /// `karte` gives a card's face (or a back) at its size on the table.
    using KartenQuelle = std::function<QPixmap(const Bild&)>;

    VerlaufsTisch(KartenQuelle karte, int rueckseite, QWidget* eltern = nullptr);

    void schrittZeigen(const VerlaufSchritt& schritt);
    void verdeckteZeigen(bool zeigen);
    bool verdeckteSichtbar() const { return verdeckteZeigen_; }

    /// The drawn table in its own units (before scaling to the widget).
    static QSize tischGroesse();
    /// What lies at table slot 1..32 in the step shown: a face, a back or nothing.
    Bild bildAuf(int slot) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* ereignis) override;

private:
    void karteMalen(QPainter& maler, const QRect& ort, int slot) const;

    KartenQuelle karte_;
    int rueckseite_;
    VerlaufSchritt schritt_;
    bool verdeckteZeigen_ = false;
};

} // namespace tarnolo
