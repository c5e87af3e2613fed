/*
 * Checks the parts of the motion layer: what a MotionApplier does to the transform of its entity,
 * how motions subscribe to it, and how curve sets and feel presets are read. A motion looks for
 * the applier on its own entity, so the tests add the applier first. The applier test poses an
 * entity by hand, runs one frame and compares the pose with what was written or with the parent's
 * origin. The curve and preset checks create no entities and run no frames.
 */
#include <gmock/gmock.h>

#include "frontline/AnimationCurveUtilities.h"
#include "frontline/FeelPreset.h"
#include "frontline/JumpMotion.h"
#include "frontline/LandMotion.h"
#include "frontline/LeaningMotion.h"
#include "frontline/LoweredMotion.h"
#include "frontline/MotionApplier.h"
#include "frontline/OffsetMotion.h"
#include "frontline/RecoilMotion.h"
#include "frontline/SwayMotion.h"
#include "platform/core/Entity.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "support/EngineFixture.h"

namespace frontline_test {
namespace {

using platform::Vector3;
using namespace Solvane::Frontline;

// One apply mode and its expected outcome; pinned means the local pose is back at zero after the
// frame.
struct ApplyCase {
    const char* name;
    ApplyMode mode;
    bool pinned;
};

class MotionApplierTest : public testing_support::EngineFixture,
                          public ::testing::WithParamInterface<ApplyCase> {};

// An item holder moved away from its parent's origin: an Override applier pins it back after
// every frame, an Add applier leaves it; motions on it change nothing either way.
TEST_P(MotionApplierTest, OverridePinsThePoseAndAddKeepsIt) {
    platform::Entity& parent = engine().ActiveScene().CreateEntity("camera");
    parent.GetTransform().SetPosition(Vector3(3, 1, 2));
    platform::Entity& holder = engine().ActiveScene().CreateEntity("holder");
    holder.GetTransform().SetParent(&parent.GetTransform(), false);
    MotionApplier& applier = holder.AddComponent<MotionApplier>();
    applier.applyMode = GetParam().mode;
    SwayMotion& sway = holder.AddComponent<SwayMotion>();
    sway.springLocation.currentValue = Vector3(0.5f, 0, 0);  // would move it, if it were used

    // Differs from zero on every axis, so a reset of just one of them would be noticed.
    const Vector3 moved(0.1f, -0.2f, 0.3f);
    holder.GetTransform().SetLocalPosition(moved);
    holder.GetTransform().SetLocalEulerAngles(Vector3(10, 20, 0));
    Frames(1);
    const Vector3 angles = holder.GetTransform().LocalEulerAngles();
    if (GetParam().pinned) {
        EXPECT_EQ(holder.GetTransform().LocalPosition(), Vector3(0));
        // A local position of zero puts the holder exactly on its parent, which stands at (3, 1,
        // 2).
        EXPECT_EQ(holder.GetTransform().Position(), Vector3(3, 1, 2));
        EXPECT_NEAR(angles.x + angles.y + angles.z, 0.f, 1e-4f);
    } else {
        EXPECT_EQ(holder.GetTransform().LocalPosition(), moved);
        EXPECT_NEAR(angles.x, 10.f, 1e-3f);
        EXPECT_NEAR(angles.y, 20.f, 1e-3f);
    }
}

INSTANTIATE_TEST_SUITE_P(Modes, MotionApplierTest,
                         ::testing::Values(ApplyCase{"override", ApplyMode::Override, true},
                                           ApplyCase{"add", ApplyMode::Add, false}),
                         [](const auto& i) { return std::string(i.param.name); });

class MotionLayerTest : public testing_support::EngineFixture {};

TEST_F(MotionLayerTest, EveryMotionKindSubscribesToTheApplierOnItsEntity) {
    platform::Entity& holder = engine().ActiveScene().CreateEntity("holder");
    MotionApplier& applier = holder.AddComponent<MotionApplier>();
    // The elements of a braced list are evaluated from left to right, so the motions are added in
    // the order written here. The loop below relies on this when it compares applier.motions with
    // the array index by index.
    Motion* kinds[] = {&holder.AddComponent<JumpMotion>(),    &holder.AddComponent<LandMotion>(),
                       &holder.AddComponent<LeaningMotion>(), &holder.AddComponent<LoweredMotion>(),
                       &holder.AddComponent<OffsetMotion>(),  &holder.AddComponent<RecoilMotion>(),
                       &holder.AddComponent<SwayMotion>()};
    // Equal sizes rule out a motion that is missing or subscribed twice. The check is an ASSERT
    // because the loop would otherwise index past the end of a shorter list.
    ASSERT_EQ(applier.motions.size(), std::size(kinds));
    for (std::size_t i = 0; i < std::size(kinds); ++i) {
        EXPECT_EQ(applier.motions[i].Get(), kinds[i]);
        EXPECT_EQ(kinds[i]->Alpha(), 1.f);
    }
    // Each kind makes its springs with the spring's own defaults.
    EXPECT_EQ(static_cast<RecoilMotion*>(kinds[5])->recoilSpringLocation.settings.stiffness, 169.f);

    platform::Entity& alone = engine().ActiveScene().CreateEntity("alone");
    EXPECT_FALSE(alone.AddComponent<JumpMotion>().motionApplier) << "no applier: no subscription";
}

TEST_F(MotionLayerTest, CurveSetsNeedExactlyThreeCurves) {
    std::vector<platform::AnimationCurve> curves(3);
    // The line from (0, 0) to (1, 2) gives 1 at time 0.5, while the curves with a single key give
    // that key's value, -1 and 5. One curve feeds each axis, hence (1, -1, 5).
    curves[0].AddKey(0, 0, platform::KeyTangent::Linear);
    curves[0].AddKey(1, 2, platform::KeyTangent::Linear);
    curves[1].AddKey(0, -1);
    curves[2].AddKey(0, 5);
    EXPECT_EQ(Solvane::AnimationCurveUtilities::EvaluateCurves(curves, 0.5f), Vector3(1, -1, 5));
    // With two curves left the result is the zero vector, not (1, -1, 0): an incomplete set is
    // refused as a whole, just like an empty one.
    curves.pop_back();
    EXPECT_EQ(Solvane::AnimationCurveUtilities::EvaluateCurves(curves, 0.5f), Vector3(0));
    EXPECT_EQ(Solvane::AnimationCurveUtilities::EvaluateCurves({}, 0.5f), Vector3(0));

    // Two separate Feel objects, so that comparing pointers shows which one was chosen. The
    // preset's shared pointers keep both alive during the checks.
    FeelPreset preset;
    preset.cameraFeel = std::make_shared<Feel>();
    preset.itemFeel = std::make_shared<Feel>();
    EXPECT_EQ(preset.GetFeel(MotionType::Item), preset.itemFeel.get());
    EXPECT_EQ(preset.GetFeel(MotionType::Camera), preset.cameraFeel.get());
}

}  // namespace
}  // namespace frontline_test
