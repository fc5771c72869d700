/*
 * Builds the trump choice dialog and draws its button strip by hand. Six AtoutKnopf buttons sit on
 * a Knopfleiste: 0 is the suggestion, and 1 to 5 are the trumps. Their mouse, key and focus
 * signals go to slots that draw a raised or sunken bevel and a focus frame around each picture.
 * gedrueckt_ and fokus_ record what is drawn, so a palette change can draw it all again. A click
 * on a trump sets trumpf_ and enables "OK" captioned with its name. Escape and user closes are
 * ignored, so the dialog ends only through "OK", a double click after a choice, or a close by the
 * program.
 */
#include "ui/dialogs/frmatout.h"

#include "ui/dialogs/atoutknopf.h"
#include "ui/dialogs/systemmenue.h"
#include "ui/dialogs/zugang.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QPushButton>

namespace tarnolo {

namespace {

// Inner size of the dialog and of the button strip, in pixels.
constexpr int kBreite = 263;
constexpr int kHoehe = 95;
constexpr int kLeisteHoehe = 42;
// Side of a button's picture in pixels. Mouse positions count as inside for x 0..31 and y 0..32.
constexpr int kKnopf = 32;
// Sits below the 42-pixel strip, at its right.
const QRect kOkOrt(180, 63, 74, 23);

} // namespace

// The suggestion stands alone at x 219. The trumps follow 40 pixels apart from x 6, so button 3 is
// at (86, 3).
QPoint frmAtout::knopfOrt(int i) {
    return i == 0 ? QPoint(219, 3) : QPoint(6 + 40 * (i - 1), 3);
}

frmAtout::frmAtout(const AtoutInhalt& inhalt, std::function<int()> vorschlag, QWidget* eltern)
    : QDialog(eltern), vorschlag_(std::move(vorschlag)), namen_(inhalt.namen), grandErlaubt_(inhalt.grandErlaubt) {
    setWindowTitle(QCoreApplication::translate("frmAtout", "Tarnolo - Trumpfauswahl"));
    SystemmenueKuerzen(this, true);
    setFixedSize(kBreite, kHoehe);

    leiste_ = new Knopfleiste(this);
    leiste_->setGeometry(0, 0, kBreite, kLeisteHoehe);

    // namen_ has no entry for button 0 that is used, so the suggestion gets a tooltip of its own.
    for (int i = 0; i <= 5; ++i) {
        auto* knopf = new AtoutKnopf(i, leiste_);
        knopf->move(knopfOrt(i));
        knopf->setBild(inhalt.bilder.at(static_cast<std::size_t>(i)));
        knopf->setToolTip(i == 0 ? QCoreApplication::translate("frmAtout", "Trumpf-Vorschlag")
                                 : namen_.at(static_cast<std::size_t>(i)));
        knopf->setAccessibleName(knopf->toolTip());
        connect(knopf, &AtoutKnopf::mausRunter, this, &frmAtout::knopfMausRunter);
        connect(knopf, &AtoutKnopf::mausBewegt, this, &frmAtout::knopfMausBewegt);
        connect(knopf, &AtoutKnopf::mausHoch, this, &frmAtout::knopfMausHoch);
        connect(knopf, &AtoutKnopf::klick, this, &frmAtout::knopfKlick);
        connect(knopf, &AtoutKnopf::doppelklick, this, &frmAtout::knopfDoppelklick);
        // The space bar acts like the mouse: pressing draws the button pressed, and releasing
        // clicks it.
        connect(knopf, &AtoutKnopf::leertasteRunter, this, &frmAtout::knopfMausRunter);
        connect(knopf, &AtoutKnopf::leertasteHoch, this, &frmAtout::knopfKlick);
        connect(knopf, &AtoutKnopf::fokus, this, &frmAtout::knopfFokus);
        knoepfe_.at(static_cast<std::size_t>(i)) = knopf;
    }

    ok_ = new QPushButton(QCoreApplication::translate("frmAtout", "&OK"), this);
    ok_->setGeometry(kOkOrt);
    // Stays disabled until knopfClick has a trump. As the default button, Enter reaches it only
    // once it is enabled.
    ok_->setEnabled(false);
    ok_->setAutoDefault(false);
    ok_->setDefault(true);
    connect(ok_, &QPushButton::clicked, this, &QDialog::accept);

    // Tab runs along the row of suits, then to the suggestion and "OK".
    for (int i : {1, 2, 3, 4}) {
        setTabOrder(imgKnopf(i), imgKnopf(i + 1));
    }
    setTabOrder(imgKnopf(5), imgKnopf(0));
    setTabOrder(imgKnopf(0), ok_);

    for (int i = 0; i <= 5; ++i) {
        // trumpf_ is still 0 here, so every button is drawn raised and none takes the early
        // return.
        KnopfZeichnen(i, false);
    }
    // Grand is also refused by waehlbar, so a suggestion of 5 is ignored as well.
    if (!grandErlaubt_) {
        knoepfe_[5]->setBild(inhalt.grandAus);
        knoepfe_[5]->setEnabled(false);
    }
    trennlinieZeichnen();
    knoepfe_[1]->setFocus();
    FormZentrieren(this, -100);
}

frmAtout::~frmAtout() {
    for (AtoutKnopf* knopf : knoepfe_) {
        // Detaches every connection from this button to the dialog.
        knopf->disconnect(this);
    }
}

void frmAtout::changeEvent(QEvent* ereignis) {
    QDialog::changeEvent(ereignis);
    // Only palette changes matter. Before the strip is created there is nothing to redraw.
    if (ereignis->type() != QEvent::PaletteChange || leiste_ == nullptr) {
        return;
    }
    // After clearing, each button is redrawn as recorded. The chosen trump's gedrueckt_ entry
    // stays true, so it comes back pressed.
    leiste_->leeren(palette().color(QPalette::Window));
    for (int i = 0; i <= 5; ++i) {
        KnopfZeichnen(i, gedrueckt_.at(static_cast<std::size_t>(i)));
        FokusrahmenZeichnen(i, fokus_.at(static_cast<std::size_t>(i)));
    }
    trennlinieZeichnen();
}

void frmAtout::trennlinieZeichnen() {
    const int h = leiste_->height();
    const int w = leiste_->width();
    // A dark row and a light row along the strip's last two pixel rows (40 and 41 for a height of
    // 42) give an etched groove.
    leiste_->linie(QPoint(0, h - 2), QPoint(w + 1, h - 2), palette().color(QPalette::Dark));
    leiste_->linie(QPoint(0, h - 1), QPoint(w + 1, h - 1), palette().color(QPalette::Light));
}

void frmAtout::KnopfZeichnen(int i, bool gedrueckt) {
    // The chosen trump is never raised here, so its gedrueckt_ entry stays true.
    if (!gedrueckt && i > 0 && i == trumpf_) {
        return; // the chosen trump stays pressed
    }
    const QColor schatten = palette().color(QPalette::Dark);
    const QColor licht = palette().color(QPalette::Light);
    // Pressed swaps the colours: dark above and left, light below and right, which draws the
    // button sunken.
    const QColor& oben = gedrueckt ? schatten : licht;
    const QColor& unten = gedrueckt ? licht : schatten;
    // Recorded before drawing. knopfMausBewegt and changeEvent read this.
    gedrueckt_.at(static_cast<std::size_t>(i)) = gedrueckt;
    const QPoint o = knopfOrt(i);
    const int l = o.x();
    const int t = o.y();
    // Four lines around the 32×32 picture. For button 1 at (6, 3) the top runs at y 1 from x 37 to
    // x 4, and the bottom runs at y 36.
    leiste_->linie(QPoint(l + 31, t - 2), QPoint(l - 2, t - 2), oben);
    leiste_->linie(QPoint(l - 2, t - 2), QPoint(l - 2, t + 34), oben);
    leiste_->linie(QPoint(l - 1, t + 33), QPoint(l + 32, t + 33), unten);
    leiste_->linie(QPoint(l + 32, t + 33), QPoint(l + 32, t - 3), unten);
}

void frmAtout::FokusrahmenZeichnen(int i, bool fokus) {
    fokus_.at(static_cast<std::size_t>(i)) = fokus;
    const QPoint o = knopfOrt(i);
    // A lost focus is erased by drawing the frame in the window colour.
    const QColor farbe = fokus ? QColor(Qt::black) : palette().color(QPalette::Window);
    // The frame lies one pixel outside the bevel. For button 1 it runs from (3, 0) to (39, 37).
    leiste_->rahmen(o - QPoint(3, 3), o + QPoint(33, 34), farbe);
}

bool frmAtout::waehlbar(int i) const {
    // Button 0, any value outside 1..5 and a disallowed Grand all give false.
    return i >= 1 && i <= 5 && (i != 5 || grandErlaubt_);
}

void frmAtout::knopfMausRunter(int i) {
    KnopfZeichnen(i, true);
}

void frmAtout::knopfMausBewegt(int i, QPoint pos) {
    // A "0" tag comes from knopfFokus when the button loses focus, and such a button ignores
    // moves. The tag starts empty, so a button not yet focused still reacts.
    if (tag_.at(static_cast<std::size_t>(i)) == QLatin1String("0")) {
        return;
    }
    const bool innen = pos.x() >= 0 && pos.x() < kKnopf && pos.y() >= 0 && pos.y() <= kKnopf;
    // Redraws only on a change: dragging out raises the button, and coming back presses it again.
    if (gedrueckt_.at(static_cast<std::size_t>(i)) != innen) {
        KnopfZeichnen(i, innen);
    }
}

void frmAtout::knopfMausHoch(int i, QPoint pos) {
    // A release inside a trump leaves it pressed for the click that follows. The suggestion always
    // springs back.
    const bool aussen = pos.x() < 0 || pos.x() >= kKnopf || pos.y() < 0 || pos.y() > kKnopf;
    if (aussen || i == 0) {
        KnopfZeichnen(i, false);
    }
}

void frmAtout::knopfKlick(int i) {
    if (i == 0) {
        // Without a suggestion function the value is 0. 0 is not selectable, so nothing happens.
        const int s = vorschlag_ ? vorschlag_() : 0;
        if (!waehlbar(s)) {
            return;
        }
        // Acts like pressing and clicking the suggested trump. For s = 2, button 2 is drawn
        // pressed, gets the focus and is chosen by the second call.
        KnopfZeichnen(s, true);
        knoepfe_.at(static_cast<std::size_t>(s))->setFocus(Qt::OtherFocusReason);
        knopfKlick(s);
        return;
    }
    if (!waehlbar(i)) {
        return;
    }
    // Set before the loops below. Otherwise the earlier trump would still take KnopfZeichnen's
    // early return and stay pressed.
    trumpf_ = i;
    for (int j = 1; j <= 5; ++j) {
        GewaehltSetzen(knoepfe_.at(static_cast<std::size_t>(j)), j == i);
    }
    // The other selectable trumps are enabled and raised if left pressed. Moving from 3 to 1
    // raises 3, because trumpf_ is already 1.
    for (int j = 1; j <= 5; ++j) {
        if (j == i || !waehlbar(j)) {
            continue;
        }
        knoepfe_.at(static_cast<std::size_t>(j))->setEnabled(true);
        if (gedrueckt_.at(static_cast<std::size_t>(j))) {
            KnopfZeichnen(j, false);
        }
    }
    const QString& name = namen_.at(static_cast<std::size_t>(i));
    ok_->setEnabled(true);
    // "OK" is captioned with the trump's name, and its tooltip says to announce that trump.
    ok_->setText(name);
    ok_->setToolTip(QCoreApplication::translate("frmAtout", "%1 ansagen").arg(name));
}

void frmAtout::knopfDoppelklick(int i) {
    // The click before it has already chosen; without a choice (that click
    // was taken back by moving out) it counts as a fresh press.
    if (trumpf_ > 0) {
        // The first click already set trumpf_, so this ends the dialog with that choice.
        accept();
    } else {
        knopfMausRunter(i);
    }
}

void frmAtout::knopfFokus(int i, bool erhalten) {
    // Only one button holds the focus; a change the window system did not
    // report (focus moved while the window was inactive) is caught up here.
    if (erhalten) {
        for (int j = 0; j <= 5; ++j) {
            if (j != i && fokus_.at(static_cast<std::size_t>(j))) {
                // A call with false never loops again, so the recursion is one level deep.
                knopfFokus(j, false);
            }
        }
    }
    // knopfMausBewegt reads this tag.
    tag_.at(static_cast<std::size_t>(i)) = erhalten ? QStringLiteral("1") : QStringLiteral("0");
    FokusrahmenZeichnen(i, erhalten);
    // A disabled button is left as drawn. The chosen trump stays sunken because KnopfZeichnen
    // skips it.
    if (!erhalten && knoepfe_.at(static_cast<std::size_t>(i))->isEnabled()) {
        KnopfZeichnen(i, false);
    }
}

// QDialog calls this for Escape. Leaving it empty keeps the dialog open.
void frmAtout::reject() {}

void frmAtout::closeEvent(QCloseEvent* ereignis) {
    // The user cannot close the dialog; the program itself can (when it ends).
    if (ereignis->spontaneous()) {
        ereignis->ignore();
        return;
    }
    ereignis->accept();
    // The base reject is called, since this class's own reject does nothing. It ends the dialog as
    // rejected.
    QDialog::reject();
}

} // namespace tarnolo
