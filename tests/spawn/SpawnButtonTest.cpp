// The spawn button: shown while the camera's ray meets a placeable layer; a tap plays the
// placement sound and places at the aimed point.
#include <gtest/gtest.h>

#include "frontline/IAudioManagerService.h"
#include "frontline/ServiceLocator.h"
#include "npc/NpcTestKit.h"
#include "platform/render/Camera.h"
#include "spawn/Spawn_Character.h"

namespace {

using namespace npc_test;
using platform::Vector3;

// Audio service that makes no sound: it counts immediate plays and keeps the settings of the
// latest, ignoring the clip. Delayed plays are not counted.
struct RecordingAudio : Solvane::Frontline::IAudioManagerService {
    int plays = 0;
    Solvane::Frontline::AudioSettings last;
    void PlayOneShot(std::shared_ptr<platform::AudioClip>,
                     Solvane::Frontline::AudioSettings settings) override {
        ++plays;
        last = settings;
    }
    void PlayOneShotDelayed(std::shared_ptr<platform::AudioClip>, Solvane::Frontline::AudioSettings,
                            float) override {}
};

class SpawnButtonTest : public NpcWorld {
  protected:
    void SetUp() override {
        NpcWorld::SetUp();
        Solvane::Frontline::ServiceLocator::Initialize();
        auto owned = std::make_unique<RecordingAudio>();
        // The raw pointer is taken before the move empties owned; after it the locator holds the
        // service and audio only looks at it.
        audio = owned.get();
        Solvane::Frontline::ServiceLocator::Current()
            .Register<Solvane::Frontline::IAudioManagerService>(std::move(owned));
        Build();
        auto& scene = engine().ActiveScene();
        auto& eye = scene.CreateEntity("Camera");
        camera = &eye.AddComponent<platform::Camera>();
        button = &scene.CreateEntity("SpawnButton");
        auto& wall = scene.CreateEntity("Wall");  // a layer nothing may be placed on
        wall.SetLayer(3);
        wall.GetTransform().SetPosition({0, 1, 10});
        wall.AddComponent<platform::BoxCollider>().SetSize({4, 2, 1});
        spawn = &scene.CreateEntity("Spawn").AddComponent<Spawn_Character>();
        spawn->pooling = &Pools();
        spawn->_camera = camera;
        spawn->maxdis = 30;
        // One bit per layer: the mask holds kGround alone, which leaves out the wall's layer 3.
        spawn->layerMask = 1u << kGround;
        spawn->button_spawn = button;
    }
    // The direction is not scaled to length 1. The frame lets the spawn component act on the new
    // aim before a test looks at the button.
    void Aim(const Vector3& from, const Vector3& at) {
        camera->GetTransform().SetPosition(from);
        camera->GetTransform().SetForward(at - from);
        Frames(1);
    }

    RecordingAudio* audio = nullptr;
    platform::Camera* camera = nullptr;
    platform::Entity* button = nullptr;
    Spawn_Character* spawn = nullptr;
};

TEST_F(SpawnButtonTest, aiming_at_the_floor_shows_the_button_and_a_tap_places_there) {
    // The floor point is sqrt(9 + 4 + 36) = 7 units away, within the reach of 30.
    Aim({0, 2, -5}, {3, 0, 1});
    EXPECT_TRUE(button->ActiveSelf());
    spawn->Spawn_NPC();
    ASSERT_EQ(Pools().npcpool.size(), 1u);
    const Vector3 at = Pools().npcpool[0]->GetTransform().Position();
    EXPECT_NEAR(at.x, 3, 0.01f);
    EXPECT_NEAR(at.y, 0, 0.01f);
    EXPECT_NEAR(at.z, 1, 0.01f);
    EXPECT_EQ(audio->plays, 1);
    EXPECT_EQ(audio->last.volume, 1.f);
    EXPECT_EQ(audio->last.spatialBlend, 0.f);
    EXPECT_TRUE(audio->last.automaticCleanup);
}

TEST_F(SpawnButtonTest, a_miss_or_an_unplaceable_layer_hides_the_button_and_places_nothing) {
    // The sky ray climbs away from the floor. The wall is about 10 units off, well inside maxdis,
    // so only its layer refuses it. The last floor point is sqrt(225 + 4 + 1156), about 37 units
    // away, past the 30 of maxdis.
    struct {
        const char* name;
        Vector3 from, at;
    } cases[] = {{"the sky", {0, 2, 0}, {0, 10, 1}},
                 {"a wall", {0, 1, 0}, {0, 1, 10}},
                 {"floor beyond reach", {0, 2, -19}, {15, 0, 15}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Aim(c.from, c.at);
        EXPECT_FALSE(button->ActiveSelf());
        // Called although the button is hidden, so placing must refuse a bad aim by itself. The
        // cases share one world, so a stray placement would fail the later ones too.
        spawn->Spawn_NPC();
        EXPECT_TRUE(Pools().npcpool.empty());
        EXPECT_EQ(audio->plays, 0);
    }
}

}  // namespace
