#include <gtest/gtest.h>

#include "content/demo/DemoScenes.h"
#include "platform/core/Entity.h"
#include "platform/core/Scene.h"
#include "platform/physics/Ragdoll.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/Canvas.h"
#include "support/EngineFixture.h"

namespace {

using namespace platform;

class RagdollDemo : public testing_support::EngineFixture {};

// Twelve seconds of the demo: the ragdolls are tossed a few times, land in one piece on the
// floor, and each keeps its bar floating above it.
TEST_F(RagdollDemo, RagdollsFallTossedAndLandInOnePieceUnderTheirBars) {
    content::RegisterRagdollDemo(engine());
    ASSERT_TRUE(engine().LoadSceneNow("demo/ragdoll"));
    float worstGap = 0, lowest = 10;
    for (int frame = 0; frame < 720; ++frame) {
        Frames(1);
        for (int i = 1; i <= 3; ++i) {
            Entity* root = engine().ActiveScene().Find("Ragdoll " + std::to_string(i));
            ASSERT_NE(root, nullptr);
            const auto* ragdoll = root->GetComponent<Ragdoll>();
            worstGap = std::max(worstGap, ragdoll->MaxJointGap());
            for (const auto& bone : ragdoll->Bones())
                lowest = std::min(lowest, bone.body->Position().y);
        }
    }
    EXPECT_LT(worstGap, 0.1f);
    // A bone squeezed under a landing body may sink a little into the floor for a moment, but
    // never by its whole thickness (the thinnest bone is 8.5 cm across).
    EXPECT_GT(lowest, -0.04f);
    for (int i = 1; i <= 3; ++i) {
        const std::string name = "Ragdoll " + std::to_string(i);
        const auto* ragdoll = engine().ActiveScene().Find(name)->GetComponent<Ragdoll>();
        for (const auto& bone : ragdoll->Bones())
            EXPECT_GT(bone.body->Position().y, 0.02f) << bone.entity->Name() << " on the floor";
        Entity* bar = engine().ActiveScene().Find(name + " Bar");
        ASSERT_NE(bar, nullptr);
        EXPECT_TRUE(bar->GetComponent<Canvas>()->IsWorldSpace());
        const Vector3 over = ragdoll->CenterOfMass() + Vector3(0, 0.9f, 0);
        EXPECT_LT(math::Distance(bar->GetTransform().Position(), over), 0.05f) << name;
    }
}

}  // namespace
