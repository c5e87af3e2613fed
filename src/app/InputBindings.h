#pragma once
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/input/InputAction.h"

namespace platform {
class Settings;
}

namespace app {

/// One action the desktop controls drive, with its default bindings as written in
/// settings.json.
struct ActionDefault {
    const char* name;  ///< action name in the "Player" map
    platform::InputActionType type;
    const char* bindings;  ///< comma-separated binding names (see ParseBindings)
};

/// The action map the desktop bindings fill.
inline constexpr const char* kPlayerActionMap = "Player";
/// Entry of the bindings table holding the keys that switch mouse look on and off. Not an
/// action of the game: the app itself acts on it.
inline constexpr const char* kToggleLookEntry = "Toggle Look";
/// Where the table lives in settings.json.
inline constexpr const char* kBindingsSettingsPath = "input.bindings";

/// The default table, in the order the README lists it (the look toggle last).
const std::vector<ActionDefault>& DefaultActions();
/// Default keys of the look toggle.
inline constexpr const char* kDefaultToggleLook = "Tab";

/// Result of reading one comma-separated binding list.
struct ParsedBindings {
    std::vector<platform::InputBinding> bindings;  ///< the names understood, in order
    std::vector<std::string> unknown;              ///< the names that were not
};

/// Reads a binding list such as "WASD, Arrows, Gamepad LeftStick". Names (case-insensitive):
/// a key ("Space", "R", "LeftShift"); "Mouse Left|Right|Middle|Back|Forward"; "Mouse Delta";
/// "Mouse Scroll"; "Gamepad <button>" (South, East, West, North, LeftShoulder, ... DpadRight);
/// "Gamepad <axis>" (LeftX ... RightTrigger); "Gamepad LeftStick|RightStick"; the composites
/// "WASD", "Arrows" and "Keys <up> <down> <left> <right>". Any name may end in "*<factor>"
/// ("Gamepad RightStick*8"). An empty list is valid and binds nothing.
ParsedBindings ParseBindings(std::string_view text);

/// The bindings of every action and of the look toggle, as loaded from settings.json.
struct InputBindings {
    std::map<std::string, std::vector<platform::InputBinding>> actions;  ///< by action name
    std::vector<platform::KeyCode> toggleLookKeys;                       ///< may be empty

    /// Reads the table at kBindingsSettingsPath. Entries that are missing get their defaults
    /// (in memory: settings.json holds only the player's own entries, see AppSettingsDefaults).
    /// Unknown binding names and unknown actions are logged as warnings and skipped. Main thread.
    static InputBindings Load(platform::Settings& settings);

    /// Makes the "Player" map's actions (with their types) and replaces their bindings.
    void Apply(platform::InputActionAsset& asset) const;
};

}  // namespace app
