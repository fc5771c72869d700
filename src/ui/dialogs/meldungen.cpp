/*
 * Wraps QMessageBox for yes/no questions and plain messages: each sets German button captions,
 * names the box's symbol for screen readers and runs the box modally until it is answered.
 */
#include "ui/dialogs/meldungen.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QLabel>

namespace tarnolo {

namespace {

/// The box's symbol is a picture: screen readers get its meaning as its name.
void SymbolBenennen(QMessageBox& box) {
    // Looks up the label that QMessageBox uses for its icon by its internal object name; if no
    // such child exists, the symbol stays unnamed.
    auto* symbol = box.findChild<QLabel*>(QStringLiteral("qt_msgboxex_icon_label"));
    if (symbol == nullptr) {
        return;
    }
    switch (box.icon()) {
    case QMessageBox::Question:
        symbol->setAccessibleName(QCoreApplication::translate("Meldungen", "Frage"));
        break;
    case QMessageBox::Information:
        symbol->setAccessibleName(QCoreApplication::translate("Meldungen", "Information"));
        break;
    case QMessageBox::Warning:
        symbol->setAccessibleName(QCoreApplication::translate("Meldungen", "Warnung"));
        break;
    case QMessageBox::Critical:
        symbol->setAccessibleName(QCoreApplication::translate("Meldungen", "Fehler"));
        break;
    case QMessageBox::NoIcon:
        break;
    }
}

} // namespace

bool JaNeinFrage(QWidget* eltern, const QString& titel, const QString& text) {
    // The box lives on the stack and is gone when the function returns.
    QMessageBox box(QMessageBox::Question, titel, text, QMessageBox::Yes | QMessageBox::No, eltern);
    box.button(QMessageBox::Yes)->setText(QCoreApplication::translate("Meldungen", "&Ja"));
    box.button(QMessageBox::No)->setText(QCoreApplication::translate("Meldungen", "&Nein"));
    box.setDefaultButton(QMessageBox::Yes);
    box.setEscapeButton(QMessageBox::No);
    SymbolBenennen(box);
    // exec returns the standard button pressed, so Escape, mapped to No above, also yields false.
    return box.exec() == QMessageBox::Yes;
}

void Meldung(QWidget* eltern, const QString& titel, const QString& text, QMessageBox::Icon symbol) {
    QMessageBox box(symbol, titel, text, QMessageBox::Ok, eltern);
    box.button(QMessageBox::Ok)->setText(QCoreApplication::translate("Meldungen", "OK"));
    SymbolBenennen(box);
    box.exec();
}

} // namespace tarnolo
