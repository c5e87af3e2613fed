// Where a point of the arms model shows to the world camera: on the screen's centre line it
// stays, off it the narrower arms view pushes it out by the ratio of the half-angles' tangents.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "content/templates/ArmsViewPoint.h"
#include "platform/core/Engine.h"
#include "platform/core/Entity.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "support/EngineFixture.h"

namespace {

using content::templates::ArmsViewPoint;
using platform::Vector3;

struct ViewCase {
    const char* name;
    float worldFov, armsFov;
    Vector3 local;     // the point in the eye's space
    Vector3 apparent;  // where it shows to the world camera, in the eye's space
};

class ArmsViewPointTest : public testing_support::EngineFixture,
                          public testing::WithParamInterface<ViewCase> {};

TEST_P(ArmsViewPointTest, SitsOnTheWorldsLineOfSightThroughTheDrawnPoint) {
    const ViewCase& c = GetParam();
    platform::Scene& scene = engine().ActiveScene();
    platform::Entity& eye = scene.CreateEntity("Eye");
    eye.GetTransform().SetPositionAndRotation({1, 2, 3}, platform::math::Euler(10, 30, 0));
    auto& world = eye.AddComponent<platform::Camera>();
    world.SetFieldOfView(c.worldFov);
    platform::Entity& armsEye = eye.CreateChild("Arms Eye");
    auto& arms = armsEye.AddComponent<platform::Camera>();
    arms.SetFieldOfView(c.armsFov);
    platform::Entity& muzzle = armsEye.CreateChild("Muzzle");
    muzzle.GetTransform().SetLocalPosition(c.local);
    auto& point = scene.CreateEntity("Point").AddComponent<ArmsViewPoint>();
    point.source = &muzzle.GetTransform();
    point.world = &world;
    point.arms = &arms;
    Frames(1);
    const Vector3 seen = eye.GetTransform().InverseTransformPoint(point.GetTransform().Position());
    EXPECT_NEAR(platform::math::Distance(seen, c.apparent), 0, 1e-4f);
}

// tan(35 deg) / tan(27.5 deg) = 0.70021 / 0.52057 = 1.34508.
INSTANTIATE_TEST_SUITE_P(
    Views, ArmsViewPointTest,
    testing::Values(
        ViewCase{"on_the_centre_line_it_stays", 70, 55, {0, 0, 0.5f}, {0, 0, 0.5f}},
        ViewCase{"off_it_the_narrow_view_pushes_it_out",
                 70,
                 55,
                 {0.1f, -0.2f, 0.5f},
                 {0.134508f, -0.269016f, 0.5f}},
        ViewCase{"with_equal_views_it_stays", 60, 60, {0.1f, -0.2f, 0.5f}, {0.1f, -0.2f, 0.5f}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
