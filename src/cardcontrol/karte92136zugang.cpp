// How a card presents itself to assistive technology: a picture with the
// name and description its holder gives it, focusable, and focused while it
// carries the reading focus.

#include "cardcontrol/karte92136.h"

#include <QAccessibleWidget>

namespace pikfeld {

namespace {

class KarteZugang : public QAccessibleWidget {
public:
    explicit KarteZugang(Karte92136* karte) : QAccessibleWidget(karte, QAccessible::Graphic) {}

    QAccessible::State state() const override {
        QAccessible::State zustand = QAccessibleWidget::state();
        zustand.focusable = true;
        if (static_cast<const Karte92136*>(widget())->Lesefokus()) {
            zustand.focused = true;
        }
        return zustand;
    }
};

QAccessibleInterface* karteZugang(const QString& klasse, QObject* objekt) {
    if (klasse != QLatin1String(Karte92136::staticMetaObject.className())) {
        return nullptr;
    }
    auto* karte = qobject_cast<Karte92136*>(objekt);
    return karte != nullptr ? new KarteZugang(karte) : nullptr;
}

} // namespace

void Karte92136::ZugangAnmelden() {
    static const bool angemeldet = [] {
        QAccessible::installFactory(karteZugang);
        return true;
    }();
    Q_UNUSED(angemeldet);
}

void Karte92136::setLesefokus(bool an) {
    if (an == lesefokus_) {
        return;
    }
    lesefokus_ = an;
    if (an && isVisible()) {
        QAccessibleEvent fokus(this, QAccessible::Focus);
        QAccessible::updateAccessibility(&fokus);
    } else if (!an) {
        QAccessible::State geaendert;
        geaendert.focused = true;
        QAccessibleStateChangeEvent zustand(this, geaendert);
        QAccessible::updateAccessibility(&zustand);
    }
}

} // namespace pikfeld
