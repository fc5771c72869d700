#pragma once
// Small helpers for screen readers, for widgets of our own that Qt does not
// describe by itself: a role, a reading focus that leaves the keyboard focus
// alone, and a status element whose messages are read out.

#include <QAccessible>
#include <QString>

class QLabel;
class QWidget;

namespace tarnolo {

/// Gives a widget of our own a role (a drawn symbol is a button, the frame
/// a picture, ...). Call it before anyone has asked for the widget's
/// description, best right after creating it.
void ZugangsRolleSetzen(QWidget* widget, QAccessible::Role rolle);

/// Marks a widget with a role of ZugangsRolleSetzen as the element a screen
/// reader follows, or takes the mark away. The keyboard focus stays where it
/// is; a visible widget that gets the mark is reported focused at once.
void LesefokusSetzen(QWidget* widget, bool an);
bool Lesefokus(const QWidget* widget);

/// Makes a widget with a role of ZugangsRolleSetzen one that can be chosen,
/// and says whether it is (the chosen trump of a row of trumps).
void GewaehltSetzen(QWidget* widget, bool gewaehlt);

/// A status element for messages: invisible on the screen, read out by
/// screen readers whenever it says something new.
QWidget* AnsageFeldErzeugen(QWidget* eltern);

/// Says `text` through the status element: its name becomes the text, and
/// it reports itself shown anew, which screen readers read out.
void Ansagen(QWidget* feld, const QString& text);

/// A caption as a screen reader should read it: without its access key mark
/// ("A&nwender:" reads "Anwender:", "&&" stays one "&") and with the line
/// breaks of a wrapped caption read as blanks.
QString Vorlesetext(const QString& beschriftung);

/// Gives the buddy of `beschriftung` the label's caption as its accessible
/// name, so a screen reader names a text box, list or slider by the label
/// that stands beside it. A later label of the same buddy names it anew.
void NachBeschriftungBenennen(const QLabel* beschriftung);

} // namespace tarnolo
