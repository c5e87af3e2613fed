// The hunt played as a nextbot on the real map: what the player sees and holds, five enemies
// run down with the movement keys, and the ad popup's offer of another face with ads off, on,
// and with no ad to show.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "LivePoolNpcs.h"
#include "ScenarioFixture.h"
#include "audio/ModSfxGame.h"
#include "modes/HuntNpcMod.h"
#include "modes/Hunt_Popup_Ads.h"
#include "modes/IndicatorNameNpcHunt.h"
#include "npc/NPC_Charater_Control.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Entity.h"
#include "platform/core/Scene.h"
#include "platform/core/Settings.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"
#include "platform/input/InputAction.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "services/ManagerAds.h"
#include "spawn/PoolingManager.h"

namespace {

using namespace platform;

// Opens the hunt map and plays it through the movement keys. Open must run before the other
// helpers, since NearestEnemy measures from mod_.
class HuntPlayerScenario : public scenarios::ScenarioFixture {
  protected:
    void Open() {
        ASSERT_NO_FATAL_FAILURE(OpenMap("Game_5"));
        Frames(1);
        mod_ = Find("Nextbot Body").GetComponent<HuntNpcMod>();
        ASSERT_TRUE(mod_);
    }
    /// The live enemy nearest the player, or none.
    Entity* NearestEnemy() {
        // A linear search over the live NPCs of the pool. The strict comparison keeps the first of
        // two equally near enemies, and with nobody alive the result is null, which the caller has
        // to test.
        Entity* best = nullptr;
        float bestDistance = std::numeric_limits<float>::max();
        const Vector3 me = mod_->GetTransform().Position();
        for (NPC_Charater_Control* npc : scenarios::LiveNpcs(PoolingManager::ins->dataPoolings)) {
            const float d = math::Distance(me, npc->GetTransform().Position());
            if (d < bestDistance) bestDistance = d, best = &npc->GetEntity();
        }
        return best;
    }
    int LiveEnemies() { return int(scenarios::LiveNpcs(PoolingManager::ins->dataPoolings).size()); }
    /// Holds exactly the keys given, letting go of the other movement keys.
    void Hold(const std::set<KeyCode>& keys) {
        // Injects only the changes: going from W to W and D sends a single press of D, and an
        // empty set releases whatever is held.
        for (KeyCode k : {KeyCode::W, KeyCode::A, KeyCode::S, KeyCode::D}) {
            const bool down = keys.count(k) > 0;
            if (down != (held_.count(k) > 0)) Input::InjectKey(k, down);
        }
        // Has to mirror what was injected, as the next call works out its presses and releases
        // from it.
        held_ = keys;
    }
    /// The movement keys that lead the player towards target, as a player would press them
    /// looking straight ahead.
    std::set<KeyCode> KeysTowards(const Vector3& target) {
        const Transform& player = Find("Player").GetTransform();
        // The height difference is dropped, so an enemy on a step or slope does not affect the
        // choice of keys.
        Vector3 to = target - player.Position();
        to.y = 0;
        const Vector3 ahead = player.Forward(), right = player.Right();
        // Splits the way to the target into a part ahead and a part to the right, in the player's
        // own axes.
        const float f = math::Dot(to, ahead), r = math::Dot(to, right);
        const float len = std::hypot(f, r);
        std::set<KeyCode> keys;
        // Practically on top of the target there is no direction to choose, so no key is held.
        if (len < 1e-3f) return keys;
        // The threshold 0.38 is about the sine of 22 degrees, which gives eight directions. A
        // target 30 degrees to the right has 0.87 ahead and 0.5 right, so W and D; at 10 degrees
        // the right part is 0.17, so W alone.
        if (f > 0.38f * len) keys.insert(KeyCode::W);
        if (f < -0.38f * len) keys.insert(KeyCode::S);
        if (r > 0.38f * len) keys.insert(KeyCode::D);
        if (r < -0.38f * len) keys.insert(KeyCode::A);
        return keys;
    }
    /// Names of the kill calls sounding now.
    std::vector<std::string> KillCalls() {
        std::vector<std::string> out;
        if (auto* pool = engine().PersistentScene().Find("Sound Cue Pool"))
            for (auto* s : pool->GetComponentsInChildren<AudioSource>())
                if (s->IsPlaying() && s->Clip() && s->Clip()->Name().rfind("kill_", 0) == 0)
                    out.push_back(s->Clip()->Name());
        return out;
    }
    int Count(const std::string& event) {
        const auto events = AnalyticsEvents();
        return int(std::count(events.begin(), events.end(), event));
    }

    // Set by Open and owned by the hunt map's scene, so it is of no use once a test opens another
    // map.
    HuntNpcMod* mod_ = nullptr;
    // The movement keys now injected as down, kept in step by Hold.
    std::set<KeyCode> held_;
};

// Checks the nextbot's look and sound, the controls left on the screen, the keys that must do
// nothing, the enemies' tags, and last that another map gets the weapon actions back.
TEST_F(HuntPlayerScenario, ThePlayerIsANextbotWithOnlyTheJoystickAndTheLookPanel) {
    ASSERT_NO_FATAL_FAILURE(Open());
    // The face: one of the player's own, over the ground, in front of the raised camera.
    const auto* face =
        Find("Nextbot").GetTransform().Find("Face")->GetEntity().GetComponent<SpriteRenderer>();
    ASSERT_TRUE(face && face->sprite);
    EXPECT_EQ(face->sprite, mod_->sprites[std::size_t(mod_->index_nextbot)]);
    EXPECT_GE(mod_->sprites.size(), 2u);
    for (const auto& s : mod_->sprites)
        EXPECT_EQ(s->name.rfind("npc/face/hunt_player_", 0), 0u) << "a face of the player's own";
    const Transform& eye = Find("Main Camera").GetTransform();
    const Vector3 facePos = Find("Nextbot").GetTransform().Position();
    EXPECT_GT(eye.Position().y, facePos.y + 2.f) << "the view looks down on the face";
    // The dot product is the distance along the view direction, so the face must be more than 4
    // units ahead and not merely far away.
    EXPECT_GT(math::Dot(facePos - eye.Position(), eye.Forward()), 4.f) << "the face is ahead";
    EXPECT_FALSE(Find("Depth Camera").GetComponent<Camera>()->Enabled()) << "no arms drawn";
    ASSERT_TRUE(mod_->audioSource->Clip());
    EXPECT_EQ(mod_->audioSource->Clip()->Name().rfind("hunt_chase_", 0), 0u);
    EXPECT_TRUE(mod_->audioSource->IsPlaying());
    EXPECT_EQ(mod_->text->GetText(), "KILL 0");
    EXPECT_TRUE(mod_->text->GetEntity().ActiveInHierarchy());

    EXPECT_TRUE(Shown("Movement Joystick"));
    EXPECT_TRUE(Shown("Look Panel"));
    const std::vector<std::string> hidden = {
        "Fire Button",        "Jump Button",        "Crouch Button",     "Jetpack Button",
        "Spawn Gun Button",   "Default Gun Button", "Tool Gun Button",   "Gun Controls",
        "Spawn Gun Controls", "Tool Gun Controls",  "Spawn Menu Button", "Fight Button",
        "Switch_Gun_Box 1"};
    // Run twice, before and after the gun keys; the text tells which of the two runs failed.
    auto expectHidden = [&](const char* when) {
        for (const std::string& name : hidden) EXPECT_FALSE(Shown(name)) << name << " " << when;
    };
    expectHidden("at the start");
    // The gun-mode keys and the fire key do nothing for a nextbot.
    for (KeyCode key : {KeyCode::Alpha1, KeyCode::Alpha2, KeyCode::Alpha3, KeyCode::Space})
        Key(key);
    RunFor(3.f);
    expectHidden("after the gun keys and three seconds of play");

    // Every enemy carries a tag with an icon and a name.
    const std::regex tag(R"(<voffset=0\.3em><sprite index=(\d+)><voffset=0em>\w+)");
    // Counted so that an empty pool cannot pass by skipping the loop: exactly 8 tags are expected.
    int tags = 0;
    for (const auto& e : PoolingManager::ins->npcpool) {
        const auto* indicator = e->GetComponentInChildren<IndicatorNameNpcHunt>();
        ASSERT_TRUE(indicator) << e->Name();
        EXPECT_TRUE(std::regex_match(indicator->text->GetText(), tag))
            << indicator->text->GetText();
        EXPECT_TRUE(indicator->text->Enabled());
        ++tags;
    }
    EXPECT_EQ(tags, 8);

    // A jump does not lift the nextbot; the weapon's keys are off only while the hunt runs.
    const float feet = Find("Player").GetTransform().Position().y;
    Key(KeyCode::Space);
    // Looks while a jump would still show: an ordinary one would have the feet off the ground by
    // now.
    RunFor(0.3f);
    EXPECT_NEAR(Find("Player").GetTransform().Position().y, feet, 0.05f);
    for (const char* action : {"Player/Fire", "Player/Jump", "Player/Reload"}) {
        // Asserted first because the next line dereferences the action.
        ASSERT_TRUE(Input::Actions().FindAction(action)) << action;
        EXPECT_FALSE(Input::Actions().FindAction(action)->Enabled()) << action;
    }
    // The input actions are reached through one shared set, so a hunt that left them disabled
    // would take fire, jump and reload away from the next map too.
    ASSERT_NO_FATAL_FAILURE(OpenMap("Game_1"));
    Frames(1);
    for (const char* action : {"Player/Fire", "Player/Jump", "Player/Reload"})
        EXPECT_TRUE(Input::Actions().FindAction(action)->Enabled()) << action << " in Game_1";
}

// Plays until five kills or the frame limit, noting the time and the call of each kill, then works
// out the streak from the times and compares the calls with it.
TEST_F(HuntPlayerScenario, FiveEnemiesRunDownWithTheMovementKeysCountAndCallTheStreak) {
    ASSERT_NO_FATAL_FAILURE(Open());
    const Quaternion faceAtStart = mod_->nextbox_rot->LocalRotation();
    std::vector<std::string> calls;
    std::vector<float> killTimes;
    int counted = 0;
    bool turned = false;
    // 120 times 60 frames is two minutes at 60 frames a second; the loop ends early at the fifth
    // kill.
    for (int frame = 0; frame < 120 * 60 && mod_->kill < 5; ++frame) {
        // Steers anew every sixth frame. With no enemy alive the keys held before stay down.
        if (frame % 6 == 0)
            if (Entity* prey = NearestEnemy()) Hold(KeysTowards(prey->GetTransform().Position()));
        Frames(1);
        // Latched with |=, as the face may have turned back by the end.
        turned |= math::Angle(faceAtStart, mod_->nextbox_rot->LocalRotation()) > 20.f;
        // Looked at after each single frame, so the time and the call belong to the frame in which
        // the count rose.
        if (mod_->kill != counted) {
            ASSERT_EQ(mod_->kill, counted + 1) << "one kill at a time";
            counted = mod_->kill;
            killTimes.push_back(Time::GameTime());
            const auto now = KillCalls();
            // A silent kill is stored as an empty string, which matches none of the expected names
            // and fails below.
            calls.push_back(now.empty() ? "" : now.back());
            EXPECT_EQ(mod_->text->GetText(), "KILL " + std::to_string(counted));
        }
    }
    // Lets go of the keys, so the player no longer runs at enemies during the closing check.
    Hold({});
    ASSERT_EQ(mod_->kill, 5) << "five enemies run down within two minutes";
    EXPECT_TRUE(turned) << "the face turned with the steering";
    EXPECT_EQ(Count("HUNT_KILL_5"), 1);
    EXPECT_GE(LiveEnemies(), 8) << "each kill brought a replacement";

    // The calls follow the streak windows: 4 s after the first and second kill, 6 s after
    // the third and fourth.
    const std::vector<std::string> names = {"kill_rampage", "kill_double", "kill_triple",
                                            "kill_godlike", "kill_unstopable"};
    int streak = 0;
    for (std::size_t i = 0; i < killTimes.size(); ++i) {
        // The window depends on the streak before this kill. With kills at 10, 13 and 18 seconds
        // the second comes after 3, within 4, and makes a streak of 2; the third comes after 5,
        // beyond 4, and starts again at 1.
        const float window = streak <= 2 ? 4.f : streak <= 4 ? 6.f : 5.f;
        streak = (i > 0 && killTimes[i] - killTimes[i - 1] <= window) ? streak + 1 : 1;
        // Streak 1 picks the first name, and 5 or more would stay on the last. Only the start of
        // the clip's name is compared.
        EXPECT_EQ(calls[i].rfind(names[std::size_t(std::min(streak, 5) - 1)], 0), 0u)
            << "kill " << i + 1 << " called " << calls[i];
    }
    // Once no enemy is touched the count stays.
    RunFor(2.f);
    EXPECT_EQ(mod_->kill, 5);
    // The event belongs to reaching five, so standing at five must not send it again.
    EXPECT_EQ(Count("HUNT_KILL_5"), 1);
}

// ---- The offer popup -------------------------------------------------------------------------

struct OfferCase {
    const char* name;
    // Copied to ManagerAds once the map is open; when false the offer is granted without an ad.
    bool adsOn;
    float rewardedFill;  ///< the chance a rewarded ad loads
    bool becomes;        ///< the player ends up with the offered face
    bool notAvailable;   ///< the "no video" popup comes up
};
// GoogleTest finds this by the argument's type and prints the case's name instead of its raw
// bytes.
void PrintTo(const OfferCase& c, std::ostream* os) {
    *os << c.name;
}

class OfferScenario : public HuntPlayerScenario, public testing::WithParamInterface<OfferCase> {};

// Opens the offer, taps Watch and follows one of two outcomes: the player takes the offered face
// and the game runs on, or the "no video" popup comes up and the face stays.
TEST_P(OfferScenario, TheWatchButtonMakesThePlayerTheOfferedNextbot) {
    const OfferCase& c = GetParam();
    // The three ad settings are written before the map opens, so they hold from the first ad
    // request. With a length of 1 second and automatic closing, a watched ad ends without a tap.
    Settings::Current().SetFloat("services.ads.rewarded.fill", c.rewardedFill);
    Settings::Current().SetFloat("services.ads.rewarded.length", 1);
    Settings::Current().SetBool("services.ads.autoClose", true);
    ASSERT_NO_FATAL_FAILURE(Open());
    RunFor(3.f);  // the rewarded ad has had time to load
    ManagerAds::ins->isAds = c.adsOn;
    auto& offer = *Find("Ads Popup").GetComponent<Hunt_Popup_Ads>();
    ASSERT_TRUE(offer.image);
    ASSERT_TRUE(offer.text);
    ASSERT_TRUE(offer.npcMod);
    // Kept to compare with the offer and to check that a failed one leaves the face as it was.
    const int before = mod_->index_nextbot;

    // The popup as the countdown brings it: the game stops and the offer is drawn.
    Find("Ads Popup").SetActive(true);
    // Stopped by hand, as activating the popup directly skips the countdown; a granted offer must
    // set the scale back to 1.
    Time::SetTimeScale(0);
    Frames(1);
    // Read after the popup is up and has had a frame, as opening it is what picks the face.
    const int offered = offer.index;
    EXPECT_NE(offered, before) << "never the face the player has";
    EXPECT_EQ(offer.image->sprite, offer.sprites[std::size_t(offered)]);
    std::string upper = "BECOME " + offer.nameNextBot[std::size_t(offered)] + " !";
    // The cast is needed because toupper is undefined for a negative char.
    for (char& ch : upper) ch = char(std::toupper(static_cast<unsigned char>(ch)));
    EXPECT_EQ(offer.text->GetText(), upper);
    // Faces, names and sounds run in parallel: the offered index picks from each list.
    EXPECT_EQ(mod_->audioSource->Clip(), mod_->audioClips[std::size_t(offered)])
        << "the offered face is heard while the popup is open";

    Tap("Watch Button");
    // Waits at most 240 frames and stops at either outcome: the offer closes, or the "no video"
    // popup opens over it.
    for (int i = 0; i < 4 * 60 && Shown("Ads Popup") && !Shown("No Ads Popup"); ++i) Frames(1);
    EXPECT_EQ(Shown("No Ads Popup"), c.notAvailable);
    const int now = c.becomes ? offered : before;
    EXPECT_EQ(mod_->index_nextbot, now);
    EXPECT_EQ(mod_->spriteRenderer->sprite, mod_->sprites[std::size_t(now)]);
    if (c.becomes) {
        EXPECT_FALSE(Shown("Ads Popup"));
        EXPECT_EQ(Time::TimeScale(), 1.f);
        EXPECT_EQ(mod_->audioSource->Clip(), mod_->audioClips[std::size_t(now)])
            << "the new face's sound plays on after the popup";
        // Half a second of play shows that the sound goes on and was not merely left assigned to
        // the source.
        RunFor(0.5f);
        EXPECT_TRUE(mod_->audioSource->IsPlaying());
        // The next offer leaves out the new face.
        for (int k = 0; k < 12; ++k) {
            // Each activation picks again, so twelve rounds give a wrong pick a good chance to
            // show.
            Find("Ads Popup").SetActive(true);
            EXPECT_NE(offer.index, now);
            Find("Ads Popup").SetActive(false);
        }
    } else {
        EXPECT_TRUE(Shown("Ads Popup")) << "nothing changes without the ad";
        // The "no video" popup is dismissed first, then the offer beneath it.
        Tap("Ok Button");
        Tap("Close Button");
        EXPECT_FALSE(Shown("Ads Popup"));
        EXPECT_EQ(mod_->audioSource->Clip(), mod_->audioClips[std::size_t(before)])
            << "closing brings the player's own sound back";
    }
}

// With ads off the fill is 0, so the face can only have come without an ad; the same fill with ads
// on has to end in the "no video" popup.
INSTANTIATE_TEST_SUITE_P(Ads, OfferScenario,
                         testing::Values(OfferCase{"ads_off", false, 0, true, false},
                                         OfferCase{"ads_on_and_watched", true, 1, true, false},
                                         OfferCase{"ads_on_and_none_ready", true, 0, false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
