/*
 * Places the result text and button row at fixed pixel positions: text at the top, the visible
 * buttons left to right beneath it, then a window size enclosing both with margins. Call in the
 * order textSetzen, knopfReihe, fensterGroesse, since each reads the geometry the previous one
 * set.
 */
#include "ui/dialogs/ergebnislayout.h"

#include <QLabel>
#include <QPushButton>

#include <algorithm>

namespace tarnolo::ergebnislayout {

void textSetzen(QLabel* text, int links) {
    // Line feeds at the end show nothing but would push the buttons down.
    QString inhalt = text->text();
    while (inhalt.endsWith(QLatin1Char('\n'))) {
        inhalt.chop(1);
    }
    text->setText(inhalt);
    text->setTextFormat(Qt::PlainText);
    text->setWordWrap(false);
    text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    text->move(links, kRand);
    text->adjustSize();
}

int knopfReihe(const QLabel* text, const std::vector<QPushButton*>& knoepfe, int links, int mindestBreite) {
    const int oben = text->geometry().bottom() + 1 + kKnopfAbstand;
    int x = links;
    int rechts = links;
    for (QPushButton* knopf : knoepfe) {
        if (knopf->isHidden()) {
            continue;
        }
        // Example: links 50, mindestBreite 96, hints 80 and 120: the first button spans 50..146,
        // the second starts one gap later and is 120 wide. The return is the last visible button's
        // right edge, or links when none is visible.
        const int breite = std::max(mindestBreite, knopf->sizeHint().width());
        knopf->setGeometry(x, oben, breite, kKnopfHoehe);
        rechts = x + breite;
        x = rechts + kKnopfLuecke;
    }
    return rechts;
}

QSize fensterGroesse(const QLabel* text, const std::vector<QPushButton*>& knoepfe, int grundBreite, int knopfRechts) {
    int unten = text->geometry().bottom() + 1;
    for (const QPushButton* knopf : knoepfe) {
        unten = std::max(unten, knopf->geometry().bottom() + 1);
    }
    const int textRechts = text->geometry().right() + 1;
    // Text reaching past the buttons widens the window beyond grundBreite.
    const int breite = textRechts > knopfRechts ? std::max(grundBreite, textRechts + kRechterRand) : grundBreite;
    return {breite, unten + kUnterRand};
}

} // namespace tarnolo::ergebnislayout
