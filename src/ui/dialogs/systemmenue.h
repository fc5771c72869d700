#pragma once
// Trimming a dialog's title bar, and centring a window on its screen.
//
// The window menu of the classic desktop has no counterpart that a Qt program
// can edit entry by entry. What the dialogs need is that a dialog trimmed with
// its close entry cannot be closed by the user except through its own buttons:
// here the title bar loses the minimise and maximise buttons and, when asked,
// the close button. A close request that a window manager still delivers
// (Alt+F4 under a manager that ignores the hint) is the dialog's own business:
// each trimmed dialog decides in its closeEvent()/reject() what it means.

class QWidget;

namespace tarnolo {

/// Sets the title-bar flags of a dialog that is not shown yet: caption only,
/// without the close button when `schliessenEntfernen` is true.
void SystemmenueKuerzen(QWidget* fenster, bool schliessenEntfernen);

/// Puts the window in the middle of its screen, `versatzTwips` (15 twips a
/// pixel) below the middle; negative values lift it.
void FormZentrieren(QWidget* fenster, int versatzTwips);

} // namespace tarnolo
