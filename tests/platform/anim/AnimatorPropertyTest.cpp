// Clips that key float properties of components (a lamp's glow here) through the same states,
// fades and layers as transforms, by path below the animator.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "AnimTestSupport.h"
#include "platform/anim/AnimatableProperties.h"
#include "platform/anim/AnimationClip.h"

namespace {

using namespace platform;
using namespace anim_test;

using ClipPtr = std::shared_ptr<AnimationClip>;

/// Two animatable floats, "glow" and "hue"; counts the name look-ups.
class Lamp : public Component, public AnimatableProperties {
  public:
    // The slot number is the index into this array. The starting values serve as the scene's own,
    // which the tests expect to keep, or to blend with, where no clip replaces them.
    std::array<float, 2> values{0.25f, 0.75f};
    int lookups = 0;

    int FindAnimatedProperty(std::string_view name) const override {
        // The overridden method is const, so counting needs the cast. It is well defined because
        // the lamps here are created as non-const objects.
        ++const_cast<Lamp*>(this)->lookups;
        if (name == "glow") return 0;
        if (name == "hue") return 1;
        // -1 reports an unknown name. The getter and setter index the array without a check, so a
        // caller must not pass this value on as a slot.
        return -1;
    }
    float GetAnimatedProperty(int slot) const override { return values[slot]; }
    void SetAnimatedProperty(int slot, float value) override { values[slot] = value; }
};

/// A clip keying the glow of path from `from` at 0 s to `to` at 1 s; its length follows the
/// keys.
ClipPtr Ramp(const char* name, const char* path, float from, float to,
             KeyTangent tangent = KeyTangent::Linear) {
    // No length is given; the last key at 1 s sets it. Both keys get the same tangent, so a test
    // can choose the shape of the whole curve with one argument.
    auto clip = std::make_shared<AnimationClip>(name);
    clip->Property(path, "glow", 0, from, tangent).Property(path, "glow", 1, to, tangent);
    return clip;
}

/// "Stage" (animator) > "Rig" > "Lamp" (with a Lamp).
class AnimatorProperty : public AnimFixture {
  protected:
    // The lamp is added after the animator, so its component has to be found by path later. The
    // three pointers are null until this has run.
    Animator& SpawnStage(std::shared_ptr<const AnimatorController> controller) {
        Animator& a = Spawn(std::move(controller), "Stage");
        rig_ = &a.GetEntity().CreateChild("Rig");
        lampEntity_ = &rig_->CreateChild("Lamp");
        lamp_ = &lampEntity_->AddComponent<Lamp>();
        return a;
    }
    int WarningsAbout(const std::string& text) const {
        const auto lines = log_->Messages(LogLevel::Warning);
        return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const auto& l) {
            return l.find(text) != std::string::npos;
        }));
    }
    Entity* rig_ = nullptr;
    Entity* lampEntity_ = nullptr;
    Lamp* lamp_ = nullptr;
};

// One tangent kind with the glow expected at 0.25 and 0.5 s of the 1 s state. Constant stays at
// the first key until the next, so both of its values are 2; linear gives 2 + 4 * 0.25 = 3, then
// 4.
struct KeyCase {
    const char* name;
    KeyTangent tangent;
    float atQuarter, atHalf;  // keys 2 at 0 s and 6 at 1 s
};

class AnimatorPropertyKeys : public AnimatorProperty,
                             public ::testing::WithParamInterface<KeyCase> {};

TEST_P(AnimatorPropertyKeys, SamplesTheKeysLikeEveryOtherCurve) {
    SpawnStage(AnimatorControllerBuilder("Keys")
                   .State("A", 1.f)
                   .Clip(Ramp("Ramp", "Rig/Lamp", 2, 6, GetParam().tangent))
                   .Build());
    Quarters(1);
    EXPECT_NEAR(lamp_->values[0], GetParam().atQuarter, 1e-5f);
    Quarters(1);
    EXPECT_NEAR(lamp_->values[0], GetParam().atHalf, 1e-5f);
    // Brings the time to 1.5 s, half a second past the end of a state that does not loop.
    Quarters(4);
    EXPECT_NEAR(lamp_->values[0], 6, 1e-5f) << "a single play holds its last key";
    EXPECT_FLOAT_EQ(lamp_->values[1], 0.75f) << "hue is keyed by no clip";
}

// Smooth: flat-ended Hermite, 2 + 4 (3u^2 - 2u^3); at u = 1/4 that is 2 + 4 * 5/32.
INSTANTIATE_TEST_SUITE_P(Cases, AnimatorPropertyKeys,
                         ::testing::Values(KeyCase{"constant", KeyTangent::Constant, 2, 2},
                                           KeyCase{"linear", KeyTangent::Linear, 3, 4},
                                           KeyCase{"smooth", KeyTangent::Smooth, 2.625f, 4}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AnimatorProperty, FadesAndLayersBlendPropertiesAsTheyBlendPoses) {
    // A clip with a single constant key, so a blended value depends on the weights and not on the
    // moment of sampling.
    auto hold = [](const char* name, float glow) {
        auto clip = std::make_shared<AnimationClip>(name, 1.f);
        clip->Property("Rig/Lamp", "glow", 0, glow, KeyTangent::Constant);
        return clip;
    };
    auto hue = std::make_shared<AnimationClip>("Hue", 1.f);
    hue->Property("Rig/Lamp", "hue", 0, 1, KeyTangent::Constant);
    Animator& a = SpawnStage(AnimatorControllerBuilder("Blend")
                                 .Layer("Base Layer")
                                 .State("Dim")
                                 .Loop()
                                 .Clip(hold("Dim", 0))
                                 .State("Bright")
                                 .Loop()
                                 .Clip(hold("Bright", 10))
                                 .Layer("Tint", 0.5f)
                                 .State("Hue")
                                 .Loop()
                                 .Clip(hue)
                                 .Build());
    Quarters(1);
    ASSERT_FLOAT_EQ(lamp_->values[0], 0);
    // The base layer does not key hue, so the half-weight layer blends with the lamp's own 0.75:
    // 0.375 + 0.5 = 0.875.
    EXPECT_NEAR(lamp_->values[1], 0.5f * 0.75f + 0.5f * 1, 1e-5f) << "half-weight layer";
    a.CrossFadeInFixedTime("Bright", 1.f);
    // Half of the 1 s fade has passed, so glow is midway between 0 and 10. The Tint layer has no
    // key for glow and leaves it alone.
    Quarters(2);
    EXPECT_NEAR(lamp_->values[0], 5, 1e-4f) << "halfway through the fade";
    Quarters(2);
    EXPECT_NEAR(lamp_->values[0], 10, 1e-4f);
}

TEST_F(AnimatorProperty, AMissingPathOrPropertyIsWarnedAboutOnceSkippedAndFoundOnceItExists) {
    // One clip mixes three bindings: a path that does not exist, a property the lamp does not
    // have, and one that resolves. Both glow keys are 1, so the value is the same at any time.
    auto clip = Ramp("Ramp", "Rig/Spot", 1, 1);
    clip->Property("Rig/Lamp", "flicker", 0, 3).Property("Rig/Lamp", "hue", 0, 0.5f);
    SpawnStage(AnimatorControllerBuilder("Missing").State("A").Loop().Clip(clip).Build());
    Quarters(2);
    EXPECT_FLOAT_EQ(lamp_->values[1], 0.5f) << "the property that exists is still animated";
    // Glow is keyed for Rig/Spot, not for this lamp, so it must stay at its starting value.
    EXPECT_FLOAT_EQ(lamp_->values[0], 0.25f);
    rig_->CreateChild("Other");  // the hierarchy changes: bindings are looked up again
    Quarters(2);
    // By now the bindings have been looked up twice, and each missing one is still reported a
    // single time.
    EXPECT_EQ(WarningsAbout("'glow' of 'Rig/Spot'"), 1);
    EXPECT_EQ(WarningsAbout("'flicker' of 'Rig/Lamp'"), 1);

    // Renaming the lamp's entity makes Rig/Spot exist, and the glow keyed for it now reaches this
    // lamp.
    lampEntity_->SetName("Spot");
    Quarters(1);
    EXPECT_FLOAT_EQ(lamp_->values[0], 1);
}

TEST_F(AnimatorProperty, LooksItsComponentsUpOnlyWhenTheHierarchyChanges) {
    SpawnStage(AnimatorControllerBuilder("Once")
                   .State("A")
                   .Loop()
                   .Clip(Ramp("R", "Rig/Lamp", 0, 1))
                   .Build());
    Quarters(2);
    // The first steps have bound the clip, so this count is the baseline. Two more seconds of play
    // must not add to it, as a look-up by name in each step would.
    const int afterBinding = lamp_->lookups;
    ASSERT_GT(afterBinding, 0);
    Quarters(8);
    EXPECT_EQ(lamp_->lookups, afterBinding);
    rig_->CreateChild("Other");
    Quarters(1);
    // Asks for more look-ups, not for an exact number, so the test does not depend on how often
    // one binding asks for its name.
    EXPECT_GT(lamp_->lookups, afterBinding);
}

TEST_F(AnimatorProperty,
       ADestroyedComponentIsLetGoOfAndAReplacementFoundWithTheNextHierarchyChange) {
    SpawnStage(AnimatorControllerBuilder("Gone")
                   .State("A")
                   .Loop()
                   .Clip(Ramp("R", "Rig/Lamp", 0, 1))
                   .Build());
    Quarters(1);
    ASSERT_NEAR(lamp_->values[0], 0.25f, 1e-5f);
    // Unlike removing an entity, this gives the animator no hierarchy change to react to, so it
    // has to drop the component by other means. lamp_ must not be used afterwards.
    Destroy(*lamp_);  // the entity stays: the hierarchy does not change
    Quarters(3);      // with a sanitizer build a call into the freed lamp would be caught here
    Lamp& fresh = lampEntity_->AddComponent<Lamp>();
    // -1 lies outside the ramp from 0 to 1, so a single write by the animator would be noticed.
    fresh.values[0] = -1;
    Quarters(1);
    EXPECT_FLOAT_EQ(fresh.values[0], -1) << "not looked up before the hierarchy changes";
    rig_->CreateChild("Other");
    Quarters(1);
    // The state kept its time while nothing was bound: 1 + 3 + 1 + 1 quarters are 1.5 s, which is
    // 0.5 into the second cycle, and the ramp gives 0.5 there.
    EXPECT_NEAR(fresh.values[0], 0.5f, 1e-5f) << "a loop of 1 s, 6 quarters in";

    // Now the whole entity goes while its new lamp is bound, and the animator runs on for two
    // steps.
    Destroy(*lampEntity_);
    Quarters(2);
    // Rig had two children, the lamp's entity and Other; one left shows that the destruction was
    // carried out.
    EXPECT_EQ(rig_->GetTransform().ChildCount(), 1);
}

}  // namespace
