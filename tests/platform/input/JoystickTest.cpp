/*
 * Plays one finger on an on-screen joystick and checks the axes it gives and where its ring and
 * handle go. The fixture lays out a joystick on a screen canvas; Press, DragTo and Release inject
 * touches and step a frame, so the events reach it through the UI event system as in a game. A
 * table of pulls covers dead zone, axis choice and snapping on the fixed kind, and the other tests
 * cover the derived, floating and dynamic kinds and the fallback to the input axes. The expected
 * numbers rest on a ring centred at (200, 200) with a radius of 100 pixels.
 */
#include <gtest/gtest.h>

#include "platform/core/Entity.h"
#include "platform/core/Scene.h"
#include "platform/core/Screen.h"
#include "platform/input/Input.h"
#include "platform/input/joystick/DynamicJoystick.h"
#include "platform/input/joystick/FixedJoystick.h"
#include "platform/input/joystick/FloatingJoystick.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "support/EngineFixture.h"
#include "support/JoystickLayout.h"

namespace {

using namespace platform;

// A joystick of the kind game code derives: it extends the input step and keeps what it saw.
class ProbeJoystick : public Joystick {
  public:
    // A length cannot be negative, so -1 still standing here would show that the input step never
    // ran.
    float seenMagnitude = -1;
    Vector2 seenRadius{0};

  protected:
    void HandleInput(float magnitude, Vector2 normalised, Vector2 radius, Camera* camera) override {
        seenMagnitude = magnitude;
        seenRadius = radius;
        // Passes the values on unchanged, so axes and handle must behave as they do without the
        // override.
        Joystick::HandleInput(magnitude, normalised, radius, camera);
    }
};

// One joystick laid out as the touch controls lay it out (see JoystickLayout.h).
class JoystickFixture : public testing_support::EngineFixture {
  protected:
    template <class J>
    J& Make() {
        J& j = testing_support::AddJoystick<J>(
            testing_support::ScreenCanvas(engine().ActiveScene()), "Joystick");
        // Set before any press, so that a short move needs no minimum distance to count as a drag.
        EventSystem::Current().dragThreshold = 0;
        Frames(1);  // Start
        return j;
    }
    // The three helpers share finger id 1, so a test has to press before it drags or releases.
    void Press(Vector2 at) {
        Input::InjectTouchBegin(1, at);
        Frames(1);
    }
    void DragTo(Vector2 at) {
        Input::InjectTouchMove(1, at);
        Frames(1);
    }
    void Release(Vector2 at) {
        Input::InjectTouchEnd(1, at);
        Frames(1);
    }
};

struct PullCase {
    const char* name;
    AxisOptions axes;
    // A fraction of the radius, not pixels: 0.2 is 20 pixels here.
    float deadZone;
    bool snap;
    Vector2 pull;  // from the ring's centre, pixels (the radius is 100)
    Vector2 expected;
    friend void PrintTo(const PullCase& c, std::ostream* os) { *os << c.name; }
};

// The pull is divided by the radius first. (10,10) has length 0.14, under the dead zone of 0.2,
// and reads zero; (30,40) has length 0.5 and reads (0.3,0.4), not rescaled for the zone. (120,160)
// has length 2 and is cut to (0.6,0.8). With one axis kept, only that part is measured: x 0.3 is
// under 0.35, although the whole pull is about 0.85.
const PullCase kPullCases[] = {
    {"half_way_right", AxisOptions::Both, 0, false, {50, 0}, {0.5f, 0}},
    {"inside_the_dead_zone_reads_zero", AxisOptions::Both, 0.2f, false, {10, 10}, {0, 0}},
    {"past_the_dead_zone_reads_the_full_pull",
     AxisOptions::Both,
     0.2f,
     false,
     {30, 40},
     {0.3f, 0.4f}},
    {"beyond_the_ring_is_limited_to_length_one",
     AxisOptions::Both,
     0,
     false,
     {120, 160},
     {0.6f, 0.8f}},
    {"horizontal_only_drops_y", AxisOptions::Horizontal, 0, false, {30, 40}, {0.3f, 0}},
    {"vertical_only_drops_x", AxisOptions::Vertical, 0, false, {30, 40}, {0, 0.4f}},
    {"the_dead_zone_applies_to_the_kept_axis_only",
     AxisOptions::Horizontal,
     0.35f,
     false,
     {30, 80},
     {0, 0}},
    {"snapping_a_diagonal_gives_both_signs", AxisOptions::Both, 0, true, {30, 40}, {1, 1}},
    {"snapping_near_straight_up_drops_x", AxisOptions::Both, 0, true, {10, 80}, {0, 1}},
    {"snapping_near_sideways_drops_y", AxisOptions::Both, 0, true, {-80, 10}, {-1, 0}},
    {"snapping_a_single_axis_gives_its_sign", AxisOptions::Vertical, 0, true, {10, -30}, {0, -1}},
};

class JoystickPull : public JoystickFixture, public ::testing::WithParamInterface<PullCase> {};

TEST_P(JoystickPull, GivesTheAxes) {
    const PullCase& c = GetParam();
    FixedJoystick& j = Make<FixedJoystick>();
    // These settings change after the joystick has started, so they must be applied at the time of
    // the pull.
    j.axisOptions = c.axes;
    j.SetDeadZone(c.deadZone);
    j.snapX = j.snapY = c.snap;
    // The finger comes down off the centre, and that press alone must give the axes, with no drag
    // after it.
    Press(Vector2(200, 200) + c.pull);
    EXPECT_NEAR(j.Horizontal(), c.expected.x, 1e-5f);
    EXPECT_NEAR(j.Vertical(), c.expected.y, 1e-5f);
    Release(Vector2(200, 200) + c.pull);
    EXPECT_EQ(j.Direction(), Vector2(0));
}

// The case names become part of the test names, so GoogleTest needs them unique and made of
// letters, digits and underscores only.
INSTANTIATE_TEST_SUITE_P(Cases, JoystickPull, ::testing::ValuesIn(kPullCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(JoystickFixture, ADerivedJoystickSeesTheInputStepAndItsHandleFollows) {
    ProbeJoystick& j = Make<ProbeJoystick>();
    j.SetHandleRange(0.5f);
    Press({210, 200});
    DragTo({500, 600});  // pull (300, 400) from the ring's centre: five radii
    // The step receives the magnitude before it is limited: 500 / 100 = 5, while the axes are
    // already cut to 300 / 500 = 0.6 and 0.8.
    EXPECT_NEAR(j.seenMagnitude, 5.f, 1e-4f);
    EXPECT_EQ(j.seenRadius, Vector2(100, 100));
    EXPECT_NEAR(j.Horizontal(), 0.6f, 1e-5f);
    EXPECT_NEAR(j.handle->anchoredPosition.x, 30.f, 1e-3f) << "0.6 x radius 100 x range 0.5";
    EXPECT_NEAR(j.handle->anchoredPosition.y, 40.f, 1e-3f);
    Release({500, 600});
    EXPECT_EQ(j.handle->anchoredPosition, Vector2(0));
}

TEST_F(JoystickFixture, AFloatingJoystickAppearsUnderTheFingerAndHidesOnRelease) {
    FloatingJoystick& j = Make<FloatingJoystick>();
    EXPECT_FALSE(j.background->GetEntity().ActiveSelf());
    Press({300, 100});
    EXPECT_TRUE(j.background->GetEntity().ActiveSelf());
    EXPECT_EQ(j.background->GetScreenRect().Center(), Vector2(300, 100));
    // The ring's centre is now under the finger, so the pull starts at zero wherever the press
    // lands.
    EXPECT_EQ(j.Direction(), Vector2(0));
    DragTo({300, 150});
    EXPECT_NEAR(j.Vertical(), 0.5f, 1e-5f);
    Release({300, 150});
    EXPECT_FALSE(j.background->GetEntity().ActiveSelf());
}

TEST_F(JoystickFixture, ADynamicJoystickDragsItsBackgroundBeyondTheThreshold) {
    DynamicJoystick& j = Make<DynamicJoystick>();
    j.SetMoveThreshold(-1);
    // The negative threshold is not kept: it reads back as 1, so the ring below may lag by one
    // radius.
    EXPECT_EQ(j.MoveThreshold(), 1.f);
    Press({250, 250});
    EXPECT_EQ(j.background->anchoredPosition, Vector2(50, 50));
    DragTo({320, 250});  // 0.7 radii: inside the threshold, the ring stays
    EXPECT_EQ(j.background->anchoredPosition, Vector2(50, 50));
    DragTo({550, 250});  // 3 radii: the ring follows by (3 - 1) radii
    // The finger is 300 pixels from the ring at 250, which is 200 beyond the threshold, so the
    // ring goes from 50 to 250. The finger is then one radius away and the axis reads 1.
    EXPECT_NEAR(j.background->anchoredPosition.x, 250.f, 1e-3f);
    EXPECT_NEAR(j.background->anchoredPosition.y, 50.f, 1e-3f);
    EXPECT_NEAR(j.Horizontal(), 1.f, 1e-5f);
}

TEST_F(JoystickFixture, FollowingTheInputAxesUntilAFingerTakesOver) {
    Joystick& j = Make<Joystick>();
    Input::InjectGamepadAxis(GamepadAxis::LeftX, 0.6f);
    Frames(1);
    EXPECT_EQ(j.Horizontal(), 0.f);  // not following by default

    j.followInputAxes = true;
    // No frame is stepped after setting the flag; the axes are looked up when they are read.
    EXPECT_NEAR(j.Horizontal(), 0.6f, 1e-5f);
    EXPECT_NEAR(j.Vertical(), 0.f, 1e-5f);

    Input::InjectGamepadAxis(GamepadAxis::LeftY, 0.9f);
    Input::InjectGamepadAxis(GamepadAxis::LeftX, 0.9f);
    Frames(1);
    EXPECT_NEAR(j.Horizontal(), 0.70711f, 1e-4f);  // limited to length 1
    EXPECT_NEAR(j.Vertical(), 0.70711f, 1e-4f);

    // The stick is still held at 0.9 in both axes, but the finger wins while it is down. On
    // release the stick shows through again.
    Press({150, 200});  // half a radius to the left of the centre
    EXPECT_NEAR(j.Horizontal(), -0.5f, 1e-5f);
    EXPECT_NEAR(j.Vertical(), 0.f, 1e-5f);
    Release({150, 200});
    EXPECT_NEAR(j.Horizontal(), 0.70711f, 1e-4f);

    j.SetDeadZone(0.2f);
    Input::InjectGamepadAxis(GamepadAxis::LeftY, 0.f);
    Input::InjectGamepadAxis(GamepadAxis::LeftX, 0.1f);
    Frames(1);
    // The dead zone applies to the followed axes too: 0.1 is under 0.2.
    EXPECT_EQ(j.Horizontal(), 0.f);
}

}  // namespace
