#pragma once
// Which game mode the open map plays. The live mode manager decides it: a survival map holds a
// ManagerSurvival, the hunt a ManagerHunt, the tutorial a Game_Tutorial_Manager, and a sandbox
// map none of them. Rules that change with the mode (damage, return delays, hunt steering, the
// ad countdown, the chase music) ask here rather than testing the managers themselves.

enum class RunningMode { Sandbox, Survival, Hunt, Tutorial };

namespace Mode {
/// The mode of the map that is open now; Sandbox when no mode manager is live.
RunningMode Current();
inline bool Survival() {
    return Current() == RunningMode::Survival;
}
inline bool Hunt() {
    return Current() == RunningMode::Hunt;
}
inline bool Tutorial() {
    return Current() == RunningMode::Tutorial;
}
inline bool Sandbox() {
    return Current() == RunningMode::Sandbox;
}
}  // namespace Mode
