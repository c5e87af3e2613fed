#include "platform/physics/PhysicsWorld.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <unordered_map>
#include <unordered_set>

#include "platform/core/Entity.h"
#include "platform/core/Log.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Collision.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

namespace platform {

namespace {

// Contact points farther apart than this no longer count as touching.
constexpr float kTouchDistance = 0.01f;
// Longest ray or sweep Bullet is asked for; "infinite" queries are clipped to it.
constexpr float kMaxQueryDistance = 1e5f;
constexpr std::size_t kMaxContactsPerPair = 8;

btVector3 ToBt(const Vector3& v) {
    return btVector3(v.x, v.y, v.z);
}
Vector3 FromBt(const btVector3& v) {
    return Vector3(v.x(), v.y(), v.z());
}
btQuaternion ToBt(const Quaternion& q) {
    return btQuaternion(q.x, q.y, q.z, q.w);
}
Quaternion FromBt(const btQuaternion& q) {
    return Quaternion(q.w(), q.x(), q.y(), q.z());
}
btTransform ToBt(const Vector3& p, const Quaternion& q) {
    return btTransform(ToBt(q), ToBt(p));
}

// Unit vector of v, or zero; inline, as every query normalises its direction.
inline Vector3 Unit(const Vector3& v) {
    const float len2 = v.x * v.x + v.y * v.y + v.z * v.z;
    return len2 > 1e-20f ? v * (1.f / std::sqrt(len2)) : Vector3(0);
}

bool SamePose(const Vector3& p0, const Quaternion& q0, const Vector3& p1, const Quaternion& q1) {
    return p0 == p1 && q0.x == q1.x && q0.y == q1.y && q0.z == q1.z && q0.w == q1.w;
}

}  // namespace

enum class HandleKind { Static, Body, Trigger, Controller };

// One Bullet collision object and what it stands for. A Body handle is a rigid body whose
// (possibly compound) shape holds the solid colliders of the body; every other handle carries
// exactly one collider.
struct PhysicsHandle {
    HandleKind kind = HandleKind::Static;
    std::unique_ptr<btCollisionObject> object;
    std::unique_ptr<btCollisionShape> shape;
    std::vector<std::unique_ptr<btCollisionShape>> childShapes;
    std::unique_ptr<btTriangleIndexVertexArray> meshArray;
    std::vector<btScalar> meshVertices;
    std::vector<int> meshIndices;
    Collider* collider = nullptr;     // the collider of a non-Body handle
    Rigidbody* body = nullptr;        // the body of a Body handle; else the collider's body
    std::vector<Collider*> children;  // Body: collider of each compound child
    Entity* entity = nullptr;         // whose transform places the object
    btTransform offset = btTransform::getIdentity();  // object pose relative to entity pose
    Vector3 lastPosition{0};                          // entity pose last synced or written
    Quaternion lastRotation{1, 0, 0, 0};
    Vector3 lastScale{1};
    Vector3 previousPosition{0};  // dynamic body pose before the last step
    Quaternion previousRotation{1, 0, 0, 0};
    Vector3 stepStartVelocity{0};
    bool hasMoveTarget = false;
    btTransform moveTarget;
    std::size_t slot = 0;  // index in Impl::handles

    btRigidBody* Rigid() const { return static_cast<btRigidBody*>(object.get()); }
    bool Dynamic() const { return kind == HandleKind::Body && !body->IsKinematic(); }
    Collider* ColliderAt(int index) const {
        if (kind != HandleKind::Body) return collider;
        if (children.empty()) return nullptr;
        if (index < 0 || index >= static_cast<int>(children.size())) return children[0];
        return children[static_cast<std::size_t>(index)];
    }
    int Layer() const { return entity->Layer(); }
    bool HasBodyOrController() const {
        return kind == HandleKind::Body || kind == HandleKind::Controller || body != nullptr;
    }
    Vector3 LinearVelocity() const {
        if (kind != HandleKind::Body) return Vector3(0);
        return FromBt(Rigid()->getLinearVelocity());
    }
};

namespace {

PhysicsHandle* HandleOf(const btCollisionObject* o) {
    return o ? static_cast<PhysicsHandle*>(o->getUserPointer()) : nullptr;
}

// Pair rules that depend only on what the two objects are; layers are checked per step.
bool KindsInteract(const PhysicsHandle* a, const PhysicsHandle* b) {
    if (!a || !b) return false;
    if (a->body && a->body == b->body) return false;
    if (a->kind == HandleKind::Trigger || b->kind == HandleKind::Trigger)
        return a->HasBodyOrController() || b->HasBodyOrController();
    return a->Dynamic() || b->Dynamic();
}

struct PairKey {
    Collider* a;
    Collider* b;
    bool operator==(const PairKey&) const = default;
};
struct PairKeyHash {
    std::size_t operator()(const PairKey& k) const {
        return std::hash<const void*>()(k.a) * 31 + std::hash<const void*>()(k.b);
    }
};
PairKey MakeKey(Collider* x, Collider* y) {
    return x < y ? PairKey{x, y} : PairKey{y, x};
}

// One touching point as seen from side a of a pair.
struct Touch {
    Vector3 point;   // on b's surface
    Vector3 normal;  // out of b, towards a
    float separation;
};

// A touching pair as seen from side a; side b's view is mirrored from it.
struct PairState {
    Collider* a = nullptr;
    Collider* b = nullptr;
    bool trigger = false;
    bool fresh = false;           // not touching in the step before
    std::vector<Touch> contacts;  // kept for fresh pairs only, which send an enter
    Vector3 relativeVelocity{0};  // of b relative to a
};

struct Event {
    bool enter = true;
    bool trigger = false;
    Ref<Collider> self;
    Ref<Collider> other;
    Collision collision;  // for self
};

Collision MakeCollision(Collider& other, const Vector3& relativeVelocity) {
    Collision c;
    c.collider = Ref<Collider>(other);
    c.rigidbody = Ref<Rigidbody>(other.AttachedRigidbody());
    c.entity = Ref<Entity>(other.GetEntity());
    c.transform = Ref<Transform>(other.GetTransform());
    c.relativeVelocity = relativeVelocity;
    return c;
}

}  // namespace

struct PhysicsWorld::Impl {
    // The dispatcher finds its world through this subclass in the near callback.
    struct Dispatcher : btCollisionDispatcher {
        Impl* impl;
        Dispatcher(btCollisionConfiguration* config, Impl* owner)
            : btCollisionDispatcher(config), impl(owner) {}
    };
    struct Filter : btOverlapFilterCallback {
        bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
            return KindsInteract(HandleOf(static_cast<btCollisionObject*>(p0->m_clientObject)),
                                 HandleOf(static_cast<btCollisionObject*>(p1->m_clientObject)));
        }
    };

    explicit Impl(Engine& e) : engine(e), dispatcher(&config, this) {
        world.setGravity(ToBt(gravity));
        world.getPairCache()->setOverlapFilterCallback(&filter);
        world.setForceUpdateAllAabbs(false);
        dispatcher.setNearCallback(&NearCallback);
        ignore.fill(0);
        layerNames[0] = "Default";
        layerNames[1] = "TransparentFX";
        layerNames[2] = "Ignore Raycast";
        layerNames[4] = "Water";
        layerNames[5] = "UI";
    }
    ~Impl() {
        for (auto& h : handles) RemoveFromWorld(*h);
    }

    static void NearCallback(btBroadphasePair& pair, btCollisionDispatcher& d,
                             const btDispatcherInfo& info) {
        Impl& self = *static_cast<Dispatcher&>(d).impl;
        const PhysicsHandle* a =
            HandleOf(static_cast<btCollisionObject*>(pair.m_pProxy0->m_clientObject));
        const PhysicsHandle* b =
            HandleOf(static_cast<btCollisionObject*>(pair.m_pProxy1->m_clientObject));
        if (!a || !b || !self.LayersCollide(a->Layer(), b->Layer()) || !KindsInteract(a, b)) {
            // Stale contacts of a pair that stopped qualifying must not reach the solver.
            if (pair.m_algorithm) {
                btManifoldArray manifolds;
                pair.m_algorithm->getAllContactManifolds(manifolds);
                for (int i = 0; i < manifolds.size(); ++i) manifolds[i]->clearManifold();
            }
            return;
        }
        btCollisionDispatcher::defaultNearCallback(pair, d, info);
    }

    bool LayersCollide(int a, int b) const { return !((ignore[a] >> b) & 1u); }

    // --- handles --------------------------------------------------------------------------

    PhysicsHandle& NewHandle(HandleKind kind) {
        moversDirty = true;
        auto h = std::make_unique<PhysicsHandle>();
        h->kind = kind;
        h->slot = handles.size();
        handles.push_back(std::move(h));
        return *handles.back();
    }

    void RemoveFromWorld(PhysicsHandle& h) {
        if (!h.object) return;
        if (h.kind == HandleKind::Body)
            world.removeRigidBody(h.Rigid());
        else
            world.removeCollisionObject(h.object.get());
    }

    void DestroyHandle(PhysicsHandle& h) {
        moversDirty = true;
        RemoveFromWorld(h);
        for (Collider* c : h.children)
            if (c->handle_ == &h) c->handle_ = nullptr;
        if (h.collider && h.collider->handle_ == &h) h.collider->handle_ = nullptr;
        if (h.kind == HandleKind::Body && h.body->handle_ == &h) h.body->handle_ = nullptr;
        const std::size_t slot = h.slot;
        if (slot + 1 != handles.size()) {
            std::swap(handles[slot], handles.back());
            handles[slot]->slot = slot;
        }
        handles.pop_back();
    }

    // Pose of an entity as the transform reports it.
    static void EntityPose(const Entity& e, Vector3& p, Quaternion& q) {
        const Transform& t = e.GetTransform();
        if (!t.Parent()) {
            p = t.LocalPosition();
            q = t.LocalRotation();
        } else {
            p = t.Position();
            q = t.Rotation();
        }
    }

    // Places the entity and remembers the pose as read back, so that a later change by game
    // code is seen as a teleport and rounding is not.
    static void WriteEntityPose(PhysicsHandle& h, const Vector3& p, const Quaternion& q) {
        Transform& t = h.entity->GetTransform();
        if (!t.Parent()) {
            t.SetLocalPosition(p);
            t.SetLocalRotation(q);
        } else {
            t.SetPositionAndRotation(p, q);
        }
        EntityPose(*h.entity, h.lastPosition, h.lastRotation);
    }

    // The Bullet shape of one collider, scale applied; nullptr when it has no volume to offer.
    std::unique_ptr<btCollisionShape> MakeShape(Collider& c, PhysicsHandle& h) {
        if (auto* cc = dynamic_cast<CharacterController*>(&c)) {
            const float r = cc->ScaledRadius();
            return std::make_unique<btCapsuleShape>(r, std::max(0.f, cc->ScaledHeight() - 2 * r));
        }
        switch (c.Shape()) {
            case ColliderShape::Box: {
                auto& box = static_cast<BoxCollider&>(c);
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
                if (cap.Direction() == 0) return std::make_unique<btCapsuleShapeX>(r, segment);
                if (cap.Direction() == 2) return std::make_unique<btCapsuleShapeZ>(r, segment);
                return std::make_unique<btCapsuleShape>(r, segment);
            }
            case ColliderShape::Mesh: {
                auto& mc = static_cast<MeshCollider&>(c);
                const auto& mesh = mc.Mesh();
                if (!mesh || mesh->indices.size() < 3) return nullptr;
                const Vector3 scale = c.GetTransform().LossyScale();
                h.meshVertices.clear();
                for (const Vector3& v : mesh->vertices) {
                    const Vector3 s = v * scale;
                    h.meshVertices.insert(h.meshVertices.end(), {s.x, s.y, s.z});
                }
                h.meshIndices = mesh->indices;
                btIndexedMesh part;
                part.m_numTriangles = static_cast<int>(h.meshIndices.size() / 3);
                part.m_triangleIndexBase =
                    reinterpret_cast<const unsigned char*>(h.meshIndices.data());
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

    static Vector3 ScaledCenter(const Collider& c) {
        if (auto* cc = dynamic_cast<const CharacterController*>(&c))
            return cc->Center() * c.GetTransform().LossyScale();
        switch (c.Shape()) {
            case ColliderShape::Box:
                return static_cast<const BoxCollider&>(c).ScaledCenter();
            case ColliderShape::Sphere:
                return static_cast<const SphereCollider&>(c).ScaledCenter();
            case ColliderShape::Capsule:
                return static_cast<const CapsuleCollider&>(c).ScaledCenter();
            case ColliderShape::Mesh:
                return Vector3(0);
        }
        return Vector3(0);
    }

    // The body a collider moves with, when that body is in this world.
    Rigidbody* LiveBody(const Collider& c) const {
        Rigidbody* rb = c.AttachedRigidbody();
        return rb && rb->world_ ? rb : nullptr;
    }

    btTransform ObjectPose(const PhysicsHandle& h) const {
        Vector3 p;
        Quaternion q;
        EntityPose(*h.entity, p, q);
        if (h.kind == HandleKind::Controller)
            return btTransform(btQuaternion::getIdentity(), ToBt(p)) * h.offset;
        return ToBt(p, q) * h.offset;
    }

    void MakeOwnHandle(Collider& c, HandleKind kind, Rigidbody* rb) {
        PhysicsHandle& h = NewHandle(kind);
        h.collider = &c;
        h.body = rb;
        h.entity = &c.GetEntity();
        h.shape = MakeShape(c, h);
        if (!h.shape) {
            DestroyHandle(h);
            return;
        }
        h.offset = btTransform(btQuaternion::getIdentity(), ToBt(ScaledCenter(c)));
        h.object = std::make_unique<btCollisionObject>();
        h.object->setCollisionShape(h.shape.get());
        h.object->setUserPointer(&h);
        int flags = kind == HandleKind::Static ? btCollisionObject::CF_STATIC_OBJECT
                                               : btCollisionObject::CF_KINEMATIC_OBJECT;
        if (kind == HandleKind::Trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
        h.object->setCollisionFlags(flags);
        if (kind != HandleKind::Static) h.object->setActivationState(DISABLE_DEACTIVATION);
        EntityPose(*h.entity, h.lastPosition, h.lastRotation);
        h.lastScale = c.GetTransform().LossyScale();
        h.object->setWorldTransform(ObjectPose(h));
        world.addCollisionObject(h.object.get(), btBroadphaseProxy::StaticFilter,
                                 btBroadphaseProxy::AllFilter);
        c.handle_ = &h;
    }

    void ApplyBodySettings(PhysicsHandle& h) {
        Rigidbody& rb = *h.body;
        btRigidBody& body = *h.Rigid();
        const bool kinematic = rb.IsKinematic();
        btVector3 inertia(0, 0, 0);
        if (!kinematic) {
            if (h.children.empty())
                inertia = btVector3(1, 1, 1) * (0.4f * rb.Mass() * 0.25f);
            else
                h.shape->calculateLocalInertia(rb.Mass(), inertia);
        }
        body.setMassProps(kinematic ? 0.f : rb.Mass(), inertia);
        body.updateInertiaTensor();
        int flags = body.getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT;
        if (kinematic) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
        body.setCollisionFlags(flags);
        body.setFlags(body.getFlags() | BT_DISABLE_WORLD_GRAVITY);
        body.setGravity(rb.UseGravity() && !kinematic ? ToBt(gravity) : btVector3(0, 0, 0));
        body.setDamping(1.f - std::exp(-rb.Drag()), 1.f - std::exp(-rb.AngularDrag()));
        const RigidbodyConstraints k = rb.Constraints();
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
            body.forceActivationState(ACTIVE_TAG);
        }
        body.setSleepingThresholds(0.1f, 0.1f);
    }

    void RebuildBody(Rigidbody& rb) {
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
        h.previousPosition = h.lastPosition;
        h.previousRotation = h.lastRotation;
        const btTransform bodyPose = ToBt(h.lastPosition, h.lastRotation);
        const btTransform toBody = bodyPose.inverse();

        std::vector<std::pair<Collider*, btTransform>> solids;
        for (Collider* c : rb.GetEntity().GetComponentsInChildren<Collider>(false)) {
            if (c->world_ != owner || c->IsTrigger() || c->Shape() == ColliderShape::Mesh ||
                dynamic_cast<CharacterController*>(c) || LiveBody(*c) != &rb)
                continue;
            Vector3 p;
            Quaternion q;
            EntityPose(c->GetEntity(), p, q);
            const btTransform local =
                toBody * ToBt(p, q) *
                btTransform(btQuaternion::getIdentity(), ToBt(ScaledCenter(*c)));
            solids.emplace_back(c, local);
        }
        const bool direct = solids.size() == 1 && solids[0].second.getOrigin().length2() < 1e-12f &&
                            std::abs(std::abs(solids[0].second.getRotation().w()) - 1) < 1e-6f;
        if (direct) {
            h.shape = MakeShape(*solids[0].first, h);
            h.children.push_back(solids[0].first);
        } else {
            auto compound =
                std::make_unique<btCompoundShape>(true, static_cast<int>(solids.size()));
            for (auto& [c, local] : solids) {
                auto child = MakeShape(*c, h);
                if (!child) continue;
                compound->addChildShape(local, child.get());
                h.childShapes.push_back(std::move(child));
                h.children.push_back(c);
            }
            h.shape = std::move(compound);
        }
        btRigidBody::btRigidBodyConstructionInfo info(rb.IsKinematic() ? 0.f : rb.Mass(), nullptr,
                                                      h.shape.get());
        h.object = std::make_unique<btRigidBody>(info);
        h.object->setUserPointer(&h);
        h.object->setWorldTransform(bodyPose);
        h.Rigid()->setInterpolationWorldTransform(bodyPose);
        rb.handle_ = &h;
        for (Collider* c : h.children) c->handle_ = &h;
        ApplyBodySettings(h);
        world.addRigidBody(h.Rigid());
        if (!rb.IsKinematic()) {
            h.Rigid()->setLinearVelocity(ToBt(v));
            h.Rigid()->setAngularVelocity(ToBt(w));
            if (sleeping) h.Rigid()->setActivationState(ISLAND_SLEEPING);
        }
    }

    // Moves the collider to the object it belongs in now.
    void Attach(Collider& c) {
        if (PhysicsHandle* h = c.handle_) {
            if (h->kind == HandleKind::Body)
                MarkBody(*h->body);
            else
                DestroyHandle(*h);
        }
        c.handle_ = nullptr;
        Rigidbody* rb = LiveBody(c);
        if (dynamic_cast<CharacterController*>(&c)) {
            MakeOwnHandle(c, HandleKind::Controller, nullptr);
        } else if (c.IsTrigger()) {
            MakeOwnHandle(c, HandleKind::Trigger, rb);
        } else if (rb && c.Shape() != ColliderShape::Mesh) {
            MarkBody(*rb);
        } else if (rb && !rb->IsKinematic()) {
            Log::Warning("MeshCollider on '" + c.Name() +
                         "' is under a non-kinematic Rigidbody and is ignored");
        } else {
            MakeOwnHandle(c, HandleKind::Static, rb);
        }
    }

    void MarkCollider(Collider& c) {
        if (dirtyColliderSet.insert(&c).second) dirtyColliders.push_back(&c);
    }
    void MarkBody(Rigidbody& rb) {
        if (dirtyBodySet.insert(&rb).second) dirtyBodies.push_back(&rb);
    }
    void MarkHierarchy(Rigidbody& rb) {
        for (Collider* c : rb.GetEntity().GetComponentsInChildren<Collider>(false))
            if (c->world_) MarkCollider(*c);
    }

    void Flush() {
        while (!dirtyColliders.empty() || !dirtyBodies.empty()) {
            auto colliders = std::move(dirtyColliders);
            dirtyColliders.clear();
            dirtyColliderSet.clear();
            for (Collider* c : colliders)
                if (c->world_) Attach(*c);
            auto bodies = std::move(dirtyBodies);
            dirtyBodies.clear();
            dirtyBodySet.clear();
            for (Rigidbody* rb : bodies)
                if (rb->world_) RebuildBody(*rb);
        }
    }

    // Moves one object to its transform (see SyncPoses).
    void SyncHandle(PhysicsHandle& h) {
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
            body.setInterpolationWorldTransform(pose);
            if (h.Dynamic()) {
                body.activate(true);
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
        h.object->setWorldTransform(ObjectPose(h));
        world.updateSingleAabb(h.object.get());
    }

    // Static, trigger, controller and kinematic objects follow their transforms; dynamic
    // bodies whose transform was set by game code jump to it.
    void SyncPoses() {
        for (std::size_t i = 0; i < handles.size(); ++i) SyncHandle(*handles[i]);
        Flush();
    }

    void Sync() {
        Flush();
        SyncPoses();
        syncFrame = engine.Clock().frameCount;
        syncFixed = engine.Clock().fixedStepCount;
    }

    // Kinematic bodies and what they carry are moved by game code all frame long (agents,
    // scripted movers); queries see them where they are now. Other objects are synced once
    // per frame and per step.
    void SyncIfStale() {
        if (syncFrame != engine.Clock().frameCount || syncFixed != engine.Clock().fixedStepCount ||
            !dirtyColliders.empty() || !dirtyBodies.empty()) {
            Sync();
            return;
        }
        if (moversDirty) {
            movers.clear();
            for (auto& h : handles)
                if (h->body && h->body->IsKinematic()) movers.push_back(h.get());
            moversDirty = false;
        }
        for (PhysicsHandle* h : movers) SyncHandle(*h);
        if (!dirtyColliders.empty() || !dirtyBodies.empty()) Flush();
    }

    // --- events ---------------------------------------------------------------------------

    // This step's touching pairs into nextPairs, in manifold order.
    void CollectPairs() {
        nextPairs.clear();
        nextIndex.clear();
        const int count = dispatcher.getNumManifolds();
        for (int i = 0; i < count; ++i) {
            btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
            const PhysicsHandle* ha = HandleOf(m->getBody0());
            const PhysicsHandle* hb = HandleOf(m->getBody1());
            if (!ha || !hb) continue;
            // Points of one manifold mostly share their pair: look it up once for them.
            Collider* lastA = nullptr;
            Collider* lastB = nullptr;
            PairState* last = nullptr;
            for (int j = 0; j < m->getNumContacts(); ++j) {
                const btManifoldPoint& pt = m->getContactPoint(j);
                if (pt.getDistance() > kTouchDistance) continue;
                Collider* ca = ha->ColliderAt(pt.m_index0);
                Collider* cb = hb->ColliderAt(pt.m_index1);
                if (!ca || !cb || ca == cb) continue;
                if (last && ca == lastA && cb == lastB) {
                    AddTouch(*last, ca, pt);
                    continue;
                }
                const bool trigger = ca->IsTrigger() || cb->IsTrigger();
                if (!trigger &&
                    (ha->kind == HandleKind::Controller || hb->kind == HandleKind::Controller ||
                     (!ha->Dynamic() && !hb->Dynamic())))
                    continue;
                const PairKey key = MakeKey(ca, cb);
                auto [it, inserted] = nextIndex.try_emplace(key, nextPairs.size());
                if (inserted) {
                    PairState& s = nextPairs.emplace_back();
                    s.a = ca;
                    s.b = cb;
                    s.trigger = trigger;
                    s.fresh = !pairIndex.count(key);
                    if (s.fresh)
                        s.relativeVelocity = VelocityBeforeStep(*hb) - VelocityBeforeStep(*ha);
                }
                PairState& s = nextPairs[it->second];
                lastA = ca;
                lastB = cb;
                last = &s;
                AddTouch(s, ca, pt);
            }
        }
    }

    static void AddTouch(PairState& s, const Collider* ca, const btManifoldPoint& pt) {
        if (!s.fresh || s.trigger || s.contacts.size() >= kMaxContactsPerPair) return;
        const bool flipped = s.a != ca;
        // Bullet's normal points from b towards a: out of b's surface.
        const Vector3 n = FromBt(pt.m_normalWorldOnB);
        s.contacts.push_back(
            Touch{FromBt(flipped ? pt.getPositionWorldOnA() : pt.getPositionWorldOnB()),
                  flipped ? -n : n, pt.getDistance()});
    }

    static Vector3 VelocityBeforeStep(const PhysicsHandle& h) {
        return h.Dynamic() ? h.stepStartVelocity : h.LinearVelocity();
    }

    void AddPairEvents(const PairState& s, bool enter, std::vector<Event>& events) {
        Event ea;
        ea.enter = enter;
        ea.trigger = s.trigger;
        ea.self = Ref<Collider>(s.a);
        ea.other = Ref<Collider>(s.b);
        Event eb = ea;
        eb.self = ea.other;
        eb.other = ea.self;
        if (!s.trigger) {
            ea.collision = MakeCollision(*s.b, s.relativeVelocity);
            eb.collision = MakeCollision(*s.a, -s.relativeVelocity);
            if (enter) {
                for (const Touch& t : s.contacts) {
                    ContactPoint cp;
                    cp.point = t.point;
                    cp.normal = t.normal;
                    cp.separation = t.separation;
                    cp.thisCollider = ea.self;
                    cp.otherCollider = ea.other;
                    ea.collision.contacts.push_back(cp);
                    // Seen from b: the point on a's surface, along the normal by the separation.
                    cp.point = t.point + t.normal * t.separation;
                    cp.normal = -t.normal;
                    std::swap(cp.thisCollider, cp.otherCollider);
                    eb.collision.contacts.push_back(std::move(cp));
                }
            }
        }
        events.push_back(std::move(ea));
        events.push_back(std::move(eb));
    }

    void Dispatch(std::vector<Event>& events) {
        std::vector<Ref<Component>> recipients;
        for (Event& e : events) {
            Collider* self = e.self.Get();
            if (!self || !self->world_ || !self->GetEntity().ActiveInHierarchy()) continue;
            if (e.trigger && !e.other) continue;
            recipients.clear();
            for (const auto& c : self->GetEntity().Components()) recipients.emplace_back(c.get());
            Rigidbody* rb = self->AttachedRigidbody();
            if (rb && &rb->GetEntity() != &self->GetEntity())
                for (const auto& c : rb->GetEntity().Components()) recipients.emplace_back(c.get());
            for (const Ref<Component>& r : recipients) {
                Component* comp = r.Get();
                if (!comp || !comp->GetEntity().ActiveInHierarchy()) continue;
                if (e.trigger) {
                    Collider* other = e.other.Get();
                    if (!other) break;
                    if (e.enter)
                        engine.SafeCall(*comp, "OnTriggerEnter",
                                        [&] { comp->OnTriggerEnter(*other); });
                    else
                        engine.SafeCall(*comp, "OnTriggerExit",
                                        [&] { comp->OnTriggerExit(*other); });
                } else if (e.enter) {
                    engine.SafeCall(*comp, "OnCollisionEnter",
                                    [&] { comp->OnCollisionEnter(e.collision); });
                } else {
                    engine.SafeCall(*comp, "OnCollisionExit",
                                    [&] { comp->OnCollisionExit(e.collision); });
                }
            }
        }
    }

    void StepEvents() {
        CollectPairs();
        std::vector<Event> events;
        for (const PairState& s : pairs)
            if (!nextIndex.count(MakeKey(s.a, s.b))) AddPairEvents(s, false, events);
        for (const PairState& s : nextPairs)
            if (s.fresh) AddPairEvents(s, true, events);
        std::swap(pairs, nextPairs);
        std::swap(pairIndex, nextIndex);
        if (!events.empty()) Dispatch(events);
    }

    // Ends the pairs of a collider that leaves the world: the other side gets its exit now,
    // while the leaving collider still lives.
    void EndPairs(Collider& c, bool notify) {
        std::vector<Event> events;
        for (std::size_t i = 0; i < pairs.size();) {
            PairState& s = pairs[i];
            if (s.a != &c && s.b != &c) {
                ++i;
                continue;
            }
            if (notify) {
                std::vector<Event> both;
                AddPairEvents(s, false, both);
                for (Event& e : both)
                    if (e.self.Get() != &c) events.push_back(std::move(e));
            }
            pairs.erase(pairs.begin() + static_cast<std::ptrdiff_t>(i));
        }
        pairIndex.clear();
        for (std::size_t i = 0; i < pairs.size(); ++i)
            pairIndex.emplace(MakeKey(pairs[i].a, pairs[i].b), i);
        if (!events.empty()) Dispatch(events);
    }

    Engine& engine;
    PhysicsWorld* owner = nullptr;
    btDefaultCollisionConfiguration config;
    Dispatcher dispatcher;
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
    Filter filter;
    Vector3 gravity{0, -9.81f, 0};
    std::array<std::uint32_t, 32> ignore;
    std::array<std::string, 32> layerNames;
    std::vector<std::unique_ptr<PhysicsHandle>> handles;
    std::vector<Collider*> colliders;
    std::vector<Rigidbody*> bodies;
    std::vector<Collider*> dirtyColliders;
    std::unordered_set<Collider*> dirtyColliderSet;
    std::vector<Rigidbody*> dirtyBodies;
    std::unordered_set<Rigidbody*> dirtyBodySet;
    std::vector<PairState> pairs, nextPairs;
    std::unordered_map<PairKey, std::size_t, PairKeyHash> pairIndex, nextIndex;
    long long syncFrame = -1, syncFixed = -1;
    std::vector<PhysicsHandle*> movers;  // handles of kinematic bodies, for SyncIfStale
    bool moversDirty = true;
};

// --- the world -------------------------------------------------------------------------------

PhysicsWorld::PhysicsWorld(Engine& engine)
    : impl_(std::make_unique<Impl>(engine)), engine_(engine) {
    impl_->owner = this;
}

PhysicsWorld::~PhysicsWorld() {
    if (cachedWorld_ == this) {
        cachedWorld_ = nullptr;
        cachedEngine_ = nullptr;
    }
    for (Collider* c : impl_->colliders) {
        c->world_ = nullptr;
        c->handle_ = nullptr;
    }
    for (Rigidbody* rb : impl_->bodies) {
        rb->world_ = nullptr;
        rb->handle_ = nullptr;
    }
}

void PhysicsWorld::FixedStep(float dt) {
    Impl& w = *impl_;
    w.Sync();
    for (auto& h : w.handles) {
        if (!h->Dynamic()) continue;
        const btRigidBody& body = *h->Rigid();
        h->stepStartVelocity = FromBt(body.getLinearVelocity());
        if (h->body->Interpolation() == RigidbodyInterpolation::Interpolate) {
            h->previousPosition = FromBt(body.getWorldTransform().getOrigin());
            h->previousRotation = FromBt(body.getWorldTransform().getRotation());
        }
    }
    w.world.stepSimulation(dt, 0, dt);
    for (auto& h : w.handles) {
        if (h->kind != HandleKind::Body) continue;
        if (!h->Dynamic()) {
            // A kinematic body moved by MovePosition carries its transform along.
            const btTransform& t = h->Rigid()->getWorldTransform();
            const Vector3 p = FromBt(t.getOrigin());
            const Quaternion q = FromBt(t.getRotation());
            if (!SamePose(p, q, h->lastPosition, h->lastRotation)) Impl::WriteEntityPose(*h, p, q);
            continue;
        }
        btRigidBody& body = *h->Rigid();
        if (!body.isActive()) continue;
        const btTransform& t = body.getWorldTransform();
        Impl::WriteEntityPose(*h, FromBt(t.getOrigin()), FromBt(t.getRotation()));
    }
    // Triggers carried by dynamic bodies follow them before the events are read.
    for (auto& h : w.handles)
        if (h->kind != HandleKind::Body && h->body && !h->body->IsKinematic()) w.SyncHandle(*h);
    w.Flush();
    w.syncFrame = engine_.Clock().frameCount;
    w.syncFixed = engine_.Clock().fixedStepCount;
    w.StepEvents();
}

void PhysicsWorld::EarlyUpdate() {
    Impl& w = *impl_;
    const TimeState& clock = engine_.Clock();
    if (clock.fixedDeltaTime <= 0) return;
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
    impl_->world.setGravity(ToBt(gravity));
    for (auto& h : impl_->handles)
        if (h->kind == HandleKind::Body) {
            impl_->ApplyBodySettings(*h);
            h->Rigid()->activate(true);
        }
}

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
    static const std::string kNone;
    return layer >= 0 && layer < 32 ? impl_->layerNames[static_cast<std::size_t>(layer)] : kNone;
}

void PhysicsWorld::SetLayerName(int layer, std::string name) {
    if (layer >= 0 && layer < 32)
        impl_->layerNames[static_cast<std::size_t>(layer)] = std::move(name);
}

int PhysicsWorld::LayerByName(std::string_view name) const {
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

// --- registration ----------------------------------------------------------------------------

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
        if (h->kind == HandleKind::Body)
            w.MarkBody(*h->body);
        else
            w.DestroyHandle(*h);
    }
    collider.handle_ = nullptr;
    collider.world_ = nullptr;
    std::erase(w.colliders, &collider);
    if (w.dirtyColliderSet.erase(&collider)) std::erase(w.dirtyColliders, &collider);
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
    impl_->MarkHierarchy(body);
}

void PhysicsWorld::Unregister(Rigidbody& body) {
    if (body.world_ != this) return;
    Impl& w = *impl_;
    if (PhysicsHandle* h = body.handle_) {
        body.velocity_ = FromBt(h->Rigid()->getLinearVelocity());
        body.angularVelocity_ = FromBt(h->Rigid()->getAngularVelocity());
        w.DestroyHandle(*h);
    }
    body.world_ = nullptr;
    std::erase(w.bodies, &body);
    if (w.dirtyBodySet.erase(&body)) std::erase(w.dirtyBodies, &body);
    // Its colliders turn into static geometry, or into parts of a body further up.
    for (Collider* c : body.GetEntity().GetComponentsInChildren<Collider>(false))
        if (c->world_ == this) w.MarkCollider(*c);
    for (auto& h : w.handles)
        if (h->body == &body) w.MarkCollider(*h->collider);
}

void PhysicsWorld::BodyChanged(Rigidbody& body) {
    if (body.world_ != this) return;
    Impl& w = *impl_;
    w.Flush();
    PhysicsHandle* h = body.handle_;
    if (!h) return;
    const bool wasKinematic = h->Rigid()->isKinematicObject();
    if (wasKinematic != body.IsKinematic()) {
        // Broadphase pairs and the colliders' places depend on the kind: build it afresh.
        if (!body.IsKinematic()) {
            h->Rigid()->setLinearVelocity(btVector3(0, 0, 0));
            h->Rigid()->setAngularVelocity(btVector3(0, 0, 0));
        }
        w.MarkBody(body);
        w.MarkHierarchy(body);
        w.Flush();
        return;
    }
    w.world.removeRigidBody(h->Rigid());
    w.ApplyBodySettings(*h);
    w.world.addRigidBody(h->Rigid());
    h->Rigid()->activate(true);
}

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
    const btVector3 rel = at ? ToBt(*at) - rb.getCenterOfMassPosition() : btVector3(0, 0, 0);
    if (impulse)
        at ? rb.applyImpulse(f, rel) : rb.applyCentralImpulse(f);
    else
        at ? rb.applyForce(f, rel) : rb.applyCentralForce(f);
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
        rb.setLinearVelocity(btVector3(0, 0, 0));
        rb.setAngularVelocity(btVector3(0, 0, 0));
        rb.forceActivationState(ISLAND_SLEEPING);
    } else {
        rb.forceActivationState(ACTIVE_TAG);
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
    btTransform target = h->hasMoveTarget ? h->moveTarget : h->Rigid()->getWorldTransform();
    if (position) target.setOrigin(ToBt(*position));
    if (rotation) target.setRotation(ToBt(math::Normalized(*rotation)));
    if (body.IsKinematic()) {
        h->moveTarget = target;
        h->hasMoveTarget = true;
        return;
    }
    h->Rigid()->setWorldTransform(target);
    h->Rigid()->setInterpolationWorldTransform(target);
    h->Rigid()->activate(true);
    impl_->world.updateSingleAabb(h->Rigid());
    Impl::WriteEntityPose(*h, FromBt(target.getOrigin()), FromBt(target.getRotation()));
    h->previousPosition = h->lastPosition;
    h->previousRotation = h->lastRotation;
}

// --- queries ---------------------------------------------------------------------------------

namespace {

struct QueryFilter {
    std::uint32_t mask;
    bool triggers;
    const PhysicsHandle* skip = nullptr;
    bool solidsOnly = false;
    int layer = -1;  // layer whose matrix row applies, or -1
    const std::array<std::uint32_t, 32>* ignore = nullptr;

    bool Object(const btCollisionObject* o) const {
        const PhysicsHandle* h = HandleOf(o);
        if (!h || h == skip) return false;
        if (h->kind == HandleKind::Trigger && !triggers) return false;
        return true;
    }
    // The collider behind a hit, when the query may see it.
    Collider* Accept(const btCollisionObject* o, int childIndex) const {
        const PhysicsHandle* h = HandleOf(o);
        if (!h || h == skip) return nullptr;
        Collider* c = h->ColliderAt(childIndex);
        if (!c) return nullptr;
        if (c->IsTrigger() && (!triggers || solidsOnly)) return nullptr;
        const int l = c->GetEntity().Layer();
        if (!((mask >> l) & 1u)) return nullptr;
        if (layer >= 0 && ignore && (((*ignore)[static_cast<std::size_t>(layer)] >> l) & 1u))
            return nullptr;
        return c;
    }
};

// The handle's body is the collider's attached body as the world knows it, without a search.
RaycastHit MakeHit(Collider& c, const btCollisionObject* o, const Vector3& point,
                   const Vector3& normal, float distance) {
    RaycastHit hit;
    hit.point = point;
    hit.normal = normal;
    hit.distance = distance;
    hit.collider = &c;
    hit.rigidbody = HandleOf(o)->body;
    hit.transform = hit.rigidbody ? &hit.rigidbody->GetTransform() : &c.GetTransform();
    return hit;
}

struct RayCallback : btCollisionWorld::RayResultCallback {
    QueryFilter filter;
    bool all;
    float length;
    Vector3 from, dir;
    std::optional<RaycastHit> closest;
    std::vector<RaycastHit> hits;  // every hit, when all

    RayCallback(const QueryFilter& f, bool every, const Vector3& origin, const Vector3& d,
                float len)
        : filter(f), all(every), length(len), from(origin), dir(d) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return filter.Object(static_cast<const btCollisionObject*>(proxy->m_clientObject));
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r,
                             bool normalInWorldSpace) override {
        const int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        Collider* c = filter.Accept(r.m_collisionObject, child);
        if (!c) return m_closestHitFraction;
        const btVector3 n =
            normalInWorldSpace
                ? r.m_hitNormalLocal
                : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        const float distance = r.m_hitFraction * length;
        RaycastHit hit =
            MakeHit(*c, r.m_collisionObject, from + dir * distance, Unit(FromBt(n)), distance);
        if (all) {
            // One hit per collider: a mesh may report several triangles.
            auto same = std::find_if(hits.begin(), hits.end(),
                                     [&](const RaycastHit& h) { return h.collider == c; });
            if (same == hits.end())
                hits.push_back(hit);
            else if (hit.distance < same->distance)
                *same = hit;
            m_collisionObject = r.m_collisionObject;
            return m_closestHitFraction;
        }
        m_closestHitFraction = r.m_hitFraction;
        m_collisionObject = r.m_collisionObject;
        closest = hit;
        return r.m_hitFraction;
    }
};

struct SweepCallback : btCollisionWorld::ConvexResultCallback {
    QueryFilter filter;
    float length;
    std::optional<RaycastHit> hit;

    SweepCallback(const QueryFilter& f, float len) : filter(f), length(len) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return filter.Object(static_cast<const btCollisionObject*>(proxy->m_clientObject));
    }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r,
                             bool normalInWorldSpace) override {
        const int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        Collider* c = filter.Accept(r.m_hitCollisionObject, child);
        // A start inside or against the collider is no hit of the sweep.
        if (!c || r.m_hitFraction <= 0) return m_closestHitFraction;
        const btVector3 n =
            normalInWorldSpace
                ? r.m_hitNormalLocal
                : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        m_closestHitFraction = r.m_hitFraction;
        hit = MakeHit(*c, r.m_hitCollisionObject, FromBt(r.m_hitPointLocal), Unit(FromBt(n)),
                      r.m_hitFraction * length);
        return r.m_hitFraction;
    }
};

struct OverlapCallback : btCollisionWorld::ContactResultCallback {
    QueryFilter filter;
    const btCollisionObject* probe;
    std::vector<Collider*> found;
    std::vector<std::pair<Vector3, float>> pushes;  // normal towards the probe, depth
    bool collectPushes = false;

    OverlapCallback(const QueryFilter& f, const btCollisionObject* p) : filter(f), probe(p) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return filter.Object(static_cast<const btCollisionObject*>(proxy->m_clientObject));
    }
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int,
                             int index0, const btCollisionObjectWrapper* w1, int,
                             int index1) override {
        const bool probeFirst = w0->getCollisionObject() == probe;
        const btCollisionObject* other =
            probeFirst ? w1->getCollisionObject() : w0->getCollisionObject();
        Collider* c = filter.Accept(other, probeFirst ? index1 : index0);
        if (!c || cp.getDistance() > 0) return 0;
        if (std::find(found.begin(), found.end(), c) == found.end()) found.push_back(c);
        if (collectPushes) {
            // m_normalWorldOnB points from object 1 towards object 0.
            const Vector3 n = FromBt(cp.m_normalWorldOnB);
            pushes.emplace_back(probeFirst ? n : -n, -cp.getDistance());
        }
        return 0;
    }
};

float Clip(float maxDistance) {
    return std::min(std::max(maxDistance, 0.f), kMaxQueryDistance);
}

}  // namespace

namespace {
QueryFilter MakeFilter(std::uint32_t mask, QueryTriggerInteraction t, bool global) {
    QueryFilter f;
    f.mask = mask;
    f.triggers = t == QueryTriggerInteraction::Collide ||
                 (t == QueryTriggerInteraction::UseGlobal && global);
    return f;
}
}  // namespace

std::optional<RaycastHit> PhysicsWorld::Raycast(const Vector3& origin, const Vector3& direction,
                                                float maxDistance, std::uint32_t layerMask,
                                                QueryTriggerInteraction triggers) {
    const Vector3 dir = Unit(direction);
    const float length = Clip(maxDistance);
    if (dir == Vector3(0) || length <= 0) return std::nullopt;
    impl_->SyncIfStale();
    RayCallback cb(MakeFilter(layerMask, triggers, queriesHitTriggers_), false, origin, dir,
                   length);
    impl_->world.rayTest(ToBt(origin), ToBt(origin + dir * length), cb);
    return cb.closest;
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(const Vector3& origin, const Vector3& direction,
                                                 float maxDistance, std::uint32_t layerMask,
                                                 QueryTriggerInteraction triggers) {
    const Vector3 dir = Unit(direction);
    const float length = Clip(maxDistance);
    if (dir == Vector3(0) || length <= 0) return {};
    impl_->SyncIfStale();
    RayCallback cb(MakeFilter(layerMask, triggers, queriesHitTriggers_), true, origin, dir, length);
    impl_->world.rayTest(ToBt(origin), ToBt(origin + dir * length), cb);
    std::stable_sort(cb.hits.begin(), cb.hits.end(), [](const RaycastHit& a, const RaycastHit& b) {
        return a.distance < b.distance;
    });
    return std::move(cb.hits);
}

namespace {
std::optional<RaycastHit> Sweep(btCollisionWorld& world, const btConvexShape& shape,
                                const Vector3& origin, const Quaternion& rotation,
                                const Vector3& direction, float maxDistance,
                                const QueryFilter& filter) {
    const Vector3 dir = Unit(direction);
    const float length = Clip(maxDistance);
    if (dir == Vector3(0) || length <= 0) return std::nullopt;
    SweepCallback cb(filter, length);
    world.convexSweepTest(&shape, ToBt(origin, rotation), ToBt(origin + dir * length, rotation),
                          cb);
    return cb.hit;
}
}  // namespace

std::optional<RaycastHit> PhysicsWorld::SphereCast(const Vector3& origin, float radius,
                                                   const Vector3& direction, float maxDistance,
                                                   std::uint32_t layerMask,
                                                   QueryTriggerInteraction triggers) {
    impl_->SyncIfStale();
    const btSphereShape shape(std::max(radius, 1e-4f));
    return Sweep(impl_->world, shape, origin, Quaternion(1, 0, 0, 0), direction, maxDistance,
                 MakeFilter(layerMask, triggers, queriesHitTriggers_));
}

std::optional<RaycastHit> PhysicsWorld::BoxCast(const Vector3& center, const Vector3& halfExtents,
                                                const Vector3& direction,
                                                const Quaternion& orientation, float maxDistance,
                                                std::uint32_t layerMask,
                                                QueryTriggerInteraction triggers) {
    impl_->SyncIfStale();
    const btBoxShape shape(ToBt(glm::max(glm::abs(halfExtents), Vector3(1e-4f))));
    return Sweep(impl_->world, shape, center, math::Normalized(orientation), direction, maxDistance,
                 MakeFilter(layerMask, triggers, queriesHitTriggers_));
}

namespace {
std::vector<Collider*> Overlap(btCollisionWorld& world, btCollisionShape& shape,
                               const Vector3& position, const Quaternion& rotation,
                               const QueryFilter& filter) {
    btCollisionObject probe;
    probe.setCollisionShape(&shape);
    probe.setWorldTransform(ToBt(position, rotation));
    OverlapCallback cb(filter, &probe);
    world.contactTest(&probe, cb);
    std::vector<std::pair<float, Collider*>> byDistance;
    for (Collider* c : cb.found)
        byDistance.emplace_back(math::SqrMagnitude(c->Bounds().center - position), c);
    std::stable_sort(byDistance.begin(), byDistance.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<Collider*> out;
    for (auto& [d, c] : byDistance) out.push_back(c);
    return out;
}
}  // namespace

std::vector<Collider*> PhysicsWorld::OverlapSphere(const Vector3& position, float radius,
                                                   std::uint32_t layerMask,
                                                   QueryTriggerInteraction triggers) {
    impl_->SyncIfStale();
    btSphereShape shape(std::max(radius, 1e-4f));
    return Overlap(impl_->world, shape, position, Quaternion(1, 0, 0, 0),
                   MakeFilter(layerMask, triggers, queriesHitTriggers_));
}

std::vector<Collider*> PhysicsWorld::OverlapBox(const Vector3& center, const Vector3& halfExtents,
                                                const Quaternion& orientation,
                                                std::uint32_t layerMask,
                                                QueryTriggerInteraction triggers) {
    impl_->SyncIfStale();
    btBoxShape shape(ToBt(glm::max(glm::abs(halfExtents), Vector3(1e-4f))));
    return Overlap(impl_->world, shape, center, math::Normalized(orientation),
                   MakeFilter(layerMask, triggers, queriesHitTriggers_));
}

// --- character controller support -------------------------------------------------------------

namespace {
QueryFilter ControllerFilter(const CharacterController& cc, const PhysicsHandle* own,
                             const std::array<std::uint32_t, 32>& ignore) {
    QueryFilter f;
    f.mask = Physics::kAllLayers;
    f.triggers = false;
    f.solidsOnly = true;
    f.skip = own;
    f.layer = cc.GetEntity().Layer();
    f.ignore = &ignore;
    return f;
}
}  // namespace

std::optional<PhysicsWorld::SweepHit> PhysicsWorld::SweepController(
    const CharacterController& controller, const Vector3& centre, float radius, float halfSegment,
    const Vector3& direction, float distance) {
    impl_->SyncIfStale();
    if (distance <= 0) return std::nullopt;
    const btCapsuleShape shape(radius, 2 * halfSegment);
    SweepCallback cb(ControllerFilter(controller, controller.handle_, impl_->ignore), distance);
    impl_->world.convexSweepTest(&shape, ToBt(centre, Quaternion(1, 0, 0, 0)),
                                 ToBt(centre + direction * distance, Quaternion(1, 0, 0, 0)), cb);
    if (!cb.hit) return std::nullopt;
    SweepHit hit;
    hit.distance = cb.hit->distance;
    hit.point = cb.hit->point;
    hit.normal = cb.hit->normal;
    hit.collider = cb.hit->collider;
    return hit;
}

std::optional<PhysicsWorld::SweepHit> PhysicsWorld::RaycastController(
    const CharacterController& controller, const Vector3& origin, const Vector3& direction,
    float distance) {
    impl_->SyncIfStale();
    const Vector3 dir = Unit(direction);
    if (distance <= 0 || dir == Vector3(0)) return std::nullopt;
    RayCallback cb(ControllerFilter(controller, controller.handle_, impl_->ignore), false, origin,
                   dir, distance);
    impl_->world.rayTest(ToBt(origin), ToBt(origin + dir * distance), cb);
    if (!cb.closest) return std::nullopt;
    SweepHit hit;
    hit.distance = cb.closest->distance;
    hit.point = cb.closest->point;
    hit.normal = cb.closest->normal;
    hit.collider = cb.closest->collider;
    return hit;
}

Vector3 PhysicsWorld::ControllerPenetration(const CharacterController& controller,
                                            const Vector3& centre, float radius,
                                            float halfSegment) {
    impl_->SyncIfStale();
    btCapsuleShape shape(radius, 2 * halfSegment);
    btCollisionObject probe;
    probe.setCollisionShape(&shape);
    probe.setWorldTransform(ToBt(centre, Quaternion(1, 0, 0, 0)));
    OverlapCallback cb(ControllerFilter(controller, controller.handle_, impl_->ignore), &probe);
    cb.collectPushes = true;
    impl_->world.contactTest(&probe, cb);
    Vector3 push(0);
    for (const auto& [n, depth] : cb.pushes) {
        // Overlapping pushes along the same normal would add up; take the largest per axis.
        const float along = math::Dot(push, n);
        if (along < depth) push += n * (depth - along);
    }
    return push;
}

void PhysicsWorld::ControllerMoved(CharacterController& controller) {
    PhysicsHandle* h = controller.handle_;
    if (!h || h->kind != HandleKind::Controller) return;
    Impl::EntityPose(*h->entity, h->lastPosition, h->lastRotation);
    h->object->setWorldTransform(impl_->ObjectPose(*h));
    impl_->world.updateSingleAabb(h->object.get());
}

}  // namespace platform
