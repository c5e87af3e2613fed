/*
 * Checks how animation events, sent by function name with an integer, reach a demonstration model.
 * The fixture builds arms with a magazine as a child, and the tests pass events straight to the
 * receiver, with no animator involved. The receiver hands a magazine event on to the demonstration
 * component, which shows or hides the magazine; events meant for the player and models without
 * that component must leave things as they are.
 */
#include <gtest/gtest.h>

#include "frontline/AnimationReceiver.h"
#include "frontline/CharacterDemonstration.h"
#include "platform/anim/AnimationEvent.h"
#include "platform/core/Entity.h"
#include "platform/core/Scene.h"
#include "support/EngineFixture.h"

namespace {

using namespace Solvane::Frontline;

platform::AnimationEvent Event(const char* name, int value = 0) {
    platform::AnimationEvent e;
    e.functionName = name;
    e.intParameter = value;
    return e;
}

// A demonstration model: the receiver and the demonstration component on the arms, with the
// magazine in the hand as a child.
class AnimationReceiverTest : public testing_support::EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        platform::Entity& arms = engine().ActiveScene().CreateEntity("Demo Arms");
        magazine = &arms.CreateChild("Magazine");
        // The demonstration component is added before the receiver. The first test expects the
        // receiver to have found it with no frame in between, so the order matters.
        demo = &arms.AddComponent<CharacterDemonstration>();
        demo->magazine = magazine;
        receiver = &arms.AddComponent<AnimationReceiver>();
    }
    platform::Entity* magazine = nullptr;
    CharacterDemonstration* demo = nullptr;
    AnimationReceiver* receiver = nullptr;
};

TEST_F(AnimationReceiverTest, FindsTheDemonstrationAndDropsTheMagazineOnZeroOnly) {
    ASSERT_TRUE(receiver->characterDemonstration);
    receiver->OnAnimationEvent(Event("OnDropMagazine", 0));
    EXPECT_FALSE(magazine->ActiveSelf()) << "0 lets the magazine go";
    receiver->OnAnimationEvent(Event("OnDropMagazine", 1));
    EXPECT_TRUE(magazine->ActiveSelf()) << "any other value brings it back";
}

TEST_F(AnimationReceiverTest, ThePlayersEventsChangeNothingOnADemonstrationModel) {
    // Each event carries 0, the value that would hide the magazine if one of these names were
    // taken for a drop.
    for (const char* name : {"OnEjectCasing", "OnAmmunitionFill", "OnSetActiveKnife", "OnGrenade",
                             "OnSetActiveMagazine", "OnAnimationEndedReload", "OnSlideBack"})
        receiver->OnAnimationEvent(Event(name, 0));
    EXPECT_TRUE(magazine->ActiveSelf());
}

TEST_F(AnimationReceiverTest, WithoutADemonstrationComponentTheDropIsIgnored) {
    platform::Entity& bare = engine().ActiveScene().CreateEntity("Bare Arms");
    AnimationReceiver& lone = bare.AddComponent<AnimationReceiver>();
    EXPECT_FALSE(lone.characterDemonstration);
    lone.OnAnimationEvent(Event("OnDropMagazine", 0));  // must not throw
}

}  // namespace
