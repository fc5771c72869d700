#include "meldungen.h"

#include <QAbstractButton>

namespace tarnolo {

bool JaNeinFrage(QWidget* eltern, const QString& titel, const QString& text) {
    QMessageBox box(QMessageBox::Question, titel, text, QMessageBox::Yes | QMessageBox::No, eltern);
    box.button(QMessageBox::Yes)->setText(QStringLiteral("&Ja"));
    box.button(QMessageBox::No)->setText(QStringLiteral("&Nein"));
    box.setDefaultButton(QMessageBox::Yes);
    box.setEscapeButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

void Meldung(QWidget* eltern, const QString& titel, const QString& text, QMessageBox::Icon symbol) {
    QMessageBox box(symbol, titel, text, QMessageBox::Ok, eltern);
    box.button(QMessageBox::Ok)->setText(QStringLiteral("OK"));
    box.exec();
}

} // namespace tarnolo
