/*
 * Drives input actions from injected device events to the handlers they call. A test adds an
 * action to a map, binds it, injects events through Input, steps the engine with Frames, then
 * compares what the handlers heard with what the action reads when polled. PhaseLog turns handler
 * calls into short strings, so the order and value of phases can be compared as one list. Actions
 * and injected device state live behind the static Input interface, so a key or stick stays as
 * injected until a later event changes it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Entity.h"
#include "platform/core/Scene.h"
#include "platform/input/Input.h"
#include "platform/input/InputAction.h"
#include "support/EngineFixture.h"

namespace {

using namespace platform;
using testing_support::EngineFixture;

// Records each reported phase as "s", "p" or "c" with the value read in the handler.
struct PhaseLog {
    std::vector<std::string> entries;
    void Attach(InputAction& a) {
        // The handler keeps a pointer to this log, so the log must stay at its address and be
        // alive whenever the action reports.
        a.SubscribeAll([this](const InputActionContext& ctx) {
            const char* tag = ctx.started() ? "s" : ctx.performed() ? "p" : "c";
            const Vector2 v = ctx.ReadVector2();
            // Values are multiplied by ten and truncated so that they compare as text: 1 becomes
            // 10 and 0.7071 becomes 7.
            entries.push_back(std::string(tag) + "(" + std::to_string(static_cast<int>(v.x * 10)) +
                              "," + std::to_string(static_cast<int>(v.y * 10)) + ")");
        });
    }
    // Empties the log as it returns it, so each expectation covers just the calls since the
    // previous Take.
    std::vector<std::string> Take() { return std::exchange(entries, {}); }
};

using Strings = std::vector<std::string>;

class InputActions : public EngineFixture {};

TEST_F(InputActions, AButtonStartsAndPerformsOnPressAndCancelsOnRelease) {
    InputAction& fire = Input::Actions().AddMap("Player").AddAction("Fire");
    fire.AddBinding(InputBinding::Mouse(MouseButton::Left))
        .AddBinding(InputBinding::Key(KeyCode::F));
    PhaseLog log;
    log.Attach(fire);

    Input::InjectMouseButton(0, true);
    Frames(1);
    // One press gives both phases in the same frame, started first. A button has a single value,
    // read here as x, hence (10,0).
    EXPECT_EQ(log.Take(), (Strings{"s(10,0)", "p(10,0)"}));
    EXPECT_TRUE(fire.IsPressed());
    EXPECT_TRUE(fire.WasPressedThisFrame());

    Input::InjectKey(KeyCode::F, true);  // a second binding while held changes nothing
    Frames(1);
    EXPECT_EQ(log.Take(), Strings{});
    EXPECT_FALSE(fire.WasPressedThisFrame());

    Input::InjectMouseButton(0, false);
    Frames(1);
    EXPECT_EQ(log.Take(), Strings{}) << "still held through the key";
    Input::InjectKey(KeyCode::F, false);
    Frames(1);
    EXPECT_EQ(log.Take(), Strings{"c(0,0)"});
    EXPECT_TRUE(fire.WasReleasedThisFrame());
    EXPECT_FALSE(fire.IsPressed());
    // After the cancel the action does not rest in a canceled phase; it is back at Waiting, ready
    // for the next press.
    EXPECT_EQ(fire.Phase(), InputActionPhase::Waiting);
}

TEST_F(InputActions, AVectorActionPerformsOnEveryChangeAndCancelsAtZero) {
    InputAction& move =
        Input::Actions().AddMap("Player").AddAction("Move", InputActionType::Vector2);
    move.AddBinding(InputBinding::WASD());
    PhaseLog log;
    log.Attach(move);

    Input::InjectKey(KeyCode::W, true);
    Frames(1);
    EXPECT_EQ(log.Take(), (Strings{"s(0,10)", "p(0,10)"}));
    Frames(1);
    EXPECT_EQ(log.Take(), Strings{}) << "no change, no report";
    Input::InjectKey(KeyCode::D, true);
    Frames(1);
    // W and D give (1,1), which is scaled to length one: 0.7071 each, logged as 7. The action has
    // already started, so there is no second "s".
    EXPECT_EQ(log.Take(), Strings{"p(7,7)"}) << "a diagonal is normalised";
    EXPECT_NEAR(move.ReadVector2().x, 0.70710678f, 1e-5f);
    // Both releases fall into one frame, so the value goes from the diagonal straight to zero with
    // no "p" for a single key in between.
    Input::InjectKey(KeyCode::W, false);
    Input::InjectKey(KeyCode::D, false);
    Frames(1);
    EXPECT_EQ(log.Take(), Strings{"c(0,0)"});
    EXPECT_EQ(move.ReadValue<Vector2>(), Vector2(0));
}

// A stick bound as a rate per second gives each frame its share: a second of full tilt sums to
// the rate at any frame rate, where a plain binding would sum to the rate times the frames.
TEST_F(InputActions, APerSecondBindingSumsToItsRateOverASecondAtAnyFrameRate) {
    InputAction& look =
        Input::Actions().AddMap("Player").AddAction("Look", InputActionType::Vector2);
    look.AddBinding(InputBinding::GamepadStickBinding(1).Scaled(120).PerSecond());
    // Injected once and held for all three rates. Each frame should read 120 / fps: 2 at 60 fps,
    // 4.8 at 25 and about 0.83 at 144.
    Input::InjectGamepadAxis(GamepadAxis::RightX, 1);
    for (const int fps : {60, 25, 144}) {
        SCOPED_TRACE(fps);
        float turned = 0;
        for (int i = 0; i < fps; ++i) {
            Frames(1, 1.f / float(fps));
            turned += look.ReadVector2().x;
        }
        EXPECT_NEAR(turned, 120.f, 0.05f);
    }
}

TEST_F(InputActions, DisabledActionsAndRemovedHandlersHearNothing) {
    InputAction& jump = Input::Actions().AddMap("Player").AddAction("Jump");
    jump.AddBinding(InputBinding::Key(KeyCode::Space));
    int calls = 0;
    // The returned subscription is what Remove needs further down to take out this one handler.
    InputSubscription h = jump.performed.Add([&](const InputActionContext&) { ++calls; });
    int canceled = 0;
    jump.canceled.Add([&](const InputActionContext&) { ++canceled; });

    Input::InjectKey(KeyCode::Space, true);
    Frames(1);
    EXPECT_EQ(calls, 1);
    jump.Disable();
    // There is no frame between Disable and this check: the cancel is delivered inside the Disable
    // call.
    EXPECT_EQ(canceled, 1) << "disabling a held action cancels it";
    // The key goes up and down again while the action is disabled, so it is held when Enable looks
    // at it.
    Input::InjectKey(KeyCode::Space, false);
    Input::InjectKey(KeyCode::Space, true);
    Frames(3);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(jump.IsPressed());

    jump.Enable();
    Frames(1);
    EXPECT_EQ(calls, 2) << "held on enable: starts again";
    jump.performed.Remove(h);
    // The key must be let go first. While it is held the action reports nothing new, and the
    // unchanged count would not show that the handler is gone.
    Input::InjectKey(KeyCode::Space, false);
    Frames(1);
    Input::InjectKey(KeyCode::Space, true);
    Frames(1);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(jump.performed.Count(), 0u);
}

TEST_F(InputActions, AHandlerOwnedByADestroyedComponentIsDropped) {
    struct Listener : Component {};
    Entity& e = engine().ActiveScene().CreateEntity("Listener");
    Listener& owner = e.AddComponent<Listener>();
    InputAction& use = Input::Actions().AddMap("Player").AddAction("Use");
    use.AddBinding(InputBinding::Key(KeyCode::E));
    int calls = 0;
    use.performed.Add([&](const InputActionContext&) { ++calls; }, Ref<Object>(owner));
    // The owner is destroyed and a frame passes before the key goes down, so the handler has
    // already lost its owner when the action fires.
    Destroy(e);
    Frames(1);
    Input::InjectKey(KeyCode::E, true);
    Frames(1);
    EXPECT_EQ(calls, 0);
    // The entry itself has been taken out of the list, not just skipped during the call.
    EXPECT_EQ(use.performed.Count(), 0u);
}

TEST_F(InputActions, ContextReportsTheValueTypeAndMapsResolvePaths) {
    InputActionMap& player = Input::Actions().AddMap("Player");
    InputAction& next = player.AddAction("InventoryNext", InputActionType::Vector2);
    next.AddBinding(InputBinding::MouseScrollBinding());
    // Both variables start with values the handler should not see, so the checks below fail if it
    // never runs.
    InputActionType seen = InputActionType::Button;
    float y = 0;
    next.performed.Add([&](const InputActionContext& ctx) {
        seen = ctx.ValueType();
        y = ctx.ReadVector2().y;
    });
    Input::InjectMouseScroll({0, -1});
    Frames(1);
    EXPECT_EQ(seen, InputActionType::Vector2);
    EXPECT_FLOAT_EQ(y, -1.f);

    EXPECT_EQ(Input::Actions().FindAction("Player/InventoryNext"), &next);
    EXPECT_EQ(Input::Actions().FindAction("InventoryNext"), &next);
    // The map part of a path must match: the action's name exists, but not in a map called "UI".
    EXPECT_EQ(Input::Actions().FindAction("UI/InventoryNext"), nullptr);
    // No type is passed this time, yet the call gives back the same Vector2 action by address.
    EXPECT_EQ(&player.AddAction("InventoryNext"), &next)
        << "adding again returns the existing action";
}

TEST_F(InputActions, AThrowingHandlerIsLoggedAndTheOthersStillRun) {
    InputAction& fire = Input::Actions().AddMap("Player").AddAction("Fire");
    fire.AddBinding(InputBinding::Key(KeyCode::F));
    int after = 0;
    // The throwing handler is added first, so the second one can count only if the exception is
    // caught for each handler separately.
    fire.performed.Add([](const InputActionContext&) { throw std::runtime_error("boom"); });
    fire.performed.Add([&](const InputActionContext&) { ++after; });
    ExpectError("input action 'Fire': boom");
    Input::InjectKey(KeyCode::F, true);
    Frames(1);
    EXPECT_EQ(after, 1);
}

}  // namespace
