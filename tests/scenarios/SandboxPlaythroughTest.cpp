// A sandbox session on "Space Colonies" played as a player on the desktop plays it: three
// enemies chosen in the spawn menu and placed at the crosshair, the GUNS mode taken and one of
// them shot dead, the TOOLS mode and its levitation tool fired at the second, SPAWN again and
// the third dragged up and let go, then the teleporter pad walked onto, the spaceship boarded,
// flown and left. Every mode and state change and every event in order; nothing logged as an
// error that the game does not report by design.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "PlayerHands.h"
#include "ScenarioFixture.h"
#include "content/scenes/MapScene.h"
#include "content/ui/GunModeBar.h"
#include "content/ui/SpawnMenu.h"
#include "frontline/Character.h"
#include "frontline/Inventory.h"
#include "frontline/InventoryBehaviour.h"
#include "frontline/WeaponBehaviour.h"
#include "npc/NPC_Charater_Control.h"
#include "npc/Npc_Tool_Control.h"
#include "platform/core/Entity.h"
#include "platform/core/Random.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/ui/RectTransform.h"
#include "spawn/PoolingManager.h"
#include "tools/Drag_Object_Player.h"
#include "tools/Player_Gun_Controller.h"
#include "tools/Star_Ship_Controller.h"

namespace {

using namespace platform;
using Solvane::Frontline::Character;

constexpr std::uint64_t kSeed = 1;
constexpr int kFireFinger = 4;
constexpr float kEquipTime = 2.f;  // seconds: a holster and a draw
constexpr int kLevitationTool = 20;

class SandboxPlaythrough : public scenarios::ScenarioFixture {
  protected:
    void SetUp() override {
        ScenarioFixture::SetUp();
        Random::InitState(kSeed);
        // The framework traces each of its sounds as an error-level line with the clip's name.
        ExpectError("spawn_place_");
        scenarios::BindDesktopDefaults();
        ASSERT_NO_FATAL_FAILURE(OpenMap("Game_2"));
        Frames(5);  // the player settles on the ground
        camera_ = &Find("Main Camera").GetTransform();
        ASSERT_TRUE(PoolingManager::ins && Player_Gun_Controller::ins && Drag_Object_Player::Ins);
        ship_ = Find("Star Ship").GetComponent<Star_Ship_Controller>();
        ASSERT_TRUE(ship_);
    }

    // Runs frames, noting each change the player can see.
    void Watch(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            Frames(1);
            Note("mode " + std::to_string(int(Player_Gun_Controller::ins->state_Gun)), true);
            Note("spawn menu", Shown(content::ui::kSpawnMenu));
            Note("dragging", Drag_Object_Player::Ins->isDrag);
            Note("flying", ship_->isFly);
            Note("on foot", Character::ins->GetEntity().ActiveSelf());
            for (std::size_t n = 0; n < npcs_.size(); ++n) {
                const std::string who = "npc " + std::to_string(n);
                Note(who + " dead", npcs_[n]->stateNPC == StateNPC::die);
                Note(who + " levitating", npcs_[n]->GetComponent<Npc_Tool_Control>()->islevitation);
                Note(who + " dragged", npcs_[n]->stateNPC == StateNPC::drag);
            }
        }
    }
    void Note(const std::string& what, bool now) {
        if (what.starts_with("mode ")) {
            if (mode_ != what) journal_.push_back(mode_ = what);
            return;
        }
        auto [it, fresh] = seen_.try_emplace(what, now);
        if (fresh || it->second == now) return;
        it->second = now;
        journal_.push_back(what + (now ? " on" : " off"));
    }
    void TapWatched(const std::string& name) {
        Tap(name);
        Watch();
    }
    // Turns the view onto point for at most seconds; true when it is within degrees of it.
    bool Face(const Vector3& point, float degrees = 1.f, float seconds = 3.f) {
        for (int i = 0; i < int(seconds * 60); ++i) {
            if (scenarios::TurnViewTowards(*camera_, point) < degrees) return true;
            Watch();
        }
        return false;
    }
    static Vector3 Middle(const NPC_Charater_Control& npc) {
        return npc.colliderNpc ? npc.colliderNpc->Bounds().center
                               : npc.GetTransform().Position() + Vector3(0, 1, 0);
    }
    // Taps the named fire button at the NPC, aim held on it, until done() or seconds pass.
    template <class Done>
    bool FireAt(const std::string& button, const NPC_Charater_Control& npc, Done done,
                float seconds) {
        scenarios::ButtonFinger fire(
            kFireFinger, Find(button).GetComponent<RectTransform>()->GetScreenRect().Center());
        for (int i = 0; i < int(seconds * 60) && !done(); ++i) {
            const bool on = scenarios::TurnViewTowards(*camera_, Middle(npc)) < 1.5f;
            fire.Hold(on && !fire.Down());
            auto* weapon = Character::ins->GetInventory()->GetEquipped();
            if (weapon && !weapon->HasAmmunition()) Key(KeyCode::R);
            Watch();
        }
        fire.Hold(false);
        Watch();
        return done();
    }

    static float Flat(const Vector3& v) { return std::hypot(v.x, v.z); }
    void HoldKey(KeyCode key, int frames) {
        Input::InjectKey(key, true);
        Watch(frames);
        Input::InjectKey(key, false);
        Watch();
    }
    // Walks towards point, the view turned along the way and W held, until arrived() or
    // within metres of it, for at most seconds; true when arrived().
    template <class Arrived>
    bool WalkTo(const Vector3& point, float metres, float seconds, Arrived arrived) {
        bool walking = false;
        for (int i = 0; i < int(seconds * 60) && !arrived(); ++i) {
            const Vector3 at = Character::ins->GetTransform().Position();
            const bool far = Flat(point - at) > metres;
            const float off = scenarios::TurnViewTowards(
                *camera_, Vector3(point.x, camera_->Position().y, point.z));
            const bool go = far && off < 20.f;
            if (go != walking) Input::InjectKey(KeyCode::W, walking = go);
            Watch();
        }
        Input::InjectKey(KeyCode::W, false);
        Watch();
        return arrived();
    }

    Transform* camera_ = nullptr;
    Star_Ship_Controller* ship_ = nullptr;
    std::vector<NPC_Charater_Control*> npcs_;
    std::map<std::string, bool> seen_;
    std::string mode_;
    std::vector<std::string> journal_;
};

TEST_F(SandboxPlaythrough, SpawnGunsToolsDragAndTheShip) {
    PoolingManager& pooling = *PoolingManager::ins;
    Watch();
    ASSERT_EQ(Player_Gun_Controller::ins->state_Gun, State_Gun::spawnGun);

    // The spawn menu: the enemies' tab, the trooper, closed again.
    TapWatched(content::ui::kSpawnMenuButton);
    TapWatched(content::ui::kSpawnMenuTabs[0]);
    TapWatched(std::string(content::ui::kSpawnMenuItem) + "TROOPER");
    TapWatched(content::ui::kSpawnMenuClose);
    ASSERT_EQ(pooling.id_data, 0);

    // Three of them placed on the ground ahead, left to right, the view turned between them
    // (clear of the weapon box straight ahead).
    const Vector3 eye = camera_->Position();
    const Vector3 ahead = math::Normalized(Vector3(camera_->Forward().x, 0, camera_->Forward().z));
    const Vector3 right = Vector3(ahead.z, 0, -ahead.x);
    for (const float side : {-4.f, 4.f, 8.f}) {
        const Vector3 spot = eye + ahead * 8.f + right * side;
        ASSERT_TRUE(Face(Vector3(spot.x, 0, spot.z), 0.5f)) << "the crosshair on the ground";
        Watch(2);
        ASSERT_TRUE(Shown(content::scenes::kSpawnButton));
        Key(content::scenes::kSpawnKey);
        Watch();
    }
    ASSERT_EQ(pooling.npcpool.size(), 3u);
    for (const auto& e : pooling.npcpool) npcs_.push_back(e->GetComponent<NPC_Charater_Control>());
    Watch(30);

    // GUNS: the first one shot dead.
    TapWatched(content::ui::kGunModeButtons[1]);
    Watch(int(kEquipTime * 60));
    ASSERT_EQ(Player_Gun_Controller::ins->state_Gun, State_Gun::defaultGun);
    NPC_Charater_Control& shot = *npcs_[0];
    EXPECT_TRUE(FireAt(
        "Fire Button", shot, [&] { return shot.stateNPC == StateNPC::die; }, 20))
        << "health left " << shot.health;

    // TOOLS: the wheel's key steps on to the levitation tool, fired at the second one.
    TapWatched(content::ui::kGunModeButtons[2]);
    Watch(int(kEquipTime * 60));
    ASSERT_EQ(Player_Gun_Controller::ins->state_Gun, State_Gun::toolGun);
    Key(KeyCode::E);
    Watch(int(kEquipTime * 60));
    ASSERT_EQ(Character::ins->GetInventory()->GetEquippedIndex(), kLevitationTool);
    NPC_Charater_Control& lifted = *npcs_[1];
    auto& tool = *lifted.GetComponent<Npc_Tool_Control>();
    EXPECT_TRUE(FireAt(
        "Tool Fire Button", lifted, [&] { return tool.islevitation; }, 10));
    Watch(60);

    // SPAWN: the third one grabbed by the drag key, lifted by the mouse and let go.
    TapWatched(content::ui::kGunModeButtons[0]);
    Watch(int(kEquipTime * 60));
    NPC_Charater_Control& dragged = *npcs_[2];
    for (int i = 0; i < 180 && Drag_Object_Player::Ins->Drag_Npc.Get() != &dragged; ++i) {
        scenarios::TurnViewTowards(*camera_, Middle(dragged));
        Watch();
    }
    ASSERT_EQ(Drag_Object_Player::Ins->Drag_Npc.Get(), &dragged) << "under the crosshair";
    const float ground = dragged.GetTransform().Position().y;
    Input::InjectKey(KeyCode::Z, true);
    Watch();
    for (int i = 0; i < 20; ++i) {
        Input::InjectMouseMove(Vector2(0), Vector2(0, 30));
        Watch();
    }
    Watch(30);
    EXPECT_GT(dragged.GetTransform().Position().y, ground + 1.f) << "lifted";
    Input::InjectKey(KeyCode::Z, false);
    Watch(150);

    // The teleporter pad walked onto: it takes the player to the landing pad.
    Transform& player = Character::ins->GetTransform();
    const Vector3 arrival = Find("Teleporter To Ship Destination").GetTransform().Position();
    ASSERT_TRUE(WalkTo(Find("Teleporter To Ship").GetTransform().Position(), 0.f, 30.f,
                       [&] { return Flat(player.Position() - arrival) < 1.f; }))
        << "at " << player.Position().x << "," << player.Position().z;

    // Up to the ship's door; BOARD by its key, a second's flight along the view, out again.
    Transform& hull = ship_->GetTransform();
    const Vector3 door = hull.Position() - hull.Right() * 3.5f;
    ASSERT_TRUE(WalkTo(door, 0.5f, 20.f, [&] { return Shown("Board Ship Button"); }))
        << "at " << player.Position().x << "," << player.Position().z;
    HoldKey(KeyCode::Y, 2);
    ASSERT_TRUE(ship_->isFly);
    const Vector3 start = hull.Position();
    const Vector3 view = ship_->mainCamera->GetTransform().Forward();
    HoldKey(KeyCode::W, 60);
    EXPECT_GT(glm::dot(hull.Position() - start, view), 0.6f * ship_->speed) << "flown on";
    HoldKey(KeyCode::X, 2);
    Watch(10);
    EXPECT_FALSE(ship_->isFly);
    EXPECT_TRUE(Character::ins->GetEntity().ActiveSelf()) << "on foot again";

    EXPECT_EQ(journal_,
              (std::vector<std::string>{
                  "mode 0", "spawn menu on", "spawn menu off",  // the menu, then three placed
                  "mode 1", "npc 0 dead on",                    // GUNS
                  "mode 2", "npc 1 levitating on",              // TOOLS
                  "mode 0", "dragging on", "npc 2 dragged on", "dragging off",
                  "npc 2 dragged off",                                     // SPAWN and the drag
                  "flying on", "on foot off", "flying off", "on foot on",  // the ship
              }));
    // The events, each run of fire button presses and lifts as one entry; the banner's ad
    // impressions come when they come.
    std::vector<std::string> events;
    for (const std::string& e : AnalyticsEvents())
        if (e != "ad_impression" && !(e == "BUTTON_FIRE" && !events.empty() && events.back() == e))
            events.push_back(e);
    EXPECT_EQ(events, (std::vector<std::string>{
                          "PLAY_SPACECOLONIES_1", "EDITOR_ENTER", "TUTORIAL_START_7",
                          "TUTORIAL_COMPLETE_6", "SPAWNGUN_USE_ENEMY", "SPAWNGUN_USE_ENEMY",
                          "SPAWNGUN_USE_ENEMY", "BUTTON_FIRE", "SPAWNGUN_DRAG"}));
}

}  // namespace
