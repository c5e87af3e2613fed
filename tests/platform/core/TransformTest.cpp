/*
 * Checks the arithmetic of the transform hierarchy: composing poses, changing parents, turning and
 * moving, and child order. Most expected values follow from the fixture's parent, which sits at
 * (1, 0, 0), is turned 90 degrees about y and is scaled by 2. Its turn takes local +z to world +x
 * and local +x to world -z.
 */
#include <gtest/gtest.h>

#include "platform/core/Entity.h"
#include "support/EngineFixture.h"

using namespace platform;

namespace {

// Compares with a tolerance, since quarter turns don't come out exact in floating point.
void ExpectNear(const Vector3& a, const Vector3& b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

class Transforms : public testing_support::EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        parent = &Entity::Create("Parent").GetTransform();
        parent->SetPosition({1, 0, 0});
        parent->SetEulerAngles({0, 90, 0});
        parent->SetLocalScale({2, 2, 2});
    }
    Transform* parent = nullptr;
};

TEST_F(Transforms, ChildPosesComposeTranslationRotationAndScale) {
    Transform& kid = parent->GetEntity().CreateChild("Kid").GetTransform();
    kid.SetLocalPosition({0, 0, 1});
    // Scaled to (0, 0, 2), turned to (2, 0, 0), then moved by the parent's (1, 0, 0).
    ExpectNear(kid.Position(), {3, 0, 0});
    ExpectNear(kid.Forward(), {1, 0, 0});
    ExpectNear(parent->InverseTransformPoint({3, 0, 0}), {0, 0, 1});
    // A direction is only rotated, while the vector on the next line is also scaled; neither is
    // moved.
    ExpectNear(parent->TransformDirection({0, 0, 1}), {1, 0, 0});
    ExpectNear(parent->TransformVector({0, 0, 1}), {2, 0, 0});
    ExpectNear(parent->InverseTransformDirection({1, 0, 0}), {0, 0, 1});
    ExpectNear(kid.LossyScale(), {2, 2, 2});
    ExpectNear(kid.EulerAngles(), {0, 90, 0});
}

TEST_F(Transforms, SetParentKeepsTheWorldPoseOrTheLocalPose) {
    Transform& a = Entity::Create("A").GetTransform();
    a.SetPosition({5, 0, 0});
    a.SetParent(parent, true);
    // The world offset of 4 along x lies on the parent's local z, and halving it for the scale
    // gives 2.
    ExpectNear(a.LocalPosition(), {0, 0, 2});
    ExpectNear(a.Position(), {5, 0, 0});
    ExpectNear(a.LossyScale(), {1, 1, 1});

    Transform& b = Entity::Create("B").GetTransform();
    b.SetPosition({5, 0, 0});
    b.SetParent(parent, false);
    ExpectNear(b.LocalPosition(), {5, 0, 0});
    // Local (5, 0, 0) is scaled to 10, turned onto -z and moved by (1, 0, 0).
    ExpectNear(b.Position(), {1, 0, -10});

    b.SetParent(nullptr, true);
    ExpectNear(b.Position(), {1, 0, -10});
    EXPECT_EQ(parent->ChildCount(), 1);
}

TEST_F(Transforms, RotateTranslateAndLookAt) {
    Transform& t = Entity::Create("T").GetTransform();
    t.SetEulerAngles({0, 90, 0});
    t.Translate({0, 0, 2});  // along its own forward (world +x)
    ExpectNear(t.Position(), {2, 0, 0});
    t.Translate({0, 0, 2}, Space::World);
    ExpectNear(t.Position(), {2, 0, 2});
    t.Rotate({0, 90, 0});
    ExpectNear(t.Forward(), {0, 0, -1});
    t.Rotate({1, 0, 0}, 90, Space::World);  // world x: forward -z turns to +y
    ExpectNear(t.Forward(), {0, 1, 0});
    // The target is straight along +z from (2, 0, 2), and LookAt also discards the earlier tilt,
    // bringing up back to +y.
    t.LookAt(Vector3(2, 0, 12));
    ExpectNear(t.Forward(), {0, 0, 1});
    ExpectNear(t.Up(), {0, 1, 0});
}

TEST_F(Transforms, ChildOrderAndCycleRefusal) {
    ExpectError("child of itself");
    Entity& p = parent->GetEntity();
    Entity& a = p.CreateChild("a");
    Entity& b = p.CreateChild("b");
    Entity& c = p.CreateChild("c");
    c.GetTransform().SetAsFirstSibling();
    EXPECT_EQ(&parent->GetChild(0), &c.GetTransform());
    EXPECT_EQ(b.GetTransform().GetSiblingIndex(), 2);
    // Refused with an error, as it would close a loop; the hierarchy stays as it was.
    parent->SetParent(&a.GetTransform());
    EXPECT_EQ(parent->Parent(), nullptr);
    EXPECT_EQ(log_->Count(LogLevel::Error), 1);
    EXPECT_EQ(parent->Find("a"), &a.GetTransform());
    EXPECT_EQ(parent->Find("zzz"), nullptr);
    EXPECT_THROW(parent->GetChild(5), std::out_of_range);
}

}  // namespace
