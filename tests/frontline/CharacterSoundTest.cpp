/*
 * Checks the animator state behaviours that play a character's sounds and cycle a weapon's bolt,
 * together with the game mode service they depend on to find the player. The fixture runs the real
 * start-up, then loads a map whose builder creates a stub player with an inventory and one weapon.
 * Tests enter a behaviour's state by hand, let time pass, and read the names of the sound entities
 * in the active scene to learn which clip was played.
 */
#include <gtest/gtest.h>

#include "FrameworkStubs.h"
#include "frontline/BoltBehaviour.h"
#include "frontline/Bootstraper.h"
#include "frontline/GameModeService.h"
#include "frontline/Inventory.h"
#include "frontline/PlaySoundCharacterBehaviour.h"
#include "frontline/ServiceLocator.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorControllerBuilder.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Entity.h"
#include "platform/core/Scene.h"
#include "support/EngineFixture.h"

namespace {

using framework_stubs::StubCharacter;
using framework_stubs::StubWeapon;
using namespace Solvane::Frontline;
using SoundType = PlaySoundCharacterBehaviour::SoundType;

// A map whose player holds one weapon with every clip of its own name; the services come from
// the start-up as in the game.
class CharacterSoundTest : public testing_support::EngineFixture {
  protected:
    // The order matters: the locator must exist before the start-up is installed, and the start-up
    // must be installed before the first load, which is when the services are made.
    void SetUp() override {
        EngineFixture::SetUp();
        ExpectError("clip_");  // each framework sound is traced at error level
        ServiceLocator::Initialize();
        Bootstraper::InstallOn(engine());
        // The builders capture the fixture and overwrite its character and weapon pointers, so
        // after a load of Other both point at the new player.
        engine().RegisterScene("Map", [this](platform::Scene& s) { BuildPlayer(s, "Player"); });
        engine().RegisterScene("Other", [this](platform::Scene& s) { BuildPlayer(s, "Player 2"); });
        ASSERT_TRUE(engine().LoadSceneNow("Map"));
        // Made after the load, because the entity has to live in the scene that the load made
        // active.
        arms = &engine().ActiveScene().CreateEntity("Arms").AddComponent<platform::Animator>();
    }
    void BuildPlayer(platform::Scene& s, const char* name) {
        platform::Entity& player = s.CreateEntity(name);
        character = &player.AddComponent<StubCharacter>();
        auto& inventory = player.AddComponent<Inventory>();
        character->inventory = &inventory;
        weapon = &player.CreateChild("Rifle").AddComponent<StubWeapon>();
        StubWeapon& w = *weapon;
        // The clips are silent but have distinct names, since the tests identify a sound by its
        // clip name alone. No melee clip is given to the character, which the silent melee case
        // needs.
        for (auto [slot, clipName] : {std::pair{&w.holster, "clip_holster"},
                                      {&w.unholster, "clip_unholster"},
                                      {&w.reload, "clip_reload"},
                                      {&w.reloadEmpty, "clip_reload_empty"},
                                      {&w.reloadOpen, "clip_reload_open"},
                                      {&w.reloadInsert, "clip_reload_insert"},
                                      {&w.reloadClose, "clip_reload_close"},
                                      {&w.fire, "clip_fire"},
                                      {&w.fireEmpty, "clip_fire_empty"},
                                      {&w.boltAction, "clip_bolt"}})
            *slot = platform::AudioClip::Silence(clipName, 0.2f);
        character->grenadeThrow = {platform::AudioClip::Silence("clip_grenade", 0.2f)};
        // Comes last, when the weapon already hangs under the player and slot 0 has something to
        // equip.
        inventory.Init(0);
    }
    // Names of the throw-away sound entities of the active scene.
    std::vector<std::string> Sounds() const {
        std::vector<std::string> out;
        // A name counts when it starts with the prefix, which is 16 characters long; cutting those
        // off leaves the clip name.
        for (platform::Entity* e : engine_->ActiveScene().AllEntities())
            if (e->Name().rfind("Audio Source -> ", 0) == 0) out.push_back(e->Name().substr(16));
        return out;
    }

    StubCharacter* character = nullptr;
    StubWeapon* weapon = nullptr;
    platform::Animator* arms = nullptr;
};

struct SoundCase {
    const char* name;
    SoundType type;
    const char* clip;  // nullptr: no sound
    // Found by googletest through argument lookup, so a failing case prints its name instead of
    // the raw bytes of the struct.
    friend void PrintTo(const SoundCase& c, std::ostream* os) { *os << c.name; }
};

const SoundCase kSounds[] = {
    {"grenade_throw_picks_a_character_clip", SoundType::GrenadeThrow, "clip_grenade"},
    {"melee_without_character_clips_is_silent", SoundType::Melee,
     nullptr},  // the character has no melee clips
    {"holster", SoundType::Holster, "clip_holster"},
    {"unholster", SoundType::Unholster, "clip_unholster"},
    {"reload", SoundType::Reload, "clip_reload"},
    {"reload_empty", SoundType::ReloadEmpty, "clip_reload_empty"},
    {"reload_open", SoundType::ReloadOpen, "clip_reload_open"},
    {"reload_insert", SoundType::ReloadInsert, "clip_reload_insert"},
    {"reload_close", SoundType::ReloadClose, "clip_reload_close"},
    {"fire", SoundType::Fire, "clip_fire"},
    {"fire_empty", SoundType::FireEmpty, "clip_fire_empty"},
    {"bolt_action", SoundType::BoltAction, "clip_bolt"},
    {"an_unknown_kind_is_silent", static_cast<SoundType>(12), nullptr},
};

class CharacterSoundKind : public CharacterSoundTest,
                           public ::testing::WithParamInterface<SoundCase> {};

TEST_P(CharacterSoundKind, PlaysTheClipOfItsKindAfterItsDelay) {
    const SoundCase& c = GetParam();
    PlaySoundCharacterBehaviour behaviour;
    behaviour.soundType = c.type;
    behaviour.delay = 0.2f;
    // Called directly, with the arms animator only as an argument; no animator state has to be
    // running.
    behaviour.OnStateEnter(*arms, {}, 0);
    EXPECT_TRUE(Sounds().empty());
    // Long enough for the 0.2 s delay to pass, yet short enough that the 0.2 s clip, which then
    // runs until about 0.4 s, is still playing when the names are read.
    RunFor(0.25f);
    if (c.clip)
        EXPECT_EQ(Sounds(), std::vector<std::string>{c.clip});
    else
        EXPECT_TRUE(Sounds().empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, CharacterSoundKind, ::testing::ValuesIn(kSounds),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CharacterSoundTest, AWeaponWithoutTheClipOrNoWeaponPlaysNothing) {
    // The weapon stays equipped here, so the silence comes from the empty clip slot alone.
    weapon->reload = nullptr;
    PlaySoundCharacterBehaviour reload;
    reload.soundType = SoundType::Reload;
    reload.OnStateEnter(*arms, {}, 0);
    RunFor(0.05f);
    EXPECT_TRUE(Sounds().empty());

    // Holstered for good: the inventory has nothing equipped.
    character->GetInventory()->GetEquipped()->GetEntity().SetActive(false);
    // The interface offers no way to unequip, so the cast reaches the concrete field. The stub
    // weapon's entity was switched off one step earlier, while GetEquipped still returned it.
    static_cast<Inventory*>(character->GetInventory())->equipped.Reset();
    PlaySoundCharacterBehaviour holster;
    holster.soundType = SoundType::Holster;
    holster.OnStateEnter(*arms, {}, 0);
    RunFor(0.05f);
    EXPECT_TRUE(Sounds().empty());
    // The player was found all the same, so the silence came from the lack of a weapon and not
    // from a failed lookup.
    EXPECT_EQ(holster.playerCharacter.Get(), character);
}

TEST_F(CharacterSoundTest, TheGameModeServiceFindsTheNewPlayerAfterASceneLoad) {
    auto& gameMode = ServiceLocator::Current().Get<IGameModeService>();
    // Asking before the second load matters: a service that kept this first answer would return
    // the old player afterwards.
    CharacterBehaviour* first = gameMode.GetPlayerCharacter();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Name(), "Player");
    engine().RequestSceneLoad("Other");
    Frames(1);
    CharacterBehaviour* second = gameMode.GetPlayerCharacter();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->Name(), "Player 2");
}

TEST_F(CharacterSoundTest, TheBoltStateCyclesTheEquippedWeaponsOwnAnimator) {
    // The weapon gets an animator of its own, apart from the arms animator handed to the
    // behaviour, so the test can tell which of the two was told to play.
    auto& weaponAnimator = weapon->GetEntity().AddComponent<platform::Animator>();
    weaponAnimator.SetController(platform::AnimatorControllerBuilder("Rifle")
                                     .Layer("Base Layer")
                                     .State("Idle", 1.f)
                                     .Loop()
                                     .State("Bolt Action", 1.f)
                                     .Build());
    // Lets the animator enter its first state, Idle, so that the later change can only come from
    // the bolt behaviour.
    Frames(1);
    ASSERT_TRUE(weaponAnimator.GetCurrentAnimatorStateInfo(0).IsName("Idle"));
    BoltBehaviour bolt;
    bolt.OnStateEnter(*arms, {}, 0);
    Frames(1);
    EXPECT_TRUE(weaponAnimator.GetCurrentAnimatorStateInfo(0).IsName("Bolt Action"));
}

}  // namespace
