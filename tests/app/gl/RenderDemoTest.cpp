/*
 * Loads the render demo scene headless and drives it through injected touches, checking the
 * scene's objects instead of drawn pixels. Each test injects input, runs frames so the UI and
 * components respond, and then reads materials or transforms. Touch positions come from the UI's
 * own rectangles, so the tests survive a change of layout.
 */
#include <gtest/gtest.h>

#include "content/demo/DemoScenes.h"
#include "platform/core/Entity.h"
#include "platform/core/Scene.h"
#include "platform/core/Screen.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderWorld.h"
#include "platform/ui/RectTransform.h"
#include "support/EngineFixture.h"

using namespace platform;

namespace {

class RenderDemo : public testing_support::EngineFixture {
  protected:
    // The order counts: the screen size is set before the UI is laid out, and the scene must be
    // registered before it can be loaded by name.
    void SetUp() override {
        EngineFixture::SetUp();
        Screen::SetSize(1280, 720);
        content::RegisterRenderDemo(engine());
        ASSERT_TRUE(engine().LoadSceneNow("demo/render"));
        Frames(2);
    }
    Entity& Find(const char* name) {
        Entity* e = engine().ActiveScene().Find(name);
        EXPECT_NE(e, nullptr) << name;
        return *e;
    }
    Vector2 CentreOf(const char* name) {
        return Find(name).GetComponent<RectTransform>()->GetScreenRect().Center();
    }
    // Begin and end are injected in separate frames at one point, so the UI sees a press and then
    // a release without any drag.
    void Tap(Vector2 at) {
        Input::InjectTouchBegin(1, at);
        Frames(1);
        Input::InjectTouchEnd(1, at);
        Frames(1);
    }
};

TEST_F(RenderDemo, RunsHeadlessWithEveryRendererKindAndTheCubeInTheMiddleOfTheView) {
    const RenderWorld& world = engine().System<RenderWorld>();
    EXPECT_GE(world.MeshRenderers().size(), 4u);
    EXPECT_FALSE(world.SpriteRenderers().empty());
    EXPECT_FALSE(world.LineRenderers().empty());
    EXPECT_FALSE(world.Lights().empty());
    ASSERT_FALSE(world.ParticleSystems().empty());
    // Gives the particle system time to emit before its particles are counted.
    Frames(30);
    EXPECT_GT(world.ParticleSystems().front()->ParticleCount(), 0);

    Camera* cam = Camera::Main();
    ASSERT_NE(cam, nullptr);
    Ray ray = cam->ScreenPointToRay({640, 360, 0});
    Vector3 toCube = Find("Cube").GetTransform().Position() - ray.origin;
    // Removing the part of toCube that lies along the ray leaves the perpendicular offset, whose
    // length is the cube's distance from the ray through the screen centre (640, 360). This holds
    // because the direction has unit length.
    Vector3 offRay = toCube - ray.direction * glm::dot(toCube, ray.direction);
    EXPECT_LT(glm::length(offRay), 1e-3f);
}

TEST_F(RenderDemo, TappingTheButtonRecoloursTheCube) {
    auto& cube = *Find("Cube").GetComponent<MeshRenderer>();
    const Color first = cube.SharedMaterial()->color;
    Tap(CentreOf("Colour Button"));
    // SharedMaterial() is asked again after each tap, so the check holds whether the button
    // changes the material or swaps it. Only neighbouring colours are compared, so a cycle of two
    // would pass.
    const Color second = cube.SharedMaterial()->color;
    EXPECT_NE(second, first);
    Tap(CentreOf("Colour Button"));
    EXPECT_NE(cube.SharedMaterial()->color, second);
    // A tap elsewhere changes nothing.
    const Color third = cube.SharedMaterial()->color;
    Tap({640, 360});
    EXPECT_EQ(cube.SharedMaterial()->color, third);
}

TEST_F(RenderDemo, DraggingTheJoystickMovesTheSphereUntilReleased) {
    Transform& sphere = Find("Sphere").GetTransform();
    const Vector3 start = sphere.Position();
    const Vector2 centre = CentreOf("Joystick");
    Input::InjectTouchBegin(3, centre);
    Frames(1);
    // Drags right in ten steps of 8 pixels, ending 80 pixels from the centre.
    for (int i = 1; i <= 10; ++i) {
        Input::InjectTouchMove(3, centre + Vector2(8.f * float(i), 0));
        Frames(1);
    }
    // No touch events are sent here: a stick held still must go on pushing the sphere.
    Frames(30);
    const Vector3 moved = sphere.Position();
    EXPECT_GT(moved.x, start.x + 0.5f) << "pushed right, it goes right";
    EXPECT_NEAR(moved.z, start.z, 0.05f);
    Input::InjectTouchEnd(3, centre + Vector2(80, 0));
    // The release gets two frames to take effect before the resting place is noted; after that the
    // position must stay exactly equal, with no drift.
    Frames(2);
    const Vector3 released = sphere.Position();
    Frames(30);
    EXPECT_EQ(sphere.Position(), released);
}

}  // namespace
