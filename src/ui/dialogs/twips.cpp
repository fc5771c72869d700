/*
 * Converts twips to pixels at 15 per pixel and places, stacks and measures widgets by them.
 * TwipsSetzen places one widget no smaller than its size hint, and Nachruecken pushes overlapping
 * visible children down in reading order. Umfang finds the area those children need, and Umbrechen
 * wraps a button caption at spaces to fit a width.
 */
#include "ui/dialogs/twips.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QStringList>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace tarnolo {

int Px(int twips) {
    // Rounds to the nearest pixel: 1440 gives 96, 22 gives 1 (1.47) and 23 gives 2 (1.53).
    return static_cast<int>(std::lround(twips / 15.0));
}

QRect TwipsRechteck(int x, int y, int breite, int hoehe) {
    return {Px(x), Px(y), Px(breite), Px(hoehe)};
}

void TwipsSetzen(QWidget* element, int x, int y, int breite, int hoehe) {
    QSize hinweis = element->sizeHint();
    // A text box asks for room for many characters whatever it is for; it
    // keeps its designed width.
    if (qobject_cast<QLineEdit*>(element) != nullptr) {
        hinweis.setWidth(element->minimumSizeHint().width());
    }
    // The widget grows to its size hint but is never made smaller than the given size.
    element->setGeometry(Px(x), Px(y), std::max(Px(breite), hinweis.width()), std::max(Px(hoehe), hinweis.height()));
}

namespace {

QList<QWidget*> sichtbareKinder(const QWidget* behaelter) {
    QList<QWidget*> kinder;
    for (QWidget* kind : behaelter->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        // Hidden children and children that are windows of their own are left out of stacking and
        // measuring.
        if (!kind->isHidden() && !kind->isWindow()) {
            kinder << kind;
        }
    }
    return kinder;
}

} // namespace

void Nachruecken(QWidget* behaelter, int luecke) {
    QList<QWidget*> kinder = sichtbareKinder(behaelter);
    // Reading order, top first and then left; the stable sort keeps child order for equal
    // positions.
    std::stable_sort(kinder.begin(), kinder.end(), [](const QWidget* a, const QWidget* b) {
        return a->y() != b->y() ? a->y() < b->y() : a->x() < b->x();
    });
    for (qsizetype i = 1; i < kinder.size(); ++i) {
        QWidget* kind = kinder[i];
        // A move can make it cover another earlier child: look again.
        for (bool verschoben = true; verschoben;) {
            verschoben = false;
            for (qsizetype j = 0; j < i; ++j) {
                const QRect frueher = kinder[j]->geometry();
                if (kind->geometry().intersects(frueher)) {
                    // Only y changes: the child moves to the row below the earlier one, plus
                    // luecke.
                    kind->move(kind->x(), frueher.bottom() + 1 + luecke);
                    verschoben = true;
                }
            }
        }
    }
}

QSize Umfang(const QWidget* behaelter, QSize mindestens, int rand) {
    QSize groesse = mindestens;
    for (const QWidget* kind : sichtbareKinder(behaelter)) {
        const QRect r = kind->geometry();
        // QRect's right() and bottom() are inclusive. A child at x 10 and 50 wide has right() 59,
        // so it needs 60 plus rand.
        groesse = groesse.expandedTo(QSize(r.right() + 1 + rand, r.bottom() + 1 + rand));
    }
    return groesse;
}

QString Umbrechen(const QAbstractButton* knopf, const QString& text, int breite) {
    const QFontMetrics schrift = knopf->fontMetrics();
    const auto textBreite = [&schrift](const QString& t) { return schrift.size(Qt::TextShowMnemonic, t).width(); };
    // What the button needs besides its caption: the indicator and the gap.
    const int platz = breite - (knopf->sizeHint().width() - textBreite(knopf->text()));
    if (textBreite(text) <= platz) {
        return text;
    }
    QStringList zeilen;
    QString zeile;
    for (const QString& wort : text.split(QLatin1Char(' '))) {
        const QString laenger = zeile.isEmpty() ? wort : zeile + QLatin1Char(' ') + wort;
        // The first word of a line is always taken, even if it alone is too wide, so no line is
        // empty; such a word runs past the width.
        if (!zeile.isEmpty() && textBreite(laenger) > platz) {
            zeilen << zeile;
            zeile = wort;
        } else {
            zeile = laenger;
        }
    }
    // The line still being built is always appended, so a one-word text gives a single line.
    zeilen << zeile;
    return zeilen.join(QLatin1Char('\n'));
}

} // namespace tarnolo
