// On "Space Colonies" the player rides a teleporter pad to the landing pad, walks up to the
// parked spaceship, boards it by its key, flies it along the view, shoots an enemy with the
// nose gun's pooled bullets by holding the on-screen fire button, and leaves it by its key:
// every change the player can see, in order, with no error logged.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "ScenarioFixture.h"
#include "frontline/Character.h"
#include "npc/NPC_Charater_Control.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Entity.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/ui/RectTransform.h"
#include "spawn/PoolingManager.h"
#include "spawn/Pooling_Fx_Bullet.h"
#include "tools/Gun_Fire_Ship.h"
#include "tools/Star_Ship_Controller.h"

namespace {

using namespace platform;
using Solvane::Frontline::Character;

constexpr int kFinger = 5;

class ShipScenario : public scenarios::ScenarioFixture {
  protected:
    void SetUp() override {
        ScenarioFixture::SetUp();
        BindDesktopDefaults();
        ASSERT_NO_FATAL_FAILURE(OpenMap("Game_2"));
        Frames(2);
        ASSERT_TRUE(Character::ins);
        ship = Find("Star Ship").GetComponent<Star_Ship_Controller>();
        ASSERT_NE(ship, nullptr);
    }

    /// Names of the catalogue sounds playing now.
    std::vector<std::string> PlayingCues() {
        std::vector<std::string> out;
        if (auto* pool = engine().PersistentScene().Find("Sound Cue Pool"))
            for (auto* s : pool->GetComponentsInChildren<AudioSource>())
                if (s->IsPlaying() && s->Clip()) out.push_back(s->Clip()->Name());
        return out;
    }

    /// Runs frames, noting each change of what the player sees.
    void Watch(int frames) {
        for (int i = 0; i < frames; ++i) {
            Frames(1);
            Note("board button", Shown("Board Ship Button"));
            Note("flying", ship->isFly);
            Note("ship controls", Shown("Ship Controls"));
            Note("on-foot controls", Shown("Touch Controls"));
            Note("character", Character::ins->GetEntity().ActiveSelf());
            if (enemy) Note("enemy dead", enemy->stateNPC == StateNPC::die);
        }
    }
    void Note(const std::string& what, bool now) {
        auto [it, fresh] = seen.try_emplace(what, now);
        if (fresh || it->second == now) return;
        it->second = now;
        journal.push_back(what + (now ? " on" : " off"));
    }
    void HoldKey(KeyCode key, int frames) {
        Input::InjectKey(key, true);
        Watch(frames);
        Input::InjectKey(key, false);
        Watch(1);
    }

    Star_Ship_Controller* ship = nullptr;
    NPC_Charater_Control* enemy = nullptr;
    std::map<std::string, bool> seen;
    std::vector<std::string> journal;
};

TEST_F(ShipScenario, a_pad_takes_the_player_to_its_destination_with_the_teleport_sound) {
    const Vector3 pad = Find("Teleporter To Ship").GetTransform().Position();
    const Vector3 arrival = Find("Teleporter To Ship Destination").GetTransform().Position();
    Character::ins->GetTransform().SetPosition(pad + Vector3(0, 0.2f, 0));
    Frames(3);
    const Vector3 at = Character::ins->GetTransform().Position();
    EXPECT_NEAR(at.x, arrival.x, 0.3f);
    EXPECT_NEAR(at.z, arrival.z, 0.3f);
    const auto cues = PlayingCues();
    EXPECT_NE(std::find_if(cues.begin(), cues.end(),
                           [](const std::string& c) { return c.starts_with("Teleport_In"); }),
              cues.end())
        << "playing: " << testing::PrintToString(cues);
}

TEST_F(ShipScenario, board_fly_shoot_an_enemy_and_leave) {
    Transform& hull = ship->GetTransform();
    Transform& player = Character::ins->GetTransform();
    Watch(1);
    // Up to the door.
    player.SetPosition(hull.Position() - hull.Right() * 3.5f + Vector3(0, -1.4f, 0));
    Watch(10);
    HoldKey(KeyCode::Y, 2);
    ASSERT_TRUE(ship->isFly);
    EXPECT_EQ(player.Parent(), ship->pos_player.Get());

    // Forward along the view for half a second, then coasting.
    const Vector3 start = hull.Position();
    const Vector3 view = ship->mainCamera->GetTransform().Forward();
    HoldKey(KeyCode::W, 30);
    Watch(30);
    const Vector3 travel = hull.Position() - start;
    EXPECT_GT(glm::dot(travel, view), 0.6f * ship->speed) << "about a second along the view";
    EXPECT_GT(glm::length(ship->rb->Velocity()), 0.8f * ship->speed) << "still coasting";

    // An enemy ahead on the ground, the view turned on it, the fire button held.
    const Vector3 eye = ship->mainCamera->GetTransform().Position();
    const Vector3 ahead = eye + math::Normalized(Vector3(view.x, 0, view.z)) * 8.f;
    Entity* target = PoolingManager::ins->InitModNpc(0, Vector3(ahead.x, 0.05f, ahead.z));
    ASSERT_NE(target, nullptr);
    enemy = target->GetComponent<NPC_Charater_Control>();
    ship->rb->SetVelocity(Vector3(0));
    Watch(2);
    const float health = enemy->health;
    ASSERT_GT(health, 0.f);
    // The view on the point where the line from the muzzle through the enemy's chest meets
    // the gun's aim distance: the nose gun sits below the camera.
    const auto* gun = ship->GetEntity().GetComponentInChildren<Gun_Fire_Ship>();
    const Vector3 muzzle = gun->first_pos_bullet->Position();
    const Vector3 chest = target->GetTransform().Position() + Vector3(0, 1.1f, 0);
    const Vector3 aim = muzzle + math::Normalized(chest - muzzle) * gun->distance;
    ship->rot_transform->SetRotation(math::LookRotation(aim - ship->rot_transform->Position()));
    const Vector2 fire =
        Find("Ship Fire Button").GetComponent<RectTransform>()->GetScreenRect().Center();
    Input::InjectTouchBegin(kFinger, fire);
    Watch(120);
    Input::InjectTouchEnd(kFinger, fire);
    Watch(5);
    EXPECT_LT(enemy->health, health);
    EXPECT_FALSE(Pooling_Fx_Bullet::ins->data_shipBullet.shotGun_List.empty());

    HoldKey(KeyCode::X, 2);
    Watch(10);
    EXPECT_EQ(player.Parent(), nullptr);
    EXPECT_EQ(journal, (std::vector<std::string>{
                           "board button on",
                           "board button off",  // it belongs to the on-foot controls
                           "flying on", "ship controls on", "on-foot controls off", "character off",
                           "enemy dead on", "flying off", "ship controls off",
                           "on-foot controls on", "character on",
                           "board button on",  // out of the seat, still by the ship
                       }));
}

}  // namespace
