/*
 * Gives a window its wished first size, capped to the screen it opens on.
 */
#include "ui/dialogs/fenstergroesse.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace tarnolo {

void GroesseAnBildschirm(QWidget* fenster, QSize wunsch) {
    QScreen* schirm = fenster->screen() != nullptr ? fenster->screen() : QGuiApplication::primaryScreen();
    if (schirm != nullptr) {
        // Each side is capped on its own: on a 1920×1080 area the cap is 1728×972, so a wish of
        // 2000×500 becomes 1728×500.
        wunsch = wunsch.boundedTo(schirm->availableSize() * 9 / 10);
    }
    fenster->resize(wunsch);
}

} // namespace tarnolo
