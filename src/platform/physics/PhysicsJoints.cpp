// Joints of the physics world: Bullet constraints between the bodies of two handles, built
// when both bodies are in the world and dropped before either body object goes.
#include <exception>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/physics/ConeTwistJoint.h"
#include "platform/physics/HingeJoint.h"
#include "platform/physics/PhysicsWorldImpl.h"

namespace platform {

using physics_detail::FromBt;
using physics_detail::ToBt;

namespace {

// Bullet's hinge turns about the z axis of its frames; ours about x.
const btMatrix3x3 kHingeBasis(0, 0, 1,  //
                              1, 0, 0,  //
                              0, 1, 0);

}  // namespace

// Only queues the joint; the constraint is made later by BuildDirtyJoints. Registering again with
// the same world does nothing.
void PhysicsWorld::Register(Joint& joint) {
    if (joint.world_ == this) return;
    joint.world_ = this;
    impl_->joints.push_back(&joint);
    impl_->MarkJoint(joint);
}

// Both lists hold raw pointers, so the joint must leave joints and, if marked, dirtyJoints too.
void PhysicsWorld::Unregister(Joint& joint) {
    if (joint.world_ != this) return;
    Impl& w = *impl_;
    w.RemoveLink(joint);
    joint.world_ = nullptr;
    std::erase(w.joints, &joint);
    if (joint.marked_) {
        joint.marked_ = false;
        std::erase(w.dirtyJoints, &joint);
    }
}

void PhysicsWorld::JointChanged(Joint& joint) {
    if (joint.world_ == this) impl_->MarkJoint(joint);
}

// Flushes pending work first, so that a joint just registered or changed is judged by its built
// state.
bool PhysicsWorld::JointConnected(const Joint& joint) const {
    if (joint.world_ != this) return false;
    if (impl_->Pending()) impl_->Flush();
    return joint.link_ != nullptr;
}

// Counts built constraints, not registered joints, and does not flush.
std::size_t PhysicsWorld::JointCount() const {
    return impl_->links.size();
}

// Gives unbuilt joints another try, both those on the body's own entity and those that name it as
// connected. Joints with a link are left alone.
void PhysicsWorld::Impl::MarkJointsOf(const Rigidbody& rb) {
    for (Joint* j : joints)
        if (!j->link_ && (&j->GetEntity() == &rb.GetEntity() || j->connected_.Raw() == &rb))
            MarkJoint(*j);
}

void PhysicsWorld::Impl::BuildDirtyJoints() {
    if (dirtyJoints.empty()) return;
    std::vector<Joint*> pending = Borrow(jointLists);
    pending.swap(dirtyJoints);
    // All marks are cleared and the list swapped out before any build, so a joint marked again
    // meanwhile lands in the new dirtyJoints.
    for (Joint* j : pending) j->marked_ = false;
    for (Joint* j : pending)
        if (j->world_ == owner) BuildJoint(*j);
    GiveBack(jointLists, pending);
}

// The constraint leaves the world before pop_back destroys it, as Bullet keeps only a plain
// pointer to it.
void PhysicsWorld::Impl::RemoveLink(Joint& j) {
    JointLink* link = j.link_;
    if (!link) return;
    world.removeConstraint(link->constraint.get());
    // A sleeping body would otherwise hang in place after losing its support.
    if (link->a && link->a->object) link->a->Rigid()->activate(true);
    if (link->b && link->b->object) link->b->Rigid()->activate(true);
    j.link_ = nullptr;
    const std::size_t slot = link->slot;
    // The last link fills the gap: removing slot 1 of 4 moves link 3 to slot 1 and renumbers it,
    // so the slot numbers stay equal to the positions.
    if (slot + 1 != links.size()) {
        std::swap(links[slot], links.back());
        links[slot]->slot = slot;
    }
    links.pop_back();
}

void PhysicsWorld::Impl::DropLinksOf(const PhysicsHandle& h) {
    // Runs backwards because RemoveLink moves the last link into the freed slot, and that link has
    // been checked already.
    for (std::size_t i = links.size(); i-- > 0;) {
        JointLink& link = *links[i];
        if (link.a != &h && link.b != &h) continue;
        Joint& j = *link.joint;
        RemoveLink(j);
        MarkJoint(j);
    }
}

// Drops the old constraint, then builds a new one if both bodies are ready. An early return leaves
// the joint unlinked, for MarkJointsOf to queue again.
void PhysicsWorld::Impl::BuildJoint(Joint& j) {
    RemoveLink(j);
    if (j.broken_) return;
    Rigidbody* own = j.GetComponent<Rigidbody>();
    if (!own || own->world_ != owner || !own->handle_) return;
    Rigidbody* other = nullptr;
    if (j.connected_.Raw()) {
        // A connected body that was set but no longer resolves stops the build; the joint is not
        // tied to the world instead.
        other = j.connected_.Get();
        if (!other || other->world_ != owner || !other->handle_) return;
        if (other == own) {
            Log::Warning("Joint on '" + j.Name() + "' is connected to its own body and is ignored");
            return;
        }
    }
    PhysicsHandle& ha = *own->handle_;
    PhysicsHandle* hb = other ? other->handle_ : nullptr;
    btRigidBody& ra = *ha.Rigid();
    // Without a second body the joint holds on to Bullet's fixed body, and frame B is then in
    // world space.
    btRigidBody& rb = hb ? *hb->Rigid() : btTypedConstraint::getFixedBody();

    const Vector3 anchor = j.anchor_ * j.GetTransform().LossyScale();
    const btTransform frameA(ToBt(j.LocalFrameRotation()), ToBt(anchor));
    // The rest pose is taken at the first build only, so a rebuild does not adopt a displaced
    // pose. Unrotated, with the body at (0,5,0), anchor (0,1,0) and the other body at (2,5,0), it
    // is (-2,1,0).
    if (!j.hasRest_) {
        btTransform rest = ra.getWorldTransform() * frameA;
        if (hb) rest = rb.getWorldTransform().inverse() * rest;
        j.restPosition_ = FromBt(rest.getOrigin());
        j.restRotation_ = FromBt(rest.getRotation());
        j.hasRest_ = true;
    }
    const btTransform frameB(ToBt(j.restRotation_), ToBt(j.restPosition_));

    std::unique_ptr<btTypedConstraint> c;
    if (j.Kind() == JointKind::Hinge) {
        auto& hinge = static_cast<HingeJoint&>(j);
        btTransform fa = frameA, fb = frameB;
        // The third column of kHingeBasis is (1,0,0), which lays Bullet's z on our x. Both frames
        // need it, or they would disagree at rest.
        fa.setBasis(fa.getBasis() * kHingeBasis);
        fb.setBasis(fb.getBasis() * kHingeBasis);
        auto bt = std::make_unique<btHingeConstraint>(ra, rb, fa, fb, false);
        if (hinge.UseLimits()) {
            const JointLimits& l = hinge.Limits();
            bt->setLimit(l.min * math::kDeg2Rad, l.max * math::kDeg2Rad);
        }
        c = std::move(bt);
    } else {
        // Every kind other than Hinge ends up in this cast, so a new kind needs a branch of its
        // own.
        auto& cone = static_cast<ConeTwistJoint&>(j);
        auto bt = std::make_unique<btConeTwistConstraint>(ra, rb, frameA, frameB);
        // Bullet's first span turns about the frame's z axis, its second about y.
        bt->setLimit(cone.SwingLimit2() * math::kDeg2Rad, cone.SwingLimit1() * math::kDeg2Rad,
                     cone.TwistLimit() * math::kDeg2Rad);
        c = std::move(bt);
    }
    const float dt = engine.Clock().fixedDeltaTime;
    // Bullet compares impulses, so the force is multiplied by the step: 500 over 0.02 s gives 10.
    // An infinite force leaves Bullet's default threshold.
    if (std::isfinite(j.breakForce_) && dt > 0) c->setBreakingImpulseThreshold(j.breakForce_ * dt);

    auto link = std::make_unique<JointLink>();
    link->joint = &j;
    link->constraint = std::move(c);
    link->a = &ha;
    link->b = hb;
    link->slot = links.size();
    // Bullet's flag disables collision between the linked bodies, hence the negation.
    world.addConstraint(link->constraint.get(), !j.enableCollision_);
    ra.activate(true);
    if (hb) rb.activate(true);
    j.link_ = link.get();
    links.push_back(std::move(link));
}

// Gathers the broken joints first, since RemoveLink reorders links, and holds them by Ref because
// a break callback may destroy others.
void PhysicsWorld::Impl::HandleBrokenJoints() {
    std::vector<Ref<Joint>> broken;
    for (auto& link : links)
        if (!link->constraint->isEnabled()) broken.emplace_back(*link->joint);
    for (const Ref<Joint>& ref : broken) {
        Joint* j = ref.Get();
        if (!j || !j->link_) continue;
        RemoveLink(*j);
        // Set before the callback, so that BuildJoint refuses the joint from now on.
        j->broken_ = true;
        if (j->onBreak) {
            try {
                j->onBreak(j->breakForce_);
            } catch (const std::exception& e) {
                Log::Error("Exception in the break callback of the joint on '" + j->Name() +
                           "': " + e.what());
            }
        }
        // The callback may have destroyed the joint itself, so the Ref is tested again.
        if (ref) engine.Destroy(*ref.Get());
    }
}

}  // namespace platform
