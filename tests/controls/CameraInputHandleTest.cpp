#include <gtest/gtest.h>

#include <vector>

#include "TouchPanelFixture.h"
#include "platform/ui/Slider.h"

namespace {

using platform::Vector2;

struct DragCase {
    const char* name;
    float smoothing;
    float speed;
    std::vector<Vector2> deltas;  // one finger movement per frame, pixels
    Vector2 expected;             // the look vector after the last one
    friend void PrintTo(const DragCase& c, std::ostream* os) { *os << c.name; }
};

// v' = (v + (d - v) * clamp(smoothing, 0, 1)) * speed
const DragCase kDragCases[] = {
    {"by_default_a_delta_replaces_the_vector_at_twice_its_size", 2, 2, {{10, 5}, {4, 0}}, {8, 0}},
    {"half_smoothing_blends_with_the_last_vector", 0.5f, 1, {{10, 0}, {10, 0}}, {7.5f, 0}},
    {"negative_smoothing_counts_as_zero", -1, 2, {{10, 0}, {30, 30}}, {0, 0}},
    {"speed_scales_the_blend", 1, 0.5f, {{-20, 8}}, {-10, 4}},
};

class CameraInputHandleDrag : public TouchPanelFixture,
                              public ::testing::WithParamInterface<DragCase> {};

TEST_P(CameraInputHandleDrag, TurnsFingerMovementIntoTheLookVector) {
    const DragCase& c = GetParam();
    panel->_smoothingFactor = c.smoothing;
    panel->_speedRotate = c.speed;
    Vector2 at(900, 300);
    Down(1, at);
    Frames(1);
    ASSERT_TRUE(panel->_isPlayerTouchingPanel);
    for (Vector2 d : c.deltas) {
        at += d;
        Move(1, at);
        Frames(1);
    }
    EXPECT_NEAR(panel->PlayerJoystickOutputVector().x, c.expected.x, 1e-4f);
    EXPECT_NEAR(panel->PlayerJoystickOutputVector().y, c.expected.y, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Cases, CameraInputHandleDrag, ::testing::ValuesIn(kDragCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TouchPanelFixture, AFingerRestingOnThePanelStopsTheTurningAndLiftingItClearsIt) {
    Down(1, {900, 300});
    Frames(1);
    Move(1, {920, 300});
    Frames(1);
    EXPECT_EQ(panel->m_playerTouchVectorOutput, Vector2(40, 0));
    Frames(1);  // the finger rests
    EXPECT_EQ(panel->m_playerTouchVectorOutput, Vector2(0, 0));
    Move(1, {930, 300});
    Frames(1);
    EXPECT_EQ(panel->m_playerTouchVectorOutput, Vector2(20, 0));
    Up(1, {930, 300});
    Frames(1);
    EXPECT_FALSE(panel->_isPlayerTouchingPanel);
    EXPECT_EQ(panel->m_playerTouchVectorOutput, Vector2(0, 0));
}

// Thumb on the joystick (left, first down) and thumb on the look panel (right): each control
// reads its own finger.
TEST_F(TouchPanelFixture, WithTwoFingersEachControlFollowsItsOwn) {
    Down(1, {200, 200});
    Down(2, {900, 300});
    Frames(1);
    Move(1, {250, 200});  // half the ring's radius to the right
    Move(2, {910, 300});
    Frames(1);
    EXPECT_EQ(panel->touchID, 1) << "the right-hand touch arrived second";
    EXPECT_FLOAT_EQ(joystick->Horizontal(), 0.5f);
    EXPECT_FLOAT_EQ(joystick->Vertical(), 0.f);
    EXPECT_EQ(panel->m_playerTouchVectorOutput, Vector2(20, 0));

    // Only the joystick's finger moves: the panel's rests, so the look stops.
    Move(1, {200, 250});
    Frames(1);
    EXPECT_FLOAT_EQ(joystick->Horizontal(), 0.f);
    EXPECT_FLOAT_EQ(joystick->Vertical(), 0.5f);
    EXPECT_EQ(panel->m_playerTouchVectorOutput, Vector2(0, 0));

    // Only the panel's finger moves: the look goes on, the joystick keeps its pull.
    Move(2, {900, 310});
    Frames(1);
    EXPECT_EQ(panel->m_playerTouchVectorOutput, Vector2(-20, 20));
    EXPECT_FLOAT_EQ(joystick->Vertical(), 0.5f);

    // Lifting the joystick's finger leaves the panel's, now the only touch (index 0).
    Up(1, {200, 250});
    Frames(1);
    EXPECT_FLOAT_EQ(joystick->Horizontal(), 0.f);
    EXPECT_FLOAT_EQ(joystick->Vertical(), 0.f);
    Frames(1);
    EXPECT_EQ(panel->touchID, 0);
    Move(2, {905, 310});
    Frames(1);
    EXPECT_EQ(panel->m_playerTouchVectorOutput, Vector2(10, 0));
}

// A finger's movement is a share of the screen's width; a fed drag (mouse look, a controller's
// stick) comes in look units and is taken as it is.
TEST_F(TouchPanelFixture, AFingerDragIsMeasuredInScreenWidthsAndAFedOneIsNot) {
    panel->unitsPerScreenWidth = 90;
    Down(1, {900, 300});
    Frames(1);
    Move(1, {1028, 236});  // a tenth of the 1280-pixel width across
    Frames(1);
    EXPECT_NEAR(panel->m_playerTouchVectorOutput.x, 9 * 2, 1e-4f);
    EXPECT_NEAR(panel->m_playerTouchVectorOutput.y, -4.5f * 2, 1e-4f);
    Up(1, {1028, 236});
    Frames(1);

    platform::PointerEventData fed;
    fed.pointerId = -101;
    fed.delta = Vector2(3, -1);
    panel->OnDrag(fed);
    EXPECT_EQ(panel->m_playerTouchVectorOutput, Vector2(6, -2));
}

TEST_F(TouchPanelFixture, TheSpeedSliderSetsTheLookSpeed) {
    auto& slider = engine().ActiveScene().CreateEntity("Speed").AddComponent<platform::Slider>();
    slider.SetMaxValue(10);
    slider.SetValue(3.5f);
    panel->slider = &slider;
    panel->SetSpeedRotate();
    EXPECT_FLOAT_EQ(panel->_speedRotate, 3.5f);
}

}  // namespace
