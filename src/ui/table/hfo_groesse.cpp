// The main window's size and place: the first place on the screen, the
// smallest size that keeps the whole table, and the first paint, after which
// the window manager's frame is known.

#include "ui/table/hfo.h"

#include <QAction>
#include <QEvent>
#include <QMenuBar>
#include <QResizeEvent>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include <algorithm>

namespace tarnolo {

namespace {

QRect rechteck(const Rechteck& r) {
    return {static_cast<int>(r.x), static_cast<int>(r.y), static_cast<int>(r.breite), static_cast<int>(r.hoehe)};
}

} // namespace

void hfo::FensterGroesseSetzen() {
    const QScreen* bildschirm = screen();
    if (bildschirm == nullptr) {
        resize(800, 600);
        return;
    }
    const QRect frei = bildschirm->availableGeometry();
    mindestGroesseSetzen();
    ersteLage_ = ErsteFensterlage(bildschirm->geometry().width(),
                                  {static_cast<double>(frei.x()), static_cast<double>(frei.y()),
                                   static_cast<double>(frei.width()), static_cast<double>(frei.height())});
    if (ersteLage_.maximiert) {
        if (bildschirm->geometry().width() == 640) {
            move(bildschirm->geometry().topLeft());
        }
        setWindowState(Qt::WindowMaximized);
        return;
    }
    setWindowState(Qt::WindowNoState);
    ersteLageAnwenden();
}

// On a screen too small for the plain table with the window's frame and
// menu bar around it, the table gets what the screen has (the cards shrink
// to fit), so the window fits and neither the last row nor the symbol bar is
// cut.
void hfo::mindestGroesseSetzen() {
    const QScreen* bildschirm = screen();
    if (bildschirm == nullptr) {
        return;
    }
    if (!erstesBild_) {
        // The window manager's frame is not known before the window has been
        // framed, and a minimum that counts without it would hold a
        // maximised window taller than the screen by its title bar: the
        // bottom of the table would lie below the screen's edge. Until the
        // first paint the table takes what the window gets, its cards shrunk
        // if need be; then the minimum that keeps it whole is set.
        ansicht_->setMinimumSize(static_cast<int>(kBasisBreite * kKleinsterFaktor),
                                 static_cast<int>(kBasisHoehe * kKleinsterFaktor));
        return;
    }
    const QRect frei = bildschirm->availableGeometry();
    const QMargins rand = windowHandle() != nullptr ? windowHandle()->frameMargins() : QMargins();
    const Groesse mindest = MindestTisch({0, 0, static_cast<double>(frei.width()), static_cast<double>(frei.height())},
                                         rand.top() + rand.bottom() + menuBar()->sizeHint().height());
    ansicht_->setMinimumSize(static_cast<int>(mindest.breite), static_cast<int>(mindest.hoehe));
}

// The outer frame takes the first place; the frame's own margins are known
// only once the window manager has framed the window, so this runs again
// after the first paint.
void hfo::ersteLageAnwenden() {
    const QRect aussen = rechteck(ersteLage_.aussen);
    const QMargins rand = windowHandle() != nullptr ? windowHandle()->frameMargins() : QMargins();
    resize(aussen.width() - rand.left() - rand.right(), aussen.height() - rand.top() - rand.bottom());
    move(aussen.topLeft());
}

void hfo::resizeEvent(QResizeEvent* e) {
    QMainWindow::resizeEvent(e);
    if (isMinimized()) {
        return;
    }
    const QRect frei = screen() != nullptr ? screen()->availableGeometry() : QRect(0, 0, 800, 600);
    const Groesse mindest =
        MindestFenster({0, 0, static_cast<double>(frei.width()), static_cast<double>(frei.height())});
    const int mindestBreite = static_cast<int>(mindest.breite);
    const int mindestHoehe = static_cast<int>(mindest.hoehe);
    if (!isMaximized() && (frameGeometry().width() < mindestBreite || frameGeometry().height() < mindestHoehe)) {
        const QSize rahmen = frameGeometry().size() - size();
        const QSize soll(std::max(width(), mindestBreite - rahmen.width()),
                         std::max(height(), mindestHoehe - rahmen.height()));
        if (soll != size()) {
            resize(soll);
            return;
        }
    }
    ansicht_->TischAnordnen();
}

void hfo::vollbildUmschalten() {
    // Only the full-screen flag changes, so leaving full screen gives back a
    // maximised window maximised. The table is laid out again on the resize
    // that follows, and grows as the options say.
    setWindowState(windowState() ^ Qt::WindowFullScreen);
}

void hfo::changeEvent(QEvent* e) {
    QMainWindow::changeEvent(e);
    // The entry shows the state the window is in, however it got there (the
    // window manager may leave full screen on its own).
    if (e->type() == QEvent::WindowStateChange && vollbild_ != nullptr) {
        vollbild_->setChecked(isFullScreen());
    }
}

bool hfo::eventFilter(QObject* objekt, QEvent* ereignis) {
    if (objekt == ansicht_ && ereignis->type() == QEvent::Paint && !erstesBild_) {
        erstesBild_ = true;
        // The paint ends and the picture reaches the screen before the next
        // round of the event loop.
        QTimer::singleShot(0, this, [this] { erstesBildGemalt(); });
    }
    return QMainWindow::eventFilter(objekt, ereignis);
}

void hfo::erstesBildGemalt() {
    ansicht_->removeEventFilter(this);
    // The window manager's frame is known now.
    mindestGroesseSetzen();
    if (!ersteLage_.maximiert && ersteLage_.aussen.breite > 0 && windowState() == Qt::WindowNoState &&
        frameGeometry() != rechteck(ersteLage_.aussen)) {
        ersteLageAnwenden();
    }
    if (nachDemErstenBild) {
        nachDemErstenBild();
    }
}

} // namespace tarnolo
