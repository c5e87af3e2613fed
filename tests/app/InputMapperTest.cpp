/*
 * Feeds window-style mouse, key, finger and gamepad events into an InputMapper and checks what
 * comes out in the static Input state. The usual path is a call to one of the mapper's On...
 * methods, then Frames(n) so the engine takes the events in, then a read from Input; LookMode() is
 * the exception and answers straight after the call. Tests that compare positions call SetViewport
 * first, because the mapper turns window units with y down into drawable pixels with y up.
 * PadAxisValue and KeyFromScancode are checked as plain conversions with no engine running. The
 * last test carries a click on through the UI to a button's listener.
 */
#include <gtest/gtest.h>

#include <SDL2/SDL_scancode.h>

#include <string>

#include "app/InputMapper.h"
#include "app/ScancodeKeys.h"
#include "platform/core/Entity.h"
#include "platform/core/Screen.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "support/EngineFixture.h"

namespace {

using app::FingerEvent;
using app::InputMapper;
using platform::GamepadAxis;
using platform::Input;
using platform::KeyCode;
using platform::TouchPhase;
using platform::Vector2;

// GoogleTest builds a new fixture object for each test, so the mapper starts fresh and held
// buttons, finger ids or look mode cannot carry over from the test before.
class InputMapperTest : public testing_support::EngineFixture {
  protected:
    InputMapper mapper;
    /// The one touch of this frame; fails the test when there is not exactly one.
    platform::Touch OnlyTouch() {
        // EXPECT is used because GoogleTest's fatal ASSERT macros need a void function. A wrong
        // count is therefore recorded, and the touch at index 0 is still fetched.
        EXPECT_EQ(Input::TouchCount(), 1);
        return Input::GetTouch(0);
    }
};

// Compares each component within 1e-4, since scaled positions are floats. The text in what tells
// apart the several checks that one test makes.
void ExpectNear(Vector2 actual, Vector2 expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
}

// One window and drawable size with a press and a drag in it. A position is scaled by drawable /
// window and then flipped: in the double density case (100, 50) becomes (200, 100), and y becomes
// 720 - 100 = 620.
struct FingerCase {
    const char* name;
    int windowW, windowH, drawableW, drawableH;
    Vector2 press, drag;              // window units, y down
    Vector2 pressScreen, dragScreen;  // engine pixels, y up, worked out by hand
};
// GoogleTest finds this by argument-dependent lookup when it prints the parameter, so it must stay
// in the same namespace as FingerCase.
void PrintTo(const FingerCase& c, std::ostream* os) {
    *os << c.name;
}

class MouseAsFinger : public InputMapperTest, public ::testing::WithParamInterface<FingerCase> {};

TEST_P(MouseAsFinger, PressDragReleaseBecomeOneTouchWithScreenPositions) {
    const FingerCase& c = GetParam();
    mapper.SetViewport(c.windowW, c.windowH, c.drawableW, c.drawableH);

    // Each event gets a frame of its own so that Began, Moved and Ended can each be observed in
    // turn.
    mapper.OnMouseButton({0, true, c.press});
    Frames(1);
    platform::Touch t = OnlyTouch();
    EXPECT_EQ(t.phase, TouchPhase::Began);
    EXPECT_EQ(t.fingerId, InputMapper::kMouseFingerId);
    ExpectNear(t.position, c.pressScreen, "press");
    // The mouse is a finger here, not a mouse button: the UI must not get a second press.
    EXPECT_FALSE(Input::GetMouseButton(0));

    // The event carries the absolute position and the relative step, both in window units. The
    // delta checked below is in screen pixels with y up: the step (40, 30) of the first case has
    // to arrive as (40, -30).
    mapper.OnMouseMotion({c.drag, c.drag - c.press});
    Frames(1);
    t = OnlyTouch();
    EXPECT_EQ(t.phase, TouchPhase::Moved);
    ExpectNear(t.position, c.dragScreen, "drag");
    ExpectNear(t.deltaPosition, c.dragScreen - c.pressScreen, "drag delta");
    ExpectNear(t.pressPosition, c.pressScreen, "press position");

    // A released touch stays listed for one frame as Ended and is gone in the next, which is why
    // the count is read only after a second frame.
    mapper.OnMouseButton({0, false, c.drag});
    Frames(1);
    t = OnlyTouch();
    EXPECT_EQ(t.phase, TouchPhase::Ended);
    ExpectNear(t.position, c.dragScreen, "release");
    Frames(1);
    EXPECT_EQ(Input::TouchCount(), 0);
}

// The first case tests the flip alone and the second adds scaling. The third uses the extremes:
// window y 0 gives 600 and window y 600 gives 0, so the flip is height - y and not height - 1 - y.
INSTANTIATE_TEST_SUITE_P(
    Windows, MouseAsFinger,
    ::testing::Values(
        FingerCase{
            "same_size_window", 1280, 720, 1280, 720, {100, 50}, {140, 80}, {100, 670}, {140, 640}},
        FingerCase{"double_density_drawable",
                   640,
                   360,
                   1280,
                   720,
                   {100, 50},
                   {110, 60},
                   {200, 620},
                   {220, 600}},
        FingerCase{"top_left_corner", 800, 600, 800, 600, {0, 0}, {800, 600}, {0, 600}, {800, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

// With no button held and look mode off, motion only places the pointer: window y 180 gives 720 -
// 180 = 540. The relative step (40, -20) must not reach the delta or the look axis, or the view
// would turn while the user merely points.
TEST_F(InputMapperTest, HoveringMovesThePointerButNeitherTouchesNorTurnsTheView) {
    mapper.SetViewport(1280, 720, 1280, 720);
    mapper.OnMouseMotion({Vector2(300, 200), Vector2(0)});
    mapper.OnMouseMotion({Vector2(340, 180), Vector2(40, -20)});
    Frames(1);
    EXPECT_EQ(Input::TouchCount(), 0);
    ExpectNear(Input::MousePosition(), Vector2(340, 540), "pointer");
    ExpectNear(Input::MouseDelta(), Vector2(0), "delta");
    EXPECT_EQ(Input::GetAxisRaw("Mouse X"), 0.f);
}

// In look mode the relative motion counts instead of the position: it is multiplied by the
// sensitivity and its y is negated, so (5, -3) at sensitivity 2 gives (10, 6).
TEST_F(InputMapperTest, MouseLookGivesRelativeMotionWithYUpAndTheLeftButtonFires) {
    mapper.SetViewport(1280, 720, 1280, 720);
    mapper.SetToggleLookKeys({KeyCode::Tab});
    mapper.SetLookSensitivity(2.f);

    mapper.OnMouseButton({0, true, Vector2(500, 500)});  // a finger held when look starts
    Frames(1);
    // The toggle takes effect within this call. The finger still held by the mouse must end as
    // well, or it would stay down while the same button serves for firing.
    mapper.OnKey({KeyCode::Tab, true, false});
    ASSERT_TRUE(mapper.LookMode());
    Frames(1);
    EXPECT_EQ(OnlyTouch().phase, TouchPhase::Ended);

    mapper.OnMouseMotion({Vector2(505, 497), Vector2(5, -3)});
    Frames(1);
    ExpectNear(Input::MouseDelta(), Vector2(10, 6), "look delta");
    EXPECT_GT(Input::GetAxisRaw("Mouse X"), 0.f);
    EXPECT_GT(Input::GetAxisRaw("Mouse Y"), 0.f);

    // The button is still down from before look mode, so it is let go first; the press after it is
    // the one that has to count as mouse button 0 and leave no touch.
    mapper.OnMouseButton({0, false, Vector2(505, 497)});
    mapper.OnMouseButton({0, true, Vector2(505, 497)});
    Frames(1);
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_EQ(Input::TouchCount(), 0);

    // Leaving look mode lets go of the button it pressed.
    mapper.OnKey({KeyCode::Tab, false, false});
    // The toggle acts on the press and not on the release, so Tab goes up first and this second
    // press leaves look mode.
    mapper.OnKey({KeyCode::Tab, true, false});
    EXPECT_FALSE(mapper.LookMode());
    Frames(2);
    EXPECT_FALSE(Input::GetMouseButton(0));
}

// Look mode has two independent holders, the user's toggle and the game's lock. No frames are run,
// because only the mapper's own state is asked for.
TEST_F(InputMapperTest, TheGamesCursorLockHoldsMouseLookUntilReleased) {
    mapper.SetToggleLookKeys({KeyCode::Tab});
    mapper.SetGameCursorLock(true);
    EXPECT_TRUE(mapper.LookMode());
    mapper.OnKey({KeyCode::Escape, true, false});  // Escape leaves only the user's own toggle
    EXPECT_TRUE(mapper.LookMode());
    mapper.SetGameCursorLock(false);
    EXPECT_FALSE(mapper.LookMode());
}

// Finger events come with arbitrary ids, even negative ones, and positions as fractions of the
// window with y down. Here 9001 becomes id 0 and -7 becomes id 1, and (0.75, 0.1) in 1000 x 500
// lands at x 750, y 500 - 50 = 450.
TEST_F(InputMapperTest, TouchFingersGetSmallIdsThatAreReusedAfterLifting) {
    mapper.SetViewport(1000, 500, 1000, 500);
    mapper.OnFinger({FingerEvent::Kind::Down, 9001, Vector2(0.25f, 0.5f)});
    mapper.OnFinger({FingerEvent::Kind::Down, -7, Vector2(0.75f, 0.1f)});
    Frames(1);
    ASSERT_EQ(Input::TouchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    ExpectNear(Input::GetTouch(0).position, Vector2(250, 250), "first finger");
    EXPECT_EQ(Input::GetTouch(1).fingerId, 1);
    ExpectNear(Input::GetTouch(1).position, Vector2(750, 450), "second finger");

    mapper.OnFinger({FingerEvent::Kind::Motion, -7, Vector2(0.8f, 0.2f)});
    mapper.OnFinger({FingerEvent::Kind::Up, 9001, Vector2(0.25f, 0.5f)});
    // A motion for an unknown id must not create a touch. The count stays at 2: the lifted finger,
    // still listed for this frame as Ended, and the one that moved.
    mapper.OnFinger({FingerEvent::Kind::Motion, 12345, Vector2(0.5f, 0.5f)});  // never went down
    Frames(1);
    ASSERT_EQ(Input::TouchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Moved);
    ExpectNear(Input::GetTouch(1).position, Vector2(800, 400), "moved finger");

    // Id 0 was freed by the finger that lifted, while -7 still holds id 1.
    mapper.OnFinger({FingerEvent::Kind::Down, 555, Vector2(0.1f, 0.9f)});
    Frames(1);
    bool reused = false;
    // Searches all touches instead of reading a fixed index, so the check does not depend on where
    // a new finger is placed in the list.
    for (const auto& t : Input::Touches())
        reused |= t.fingerId == 0 && t.phase == TouchPhase::Began;
    EXPECT_TRUE(reused) << "a new finger takes the lowest free id";
}

TEST_F(InputMapperTest, LosingFocusReleasesKeysAndFingers) {
    mapper.OnKey({KeyCode::W, true, false});
    mapper.OnMouseButton({0, true, Vector2(10, 10)});
    Frames(1);
    ASSERT_TRUE(Input::GetKey(KeyCode::W));
    // Once focus is gone the release events may never arrive, so the mapper has to let go by
    // itself. The finger ends as Canceled and not Ended, which lets a reader tell it from a real
    // release.
    mapper.OnFocusLost();
    Frames(1);
    EXPECT_FALSE(Input::GetKey(KeyCode::W));
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Canceled);
    // A later press starts a fresh finger rather than moving a stale one.
    mapper.OnMouseButton({0, true, Vector2(20, 20)});
    Frames(1);
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
}

// Keys and stick feed the same two axes, so the keys are released before the stick moves;
// otherwise D and the stick would pull against each other. Full left is -32768, slightly more than
// 32767 in size, and must still read as -1.
TEST_F(InputMapperTest, KeysAndTheLeftStickDriveHorizontalAndVertical) {
    mapper.OnKey({KeyCode::D, true, false});
    mapper.OnKey({KeyCode::W, true, false});
    Frames(1);
    EXPECT_EQ(Input::GetAxisRaw("Horizontal"), 1.f);
    EXPECT_EQ(Input::GetAxisRaw("Vertical"), 1.f);
    mapper.OnKey({KeyCode::D, false, false});
    mapper.OnKey({KeyCode::W, false, false});
    mapper.OnPadAxis({GamepadAxis::LeftX, -32768});
    mapper.OnPadAxis({GamepadAxis::LeftY, 32767});  // stick pulled towards the player
    Frames(1);
    EXPECT_FLOAT_EQ(Input::GetAxisRaw("Horizontal"), -1.f);
    EXPECT_FLOAT_EQ(Input::GetAxisRaw("Vertical"), -1.f);
}

// With a dead zone d, a value v outside it becomes (|v| - d) / (1 - d) with its sign kept. For
// 16384 and 0.15 that is (0.50002 - 0.15) / 0.85 = 0.41179, so the output starts at zero at the
// edge and still reaches 1.
struct AxisCase {
    GamepadAxis axis;
    int raw;
    float deadZone;
    float expected;  // raw / 32767, zero within the dead zone, stretched past it
};

// The cases sit near the limits: -4915 is 0.149998 of full range and just inside a dead zone of
// 0.15, and a trigger slightly below zero reads 0 and not a negative value.
TEST(PadAxisValue, SticksFlipYTriggersStayPositiveAndTheDeadZoneReadsZero) {
    const AxisCase cases[] = {
        {GamepadAxis::LeftX, 32767, 0.f, 1.f},
        {GamepadAxis::LeftX, -32768, 0.f, -1.f},
        {GamepadAxis::RightX, 16384, 0.f, 0.50002f},
        {GamepadAxis::LeftY, 32767, 0.f, -1.f},
        {GamepadAxis::RightY, -16384, 0.f, 0.50002f},
        {GamepadAxis::LeftTrigger, 32767, 0.f, 1.f},
        {GamepadAxis::RightTrigger, -5, 0.f, 0.f},
        {GamepadAxis::LeftX, 3000, 0.15f, 0.f},
        {GamepadAxis::LeftY, -4915, 0.15f, 0.f},
        {GamepadAxis::LeftX, 16384, 0.15f, 0.41179f},
        {GamepadAxis::LeftY, 16384, 0.15f, -0.41179f},
        {GamepadAxis::RightX, -32768, 0.15f, -1.f},
        {GamepadAxis::RightTrigger, 32767, 0.15f, 1.f},
    };
    for (const AxisCase& c : cases)
        EXPECT_NEAR(InputMapper::PadAxisValue(c.axis, c.raw, c.deadZone), c.expected, 1e-4f)
            << "axis " << static_cast<int>(c.axis) << " raw " << c.raw << " dead zone "
            << c.deadZone;
}

// SDL numbers the digit row 1 to 9 and then 0, so 0 is checked apart from the ends of its range.
// F13 lies just past the mapped function keys and gives None, and keypad Enter shares Return with
// the main key.
TEST(KeyFromScancode, MapsEveryRangeEndAndTheSpecialKeys) {
    const std::pair<int, KeyCode> cases[] = {
        {SDL_SCANCODE_A, KeyCode::A},           {SDL_SCANCODE_Z, KeyCode::Z},
        {SDL_SCANCODE_W, KeyCode::W},           {SDL_SCANCODE_1, KeyCode::Alpha1},
        {SDL_SCANCODE_9, KeyCode::Alpha9},      {SDL_SCANCODE_0, KeyCode::Alpha0},
        {SDL_SCANCODE_F1, KeyCode::F1},         {SDL_SCANCODE_F12, KeyCode::F12},
        {SDL_SCANCODE_SPACE, KeyCode::Space},   {SDL_SCANCODE_LSHIFT, KeyCode::LeftShift},
        {SDL_SCANCODE_UP, KeyCode::UpArrow},    {SDL_SCANCODE_GRAVE, KeyCode::BackQuote},
        {SDL_SCANCODE_ESCAPE, KeyCode::Escape}, {SDL_SCANCODE_KP_ENTER, KeyCode::Return},
        {SDL_SCANCODE_F13, KeyCode::None},      {SDL_SCANCODE_UNKNOWN, KeyCode::None},
    };
    for (const auto& [scancode, key] : cases)
        EXPECT_EQ(app::KeyFromScancode(scancode), key)
            << "scancode " << scancode << " gave "
            << platform::KeyName(app::KeyFromScancode(scancode));
}

}  // namespace

namespace {

// The whole road of a click: window event, mapper, input, the UI's event system, a button.
TEST_F(InputMapperTest, AMouseClickPressesTheOnScreenButtonUnderThePointer) {
    // The UI's screen size and the mapper's viewport must agree, and a scale factor of 1 makes a
    // canvas unit one pixel; otherwise the hand-worked positions below would not meet the button.
    platform::Screen::SetSize(1280, 720);
    mapper.SetViewport(1280, 720, 1280, 720);
    platform::Entity& root = platform::Entity::Create("Canvas");
    auto& canvas = root.AddComponent<platform::Canvas>();
    canvas.scaleMode = platform::Canvas::ScaleMode::ConstantPixelSize;
    canvas.scaleFactor = 1;
    platform::Entity& buttonEntity = root.CreateChild("Button");
    auto& rect = buttonEntity.AddComponent<platform::RectTransform>();
    rect.SetAnchors(Vector2(0), Vector2(0));
    rect.pivot = Vector2(0);
    rect.anchoredPosition = Vector2(100, 100);  // screen x 100..300, y 100..200 from the bottom
    rect.sizeDelta = Vector2(200, 100);
    buttonEntity.AddComponent<platform::Image>();
    auto& button = buttonEntity.AddComponent<platform::Button>();
    int clicks = 0;
    button.onClick.AddListener([&] { ++clicks; });
    Frames(1);

    // Press and release fall in separate frames, so the UI sees the button held before it is let
    // go. The pointer is moved there first, as a real mouse would be.
    auto click = [&](Vector2 window) {
        mapper.OnMouseMotion({window, Vector2(0)});
        mapper.OnMouseButton({0, true, window});
        Frames(1);
        mapper.OnMouseButton({0, false, window});
        Frames(2);
    };
    // Both clicks share x 200, so y alone decides. Without the flip this one would hit, since 150
    // lies within 100..200, and the next would miss.
    click(Vector2(200, 150));  // screen y 570: above the button
    EXPECT_EQ(clicks, 0);
    click(Vector2(200, 570));  // screen y 150: on it
    EXPECT_EQ(clicks, 1);
}

}  // namespace
