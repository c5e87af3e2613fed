/*
 * Drives the game for the scenario tests through injected keys, mouse moves and touches, and reads
 * the result back from the scene, the character and the analytics log. Input takes effect only as
 * frames run, so the helpers inject, advance frames and then look at the state. Waits are bounded
 * by a frame count, at 60 frames to the second, so a stuck game fails a test and doesn't hang it.
 * Entities are looked up by name in the active scene at each call, which keeps the helpers usable
 * across scene changes.
 */
#include "ScenarioFixture.h"

#include "PlayerHands.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <stdexcept>

#include "content/scenes/GameScenes.h"
#include "frontline/Character.h"
#include "frontline/Inventory.h"
#include "frontline/InventoryBehaviour.h"
#include "frontline/Weapon.h"
#include "platform/core/Engine.h"
#include "platform/core/Entity.h"
#include "platform/core/PlayerPrefs.h"
#include "platform/core/Scene.h"
#include "platform/core/Settings.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/ui/RectTransform.h"
#include "services/ManagerAds.h"
#include "tools/Player_Gun_Controller.h"

namespace scenarios {

using namespace platform;

namespace {
// Differs from the fingers the tests hold on the fire buttons (3 and 4), so a tap can't be
// mistaken for one of those touches.
constexpr int kFinger = 5;
}

void ScenarioFixture::SetUp() {
    EngineFixture::SetUp();
    // The ads manager reports consent and app-open readiness at error level by design.
    ExpectError("CMP: START");
    ExpectError("CMPString: ");
    ExpectError("App open ad is not ready yet.");
    ExpectError("Ad revenue");  // every paid app-open or banner impression
    // The framework's audio service traces every weapon sound it plays at error level.
    ExpectError("weapon/");
    // The app-open splash shown 8 s in pauses the game and its close lets the next scene in:
    // kept short here so the loading screen's own timing is what the scenarios see. No
    // interstitial fills, so no ad card covers the buttons they tap.
    platform::Settings::Current().SetFloat("services.ads.appOpen.length", 0.6f);
    platform::Settings::Current().SetFloat("services.ads.interstitial.fill", 0);
    content::RegisterGameScenes(engine());
}

// Scenes are registered again after the restart, in the same order as in SetUp.
void ScenarioFixture::RestartGame() {
    Restart();
    content::RegisterGameScenes(engine());
}

void ScenarioFixture::OpenMap(const std::string& scene, bool adOffers) {
    PlayerPrefs::SetString("Map", scene);
    ASSERT_TRUE(engine().LoadSceneNow(scene));
    ASSERT_TRUE(ManagerAds::ins) << "a map opened directly starts the services itself";
    // Unless the scenario wants ad offers, their time is set to a million, far beyond a test's
    // length.
    if (!adOffers) ManagerAds::ins->timeShowAds = 1e6f;
}

std::string ScenarioFixture::ActiveScene() {
    return engine().ActiveScene().Name();
}

bool ScenarioFixture::RunUntilScene(const std::string& name, float seconds) {
    for (int i = 0; i < int(seconds * 60) && ActiveScene() != name; ++i) Frames(1);
    // Checked once more after the loop, so a scene that arrives on the very last frame still
    // counts.
    return ActiveScene() == name;
}

bool ScenarioFixture::RunUntilPlaying(float seconds) {
    for (int i = 0; i < int(seconds * 60) && Time::TimeScale() != 1.f; ++i) Frames(1);
    // Exactly 1 is required: a paused or slowed game doesn't count as playing.
    return Time::TimeScale() == 1.f;
}

// Throws on an unknown name, so callers can use the reference without a null check.
Entity& ScenarioFixture::Find(const std::string& name) {
    Entity* e = engine().ActiveScene().Find(name);
    if (!e) throw std::runtime_error("no entity \"" + name + "\" in " + ActiveScene());
    return *e;
}

bool ScenarioFixture::Shown(const std::string& name) {
    return Find(name).ActiveInHierarchy();
}

// Press and release each get their own frame. The touch lands at the centre of the element's
// screen rectangle, whether or not the element is shown.
void ScenarioFixture::Tap(const std::string& name) {
    const Vector2 at = Find(name).GetComponent<RectTransform>()->GetScreenRect().Center();
    Input::InjectTouchBegin(kFinger, at);
    Frames(1);
    Input::InjectTouchEnd(kFinger, at);
    Frames(1);
}

void ScenarioFixture::BindDesktopDefaults() {
    // The qualification matters: an unqualified call would find this member first and recurse
    // without end.
    scenarios::BindDesktopDefaults();
}

void ScenarioFixture::Key(KeyCode key) {
    Input::InjectKey(key, true);
    Frames(1);
    Input::InjectKey(key, false);
    Frames(1);
}

void ScenarioFixture::Equip(int index) {
    using Solvane::Frontline::Character;
    ASSERT_TRUE(Character::ins);
    Character::ins->OnInvetoryIndex(index);
    WaitDrawn(index);
}

void ScenarioFixture::TakeGun(int index) {
    ASSERT_TRUE(Player_Gun_Controller::ins);
    // The slot is chosen before the tap, which then switches the mode; WaitDrawn confirms that
    // this slot was the one drawn.
    Player_Gun_Controller::ins->id = index;
    Tap("Default Gun Button");
    ASSERT_EQ(Player_Gun_Controller::ins->state_Gun, State_Gun::defaultGun);
    WaitDrawn(index);
}

// Waits up to 300 frames for the slot to be equipped and out of its holster. A failed ASSERT
// leaves only this function, so a test must wrap its call in ASSERT_NO_FATAL_FAILURE to stop as
// well.
void ScenarioFixture::WaitDrawn(int index) {
    using Solvane::Frontline::Character;
    ASSERT_TRUE(Character::ins);
    Character& character = *Character::ins;
    const auto equipped = [&] {
        return character.GetInventory()->GetEquippedIndex() == index && !character.IsHolstered();
    };
    for (int i = 0; i < 300 && !equipped(); ++i) Frames(1);
    ASSERT_TRUE(equipped()) << "slot " << index << " equipped";
    RunFor(0.6f);  // the arms' unholster played out
    ASSERT_FALSE(character.holstering);
}

// The search starts at slot 1, so slot 0 is never returned; -1 means no inventory or no match.
int ScenarioFixture::FirstRifle() {
    using namespace Solvane::Frontline;
    auto* inventory =
        Character::ins ? dynamic_cast<Inventory*>(Character::ins->GetInventory()) : nullptr;
    if (!inventory) return -1;
    for (std::size_t i = 1; i < inventory->weapons.size(); ++i) {
        auto* w = dynamic_cast<Weapon*>(inventory->weapons[i].Get());
        if (w && w->automatic && w->state_Bullet == State_Bullet::bullet && w->dameAttack > 0)
            return int(i);
    }
    return -1;
}

bool ScenarioFixture::LookAt(const Vector3& point, float tolerance) {
    constexpr float kDegrees = 57.2957795f;
    const auto angles = [](const Vector3& v) {  // yaw and pitch in degrees
        const float flat = std::sqrt(v.x * v.x + v.z * v.z);
        return Vector2(std::atan2(v.x, v.z) * kDegrees, std::atan2(v.y, flat) * kDegrees);
    };
    const auto error = [&] {
        const Transform& eye = Find("Main Camera").GetTransform();
        Vector2 e = angles(point - eye.Position()) - angles(eye.Forward());
        // Yaw wraps at 180 degrees: from 170 to -170 the plain difference is -340, which becomes a
        // turn of 20.
        e.x = std::remainder(e.x, 360.f);
        return e;
    };
    // The view's degrees per pixel of mouse travel, measured on each axis with a small move.
    Vector2 gain;
    for (int axis = 0; axis < 2; ++axis) {
        const Vector2 before = error();
        const Vector2 probe = axis == 0 ? Vector2(8, 0) : Vector2(0, 8);
        Input::InjectMouseMove(Vector2(0), probe);
        Frames(3);
        const Vector2 turned = before - error();
        const float g = (axis == 0 ? turned.x : turned.y) / 8.f;
        // A view that hardly answers the mouse can't be steered, and its gain would be a near-zero
        // divisor below.
        if (std::abs(g) < 1e-4f) return false;
        (axis == 0 ? gain.x : gain.y) = g;
    }
    for (int i = 0; i < 120; ++i) {
        const Vector2 e = error();
        if (std::abs(e.x) < tolerance && std::abs(e.y) < tolerance) return true;
        // Each step covers 60% of the remaining error, to close in without overshooting, and at
        // most 60 pixels. With a gain of 0.1 degrees per pixel, an error of 5 degrees gives 0.6 *
        // 5 / 0.1 = 30 pixels. The gain keeps its sign, so an inverted axis works too.
        const float dx = std::clamp(0.6f * e.x / gain.x, -60.f, 60.f);
        const float dy = std::clamp(0.6f * e.y / gain.y, -60.f, 60.f);
        Input::InjectMouseMove(Vector2(0), Vector2(dx, dy));
        Frames(2);
    }
    return false;
}

// Rereads the whole log at each call, in the order written. A log that can't be opened gives an
// empty list, while a malformed line or one without an event throws.
std::vector<std::string> ScenarioFixture::AnalyticsEvents() {
    std::vector<std::string> names;
    std::ifstream in(engine().StateDir() + "/analytics.jsonl");
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) names.push_back(nlohmann::json::parse(line).at("event"));
    return names;
}

}  // namespace scenarios
