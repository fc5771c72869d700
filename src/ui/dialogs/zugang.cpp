/*
 * Keeps a role, a reading focus and a chosen state as dynamic properties on the widget, and on
 * first use installs a factory that describes any widget carrying a role property through
 * RollenZugang. That interface reports the stored role and adds focused and checked to Qt's own
 * state from the properties, so the setters only change a property and send the matching
 * accessibility event. The status element is a zero-sized widget with the notification role, and
 * its accessible name carries the message.
 */
#include "ui/dialogs/zugang.h"

#include <QAccessibleWidget>
#include <QLabel>
#include <QRegularExpression>
#include <QVariant>
#include <QWidget>

namespace tarnolo {

namespace {

// Names of the dynamic properties; an unset one reads as an invalid QVariant, whose toBool() is
// false.
constexpr const char* kRolle = "tarnoloZugangsRolle";
constexpr const char* kLesefokus = "tarnoloLesefokus";
constexpr const char* kGewaehlt = "tarnoloGewaehlt";

class RollenZugang : public QAccessibleWidget {
public:
    RollenZugang(QWidget* widget, QAccessible::Role rolle) : QAccessibleWidget(widget, rolle) {}

    QAccessible::State state() const override {
        QAccessible::State zustand = QAccessibleWidget::state();
        if (Lesefokus(widget())) {
            zustand.focusable = true;
            zustand.focused = true;
        }
        // Only a widget that has been through GewaehltSetzen has this property, so every other
        // widget stays not checkable.
        const QVariant gewaehlt = widget()->property(kGewaehlt);
        if (gewaehlt.isValid()) {
            zustand.checkable = true;
            zustand.checked = gewaehlt.toBool();
        }
        return zustand;
    }
};

// Returns nullptr for non-widgets and for widgets without a role property, so Qt describes those
// in its own way.
QAccessibleInterface* rollenZugang(const QString&, QObject* objekt) {
    auto* widget = qobject_cast<QWidget*>(objekt);
    if (widget == nullptr) {
        return nullptr;
    }
    const QVariant rolle = widget->property(kRolle);
    if (!rolle.isValid()) {
        return nullptr;
    }
    return new RollenZugang(widget, static_cast<QAccessible::Role>(rolle.toInt()));
}

} // namespace

void ZugangsRolleSetzen(QWidget* widget, QAccessible::Role rolle) {
    // A function-local static is initialised once, so the factory is installed a single time
    // however many widgets get a role.
    static const bool angemeldet = [] {
        QAccessible::installFactory(rollenZugang);
        return true;
    }();
    Q_UNUSED(angemeldet);
    widget->setProperty(kRolle, static_cast<int>(rolle));
}

void LesefokusSetzen(QWidget* widget, bool an) {
    // An unchanged mark sends no event, so repeated calls do not make the screen reader announce
    // the element again.
    if (Lesefokus(widget) == an) {
        return;
    }
    widget->setProperty(kLesefokus, an);
    // A hidden widget that gets the mark sends no focus event; losing the mark always sends a
    // state change that names only the focused flag.
    if (an && widget->isVisible()) {
        QAccessibleEvent fokus(widget, QAccessible::Focus);
        QAccessible::updateAccessibility(&fokus);
    } else if (!an) {
        QAccessible::State geaendert;
        geaendert.focused = true;
        QAccessibleStateChangeEvent zustand(widget, geaendert);
        QAccessible::updateAccessibility(&zustand);
    }
}

bool Lesefokus(const QWidget* widget) {
    return widget->property(kLesefokus).toBool();
}

void GewaehltSetzen(QWidget* widget, bool gewaehlt) {
    // The property is written even when unchanged, so a first call with false still makes the
    // widget checkable, though it sends no event because the unset value also read as false.
    const bool vorher = widget->property(kGewaehlt).toBool();
    widget->setProperty(kGewaehlt, gewaehlt);
    if (vorher != gewaehlt) {
        QAccessible::State geaendert;
        geaendert.checked = true;
        QAccessibleStateChangeEvent zustand(widget, geaendert);
        QAccessible::updateAccessibility(&zustand);
    }
}

QWidget* AnsageFeldErzeugen(QWidget* eltern) {
    auto* feld = new QWidget(eltern);
    ZugangsRolleSetzen(feld, QAccessible::Notification);
    feld->setAttribute(Qt::WA_TransparentForMouseEvents);
    // Zero size and transparency to the mouse keep it from drawing or taking clicks, while it is
    // not hidden.
    feld->setGeometry(0, 0, 0, 0);
    return feld;
}

void Ansagen(QWidget* feld, const QString& text) {
    // The name is set before the show event, so the screen reader reads the new text.
    feld->setAccessibleName(text);
    QAccessibleEvent gezeigt(feld, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&gezeigt);
}

QString Vorlesetext(const QString& beschriftung) {
    // "&x" reads "x", so "&&" reads "&".
    static const QRegularExpression marke(QStringLiteral("&(.)"), QRegularExpression::DotMatchesEverythingOption);
    // Matches run left to right without overlap, so "&&n" gives "&n" and a lone "&" at the end
    // stays. simplified() turns line breaks and runs of blanks into one blank and trims both ends.
    return QString(beschriftung).replace(marke, QStringLiteral("\\1")).simplified();
}

void NachBeschriftungBenennen(const QLabel* beschriftung) {
    // A label without a buddy names nothing.
    if (beschriftung->buddy() != nullptr) {
        beschriftung->buddy()->setAccessibleName(Vorlesetext(beschriftung->text()));
    }
}

} // namespace tarnolo
