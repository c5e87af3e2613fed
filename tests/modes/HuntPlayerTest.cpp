// The hunt's player side: which touches kill, what a kill brings (a replacement enemy, the
// counter, the milestone events, the streak), the face drawn on the first frame, the chase
// sound under the music switch, and the enemies' name tags.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "audio/ModSfxGame.h"
#include "audio/SFXManager.h"
#include "core/vocabulary/Layers.h"
#include "modes/HuntNpcMod.h"
#include "modes/IndicatorNameNpcHunt.h"
#include "npc/NpcTestKit.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Random.h"
#include "platform/core/Texture.h"
#include "platform/input/Input.h"
#include "platform/input/joystick/FixedJoystick.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Text.h"
#include "support/JoystickLayout.h"

namespace {

using namespace npc_test;
using platform::Entity;
using platform::Vector3;

// These tests build small hunt scenes in code, advance them by frames or call a component's
// methods directly, then compare the public state left behind. The player tests share
// HuntPlayerWorld, where BuildHuntPlayer must run before anything else because it creates the mod
// that the helpers and expectations read. Spawned enemies come from the pools, pass through a
// trigger touch, and show up in the kill count, counter text, event log and streak. The name tag
// tests stand apart: they fill the hunt's name list and enable tags that draw from it.
constexpr int kFaces = 3;
constexpr float kDt = 1.f / 60.f;
const Vector3 kPlayerHome{15, 0, 15};  // away from every NPC the tests place

class HuntPlayerWorld : public NpcWorld {
  protected:
    /// A hunt world with one wander point, one enemy record and the player's nextbot body.
    void BuildHuntPlayer() {
        // The map option must be set before Build, and the wander point and record list must be in
        // place before the first frame, when the opening crowd is spawned.
        WorldOptions options;
        options.map = Map::hunt;
        Build(options);
        HuntPoint({-10, 0, -10});
        // One record is enough for enemies. ManagerHuntTest expects no nextbots with fewer than
        // six records, so the opening crowd holds enemies and no nextbot.
        Hunt().indexs = {0};
        auto& scene = engine().ActiveScene();
        scene.CreateEntity("Announcer").AddComponent<ModSfxGame>();
        sound_ = &scene.CreateEntity("Sound").AddComponent<SFXManager>();

        Entity& body = scene.CreateEntity("Nextbot Body");
        body.SetLayer(GameLayer::player);
        body.GetTransform().SetPosition(kPlayerHome);
        // Kinematic, so physics forces do not push the body around and it stays where a test puts
        // it.
        body.AddComponent<platform::Rigidbody>().SetIsKinematic(true);
        auto& touch = body.AddComponent<platform::SphereCollider>();
        touch.SetRadius(1.f);
        // With radius 1, a centre one unit up makes the sphere span heights 0 to 2 above the
        // body's origin.
        touch.SetCenter({0, 1, 0});
        touch.SetIsTrigger(true);
        auto& source = body.AddComponent<platform::AudioSource>();
        source.SetLoop(true);
        // The source must not start by itself, or the chase sound test could not tell that the mod
        // started it.
        source.SetPlayOnAwake(false);
        Entity& pivot = body.CreateChild("Pivot");
        auto& face = pivot.CreateChild("Face").AddComponent<platform::SpriteRenderer>(nullptr);
        // The component is added before its references exist; they are filled in below, ahead of
        // the first frame that uses them.
        mod_ = &body.AddComponent<HuntNpcMod>();
        // Sprite i and clip i form one face, so both lists need the same length and order; the
        // tests look both up with index_nextbot.
        for (int i = 0; i < kFaces; ++i) {
            auto sprite = std::make_shared<platform::Sprite>();
            sprite->name = "face " + std::to_string(i);
            mod_->sprites.push_back(sprite);
            mod_->audioClips.push_back(
                platform::AudioClip::Tone("chase " + std::to_string(i), 200.f + 50.f * i, 1.f));
        }
        // This is a bit mask, not a layer number: the enemy body layer's bit is the one bit set,
        // so an NPC on another layer falls outside it.
        mod_->layerNpc = 1u << GameLayer::enemyBody;
        mod_->audioSource = &source;
        mod_->spriteRenderer = &face;
        mod_->parentNpc = Pools().parentNPC;
        // The mod turns this pivot rather than the body; the face is its child and turns with it.
        mod_->nextbox_rot = &pivot.GetTransform();
        mod_->text = &scene.CreateEntity("Counter").AddComponent<platform::Text>();
        Frames(1, kDt);  // the hunt's opening crowd and the face
    }

    Entity* Enemy(Vector3 at) { return Pools().InitModNpc(0, at); }
    /// Enemies alive (active and not dying).
    int LiveEnemies() {
        int n = 0;
        // Kind 0's pool is the one Enemy spawns from. The order of the checks matters: an empty
        // entry drops out before ActiveSelf is called, and the state is read for active instances
        // alone.
        for (const auto& e : Pools().dataPoolings[0].npcPool)
            n += e && e->ActiveSelf() && Control(e.Get()).stateNPC != StateNPC::die;
        return n;
    }
    // Calls the trigger callback directly with the NPC's capsule, so the result does not depend on
    // distance or on a physics step. The NPC must have a CapsuleCollider, since the pointer is
    // dereferenced unchecked.
    void Touch(Entity& npc) {
        mod_->OnTriggerEnter(*npc.GetComponent<platform::CapsuleCollider>());
    }
    int EventCount(const std::string& name) {
        int n = 0;
        for (const auto& e : Events()) n += e == name;
        return n;
    }

    // Both pointers are null until BuildHuntPlayer runs and do not own their components. After a
    // Restart it must run again to point them at the new scene.
    HuntNpcMod* mod_ = nullptr;
    SFXManager* sound_ = nullptr;
};

// ---- Touch kills -----------------------------------------------------------------------------

struct TouchCase {
    // Also the suffix of the generated test name, so it may hold only letters, digits and
    // underscores.
    const char* name;
    /// Turns the freshly spawned enemy into the case's NPC; returns the NPC that is touched.
    Entity* (*prepare)(HuntPlayerWorld& w, Entity& enemy);
    bool kills;
};
// GoogleTest finds this through the argument's namespace and prints the case name in failures
// instead of raw bytes.
void PrintTo(const TouchCase& c, std::ostream* os) {
    *os << c.name;
}

class TouchKillTest : public HuntPlayerWorld, public testing::WithParamInterface<TouchCase> {};

TEST_P(TouchKillTest, only_a_live_enemy_directly_under_the_container_dies_and_counts) {
    BuildHuntPlayer();
    Entity* enemy = Enemy({3, 0, 3});
    ASSERT_TRUE(enemy);
    Frames(1, kDt);
    Entity* touched = GetParam().prepare(*this, *enemy);
    ASSERT_TRUE(touched);
    // Taken after prepare, which may itself change the count. With nine live enemies, a kill
    // leaves eight and the replacement makes nine again; an enemy already dying is missing from
    // both counts.
    const int liveBefore = LiveEnemies();
    // An enemy that was dying beforehand still is afterwards, so comparing its state with kills
    // would fail for the wrong reason.
    const bool dyingBefore = Control(touched).stateNPC == StateNPC::die;

    Touch(*touched);

    const bool kills = GetParam().kills;
    EXPECT_EQ(mod_->kill, kills ? 1 : 0);
    EXPECT_EQ(mod_->text->GetText(), kills ? "KILL 1" : "KILL 0");
    if (!dyingBefore) {
        EXPECT_EQ(Control(touched).stateNPC == StateNPC::die, kills) << "the touched NPC's fate";
    }
    // A kill takes one enemy and brings one: the crowd keeps its size.
    EXPECT_EQ(LiveEnemies(), liveBefore) << "one replacement per kill, none without";
    EXPECT_EQ(ModSfxGame::ins->index, kills ? 1 : 0) << "the kill reaches the streak";
}

// The lambdas capture nothing, which lets them convert to the plain function pointer in TouchCase.
// Each case after the first spoils one condition for a kill and expects no effect.
INSTANTIATE_TEST_SUITE_P(
    Touches, TouchKillTest,
    testing::Values(TouchCase{"a_live_enemy", [](HuntPlayerWorld&, Entity& e) { return &e; }, true},
                    TouchCase{"an_enemy_already_dying",
                              [](HuntPlayerWorld&, Entity& e) {
                                  // The hit must be big enough to put the enemy in the die state
                                  // before the touch; the case then shows that a dying enemy is
                                  // not counted.
                                  e.GetComponent<NPC_Charater_Control>()->HitHealth(1000, false);
                                  return &e;
                              },
                              false},
                    TouchCase{"an_enemy_outside_the_container",
                              [](HuntPlayerWorld&, Entity& e) {
                                  Entity& crowd = e.GetScene().CreateEntity("Elsewhere");
                                  // Only the parent changes: the enemy is still alive and still in
                                  // its pool, so LiveEnemies counts it before and after.
                                  e.GetTransform().SetParent(&crowd.GetTransform(), true);
                                  return &e;
                              },
                              false},
                    TouchCase{"an_enemy_off_the_npc_layers",
                              [](HuntPlayerWorld&, Entity& e) {
                                  e.SetLayer(0);
                                  return &e;
                              },
                              false},
                    TouchCase{"a_wandering_nextbot",
                              [](HuntPlayerWorld&, Entity&) {
                                  // The fresh enemy is ignored here. The touched NPC comes from
                                  // the nextbot pools, which LiveEnemies does not look at.
                                  return PoolingManager::ins->InitModNextBot(0, {4, 0, -4});
                              },
                              false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(HuntPlayerWorld, the_body_moving_onto_an_enemy_kills_it_through_the_physics_world) {
    BuildHuntPlayer();
    Entity* enemy = Enemy({-3, 0, 6});
    Frames(2, kDt);
    ASSERT_EQ(mod_->kill, 0) << "nothing touched from afar";
    // Unlike Touch, this puts the body on the enemy and leaves it to the physics world to report
    // the overlap within the next three frames, 0.05 seconds.
    mod_->GetTransform().SetPosition(enemy->GetTransform().Position());
    Frames(3, kDt);
    EXPECT_EQ(mod_->kill, 1);
    EXPECT_EQ(Control(enemy).stateNPC, StateNPC::die);
    // Staying on the body counts it once.
    Frames(30, kDt);
    EXPECT_EQ(mod_->kill, 1);
}

TEST_F(HuntPlayerWorld, five_quick_kills_log_the_fifth_once_and_build_a_streak_of_five) {
    BuildHuntPlayer();
    for (int i = 0; i < 5; ++i) {
        // The enemies stand in a row at x = -4, -2, 0, 2 and 4. With one frame per kill, all five
        // fall within about 0.08 seconds, quick enough to belong to one streak.
        Entity* enemy = Enemy({float(i) * 2 - 4, 0, 4});
        Frames(1, kDt);
        Touch(*enemy);
    }
    EXPECT_EQ(mod_->kill, 5);
    EXPECT_EQ(mod_->text->GetText(), "KILL 5");
    EXPECT_EQ(EventCount("HUNT_KILL_5"), 1);
    EXPECT_EQ(ModSfxGame::ins->index, 5);
    Frames(10, kDt);
    EXPECT_EQ(EventCount("HUNT_KILL_5"), 1) << "reported once, not every frame";
}

TEST_F(HuntPlayerWorld, each_milestone_is_logged_exactly_at_its_count) {
    BuildHuntPlayer();
    const std::map<int, std::string> expected = {{5, "HUNT_KILL_5"},
                                                 {10, "HUNT_KILL_10"},
                                                 {15, "HUNT_KILL_15"},
                                                 {20, "HUNT_KILL_20"},
                                                 {30, "HUNT_KILL_30"}};
    // Counting starts from the current log size, so events logged during the setup do not matter.
    std::size_t seen = Events().size();
    for (int count = 1; count <= 35; ++count) {
        // The count is set by hand and the check called directly, which tests the thresholds
        // without 35 real kills. A count such as 25, absent from the map, must log nothing.
        mod_->kill = count;
        mod_->CheckKillEvents();
        const auto events = Events();
        const auto it = expected.find(count);
        if (it == expected.end()) {
            EXPECT_EQ(events.size(), seen) << "count " << count << " logs nothing";
        } else {
            ASSERT_EQ(events.size(), seen + 1) << "count " << count;
            EXPECT_EQ(events.back(), it->second);
        }
        // Updated after either branch, so one unexpected event fails at its own count and not at
        // every later one.
        seen = events.size();
    }
}

// ---- Face and sound --------------------------------------------------------------------------

TEST_F(HuntPlayerWorld, the_first_frame_shows_a_random_face_with_its_own_sound) {
    std::set<int> drawn;
    // If the draw is uniform, the chance that 24 seeds miss one of three faces is about 3 x
    // (2/3)^24, or 0.0002. The seeds are fixed, so the outcome does not vary between runs.
    for (std::uint64_t seed = 1; seed <= 24; ++seed) {
        Restart(seed);
        BuildHuntPlayer();
        const int face = mod_->index_nextbot;
        // Fatal checks, because the index is used on both lists just below.
        ASSERT_GE(face, 0);
        ASSERT_LT(face, kFaces);
        EXPECT_EQ(mod_->spriteRenderer->sprite, mod_->sprites[std::size_t(face)]);
        EXPECT_EQ(mod_->audioSource->Clip(), mod_->audioClips[std::size_t(face)]);
        EXPECT_EQ(mod_->text->GetText(), "KILL 0");
        drawn.insert(face);
    }
    EXPECT_EQ(drawn.size(), std::size_t(kFaces)) << "some face is never drawn";
}

TEST_F(HuntPlayerWorld, becoming_another_face_keeps_the_count_and_takes_its_sound) {
    BuildHuntPlayer();
    mod_->kill = 7;
    // The next face, wrapping from 2 to 0; with more than one face it always differs from the
    // current one.
    const int other = (mod_->index_nextbot + 1) % kFaces;
    mod_->InitNextBox(other);
    EXPECT_EQ(mod_->index_nextbot, other);
    EXPECT_EQ(mod_->spriteRenderer->sprite, mod_->sprites[std::size_t(other)]);
    EXPECT_EQ(mod_->audioSource->Clip(), mod_->audioClips[std::size_t(other)]);
    EXPECT_EQ(mod_->text->GetText(), "KILL 7");
}

TEST_F(HuntPlayerWorld, the_chase_sound_follows_the_music_switch) {
    BuildHuntPlayer();
    Frames(2, kDt);
    EXPECT_TRUE(mod_->audioSource->IsPlaying());
    // The test flips the flag and calls nothing else, so the mod has to notice the change by
    // itself during the following frames.
    sound_->isMusic = false;
    Frames(2, kDt);
    EXPECT_FALSE(mod_->audioSource->IsPlaying()) << "paused with the music off";
    Frames(30, kDt);
    EXPECT_FALSE(mod_->audioSource->IsPlaying()) << "and it stays paused";
    sound_->isMusic = true;
    Frames(1, kDt);
    EXPECT_TRUE(mod_->audioSource->IsPlaying());
}

// ---- Steering --------------------------------------------------------------------------------

struct SteerCase {
    const char* name;
    float timeScale;
};
void PrintTo(const SteerCase& c, std::ostream* os) {
    *os << c.name;
}

class SteerTest : public HuntPlayerWorld, public testing::WithParamInterface<SteerCase> {};

TEST_P(SteerTest, the_face_turns_towards_the_pull_by_its_rate_of_scaled_time) {
    BuildHuntPlayer();
    auto& joystick = testing_support::AddJoystick<platform::FixedJoystick>(
        testing_support::ScreenCanvas(engine().ActiveScene()), "Joystick");
    // With no threshold, any movement of the touch counts as a drag.
    platform::EventSystem::Current().dragThreshold = 0;
    mod_->joystick = &joystick;
    Frames(1, kDt);
    const platform::Quaternion ahead = mod_->nextbox_rot->LocalRotation();
    const platform::Quaternion right = platform::math::LookRotation({1, 0, 0});
    // The expected angle below starts from 90 degrees, so a different starting pose must stop the
    // test here.
    ASSERT_NEAR(platform::math::Angle(ahead, right), 90.f, 0.1f);

    // A full pull to the right, held for ten frames.
    platform::Time::SetTimeScale(GetParam().timeScale);
    platform::Input::InjectTouchBegin(1, {200, 200});
    // The press gets its own frame, so the joystick sees it before the movement arrives.
    Frames(1, kDt);
    platform::Input::InjectTouchMove(1, {300, 200});
    Frames(10, kDt);
    ASSERT_FLOAT_EQ(joystick.Horizontal(), 1.f);
    // Each frame closes the share rotationSpeed x delta time of what is left.
    const float share = mod_->rotationSpeed * kDt * GetParam().timeScale;
    // The remainder shrinks by the same factor each frame. If rotationSpeed were 6, normal time
    // would give a share of 0.1 and leave 90 x 0.9^10, about 31.4 degrees; double time would leave
    // about 9.7. Stopped time has share 0 and leaves the full 90.
    const float left = 90.f * std::pow(1.f - share, 10.f);
    EXPECT_NEAR(platform::math::Angle(mod_->nextbox_rot->LocalRotation(), right), left, 1.f);

    // Let go: the face stays where it turned.
    platform::Input::InjectTouchEnd(1, {300, 200});
    // The release is processed before the pose is recorded, so a last turn in this frame does not
    // count as drift.
    Frames(1, kDt);
    const platform::Quaternion held = mod_->nextbox_rot->LocalRotation();
    Frames(10, kDt);
    EXPECT_NEAR(platform::math::Angle(mod_->nextbox_rot->LocalRotation(), held), 0.f, 0.01f);
}

INSTANTIATE_TEST_SUITE_P(TimeScales, SteerTest,
                         testing::Values(SteerCase{"stopped_time", 0}, SteerCase{"normal_time", 1},
                                         SteerCase{"double_time", 2}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Name tags -------------------------------------------------------------------------------

class NameTagWorld : public NpcWorld {
  protected:
    /// n tags enabled one after another in a hunt whose list holds names; their texts.
    std::vector<std::string> Tags(const std::vector<std::string>& names, int n) {
        // Replaces the whole list, which the tags then use up, so each call to Tags starts from a
        // full set of names.
        Hunt().nameNPC = names;
        std::vector<std::string> out;
        for (int i = 0; i < n; ++i) {
            Entity& tag = engine().ActiveScene().CreateEntity("Tag");
            // The entity stays inactive while it is wired up, so the tag is enabled only once its
            // text reference is set.
            tag.SetActive(false);
            auto& text = tag.AddComponent<platform::Text>();
            // Switched off first, so finding it enabled later proves that the tag turned it on.
            text.SetEnabled(false);
            tag.AddComponent<IndicatorNameNpcHunt>().text = &text;
            tag.SetActive(true);
            EXPECT_TRUE(text.Enabled()) << "tag " << i << " shows";
            out.push_back(text.GetText());
        }
        return out;
    }
    void BuildHunt() {
        WorldOptions options;
        options.map = Map::hunt;
        Build(options);
    }
};

TEST_F(NameTagWorld, each_name_is_used_once_then_the_fallback_shows) {
    BuildHunt();
    const std::vector<std::string> names = {"MossyKnees", "Quill_77", "LunaRakes"};
    const auto tags = Tags(names, 5);
    // Group 1 captures the icon number and group 2 the name.
    const std::regex format(R"(<voffset=0\.3em><sprite index=(\d+)><voffset=0em>(.+))");
    std::set<std::string> used;
    for (int i = 0; i < 3; ++i) {
        std::smatch m;
        ASSERT_TRUE(std::regex_match(tags[std::size_t(i)], m, format)) << tags[std::size_t(i)];
        const int icon = std::stoi(m[1]);
        EXPECT_GE(icon, 0);
        EXPECT_LE(icon, 35);
        used.insert(m[2]);
    }
    // The draw order is random, so the names are compared as sets. Three tags can fill a set of
    // three only if no name repeats.
    EXPECT_EQ(used, std::set<std::string>(names.begin(), names.end())) << "each name once";
    for (int i = 3; i < 5; ++i)
        EXPECT_EQ(tags[std::size_t(i)],
                  "<voffset=0.3em><sprite index=2><voffset=0em>FerretFolkSilt");
    EXPECT_TRUE(Hunt().nameNPC.empty());
}

TEST_F(NameTagWorld, names_and_icons_are_uniform_draws_repeated_by_the_same_seed) {
    BuildHunt();
    std::vector<std::string> many;
    // Each name carries its place in the list, so the test can later tell which entry a tag drew.
    for (int i = 0; i < 720; ++i) many.push_back("Player" + std::to_string(i));
    platform::Random::InitState(99);
    const auto first = Tags(many, 720);
    // Same seed and a refilled list: both runs start from identical conditions, so any difference
    // would come from another source of randomness.
    platform::Random::InitState(99);
    const auto again = Tags(many, 720);
    EXPECT_EQ(first, again) << "the same seed gives the same tags";

    const std::regex format(R"(<voffset=0\.3em><sprite index=(\d+)><voffset=0em>Player(\d+))");
    std::map<int, int> icons;
    int inOrder = 0;
    for (std::size_t i = 0; i < first.size(); ++i) {
        std::smatch m;
        ASSERT_TRUE(std::regex_match(first[i], m, format)) << first[i];
        ++icons[std::stoi(m[1])];
        // Counts tags whose name sits at the tag's own position. Taking names in order would give
        // 720, while a random order gives one on average, far below the limit of 20.
        inOrder += std::stoi(m[2]) == int(i);
    }
    // 720 draws over 36 icons: about 20 each; every icon comes, none three times as often.
    EXPECT_EQ(icons.size(), 36u);
    // The map is sorted by icon, so 36 distinct keys running from 0 to 35 mean that no number in
    // between is missing.
    EXPECT_EQ(icons.begin()->first, 0);
    EXPECT_EQ(icons.rbegin()->first, 35);
    for (const auto& [icon, n] : icons) EXPECT_LT(n, 60) << "icon " << icon;
    EXPECT_LT(inOrder, 20) << "names are drawn at random, not taken in order";
}

TEST_F(NameTagWorld, outside_the_hunt_the_tag_stays_blank_and_hidden) {
    // The default options are used here instead of the hunt map, which is the one condition this
    // test changes.
    Build();
    Entity& tag = engine().ActiveScene().CreateEntity("Tag");
    tag.SetActive(false);
    // Unlike in Tags, the text is not disabled beforehand, so it is up to the tag to hide it.
    auto& text = tag.AddComponent<platform::Text>();
    tag.AddComponent<IndicatorNameNpcHunt>().text = &text;
    tag.SetActive(true);
    EXPECT_FALSE(text.Enabled());
    EXPECT_EQ(text.GetText(), "");
}

}  // namespace
