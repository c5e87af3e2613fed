/*
 * Turns the text of binding lists into input bindings and fills an action map with them. Load
 * merges the player's entries with the defaults, and each text goes through ParseBindings, which
 * cuts it at commas, then ParseScaled, which takes off a factor, then ParseOne, which matches the
 * name. A name that fails comes back as unknown text and is logged by ParseReporting, so one bad
 * name does not cost the others in its list. Apply then writes the result into an asset, with
 * DefaultActions supplying the names and types.
 */
#include "app/InputBindings.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <optional>

#include "platform/core/Log.h"
#include "platform/core/NumberText.h"
#include "platform/core/Settings.h"

namespace app {
namespace {

using platform::GamepadAxis;
using platform::GamepadButton;
using platform::InputActionType;
using platform::InputBinding;
using platform::KeyCode;
using platform::MouseButton;

// The cast to unsigned char matters: tolower is undefined for a negative char, which a non-ASCII
// byte in the settings text can be.
std::string Lower(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return s;
}

// Runs of whitespace count as one separator, so no empty words come out. The words are views into
// s, so the text behind it must outlive them.
std::vector<std::string_view> SplitWords(std::string_view s) {
    std::vector<std::string_view> words;
    std::size_t i = 0;
    while (i < s.size()) {
        while (i < s.size() && std::isspace(static_cast<unsigned char>(s[i]))) ++i;
        const std::size_t start = i;
        while (i < s.size() && !std::isspace(static_cast<unsigned char>(s[i]))) ++i;
        if (i > start) words.push_back(s.substr(start, i - start));
    }
    return words;
}

// Compares both sides in lower case, so the tables can keep their readable spelling. The scan is
// linear, which is enough for tables this small.
template <class E, std::size_t N>
std::optional<E> Lookup(const std::array<std::pair<const char*, E>, N>& table,
                        std::string_view name) {
    const std::string lower = Lower(name);
    for (const auto& [n, value] : table)
        if (Lower(n) == lower) return value;
    return std::nullopt;
}

// In this table and the two below, the array size must equal the number of rows. A row too few
// would leave an entry with a null name, and Lookup would build a string view from that null
// pointer.
constexpr std::array<std::pair<const char*, MouseButton>, 5> kMouseButtons = {{
    {"Left", MouseButton::Left},
    {"Right", MouseButton::Right},
    {"Middle", MouseButton::Middle},
    {"Back", MouseButton::Back},
    {"Forward", MouseButton::Forward},
}};

constexpr std::array<std::pair<const char*, GamepadButton>, 15> kPadButtons = {{
    {"South", GamepadButton::South},
    {"East", GamepadButton::East},
    {"West", GamepadButton::West},
    {"North", GamepadButton::North},
    {"LeftShoulder", GamepadButton::LeftShoulder},
    {"RightShoulder", GamepadButton::RightShoulder},
    {"Back", GamepadButton::Back},
    {"Start", GamepadButton::Start},
    {"Guide", GamepadButton::Guide},
    {"LeftStickPress", GamepadButton::LeftStickPress},
    {"RightStickPress", GamepadButton::RightStickPress},
    {"DpadUp", GamepadButton::DpadUp},
    {"DpadDown", GamepadButton::DpadDown},
    {"DpadLeft", GamepadButton::DpadLeft},
    {"DpadRight", GamepadButton::DpadRight},
}};

constexpr std::array<std::pair<const char*, GamepadAxis>, 6> kPadAxes = {{
    {"LeftX", GamepadAxis::LeftX},
    {"LeftY", GamepadAxis::LeftY},
    {"RightX", GamepadAxis::RightX},
    {"RightY", GamepadAxis::RightY},
    {"LeftTrigger", GamepadAxis::LeftTrigger},
    {"RightTrigger", GamepadAxis::RightTrigger},
}};

// Chooses the form by word count and first word: one word is a composite or a key, two are a mouse
// or gamepad input, five are a custom composite. Anything else is nullopt, which the caller
// reports as unknown. The factor must already be cut off, since a star is not handled here.
std::optional<InputBinding> ParseOne(std::string_view name) {
    const std::vector<std::string_view> words = SplitWords(name);
    if (words.empty()) return std::nullopt;
    const std::string first = Lower(words[0]);
    if (words.size() == 1) {
        if (first == "wasd") return InputBinding::WASD();
        if (first == "arrows")
            return InputBinding::Composite(KeyCode::UpArrow, KeyCode::DownArrow, KeyCode::LeftArrow,
                                           KeyCode::RightArrow);
        // A name that resolves to KeyCode::None is refused too, so it is reported as unknown
        // instead of becoming a binding to no key.
        if (auto key = platform::KeyFromName(words[0]); key && *key != KeyCode::None)
            return InputBinding::Key(*key);
        return std::nullopt;
    }
    if (first == "mouse" && words.size() == 2) {
        const std::string what = Lower(words[1]);
        if (what == "delta") return InputBinding::MouseDeltaBinding();
        if (what == "scroll") return InputBinding::MouseScrollBinding();
        if (auto button = Lookup(kMouseButtons, words[1])) return InputBinding::Mouse(*button);
        return std::nullopt;
    }
    if (first == "gamepad" && words.size() == 2) {
        const std::string what = Lower(words[1]);
        // The whole sticks are matched before the tables, which hold only the stick presses and
        // single axes: "Gamepad LeftStick" is the stick, "Gamepad LeftStickPress" a button and
        // "Gamepad LeftX" one axis.
        if (what == "leftstick") return InputBinding::GamepadStickBinding(0);
        if (what == "rightstick") return InputBinding::GamepadStickBinding(1);
        if (auto button = Lookup(kPadButtons, words[1])) return InputBinding::Gamepad(*button);
        // Buttons and axes share no name, so the order of these two lookups does not change the
        // result. A name added to both tables would resolve to the button.
        if (auto axis = Lookup(kPadAxes, words[1])) return InputBinding::Gamepad(*axis);
        return std::nullopt;
    }
    // The word "Keys" plus four key names, in the order up, down, left, right: "Keys W S A D" lays
    // out the same four directions as WASD. One bad key rejects the whole composite, so a
    // half-filled one is not bound.
    if (first == "keys" && words.size() == 5) {
        std::array<KeyCode, 4> keys{};
        for (int i = 0; i < 4; ++i) {
            auto key = platform::KeyFromName(words[i + 1]);
            if (!key || *key == KeyCode::None) return std::nullopt;
            keys[i] = *key;
        }
        return InputBinding::Composite(keys[0], keys[1], keys[2], keys[3]);
    }
    return std::nullopt;
}

// "name*factor", or "name*factor/s" for a rate per second: the factor must be a finite number.
std::optional<InputBinding> ParseScaled(std::string_view token) {
    // Splits at the last star. "Gamepad RightStick*120/s" gives the name "Gamepad RightStick" and
    // the factor text "120/s"; the "/s" is then removed, leaving 120 with the per-second mark set.
    const std::size_t star = token.rfind('*');
    if (star == std::string_view::npos) return ParseOne(token);
    std::string_view factorText = Trim(token.substr(star + 1));
    const bool perSecond = factorText.ends_with("/s");
    // Trimmed a second time so that a space before the suffix, as in "120 /s", does not reach the
    // number parser.
    if (perSecond) factorText = Trim(factorText.substr(0, factorText.size() - 2));
    float factor = 0;
    // Infinity and NaN are refused here because they would spoil every value scaled by them. Zero
    // and negative factors pass.
    if (!platform::ParseFloat(factorText, factor) || !std::isfinite(factor)) return std::nullopt;
    auto binding = ParseOne(token.substr(0, star));
    if (!binding) return std::nullopt;
    return perSecond ? binding->Scaled(factor).PerSecond() : binding->Scaled(factor);
}

// The pointer refers to an element of the static table in DefaultActions, so it stays valid after
// the call. Null means the name is not an action.
const ActionDefault* FindDefault(const std::string& name) {
    for (const ActionDefault& a : DefaultActions())
        if (name == a.name) return &a;
    return nullptr;
}

// Only the unknown names are logged; the bindings that were understood are still returned and
// used.
ParsedBindings ParseReporting(const std::string& entry, const std::string& text) {
    ParsedBindings parsed = ParseBindings(text);
    for (const std::string& u : parsed.unknown)
        platform::Log::Warning("settings: unknown binding \"" + u + "\" for \"" + entry + "\" in " +
                               kBindingsSettingsPath + " (ignored)");
    return parsed;
}

}  // namespace

// Built on the first call and shared afterwards. The names are also the keys of the player's
// entries in settings.json, so renaming an action here makes an entry under the old name an
// unknown action. The binding texts go through the same parser as the player's, so a misspelt
// default shows up as a warning in Load.
const std::vector<ActionDefault>& DefaultActions() {
    static const std::vector<ActionDefault> table = {
        {"Move", InputActionType::Vector2, "WASD, Arrows, Gamepad LeftStick"},
        {"Look", InputActionType::Vector2, "Mouse Delta*0.075, Gamepad RightStick*120/s"},
        {"Fire", InputActionType::Button, "Mouse Left, Gamepad RightTrigger"},
        {"Aim", InputActionType::Button, "Mouse Right, Gamepad LeftTrigger"},
        {"Run", InputActionType::Button, "LeftShift, Gamepad LeftStickPress"},
        {"Jump", InputActionType::Button, "Space, Gamepad South"},
        {"Crouch", InputActionType::Button, "LeftControl, C, Gamepad East"},
        {"Jetpack", InputActionType::Button, "Q, Gamepad RightShoulder"},
        {"Reload", InputActionType::Button, "R, Gamepad West"},
        {"Inspect", InputActionType::Button, "F, Gamepad DpadUp"},
        {"Holster", InputActionType::Button, "H, Gamepad DpadDown"},
        {"Throw Grenade", InputActionType::Button, "G, Gamepad DpadRight"},
        {"Melee", InputActionType::Button, "V, Gamepad LeftShoulder"},
        // The wheel steps through the weapons of the gun mode in hand: the character's own
        // "Inventory Next" would step through the whole inventory, the spawn gun and the tool
        // guns too, so the desktop leaves it unbound.
        {"Weapon Next", InputActionType::Vector2, "Mouse Scroll, E, Gamepad North"},
        {"Spawn Gun", InputActionType::Button, "Alpha1"},
        {"Default Gun", InputActionType::Button, "Alpha2"},
        {"Tool Gun", InputActionType::Button, "Alpha3"},
        {"Next Gun Mode", InputActionType::Button, "Gamepad RightStickPress"},
        {"Lower", InputActionType::Button, "L"},
        {"Laser", InputActionType::Button, "K"},
        // Holds the drag tool's joystick: held, it carries what the crosshair grabbed.
        {"Drag", InputActionType::Button, "Z, Mouse Middle, Gamepad DpadLeft"},
        // Escape is the pause button's key: pausing frees the pointer and resuming takes it
        // back, so the lock toggle of the character gets a key of its own.
        {"Lock Cursor", InputActionType::Button, "F10, Gamepad Start"},
        {"Tutorial", InputActionType::Button, "F1, Gamepad Back"},
        // The spaceship: boarding is read on foot, the rest only while flying, when the
        // on-foot actions that share their keys are not read.
        {"Board Ship", InputActionType::Button, "Y, Gamepad DpadUp"},
        {"Leave Ship", InputActionType::Button, "X, Gamepad East"},
        {"Roll Left", InputActionType::Button, "Q, Gamepad LeftShoulder"},
        {"Roll Right", InputActionType::Button, "E, Gamepad RightShoulder"},
        // The touch rig's own: its drone toggle, the drone's climb and descent, its view.
        {"Drone", InputActionType::Button, "X, Gamepad DpadLeft"},
        {"Drone Up", InputActionType::Button, "Space, Gamepad South"},
        {"Drone Down", InputActionType::Button, "LeftControl, Gamepad East"},
        {"View", InputActionType::Button, "P, Gamepad RightStickPress"},
    };
    return table;
}

ParsedBindings ParseBindings(std::string_view text) {
    ParsedBindings out;
    std::size_t start = 0;
    // The test is <= so that start may equal the size, as with empty text or a trailing comma;
    // that last piece is empty and skipped. For "WASD, Mouse Foo," the result is one binding and
    // the unknown name "Mouse Foo".
    while (start <= text.size()) {
        std::size_t comma = text.find(',', start);
        if (comma == std::string_view::npos) comma = text.size();
        const std::string_view token = Trim(text.substr(start, comma - start));
        if (!token.empty()) {
            if (auto binding = ParseScaled(token))
                out.bindings.push_back(*binding);
            else
                out.unknown.emplace_back(token);
        }
        start = comma + 1;
    }
    return out;
}

InputBindings InputBindings::Load(platform::Settings& settings) {
    // The defaults fill the entries settings.json leaves out, in memory only: the file keeps
    // the player's own entries, so a later version's defaults reach the rest.
    std::map<std::string, std::string> table = settings.GetStringMap(kBindingsSettingsPath);
    // emplace does not overwrite, so an entry already in the table wins over the default. One
    // present with empty text therefore leaves its action unbound.
    for (const ActionDefault& a : DefaultActions()) table.emplace(a.name, a.bindings);
    table.emplace(kToggleLookEntry, kDefaultToggleLook);

    InputBindings out;
    for (const auto& [entry, text] : table) {
        // Handled ahead of the action check, since the look toggle is not in DefaultActions and
        // would otherwise be logged as an unknown action.
        if (entry == kToggleLookEntry) {
            for (const InputBinding& b : ParseReporting(entry, text).bindings) {
                if (b.kind == InputBinding::Kind::Key)
                    out.toggleLookKeys.push_back(b.key);
                else
                    platform::Log::Warning(std::string("settings: \"") + kToggleLookEntry +
                                           "\" takes keys only (ignored one binding)");
            }
            continue;
        }
        if (!FindDefault(entry)) {
            platform::Log::Warning("settings: unknown action \"" + entry + "\" in " +
                                   kBindingsSettingsPath + " (ignored)");
            continue;
        }
        // The player's list replaces the default as a whole: if none of its names is understood,
        // the action ends up with no bindings.
        out.actions[entry] = ParseReporting(entry, text).bindings;
    }
    return out;
}

// Walks the default table instead of the loaded map, because the action types are held there.
void InputBindings::Apply(platform::InputActionAsset& asset) const {
    platform::InputActionMap& map = asset.AddMap(kPlayerActionMap);
    for (const ActionDefault& a : DefaultActions()) {
        platform::InputAction& action = map.AddAction(a.name, a.type);
        // Clearing first keeps a second Apply on the same asset from adding to the old bindings.
        // An action absent from the loaded map is left with none.
        action.ClearBindings();
        if (auto it = actions.find(a.name); it != actions.end())
            for (const InputBinding& b : it->second) action.AddBinding(b);
    }
}

}  // namespace app
