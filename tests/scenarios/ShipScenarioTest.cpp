// On "Space Colonies" the player rides a teleporter pad to the landing pad, walks up to the
// parked spaceship, boards it by its key, flies it along the view, shoots an enemy with the
// nose gun's pooled bullets by holding the on-screen fire button, and leaves it by its key:
// every change the player can see, in order, with no error logged.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ToyScenario.h"
#include "content/scenes/MapScene.h"
#include "core/flow/Player_Hp.h"
#include "frontline/Character.h"
#include "npc/NPC_Charater_Control.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Entity.h"
#include "platform/core/Scene.h"
#include "platform/core/Settings.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/ui/CanvasGroup.h"
#include "spawn/PoolingManager.h"
#include "spawn/Pooling_Fx_Bullet.h"
#include "tools/Star_Ship_Controller.h"

namespace {

using namespace platform;
using Solvane::Frontline::Character;

// Five tests each start from the map that SetUp opens and work the ship through helpers inherited
// from the base fixtures. SetUp leaves the map's ship in a shared pointer, and tests that need an
// enemy place one through PoolingManager after boarding has been tried. Checks read game state
// directly: parents, velocity, health and button visibility. The longest test also compares the
// inherited journal of changes with a full expected list, so the order of its steps matters.
class ShipScenario : public scenarios::ToyScenario {
  protected:
    void SetUp() override {
        ScenarioFixture::SetUp();
        BindDesktopDefaults();
        // A fatal assertion returns only from the function it stands in, so without this wrapper
        // SetUp would carry on to Ship() after the map failed to open.
        ASSERT_NO_FATAL_FAILURE(OpenMap("Game_2"));
        Frames(2);
        ASSERT_TRUE(Character::ins);
        ship = &Ship();
    }

    /// Names of the catalogue sounds playing now.
    std::vector<std::string> PlayingCues() {
        std::vector<std::string> out;
        // The pool is looked up in the persistent scene, not the map's. If it is missing the list
        // stays empty, so a test expecting a cue fails on its own check.
        if (auto* pool = engine().PersistentScene().Find("Sound Cue Pool"))
            for (auto* s : pool->GetComponentsInChildren<AudioSource>())
                if (s->IsPlaying() && s->Clip()) out.push_back(s->Clip()->Name());
        return out;
    }

    // Not owned, and valid only for the map it was taken from: a test that opens the map again
    // must fetch it anew.
    Star_Ship_Controller* ship = nullptr;
    NPC_Charater_Control* enemy = nullptr;
};

TEST_F(ShipScenario, a_pad_takes_the_player_to_its_destination_with_the_teleport_sound) {
    const Vector3 pad = Find("Teleporter To Ship").GetTransform().Position();
    const Vector3 arrival = Find("Teleporter To Ship Destination").GetTransform().Position();
    // The player is put just above the pad instead of walking there; the following frames let the
    // pad act. Only x and z are compared afterwards, so the arrival height is left open.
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
    ASSERT_NO_FATAL_FAILURE(Board());
    EXPECT_EQ(player.Parent(), ship->pos_player.Get());

    // Forward along the view for half a second, then coasting.
    const Vector3 start = hull.Position();
    // Copied before the flight, so later camera movement cannot change the direction the travel is
    // measured against.
    const Vector3 view = ship->mainCamera->GetTransform().Forward();
    HoldKey(KeyCode::W, 30);
    Watch(30);
    const Vector3 travel = hull.Position() - start;
    // The dot product counts only the part of the travel along the view, so sideways drift adds
    // nothing. At a speed of 10, the 60 frames must cover more than 6 units that way.
    EXPECT_GT(glm::dot(travel, view), 0.6f * ship->speed) << "about a second along the view";
    EXPECT_GT(glm::length(ship->rb->Velocity()), 0.8f * ship->speed) << "still coasting";

    // An enemy ahead on the ground, the view turned on it, the fire button held.
    const Vector3 eye = ship->mainCamera->GetTransform().Position();
    // Dropping y and normalising again keeps the enemy 8 units away however the view is pitched:
    // (0.6, -0.8, 0) becomes (1, 0, 0), where the unnormalised vector would give only 4.8 units.
    const Vector3 ahead = eye + math::Normalized(Vector3(view.x, 0, view.z)) * 8.f;
    Entity* target = PoolingManager::ins->InitModNpc(0, Vector3(ahead.x, 0.05f, ahead.z));
    ASSERT_NE(target, nullptr);
    enemy = target->GetComponent<NPC_Charater_Control>();
    watched = enemy;
    // The ship was still coasting, which would carry it away from the spot the enemy was placed
    // for while it aims and fires.
    ship->rb->SetVelocity(Vector3(0));
    Watch(2);
    const float health = enemy->health;
    ASSERT_GT(health, 0.f);
    AimShipAt(*target);
    HoldShipFire(120);
    EXPECT_LT(enemy->health, health);
    // Lost health alone would not show where the shots came from; a filled list shows that the
    // ship's bullets went through the pool.
    EXPECT_FALSE(Pooling_Fx_Bullet::ins->data_shipBullet.shotGun_List.empty());

    Leave();
    Watch(5);
    EXPECT_EQ(player.Parent(), nullptr);
    // The whole list is compared, so a missing, extra or reordered change fails the test.
    EXPECT_EQ(journal, (std::vector<std::string>{
                           "board button on",
                           "board button off",  // hidden with the on-foot view
                           "flying on", "ship controls on", "on-foot controls off", "character off",
                           "enemy dead on", "flying off", "ship controls off",
                           "on-foot controls on", "character on",
                           "board button on",  // out of the seat, still by the ship
                       }));
}

TEST_F(ShipScenario, flying_hides_the_on_foot_view_and_leaving_brings_it_back) {
    const std::vector<std::string> onFoot = {"Health Bar", "Crosshair", "Weapon HUD",
                                             "Gun Mode Bar", "Spawn Menu Button"};
    // Each element must be visible beforehand, or the hidden check below would pass for one that
    // was never shown.
    for (const auto& name : onFoot) ASSERT_TRUE(Shown(name)) << name;
    ASSERT_NO_FATAL_FAILURE(Board());
    Watch(5);
    for (const auto& name : onFoot) EXPECT_FALSE(Shown(name)) << name << " while flying";
    Leave();
    for (const auto& name : onFoot) EXPECT_TRUE(Shown(name)) << name << " after leaving";
}

TEST_F(ShipScenario, enemies_leave_the_seated_player_alone_and_come_again_when_it_steps_out) {
    Transform& player = Character::ins->GetTransform();
    ASSERT_NO_FATAL_FAILURE(Board());
    const Vector3 door = player.Position();
    Leave();
    Entity* placed = PoolingManager::ins->InitCharacter(door + ship->GetTransform().Right() * -6.f);
    ASSERT_TRUE(placed);
    enemy = placed->GetComponent<NPC_Charater_Control>();
    RunFor(0.5f);
    ASSERT_TRUE(Shown("Fight Button"));
    Tap("Fight Button");
    RunFor(1.f);
    // The chase has to be under way first; otherwise an enemy that never started would satisfy the
    // idle check made later.
    ASSERT_EQ(enemy->stateNPC, StateNPC::move) << "coming for the player";

    ASSERT_NO_FATAL_FAILURE(Board());
    const float hp = Find("Player").GetComponent<Player_Hp>()->hp;
    RunFor(1.f);
    // Sampled a second after boarding, which gives the enemy time to stop; the next four seconds
    // may then move it less than 0.3 units.
    const Vector3 waits = placed->GetTransform().Position();
    RunFor(4.f);
    EXPECT_EQ(enemy->stateNPC, StateNPC::idle) << "the seated player is out of reach";
    EXPECT_LT(math::Distance(placed->GetTransform().Position(), waits), 0.3f) << "no chase";
    EXPECT_EQ(Find("Player").GetComponent<Player_Hp>()->hp, hp) << "no strike";

    Leave();
    ToTheDoor();  // down from the seat
    RunFor(8.f);
    // Compared with the health read after boarding, so damage taken before that cannot satisfy it.
    EXPECT_LT(Find("Player").GetComponent<Player_Hp>()->hp, hp) << "out of the ship, fought again";
}

TEST_F(ShipScenario, the_board_button_shows_with_the_on_screen_controls_turned_off) {
    engine().System<Settings>().SetBool(content::scenes::kShowTouchControlsSetting, false);
    // Opened a second time because SetUp built its map before the setting changed; the ship is
    // then fetched again from the new scene.
    ASSERT_NO_FATAL_FAILURE(OpenMap("Game_2"));
    Frames(2);
    ship = &Ship();
    ToTheDoor();
    ASSERT_TRUE(Shown("Board Ship Button"));
    // Shown only tells that the entity is active, and a button inside a fully transparent canvas
    // group would still pass that.
    EXPECT_GT(CanvasGroup::EffectiveAlpha(Find("Board Ship Button")), 0.f)
        << "seen, not only there";
    Tap("Board Ship Button");
    Watch(2);
    EXPECT_TRUE(ship->isFly) << "a tap boards";
}

}  // namespace
