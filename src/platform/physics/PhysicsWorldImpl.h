// The inside of PhysicsWorld, shared by the .cpp files of this folder and included by nothing
// else: that is why Bullet may appear here while the public headers stay free of it.
#pragma once
#include <btBulletDynamicsCommon.h>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/core/Entity.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Joint.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

namespace platform {

namespace physics_detail {

inline btVector3 ToBt(const Vector3& v) {
    return btVector3(v.x, v.y, v.z);
}
inline Vector3 FromBt(const btVector3& v) {
    return Vector3(v.x(), v.y(), v.z());
}
inline btQuaternion ToBt(const Quaternion& q) {
    return btQuaternion(q.x, q.y, q.z, q.w);
}
inline Quaternion FromBt(const btQuaternion& q) {
    return Quaternion(q.w(), q.x(), q.y(), q.z());
}
inline btTransform ToBt(const Vector3& p, const Quaternion& q) {
    return btTransform(ToBt(q), ToBt(p));
}

inline bool SamePose(const Vector3& p0, const Quaternion& q0, const Vector3& p1,
                     const Quaternion& q1) {
    return p0 == p1 && q0.x == q1.x && q0.y == q1.y && q0.z == q1.z && q0.w == q1.w;
}

}  // namespace physics_detail

enum class HandleKind { Static, Body, Trigger, Controller };

// One Bullet collision object and what it stands for. A Body handle is a rigid body whose
// (possibly compound) shape holds the solid colliders of the body; every other handle carries
// exactly one collider. It watches the transform that places it: a write there queues it for
// the next query, so that a query syncs only what moved since the last one.
struct PhysicsHandle final : PoseWatcher {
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
    std::size_t slot = 0;                 // index in Impl::handles
    PhysicsWorld::Impl* world = nullptr;  // set while it watches its entity's transform
    bool queued = false;                  // in Impl::moved
    bool writing = false;                 // the world itself is placing the entity
    std::uint32_t shapeVersion = 0;       // of the collider when its shape was made
    btDbvtNode* fixedLeaf = nullptr;      // its leaf in Impl::fixedTree, for a fixed object

    void PoseMayHaveChanged() override;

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
        return physics_detail::FromBt(Rigid()->getLinearVelocity());
    }
};

// The Bullet constraint of one joint and the two objects it ties (b is null for the world).
struct JointLink {
    Joint* joint = nullptr;
    std::unique_ptr<btTypedConstraint> constraint;
    PhysicsHandle* a = nullptr;
    PhysicsHandle* b = nullptr;
    std::size_t slot = 0;  // index in Impl::links
};

namespace physics_detail {

inline PhysicsHandle* HandleOf(const btCollisionObject* o) {
    return o ? static_cast<PhysicsHandle*>(o->getUserPointer()) : nullptr;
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

// Index of each touching pair in its list, rebuilt every step: open addressing in storage that
// is kept from step to step, so that filling it allocates nothing once it is large enough.
class PairTable {
  public:
    // The value of key, inserted as value when missing; second tells whether it was inserted.
    std::pair<std::size_t, bool> TryEmplace(const PairKey& key, std::size_t value) {
        if ((size_ + 1) * 2 > slots_.size()) Grow();
        Slot& s = Find(key);
        if (s.used) return {s.value, false};
        s = Slot{key, value, true};
        ++size_;
        return {value, true};
    }
    bool Contains(const PairKey& key) const {
        return !slots_.empty() && const_cast<PairTable*>(this)->Find(key).used;
    }
    // Room for count entries, so that filling it with as many grows nothing.
    void Reserve(std::size_t count) {
        std::size_t slots = 64;
        while (slots < 2 * count) slots *= 2;
        if (slots <= slots_.size()) return;
        std::vector<Slot> old = std::move(slots_);
        slots_.assign(slots, Slot{});
        size_ = 0;
        for (const Slot& s : old)
            if (s.used) TryEmplace(s.key, s.value);
    }
    void Clear() {
        if (size_ == 0) return;
        for (Slot& s : slots_) s.used = false;
        size_ = 0;
    }

  private:
    struct Slot {
        PairKey key{nullptr, nullptr};
        std::size_t value = 0;
        bool used = false;
    };
    Slot& Find(const PairKey& key) {
        const std::size_t mask = slots_.size() - 1;
        for (std::size_t i = PairKeyHash()(key) & mask;; i = (i + 1) & mask)
            if (!slots_[i].used || slots_[i].key == key) return slots_[i];
    }
    void Grow() { Reserve(std::max<std::size_t>(32, slots_.size())); }
    std::vector<Slot> slots_;  // a power of two long, at most half used
    std::size_t size_ = 0;
};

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

}  // namespace physics_detail

struct PhysicsWorld::Impl {
    // The dispatcher finds its world through this subclass in the near callback.
    struct Dispatcher : btCollisionDispatcher {
        Impl* impl;
        Dispatcher(btCollisionConfiguration* config, Impl* owner)
            : btCollisionDispatcher(config), impl(owner) {}
        /// Also asked by the continuous sweeps of fast bodies: they must pass what the layer
        /// matrix and the kinds of the two sides say never touches, as contacts do.
        bool needsCollision(const btCollisionObject* a, const btCollisionObject* b) override;
    };
    struct Filter : btOverlapFilterCallback {
        bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override;
    };

    explicit Impl(Engine& e);
    ~Impl();

    static void NearCallback(btBroadphasePair& pair, btCollisionDispatcher& d,
                             const btDispatcherInfo& info);

    bool LayersCollide(int a, int b) const { return !((ignore[a] >> b) & 1u); }

    // --- handles --------------------------------------------------------------------------

    PhysicsHandle& NewHandle(HandleKind kind) {
        std::unique_ptr<PhysicsHandle> h;
        if (kind == HandleKind::Body && !spareBodyHandles.empty()) {
            h = std::move(spareBodyHandles.back());
            spareBodyHandles.pop_back();
        } else {
            h = std::make_unique<PhysicsHandle>();
        }
        h->kind = kind;
        h->slot = handles.size();
        handles.push_back(std::move(h));
        return *handles.back();
    }

    void RemoveFromWorld(PhysicsHandle& h) {
        if (!h.object) return;
        LeftWorld(h);
        if (h.kind == HandleKind::Body)
            world.removeRigidBody(h.Rigid());
        else
            world.removeCollisionObject(h.object.get());
    }

    void DestroyHandle(PhysicsHandle& h);

    // The handle of a collider that goes off is kept aside, out of the Bullet world but with
    // its shape and object, until the collider comes back with the same shape.
    void Park(PhysicsHandle& h);
    // Brings back the kept handle of c when it still fits; false when there is none that does.
    bool Unpark(Collider& c, HandleKind kind, Rigidbody* rb);
    // Puts the collision object of c's own handle h (static, kinematic or trigger) into the
    // Bullet world at its entity's pose.
    void AddOwnObject(Collider& c, PhysicsHandle& h);
    void DestroyParked(PhysicsHandle& h);
    // Empties a body handle that left the world into spareBodyHandles. Every field of
    // PhysicsHandle is set back here: a new field must be too.
    void Recycle(std::unique_ptr<PhysicsHandle> h);
    // Takes h out of list (handles or parked), whose last entry fills its slot.
    static std::unique_ptr<PhysicsHandle> TakeOut(std::vector<std::unique_ptr<PhysicsHandle>>& list,
                                                  PhysicsHandle& h);

    // Pose of an entity as the transform reports it.
    static void EntityPose(const Entity& e, Vector3& p, Quaternion& q);

    // Places the entity and remembers the pose as read back, so that a later change by game
    // code is seen as a teleport and rounding is not.
    static void WriteEntityPose(PhysicsHandle& h, const Vector3& p, const Quaternion& q);

    // The Bullet shape of one collider, scale applied; nullptr when it has no volume to offer.
    std::unique_ptr<btCollisionShape> MakeShape(Collider& c, PhysicsHandle& h);

    static Vector3 ScaledCenter(const Collider& c);

    // The body a collider moves with, when that body is in this world.
    Rigidbody* LiveBody(const Collider& c) const {
        Rigidbody* rb = c.AttachedRigidbody();
        return rb && rb->world_ ? rb : nullptr;
    }

    btTransform ObjectPose(const PhysicsHandle& h) const;
    void MakeOwnHandle(Collider& c, HandleKind kind, Rigidbody* rb);
    // Builds the handle of a collider that starts off and parks it, so that switching the
    // collider on later (an attack's trigger in the middle of a fight) builds nothing.
    void Prepare(Collider& c);
    void ApplyBodySettings(PhysicsHandle& h);
    void RebuildBody(Rigidbody& rb);

    // Moves the collider to the object it belongs in now.
    void Attach(Collider& c);

    void MarkCollider(Collider& c) {
        if (c.marked_) return;
        c.marked_ = true;
        dirtyColliders.push_back(&c);
    }
    void MarkBody(Rigidbody& rb) {
        if (rb.marked_) return;
        rb.marked_ = true;
        dirtyBodies.push_back(&rb);
    }
    void MarkHierarchy(Rigidbody& rb) {
        std::vector<Collider*> below = CollidersBelow(rb.GetEntity());
        for (Collider* c : below)
            if (c->world_) MarkCollider(*c);
        GiveBack(colliderLists, below);
    }
    /// The colliders of root and of its descendants that are active in the hierarchy, depth
    /// first (as GetComponentsInChildren), in a list borrowed from colliderLists: give it back.
    /// Bodies join and leave the world many times a second; this walk takes no new storage.
    std::vector<Collider*> CollidersBelow(const Entity& root);

    void Flush();

    // --- joints (PhysicsJoints.cpp) ----------------------------------------------------------

    void MarkJoint(Joint& j) {
        if (j.marked_) return;
        j.marked_ = true;
        dirtyJoints.push_back(&j);
    }
    // Joints that tie rb, or that sit on its entity, are built again.
    void MarkJointsOf(const Rigidbody& rb);
    // Builds the constraint of a registered joint when both its bodies are in the world.
    void BuildJoint(Joint& j);
    void BuildDirtyJoints();
    // Takes the joint's constraint out of the world and frees it.
    void RemoveLink(Joint& j);
    // A body object is about to go: its constraints go first, to be built again later.
    void DropLinksOf(const PhysicsHandle& h);
    // Joints whose constraint broke in the last step: taken out, reported, destroyed.
    void HandleBrokenJoints();

    // Moves one object to its transform (see SyncPoses).
    void SyncHandle(PhysicsHandle& h);

    // The handle starts hearing of its entity's moves (its entity is set).
    void Watch(PhysicsHandle& h) {
        h.world = this;
        h.entity->GetTransform().AddWatcher(h);
    }
    void Unwatch(PhysicsHandle& h) {
        if (!h.world) return;
        h.entity->GetTransform().RemoveWatcher(h);
        h.world = nullptr;
        if (h.queued) std::erase(moved, &h);
        h.queued = false;
    }
    // The handle syncs at the next query.
    void Queue(PhysicsHandle& h) {
        if (h.queued) return;
        h.queued = true;
        moved.push_back(&h);
    }
    void ForgetMoved() {
        for (PhysicsHandle* h : moved) h->queued = false;
        moved.clear();
    }

    bool Pending() const {
        return !dirtyColliders.empty() || !dirtyBodies.empty() || !dirtyJoints.empty();
    }

    // Static, trigger, controller and kinematic objects follow their transforms; dynamic
    // bodies whose transform was set by game code jump to it.
    void SyncPoses() {
        for (std::size_t i = 0; i < handles.size(); ++i) SyncHandle(*handles[i]);
        ForgetMoved();
        Flush();
    }

    // Every object, whether its transform was written or not (SyncTransforms).
    void Sync();

    // Game code moves kinematic bodies all frame long (agents, scripted movers): each query
    // and each step syncs the objects whose transforms were written since the last one, and
    // only those, so that it sees everything where it is now at a cost that does not grow
    // with what stands still.
    void SyncIfStale();

    // --- the fixed objects' tree (FixedTree.cpp) ---------------------------------------------
    // Static colliders without a body are kept in a tree of their own besides the broadphase,
    // so that a ray or sweep whose mask holds no layer of anything that can move searches them
    // alone: the broadphase's tree also holds every moving body (a crowd of agents), and a
    // query that descends it pays for bodies its mask leaves out.

    static bool Fixed(const PhysicsHandle& h) { return h.kind == HandleKind::Static && !h.body; }
    // Called once the object of h is in the Bullet world, and before it leaves it.
    void EnteredWorld(PhysicsHandle& h);
    void LeftWorld(PhysicsHandle& h);
    // A fixed object that moved (its transform was written) takes its new place in the tree.
    void MovedInWorld(PhysicsHandle& h);
    // Whether nothing outside the tree is on a layer of mask (triggers included when asked):
    // then the tree alone answers a query of that mask.
    bool OnlyFixedOn(std::uint32_t mask, bool triggers);
    // Visits the fixed objects whose boxes, grown by [lo, hi], the segment from to to crosses.
    template <class Visit>
    void FixedAlong(const btVector3& from, const btVector3& to, const btVector3& lo,
                    const btVector3& hi, Visit&& visit) {
        struct Leaves : btDbvt::ICollide {
            Visit& visit;
            explicit Leaves(Visit& v) : visit(v) {}
            void Process(const btDbvtNode* leaf) override {
                visit(*static_cast<PhysicsHandle*>(leaf->data));
            }
        } leaves(visit);
        btVector3 dir = to - from;
        const btScalar length = dir.length();
        if (length > 0) dir /= length;
        btVector3 inverse;
        unsigned int signs[3];
        for (int k = 0; k < 3; ++k) {
            inverse[k] = dir[k] == 0 ? btScalar(BT_LARGE_FLOAT) : 1 / dir[k];
            signs[k] = inverse[k] < 0;
        }
        fixedTree.rayTestInternal(fixedTree.m_root, from, to, inverse, signs, length, lo, hi,
                                  fixedStack, leaves);
    }
    btDbvt fixedTree;
    btAlignedObjectArray<const btDbvtNode*> fixedStack;  // kept from query to query
    // Layers of the solids and of the triggers outside the tree, made again when something
    // enters or leaves the world or an entity changes its layer.
    std::uint32_t movingSolidLayers = 0, movingTriggerLayers = 0;
    bool movingLayersStale = true;
    std::uint64_t layerChangesSeen = 0;

    // --- events ---------------------------------------------------------------------------

    // This step's touching pairs into nextPairs, in manifold order.
    void CollectPairs();

    static void AddTouch(physics_detail::PairState& s, const Collider* ca,
                         const btManifoldPoint& pt);

    static Vector3 VelocityBeforeStep(const PhysicsHandle& h) {
        return h.Dynamic() ? h.stepStartVelocity : h.LinearVelocity();
    }

    void AddPairEvents(const physics_detail::PairState& s, bool enter,
                       std::vector<physics_detail::Event>& events);
    void Dispatch(std::vector<physics_detail::Event>& events);
    void StepEvents();

    // Ends the pairs of a collider that leaves the world: the other side gets its exit now,
    // while the leaving collider still lives.
    void EndPairs(Collider& c, bool notify);

    // Lists lent out for one use and given back cleared, keeping their storage: hooks called
    // while one is out may need another (a trigger hook that switches a collider off).
    template <class T>
    static std::vector<T> Borrow(std::vector<std::vector<T>>& pool) {
        if (pool.empty()) return {};
        std::vector<T> v = std::move(pool.back());
        pool.pop_back();
        return v;
    }
    template <class T>
    static void GiveBack(std::vector<std::vector<T>>& pool, std::vector<T>& v) {
        v.clear();
        pool.push_back(std::move(v));
    }
    // Gives the list back, and the contact lists of its events too.
    void GiveBackEvents(std::vector<physics_detail::Event>& events);
    std::vector<std::vector<physics_detail::Event>> eventLists;
    std::vector<std::vector<physics_detail::Touch>> touchLists;  // of fresh pairs
    std::vector<std::vector<ContactPoint>> contactLists;         // of collision events
    std::vector<std::vector<Ref<Component>>> recipientLists;
    std::vector<std::vector<Collider*>> colliderLists;
    std::vector<const Transform*> walkStack;  // of CollidersBelow, which never nests
    std::vector<std::pair<Collider*, btTransform>> solidsScratch;  // of RebuildBody
    std::vector<std::vector<Rigidbody*>> bodyLists;
    std::vector<std::vector<Joint*>> jointLists;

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
    // Body handles that left the world, emptied but keeping their lists' storage: bodies join
    // and leave many times a second (pooled projectiles), and a fresh handle each time would
    // allocate.
    std::vector<std::unique_ptr<PhysicsHandle>> spareBodyHandles;
    std::vector<Collider*> colliders;
    std::vector<Rigidbody*> bodies;
    std::vector<Collider*> dirtyColliders;
    std::vector<Rigidbody*> dirtyBodies;
    std::vector<Joint*> joints;
    std::vector<Joint*> dirtyJoints;
    std::vector<std::unique_ptr<JointLink>> links;
    std::vector<physics_detail::PairState> pairs, nextPairs;
    physics_detail::PairTable pairIndex, nextIndex;
    std::vector<PhysicsHandle*> moved, syncing;  // handles to sync at the next query
    btManifoldArray manifolds;                   // NearCallback's, kept from pair to pair
    std::vector<Collider*> overlapFound;         // overlap queries', kept from call to call
    std::vector<std::pair<Vector3, float>> overlapPushes;
    std::size_t poseChecks = 0;                          // SyncHandle calls, for tests
    std::size_t objectsBuilt = 0;                        // for tests
    std::size_t queryCandidates = 0;                     // for tests
    std::vector<std::unique_ptr<PhysicsHandle>> parked;  // slot = index here
};

}  // namespace platform
