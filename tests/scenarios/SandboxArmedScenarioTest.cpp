// A sandbox session on a real map, played through the screen and the desktop's keys: the spawn
// menu picks an enemy kind and five are placed at the crosshair; a real gun and a grenade kill
// them, their impacts drawn from the effect pools and used again; the tool gun shrinks an ally.
// The analytics hear it all in order and nothing is logged as an error.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "ScenarioFixture.h"
#include "content/scenes/MapScene.h"
#include "content/ui/GunModeBar.h"
#include "content/ui/SpawnMenu.h"
#include "core/flow/Player_Hp.h"
#include "core/vocabulary/Data_Fx.h"
#include "frontline/Character.h"
#include "frontline/Inventory.h"
#include "frontline/Weapon.h"
#include "frontline/WeaponBehaviour.h"
#include "npc/NPC_Charater_Control.h"
#include "platform/core/Entity.h"
#include "platform/core/Transform.h"
#include "platform/ui/RectTransform.h"
#include "spawn/Choose_Npc_Item.h"
#include "spawn/PoolingManager.h"
#include "spawn/Pooling_FX.h"
#include "spawn/Popup_Choose_Npc.h"
#include "tools/Player_Gun_Controller.h"

namespace {

using namespace platform;
using content::ui::kSpawnMenuClose;
using content::ui::kSpawnMenuItem;
using content::ui::kSpawnMenuKey;
using content::ui::kSpawnMenuTabs;
using Solvane::Frontline::Character;

constexpr int kEnemies = 5;
constexpr int kShrinkTool = 19 + 2;  // the tool guns from 19, in bullet order from the orbital

// Counts the effects a pool hands out, frame by frame: an instance counts each time it goes
// from idle to active, so a reused one counts again. The map's pools start with instances, so
// only those ever out count as instances.
class HandOuts {
  public:
    explicit HandOuts(const std::vector<Data_Fx*>& pools) : pools_(pools) {}
    void Watch() {
        for (Data_Fx* pool : pools_)
            for (const auto& fx : pool->fx_List) {
                const bool active = fx->GetEntity().ActiveSelf();
                auto [it, fresh] = active_.insert({fx.Get(), active});
                if ((fresh && active) || (!fresh && active && !it->second)) ++count_;
                if (active) out_.insert(fx.Get());
                it->second = active;
            }
    }
    int Count() const { return count_; }
    int Instances() const { return int(out_.size()); }

  private:
    std::vector<Data_Fx*> pools_;
    std::map<const Transform*, bool> active_;
    std::set<const Transform*> out_;
    int count_ = 0;
};

class SandboxArmedScenario : public scenarios::ScenarioFixture {
  protected:
    void SetUp() override {
        ScenarioFixture::SetUp();
        ASSERT_NO_FATAL_FAILURE(OpenMap("Game_1"));
        BindDesktopDefaults();
        ExpectError("spawn_place_1");  // the framework's trace of its sounds
        Frames(5);
        ASSERT_TRUE(Character::ins && PoolingManager::ins && Pooling_FX::ins);
    }
    // Frames while the impacts are counted.
    void Play(int frames, HandOuts& impacts) {
        for (int i = 0; i < frames; ++i) {
            Frames(1);
            impacts.Watch();
        }
    }
    // The spawn menu opened by its key, the tab and the item tapped, closed by its button.
    void Choose(int tab, const std::string& item) {
        Key(kSpawnMenuKey);
        ASSERT_TRUE(Shown(content::ui::kSpawnMenu));
        Tap(kSpawnMenuTabs[std::size_t(tab)]);
        Tap(kSpawnMenuItem + item);
        Tap(kSpawnMenuClose);
        ASSERT_FALSE(Shown(content::ui::kSpawnMenu));
    }
    static std::string FirstLabel(const Popup_Choose_Npc& grid) {
        return grid.items.at(0)->GetEntity().Name().substr(std::string(kSpawnMenuItem).size());
    }
    // A finger held on the fire button, or lifted off it.
    void Trigger(bool down) {
        constexpr int kFireFinger = 3;
        const Vector2 at =
            Find("Fire Button").GetComponent<RectTransform>()->GetScreenRect().Center();
        if (down)
            Input::InjectTouchBegin(kFireFinger, at);
        else
            Input::InjectTouchEnd(kFireFinger, at);
        Frames(1);
    }
    // Places one NPC with the spawn key where the crosshair meets the floor at point.
    void PlaceAt(const Vector3& point) {
        ASSERT_TRUE(LookAt(point, 0.5f));
        ASSERT_TRUE(Shown(content::scenes::kSpawnButton)) << "the crosshair is on a free spot";
        Key(content::scenes::kSpawnKey);
    }
};

TEST_F(SandboxArmedScenario, FiveEnemiesDieToShotsAndAGrenadeAndTheToolShrinksAnAlly) {
    PoolingManager& pooling = *PoolingManager::ins;
    const Transform& body = Character::ins->GetTransform();
    const Vector3 home = body.Position(), ahead = body.Forward(), right = body.Right();

    // ---- Five troopers in a row across the view ----
    ASSERT_NO_FATAL_FAILURE(Choose(0, "TROOPER"));
    ASSERT_EQ(pooling.id_data, 0);
    std::set<NPC_Charater_Control*> before;
    for (const auto& e : pooling.npcpool)
        if (e->ActiveSelf()) before.insert(e->GetComponent<NPC_Charater_Control>());
    for (int i = 0; i < kEnemies; ++i)
        ASSERT_NO_FATAL_FAILURE(PlaceAt(home + ahead * 7.f + right * (float(i - 2) * 2.f)));
    std::vector<NPC_Charater_Control*> enemies;
    for (const auto& e : pooling.npcpool)
        if (auto* brain = e->GetComponent<NPC_Charater_Control>();
            e->ActiveSelf() && !before.contains(brain))
            enemies.push_back(brain);
    ASSERT_EQ(int(enemies.size()), kEnemies) << "five placed, one for each press";

    // ---- A real gun ----
    auto* inventory = dynamic_cast<Solvane::Frontline::Inventory*>(Character::ins->GetInventory());
    ASSERT_NE(inventory, nullptr);
    const int rifle = FirstRifle();
    ASSERT_GT(rifle, 0) << "an automatic firearm in the inventory";
    ASSERT_NO_FATAL_FAILURE(TakeGun(rifle));

    HandOuts impacts({&Pooling_FX::ins->data_Fx_Concrete, &Pooling_FX::ins->data_Fx_blood});
    const auto dead = [](const NPC_Charater_Control* npc) {
        return npc->stateNPC == StateNPC::die || !npc->GetEntity().ActiveSelf();
    };
    auto* weapon = Character::ins->equippedWeapon.Get();
    const auto shoot = [&](NPC_Charater_Control* npc) {
        for (int burst = 0; burst < 20 && !dead(npc); ++burst) {
            if (!LookAt(npc->GetTransform().Position() + Vector3(0, 1.2f, 0), 1.5f)) continue;
            Trigger(true);
            for (int f = 0; f < 20 && !dead(npc) && weapon->HasAmmunition(); ++f) Play(1, impacts);
            Trigger(false);
            if (!weapon->HasAmmunition()) {
                Key(KeyCode::R);
                for (int f = 0; f < 300 && Character::ins->IsReloading(); ++f) Play(1, impacts);
            }
        }
    };
    // A grenade at the far end of the row, then shots for whoever still stands.
    ASSERT_TRUE(LookAt(enemies[4]->GetTransform().Position() + Vector3(0, 1.f, 0), 2.f));
    const int grenades = Character::ins->GetGrenadesCurrent();
    Key(KeyCode::G);
    const auto& blasts = Pooling_FX::ins->data_Fx_Explosion.fx_List;
    const auto blastOut = [&] {
        return std::any_of(blasts.begin(), blasts.end(),
                           [](const auto& fx) { return fx->GetEntity().ActiveSelf(); });
    };
    for (int f = 0; f < 300 && !blastOut(); ++f) Play(1, impacts);
    Play(10, impacts);
    EXPECT_EQ(Character::ins->GetGrenadesCurrent(), grenades - 1) << "one grenade thrown";
    ASSERT_TRUE(blastOut()) << "it went off";
    std::vector<bool> standing;
    for (auto* npc : enemies) standing.push_back(!dead(npc));
    EXPECT_LT(std::count(standing.begin(), standing.end(), true), kEnemies)
        << "the blast killed at the row's end";
    EXPECT_GT(std::count(standing.begin(), standing.end(), true), 0) << "some are left to shoot";
    for (auto* npc : enemies) shoot(npc);
    Play(60, impacts);
    for (std::size_t i = 0; i < enemies.size(); ++i) EXPECT_TRUE(dead(enemies[i])) << "enemy " << i;
    EXPECT_GT(impacts.Count(), impacts.Instances())
        << "more impacts than instances ever made: the pool reuses them";

    // ---- An ally, shrunk by the tool gun ----
    ASSERT_GT(Character::ins->GetEntity().GetComponent<Player_Hp>()->hp, 0)
        << "the player outlived the fight";
    ASSERT_TRUE(pooling.popup_ally);
    Key(KeyCode::Alpha1);  // back to the spawn gun
    RunFor(2.f);
    ASSERT_EQ(Player_Gun_Controller::ins->state_Gun, State_Gun::spawnGun);
    ASSERT_NO_FATAL_FAILURE(Choose(2, FirstLabel(*pooling.popup_ally)));
    ASSERT_NO_FATAL_FAILURE(PlaceAt(home + ahead * 4.f - right * 4.f));
    NPC_Charater_Control* ally = nullptr;
    for (const auto& e : pooling.allypool)
        if (e->ActiveSelf()) ally = e->GetComponent<NPC_Charater_Control>();
    ASSERT_NE(ally, nullptr);
    Frames(10);
    const float scale = ally->GetTransform().LocalScale().x;

    ASSERT_NO_FATAL_FAILURE(Choose(4, "SHRINK"));
    RunFor(2.f);
    ASSERT_EQ(Player_Gun_Controller::ins->state_Gun, State_Gun::toolGun);
    ASSERT_EQ(inventory->GetEquippedIndex(), kShrinkTool);
    ASSERT_TRUE(LookAt(ally->GetTransform().Position() + Vector3(0, 1.f, 0), 1.f));
    Trigger(true);
    Frames(10);
    Trigger(false);
    Frames(30);
    EXPECT_LT(ally->GetTransform().LocalScale().x, scale) << "the ally shrank";

    // ---- The analytics, in order ----
    std::vector<std::string> events = AnalyticsEvents();
    std::vector<std::string> play;
    for (const std::string& e : events)
        if (e.starts_with("SPAWNGUN_") || e.starts_with("EDITOR_") || e.starts_with("TUTORIAL_"))
            play.push_back(e);
    // A store that never finished the tutorial reports its menu step at every opening.
    const std::vector<std::string> opened{"EDITOR_ENTER", "TUTORIAL_START_7",
                                          "TUTORIAL_COMPLETE_6"};
    std::vector<std::string> expected = opened;
    for (int i = 0; i < kEnemies; ++i) expected.push_back("SPAWNGUN_USE_ENEMY");
    expected.insert(expected.end(), opened.begin(), opened.end());
    expected.insert(expected.end(), {"EDITOR_ALLY", "SPAWNGUN_USE_ALLY"});
    expected.insert(expected.end(), opened.begin(), opened.end());
    EXPECT_EQ(play, expected);
}

}  // namespace
