/*
 * Follows an input binding from its text to the action it drives. The first tests give
 * ParseBindings comma-separated names and check the bindings and the names it couldn't read. The
 * others load the settings into InputBindings; two of them go on to apply that to the engine's
 * actions, feed device events to an InputMapper and run a frame before they look at the action.
 * The order matters there: settings text first, then Load and Apply, then events, then a frame.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "app/InputBindings.h"
#include "app/InputMapper.h"
#include "platform/core/Settings.h"
#include "platform/input/Input.h"
#include "platform/input/InputAction.h"
#include "support/EngineFixture.h"

namespace {

using app::InputBindings;
using app::ParseBindings;
using platform::InputBinding;
using platform::KeyCode;
using platform::LogLevel;
using Kind = platform::InputBinding::Kind;

struct ParseCase {
    const char* text;
    std::vector<Kind> kinds;
    std::vector<std::string> unknown;
};

// Names are split at commas, and empty pieces count as nothing, not as unknown. Case doesn't
// matter: leftshift is a key. A bad name costs only itself, so "Mouse Sideways, R" still binds R,
// but a name with a bad part is refused whole: Keys needs four keys, and Space*fast has no number.
TEST(ParseBindings, ReadsEveryKindOfNameAndReportsTheRest) {
    const ParseCase cases[] = {
        {"", {}, {}},
        {" , ,", {}, {}},
        {"Space", {Kind::Key}, {}},
        {"space, leftshift", {Kind::Key, Kind::Key}, {}},
        {"Mouse Left, Mouse Forward", {Kind::Mouse, Kind::Mouse}, {}},
        {"Mouse Delta, Mouse Scroll", {Kind::MouseDelta, Kind::MouseScroll}, {}},
        {"Gamepad South, Gamepad DpadRight", {Kind::GamepadButton, Kind::GamepadButton}, {}},
        {"Gamepad RightTrigger, Gamepad LeftY", {Kind::GamepadAxis, Kind::GamepadAxis}, {}},
        {"Gamepad LeftStick, Gamepad RightStick", {Kind::GamepadStick, Kind::GamepadStick}, {}},
        {"WASD, Arrows, Keys I K J L",
         {Kind::Composite2D, Kind::Composite2D, Kind::Composite2D},
         {}},
        {"Mouse Sideways, R", {Kind::Key}, {"Mouse Sideways"}},
        {"Keys I K J", {}, {"Keys I K J"}},
        {"Hyperspace, Gamepad Turbo, Space*fast",
         {},
         {"Hyperspace", "Gamepad Turbo", "Space*fast"}},
        {"None", {}, {"None"}},
    };
    for (const ParseCase& c : cases) {
        const app::ParsedBindings parsed = ParseBindings(c.text);
        std::vector<Kind> kinds;
        for (const InputBinding& b : parsed.bindings) kinds.push_back(b.kind);
        EXPECT_EQ(kinds, c.kinds) << '"' << c.text << '"';
        EXPECT_EQ(parsed.unknown, c.unknown) << '"' << c.text << '"';
    }
}

TEST(ParseBindings, KeepsTheDetailsOfEachBinding) {
    const app::ParsedBindings parsed = ParseBindings(
        "Gamepad RightStick*10, keys i k j l, Mouse Right, Q*-1, "
        "Gamepad RightStick*120/s, Mouse Delta*2/s, Q*/s");
    ASSERT_EQ(parsed.bindings.size(), 6u);
    EXPECT_EQ(parsed.bindings[0].control, 1);
    EXPECT_FLOAT_EQ(parsed.bindings[0].scale, 10.f);
    EXPECT_FALSE(parsed.bindings[0].perSecond);
    // A scale ending in /s sets perSecond as well, so RightStick*120/s gives 120 with the flag and
    // RightStick*10 gives 10 without it.
    EXPECT_FLOAT_EQ(parsed.bindings[4].scale, 120.f);
    EXPECT_TRUE(parsed.bindings[4].perSecond);
    EXPECT_FLOAT_EQ(parsed.bindings[5].scale, 2.f);
    EXPECT_TRUE(parsed.bindings[5].perSecond);
    EXPECT_EQ(parsed.unknown, (std::vector<std::string>{"Q*/s"})) << "a rate needs its number";
    // The four keys are given in the order up, down, left, right, so "i k j l" puts J on left.
    EXPECT_EQ(parsed.bindings[1].up, KeyCode::I);
    EXPECT_EQ(parsed.bindings[1].down, KeyCode::K);
    EXPECT_EQ(parsed.bindings[1].left, KeyCode::J);
    EXPECT_EQ(parsed.bindings[1].right, KeyCode::L);
    EXPECT_EQ(parsed.bindings[2].control, static_cast<int>(platform::MouseButton::Right));
    EXPECT_EQ(parsed.bindings[3].key, KeyCode::Q);
    EXPECT_FLOAT_EQ(parsed.bindings[3].scale, -1.f);
}

// Guards the default table against a misspelt name, and against an entry that ends up with no
// binding at all.
TEST(ParseBindings, EveryDefaultIsUnderstood) {
    for (const app::ActionDefault& a : app::DefaultActions()) {
        const app::ParsedBindings parsed = ParseBindings(a.bindings);
        EXPECT_TRUE(parsed.unknown.empty()) << a.name << ": " << a.bindings;
        EXPECT_FALSE(parsed.bindings.empty()) << a.name;
    }
}

class InputBindingsTest : public testing_support::EngineFixture {
  protected:
    std::filesystem::path SettingsFile() { return dir_ / "config" / "settings.json"; }
    void WriteSettings(const std::string& json) {
        std::filesystem::create_directories(SettingsFile().parent_path());
        // The temporary stream closes at the end of this statement, so the text has left its
        // buffer when the method returns.
        std::ofstream(SettingsFile()) << json;
    }
    platform::Settings& Settings() { return engine().System<platform::Settings>(); }
    platform::InputAction& Action(const char* name) {
        platform::InputAction* a =
            platform::Input::Actions().FindAction(std::string("Player/") + name);
        EXPECT_NE(a, nullptr) << name;
        return *a;
    }
};

TEST_F(InputBindingsTest, AMissingTableReadsAsTheDefaultsAndWritesNothing) {
    const InputBindings b = InputBindings::Load(Settings());
    for (const app::ActionDefault& a : app::DefaultActions()) {
        ASSERT_TRUE(b.actions.count(a.name)) << a.name;
        EXPECT_EQ(b.actions.at(a.name).size(), ParseBindings(a.bindings).bindings.size()) << a.name;
    }
    EXPECT_EQ(b.toggleLookKeys, std::vector<KeyCode>{KeyCode::Tab});
    EXPECT_EQ(log_->Count(LogLevel::Warning), 0);
    // The restart ends the running engine, which is when changed settings would be saved.
    Restart();
    EXPECT_FALSE(std::filesystem::exists(SettingsFile())) << "the defaults are not written";
}

TEST_F(InputBindingsTest, UserEditsAreKeptMissingEntriesFilledAndUnknownNamesWarned) {
    WriteSettings(R"({"window": {"width": 900},
        "input": {"bindings": {"Jump": "J, Warp Drive", "Fire": "", "Dance": "K",
                               "Toggle Look": "Mouse Middle, F2"}}})");
    // Each entry shows one rule: Jump keeps J and loses the unknown half, an empty Fire is a
    // choice and not a gap, Dance names no action, and Toggle Look loses its mouse button because
    // it takes keys only.
    const InputBindings b = InputBindings::Load(Settings());

    ASSERT_EQ(b.actions.at("Jump").size(), 1u);
    EXPECT_EQ(b.actions.at("Jump")[0].key, KeyCode::J);
    EXPECT_TRUE(b.actions.at("Fire").empty()) << "an empty entry unbinds the action";
    EXPECT_FALSE(b.actions.count("Dance"));
    EXPECT_EQ(b.toggleLookKeys, std::vector<KeyCode>{KeyCode::F2});
    EXPECT_TRUE(log_->Contains(LogLevel::Warning, "\"Warp Drive\""));
    EXPECT_TRUE(log_->Contains(LogLevel::Warning, "unknown action \"Dance\""));
    EXPECT_TRUE(log_->Contains(LogLevel::Warning, "keys only"));

    ASSERT_EQ(b.actions.at("Reload").size(), 2u) << "a missing entry reads its default";

    Restart();
    platform::Settings& reread = Settings();
    EXPECT_EQ(reread.GetString("input.bindings.Jump"), "J, Warp Drive") << "the user's text stays";
    EXPECT_FALSE(reread.Has("input.bindings.Reload")) << "a missing entry is not written";
    EXPECT_EQ(reread.GetInt("window.width"), 900) << "other settings survive";
}

using AnyEvent =
    std::variant<app::KeyEvent, app::MouseButtonEvent, app::PadButtonEvent, app::PadAxisEvent>;

// Hands the event to the mapper method for its type. The last branch takes whatever the earlier
// ones don't, here PadAxisEvent, so a type added to AnyEvent needs a branch of its own.
void Feed(app::InputMapper& m, const AnyEvent& event) {
    std::visit(
        [&m](const auto& e) {
            using E = std::decay_t<decltype(e)>;
            if constexpr (std::is_same_v<E, app::KeyEvent>)
                m.OnKey(e);
            else if constexpr (std::is_same_v<E, app::MouseButtonEvent>)
                m.OnMouseButton(e);
            else if constexpr (std::is_same_v<E, app::PadButtonEvent>)
                m.OnPadButton(e);
            else
                m.OnPadAxis(e);
        },
        event);
}

// One event and the value its action should then read. A button-like action reads as (1, 0), so
// all the cases can go through ReadVector2.
struct ActionCase {
    const char* name;
    const char* action;
    AnyEvent event;
    platform::Vector2 value;
};

TEST_F(InputBindingsTest, KeysMouseAndControllerEventsDriveTheBoundActions) {
    using platform::GamepadAxis;
    using platform::GamepadButton;
    using platform::Vector2;
    // 32767 is the full travel of an axis and reads as 1. The stick's Y is turned round: pushed
    // away it sends -32767, and Move reads +1 there.
    const ActionCase cases[] = {
        {"space jumps", "Jump", app::KeyEvent{KeyCode::Space, true, false}, Vector2(1, 0)},
        {"R reloads", "Reload", app::KeyEvent{KeyCode::R, true, false}, Vector2(1, 0)},
        {"pad south jumps", "Jump", app::PadButtonEvent{GamepadButton::South, true}, Vector2(1, 0)},
        {"right trigger fires", "Fire", app::PadAxisEvent{GamepadAxis::RightTrigger, 32767},
         Vector2(1, 0)},
        {"right mouse aims", "Aim", app::MouseButtonEvent{1, true, Vector2(5, 5)}, Vector2(1, 0)},
        {"W moves forward", "Move", app::KeyEvent{KeyCode::W, true, false}, Vector2(0, 1)},
        {"left arrow moves left", "Move", app::KeyEvent{KeyCode::LeftArrow, true, false},
         Vector2(-1, 0)},
        {"stick pushed away moves forward", "Move", app::PadAxisEvent{GamepadAxis::LeftY, -32767},
         Vector2(0, 1)},
    };
    for (const ActionCase& c : cases) {
        // A new engine for each case, so that a control still held from an earlier one can't hide
        // a start: Jump is pressed by both Space and the pad.
        Restart();
        InputBindings::Load(Settings()).Apply(platform::Input::Actions());
        platform::InputAction& action = Action(c.action);
        int started = 0;
        // Added before the event is fed, or the start would be missed.
        action.started.Add([&](const platform::InputActionContext&) { ++started; });
        app::InputMapper mapper;
        Feed(mapper, c.event);
        Frames(1);
        EXPECT_EQ(started, 1) << c.name;
        EXPECT_NEAR(action.ReadVector2().x, c.value.x, 1e-4f) << c.name;
        EXPECT_NEAR(action.ReadVector2().y, c.value.y, 1e-4f) << c.name;
    }
}

TEST_F(InputBindingsTest, ARebindingMovesTheActionToTheNewKey) {
    WriteSettings(R"({"input": {"bindings": {"Jump": "J"}}})");
    InputBindings::Load(Settings()).Apply(platform::Input::Actions());
    app::InputMapper mapper;
    // Space is Jump's default key. It isn't released afterwards, so the later press also shows J
    // working while Space is down.
    mapper.OnKey({KeyCode::Space, true, false});
    Frames(1);
    EXPECT_FALSE(Action("Jump").IsPressed()) << "Space no longer jumps";
    mapper.OnKey({KeyCode::J, true, false});
    Frames(1);
    EXPECT_TRUE(Action("Jump").IsPressed());
}

}  // namespace
