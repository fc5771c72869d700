#pragma once
// Every duration of the game in one place, so tuning the feel is one edit.

namespace tarnolo::zeiten {

inline constexpr double kKurzWartenSchritt = 0.0888; ///< one step of KurzWarten, seconds
inline constexpr int kComputerPause = 4;             ///< KurzWarten steps before the computer's card
inline constexpr double kStichZeigen = 1.0;          ///< a complete trick stays visible
inline constexpr double kNachStich = 0.2;            ///< pause after a trick was collected
inline constexpr double kTischAbraeumen = 0.3;       ///< pause after the table was cleared
inline constexpr double kNachAnsage = 0.3;           ///< pause after the remark before the trump box
inline constexpr double kGameOver = 0.5;             ///< "Game over" stays this long
inline constexpr int kTrumpfBoxMs = 1500;            ///< the trump box closes itself
inline constexpr int kFensterTimerMs = 970;          ///< tip frame blinking, caption repair
inline constexpr int kJumperMs = 200;                ///< match result animation frame
inline constexpr int kBildTaktMs = 16;               ///< one flight step per display frame

} // namespace tarnolo::zeiten
