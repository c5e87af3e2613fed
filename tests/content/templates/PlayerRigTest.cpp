// The player rig as authored: the arms-and-weapon controller holds every layer, state and
// parameter the character plays by name, each action ends with its event once, and the clips
// move the arms model and bring it back to rest.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/records/PlayerArmsController.h"
#include "content/templates/PlayerRig.h"
#include "frontline/Bootstraper.h"
#include "frontline/Character.h"
#include "platform/anim/AnimationEvent.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/core/Entity.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "support/EngineFixture.h"

using namespace platform;

namespace {

// Every event the arms animator sends, with the game time it arrived at.
class EventLog : public Component, public AnimationEventReceiver {
  public:
    // Entries stay in order of arrival, which is what IndexOf relies on to compare two events.
    struct Entry {
        std::string name;
        int argument;
        float normalizedTime;
    };
    std::vector<Entry> entries;
    void OnAnimationEvent(const AnimationEvent& e) override {
        entries.push_back({e.functionName, e.intParameter, e.time});
    }
    int Count(const std::string& name) const {
        int n = 0;
        for (const Entry& e : entries) n += e.name == name;
        return n;
    }
    // Gives the first arrival, or -1 if there was none. As -1 is below every real index, a test
    // that compares two positions must also check that both events came.
    int IndexOf(const std::string& name) const {
        for (std::size_t i = 0; i < entries.size(); ++i)
            if (entries[i].name == name) return int(i);
        return -1;
    }
};

// Finds the layer by name, then the state by its hash within that layer, and gives null if either
// is missing. The pointer leads into the controller's own list, so it must not outlive the
// controller.
const AnimatorState* FindState(const AnimatorController& c, const std::string& layer,
                               const std::string& state) {
    const int l = c.FindLayer(layer);
    if (l < 0) return nullptr;
    const int s = c.FindState(l, Animator::StringToHash(state));
    return s < 0 ? nullptr : &c.Layers()[std::size_t(l)].states[std::size_t(s)];
}

class PlayerRig : public testing_support::EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The framework's services, as the game installs them before its first scene.
        Solvane::Frontline::Bootstraper::InstallOn(engine());
        // The framework's audio service traces every weapon sound it plays at error level.
        ExpectError("weapon/");
        // The builder runs inside LoadSceneNow, not here. Until that call returns, parts_ is empty
        // and log_ is null.
        engine().RegisterScene("test/rig", [this](Scene& s) {
            Entity& root = s.CreateEntity("Player");
            parts_ = content::templates::BuildPlayerRig(root);
            // The log sits on the arms' own entity, to receive the events of the animator there.
            log_ = &parts_.arms->AddComponent<EventLog>();
        });
        ASSERT_TRUE(engine().LoadSceneNow("test/rig"));
        // Gives the animators time to pose the rig before a test measures where things rest.
        Frames(2);
    }
    // In the camera's space: the idle breathing moves everything a little in the world.
    Vector3 InCamera(const Transform& t) const {
        return parts_.cameraDepth->GetTransform().InverseTransformPoint(t.Position());
    }
    // The third entry of the left arm's chain stands for the hand.
    Vector3 LeftHand() const { return InCamera(*parts_.armLeft[2]); }
    Vector3 Magazine() const { return InCamera(parts_.magazine->GetTransform()); }

    // Set by the scene builder. The parts belong to the loaded scene, so these pointers are good
    // only while it stays loaded.
    content::templates::PlayerRigParts parts_;
    EventLog* log_ = nullptr;
};

TEST_F(PlayerRig, TheControllerHoldsEveryLayerStateAndParameterTheCharacterUsesByName) {
    const AnimatorController& c = *parts_.armsAnimator->Controller();
    const struct {
        const char* layer;
        const char* state;
    } played[] = {
        {"Layer Overlay", "Fire"},
        {"Layer Overlay", "Fire Empty"},
        {"Layer Actions", "Inspect"},
        {"Layer Actions", "Reload"},
        {"Layer Actions", "Reload Empty"},
        {"Layer Actions", "Reload Open"},
        {"Layer Holster", "Unholster"},
        {"Layer Actions Arm Left", "Grenade Throw"},
        {"Layer Actions Arm Right", "Grenade Throw"},
        {"Layer Actions Arm Left", "Knife Attack"},
        {"Layer Actions Arm Right", "Knife Attack"},
    };
    // EXPECT rather than ASSERT, so one run names every state that is missing.
    for (const auto& p : played) EXPECT_TRUE(FindState(c, p.layer, p.state)) << p.state;

    for (const char* name : {"Leaning",
                             "Aim",
                             "Crouching",
                             "Leaning Input",
                             "Stop",
                             "Reloading",
                             "Inspecting",
                             "Meleeing",
                             "Grenading",
                             "Bolt Action",
                             "Holstering",
                             "Holstered",
                             "Running",
                             "Lowered",
                             "Alpha Action Offset",
                             "Alpha IK Hand Left",
                             "Alpha IK Hand Right",
                             "Aiming",
                             "Movement",
                             "Leaning Forward",
                             "Aiming Speed Multiplier",
                             "Turning",
                             "Horizontal",
                             "Vertical",
                             "Play Rate Locomotion",
                             "Play Rate Locomotion Forward",
                             "Play Rate Locomotion Sideways",
                             "Play Rate Locomotion Backwards"})
        EXPECT_GE(c.FindParameter(Animator::StringToHash(name)), 0) << name;
}

TEST_F(PlayerRig, EveryActionEndsWithItsEventOnceAndReloadsFillBeforeTheyEnd) {
    const AnimatorController& c = *parts_.armsAnimator->Controller();
    // Holster and Unholster share one ending event, as do the three reload states, so a listener
    // cannot tell from the name alone which state ended.
    const struct {
        const char* layer;
        const char* state;
        const char* ending;
    } actions[] = {
        {"Layer Actions", "Reload", "OnAnimationEndedReload"},
        {"Layer Actions", "Reload Empty", "OnAnimationEndedReload"},
        {"Layer Actions", "Reload Close", "OnAnimationEndedReload"},
        {"Layer Actions", "Inspect", "OnAnimationEndedInspect"},
        {"Layer Actions", "Bolt", "OnAnimationEndedBolt"},
        {"Layer Holster", "Holster", "OnAnimationEndedHolster"},
        {"Layer Holster", "Unholster", "OnAnimationEndedHolster"},
        {"Layer Actions Arm Left", "Grenade Throw", "OnAnimationEndedGrenadeThrow"},
        {"Layer Actions Arm Left", "Knife Attack", "OnAnimationEndedMelee"},
    };
    for (const auto& a : actions) {
        SCOPED_TRACE(a.state);
        const AnimatorState* s = FindState(c, a.layer, a.state);
        ASSERT_TRUE(s);
        // A looping state would send its ending again on each pass.
        EXPECT_FALSE(s->loop);
        // -1 stands for an event that was not found, and it fails the checks below by itself: -1
        // is neither above 0.5 for the ending nor above 0 for the fill.
        float end = -1, fill = -1;
        int endings = 0;
        for (const AnimationEvent& e : s->events) {
            // The comma keeps both assignments under the one condition. A repeated ending raises
            // the count to 2 and fails the test.
            if (e.functionName == a.ending) endings += 1, end = e.time;
            if (e.functionName == "OnAmmunitionFill") fill = e.time;
        }
        EXPECT_EQ(endings, 1);
        EXPECT_GT(end, 0.5f);
        EXPECT_LE(end, 1.f);
        // Reload Close shares the reload's ending but is not asked for a fill. Reload and Reload
        // Empty must each fill after their start and before their ending.
        if (std::string(a.ending) == "OnAnimationEndedReload" &&
            std::string(a.state) != "Reload Close") {
            EXPECT_GT(fill, 0.f);
            EXPECT_LT(fill, end);
        }
    }
    // The right arm's layer plays the same states silently: each event comes once.
    for (const char* state : {"Grenade Throw", "Knife Attack"})
        EXPECT_TRUE(FindState(c, "Layer Actions Arm Right", state)->events.empty()) << state;
}

TEST_F(PlayerRig, AReloadTakesTheMagazineOutMovesTheLeftHandAndEndsBackAtRest) {
    // Both rests are taken before the reload starts, in the camera's space, and serve as the zero
    // for all the distances below.
    const Vector3 handRest = LeftHand();
    const Vector3 magazineRest = Magazine();
    // The arms play the reload and the weapon's own animator takes its magazine out.
    parts_.character->PlayReload();

    // The waits are parts of 2.1 s and add up: 0.63 s here, then 1.47 s (70%), then 2.31 s (110%).
    // The fill must fall between the first two stops and the ending between the last two.
    RunFor(2.1f * 0.3f);
    EXPECT_GT(math::Distance(LeftHand(), handRest), 0.1f) << "the hand goes down to the magazine";
    EXPECT_GT(math::Distance(Magazine(), magazineRest), 0.2f) << "the magazine is out";
    // No fill yet: the ammunition must not arrive while the magazine is still out.
    EXPECT_EQ(log_->Count("OnAmmunitionFill"), 0);

    RunFor(2.1f * 0.4f);  // past the fill
    EXPECT_EQ(log_->Count("OnAmmunitionFill"), 1);
    EXPECT_EQ(log_->Count("OnAnimationEndedReload"), 0);

    RunFor(2.1f * 0.4f);  // past the end
    EXPECT_EQ(log_->Count("OnAnimationEndedReload"), 1);
    // Both counts were just checked to be 1, so neither index should be the -1 of a missing event.
    EXPECT_LT(log_->IndexOf("OnAmmunitionFill"), log_->IndexOf("OnAnimationEndedReload"));
    // Back where they were, give or take the breathing of the idle (a few millimetres).
    EXPECT_LT(math::Distance(LeftHand(), handRest), 0.01f);
    EXPECT_LT(math::Distance(Magazine(), magazineRest), 0.01f);
}

TEST_F(PlayerRig, HolsteringDropsTheWeaponOutOfViewAndUnholsteringBringsItBack) {
    const Camera& camera = *parts_.cameraDepth;
    // The muzzle stands for the whole weapon. It is in view when it lies in front of the camera (z
    // above 0) and within the 0 to 1 square of the viewport; each call reads its present place.
    const auto inView = [&] {
        const Vector3 p = camera.WorldToViewportPoint(parts_.muzzle->GetTransform().Position());
        return p.z > 0 && p.x > 0 && p.x < 1 && p.y > 0 && p.y < 1;
    };
    // The weapon must start in view, or finding it out of view later would prove nothing.
    ASSERT_TRUE(inView());
    // Only the parameter is set and no state is played by name, so this also tests the
    // controller's own transitions.
    parts_.armsAnimator->SetBool("Holstered", true);
    RunFor(0.8f);
    EXPECT_FALSE(inView());
    EXPECT_EQ(log_->Count("OnAnimationEndedHolster"), 1);

    parts_.armsAnimator->SetBool("Holstered", false);
    RunFor(0.8f);
    EXPECT_TRUE(inView());
    // The log is never cleared, so the count is a running total: one ending from holstering and
    // one from unholstering.
    EXPECT_EQ(log_->Count("OnAnimationEndedHolster"), 2);
}

TEST_F(PlayerRig, TheArmsAreDrawnByTheDepthCameraOnlyOverTheWorldCamera) {
    EXPECT_FALSE(parts_.cameraWorld->SeesLayer(content::templates::kArmsLayer));
    // The mask holds one bit per layer, and equality means the arms' bit is the only one set.
    EXPECT_EQ(parts_.cameraDepth->CullingMask(), 1 << content::templates::kArmsLayer);
    // The camera of greater depth draws later, over the other's picture. Clearing only the depth
    // keeps that picture and stops nearby walls from cutting into the arms.
    EXPECT_GT(parts_.cameraDepth->Depth(), parts_.cameraWorld->Depth());
    EXPECT_EQ(parts_.cameraDepth->GetClearFlags(), Camera::ClearFlags::Depth);
    for (const Transform* t : parts_.armLeft)
        EXPECT_EQ(t->GetEntity().Layer(), content::templates::kArmsLayer);
    // With two cameras in the rig, a lookup of the main one must still give the world's.
    EXPECT_EQ(Camera::Main(), parts_.cameraWorld);
}

}  // namespace
