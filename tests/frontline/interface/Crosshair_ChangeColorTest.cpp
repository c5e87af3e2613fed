// The crosshair's tint: red from the frame the view's centre meets an NPC of either side, kept
// while the view meets nothing, white again from the frame it meets anything else.
#include <gtest/gtest.h>

#include "frontline/interface/Crosshair_ChangeColor.h"
#include "platform/core/Entity.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"
#include "platform/ui/Image.h"
#include "support/EngineFixture.h"

namespace {

using platform::Color;
using platform::Vector3;

// Turns a camera along fixed axes of a three-object scene and checks what colour the tint
// component leaves on two images, once for each NPC layer. The fixture builds the scene and wires
// the component by hand; each look turns the camera and runs one frame, so the checks after it
// read that frame's result. The looks depend on their order, because the colour after a look that
// meets nothing is the one the look before it left.
constexpr int kEnemyLayer = 7, kAllyLayer = 11, kWallLayer = 0;

// The camera at the origin; an NPC body 5 m along +z, a wall 5 m along +x, nothing along -z.
class TintTest : public testing_support::EngineFixture, public testing::WithParamInterface<int> {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        platform::Scene& scene = engine().ActiveScene();
        // The layer is the test's parameter, so the same sequence of looks runs against both kinds
        // of NPC while the wall stays on layer 0.
        Box("NPC", Vector3(0, 0, 5), GetParam());
        Box("Wall", Vector3(5, 0, 0), kWallLayer);
        platform::Entity& eye = scene.CreateEntity("Camera");
        camera = &eye.AddComponent<platform::Camera>();
        platform::Entity& cross = scene.CreateEntity("Crosshair");
        for (int i = 0; i < 2; ++i)
            images.push_back(&cross.CreateChild("Line").AddComponent<platform::Image>());
        tint = &cross.AddComponent<Crosshair_ChangeColor>();
        for (auto* image : images) tint->images.emplace_back(image);
        tint->red = Color(1, 0, 0, 1);
        tint->white = Color(1, 1, 1, 0.9f);
        // Layers go in as bits: 1 << 7 is 128 and 1 << 11 is 2048, so the mask is 2176. The wall's
        // layer 0 would be bit 1, which is not in it.
        tint->npc = (1u << kEnemyLayer) | (1u << kAllyLayer);
        tint->camera = camera;
    }
    void Box(const char* name, Vector3 at, int layer) {
        platform::Entity& e = engine().ActiveScene().CreateEntity(name);
        e.GetTransform().SetPosition(at);
        e.AddComponent<platform::BoxCollider>().SetSize(Vector3(1));
        e.SetLayer(layer);
    }
    void Look(Vector3 direction) {
        camera->GetTransform().SetForward(direction);
        Frames(1);
    }
    // Checks the flag and both images together, so a flag that flips without a repaint, or a
    // repaint of just one image, fails.
    void ExpectTint(bool red, const char* when) {
        EXPECT_EQ(tint->isColor, red) << when;
        for (auto* image : images) EXPECT_EQ(image->color, red ? tint->red : tint->white) << when;
    }

    platform::Camera* camera = nullptr;
    std::vector<platform::Image*> images;
    Crosshair_ChangeColor* tint = nullptr;
};

TEST_P(TintTest, TurnsRedOverAnNpcStaysOverTheSkyAndTurnsBackOverAnythingElse) {
    // Green is neither of the component's two colours, so a repaint in the first two looks would
    // show, even one in white.
    for (auto* image : images) image->color = Color(0, 1, 0, 1);
    Look(Vector3(0, 0, -1));
    EXPECT_FALSE(tint->isColor);
    EXPECT_EQ(images[0]->color, Color(0, 1, 0, 1)) << "nothing met, nothing painted";
    Look(Vector3(1, 0, 0));
    EXPECT_EQ(images[0]->color, Color(0, 1, 0, 1)) << "already white: not painted again";

    Look(Vector3(0, 0, 1));
    ExpectTint(true, "over the NPC");
    EXPECT_EQ(tint->ray.origin, Vector3(0));
    EXPECT_EQ(tint->ray.direction, Vector3(0, 0, 1));
    // Looking away right after the NPC is what proves the red is kept; the same look at the start
    // of the test left the flag false.
    Look(Vector3(0, 0, -1));
    ExpectTint(true, "over the sky it stays");
    Look(Vector3(1, 0, 0));
    ExpectTint(false, "over the wall");
}

INSTANTIATE_TEST_SUITE_P(Sides, TintTest, testing::Values(kEnemyLayer, kAllyLayer),
                         [](const testing::TestParamInfo<int>& i) {
                             return i.param == kEnemyLayer ? std::string("enemy")
                                                           : std::string("ally");
                         });

}  // namespace
