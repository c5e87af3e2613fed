// The player character: which action may start in which state, the animation events that do
// an action's work and end it, the rate of fire, the on-screen fire control, the equip cycle
// and the input actions.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "frontline/CharacterTestKit.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/sdk/Analytics.h"
#include "support/EngineFixture.h"

namespace {

using namespace character_test;
using platform::Time;

// One simulated frame at 60 per second. Timed checks below can land up to a frame late, so they
// leave some room around each event.
constexpr float kDt = 1.f / 60.f;

// Gives each test a player that has already lived through its first frame. Tests then change
// fields or call input handlers directly, and step time with fixed frames.
class CharacterTest : public testing_support::EngineFixture {
  protected:
    // The tweak is passed on to the loader, so its changes are in place before the first frame
    // reads the weapons and counts the grenades.
    Player Load(int weapons = 1, const std::function<void(Player&)>& tweak = {}) {
        Player p = LoadPlayer(engine(), weapons, tweak);
        Frames(1, kDt);  // first frame: layers looked up, grenades counted
        return p;
    }
    // Counts over the whole log, so a test with two rounds of firing sees a running total and not
    // the count of the last round.
    int FireEvents() {
        int n = 0;
        for (const auto& name : platform::sdk::Analytics::Service().EventNames())
            if (name == "BUTTON_FIRE") ++n;
        return n;
    }
};

// ---- Action rules ---------------------------------------------------------------------------

enum class Flag {
    none,
    holstered,
    holstering,
    meleeing,
    throwingGrenade,
    reloading,
    bolting,
    inspecting
};

// Writes the one field directly instead of starting the action, so no clip, event or second flag
// takes part in the rule being tested.
void Set(Character& c, Flag f) {
    switch (f) {
        case Flag::none:
            break;
        case Flag::holstered:
            c.holstered = true;
            break;
        case Flag::holstering:
            c.holstering = true;
            break;
        case Flag::meleeing:
            c.meleeing = true;
            break;
        case Flag::throwingGrenade:
            c.throwingGrenade = true;
            break;
        case Flag::reloading:
            c.reloading = true;
            break;
        case Flag::bolting:
            c.bolting = true;
            break;
        case Flag::inspecting:
            c.inspecting = true;
            break;
    }
}

// Copied from the rule table: true = the action may start with only this flag set.
struct RuleCase {
    const char* name;
    Flag flag;
    bool fire, reload, grenade, melee, inspect, change, aim;
};

// Columns follow the struct: fire, reload, grenade, melee, inspect, change, aim. Holstered and
// holstering differ in one place: the weapon may be changed once it is away, but not while the
// clip is still moving it. Bolting leaves aiming as the one permitted action.
const RuleCase kRuleCases[] = {
    {"nothing_set", Flag::none, true, true, true, true, true, true, true},
    {"holstered", Flag::holstered, false, true, false, false, false, true, false},
    {"holstering", Flag::holstering, false, true, false, false, false, false, false},
    {"meleeing", Flag::meleeing, false, false, false, false, false, false, false},
    {"throwing_grenade", Flag::throwingGrenade, false, false, false, false, false, false, false},
    // The weapon here cannot reload aimed, so reloading also refuses aiming.
    {"reloading", Flag::reloading, false, false, false, false, false, false, false},
    {"bolting", Flag::bolting, false, false, false, false, false, false, true},
    {"inspecting", Flag::inspecting, false, false, false, false, false, false, false},
};

class ActionRuleTest : public CharacterTest, public testing::WithParamInterface<RuleCase> {};

TEST_P(ActionRuleTest, each_flag_refuses_the_actions_its_rule_names) {
    Player p = Load(1, [](Player& p) {
        p.weapons[0]->canReloadAimed = false;
        p.weapons[0]->current = 5;  // not full: the reload rule's own condition stays out
    });
    Character& c = *p.character;
    Set(c, GetParam().flag);
    // The rules are asked right after the flag is set, with no frame between, so the character's
    // update cannot alter the state first.
    EXPECT_EQ(c.CanPlayAnimationFire(), GetParam().fire);
    EXPECT_EQ(c.CanPlayAnimationReload(), GetParam().reload);
    EXPECT_EQ(c.CanPlayAnimationGrenadeThrow(), GetParam().grenade);
    EXPECT_EQ(c.CanPlayAnimationMelee(), GetParam().melee);
    EXPECT_EQ(c.CanPlayAnimationInspect(), GetParam().inspect);
    EXPECT_EQ(c.CanChangeWeapon(), GetParam().change);
    EXPECT_EQ(c.CanAim(), GetParam().aim);
}

INSTANTIATE_TEST_SUITE_P(Rules, ActionRuleTest, testing::ValuesIn(kRuleCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CharacterTest, rules_with_a_further_condition) {
    Player p = Load();
    Character& c = *p.character;
    FakeWeapon& w = p.weapon();

    // A full weapon reloads only when it may reload when full.
    w.current = w.total;
    // Everything else permits the reload, so the answer depends on this switch alone.
    w.canReloadWhenFull = false;
    EXPECT_FALSE(c.CanPlayAnimationReload());
    w.canReloadWhenFull = true;
    EXPECT_TRUE(c.CanPlayAnimationReload());

    // No grenades left: no throw, unless grenades are unlimited.
    c.grenadeCount = 0;
    EXPECT_FALSE(c.CanPlayAnimationGrenadeThrow());
    // The count stays at zero, which shows that the unlimited switch overrides it and does not
    // refill it.
    c.grenadesUnlimited = true;
    EXPECT_TRUE(c.CanPlayAnimationGrenadeThrow());

    // Aiming goes on through a reload of a weapon that reloads aimed.
    c.reloading = true;
    // The opposite of the reloading row in the table, where the weapon cannot reload aimed and
    // aiming is refused.
    w.canReloadAimed = true;
    EXPECT_TRUE(c.CanAim());
}

// Each case changes one thing about a player who otherwise holds run and moves straight forward,
// and says whether he still runs.
struct RunCase {
    const char* name;
    std::function<void(Player&)> set;
    bool runs;
};

class RunRuleTest : public CharacterTest, public testing::WithParamInterface<RunCase> {};

TEST_P(RunRuleTest, running_follows_the_held_run_input_where_the_run_rule_allows) {
    Player p = Load();
    Character& c = *p.character;
    c.holdingButtonRun = true;
    c.axisMovement = {0, 1};
    GetParam().set(p);
    // Running is worked out in the frame update, so the field, the getter and the animator bool
    // are compared after one frame.
    Frames(1, kDt);
    EXPECT_EQ(c.running, GetParam().runs);
    EXPECT_EQ(c.IsRunning(), GetParam().runs);
    EXPECT_EQ(p.animator->GetBool("Running"), GetParam().runs);
}

// Sideways input as large as the forward input, (0.5, 0.5), still runs, while (1, 0.3) does not
// although it has a forward part. Holding fire stops the run only while the weapon has rounds.
const RunCase kRunCases[] = {
    {"forward", [](Player&) {}, true},
    {"forward_and_a_little_sideways",
     [](Player& p) {
         p.character->axisMovement = {0.5f, 0.5f};
     },
     true},
    {"without_the_run_input", [](Player& p) { p.character->holdingButtonRun = false; }, false},
    {"crouching", [](Player& p) { p.movement->crouching = true; }, false},
    {"aiming", [](Player& p) { p.character->holdingButtonAim = true; }, false},
    {"reloading", [](Player& p) { p.character->reloading = true; }, false},
    {"inspecting", [](Player& p) { p.character->inspecting = true; }, false},
    {"fire_held_with_rounds", [](Player& p) { p.character->holdingButtonFire = true; }, false},
    {"fire_held_when_empty",
     [](Player& p) {
         p.character->holdingButtonFire = true;
         p.weapon().current = 0;
     },
     true},
    {"backwards",
     [](Player& p) {
         p.character->axisMovement = {0, -1};
     },
     false},
    {"full_sideways_with_some_forward",
     [](Player& p) {
         p.character->axisMovement = {1, 0.3f};
     },
     false},
};

INSTANTIATE_TEST_SUITE_P(Run, RunRuleTest, testing::ValuesIn(kRunCases),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Animation-event endings ----------------------------------------------------------------

TEST_F(CharacterTest, reload_fills_the_magazine_at_its_event_and_ends_at_the_clips_end) {
    Player p = Load();
    Character& c = *p.character;
    FakeWeapon& w = p.weapon();
    // Neither full nor empty, so the plain Reload state is chosen and the fill is visible as a
    // change from 3.
    w.current = 3;
    c.PlayReload();
    EXPECT_TRUE(c.reloading);
    EXPECT_EQ(w.reloads, 1);
    EXPECT_TRUE(p.animator->GetBool("Reloading"));
    // State names are compared by hash, and no frame has passed: starting the reload switches the
    // action layer at once.
    EXPECT_EQ(p.animator->GetCurrentAnimatorStateInfo(c.layerActions).nameHash,
              platform::Animator::StringToHash("Reload"));
    EXPECT_FALSE(c.CanPlayAnimationFire());

    // The checks fall at 0.5, 0.7 and 1.0 of the clip. The fill event must therefore come between
    // the first two and the end event between the last two, which keeps the full magazine and the
    // end of the action apart.
    RunFor(0.5f * kReloadSeconds, kDt);
    EXPECT_EQ(w.current, 3) << "filled before the fill event";
    RunFor(0.2f * kReloadSeconds, kDt);
    EXPECT_EQ(w.current, w.total);
    EXPECT_TRUE(c.reloading) << "ended before the end event";
    EXPECT_FALSE(p.animator->GetBool("Reloading")) << "a full weapon stops the reload bool";
    RunFor(0.3f * kReloadSeconds, kDt);
    EXPECT_FALSE(c.reloading);
    EXPECT_TRUE(c.CanPlayAnimationFire());
}

TEST_F(CharacterTest, reload_state_follows_the_weapon) {
    struct Case {
        bool cycled;
        int rounds;
        const char* state;
    };
    // A cycled reload opens first. Otherwise the rounds decide: 4 left plays Reload, 0 left plays
    // Reload Empty. Each case loads a fresh player, so no reload is still running from the case
    // before.
    for (const Case& k :
         {Case{false, 4, "Reload"}, Case{false, 0, "Reload Empty"}, Case{true, 4, "Reload Open"}}) {
        SCOPED_TRACE(k.state);
        Player p = Load(1, [&](Player& p) {
            p.weapons[0]->cycledReload = k.cycled;
            p.weapons[0]->current = k.rounds;
        });
        p.character->PlayReload();
        EXPECT_EQ(p.animator->GetCurrentAnimatorStateInfo(p.character->layerActions).nameHash,
                  platform::Animator::StringToHash(k.state));
    }
}

// The three rounds arrive inside the call, with no frame or animation event in between. The total
// of 4 leaves room above them, so 3 is the amount added and not the magazine's limit.
TEST_F(CharacterTest, a_rocket_reload_adds_three_rounds_at_once) {
    Player p = Load(1, [](Player& p) {
        p.weapons[0]->state_Bullet = State_Bullet::rocket;
        p.weapons[0]->total = 4;
        p.weapons[0]->current = 0;
    });
    p.character->PlayReload();
    EXPECT_EQ(p.weapon().current, 3);
}

TEST_F(CharacterTest, holster_input_toggles_and_the_holster_clip_ends_it) {
    Player p = Load();
    Character& c = *p.character;
    platform::InputAction& holster = *platform::Input::Actions().FindAction("Player/Holster");
    // The action gets a key here so that the test can drive it through injected input like a real
    // press.
    holster.AddBinding(platform::InputBinding::Key(platform::KeyCode::H));

    platform::Input::InjectKey(platform::KeyCode::H, true);
    Frames(1, kDt);
    // The key is let go so that the next frames see it up; without that, the later press would be
    // no new press and would not toggle.
    platform::Input::InjectKey(platform::KeyCode::H, false);
    EXPECT_TRUE(c.holstered);
    EXPECT_TRUE(c.holstering);
    EXPECT_TRUE(p.animator->GetBool("Holstered"));
    EXPECT_FALSE(c.CanPlayAnimationFire());
    // Only the end of the clip clears holstering. The wait is a little longer than the clip, so
    // its last event has surely come.
    RunFor(kHolsterSeconds + 0.1f, kDt);
    EXPECT_FALSE(c.holstering);
    EXPECT_TRUE(c.holstered);

    // A second press takes the weapon out again.
    platform::Input::InjectKey(platform::KeyCode::H, true);
    Frames(1, kDt);
    platform::Input::InjectKey(platform::KeyCode::H, false);
    // The target state flips at once on the press, while holstering stays set until the clip ends,
    // and firing is refused for that whole time.
    EXPECT_FALSE(c.holstered);
    EXPECT_TRUE(c.holstering);
    RunFor(kHolsterSeconds + 0.1f, kDt);
    EXPECT_FALSE(c.holstering);
    EXPECT_TRUE(c.CanPlayAnimationFire());
}

TEST_F(CharacterTest, equipping_holsters_waits_for_the_clip_then_unholsters_the_new_weapon) {
    Player p = Load(3);
    Character& c = *p.character;
    // Asks for slot 2 while slot 0 is in hand. The swap is a routine: put the weapon away, wait
    // for the clip's end, equip, then take out the new weapon.
    c.OnInvetoryIndex(2);
    EXPECT_TRUE(c.holstered);
    EXPECT_EQ(p.inventory->equipped, 0) << "equipped before the holster clip ended";
    RunFor(0.5f * kHolsterSeconds, kDt);
    EXPECT_EQ(p.inventory->equipped, 0);
    // The two waits add up to the whole clip plus 0.1 s, enough for the routine to go on after the
    // end event. The new weapon's own clip is still playing then, which the Unholster check relies
    // on.
    RunFor(0.5f * kHolsterSeconds + 0.1f, kDt);
    EXPECT_EQ(p.inventory->equipped, 2);
    EXPECT_FALSE(c.holstered);
    EXPECT_EQ(c.equippedWeapon.Get(), p.weapons[2]);
    EXPECT_EQ(p.animator->GetCurrentAnimatorStateInfo(c.layerHolster).nameHash,
              platform::Animator::StringToHash("Unholster"));
}

TEST_F(CharacterTest, equipping_while_paused_happens_at_once) {
    Player p = Load(3, [](Player& p) { p.weapons[1]->controller = nullptr; });
    // At time scale 0 the holster clip makes no progress, so a swap that waited for its end would
    // never finish.
    Time::SetTimeScale(0);
    p.character->OnInvetoryIndex(1);
    EXPECT_EQ(p.inventory->equipped, 1);
    EXPECT_EQ(p.character->equippedWeapon.Get(), p.weapons[1]);
    EXPECT_NE(p.animator->Controller(), nullptr) << "a weapon without controller cleared the arms'";
    EXPECT_FALSE(p.character->holstered);
    // The time scale is global and not part of the player, so it is put back to normal.
    Time::SetTimeScale(1);
}

TEST_F(CharacterTest, next_and_previous_weapon_inputs_wrap_and_skip_the_equipped_slot) {
    Player p = Load(3);
    Character& c = *p.character;
    platform::InputAction& next = *platform::Input::Actions().FindAction("Player/Inventory Next");
    // One binding serves both directions: the sign of the wheel's movement chooses between the
    // next and the previous slot.
    next.AddBinding(platform::InputBinding::MouseScrollBinding());
    // The first frame reads the wheel and starts the swap, and the following run lets the holster
    // clip finish; a second scroll before that would be refused because the weapon is still being
    // put away.
    auto scroll = [&](float y) {
        platform::Input::InjectMouseScroll({0, y});
        Frames(1, kDt);
        RunFor(kHolsterSeconds + 0.1f, kDt);
    };
    scroll(-1);  // previous from slot 0: the last slot
    EXPECT_EQ(p.inventory->equipped, 2);
    scroll(1);  // next from the last slot: slot 0
    EXPECT_EQ(p.inventory->equipped, 0);
    EXPECT_FALSE(c.holstering);
}

TEST_F(CharacterTest, grenade_is_thrown_at_its_event_in_front_of_the_camera) {
    Player p = Load();
    Character& c = *p.character;
    ASSERT_EQ(c.grenadeCount, 10);
    // Moves the camera away from its starting place, so the grenade can match the expected point
    // only if the throw uses the camera's current position.
    p.camera->GetTransform().SetPosition({2, 1.6f, 3});
    // The handler is called as the input system would call it on a completed press; the callback
    // carries no action, only the phase.
    c.OnTryThrowGrenade({nullptr, platform::InputActionPhase::Performed, 0});
    EXPECT_TRUE(c.throwingGrenade);
    EXPECT_FALSE(c.CanPlayAnimationGrenadeThrow());
    // The checks at 0.4 and 0.6 of the clip enclose the throw event. Until it comes, the count is
    // still 10 and no copy exists, so an interrupted throw costs nothing.
    RunFor(0.4f * kActionSeconds, kDt);
    EXPECT_EQ(c.grenadeCount, 10);
    EXPECT_EQ(engine().ActiveScene().Find("Grenade(Clone)"), nullptr);
    RunFor(0.2f * kActionSeconds, kDt);
    EXPECT_EQ(c.grenadeCount, 9);
    platform::Entity* grenade = engine().ActiveScene().Find("Grenade(Clone)");
    ASSERT_NE(grenade, nullptr);
    // The spawn point lies the spawn offset ahead of the camera along its view direction.
    const platform::Vector3 expected =
        platform::Vector3(2, 1.6f, 3) + p.camera->GetTransform().Forward() * c.grenadeSpawnOffset;
    EXPECT_NEAR(glm::distance(grenade->GetTransform().Position(), expected), 0, 1e-4f);
    // Brings the total to 1.1 clip lengths, past the end event that frees the character for other
    // actions.
    RunFor(0.5f * kActionSeconds, kDt);
    EXPECT_FALSE(c.throwingGrenade);
}

TEST_F(CharacterTest, without_a_grenade_template_a_throw_consumes_nothing) {
    // The template is emptied, not the count, so the action is allowed to start and plays to its
    // end.
    Player p = Load(1, [](Player& p) { p.character->grenadePrefab = {}; });
    p.character->OnTryThrowGrenade({nullptr, platform::InputActionPhase::Performed, 0});
    RunFor(kActionSeconds + 0.1f, kDt);
    EXPECT_EQ(p.character->grenadeCount, 10);
    EXPECT_FALSE(p.character->throwingGrenade);
}

TEST_F(CharacterTest, knife_is_shown_by_its_events_and_the_attack_ends_with_the_clip) {
    Player p = Load();
    Character& c = *p.character;
    EXPECT_FALSE(p.knife->ActiveSelf()) << "hidden on the first frame";
    c.OnTryMelee({nullptr, platform::InputActionPhase::Performed, 0});
    EXPECT_TRUE(c.meleeing);
    // Halfway through the clip the knife has been shown and not yet hidden. At 0.95 of it both the
    // hiding event and the end of the attack have come.
    RunFor(0.5f * kActionSeconds, kDt);
    EXPECT_TRUE(p.knife->ActiveSelf());
    RunFor(0.45f * kActionSeconds, kDt);
    EXPECT_FALSE(p.knife->ActiveSelf());
    EXPECT_FALSE(c.meleeing);
}

TEST_F(CharacterTest, inspect_ends_with_its_clip) {
    Player p = Load();
    Character& c = *p.character;
    c.OnTryInspect({nullptr, platform::InputActionPhase::Performed, 0});
    EXPECT_TRUE(c.inspecting);
    // Still inspecting at 0.8 of the clip and done at 1.0, so the flag is cleared by the clip's
    // end and not by a frame soon after the start.
    RunFor(0.8f * kActionSeconds, kDt);
    EXPECT_TRUE(c.inspecting);
    RunFor(0.2f * kActionSeconds, kDt);
    EXPECT_FALSE(c.inspecting);
}

TEST_F(CharacterTest, bolt_action_shot_with_rounds_left_bolts_until_the_bolt_event) {
    Player p = Load(1, [](Player& p) { p.weapons[0]->boltAction = true; });
    Character& c = *p.character;
    // The fixture's weapon has rounds left after this shot, which is the condition for the bolt to
    // be worked.
    c.IsShot(true);
    EXPECT_TRUE(c.bolting);
    EXPECT_TRUE(p.animator->GetBool("Bolt Action"));
    EXPECT_FALSE(c.CanPlayAnimationFire());
    // Called by hand in place of the animation event. No frames run in this test, so nothing else
    // could have cleared the flag.
    c.AnimationEndedBolt();
    EXPECT_FALSE(c.bolting);
    EXPECT_FALSE(p.animator->GetBool("Bolt Action"));
}

TEST_F(CharacterTest, weapon_events_reach_the_equipped_weapon) {
    Player p = Load();
    CharacterAnimationEventHandler& h =
        *p.animator->GetEntity().GetComponent<CharacterAnimationEventHandler>();
    // Builds an event as a clip would carry it: the function name picks the handler and the
    // integer is its argument.
    auto event = [](const char* name, int argument) {
        platform::AnimationEvent e;
        e.functionName = name;
        e.intParameter = argument;
        return e;
    };
    p.weapon().current = 2;
    h.OnAnimationEvent(event("OnEjectCasing", 0));
    h.OnAnimationEvent(event("OnSlideBack", 1));
    // A non-zero argument is the number of rounds to add: 2 + 3 = 5. The slide event's integer
    // reaches the weapon unchanged.
    h.OnAnimationEvent(event("OnAmmunitionFill", 3));
    EXPECT_EQ(p.weapon().current, 5);
    EXPECT_EQ(p.weapon().casings, 1);
    EXPECT_EQ(p.weapon().slideBacks, std::vector<std::int32_t>{1});
}

// ---- Firing ---------------------------------------------------------------------------------

TEST_F(CharacterTest, automatic_fire_held_keeps_to_the_rate) {
    Player p = Load(1, [](Player& p) {
        p.weapons[0]->automatic = true;
        // 60 s / 600 rounds gives 0.1 s between shots, which is six frames of kDt.
        p.weapons[0]->rate = 600;  // one shot per 0.1 s
        p.weapons[0]->total = p.weapons[0]->current = 100;
    });
    p.character->IsShot(true);
    RunFor(1.f, kDt);
    p.character->IsShot(false);
    const std::vector<float>& t = p.weapon().shotTimes;
    // When a shot slips to the seventh frame, the gap is about 0.117 s and one second still holds
    // more than 8 shots. This also keeps the loop below from passing on an empty list.
    ASSERT_GE(t.size(), 8u);
    // Each gap must be at least the interval and at most one frame more, since a shot can only
    // happen on a frame. The small tolerances absorb float rounding.
    for (std::size_t i = 1; i < t.size(); ++i) {
        EXPECT_GT(t[i] - t[i - 1], 0.1f - 1e-6f) << "shot " << i;
        EXPECT_LT(t[i] - t[i - 1], 0.1f + kDt + 1e-4f) << "shot " << i << " came late";
    }
    EXPECT_EQ(p.character->shotsFired, static_cast<int>(t.size()));
}

TEST_F(CharacterTest, semi_automatic_fires_once_per_press_and_only_when_the_rate_allows) {
    Player p = Load(1, [](Player& p) { p.weapons[0]->rate = 60; });  // one a second
    Character& c = *p.character;
    c.IsShot(true);
    // Holding for half a second adds no shot; the interval has not passed, and the weapon is not
    // automatic.
    RunFor(0.5f, kDt);
    c.IsShot(false);
    EXPECT_EQ(p.weapon().shotTimes.size(), 1u) << "holding fired again";
    c.IsShot(true);  // 0.5 s later: too soon
    c.IsShot(false);
    EXPECT_EQ(p.weapon().shotTimes.size(), 1u);
    // Now 1.1 s since the first shot, past the one-second interval. The refused press in between
    // did not restart the wait, or this shot would come too early.
    RunFor(0.6f, kDt);
    c.IsShot(true);
    EXPECT_EQ(p.weapon().shotTimes.size(), 2u);
}

TEST_F(CharacterTest, every_fire_control_call_is_reported_and_an_empty_weapon_clicks) {
    Player p = Load(1, [](Player& p) { p.weapons[0]->current = 0; });
    Character& c = *p.character;
    c.IsShot(true);
    c.IsShot(false);
    // Press and release are both reported, so one tap counts as two events, whether or not a round
    // was fired.
    EXPECT_EQ(FireEvents(), 2);
    EXPECT_EQ(p.audio->plays, 2) << "one click at the press, one at the release";
    EXPECT_TRUE(p.weapon().shotTimes.empty());

    p.weapon().current = 5;
    c.IsShot(true);
    c.IsShot(false);
    EXPECT_EQ(FireEvents(), 4);
    // With rounds in the weapon the click count stays at 2, while the reported events go on
    // rising.
    EXPECT_EQ(p.audio->plays, 2);
}

TEST_F(CharacterTest, an_empty_automatic_clicks_every_held_frame_and_counts_no_shots) {
    Player p = Load(1, [](Player& p) {
        p.weapons[0]->automatic = true;
        p.weapons[0]->current = 0;
    });
    Character& c = *p.character;
    // The press clicks at once, before any frame has run. Then five held frames add five clicks
    // and the release one more: 1 + 5 + 1 = 7.
    c.IsShot(true);
    EXPECT_EQ(p.audio->plays, 1);
    Frames(5, kDt);
    EXPECT_EQ(p.audio->plays, 6);
    c.IsShot(false);
    EXPECT_EQ(p.audio->plays, 7);
    // Clicks do not count as shots, so the counter that follows a burst stays at zero.
    EXPECT_EQ(c.shotsFired, 0);
}

TEST_F(CharacterTest, a_pause_lets_go_of_the_fire_control) {
    Player p = Load(1, [](Player& p) { p.weapons[0]->automatic = true; });
    p.character->IsShot(true);
    Time::SetTimeScale(0);
    // The paused frame is what clears the held state; setting the time scale alone changes nothing
    // on the character.
    Frames(1, kDt);
    EXPECT_FALSE(p.character->isfire);
    Time::SetTimeScale(1);
    // Taken after the pause, so rounds fired by the press itself do not disturb the comparison. No
    // new press follows, and the weapon must stay quiet although the button was never released.
    const auto shots = p.weapon().shotTimes.size();
    Frames(20, kDt);
    EXPECT_EQ(p.weapon().shotTimes.size(), shots);
}

TEST_F(CharacterTest, the_last_round_starts_an_automatic_reload_after_the_weapons_delay) {
    Player p = Load(1, [](Player& p) {
        p.weapons[0]->current = 1;
        p.weapons[0]->reloadOnEmpty = true;
        p.weapons[0]->reloadOnEmptyDelay = 0.25f;
    });
    p.character->IsShot(true);
    // Released at once, so the delayed reload cannot depend on the fire control being held.
    p.character->IsShot(false);
    // The checks at 0.2 s and 0.3 s lie on either side of the 0.25 s delay.
    RunFor(0.2f, kDt);
    EXPECT_FALSE(p.character->reloading);
    RunFor(0.1f, kDt);
    EXPECT_TRUE(p.character->reloading);
    EXPECT_EQ(p.weapon().reloads, 1);
}

TEST_F(CharacterTest, aiming_narrows_the_spread_and_the_scope_hears_each_change_once) {
    Player p = Load();
    Character& c = *p.character;
    c.holdingButtonAim = true;
    Frames(3, kDt);
    EXPECT_TRUE(c.aiming);
    // Three frames with the button held give one call: the scope is told when aiming changes, not
    // on every frame.
    EXPECT_EQ(p.scope->aims, 1);
    c.IsShot(true);
    ASSERT_EQ(p.weapon().spreads.size(), 1u);
    // The multiplier is read from the scope while aiming, so the shot's spread is exactly the
    // scope's value.
    EXPECT_FLOAT_EQ(p.weapon().spreads[0], p.scope->GetMultiplierSpread());
    c.inspecting = true;  // the aim rule refuses: aiming falls although the button is held
    Frames(2, kDt);
    EXPECT_FALSE(c.aiming);
    EXPECT_EQ(p.scope->aimStops, 1);
}

// ---- Input actions --------------------------------------------------------------------------

// The player's entity is inactive while it is dead: the controls reach it again only when it
// comes back, and nothing held before its death keeps it going after.
TEST_F(CharacterTest, input_waits_while_the_player_is_inactive_and_movement_starts_from_rest) {
    Player p = Load(3);
    Character& c = *p.character;
    platform::InputActionAsset& actions = platform::Input::Actions();
    actions.FindAction("Player/Inventory Next")
        ->AddBinding(platform::InputBinding::MouseScrollBinding());
    actions.FindAction("Player/Move")->AddBinding(platform::InputBinding::WASD());
    platform::Input::InjectKey(platform::KeyCode::W, true);
    Frames(1, kDt);
    // Stops the test if the movement never arrived, since the zero expected at the end would then
    // prove nothing.
    ASSERT_GT(c.GetInputMovement().y, 0.f);

    c.GetEntity().SetActive(false);
    platform::Input::InjectMouseScroll({0, 1});  // no routine may start on the inactive player
    Frames(1, kDt);
    c.OnInvetoryIndex(2);  // as the wheel of the gun modes and the slot buttons ask
    Frames(1, kDt);
    // The key goes up while the character cannot hear it. A movement value kept from before would
    // therefore never be cancelled and would carry on after the return.
    platform::Input::InjectKey(platform::KeyCode::W, false);
    Frames(1, kDt);
    c.GetEntity().SetActive(true);
    // Runs longer than a holster clip, so a swap asked for during the inactive time and merely
    // postponed would have been carried out by now.
    RunFor(kHolsterSeconds + 0.1f, kDt);
    EXPECT_EQ(p.inventory->equipped, 0);
    EXPECT_EQ(c.GetInputMovement(), platform::Vector2(0));
}

TEST_F(CharacterTest, input_actions_drive_the_character_until_the_cursor_is_unlocked) {
    Player p = Load(1, [](Player& p) { p.weapons[0]->current = 2; });
    Character& c = *p.character;
    platform::InputActionAsset& actions = platform::Input::Actions();
    actions.FindAction("Player/Reload")
        ->AddBinding(platform::InputBinding::Key(platform::KeyCode::R));
    actions.FindAction("Player/Jump")
        ->AddBinding(platform::InputBinding::Key(platform::KeyCode::Space));
    actions.FindAction("Player/Lock Cursor")
        ->AddBinding(platform::InputBinding::Key(platform::KeyCode::Escape));
    // One frame with the key down and one with it up, so every tap is a complete press and two
    // taps in a row are told apart.
    auto tap = [&](platform::KeyCode k) {
        platform::Input::InjectKey(k, true);
        Frames(1, kDt);
        platform::Input::InjectKey(k, false);
        Frames(1, kDt);
    };
    EXPECT_TRUE(c.cursorLocked);
    EXPECT_FALSE(platform::Input::CursorVisible());

    // The same key works as a switch: the first tap frees the cursor and the second, further down,
    // locks it again. The cursor is visible exactly while it is unlocked.
    tap(platform::KeyCode::Escape);
    EXPECT_FALSE(c.cursorLocked);
    EXPECT_TRUE(platform::Input::CursorVisible());
    tap(platform::KeyCode::R);
    tap(platform::KeyCode::Space);
    // The weapon holds 2 rounds, so the reload is not refused for being full; the unlocked cursor
    // is the reason.
    EXPECT_FALSE(c.reloading);
    EXPECT_EQ(p.movement->jumps, 0);
    c.OnInvetoryIndex(0);
    // The one entry is the equip made when the player was loaded, so the request added none.
    EXPECT_TRUE(p.inventory->equips.size() == 1u) << "equipped while input is refused";

    tap(platform::KeyCode::Escape);
    tap(platform::KeyCode::R);
    tap(platform::KeyCode::Space);
    // The same two taps now work, which shows that the bindings were good and that the earlier
    // taps were dropped, not queued: there is one jump, not two.
    EXPECT_TRUE(c.reloading);
    EXPECT_EQ(p.movement->jumps, 1);
}

TEST_F(CharacterTest, run_input_is_held_or_toggled) {
    Player p = Load();
    Character& c = *p.character;
    using Phase = platform::InputActionPhase;
    // In hold mode the run flag lasts from the press to the cancel that comes with the release.
    c.OnTryRun({nullptr, Phase::Started, 0});
    c.OnTryRun({nullptr, Phase::Performed, 0});
    EXPECT_TRUE(c.holdingButtonRun);
    c.OnTryRun({nullptr, Phase::Canceled, 0});
    EXPECT_FALSE(c.holdingButtonRun);

    // In toggle mode only Performed flips the flag. Started and Canceled leave it alone, so a full
    // press turns running on and the next Performed turns it off.
    c.holdToRun = false;
    c.OnTryRun({nullptr, Phase::Started, 0});
    c.OnTryRun({nullptr, Phase::Performed, 0});
    c.OnTryRun({nullptr, Phase::Canceled, 0});
    EXPECT_TRUE(c.holdingButtonRun) << "a toggle stays on after the release";
    c.OnTryRun({nullptr, Phase::Performed, 0});
    EXPECT_FALSE(c.holdingButtonRun);
}

TEST_F(CharacterTest, reload_field_of_view_follows_aim_and_run_weights) {
    Player p = Load(1, [](Player& p) { p.weapons[0]->current = 2; });
    Character& c = *p.character;
    // The weights are set by hand and the reload starts with no frame between, because the frame
    // update would ease them towards the real aiming and running state.
    c.aimingAlpha = 1;
    c.runningAlpha = 0;
    c.PlayReload();
    // Full aim and no run gives 100 x 0.9 = 90, and the camera has it as soon as the reload
    // starts.
    EXPECT_NEAR(p.camera->FieldOfView(), 100.f * 0.9f, 1e-3f);
}

}  // namespace
