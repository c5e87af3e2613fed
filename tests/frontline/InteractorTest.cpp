/*
 * Checks what an Interactor finds ahead of the player and which input phase makes it act. A frame
 * refreshes the hit and the interactable found on it, so the tests run one after changing the
 * scene and before reading results or calling TryInteract. Door records its actors, which shows
 * both how often it was used and by whom.
 */
#include <gtest/gtest.h>

#include "frontline/Interactable.h"
#include "frontline/Interactor.h"
#include "platform/core/Entity.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "support/EngineFixture.h"

namespace {

using namespace Solvane::Frontline;

class Door : public Interactable {
  public:
    // One entry for each Interact call, so the length is also the number of calls.
    std::vector<std::string> actors;
    void Interact(platform::Entity& actor) override { actors.push_back(actor.Name()); }
};

// The player at the origin looks along +z; a one-metre box stands 3 m ahead.
class InteractorTest : public testing_support::EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        platform::Entity& player = engine().ActiveScene().CreateEntity("Player");
        platform::Entity& eye = player.CreateChild("Eye");
        interactor = &player.AddComponent<Interactor>();
        // The look starts from the child "Eye", while the actor passed to Interact is the entity
        // that carries the component, hence the name "Player" in the test below.
        interactor->interactor = &eye.GetTransform();
        // All bits set: no layer is left out, so the layer of the box does not matter.
        interactor->mask = platform::LayerMask(~0u);
        interactor->radius = 0.25f;
        box = &engine().ActiveScene().CreateEntity("Box");
        box->AddComponent<platform::BoxCollider>();
        box->GetTransform().SetPosition(platform::Vector3(0, 0, 3));
    }
    static platform::InputActionContext Phase(platform::InputActionPhase phase) {
        platform::InputActionContext c;
        c.phase = phase;
        return c;
    }

    Interactor* interactor = nullptr;
    platform::Entity* box = nullptr;
};

TEST_F(InteractorTest, LookingAtAnInteractableInteractsOnThePerformedPhaseOnly) {
    Door& door = box->AddComponent<Door>();
    door.interactionText = "Open";
    Frames(1);
    ASSERT_TRUE(interactor->GetHitResult().has_value());
    EXPECT_EQ(interactor->GetInteractable(), &door);
    EXPECT_EQ(interactor->GetInteractable()->GetInteractionText(), "Open");

    // The three phases of one press are sent in order, and a single entry must come out of them.
    interactor->TryInteract(Phase(platform::InputActionPhase::Started));
    interactor->TryInteract(Phase(platform::InputActionPhase::Performed));
    interactor->TryInteract(Phase(platform::InputActionPhase::Canceled));
    EXPECT_EQ(door.actors, std::vector<std::string>{"Player"});
}

TEST_F(InteractorTest, AColliderWithoutAnInteractableOrBeyondReachGivesNone) {
    // The box has a collider but no Door yet, so there is a hit without an interactable.
    Frames(1);
    EXPECT_TRUE(interactor->GetHitResult().has_value());
    EXPECT_EQ(interactor->GetInteractable(), nullptr);
    interactor->TryInteract(Phase(platform::InputActionPhase::Performed));  // does nothing

    // With the Door in place, distance is the one reason left for finding nothing. Even with the
    // radius added, the reach is 2 + 0.25 = 2.25 m, short of the face at 2.5 m.
    Door& door = box->AddComponent<Door>();
    interactor->maxDistance = 2;  // the box's near face is 2.5 m away
    Frames(1);
    EXPECT_FALSE(interactor->GetHitResult().has_value());
    EXPECT_EQ(interactor->GetInteractable(), nullptr);
    interactor->TryInteract(Phase(platform::InputActionPhase::Performed));
    EXPECT_TRUE(door.actors.empty());
}

}  // namespace
