#pragma once
// What a screen reader finds in a window: the visible controls that it would
// announce without a name, and a control's name and the labels it names as
// its own.

#include <QAccessible>
#include <QStringList>
#include <QWidget>

namespace testhilfe {

inline QAccessibleInterface* zugang(QObject* o) {
    return QAccessible::queryAccessibleInterface(o);
}
inline QString zugangsName(QObject* o) {
    return zugang(o)->text(QAccessible::Name);
}

/// Walks the visible elements below `i` and lists those a screen reader would
/// announce without a name: buttons, pictures, input fields, lists, tabs.
/// (A label's name is its text: an empty one shows nothing and is skipped by
/// screen readers as well, as is a frame or button row without a title.)
inline void unbenannteSammeln(QAccessibleInterface* i, QStringList& liste) {
    for (int k = 0; k < i->childCount(); ++k) {
        QAccessibleInterface* kind = i->child(k);
        if (kind == nullptr || kind->state().invisible) {
            continue;
        }
        static const QList<QAccessible::Role> rollen = {
            QAccessible::PushButton, QAccessible::Button,   QAccessible::RadioButton,  QAccessible::CheckBox,
            QAccessible::Graphic,    QAccessible::ComboBox, QAccessible::EditableText, QAccessible::SpinBox,
            QAccessible::Slider,     QAccessible::PageTab,  QAccessible::List,         QAccessible::Tree};
        if (rollen.contains(kind->role()) && kind->text(QAccessible::Name).trimmed().isEmpty()) {
            QObject* o = kind->object();
            liste << (o != nullptr
                          ? QString::fromLatin1(o->metaObject()->className()) + QLatin1Char(' ') + o->objectName()
                          : QStringLiteral("role %1").arg(kind->role()));
        }
        unbenannteSammeln(kind, liste);
    }
}

/// The unnamed controls of a window that is shown.
inline QStringList unbenannt(QWidget* fenster) {
    QStringList liste;
    unbenannteSammeln(zugang(fenster), liste);
    return liste;
}

/// The names of the labels a screen reader reads for `o` (its "labelled by").
inline QStringList beschriftungen(QObject* o) {
    QStringList namen;
    for (const auto& [beschriftung, art] : zugang(o)->relations(QAccessible::Label)) {
        namen << beschriftung->text(QAccessible::Name);
    }
    return namen;
}

} // namespace testhilfe
