#pragma once
// The key codes and characters the main window hands to the game flow. The
// numbers are the classic virtual-key codes and character codes, so the flow
// does not depend on any toolkit's key names.

namespace tarnolo::tasten {

// Codes of keys going down.
inline constexpr int Esc = 27;
inline constexpr int Links = 37;
inline constexpr int Hoch = 38;
inline constexpr int Rechts = 39;
inline constexpr int Runter = 40;

// Characters typed.
inline constexpr int Eingabe = 13;
inline constexpr int Leertaste = 32;

} // namespace tarnolo::tasten
