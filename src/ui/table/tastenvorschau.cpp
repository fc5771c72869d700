#include "ui/table/tastenvorschau.h"

#include "flow/tasten.h"
#include "ui/table/boss.h"
#include "ui/table/hfo.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QWindow>

namespace tarnolo {

namespace {

// The code the flow knows for a key going down, 0 for keys it ignores.
int tastenCode(int taste) {
    switch (taste) {
    case Qt::Key_Escape:
        return tasten::Esc;
    case Qt::Key_Left:
        return tasten::Links;
    case Qt::Key_Up:
        return tasten::Hoch;
    case Qt::Key_Right:
        return tasten::Rechts;
    case Qt::Key_Down:
        return tasten::Runter;
    default:
        return 0;
    }
}

// The typed character as a character code, 0 when there is none or more.
int zeichenCode(const QKeyEvent& taste) {
    const QString text = taste.text();
    return text.size() == 1 ? text.at(0).unicode() : 0;
}

} // namespace

TastenVorschau::TastenVorschau(hfo& fenster, BossTaste& boss) : QObject(&fenster), fenster_(fenster), boss_(boss) {
    // Key events reach the window's platform window once, before Qt hands
    // them to the focused widget; watching them there is the key preview.
    qApp->installEventFilter(this);
}

bool TastenVorschau::eventFilter(QObject* objekt, QEvent* ereignis) {
    if (ereignis->type() == QEvent::KeyPress && objekt == fenster_.windowHandle()) {
        return tasteVorab(static_cast<const QKeyEvent&>(*ereignis));
    }
    return QObject::eventFilter(objekt, ereignis);
}

bool TastenVorschau::tasteVorab(const QKeyEvent& taste) {
    // Walking the menu bar with the keyboard keeps its keys. The bar may
    // keep the focus after the walk; then it marks no entry any more.
    const auto* leiste = qobject_cast<QMenuBar*>(QApplication::focusWidget());
    if (leiste != nullptr && leiste->activeAction() != nullptr) {
        return false;
    }
    const int code = tastenCode(taste.key());
    if (code == tasten::Esc) {
        boss_.BossKommt();
    } else if (code != 0) {
        fenster_.spiel().TasteGedrueckt(code);
    }
    const int zeichen = zeichenCode(taste);
    if (zeichen == 0) {
        return false;
    }
    bool behalten = true;
    fenster_.befehl([this, zeichen, &behalten] { behalten = fenster_.spiel().ZeichenGetippt(zeichen); });
    return behalten;
}

} // namespace tarnolo
