// The desktop's default keys against the keys the screens' own buttons answer: on each screen a
// player meets, every key live there does one thing. A key is live through a shortcut of a
// button a tap would reach, an action pressed by such a button, an action the screen's player
// (on foot, flying, the rig or its drone) reads, or the open spawn menu's cursor keys.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "ScenarioFixture.h"
#include "app/InputBindings.h"
#include "content/ui/ActionHold.h"
#include "content/ui/ActionPress.h"
#include "content/ui/KeyShortcut.h"
#include "content/ui/SpawnMenu.h"
#include "controls/Player.h"
#include "frontline/Character.h"
#include "platform/core/Engine.h"
#include "platform/core/Entity.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/ui/Button.h"
#include "tools/Star_Ship_Controller.h"

namespace {

using namespace platform;

// What the player on foot reads on a map, whatever the screen shows.
const std::vector<std::string> kOnFoot{
    "Move",    "Look",   "Fire",    "Aim",         "Run",           "Jump",      "Crouch",
    "Jetpack", "Reload", "Inspect", "Holster",     "Throw Grenade", "Melee",     "Weapon Next",
    "Lower",   "Laser",  "Drag",    "Lock Cursor", "Tutorial",      "Board Ship"};
// Flying the ship: its own actions; the on-foot ones that share their keys are not read.
const std::vector<std::string> kFlying{"Move",      "Look",       "Fire",       "Leave Ship",
                                       "Roll Left", "Roll Right", "Lock Cursor"};
// The rig on foot and its drone.
const std::vector<std::string> kRig{"Move", "Look", "Run", "Jump", "Crouch", "Drone", "View"};
const std::vector<std::string> kDrone{"Move", "Look", "Drone", "Drone Up", "Drone Down", "View"};

// Keys allowed two meanings on one screen, because one of them cannot act there.
struct Allowed {
    KeyCode key;
    std::string a, b;
    const char* why;
};
const Allowed kAllowed[] = {
    {KeyCode::UpArrow, "action Move", "spawn menu cursor",
     "the open menu holds the game still: no step is taken"},
    {KeyCode::DownArrow, "action Move", "spawn menu cursor", "as above"},
    {KeyCode::LeftArrow, "action Move", "spawn menu cursor", "as above"},
    {KeyCode::RightArrow, "action Move", "spawn menu cursor", "as above"},
    {KeyCode::LeftShift, "action Run", "spawn menu cursor",
     "Shift only turns the menu's Tab backwards; no run while the game holds still"},
};

std::string Bare(const std::string& action) {
    const auto slash = action.find('/');
    return slash == std::string::npos ? action : action.substr(slash + 1);
}

std::vector<KeyCode> DefaultKeys(const std::string& action) {
    std::vector<KeyCode> keys;
    for (const app::ActionDefault& a : app::DefaultActions()) {
        if (a.name != action) continue;
        for (const InputBinding& b : app::ParseBindings(a.bindings).bindings) {
            if (b.kind == InputBinding::Kind::Key) keys.push_back(b.key);
            if (b.kind == InputBinding::Kind::Composite2D)
                for (KeyCode k : {b.up, b.down, b.left, b.right})
                    if (k != KeyCode::None) keys.push_back(k);
        }
    }
    return keys;
}

class KeyTable : public scenarios::ScenarioFixture {
  protected:
    // Every key live on the screen now, with the things it does there.
    std::map<KeyCode, std::set<std::string>> Live(const std::vector<std::string>& read) {
        std::map<KeyCode, std::set<std::string>> uses;
        std::set<std::string> actions(read.begin(), read.end());
        for (Entity* e : engine().ActiveScene().AllEntities()) {
            if (!e->ActiveInHierarchy()) continue;
            for (auto* s : e->GetComponents<content::ui::KeyShortcut>())
                if (s->button && content::ui::KeyShortcut::Reachable(*s->button))
                    uses[s->key].insert("button " + s->button->GetEntity().Name());
            for (auto* p : e->GetComponents<content::ui::ActionPress>())
                if (p->button && content::ui::KeyShortcut::Reachable(*p->button))
                    actions.insert(Bare(p->action));
            for (auto* h : e->GetComponents<content::ui::ActionHold>())
                if (auto* b = h->GetComponent<Button>();
                    b && content::ui::KeyShortcut::Reachable(*b))
                    actions.insert(Bare(h->action));
        }
        for (const std::string& a : actions)
            for (KeyCode k : DefaultKeys(a)) uses[k].insert("action " + a);
        if (engine().ActiveScene().Find(content::ui::kSpawnMenu) && Shown(content::ui::kSpawnMenu))
            for (KeyCode k :
                 {KeyCode::Tab, KeyCode::LeftShift, KeyCode::RightShift, KeyCode::UpArrow,
                  KeyCode::DownArrow, KeyCode::LeftArrow, KeyCode::RightArrow, KeyCode::Return})
                uses[k].insert("spawn menu cursor");
        uses[KeyCode::F3].insert("stats overlay");
        return uses;
    }
    void ExpectOneUseEach(const std::string& screen, const std::vector<std::string>& read) {
        SCOPED_TRACE(screen);
        for (const auto& [key, what] : Live(read)) {
            if (what.size() < 2) continue;
            std::set<std::string> left = what;
            for (const Allowed& a : kAllowed)
                if (a.key == key && what.contains(a.a) && what.contains(a.b)) left.erase(a.b);
            EXPECT_EQ(left.size(), 1u)
                << "key " << int(key) << " on " << screen << ": " << testing::PrintToString(what);
        }
    }
};

TEST_F(KeyTable, EveryMapScreenGivesEachKeyOneUse) {
    BindDesktopDefaults();
    for (const char* map : {"Game_1", "Game_2", "Game_3"}) {
        ASSERT_NO_FATAL_FAILURE(OpenMap(map));
        BindDesktopDefaults();
        Frames(5);
        // Placed NPCs bring the fight button up.
        Find("Fight Button").SetActive(true);
        ExpectOneUseEach(std::string(map) + " spawn gun", kOnFoot);
        Key(content::ui::kSpawnMenuKey);
        ASSERT_TRUE(Shown(content::ui::kSpawnMenu));
        ExpectOneUseEach(std::string(map) + " spawn menu", kOnFoot);
        Key(KeyCode::Escape);
        ASSERT_FALSE(Shown(content::ui::kSpawnMenu));
        Key(KeyCode::Alpha2);
        RunFor(2.f);
        ExpectOneUseEach(std::string(map) + " guns", kOnFoot);
        Key(KeyCode::Alpha3);
        RunFor(2.f);
        ExpectOneUseEach(std::string(map) + " tool gun", kOnFoot);
        Key(KeyCode::Escape);
        ASSERT_TRUE(Shown("Pause Panel"));
        ExpectOneUseEach(std::string(map) + " paused", kOnFoot);
    }
    // The survival round, the hunt and the tutorial's first step: their own controls, no spawn
    // menu to open (the tutorial brings it up in its step).
    for (const char* map : {"Game_4", "Game_5", "Game_Tutorial"}) {
        ASSERT_NO_FATAL_FAILURE(OpenMap(map));
        BindDesktopDefaults();
        RunFor(1.f);
        ExpectOneUseEach(std::string(map) + " as it opens", kOnFoot);
        Key(KeyCode::Escape);
        ASSERT_TRUE(Shown("Pause Panel"));
        ExpectOneUseEach(std::string(map) + " paused", kOnFoot);
    }
}

TEST_F(KeyTable, TheShipGivesEachKeyOneUseInFlight) {
    BindDesktopDefaults();
    ASSERT_NO_FATAL_FAILURE(OpenMap("Game_2"));
    BindDesktopDefaults();
    Frames(2);
    auto* ship = Find("Star Ship").GetComponent<Star_Ship_Controller>();
    ASSERT_NE(ship, nullptr);
    Transform& hull = ship->GetTransform();
    Solvane::Frontline::Character::ins->GetTransform().SetPosition(
        hull.Position() - hull.Right() * 3.5f + Vector3(0, -1.4f, 0));
    Frames(10);
    ExpectOneUseEach("Game_2 at the ship", kOnFoot);
    Input::InjectKey(KeyCode::Y, true);
    Frames(2);
    Input::InjectKey(KeyCode::Y, false);
    Frames(1);
    ASSERT_TRUE(ship->isFly);
    ExpectOneUseEach("Game_2 flying", kFlying);
}

TEST_F(KeyTable, TheRigYardGivesEachKeyOneUseOnFootAndWithTheDrone) {
    BindDesktopDefaults();
    ASSERT_TRUE(engine().LoadSceneNow("Rig_Yard"));
    BindDesktopDefaults();
    Frames(5);
    ExpectOneUseEach("Rig_Yard on foot", kRig);
    Key(KeyCode::X);
    ASSERT_TRUE(Player::ins);
    ASSERT_EQ(Player::ins->controlState, ControlState::DroneControl);
    ExpectOneUseEach("Rig_Yard drone", kDrone);
}

}  // namespace
