/*
 * Builds a jointed humanoid from a table of bone measurements and offers whole-body operations on
 * the result. BuildHumanoid walks the table once, scaling each row to the requested height and
 * mass, and gives each bone a child entity with a collider, a rigid body and, except for the hips,
 * a joint to its parent. The parts are stored as references in bones_, indexed by HumanBone. The
 * other methods loop over that array and skip references that come back null, so they keep working
 * after single bones are destroyed.
 */
#include "platform/physics/Ragdoll.h"

#include <algorithm>

#include "platform/core/Entity.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/ConeTwistJoint.h"
#include "platform/physics/HingeJoint.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

namespace platform {

namespace {

// Selects the joint component BuildHumanoid adds, and with it how BoneSpec::limits is read. None
// marks the root bone, which hangs from nothing.
enum class Link { None, Cone, Hinge };

// One bone of the 1.8 m reference body: centre, shape size (see Ragdoll::Bone), share of the
// mass, the parent, the joint at `anchorY` (metres above the soles) and its limits.
struct BoneSpec {
    HumanBone bone;
    const char* name;
    ColliderShape shape;
    Vector3 centre;
    Vector3 size;
    // Fraction of the total mass. The eleven shares add up to 1, so changing one means adjusting
    // others to keep the body at the requested mass.
    float massShare;
    // Must be a bone that comes earlier in kSpecs, since its body has to exist when this bone's
    // joint is connected. Ignored when link is None.
    HumanBone parent;
    Link link;
    float anchorY;
    Vector3 axis;     // in the bone's space, pointing from the joint along the bone
    float limits[3];  // cone: swing about x, swing about the third axis, twist; hinge: min, max
};

constexpr float kArmX = 0.245f, kLegX = 0.1f;
const Vector3 kUp{0, 1, 0}, kDown{0, -1, 0}, kSide{1, 0, 0};

// The left limbs; the right ones mirror them across the body's middle.
const BoneSpec kLeftUpperArm = {HumanBone::LeftUpperArm,
                                "UpperArm.L",
                                ColliderShape::Capsule,
                                {-kArmX, 1.35f, 0},
                                {0.1f, 0.3f, 0.1f},
                                0.03f,
                                HumanBone::Spine,
                                Link::Cone,
                                1.5f,
                                kDown,
                                {80, 80, 30}};
// The arm pieces meet exactly at the elbow: this capsule spans 1.06 ± 0.14, so its top is at 1.2,
// which is also the anchor and the bottom of the upper arm. The hinge turns about the sideways
// axis, and its range has the opposite sign to the knee's, so the two fold in opposite directions.
const BoneSpec kLeftLowerArm = {HumanBone::LeftLowerArm,
                                "LowerArm.L",
                                ColliderShape::Capsule,
                                {-kArmX, 1.06f, 0},
                                {0.09f, 0.28f, 0.09f},
                                0.025f,
                                HumanBone::LeftUpperArm,
                                Link::Hinge,
                                1.2f,
                                kSide,
                                {-140, 5, 0}};
const BoneSpec kLeftUpperLeg = {HumanBone::LeftUpperLeg,
                                "UpperLeg.L",
                                ColliderShape::Capsule,
                                {-kLegX, 0.695f, 0},
                                {0.15f, 0.45f, 0.15f},
                                0.11f,
                                HumanBone::Hips,
                                Link::Cone,
                                0.9f,
                                kDown,
                                {70, 30, 15}};
const BoneSpec kLeftLowerLeg = {HumanBone::LeftLowerLeg,
                                "LowerLeg.L",
                                ColliderShape::Capsule,
                                {-kLegX, 0.245f, 0},
                                {0.12f, 0.45f, 0.12f},
                                0.07f,
                                HumanBone::LeftUpperLeg,
                                Link::Hinge,
                                0.47f,
                                kSide,
                                {-5, 140, 0}};

// Takes the left bone by value and flips only its x position. The joint data can stay as it is:
// the anchor has no sideways part, and a turn about the x axis is the same on both sides of the
// body. The parent is passed in because a lower limb must hang from the upper limb of its own
// side.
BoneSpec Mirrored(BoneSpec left, HumanBone bone, const char* name, HumanBone parent) {
    left.bone = bone;
    left.name = name;
    left.centre.x = -left.centre.x;
    left.parent = parent;
    return left;
}

// Rows follow HumanBone order, parents before children. The left limb constants must stay defined
// above this table, because they are copied while it is initialised.
const BoneSpec kSpecs[kHumanBoneCount] = {
    {HumanBone::Hips,
     "Hips",
     ColliderShape::Box,
     {0, 1.0f, 0},
     {0.32f, 0.2f, 0.2f},
     0.15f,
     HumanBone::Hips,
     Link::None,
     0,
     kUp,
     {0, 0, 0}},
    {HumanBone::Spine,
     "Spine",
     ColliderShape::Box,
     {0, 1.33f, 0},
     {0.36f, 0.44f, 0.22f},
     0.30f,
     HumanBone::Hips,
     Link::Cone,
     1.105f,
     kUp,
     {30, 20, 20}},
    {HumanBone::Head,
     "Head",
     ColliderShape::Sphere,
     {0, 1.68f, 0},
     {0.24f, 0.24f, 0.24f},
     0.08f,
     HumanBone::Spine,
     Link::Cone,
     1.56f,
     kUp,
     {40, 25, 40}},
    kLeftUpperArm,
    kLeftLowerArm,
    Mirrored(kLeftUpperArm, HumanBone::RightUpperArm, "UpperArm.R", HumanBone::Spine),
    Mirrored(kLeftLowerArm, HumanBone::RightLowerArm, "LowerArm.R", HumanBone::RightUpperArm),
    kLeftUpperLeg,
    kLeftLowerLeg,
    Mirrored(kLeftUpperLeg, HumanBone::RightUpperLeg, "UpperLeg.R", HumanBone::Hips),
    Mirrored(kLeftLowerLeg, HumanBone::RightLowerLeg, "LowerLeg.R", HumanBone::RightUpperLeg),
};

}  // namespace

Ragdoll& Ragdoll::BuildHumanoid(Entity& root, const HumanoidRagdollSettings& settings) {
    // Scale from the 1.8 m reference body; a height of 0.9 gives k = 0.5 and halves positions,
    // sizes and anchors. The floor keeps zero or negative heights from collapsing or flipping the
    // body. Mass does not follow height.
    const float k = std::max(settings.height, 0.01f) / 1.8f;
    const float mass = std::max(settings.mass, 0.01f);
    Ragdoll& ragdoll = root.AddComponent<Ragdoll>();
    for (const BoneSpec& spec : kSpecs) {
        Bone& bone = ragdoll.bones_[static_cast<std::size_t>(spec.bone)];
        Entity& e = root.CreateChild(spec.name);
        e.SetLayer(root.Layer());
        e.GetTransform().SetLocalPosition(spec.centre * k);
        // A sphere reads only x and a capsule only x and y, with x as the diameter, hence the
        // halving to a radius below.
        const Vector3 size = spec.size * k;
        switch (spec.shape) {
            case ColliderShape::Box:
                e.AddComponent<BoxCollider>().SetSize(size);
                break;
            case ColliderShape::Sphere:
                e.AddComponent<SphereCollider>().SetRadius(size.x * 0.5f);
                break;
            default: {
                auto& capsule = e.AddComponent<CapsuleCollider>();
                capsule.SetRadius(size.x * 0.5f);
                capsule.SetHeight(size.y);
                break;
            }
        }
        auto& body = e.AddComponent<Rigidbody>();
        // With 70 kg an upper leg weighs 70 * 0.11 = 7.7 kg. Even the minimum total of 0.01 kg
        // leaves a lower arm 0.00025 kg, above the floor in Rigidbody::SetMass, so the proportions
        // hold.
        body.SetMass(mass * spec.massShare);
        body.SetAngularDrag(0.3f);
        // Limbs are thin and whip fast: swept, they do not pass through floors.
        body.SetCollisionDetectionMode(CollisionDetectionMode::Continuous);
        // Recorded before the joint step, because later bones look up their parent's body here and
        // the hips leave the loop early.
        bone.entity = Ref<Entity>(e);
        bone.body = Ref<Rigidbody>(body);
        bone.shape = spec.shape;
        bone.size = size;
        if (spec.link == Link::None) continue;
        Joint* joint = nullptr;
        if (spec.link == Link::Cone) {
            auto& cone = e.AddComponent<ConeTwistJoint>();
            cone.SetAxis(spec.axis);
            cone.SetSecondaryAxis(kSide);
            cone.SetLimits(spec.limits[0], spec.limits[1], spec.limits[2]);
            joint = &cone;
        } else {
            auto& hinge = e.AddComponent<HingeJoint>();
            hinge.SetAxis(spec.axis);
            hinge.SetUseLimits(true);
            hinge.SetLimits({spec.limits[0], spec.limits[1]});
            joint = &hinge;
        }
        // The anchor is relative to the bone's centre and lies straight above or below it. For an
        // upper arm at full size that is 1.5 - 1.35 = 0.15, the top of its 0.3 m capsule; for the
        // spine it is negative, at the lower end.
        joint->SetAnchor(Vector3(0, (spec.anchorY - spec.centre.y) * k, 0));
        joint->SetConnectedBody(ragdoll.bones_[static_cast<std::size_t>(spec.parent)].body.Get());
        bone.joint = Ref<Joint>(joint);
    }
    return ragdoll;
}

// When releasing a held body with a throw, call this with false first and SetVelocity afterwards,
// because the switch to dynamic clears the stored velocities.
void Ragdoll::SetKinematic(bool kinematic) {
    for (const Bone& b : bones_)
        if (Rigidbody* body = b.body.Get()) body->SetIsKinematic(kinematic);
}

void Ragdoll::SetVelocity(const Vector3& v) {
    for (const Bone& b : bones_)
        if (Rigidbody* body = b.body.Get()) body->SetVelocity(v);
}

// Weights each body's position by its mass. For the reference body standing as built this comes to
// about 1.0 m above the soles.
Vector3 Ragdoll::CenterOfMass() const {
    Vector3 sum(0);
    float total = 0;
    for (const Bone& b : bones_)
        if (Rigidbody* body = b.body.Get()) {
            sum += body->Position() * body->Mass();
            total += body->Mass();
        }
    // Masses are kept positive, so a zero total means no body is left; the test also avoids
    // dividing by zero.
    return total > 0 ? sum / total : GetTransform().Position();
}

// Measures how far a joint has been pulled apart, as the distance between its anchor seen from the
// bone and from the connected body. The hips have no joint and are skipped by the null test.
float Ragdoll::MaxJointGap() const {
    float gap = 0;
    for (const Bone& b : bones_)
        if (Joint* j = b.joint.Get(); j && j->IsConnected())
            gap = std::max(gap, math::Distance(j->WorldAnchor(), j->ConnectedWorldAnchor()));
    return gap;
}

}  // namespace platform
