#pragma once
// Key preview of the main window: every key typed on the window reaches the
// game before the element that has the focus. Esc is the boss key; with
// keyboard play on, the arrow keys move the frame over the human's piles and
// Space or Enter play the framed card. Space and Enter never reach a focused
// element of the main window.

#include <QObject>

class QKeyEvent;

namespace tarnolo {

class BossTaste;
class hfo;

class TastenVorschau : public QObject {
public:
    TastenVorschau(hfo& fenster, BossTaste& boss);

    /// The window's own key handling; true when the key goes no further.
    bool tasteVorab(const QKeyEvent& taste);

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    hfo& fenster_;
    BossTaste& boss_;
};

} // namespace tarnolo
