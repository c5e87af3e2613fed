/*
 * Answers ray, sweep and overlap queries against the Bullet world, for general callers and for
 * character controllers. A query brings the world up to date, describes what it may see in a
 * QueryFilter and passes Bullet a callback, which filters whole objects before the narrow phase
 * and single colliders at each hit. General rays and sweeps visit the fixed objects directly when
 * nothing else is on a layer they see; controller queries always go through the whole world.
 * Reported distances are Bullet's hit fraction times the query length.
 */
#include "platform/physics/PhysicsWorld.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/physics/CharacterController.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsWorldImpl.h"

namespace platform {

using physics_detail::FromBt;
using physics_detail::HandleOf;
using physics_detail::ToBt;

// --- queries ---------------------------------------------------------------------------------

namespace {

// Longest ray or sweep Bullet is asked for; "infinite" queries are clipped to it.
constexpr float kMaxQueryDistance = 1e5f;

// Unit vector of v, or zero; inline, as every query normalises its direction.
inline Vector3 Unit(const Vector3& v) {
    // (3,0,4) has squared length 25 and becomes (0.6,0,0.8). A vector no longer than 1e-10 becomes
    // zero, which the callers take as no direction.
    const float len2 = v.x * v.x + v.y * v.y + v.z * v.z;
    return len2 > 1e-20f ? v * (1.f / std::sqrt(len2)) : Vector3(0);
}

// Unit world-space normal of a ray or sweep hit, which Bullet may report in the object's frame.
Vector3 HitNormal(const btCollisionObject* object, const btVector3& normal, bool inWorldSpace) {
    // Only the rotation is applied, as a normal must not be shifted by the object's position.
    return Unit(FromBt(inWorldSpace ? normal : object->getWorldTransform().getBasis() * normal));
}

// What a query may see. Object is the coarse test on a whole body, Accept the final one on the
// collider hit. The pointers are borrowed and must outlive the query.
struct QueryFilter {
    std::uint32_t mask;
    bool triggers;
    // Lets a controller's query pass over the controller's own object.
    const PhysicsHandle* skip = nullptr;
    // Refuses trigger colliders in Accept even when triggers is set.
    bool solidsOnly = false;
    int layer = -1;  // layer whose matrix row applies, or -1
    const std::array<std::uint32_t, 32>* ignore = nullptr;
    std::size_t* candidates = nullptr;  // counts the objects looked at, when set

    // Whether the object may hold a collider the query sees: checked before any narrow phase,
    // so that an object the mask leaves out costs its bounding box test only.
    bool Object(const btCollisionObject* o) const {
        // Counted before any rejection, so the number includes objects the mask leaves out.
        if (candidates) ++*candidates;
        const PhysicsHandle* h = HandleOf(o);
        if (!h || h == skip) return false;
        if (h->kind == HandleKind::Trigger && !triggers) return false;
        if (h->kind != HandleKind::Body) return h->collider && Layered(h->collider);
        // One visible child is enough to let the body through; Accept later refuses hits on its
        // other children.
        for (const Collider* c : h->children)
            if (Layered(c)) return true;
        return false;
    }
    bool Layered(const Collider* c) const {
        const int l = c->GetEntity().Layer();
        // Mask 5 (binary 101) sees layers 0 and 2: 5 >> 2 is 1 and passes, 5 >> 1 is 2, whose
        // lowest bit is 0, and fails.
        if (!((mask >> l) & 1u)) return false;
        // A set bit l in the row of layer means the two layers ignore each other. The row is
        // consulted only when both layer and ignore are set.
        return !(layer >= 0 && ignore && (((*ignore)[static_cast<std::size_t>(layer)] >> l) & 1u));
    }
    // The collider behind a hit, when the query may see it.
    Collider* Accept(const btCollisionObject* o, int childIndex) const {
        const PhysicsHandle* h = HandleOf(o);
        if (!h || h == skip) return nullptr;
        Collider* c = h->ColliderAt(childIndex);
        if (!c) return nullptr;
        // Needed besides the test in Object, because a body may hold trigger children next to
        // solid ones.
        if (c->IsTrigger() && (!triggers || solidsOnly)) return nullptr;
        return Layered(c) ? c : nullptr;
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
    // The transform is the body's when there is one, so a hit on a child collider reports the
    // body's transform.
    hit.transform = hit.rigidbody ? &hit.rigidbody->GetTransform() : &c.GetTransform();
    return hit;
}

// Gathers ray hits in one of two ways. For the closest hit it shortens m_closestHitFraction, so
// that Bullet can drop whatever lies farther; for all hits it leaves the fraction alone, so that
// nothing along the ray is cut off.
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

    // Does more than filter: a plain box is tested on the spot and then refused, so that Bullet
    // does not test it a second time.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        if (!filter.Object(o)) return false;
        if (o->getCollisionShape()->getShapeType() != BOX_SHAPE_PROXYTYPE) return true;
        // Bullet's ray test against a convex shape is an iterative cast whose tolerance grows
        // with the shape: on the long boxes the maps are built of (deck slabs, hedges, wall
        // tops) a short ray misses or lands centimetres off. A box is hit exactly here instead.
        const_cast<RayCallback*>(this)->HitBox(*o);
        return false;
    }
    // The ray against the box in its own frame, face by face: where it enters, and through
    // which face. A ray that starts inside the box does not hit it, as with every other shape.
    void HitBox(const btCollisionObject& o) {
        const auto& box = static_cast<const btBoxShape&>(*o.getCollisionShape());
        const btVector3 half = box.getHalfExtentsWithMargin();
        const btTransform& pose = o.getWorldTransform();
        const btTransform inverse = pose.inverse();
        const btVector3 a = inverse(ToBt(from));
        const btVector3 delta = inverse(ToBt(from + dir * length)) - a;
        btScalar enter = 0, leave = 1;
        int face = -1;
        btScalar side = 0;
        // Narrows [enter, leave] to the stretch inside all three pairs of faces. With half extent
        // 1, start -3 and delta 10 on x, near is 0.2, far is 0.4 and the face is the one at -1; a
        // ray of length 10 hits at distance 2.
        for (int k = 0; k < 3; ++k) {
            // Parallel to these faces, and dividing would blow up. Such a ray either misses
            // outright or is not limited by this axis.
            if (std::abs(delta[k]) < btScalar(1e-12)) {
                if (std::abs(a[k]) > half[k]) return;
                continue;
            }
            btScalar near = (-half[k] - a[k]) / delta[k];
            btScalar far = (half[k] - a[k]) / delta[k];
            if (near > far) std::swap(near, far);
            // enter starts at 0, so faces behind the start never set face. The equal case lets a
            // ray that starts exactly on a face count as entering there.
            if (near >= enter) {
                enter = near;
                face = k;
                side = delta[k] > 0 ? -1 : 1;
            }
            leave = std::min(leave, far);
            // It leaves one pair of faces before entering another, so it passes the box by.
            if (enter > leave) return;
        }
        // No face was entered when the ray starts inside. A hit no nearer than the closest so far
        // is dropped as well.
        if (face < 0 || enter >= m_closestHitFraction) return;
        btVector3 normal(0, 0, 0);
        normal[face] = side;
        btCollisionWorld::LocalRayResult r(&o, nullptr, pose.getBasis() * normal, enter);
        // Goes through the same path as Bullet's hits, so layers, triggers and the choice of
        // closest or all apply alike. The normal is already turned to world space, hence true.
        addSingleResult(r, true);
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r,
                             bool normalInWorldSpace) override {
        // Tells which part of the object was hit; -1 when there is no part information, as with
        // the boxes from HitBox.
        const int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        Collider* c = filter.Accept(r.m_collisionObject, child);
        // Returning the fraction unchanged keeps the ray's reach, so a refused collider does not
        // hide what is behind it.
        if (!c) return m_closestHitFraction;
        const float distance = r.m_hitFraction * length;
        RaycastHit hit = MakeHit(
            *c, r.m_collisionObject, from + dir * distance,
            HitNormal(r.m_collisionObject, r.m_hitNormalLocal, normalInWorldSpace), distance);
        if (all) {
            // One hit per collider: a mesh may report several triangles.
            auto same = std::find_if(hits.begin(), hits.end(),
                                     [&](const RaycastHit& h) { return h.collider == c; });
            if (same == hits.end())
                hits.push_back(hit);
            else if (hit.distance < same->distance)
                *same = hit;
            m_collisionObject = r.m_collisionObject;
            // The reach stays as it was, so objects farther along are still reported.
            return m_closestHitFraction;
        }
        // Shortens the reach, so later hits have to be nearer to replace this one.
        m_closestHitFraction = r.m_hitFraction;
        m_collisionObject = r.m_collisionObject;
        closest = hit;
        return r.m_hitFraction;
    }
};

// Keeps the nearest hit of a moving convex shape. Each accepted hit shortens the reach for the
// following ones.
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
        m_closestHitFraction = r.m_hitFraction;
        // Despite its name, m_hitPointLocal is in world space for a sweep, so unlike the normal it
        // needs no conversion.
        hit = MakeHit(*c, r.m_hitCollisionObject, FromBt(r.m_hitPointLocal),
                      HitNormal(r.m_hitCollisionObject, r.m_hitNormalLocal, normalInWorldSpace),
                      r.m_hitFraction * length);
        return r.m_hitFraction;
    }
};

// Collects into the world's lists, kept from query to query (cleared here).
struct OverlapCallback : btCollisionWorld::ContactResultCallback {
    QueryFilter filter;
    const btCollisionObject* probe;
    std::vector<Collider*>& found;
    std::vector<std::pair<Vector3, float>>& pushes;  // normal towards the probe, depth
    bool collectPushes = false;

    // found and pushes refer to lists in the world's Impl. Making a second callback on the same
    // world clears the first one's results, so they must be read before that.
    OverlapCallback(const QueryFilter& f, const btCollisionObject* p, PhysicsWorld::Impl& impl)
        : filter(f), probe(p), found(impl.overlapFound), pushes(impl.overlapPushes) {
        found.clear();
        pushes.clear();
    }
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return filter.Object(static_cast<const btCollisionObject*>(proxy->m_clientObject));
    }
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int,
                             int index0, const btCollisionObjectWrapper* w1, int,
                             int index1) override {
        // Bullet may pass the probe as either of the two objects; the other one's index and the
        // normal's direction depend on which.
        const bool probeFirst = w0->getCollisionObject() == probe;
        const btCollisionObject* other =
            probeFirst ? w1->getCollisionObject() : w0->getCollisionObject();
        Collider* c = filter.Accept(other, probeFirst ? index1 : index0);
        // A positive distance means close but not touching. Zero still counts as an overlap.
        if (!c || cp.getDistance() > 0) return 0;
        // One collider can report several points, so it is listed once; its pushes are all kept.
        if (std::find(found.begin(), found.end(), c) == found.end()) found.push_back(c);
        if (collectPushes) {
            // m_normalWorldOnB points from object 1 towards object 0.
            const Vector3 n = FromBt(cp.m_normalWorldOnB);
            // Turned to point at the probe, with the depth made positive: a distance of -0.03
            // gives a depth of 0.03.
            pushes.emplace_back(probeFirst ? n : -n, -cp.getDistance());
        }
        return 0;
    }
};

// A negative distance becomes 0, which the callers treat as nothing to query, and infinity becomes
// 1e5.
float Clip(float maxDistance) {
    return std::min(std::max(maxDistance, 0.f), kMaxQueryDistance);
}

}  // namespace

namespace {
// The filter for general queries. It keeps the address of the counter, which must outlive it.
QueryFilter MakeFilter(std::uint32_t mask, QueryTriggerInteraction t, bool global,
                       std::size_t& candidates) {
    QueryFilter f;
    f.candidates = &candidates;
    f.mask = mask;
    // UseGlobal follows the world's setting; Collide includes triggers whatever that setting is.
    f.triggers = t == QueryTriggerInteraction::Collide ||
                 (t == QueryTriggerInteraction::UseGlobal && global);
    return f;
}

// The ray of cb through the world: through the fixed objects alone when nothing else is on a
// layer its mask sees (as Bullet's own ray test does it, object by object).
void CastRay(PhysicsWorld::Impl& impl, RayCallback& cb) {
    const btVector3 from = ToBt(cb.from), to = ToBt(cb.from + cb.dir * cb.length);
    if (!impl.OnlyFixedOn(cb.filter.mask, cb.filter.triggers)) {
        impl.world.rayTest(from, to, cb);
        return;
    }
    const btTransform fromPose(btQuaternion::getIdentity(), from);
    const btTransform toPose(btQuaternion::getIdentity(), to);
    // A ray has no thickness, so the path is searched with empty bounds; Sweep passes those of its
    // shape.
    const btVector3 none(0, 0, 0);
    impl.FixedAlong(from, to, none, none, [&](PhysicsHandle& h) {
        btCollisionObject* o = h.object.get();
        // rayTestSingle does not ask needsCollision itself, so it is asked here; this is also
        // where plain boxes get their hit. At fraction 0 nothing can be nearer, and the remaining
        // objects are passed over.
        if (cb.m_closestHitFraction == 0 || !cb.needsCollision(o->getBroadphaseHandle())) return;
        btCollisionWorld::rayTestSingle(fromPose, toPose, o, o->getCollisionShape(),
                                        o->getWorldTransform(), cb);
    });
}
}  // namespace

std::optional<RaycastHit> PhysicsWorld::Raycast(const Vector3& origin, const Vector3& direction,
                                                float maxDistance, std::uint32_t layerMask,
                                                QueryTriggerInteraction triggers) {
    const Vector3 dir = Unit(direction);
    const float length = Clip(maxDistance);
    // Tested before the sync, so a ray that cannot hit anything does not make the world update.
    if (dir == Vector3(0) || length <= 0) return std::nullopt;
    impl_->SyncIfStale();
    RayCallback cb(MakeFilter(layerMask, triggers, queriesHitTriggers_, impl_->queryCandidates),
                   false, origin, dir, length);
    CastRay(*impl_, cb);
    return cb.closest;
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(const Vector3& origin, const Vector3& direction,
                                                 float maxDistance, std::uint32_t layerMask,
                                                 QueryTriggerInteraction triggers) {
    const Vector3 dir = Unit(direction);
    const float length = Clip(maxDistance);
    if (dir == Vector3(0) || length <= 0) return {};
    impl_->SyncIfStale();
    RayCallback cb(MakeFilter(layerMask, triggers, queriesHitTriggers_, impl_->queryCandidates),
                   true, origin, dir, length);
    CastRay(*impl_, cb);
    // Hits arrive in the order objects were visited, not along the ray. Sorting puts the nearest
    // first, and equal distances keep their order.
    std::stable_sort(cb.hits.begin(), cb.hits.end(), [](const RaycastHit& a, const RaycastHit& b) {
        return a.distance < b.distance;
    });
    // hits is a member of a local object, which return would copy without the move.
    return std::move(cb.hits);
}

namespace {
// A sweep of shape through the world: through the fixed objects alone when nothing else is
// on a layer the filter's mask sees (as Bullet's own sweep does it, object by object).
std::optional<RaycastHit> Sweep(PhysicsWorld::Impl& impl, const btConvexShape& shape,
                                const Vector3& origin, const Quaternion& rotation,
                                const Vector3& direction, float maxDistance,
                                const QueryFilter& filter) {
    const Vector3 dir = Unit(direction);
    const float length = Clip(maxDistance);
    if (dir == Vector3(0) || length <= 0) return std::nullopt;
    SweepCallback cb(filter, length);
    // Both ends share one rotation: the shape slides and does not turn.
    const btTransform from = ToBt(origin, rotation), to = ToBt(origin + dir * length, rotation);
    if (!impl.OnlyFixedOn(filter.mask, filter.triggers)) {
        impl.world.convexSweepTest(&shape, from, to, cb);
        return cb.hit;
    }
    btVector3 lo, hi;
    // Bounds of the rotated shape about its own origin; the position is left out because the path
    // from start to end is given separately.
    shape.getAabb(btTransform(from.getRotation()), lo, hi);
    // No penetration allowed, as convexSweepTest above is called: with the dispatcher's CCD
    // allowance the hit would come that much (0.04 m) further along than through the world.
    const btScalar allowed = 0;
    impl.FixedAlong(from.getOrigin(), to.getOrigin(), lo, hi, [&](PhysicsHandle& h) {
        btCollisionObject* o = h.object.get();
        // As in CastRay, the filter must be asked by hand, since objectQuerySingle tests whatever
        // object it is given.
        if (cb.m_closestHitFraction == 0 || !cb.needsCollision(o->getBroadphaseHandle())) return;
        btCollisionWorld::objectQuerySingle(&shape, from, to, o, o->getCollisionShape(),
                                            o->getWorldTransform(), cb, allowed);
    });
    return cb.hit;
}
}  // namespace

std::optional<RaycastHit> PhysicsWorld::SphereCast(const Vector3& origin, float radius,
                                                   const Vector3& direction, float maxDistance,
                                                   std::uint32_t layerMask,
                                                   QueryTriggerInteraction triggers) {
    impl_->SyncIfStale();
    // A zero or negative radius becomes 1e-4, so the cast still has a shape to move.
    const btSphereShape shape(std::max(radius, 1e-4f));
    return Sweep(*impl_, shape, origin, Quaternion(1, 0, 0, 0), direction, maxDistance,
                 MakeFilter(layerMask, triggers, queriesHitTriggers_, impl_->queryCandidates));
}

std::optional<RaycastHit> PhysicsWorld::BoxCast(const Vector3& center, const Vector3& halfExtents,
                                                const Vector3& direction,
                                                const Quaternion& orientation, float maxDistance,
                                                std::uint32_t layerMask,
                                                QueryTriggerInteraction triggers) {
    impl_->SyncIfStale();
    // Signs are dropped and flat sides thickened: half extents (-1,0,2) become (1,0.0001,2).
    const btBoxShape shape(ToBt(glm::max(glm::abs(halfExtents), Vector3(1e-4f))));
    return Sweep(*impl_, shape, center, math::Normalized(orientation), direction, maxDistance,
                 MakeFilter(layerMask, triggers, queriesHitTriggers_, impl_->queryCandidates));
}

namespace {
// Tests a temporary object that is never added to the world, then returns each collider found
// once, nearest first. Nearness is measured to the centre of a collider's bounds, not to its
// surface, so a large collider around the position may come after a small one beside it.
std::vector<Collider*> Overlap(PhysicsWorld::Impl& impl, btCollisionShape& shape,
                               const Vector3& position, const Quaternion& rotation,
                               const QueryFilter& filter) {
    btCollisionObject probe;
    probe.setCollisionShape(&shape);
    probe.setWorldTransform(ToBt(position, rotation));
    OverlapCallback cb(filter, &probe, impl);
    impl.world.contactTest(&probe, cb);
    // The squared distance is worked out once per collider, not in each comparison. Squares keep
    // the order: distances 2 and 3 compare as 4 and 9.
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
    // The same lower limit as in SphereCast, so radius 0 works as a point test.
    btSphereShape shape(std::max(radius, 1e-4f));
    return Overlap(*impl_, shape, position, Quaternion(1, 0, 0, 0),
                   MakeFilter(layerMask, triggers, queriesHitTriggers_, impl_->queryCandidates));
}

std::vector<Collider*> PhysicsWorld::OverlapBox(const Vector3& center, const Vector3& halfExtents,
                                                const Quaternion& orientation,
                                                std::uint32_t layerMask,
                                                QueryTriggerInteraction triggers) {
    impl_->SyncIfStale();
    // Half extents are made positive and at least 1e-4, as in BoxCast.
    btBoxShape shape(ToBt(glm::max(glm::abs(halfExtents), Vector3(1e-4f))));
    return Overlap(*impl_, shape, center, math::Normalized(orientation),
                   MakeFilter(layerMask, triggers, queriesHitTriggers_, impl_->queryCandidates));
}

// --- character controller support -------------------------------------------------------------

namespace {
// The filter for a controller's movement: solid colliders on any layer, except its own object and
// the layers its own layer ignores. ignore is kept by address, so it must outlive the query.
// candidates stays null, so these queries are not counted.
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

// Sweeps the controller's upright capsule. direction is used as given, so it must have unit length
// for the hit distance to be in world units.
std::optional<PhysicsWorld::SweepHit> PhysicsWorld::SweepController(
    const CharacterController& controller, const Vector3& centre, float radius, float halfSegment,
    const Vector3& direction, float distance) {
    impl_->SyncIfStale();
    if (distance <= 0) return std::nullopt;
    // Bullet wants the height of the cylindrical part without the caps: halfSegment 0.5 gives 1,
    // and with radius 0.3 the capsule is 1.6 tall.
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

// Unlike SweepController it normalises the direction itself. distance is used as given, without
// the limit that Clip sets for general queries.
std::optional<PhysicsWorld::SweepHit> PhysicsWorld::RaycastController(
    const CharacterController& controller, const Vector3& origin, const Vector3& direction,
    float distance) {
    impl_->SyncIfStale();
    const Vector3 dir = Unit(direction);
    if (distance <= 0 || dir == Vector3(0)) return std::nullopt;
    RayCallback cb(ControllerFilter(controller, controller.handle_, impl_->ignore), false, origin,
                   dir, distance);
    // Plain boxes are still hit exactly, since Bullet calls the callback's needsCollision for each
    // candidate.
    impl_->world.rayTest(ToBt(origin), ToBt(origin + dir * distance), cb);
    if (!cb.closest) return std::nullopt;
    SweepHit hit;
    hit.distance = cb.closest->distance;
    hit.point = cb.closest->point;
    hit.normal = cb.closest->normal;
    hit.collider = cb.closest->collider;
    return hit;
}

// Returns the shift that would move the capsule out of the solids it overlaps, or zero when there
// are none. It moves nothing itself.
Vector3 PhysicsWorld::ControllerPenetration(const CharacterController& controller,
                                            const Vector3& centre, float radius,
                                            float halfSegment) {
    impl_->SyncIfStale();
    btCapsuleShape shape(radius, 2 * halfSegment);
    btCollisionObject probe;
    probe.setCollisionShape(&shape);
    probe.setWorldTransform(ToBt(centre, Quaternion(1, 0, 0, 0)));
    OverlapCallback cb(ControllerFilter(controller, controller.handle_, impl_->ignore), &probe,
                       *impl_);
    // Must be set before contactTest, or only the colliders are noted and no pushes.
    cb.collectPushes = true;
    impl_->world.contactTest(&probe, cb);
    Vector3 push(0);
    for (const auto& [n, depth] : cb.pushes) {
        // Overlapping pushes along the same normal would add up; take the largest per axis.
        const float along = math::Dot(push, n);
        // Adds just what is lacking along this normal. Upward depths 0.03 and 0.05 give 0.03, then
        // 0.02 more, 0.05 in all and not 0.08; a sideways push is added in full.
        if (along < depth) push += n * (depth - along);
    }
    return push;
}

// Carries a controller's new pose over to its Bullet object at once, so that queries made before
// the next step find it where it now stands.
void PhysicsWorld::ControllerMoved(CharacterController& controller) {
    PhysicsHandle* h = controller.handle_;
    // Does nothing for a controller without a handle, or with one of another kind.
    if (!h || h->kind != HandleKind::Controller) return;
    Impl::EntityPose(*h->entity, h->lastPosition, h->lastRotation);
    h->object->setWorldTransform(impl_->ObjectPose(*h));
    // The broadphase keeps its own bounding box. Without this update, queries would still look for
    // the controller at its old place.
    impl_->world.updateSingleAabb(h->object.get());
}

}  // namespace platform
