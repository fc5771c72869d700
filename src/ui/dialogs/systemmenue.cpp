/*
 * Replaces a dialog's window flags with a set that shows only the caption, and moves a window to
 * its screen's centre with a vertical offset.
 */
#include "ui/dialogs/systemmenue.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace tarnolo {

void SystemmenueKuerzen(QWidget* fenster, bool schliessenEntfernen) {
    // With CustomizeWindowHint and only these hints, there are no minimise or maximise buttons;
    // the system menu and close button come back unless removal is asked for.
    Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (!schliessenEntfernen) {
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    }
    fenster->setWindowFlags(flags);
}

void FormZentrieren(QWidget* fenster, int versatzTwips) {
    // Centres on the screen of the parent's top-level window, or the window's own; with no screen
    // at all, the window stays where it is.
    const QWidget* bezug = fenster->parentWidget() != nullptr ? fenster->parentWidget()->window() : fenster;
    QScreen* schirm = bezug->screen();
    if (schirm == nullptr) {
        schirm = QGuiApplication::primaryScreen();
    }
    if (schirm == nullptr) {
        return;
    }
    const QRect flaeche = schirm->geometry();
    const QSize groesse = fenster->frameGeometry().size();
    // The offset is divided by 15 under integer division: -200 gives -13 pixels.
    const int oben = flaeche.height() / 2 - groesse.height() / 2 + versatzTwips / 15;
    const int links = (flaeche.width() - groesse.width()) / 2;
    fenster->move(flaeche.x() + links, flaeche.y() + oben);
}

} // namespace tarnolo
