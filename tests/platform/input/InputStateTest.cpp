/*
 * Checks the state that Input offers for polling: touches, keys, mouse and named axes. Each test
 * injects raw events, steps frames and reads the values for the frame just run. Down and up flags,
 * deltas and touch phases hold for a single frame, so several cases step once more without new
 * events to see them pass. When a press and its release arrive within one frame, the press is
 * shown first and the release a frame later, so a quick tap is not lost.
 */
#include <gtest/gtest.h>

#include "platform/input/Input.h"
#include "support/EngineFixture.h"

namespace {

using namespace platform;
using testing_support::EngineFixture;

class InputState : public EngineFixture {};

TEST_F(InputState, ATouchBeginsMovesRestsEndsAndIsGoneAFrameLater) {
    Input::InjectTouchBegin(7, {100, 200});
    Frames(1);
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 7);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(100, 200));

    Input::InjectTouchMove(7, {110, 195});
    Input::InjectTouchMove(7, {130, 190});
    Frames(1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    // Two moves in one frame add up to one delta, measured from the previous frame: 130 - 100 = 30
    // and 190 - 200 = -10. The press position stays where the finger came down.
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(30, -10));
    EXPECT_EQ(Input::GetTouch(0).pressPosition, Vector2(100, 200));

    Frames(1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(0));

    Input::InjectTouchEnd(7, {130, 190});
    Frames(1);
    // A lifted finger is still listed for the one frame that shows it as Ended.
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    Frames(1);
    EXPECT_EQ(Input::TouchCount(), 0);
}

TEST_F(InputState, ATapInsideOneFrameIsSeenBeganThenEnded) {
    Input::InjectTouchBegin(1, {5, 5});
    Input::InjectTouchEnd(1, {5, 5});
    Frames(1);
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    // Nothing is injected before this frame; the end held back from the previous one is shown now.
    Frames(1);
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    Frames(1);
    EXPECT_EQ(Input::TouchCount(), 0);
}

TEST_F(InputState, TwoFingersKeepTheirOrderAndPhasesApart) {
    Input::InjectTouchBegin(3, {10, 10});
    Frames(1);
    Input::InjectTouchBegin(9, {500, 10});
    Input::InjectTouchMove(3, {20, 10});
    Frames(1);
    ASSERT_EQ(Input::TouchCount(), 2);
    // Finger 3 keeps index 0 although the event for finger 9 was injected first in this frame,
    // because its touch is the older one.
    EXPECT_EQ(Input::GetTouch(0).fingerId, 3);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(1).fingerId, 9);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Began);
    Input::InjectTouchCancel(3);
    Frames(1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Canceled);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Stationary);
    Frames(1);
    ASSERT_EQ(Input::TouchCount(), 1);
    // Once the cancelled touch is gone, finger 9 moves from index 1 to 0. An index is not a
    // lasting name for a finger; fingerId is.
    EXPECT_EQ(Input::GetTouch(0).fingerId, 9);
    EXPECT_EQ(Input::GetTouch(5).fingerId, 0) << "out of range reads a default touch";
}

TEST_F(InputState, KeyDownAndUpLastOneFrameAndAQuickTapIsStillSeen) {
    Input::InjectKey(KeyCode::Space, true);
    Frames(1);
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Space));
    EXPECT_TRUE(Input::GetKey(KeyCode::Space));
    Input::InjectKey(KeyCode::Space, true);  // key repeat
    Frames(1);
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Space));
    EXPECT_TRUE(Input::GetKey(KeyCode::Space));
    Input::InjectKey(KeyCode::Space, false);
    Frames(1);
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Space));
    EXPECT_FALSE(Input::GetKey(KeyCode::Space));
    Frames(1);
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::Space));

    Input::InjectKey(KeyCode::E, true);
    Input::InjectKey(KeyCode::E, false);
    Frames(1);
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::E));
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::E));
    Frames(1);
    // The held-back release arrives in the second frame without a new event, and the key stops
    // reading as held with it.
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::E));
    EXPECT_FALSE(Input::GetKey(KeyCode::E));
}

TEST_F(InputState, MouseButtonsPositionAndDelta) {
    // Puts the mouse at a known place first, so the next delta is measured from (100, 100).
    Input::InjectMouseMove({100, 100});
    Frames(1);
    Input::InjectMouseMove({110, 90});
    Input::InjectMouseButton(1, true);
    Frames(1);
    EXPECT_EQ(Input::MousePosition(), Vector2(110, 90));
    EXPECT_EQ(Input::MouseDelta(), Vector2(10, -10));
    EXPECT_TRUE(Input::GetMouseButtonDown(1));
    EXPECT_FALSE(Input::GetMouseButton(0));
    // A button number this high reads as not held instead of failing.
    EXPECT_FALSE(Input::GetMouseButton(12));
    Input::InjectMouseMove({110, 90}, Vector2(-4, 3));  // locked cursor: relative motion
    Frames(1);
    // The position has not changed, so a difference of positions would give 0; the delta passed
    // with the event is used instead.
    EXPECT_EQ(Input::MouseDelta(), Vector2(-4, 3));
    // The mouse axes are the delta times 0.1: -4 becomes -0.4 and 3 becomes 0.3.
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), -0.4f);
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse Y"), 0.3f);
    Frames(1);
    EXPECT_EQ(Input::MouseDelta(), Vector2(0));
}

TEST_F(InputState, TheMouseCanActAsATouch) {
    Input::SetMouseSimulatesTouch(true);
    Input::InjectMouseMove({50, 60});
    Input::InjectMouseButton(0, true);
    Frames(1);
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, Input::kMouseTouchId);
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(50, 60));
    Input::InjectMouseMove({70, 60});
    Frames(1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    Input::InjectMouseButton(0, false);
    Frames(1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    // This move comes after the release, when the ended touch is due to leave the list, and it
    // must not start another.
    Input::InjectMouseMove({90, 60});
    Frames(1);
    EXPECT_EQ(Input::TouchCount(), 0) << "moving without the button makes no touch";
}

TEST_F(InputState, KeyAxesEaseTowardsTheirTargetAndSnapOnReversal) {
    const float dt = 0.05f;  // sensitivity and gravity are 3 per second: 0.15 per frame
    Input::InjectKey(KeyCode::D, true);
    Frames(2, dt);
    // Two frames of 0.15 towards the target 1 give 0.3, while the raw axis jumps to 1 at once.
    EXPECT_NEAR(Input::GetAxis("Horizontal"), 0.3f, 1e-5f);
    EXPECT_FLOAT_EQ(Input::GetAxisRaw("Horizontal"), 1.f);
    Frames(10, dt);
    // Ten more steps would add 1.5, so the value must stop at its target of 1.
    EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), 1.f);
    Input::InjectKey(KeyCode::D, false);
    Input::InjectKey(KeyCode::LeftArrow, true);
    Frames(1, dt);
    // From 1 the axis drops to 0 and then takes one step of 0.15 the other way. Without the snap
    // it would still read 0.85.
    EXPECT_NEAR(Input::GetAxis("Horizontal"), -0.15f, 1e-5f) << "snaps to 0 before turning";
    Input::InjectKey(KeyCode::LeftArrow, false);
    Frames(1, dt);
    // With no key held the value falls back to 0 by the same 0.15 per frame, and ends there
    // without overshooting.
    EXPECT_NEAR(Input::GetAxis("Horizontal"), 0.f, 1e-5f);
    EXPECT_FLOAT_EQ(Input::GetAxis("Vertical"), 0.f);

    Input::InjectGamepadAxis(GamepadAxis::LeftY, -0.6f);
    Frames(1, dt);
    // The full -0.6 is there after one frame, where easing would have reached only -0.15.
    EXPECT_FLOAT_EQ(Input::GetAxis("Vertical"), -0.6f) << "a stick is read directly";

    // The error is announced before the call that logs it; an unknown axis then reads 0.
    ExpectError("Input axis 'Jump Power' is not set up");
    EXPECT_EQ(Input::GetAxis("Jump Power"), 0.f);
}

TEST_F(InputState, ReleaseAllLetsGoOfEverything) {
    Input::InjectKey(KeyCode::W, true);
    Input::InjectTouchBegin(2, {1, 1});
    Frames(1);
    Input::InjectReleaseAll();
    Frames(1);
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::W));
    EXPECT_FALSE(Input::GetKey(KeyCode::W));
    ASSERT_EQ(Input::TouchCount(), 1);
    // The key gets an ordinary release, but the finger was not lifted, so its touch ends as
    // Canceled and not as Ended.
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Canceled);
}

TEST(KeyNames, RoundTripThroughTheirNames) {
    // Walks the enum by number, so the key codes must run from 0 up to Count without gaps.
    for (int i = 0; i < static_cast<int>(KeyCode::Count); ++i) {
        const auto key = static_cast<KeyCode>(i);
        EXPECT_EQ(KeyFromName(KeyName(key)), key) << KeyName(key);
    }
    // An all lower-case spelling also finds its key, and an unknown name gives nullopt, not some
    // default key.
    EXPECT_EQ(KeyFromName("leftshift"), KeyCode::LeftShift);
    EXPECT_EQ(KeyFromName("Hyper"), std::nullopt);
}

}  // namespace
