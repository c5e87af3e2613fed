/*
 * Builds, reuses and destroys the Bullet objects behind colliders and rigid bodies, and keeps them
 * in line with the entity transforms. Changes gather in dirty lists; Flush first finds each
 * collider its place through Attach, then rebuilds bodies through RebuildBody, then builds joints.
 * The solids of a body share its handle, while triggers, controllers and static colliders have
 * their own, and a trigger's or static one can be parked and brought back. Transform writes queue
 * a handle, and SyncIfStale compares the queued ones with their entities. A handle's slot is its
 * index in the list that owns it and must follow every move.
 */
#include "platform/physics/PhysicsWorldImpl.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/BulletMemory.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/SphereCollider.h"

namespace platform {

using physics_detail::FromBt;
using physics_detail::HandleOf;
using physics_detail::SamePose;
using physics_detail::ToBt;

namespace {

// Pair rules that depend only on what the two objects are; layers are checked per step.
bool KindsInteract(const PhysicsHandle* a, const PhysicsHandle* b) {
    // An object without a handle takes part in no pair.
    if (!a || !b) return false;
    // A body does not meet its own triggers or mesh colliders, which carry the same body pointer.
    if (a->body && a->body == b->body) return false;
    if (a->kind == HandleKind::Trigger || b->kind == HandleKind::Trigger)
        return a->HasBodyOrController() || b->HasBodyOrController();
    // Two solids need a dynamic one between them: a kinematic platform against a static wall gives
    // no pair, against a falling crate it does.
    return a->Dynamic() || b->Dynamic();
}

// Room set aside in every world, as Bullet's blocks are (BulletMemory), for what a crowd of
// about a thousand bodies does in one step: its touching pairs, the lists of the pairs that
// start (a few touches each), of their events and of those who hear them, and the objects it
// moves, so that such a crowd gathering in the middle of a fight grows none of them.
constexpr std::size_t kRoomPairs = 4096;
constexpr std::size_t kRoomFreshPairs = 256;
constexpr std::size_t kRoomTouches = 4;
constexpr std::size_t kRoomEventLists = 4;  // a hook may end pairs while the step's are out
constexpr std::size_t kRoomEvents = 256;
constexpr std::size_t kRoomMoved = 4096;  // handles whose transforms were written since a sync
// Colliders one overlap query finds, and the contact points a controller is pushed out by (a
// player pressed on by a crowd touches dozens of bodies, several points each).
constexpr std::size_t kRoomOverlaps = 256;

}  // namespace

// Bullet asks this when two boxes begin to overlap, in place of its group and mask test. Layers
// are left out because the matrix can change while the pair lives on; NearCallback checks them.
bool PhysicsWorld::Impl::Filter::needBroadphaseCollision(btBroadphaseProxy* p0,
                                                         btBroadphaseProxy* p1) const {
    return KindsInteract(HandleOf(static_cast<btCollisionObject*>(p0->m_clientObject)),
                         HandleOf(static_cast<btCollisionObject*>(p1->m_clientObject)));
}

PhysicsWorld::Impl::Impl(Engine& e) : engine(e), dispatcher(&config, this) {
    if (!physics_detail::BulletMemory::Installed())
        Log::Error("PhysicsWorld: Bullet's block pools are not installed");
    physics_detail::BulletMemory::Reserve();
    world.setGravity(ToBt(gravity));
    // Set while the world is still empty, so that no pair gets in under Bullet's default rule.
    world.getPairCache()->setOverlapFilterCallback(&filter);
    // Bullet then refreshes the boxes of active objects only, so code that moves an object itself
    // calls updateSingleAabb.
    world.setForceUpdateAllAabbs(false);
    dispatcher.setNearCallback(&NearCallback);
    // A zero bit means the two layers collide, so at first every pair of layers does.
    ignore.fill(0);
    layerNames[0] = "Default";
    layerNames[1] = "TransparentFX";
    layerNames[2] = "Ignore Raycast";
    layerNames[4] = "Water";
    layerNames[5] = "UI";
    pairs.reserve(kRoomPairs);
    nextPairs.reserve(kRoomPairs);
    pairIndex.Reserve(kRoomPairs);
    nextIndex.Reserve(kRoomPairs);
    moved.reserve(kRoomMoved);
    syncing.reserve(kRoomMoved);
    overlapFound.reserve(kRoomOverlaps);
    overlapPushes.reserve(kRoomOverlaps);
    // The pools themselves have room for every list they lend, so that giving one back grows
    // nothing either.
    touchLists.reserve(2 * kRoomFreshPairs);
    contactLists.reserve(2 * kRoomFreshPairs);
    // Puts 256 lists with room for four touches each into pools that can hold 512 before they
    // grow.
    for (std::size_t i = 0; i < kRoomFreshPairs; ++i) {
        touchLists.emplace_back().reserve(kRoomTouches);
        contactLists.emplace_back().reserve(kRoomTouches);
    }
    colliderLists.reserve(2 * kRoomEventLists);
    bodyLists.reserve(2 * kRoomEventLists);
    jointLists.reserve(2 * kRoomEventLists);
    eventLists.reserve(2 * kRoomEventLists);
    recipientLists.reserve(2 * kRoomEventLists);
    for (std::size_t i = 0; i < kRoomEventLists; ++i) {
        eventLists.emplace_back().reserve(kRoomEvents);
        recipientLists.emplace_back().reserve(kRoomEvents);
    }
}

// Takes everything out of the Bullet world while the objects it points to still exist: constraints
// first, since they refer to bodies, then the handles' objects. Parked handles are already out of
// it.
PhysicsWorld::Impl::~Impl() {
    for (auto& link : links) world.removeConstraint(link->constraint.get());
    for (auto& link : links)
        if (link->joint->link_ == link.get()) link->joint->link_ = nullptr;
    links.clear();
    for (auto& h : handles) RemoveFromWorld(*h);
}

// Bullet calls this in each step for the overlapping pairs. Layers and kinds are read afresh here,
// so a change to the layer matrix takes effect without making the pairs anew.
void PhysicsWorld::Impl::NearCallback(btBroadphasePair& pair, btCollisionDispatcher& d,
                                      const btDispatcherInfo& info) {
    Impl& self = *static_cast<Dispatcher&>(d).impl;
    const PhysicsHandle* a =
        HandleOf(static_cast<btCollisionObject*>(pair.m_pProxy0->m_clientObject));
    const PhysicsHandle* b =
        HandleOf(static_cast<btCollisionObject*>(pair.m_pProxy1->m_clientObject));
    if (!a || !b || !self.LayersCollide(a->Layer(), b->Layer()) || !KindsInteract(a, b)) {
        // Stale contacts of a pair that stopped qualifying must not reach the solver.
        if (pair.m_algorithm) {
            // The array is a member, and resizing it to zero keeps its memory for the next pair.
            btManifoldArray& manifolds = self.manifolds;
            manifolds.resize(0);
            pair.m_algorithm->getAllContactManifolds(manifolds);
            for (int i = 0; i < manifolds.size(); ++i) manifolds[i]->clearManifold();
        }
        return;
    }
    btCollisionDispatcher::defaultNearCallback(pair, d, info);
}

bool PhysicsWorld::Impl::Dispatcher::needsCollision(const btCollisionObject* a,
                                                    const btCollisionObject* b) {
    // Bullet's own rules go first; among them is that two inactive objects need no test.
    if (!btCollisionDispatcher::needsCollision(a, b)) return false;
    const PhysicsHandle* ha = HandleOf(a);
    const PhysicsHandle* hb = HandleOf(b);
    return ha && hb && impl->LayersCollide(ha->Layer(), hb->Layer()) && KindsInteract(ha, hb);
}

void PhysicsHandle::PoseMayHaveChanged() {
    // The world's own writes in WriteEntityPose must not queue the handle, or each step would make
    // it look moved by game code.
    if (!writing && world) world->Queue(*this);
}

// Takes a handle out of use from the outside in: transform notices stop, joints let go, the object
// leaves the world, then the components' pointers are cleared. A body's handle is recycled,
// another kind is freed on return, so h must not be used afterwards.
void PhysicsWorld::Impl::DestroyHandle(PhysicsHandle& h) {
    Unwatch(h);
    if (h.kind == HandleKind::Body) DropLinksOf(h);
    RemoveFromWorld(h);
    for (Collider* c : h.children)
        if (c->handle_ == &h) c->handle_ = nullptr;
    if (h.collider && h.collider->handle_ == &h) h.collider->handle_ = nullptr;
    if (h.kind == HandleKind::Body && h.body->handle_ == &h) h.body->handle_ = nullptr;
    // Ownership moves to this local, so h stays valid until it is recycled or freed.
    std::unique_ptr<PhysicsHandle> owned = TakeOut(handles, h);
    if (owned->kind == HandleKind::Body) Recycle(std::move(owned));
    // any other kind goes
}

void PhysicsWorld::Impl::Recycle(std::unique_ptr<PhysicsHandle> h) {
    // Bullet's objects go; the handle is left as a fresh one is, its lists kept empty.
    h->object.reset();
    // The order follows who points at whom: the object uses the shape, the shape uses its children
    // and the mesh array, and the array reads the vertex and index lists. Clearing those lists
    // keeps their memory for the next use.
    h->shape.reset();
    h->childShapes.clear();
    h->meshArray.reset();
    h->meshVertices.clear();
    h->meshIndices.clear();
    h->children.clear();
    // From here on the fields go back to their starting values; one left out would carry the old
    // body's state into the next.
    h->kind = HandleKind::Static;
    h->collider = nullptr;
    h->body = nullptr;
    h->entity = nullptr;
    h->offset = btTransform::getIdentity();
    h->lastPosition = h->previousPosition = Vector3(0);
    h->lastRotation = h->previousRotation = Quaternion(1, 0, 0, 0);
    h->lastScale = Vector3(1);
    h->stepStartVelocity = Vector3(0);
    h->hasMoveTarget = false;
    h->moveTarget = btTransform::getIdentity();
    h->slot = 0;
    h->world = nullptr;
    h->queued = false;
    h->writing = false;
    h->shapeVersion = 0;
    spareBodyHandles.push_back(std::move(h));
}

// Removes a handle in constant time by moving the last one into its place. In a list of five,
// taking slot 1 moves the handle from slot 4 into slot 1 and sets its slot to 1. The list must be
// the one h.slot counts in, and the order of the rest is not kept.
std::unique_ptr<PhysicsHandle> PhysicsWorld::Impl::TakeOut(
    std::vector<std::unique_ptr<PhysicsHandle>>& list, PhysicsHandle& h) {
    const std::size_t slot = h.slot;
    std::unique_ptr<PhysicsHandle> owned = std::move(list[slot]);
    // When the handle is the last one there is nothing to move, and the list entry is already
    // empty.
    if (slot + 1 != list.size()) {
        list[slot] = std::move(list.back());
        list[slot]->slot = slot;
    }
    list.pop_back();
    return owned;
}

// Takes the object out of the world but keeps it built, owned by the parked list, until Unpark or
// DestroyParked.
void PhysicsWorld::Impl::Park(PhysicsHandle& h) {
    Unwatch(h);
    Collider& c = *h.collider;
    if (c.handle_ == &h) c.handle_ = nullptr;
    RemoveFromWorld(h);
    parked.push_back(TakeOut(handles, h));
    // The handle itself did not move in memory, only its owner changed, so h is still good; its
    // slot now counts in the parked list.
    h.slot = parked.size() - 1;
    c.parked_ = &h;
    c.parkedIn_ = owner;
}

// Brings a parked handle back if it still fits the collider, and tells whether it did. On false
// the caller builds a new one.
bool PhysicsWorld::Impl::Unpark(Collider& c, HandleKind kind, Rigidbody* rb) {
    PhysicsHandle* p = c.parkedIn_ == owner ? c.parked_ : nullptr;
    if (!p) return false;
    // These are the things fixed when the object was built. A collider scaled from 1 to 2 while it
    // was off fails here and its old object goes. The pose is not compared, since AddOwnObject
    // reads it afresh.
    if (p->kind != kind || p->body != rb || p->entity != &c.GetEntity() ||
        p->shapeVersion != c.shapeVersion_ || p->lastScale != c.GetTransform().LossyScale()) {
        DestroyParked(*p);
        return false;
    }
    c.parked_ = nullptr;
    c.parkedIn_ = nullptr;
    handles.push_back(TakeOut(parked, *p));
    p->slot = handles.size() - 1;
    AddOwnObject(c, *p);
    return true;
}

void PhysicsWorld::Impl::AddOwnObject(Collider& c, PhysicsHandle& h) {
    // Recording the pose now means the next SyncHandle sees no move, and placing the object before
    // it is added gives it the right broadphase box from the start.
    EntityPose(*h.entity, h.lastPosition, h.lastRotation);
    h.object->setWorldTransform(ObjectPose(h));
    // Triggers, controllers and static colliders get the same groups; which pairs form is up to
    // Filter.
    world.addCollisionObject(h.object.get(), btBroadphaseProxy::StaticFilter,
                             btBroadphaseProxy::AllFilter);
    EnteredWorld(h);
    c.handle_ = &h;
    Watch(h);
}

// The object is not in the Bullet world, so it needs no removal from it; the collider's pointers
// are cleared before the handle is freed.
void PhysicsWorld::Impl::DestroyParked(PhysicsHandle& h) {
    if (h.collider->parked_ == &h) {
        h.collider->parked_ = nullptr;
        h.collider->parkedIn_ = nullptr;
    }
    TakeOut(parked, h);  // and it goes
}

void PhysicsWorld::Impl::EntityPose(const Entity& e, Vector3& p, Quaternion& q) {
    const Transform& t = e.GetTransform();
    // Without a parent the local pose is the world pose, which spares working it out through the
    // hierarchy.
    if (!t.Parent()) {
        p = t.LocalPosition();
        q = t.LocalRotation();
    } else {
        p = t.Position();
        q = t.Rotation();
    }
}

void PhysicsWorld::Impl::WriteEntityPose(PhysicsHandle& h, const Vector3& p, const Quaternion& q) {
    Transform& t = h.entity->GetTransform();
    // The flag keeps the transform's notice from queueing this handle (see PoseMayHaveChanged).
    h.writing = true;
    if (!t.Parent()) {
        t.SetLocalPosition(p);
        t.SetLocalRotation(q);
    } else {
        t.SetPositionAndRotation(p, q);
    }
    h.writing = false;
    // Read back instead of copying p and q: under a parent the pose is turned into a local one and
    // back, which rounds, and SyncHandle has to compare with what the transform really returns.
    EntityPose(*h.entity, h.lastPosition, h.lastRotation);
}

// Makes the shape at the collider's present scale, so a new scale needs a new shape. Returns null
// if there is nothing to build from; mesh data is kept in h, which must live as long as the shape.
std::unique_ptr<btCollisionShape> PhysicsWorld::Impl::MakeShape(Collider& c, PhysicsHandle& h) {
    if (auto* cc = dynamic_cast<CharacterController*>(&c)) {
        const float r = cc->ScaledRadius();
        // Bullet's capsule height leaves out the round ends: height 2 with radius 0.5 gives a
        // segment of 1. A height below two radii gives 0, which is a sphere.
        return std::make_unique<btCapsuleShape>(r, std::max(0.f, cc->ScaledHeight() - 2 * r));
    }
    switch (c.Shape()) {
        case ColliderShape::Box: {
            auto& box = static_cast<BoxCollider&>(c);
            // A box scaled flat keeps a tiny thickness instead of a zero extent.
            return std::make_unique<btBoxShape>(
                ToBt(glm::max(box.ScaledHalfExtents(), Vector3(1e-4f))));
        }
        case ColliderShape::Sphere:
            return std::make_unique<btSphereShape>(
                std::max(1e-4f, static_cast<SphereCollider&>(c).ScaledRadius()));
        case ColliderShape::Capsule: {
            auto& cap = static_cast<CapsuleCollider&>(c);
            const float r = std::max(1e-4f, cap.ScaledRadius());
            const float segment = std::max(0.f, cap.ScaledHeight() - 2 * r);
            // Direction 0 lies along X and 2 along Z; other values stand along Y.
            if (cap.Direction() == 0) return std::make_unique<btCapsuleShapeX>(r, segment);
            if (cap.Direction() == 2) return std::make_unique<btCapsuleShapeZ>(r, segment);
            return std::make_unique<btCapsuleShape>(r, segment);
        }
        case ColliderShape::Mesh: {
            auto& mc = static_cast<MeshCollider&>(c);
            const auto& mesh = mc.Mesh();
            // Fewer than three indices make no triangle.
            if (!mesh || mesh->indices.size() < 3) return nullptr;
            const Vector3 scale = c.GetTransform().LossyScale();
            h.meshVertices.clear();
            for (const Vector3& v : mesh->vertices) {
                // The scale goes into the copied vertices, as the object's transform holds just
                // position and rotation.
                const Vector3 s = v * scale;
                h.meshVertices.insert(h.meshVertices.end(), {s.x, s.y, s.z});
            }
            h.meshIndices = mesh->indices;
            btIndexedMesh part;
            part.m_numTriangles = static_cast<int>(h.meshIndices.size() / 3);
            // Bullet keeps these pointers and does not copy the data, so the handle's lists must
            // not change while the shape is in use.
            part.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(h.meshIndices.data());
            part.m_triangleIndexStride = 3 * sizeof(int);
            part.m_numVertices = static_cast<int>(mesh->vertices.size());
            part.m_vertexBase = reinterpret_cast<const unsigned char*>(h.meshVertices.data());
            part.m_vertexStride = 3 * sizeof(btScalar);
            h.meshArray = std::make_unique<btTriangleIndexVertexArray>();
            h.meshArray->addIndexedMesh(part, PHY_INTEGER);
            return std::make_unique<btBvhTriangleMeshShape>(h.meshArray.get(), true);
        }
    }
    return nullptr;
}

Vector3 PhysicsWorld::Impl::ScaledCenter(const Collider& c) {
    if (auto* cc = dynamic_cast<const CharacterController*>(&c))
        return cc->Center() * c.GetTransform().LossyScale();
    switch (c.Shape()) {
        case ColliderShape::Box:
            return static_cast<const BoxCollider&>(c).ScaledCenter();
        case ColliderShape::Sphere:
            return static_cast<const SphereCollider&>(c).ScaledCenter();
        case ColliderShape::Capsule:
            return static_cast<const CapsuleCollider&>(c).ScaledCenter();
        // The vertices are already relative to the entity.
        case ColliderShape::Mesh:
            return Vector3(0);
    }
    return Vector3(0);
}

// Puts the collider's centre offset on top of the entity's pose. A controller leaves out the
// rotation and stays upright: with the entity at (0, 1, 0) turned 90 degrees about Y and a centre
// of (1, 0, 0), a trigger sits at (0, 1, -1) but a controller at (1, 1, 0).
btTransform PhysicsWorld::Impl::ObjectPose(const PhysicsHandle& h) const {
    Vector3 p;
    Quaternion q;
    EntityPose(*h.entity, p, q);
    if (h.kind == HandleKind::Controller)
        return btTransform(btQuaternion::getIdentity(), ToBt(p)) * h.offset;
    return ToBt(p, q) * h.offset;
}

// Gives a collider an object of its own, a parked one if it still fits, otherwise a new one. The
// body is only noted in the handle, for the pair rules and for Unregister; it does not carry the
// object.
void PhysicsWorld::Impl::MakeOwnHandle(Collider& c, HandleKind kind, Rigidbody* rb) {
    if (Unpark(c, kind, rb)) return;
    ++objectsBuilt;
    PhysicsHandle& h = NewHandle(kind);
    h.collider = &c;
    h.body = rb;
    h.entity = &c.GetEntity();
    h.shape = MakeShape(c, h);
    // A mesh without triangles ends here: the collider stays registered but has no handle.
    if (!h.shape) {
        DestroyHandle(h);
        return;
    }
    h.offset = btTransform(btQuaternion::getIdentity(), ToBt(ScaledCenter(c)));
    // Remembered so that Unpark can tell whether the shape changed while the collider was off.
    h.shapeVersion = c.shapeVersion_;
    h.object = std::make_unique<btCollisionObject>();
    h.object->setCollisionShape(h.shape.get());
    h.object->setUserPointer(&h);
    int flags = kind == HandleKind::Static ? btCollisionObject::CF_STATIC_OBJECT
                                           : btCollisionObject::CF_KINEMATIC_OBJECT;
    // Overlaps are still found, but the solver pushes nothing away.
    if (kind == HandleKind::Trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    h.object->setCollisionFlags(flags);
    // Bullet skips a pair when both objects are inactive, so these stay awake to be tested against
    // sleeping bodies too.
    if (kind != HandleKind::Static) h.object->setActivationState(DISABLE_DEACTIVATION);
    h.lastScale = c.GetTransform().LossyScale();
    AddOwnObject(c, h);
}

void PhysicsWorld::Impl::Prepare(Collider& c) {
    if (c.world_ || c.parked_ || dynamic_cast<CharacterController*>(&c)) return;
    // Under a body that is not in the world (going with its entity), what it will be is
    // not known yet.
    Rigidbody* rb = c.AttachedRigidbody();
    if (rb && !rb->world_) return;
    // A solid of a body, or one ignored, has no handle of its own (see Attach).
    if (!c.IsTrigger() && rb && (c.Shape() != ColliderShape::Mesh || !rb->IsKinematic())) return;
    // The object is built the usual way, which puts it into the world, and is then parked at once,
    // so the first Register finds it ready. Without a shape there is no handle to park.
    MakeOwnHandle(c, c.IsTrigger() ? HandleKind::Trigger : HandleKind::Static, rb);
    if (c.handle_) Park(*c.handle_);
}

// Copies the component's settings to the Bullet body. It is used for a new body before it is
// added, and again when a setting or the gravity changes.
void PhysicsWorld::Impl::ApplyBodySettings(PhysicsHandle& h) {
    Rigidbody& rb = *h.body;
    btRigidBody& body = *h.Rigid();
    const bool kinematic = rb.IsKinematic();
    btVector3 inertia(0, 0, 0);
    if (!kinematic) {
        // Without solids there is no shape to take an inertia from, so that of a solid sphere with
        // radius 0.5 is used: a mass of 10 gives 0.4 * 10 * 0.25 = 1 about each axis.
        if (h.children.empty())
            inertia = btVector3(1, 1, 1) * (0.4f * rb.Mass() * 0.25f);
        else
            h.shape->calculateLocalInertia(rb.Mass(), inertia);
    }
    body.setMassProps(kinematic ? 0.f : rb.Mass(), inertia);
    body.updateInertiaTensor();
    // Read after setMassProps, which sets or clears the static flag itself depending on the mass.
    int flags = body.getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT;
    if (kinematic) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    body.setCollisionFlags(flags);
    // Otherwise addRigidBody would overwrite the body's gravity with the world's, and a body with
    // UseGravity off would fall.
    body.setFlags(body.getFlags() | BT_DISABLE_WORLD_GRAVITY);
    body.setGravity(rb.UseGravity() && !kinematic ? ToBt(gravity) : btVector3(0, 0, 0));
    // Bullet scales velocity by (1 - damping) to the power dt, so this form gives exp(-drag * dt).
    // A drag of 1 becomes a damping of about 0.632 and leaves about 98% of the speed after 0.02 s.
    // Large drags stay below or at 1.
    body.setDamping(1.f - std::exp(-rb.Drag()), 1.f - std::exp(-rb.AngularDrag()));
    const RigidbodyConstraints k = rb.Constraints();
    // A factor of 0 stops motion on that axis and 1 leaves it free.
    auto freeAxis = [&](RigidbodyConstraints axis) { return HasAll(k, axis) ? 0.f : 1.f; };
    body.setLinearFactor(btVector3(freeAxis(RigidbodyConstraints::FreezePositionX),
                                   freeAxis(RigidbodyConstraints::FreezePositionY),
                                   freeAxis(RigidbodyConstraints::FreezePositionZ)));
    body.setAngularFactor(btVector3(freeAxis(RigidbodyConstraints::FreezeRotationX),
                                    freeAxis(RigidbodyConstraints::FreezeRotationY),
                                    freeAxis(RigidbodyConstraints::FreezeRotationZ)));
    if (kinematic) {
        body.setActivationState(DISABLE_DEACTIVATION);
    } else if (body.getActivationState() == DISABLE_DEACTIVATION) {
        // A plain setActivationState does not leave DISABLE_DEACTIVATION, so a body that was
        // kinematic would stay awake for good.
        body.forceActivationState(ACTIVE_TAG);
    }
    body.setSleepingThresholds(0.1f, 0.1f);
    // Zero switches Bullet's sweeps off.
    float sweepRadius = 0;
    if (!kinematic && rb.GetCollisionDetectionMode() == CollisionDetectionMode::Continuous) {
        // Sweeps start once a step moves the body farther than its thinnest half-extent.
        btVector3 lo, hi;
        h.shape->getAabb(btTransform::getIdentity(), lo, hi);
        const btVector3 half = (hi - lo) * 0.5f;
        // Half-extents of 1, 0.1 and 0.5 give a threshold of 0.1, and below it a swept sphere of
        // 0.09 that stays inside the body. The floor keeps very thin shapes from ending up at
        // zero, which would mean no sweeps.
        sweepRadius = std::max(0.005f, std::min({half.x(), half.y(), half.z()}));
    }
    body.setCcdMotionThreshold(sweepRadius);
    body.setCcdSweptSphereRadius(sweepRadius * 0.9f);
}

// Builds the body's object anew from the solids that belong to it now, and carries motion and
// sleep over from the old one. A body without a handle starts from the velocities saved in the
// component.
void PhysicsWorld::Impl::RebuildBody(Rigidbody& rb) {
    Vector3 v = rb.velocity_, w = rb.angularVelocity_;
    bool sleeping = false;
    if (PhysicsHandle* old = rb.handle_) {
        v = FromBt(old->Rigid()->getLinearVelocity());
        w = FromBt(old->Rigid()->getAngularVelocity());
        sleeping = old->Rigid()->getActivationState() == ISLAND_SLEEPING;
        DestroyHandle(*old);
    }
    PhysicsHandle& h = NewHandle(HandleKind::Body);
    h.body = &rb;
    h.entity = &rb.GetEntity();
    EntityPose(*h.entity, h.lastPosition, h.lastRotation);
    h.lastScale = h.entity->GetTransform().LossyScale();
    // With both ends of the blend equal, interpolation starts at the present pose.
    h.previousPosition = h.lastPosition;
    h.previousRotation = h.lastRotation;
    const btTransform bodyPose = ToBt(h.lastPosition, h.lastRotation);
    const btTransform toBody = bodyPose.inverse();

    std::vector<std::pair<Collider*, btTransform>>& solids = solidsScratch;
    solids.clear();
    std::vector<Collider*> below = CollidersBelow(rb.GetEntity());
    for (Collider* c : below) {
        // Left out are colliders not in this world, those with objects of their own or ignored,
        // and those that belong to another body, such as a nested one.
        if (c->world_ != owner || c->IsTrigger() || c->Shape() == ColliderShape::Mesh ||
            dynamic_cast<CharacterController*>(c) || LiveBody(*c) != &rb)
            continue;
        Vector3 p;
        Quaternion q;
        EntityPose(c->GetEntity(), p, q);
        // Turns the collider's world pose into one relative to the body. With the body at (1, 0,
        // 0), a child at (1, 2, 0) and a centre of (0, 0.5, 0), none of them rotated, the result
        // is (0, 2.5, 0).
        const btTransform local =
            toBody * ToBt(p, q) * btTransform(btQuaternion::getIdentity(), ToBt(ScaledCenter(*c)));
        solids.emplace_back(c, local);
    }
    GiveBack(colliderLists, below);
    // One solid that sits exactly on the body can be its shape directly and needs no compound. The
    // absolute value of w is used because q and -q are the same rotation.
    const bool direct = solids.size() == 1 && solids[0].second.getOrigin().length2() < 1e-12f &&
                        std::abs(std::abs(solids[0].second.getRotation().w()) - 1) < 1e-6f;
    if (direct) {
        h.shape = MakeShape(*solids[0].first, h);
        h.children.push_back(solids[0].first);
    } else {
        // With no solids the compound stays empty: the body moves but touches nothing.
        auto compound = std::make_unique<btCompoundShape>(true, static_cast<int>(solids.size()));
        for (auto& [c, local] : solids) {
            auto child = MakeShape(*c, h);
            if (!child) continue;
            compound->addChildShape(local, child.get());
            // The compound holds bare pointers, so the handle owns the child shapes.
            h.childShapes.push_back(std::move(child));
            h.children.push_back(c);
        }
        h.shape = std::move(compound);
    }
    // No motion state is given; FixedStep reads the poses from the body itself.
    btRigidBody::btRigidBodyConstructionInfo info(rb.IsKinematic() ? 0.f : rb.Mass(), nullptr,
                                                  h.shape.get());
    ++objectsBuilt;
    h.object = std::make_unique<btRigidBody>(info);
    h.object->setUserPointer(&h);
    h.object->setWorldTransform(bodyPose);
    h.Rigid()->setInterpolationWorldTransform(bodyPose);
    rb.handle_ = &h;
    // The solids share the body's handle, which is how Unregister and Attach know to rebuild the
    // body when one of them goes.
    for (Collider* c : h.children) c->handle_ = &h;
    Watch(h);
    // Comes before addRigidBody, because Bullet files a body by its mass and flags as it is added.
    ApplyBodySettings(h);
    world.addRigidBody(h.Rigid());
    EnteredWorld(h);
    if (!rb.IsKinematic()) {
        h.Rigid()->setLinearVelocity(ToBt(v));
        h.Rigid()->setAngularVelocity(ToBt(w));
        if (sleeping) h.Rigid()->setActivationState(ISLAND_SLEEPING);
    }
    // Destroying the old handle dropped its constraints, so the joints are marked to be built
    // again at the end of Flush.
    MarkJointsOf(rb);
}

// Finds the collider's place anew: an object of its own, a part of a body, or nothing. It leaves
// the old place first, and if that was a body, the body is marked to be rebuilt without it.
void PhysicsWorld::Impl::Attach(Collider& c) {
    if (PhysicsHandle* h = c.handle_) {
        if (h->kind == HandleKind::Body)
            MarkBody(*h->body);
        else
            DestroyHandle(*h);
    }
    c.handle_ = nullptr;
    Rigidbody* rb = LiveBody(c);
    const bool solidOfBody = rb && c.Shape() != ColliderShape::Mesh;
    // A solid that is now part of a body, or ignored, has no handle of its own to come back to.
    const bool ownHandle = dynamic_cast<CharacterController*>(&c) || c.IsTrigger() ||
                           (!solidOfBody && !(rb && !rb->IsKinematic()));
    if (!ownHandle && c.parked_ && c.parkedIn_ == owner) DestroyParked(*c.parked_);
    if (dynamic_cast<CharacterController*>(&c)) {
        MakeOwnHandle(c, HandleKind::Controller, nullptr);
    } else if (c.IsTrigger()) {
        MakeOwnHandle(c, HandleKind::Trigger, rb);
    } else if (solidOfBody) {
        // Marking is enough, since Flush does the bodies after the colliders; ten solids added
        // together cost one rebuild.
        MarkBody(*rb);
    } else if (rb && !rb->IsKinematic()) {
        Log::Warning("MeshCollider on '" + c.Name() +
                     "' is under a non-kinematic Rigidbody and is ignored");
    } else {
        // A mesh under a kinematic body lands here too and follows its entity through SyncHandle.
        MakeOwnHandle(c, HandleKind::Static, rb);
    }
}

// Lists the colliders on active entities under root, root included, parents before children.
// Colliders that are not registered are listed too, so callers check world_. The list is borrowed
// from a pool and the caller has to give it back.
std::vector<Collider*> PhysicsWorld::Impl::CollidersBelow(const Entity& root) {
    std::vector<Collider*> out = Borrow(colliderLists);
    if (!root.ActiveInHierarchy()) return out;
    walkStack.clear();
    walkStack.push_back(&root.GetTransform());
    while (!walkStack.empty()) {
        const Transform* t = walkStack.back();
        walkStack.pop_back();
        const Entity& e = t->GetEntity();
        // Leaves out the whole branch, as its children are not pushed. Parents were checked on the
        // way down, so the entity's own flag is enough.
        if (!e.ActiveSelf()) continue;
        for (const auto& c : e.Components())
            if (auto* collider = dynamic_cast<Collider*>(c.get())) out.push_back(collider);
        const auto& kids = t->Children();
        // Pushed in reverse so that they come off the stack in their own order: A, B, C goes in as
        // C, B, A.
        for (auto it = kids.rbegin(); it != kids.rend(); ++it) walkStack.push_back(*it);
    }
    return out;
}

// Applies the marked changes. It loops because attaching a collider can mark bodies, and ends when
// both lists stay empty.
void PhysicsWorld::Impl::Flush() {
    while (!dirtyColliders.empty() || !dirtyBodies.empty()) {
        std::vector<Collider*> colliders = Borrow(colliderLists);
        // Swapping leaves the member list free to take marks made during the pass, without
        // disturbing the loop over this one.
        colliders.swap(dirtyColliders);
        // Cleared before the work starts, so that a collider marked again meanwhile is queued for
        // the next round.
        for (Collider* c : colliders) c->marked_ = false;
        for (Collider* c : colliders)
            if (c->world_) Attach(*c);
        GiveBack(colliderLists, colliders);
        std::vector<Rigidbody*> bodies = Borrow(bodyLists);
        bodies.swap(dirtyBodies);
        for (Rigidbody* rb : bodies) rb->marked_ = false;
        for (Rigidbody* rb : bodies)
            if (rb->world_) RebuildBody(*rb);
        GiveBack(bodyLists, bodies);
    }
    // Joints come last because they need the handles of their bodies.
    BuildDirtyJoints();
}

// Brings one object to its entity's pose. Where a rebuild is needed it only marks the component
// and leaves the building to a Flush, so handles stay alive while a caller walks its list.
void PhysicsWorld::Impl::SyncHandle(PhysicsHandle& h) {
    ++poseChecks;
    Vector3 p;
    Quaternion q;
    EntityPose(*h.entity, p, q);
    const bool moved = !SamePose(p, q, h.lastPosition, h.lastRotation);
    if (h.kind == HandleKind::Body) {
        if (h.entity->GetTransform().LossyScale() != h.lastScale) {
            MarkBody(*h.body);
            return;
        }
        btRigidBody& body = *h.Rigid();
        // A move asked for through MoveBody goes ahead of the transform. Leaving the interpolation
        // transform of a kinematic body behind is what lets Bullet work out its velocity: 0.1 m in
        // a step of 0.02 s makes 5 m/s. The last pose is not updated, so FixedStep notices the
        // difference and moves the entity.
        if (h.hasMoveTarget) {
            body.setWorldTransform(h.moveTarget);
            if (h.Dynamic()) body.setInterpolationWorldTransform(h.moveTarget);
            h.hasMoveTarget = false;
            world.updateSingleAabb(&body);
            return;
        }
        if (!moved) return;
        // A transform set by game code is a teleport, for kinematic bodies too: only
        // MovePosition sweeps a kinematic body with a velocity that shoves what it meets.
        const btTransform pose = ToBt(p, q);
        body.setWorldTransform(pose);
        // With both transforms equal, Bullet sees no distance covered and gives no velocity.
        body.setInterpolationWorldTransform(pose);
        if (h.Dynamic()) {
            body.activate(true);
            // Makes the smoothing start at the new place instead of sliding there from the old
            // one.
            h.previousPosition = p;
            h.previousRotation = q;
        }
        h.lastPosition = p;
        h.lastRotation = q;
        world.updateSingleAabb(&body);
        return;
    }
    // Scale is baked into the shape: a new scale needs a new shape.
    if (h.collider->GetTransform().LossyScale() != h.lastScale) {
        MarkCollider(*h.collider);
        return;
    }
    if (!moved) return;
    h.lastPosition = p;
    h.lastRotation = q;
    // The object's pose includes the centre offset, unlike the entity's pose kept in lastPosition.
    h.object->setWorldTransform(ObjectPose(h));
    world.updateSingleAabb(h.object.get());
    if (h.fixedLeaf) MovedInWorld(h);
}

void PhysicsWorld::Impl::Sync() {
    // Runs first so that newly registered components have objects and outdated ones are gone
    // before the poses are looked at.
    Flush();
    SyncPoses();
}

// The cheap form of Sync: it looks just at handles queued by a transform write or a move, and does
// next to nothing when none are waiting.
void PhysicsWorld::Impl::SyncIfStale() {
    if (Pending()) Flush();
    if (moved.empty()) return;
    // SyncHandle writes no transform, and Flush may destroy handles: the list is done first.
    syncing.swap(moved);
    for (PhysicsHandle* h : syncing) {
        // Cleared before the sync, so that a later write can queue the handle again.
        h->queued = false;
        SyncHandle(*h);
    }
    syncing.clear();
    // A changed scale found in the loop has marked its component; building it now means the caller
    // sees the new shape.
    if (Pending()) Flush();
}

}  // namespace platform
