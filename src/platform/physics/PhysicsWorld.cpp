/*
 * Runs the fixed step and the per-frame smoothing, keeps the layer settings, and carries the
 * components' registrations and body state to Bullet. Registering a component marks it; its Bullet
 * object is built later, when Impl flushes its dirty lists, so body calls go through Live, which
 * flushes if the body has no handle yet. Simulated poses reach the entities through
 * WriteEntityPose, which records what it wrote, so that the next sync does not take the world's
 * own writes for teleports. Components and handles hold raw pointers to one another, and whichever
 * side leaves first has to clear them.
 */
#include "platform/physics/PhysicsWorld.h"

#include <algorithm>

#include "platform/physics/PhysicsWorldImpl.h"

namespace platform {

using physics_detail::FromBt;
using physics_detail::SamePose;
using physics_detail::ToBt;

// --- the world -------------------------------------------------------------------------------

PhysicsWorld::PhysicsWorld(Engine& engine)
    : impl_(std::make_unique<Impl>(engine)), engine_(engine) {
    impl_->owner = this;
}

// Components can outlive the world, so their raw pointers into it are cleared here, while impl_
// still exists. With world_ null, a later Unregister returns early instead of reaching into a
// freed world.
PhysicsWorld::~PhysicsWorld() {
    // The cache is static and shared between worlds, so it is reset only if it names this one.
    if (cachedWorld_ == this) {
        cachedWorld_ = nullptr;
        cachedEngine_ = nullptr;
    }
    for (Collider* c : impl_->colliders) {
        c->world_ = nullptr;
        c->handle_ = nullptr;
        c->marked_ = false;
    }
    // Parked handles belong to colliders that have left the colliders list or never joined it, so
    // the loop above does not reach them.
    for (auto& h : impl_->parked) {
        h->collider->parked_ = nullptr;
        h->collider->parkedIn_ = nullptr;
    }
    for (Rigidbody* rb : impl_->bodies) {
        rb->world_ = nullptr;
        rb->handle_ = nullptr;
        rb->marked_ = false;
    }
    for (Joint* j : impl_->joints) {
        j->world_ = nullptr;
        j->link_ = nullptr;
        j->marked_ = false;
    }
}

// The order matters: game code's transforms go in first, the state before the step is saved,
// Bullet steps, poses come back, and events are read last.
void PhysicsWorld::FixedStep(float dt) {
    Impl& w = *impl_;
    w.SyncIfStale();
    for (auto& h : w.handles) {
        if (!h->Dynamic()) continue;
        const btRigidBody& body = *h->Rigid();
        // The solver changes velocities during the step, so the one from before it has to be saved
        // now.
        h->stepStartVelocity = FromBt(body.getLinearVelocity());
        if (h->body->Interpolation() == RigidbodyInterpolation::Interpolate) {
            // This pose is the start of EarlyUpdate's blend; the pose after the step is its end.
            h->previousPosition = FromBt(body.getWorldTransform().getOrigin());
            h->previousRotation = FromBt(body.getWorldTransform().getRotation());
        }
    }
    // With zero substeps Bullet takes one step of exactly dt and gathers no leftover time of its
    // own.
    w.world.stepSimulation(dt, 0, dt);
    w.HandleBrokenJoints();
    for (auto& h : w.handles) {
        if (h->kind != HandleKind::Body) continue;
        if (!h->Dynamic()) {
            // A kinematic body moved by MovePosition carries its transform along.
            const btTransform& t = h->Rigid()->getWorldTransform();
            const Vector3 p = FromBt(t.getOrigin());
            const Quaternion q = FromBt(t.getRotation());
            // Comparing first avoids writing the transform of a kinematic body that did not move.
            if (!SamePose(p, q, h->lastPosition, h->lastRotation)) Impl::WriteEntityPose(*h, p, q);
            continue;
        }
        btRigidBody& body = *h->Rigid();
        // A sleeping body has not moved, so its transform is left alone.
        if (!body.isActive()) continue;
        const btTransform& t = body.getWorldTransform();
        Impl::WriteEntityPose(*h, FromBt(t.getOrigin()), FromBt(t.getRotation()));
    }
    // Triggers carried by dynamic bodies follow them before the events are read.
    w.SyncIfStale();
    w.StepEvents();
}

// Blends each interpolated body from its pose before the last step to its pose after it. What is
// shown therefore trails the simulation by up to one step, while Bullet's own transform stays
// untouched.
void PhysicsWorld::EarlyUpdate() {
    Impl& w = *impl_;
    const TimeState& clock = engine_.Clock();
    // The step length is a divisor below.
    if (clock.fixedDeltaTime <= 0) return;
    // A pose set by game code since the last step is a teleport its body takes first, so the
    // smoothing starts from there instead of putting the old pose back.
    w.SyncIfStale();
    // With fixedTime 2.00, a step of 0.02 and time 2.005, alpha is 0.25: a quarter of the way from
    // the previous pose to the current one. The clamp keeps the blend from running past either
    // pose.
    const float alpha = std::clamp(
        static_cast<float>((clock.time - clock.fixedTime) / clock.fixedDeltaTime), 0.f, 1.f);
    for (auto& h : w.handles) {
        if (!h->Dynamic() || h->body->Interpolation() != RigidbodyInterpolation::Interpolate)
            continue;
        const btTransform& t = h->Rigid()->getWorldTransform();
        const Vector3 p = math::LerpUnclamped(h->previousPosition, FromBt(t.getOrigin()), alpha);
        const Quaternion q = glm::slerp(h->previousRotation, FromBt(t.getRotation()), alpha);
        Impl::WriteEntityPose(*h, p, q);
    }
}

Vector3 PhysicsWorld::Gravity() const {
    return impl_->gravity;
}

void PhysicsWorld::SetGravity(const Vector3& gravity) {
    impl_->gravity = gravity;
    // Bodies carry a flag that shuts out the world's gravity (see ApplyBodySettings), so this call
    // alone does not reach them and the loop below sets each one. Waking them lets resting bodies
    // feel the change.
    impl_->world.setGravity(ToBt(gravity));
    for (auto& h : impl_->handles)
        if (h->kind == HandleKind::Body) {
            impl_->ApplyBodySettings(*h);
            h->Rigid()->activate(true);
        }
}

// Keeps the matrix symmetric, so a lookup gives the same answer in either order. Ignoring 3 and 5
// sets bit 5 in row 3 and bit 3 in row 5. NearCallback reads the matrix during the step, so no
// object has to be rebuilt.
void PhysicsWorld::IgnoreLayerCollision(int a, int b, bool ignore) {
    a = std::clamp(a, 0, 31);
    b = std::clamp(b, 0, 31);
    if (ignore) {
        impl_->ignore[a] |= 1u << b;
        impl_->ignore[b] |= 1u << a;
    } else {
        impl_->ignore[a] &= ~(1u << b);
        impl_->ignore[b] &= ~(1u << a);
    }
    // Sleeping bodies would otherwise keep resting on what they now ignore.
    for (auto& h : impl_->handles)
        if (h->Dynamic()) h->Rigid()->activate(true);
}

bool PhysicsWorld::GetIgnoreLayerCollision(int a, int b) const {
    return !impl_->LayersCollide(std::clamp(a, 0, 31), std::clamp(b, 0, 31));
}

const std::string& PhysicsWorld::LayerName(int layer) const {
    // The result is a reference, so the out-of-range case needs a string that outlives the call.
    static const std::string kNone;
    return layer >= 0 && layer < 32 ? impl_->layerNames[static_cast<std::size_t>(layer)] : kNone;
}

void PhysicsWorld::SetLayerName(int layer, std::string name) {
    if (layer >= 0 && layer < 32)
        impl_->layerNames[static_cast<std::size_t>(layer)] = std::move(name);
}

int PhysicsWorld::LayerByName(std::string_view name) const {
    // Unnamed layers hold an empty string, so an empty name would otherwise match the first of
    // them. When several layers share a name, the lowest one is returned.
    if (name.empty()) return -1;
    for (int i = 0; i < 32; ++i)
        if (impl_->layerNames[static_cast<std::size_t>(i)] == name) return i;
    return -1;
}

void PhysicsWorld::SyncTransforms() {
    impl_->Sync();
}

std::size_t PhysicsWorld::ColliderCount() const {
    return impl_->colliders.size();
}
std::size_t PhysicsWorld::BodyCount() const {
    return impl_->bodies.size();
}
std::size_t PhysicsWorld::PoseChecks() const {
    return impl_->poseChecks;
}
std::size_t PhysicsWorld::ObjectsBuilt() const {
    return impl_->objectsBuilt;
}
std::size_t PhysicsWorld::QueryCandidates() const {
    return impl_->queryCandidates;
}
void* PhysicsWorld::NativeWorld() const {
    return &impl_->world;
}

void PhysicsWorld::DropParked(Collider& collider) {
    // The handle's slot is an index into the parked list of the world that made it, so another
    // world must not touch it.
    if (collider.parkedIn_ == this && collider.parked_) impl_->DestroyParked(*collider.parked_);
}

// --- registration ----------------------------------------------------------------------------

void PhysicsWorld::Prepare(Collider& collider) {
    impl_->Prepare(collider);
}

// Only marks the collider; Flush builds its object, so several changes made before then cost one
// build. Registering twice does nothing.
void PhysicsWorld::Register(Collider& collider) {
    if (collider.world_ == this) return;
    collider.world_ = this;
    impl_->colliders.push_back(&collider);
    impl_->MarkCollider(collider);
}

void PhysicsWorld::Unregister(Collider& collider, bool notifyPairs) {
    if (collider.world_ != this) return;
    Impl& w = *impl_;
    if (PhysicsHandle* h = collider.handle_) {
        // A solid is part of its body's shape, so the body is rebuilt without it. A controller's
        // object is destroyed, and a trigger or static one is parked for the collider's return.
        if (h->kind == HandleKind::Body)
            w.MarkBody(*h->body);
        else if (h->kind == HandleKind::Controller)
            w.DestroyHandle(*h);
        else
            w.Park(*h);
    }
    collider.handle_ = nullptr;
    collider.world_ = nullptr;
    std::erase(w.colliders, &collider);
    // Flush follows the pointers in the dirty list, so a collider that leaves must not stay in it.
    if (collider.marked_) {
        collider.marked_ = false;
        std::erase(w.dirtyColliders, &collider);
    }
    w.EndPairs(collider, notifyPairs);
}

void PhysicsWorld::ColliderChanged(Collider& collider) {
    if (collider.world_ == this) impl_->MarkCollider(collider);
}

void PhysicsWorld::Register(Rigidbody& body) {
    if (body.world_ == this) return;
    body.world_ = this;
    impl_->bodies.push_back(&body);
    impl_->MarkBody(body);
    // Colliders below may have stood alone or belonged to a body further up, and now have to find
    // their place again.
    impl_->MarkHierarchy(body);
}

void PhysicsWorld::Unregister(Rigidbody& body) {
    if (body.world_ != this) return;
    Impl& w = *impl_;
    if (PhysicsHandle* h = body.handle_) {
        // Saved in the component so that RebuildBody can start from these velocities if the body
        // registers again, and so that the getters have an answer until then.
        body.velocity_ = FromBt(h->Rigid()->getLinearVelocity());
        body.angularVelocity_ = FromBt(h->Rigid()->getAngularVelocity());
        w.DestroyHandle(*h);
    }
    body.world_ = nullptr;
    std::erase(w.bodies, &body);
    if (body.marked_) {
        body.marked_ = false;
        std::erase(w.dirtyBodies, &body);
    }
    // Its colliders turn into static geometry, or into parts of a body further up.
    std::vector<Collider*> below = w.CollidersBelow(body.GetEntity());
    for (Collider* c : below)
        if (c->world_ == this) w.MarkCollider(*c);
    w.GiveBack(w.colliderLists, below);
    // Triggers and mesh colliders keep a pointer to the body in handles of their own, and the walk
    // above skips inactive entities. The body's own handle is already destroyed, so whatever
    // matches here has a collider.
    for (auto& h : w.handles)
        if (h->body == &body) w.MarkCollider(*h->collider);
}

void PhysicsWorld::BodyChanged(Rigidbody& body) {
    if (body.world_ != this) return;
    Impl& w = *impl_;
    // Pending rebuilds come first, so that the comparison below is made with an up-to-date object.
    w.Flush();
    PhysicsHandle* h = body.handle_;
    if (!h) return;
    const bool wasKinematic = h->Rigid()->isKinematicObject();
    if (wasKinematic != body.IsKinematic()) {
        // Broadphase pairs and the colliders' places depend on the kind: build it afresh.
        if (!body.IsKinematic()) {
            // RebuildBody carries the old velocities over; zeroing them makes a body that turns
            // dynamic start from rest.
            h->Rigid()->setLinearVelocity(btVector3(0, 0, 0));
            h->Rigid()->setAngularVelocity(btVector3(0, 0, 0));
        }
        w.MarkBody(body);
        w.MarkHierarchy(body);
        w.Flush();
        return;
    }
    // Taking the body out and adding it again lets Bullet file it by its new mass and drops its
    // old broadphase pairs.
    w.world.removeRigidBody(h->Rigid());
    w.ApplyBodySettings(*h);
    w.world.addRigidBody(h->Rigid());
    h->Rigid()->activate(true);
}

// Gives the body's handle, or null if the body is not in this world. It flushes only when there is
// no handle yet, so the state of a body just registered can be used at once.
PhysicsHandle* PhysicsWorld::Live(const Rigidbody& body) const {
    if (body.world_ != this) return nullptr;
    if (!body.handle_) impl_->Flush();
    return body.handle_;
}

Vector3 PhysicsWorld::BodyVelocity(const Rigidbody& body) const {
    PhysicsHandle* h = Live(body);
    return h ? FromBt(h->Rigid()->getLinearVelocity()) : body.velocity_;
}

namespace {
// Sets a velocity of a dynamic body and wakes it when the value sets it moving.
void SetMotion(PhysicsHandle* h, const Vector3& value, void (btRigidBody::*set)(const btVector3&)) {
    // Kinematic bodies and bodies outside the world are passed over, and nothing is kept for
    // later.
    if (!h || !h->Dynamic()) return;
    (h->Rigid()->*set)(ToBt(value));
    if (value != Vector3(0)) h->Rigid()->activate(true);
}
}  // namespace

void PhysicsWorld::SetBodyVelocity(Rigidbody& body, const Vector3& v) {
    SetMotion(Live(body), v, &btRigidBody::setLinearVelocity);
}

Vector3 PhysicsWorld::BodyAngularVelocity(const Rigidbody& body) const {
    PhysicsHandle* h = Live(body);
    return h ? FromBt(h->Rigid()->getAngularVelocity()) : body.angularVelocity_;
}

void PhysicsWorld::SetBodyAngularVelocity(Rigidbody& body, const Vector3& w) {
    SetMotion(Live(body), w, &btRigidBody::setAngularVelocity);
}

// Gives the simulated pose, which for an interpolated body differs from the blended one its entity
// shows. On false the outputs are left as they were.
bool PhysicsWorld::BodyPose(const Rigidbody& body, Vector3& position, Quaternion& rotation) const {
    PhysicsHandle* h = Live(body);
    if (!h) return false;
    const btTransform& t = h->Rigid()->getWorldTransform();
    position = FromBt(t.getOrigin());
    rotation = FromBt(t.getRotation());
    return true;
}

void PhysicsWorld::ApplyForce(Rigidbody& body, const Vector3& force, const Vector3* at,
                              bool impulse) {
    PhysicsHandle* h = Live(body);
    if (!h || body.IsKinematic()) return;
    btRigidBody& rb = *h->Rigid();
    const btVector3 f = ToBt(force);
    // Bullet wants the point relative to the centre of mass. With the centre at (0, 1, 0) and the
    // point at (0, 2, 0), rel is (0, 1, 0), and a force of (5, 0, 0) also turns the body with a
    // torque of (0, 0, -5).
    const btVector3 rel = at ? ToBt(*at) - rb.getCenterOfMassPosition() : btVector3(0, 0, 0);
    if (impulse)
        at ? rb.applyImpulse(f, rel) : rb.applyCentralImpulse(f);
    else
        at ? rb.applyForce(f, rel) : rb.applyCentralForce(f);
    // Bullet does not move a sleeping body, so it has to be woken for the push to show.
    rb.activate(true);
}

void PhysicsWorld::ApplyTorque(Rigidbody& body, const Vector3& torque, bool impulse) {
    PhysicsHandle* h = Live(body);
    if (!h || body.IsKinematic()) return;
    if (impulse)
        h->Rigid()->applyTorqueImpulse(ToBt(torque));
    else
        h->Rigid()->applyTorque(ToBt(torque));
    h->Rigid()->activate(true);
}

bool PhysicsWorld::BodySleeping(const Rigidbody& body) const {
    PhysicsHandle* h = Live(body);
    return h && h->Rigid()->getActivationState() == ISLAND_SLEEPING;
}

void PhysicsWorld::SetBodySleeping(Rigidbody& body, bool sleeping) {
    PhysicsHandle* h = Live(body);
    if (!h || body.IsKinematic()) return;
    btRigidBody& rb = *h->Rigid();
    if (sleeping) {
        // Without this the old motion would go on as soon as the body wakes.
        rb.setLinearVelocity(btVector3(0, 0, 0));
        rb.setAngularVelocity(btVector3(0, 0, 0));
        rb.forceActivationState(ISLAND_SLEEPING);
    } else {
        rb.forceActivationState(ACTIVE_TAG);
        // Besides the state, this resets the timer that would send the body back to sleep.
        rb.activate(true);
    }
}

void PhysicsWorld::MoveBody(Rigidbody& body, const Vector3* position, const Quaternion* rotation) {
    PhysicsHandle* h = Live(body);
    if (!h) {
        Transform& t = body.GetTransform();
        if (position) t.SetPosition(*position);
        if (rotation) t.SetRotation(*rotation);
        return;
    }
    // Building on a target still waiting lets a position and a rotation set in separate calls add
    // up to one move.
    btTransform target = h->hasMoveTarget ? h->moveTarget : h->Rigid()->getWorldTransform();
    if (position) target.setOrigin(ToBt(*position));
    if (rotation) target.setRotation(ToBt(math::Normalized(*rotation)));
    if (body.IsKinematic()) {
        // A kinematic move waits for SyncHandle, which hands it to Bullet as a sweep with a
        // velocity; queueing the handle makes SyncIfStale visit it even though no transform was
        // written.
        h->moveTarget = target;
        h->hasMoveTarget = true;
        impl_->Queue(*h);
        return;
    }
    h->Rigid()->setWorldTransform(target);
    h->Rigid()->setInterpolationWorldTransform(target);
    h->Rigid()->activate(true);
    // The broadphase box is refreshed now, so that queries made before the next step find the body
    // in its new place.
    impl_->world.updateSingleAabb(h->Rigid());
    Impl::WriteEntityPose(*h, FromBt(target.getOrigin()), FromBt(target.getRotation()));
    // WriteEntityPose has just set the last pose, so both ends of the blend are the same and
    // EarlyUpdate does not smear the teleport over a step.
    h->previousPosition = h->lastPosition;
    h->previousRotation = h->lastRotation;
}
}  // namespace platform
