#pragma once
// Message boxes with German buttons, titled by the caller (the program title).

#include <QMessageBox>
#include <QString>

namespace tarnolo {

/// A question with the question symbol and the buttons "&Ja" and "&Nein";
/// true when "&Ja" was taken. Escape answers "&Nein".
bool JaNeinFrage(QWidget* eltern, const QString& titel, const QString& text);

/// A message with the given symbol and one "OK" button.
void Meldung(QWidget* eltern, const QString& titel, const QString& text, QMessageBox::Icon symbol);

} // namespace tarnolo
