#include "platform/physics/CharacterController.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Entity.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/ShapeGeometry.h"

namespace platform {

namespace {

constexpr int kSlideIterations = 4;
constexpr int kDepenetrationIterations = 4;

// One collide-and-slide attempt of a capsule; hits are kept for the notifications.
struct MoveState {
    PhysicsWorld* world;
    const CharacterController* controller;
    float radius, halfSegment, skin, cosSlopeLimit;
    Vector3 position;
    CollisionFlags flags = CollisionFlags::None;
    std::vector<ControllerColliderHit> hits;

    // Nearest solid ahead along a unit direction within distance, its distance measured from
    // the capsule and negative for one the capsule already touches or sits in. A sweep sees
    // nothing it starts in or against, so it starts skin back: a capsule set down exactly on a
    // floor, or just freed from one, then meets that floor at once instead of passing through.
    std::optional<PhysicsWorld::SweepHit> Cast(const Vector3& direction, float distance) const {
        auto hit = world->SweepController(*controller, position - direction * skin, radius,
                                          halfSegment, direction, distance + skin);
        if (hit) hit->distance -= skin;
        return hit;
    }

    // Moves along a unit direction up to distance metres, stopping skin short of a solid.
    // Returns the metres travelled.
    float SweepMove(const Vector3& direction, float distance,
                    std::optional<PhysicsWorld::SweepHit>& hit) {
        hit = Cast(direction, distance + skin);
        if (!hit) {
            position += direction * distance;
            return distance;
        }
        const float travel = std::clamp(hit->distance - skin, 0.f, distance);
        position += direction * travel;
        return travel;
    }

    // Comes down by up to distance metres onto what is below. On walkable ground nearer than
    // skin (a capsule set down on the floor, or just freed from it) it rises to the skin as
    // far as the room above allows, so that it rests at the same height however it got there.
    // Nothing else pushes it up: rising off slanted contacts would climb steep slopes and
    // edges a skin at a time.
    float SweepDown(float distance, std::optional<PhysicsWorld::SweepHit>& hit) {
        const float travel = SweepMove(math::kDown, distance, hit);
        if (!hit || hit->normal.y < cosSlopeLimit || hit->distance >= skin) return travel;
        float rise = skin - hit->distance;
        if (const auto above = Cast(math::kUp, rise + skin))
            rise = std::clamp(above->distance - skin, 0.f, rise);
        position.y += rise;
        return travel;
    }

    // Flags follow the pass that hit: rising, sliding sideways or coming down.
    void Record(const PhysicsWorld::SweepHit& hit, float travelled, CollisionFlags pass) {
        flags = flags | pass;
        ControllerColliderHit h;
        h.collider = Ref<Collider>(hit.collider);
        h.rigidbody = Ref<Rigidbody>(hit.collider->AttachedRigidbody());
        h.entity = Ref<Entity>(hit.collider->GetEntity());
        h.transform = Ref<Transform>(hit.collider->GetTransform());
        h.point = hit.point;
        h.normal = hit.normal;
        h.moveLength = travelled;
        hits.push_back(std::move(h));
    }

    // The normal of the surface under a contact: a capsule coming down on an edge touches it
    // with a slanted normal although the face beyond the edge is level. Probe just past the
    // contact, away from the capsule's axis.
    Vector3 SurfaceNormal(const PhysicsWorld::SweepHit& hit) const {
        const Vector3 outwards =
            math::Normalized(Vector3(hit.point.x - position.x, 0, hit.point.z - position.z));
        const Vector3 from = hit.point + outwards * 0.02f + Vector3(0, 0.05f, 0);
        const auto below = world->RaycastController(*controller, from, math::kDown, 0.1f);
        return below ? below->normal : hit.normal;
    }

    // The normal of the face met head-on just below a contact: for the top edge of a riser it
    // is the riser, for a slope the slope itself.
    Vector3 FacingNormal(const PhysicsWorld::SweepHit& hit, const Vector3& direction) const {
        const Vector3 flat = math::Normalized(Vector3(direction.x, 0, direction.z));
        if (flat == Vector3(0)) return hit.normal;
        const Vector3 from = hit.point - flat * 0.1f + Vector3(0, -0.01f, 0);
        const auto ahead = world->RaycastController(*controller, from, flat, 0.2f);
        return ahead ? ahead->normal : hit.normal;
    }

    void Slide(const Vector3& motion) {
        const Vector3 first = math::Normalized(motion);
        Vector3 remaining = motion;
        for (int i = 0; i < kSlideIterations; ++i) {
            const float length = math::Magnitude(remaining);
            if (length < 1e-5f) break;
            const Vector3 direction = remaining / length;
            std::optional<PhysicsWorld::SweepHit> hit;
            const float travelled = SweepMove(direction, length, hit);
            if (!hit) break;
            Record(*hit, travelled, CollisionFlags::Sides);
            Vector3 n = hit->normal;
            // Too steep to walk (a wall, a steep slope, the riser under an edge): slide along
            // it as along a wall instead of climbing it.
            const Vector3 surface = FacingNormal(*hit, direction);
            if (surface.y < cosSlopeLimit && surface.y > -0.99f) {
                const Vector3 flat = math::Normalized(Vector3(surface.x, 0, surface.z));
                if (flat != Vector3(0)) n = flat;
            }
            remaining = direction * (length - travelled);
            remaining -= n * math::Dot(remaining, n);
            if (math::Dot(remaining, first) <= 0) break;
        }
    }
};

}  // namespace

CollisionFlags CharacterController::Move(const Vector3& motion) {
    PhysicsWorld* world = World();
    if (!world || !IsActiveAndEnabled()) {
        if (!warnedDisabled_) {
            Log::Warning("CharacterController.Move called on inactive controller '" + Name() + "'");
            warnedDisabled_ = true;
        }
        return CollisionFlags::None;
    }
    const Vector3 start = WorldCenter();
    const float radius = ScaledRadius();
    const float halfSegment = std::max(0.f, ScaledHeight() * 0.5f - radius);

    Vector3 freed = start;
    for (int i = 0; i < kDepenetrationIterations; ++i) {
        const Vector3 push = world->ControllerPenetration(*this, freed, radius, halfSegment);
        if (math::SqrMagnitude(push) < 1e-10f) break;
        freed += push;
    }

    if (math::Magnitude(motion) < minMoveDistance_) {
        const Vector3 delta = freed - start;
        GetTransform().SetPosition(GetTransform().Position() + delta);
        world->ControllerMoved(*this);
        velocity_ = Vector3(0);
        return flags_;
    }

    const float cosLimit = std::cos(slopeLimit_ * math::kDeg2Rad);
    const Vector3 side(motion.x, 0, motion.z);
    auto attempt = [&](bool useStep, bool& refused) {
        MoveState s{world, this, radius, halfSegment, skinWidth_, cosLimit, freed, {}, {}};
        s.hits = std::move(hitScratch_);  // its storage is kept from move to move
        s.hits.clear();
        std::optional<PhysicsWorld::SweepHit> hit;
        if (motion.y > 0) {
            const float travelled = s.SweepMove(math::kUp, motion.y, hit);
            if (hit) s.Record(*hit, travelled, CollisionFlags::Above);
        }
        float stepUp = 0;
        if (useStep) {
            stepUp = s.SweepMove(math::kUp, stepOffset_, hit);
        }
        s.Slide(side);
        const float down = stepUp + std::max(0.f, -motion.y);
        if (down > 0) {
            const float travelled = s.SweepDown(down, hit);
            if (hit) {
                s.Record(*hit, travelled, CollisionFlags::Below);
                // A step is taken only onto walkable ground no higher than the step offset.
                const float feet = freed.y - halfSegment - radius;
                refused = stepUp > 0 && (hit->point.y - feet > stepOffset_ + 1e-3f ||
                                         s.SurfaceNormal(*hit).y < cosLimit);
            }
        }
        return s;
    };

    bool refused = false;
    const bool canStep = stepOffset_ > 0 && math::SqrMagnitude(side) > 1e-10f;
    MoveState result = attempt(canStep, refused);
    if (canStep && refused) {
        hitScratch_ = std::move(result.hits);
        bool unused = false;
        result = attempt(false, unused);
    }
    const Vector3 delta = result.position - start;
    Transform& t = GetTransform();
    t.SetPosition(t.Position() + delta);
    world->ControllerMoved(*this);
    const float dt = Time::DeltaTime();
    velocity_ = dt > 0 ? delta / dt : Vector3(0);
    flags_ = result.flags;

    if (!result.hits.empty()) {
        const Vector3 direction = math::Normalized(motion);
        const Ref<CharacterController> self(this);
        std::vector<Ref<Component>> receivers = std::move(receiverScratch_);
        receivers.clear();
        for (const auto& c : GetEntity().Components()) receivers.emplace_back(c.get());
        for (ControllerColliderHit& hit : result.hits) {
            hit.controller = self;
            hit.moveDirection = direction;
            for (const Ref<Component>& r : receivers) {
                Component* c = r.Get();
                if (!c || !c->GetEntity().ActiveInHierarchy()) continue;
                GetEngine().SafeCall(*c, "OnControllerColliderHit",
                                     [&] { c->OnControllerColliderHit(hit); });
            }
        }
        receivers.clear();
        receiverScratch_ = std::move(receivers);
    }
    result.hits.clear();
    hitScratch_ = std::move(result.hits);
    return flags_;
}

void CharacterController::SetCenter(const Vector3& center) {
    center_ = center;
    ShapeChanged();
}

void CharacterController::SetRadius(float radius) {
    radius_ = std::max(1e-3f, radius);
    ShapeChanged();
}

void CharacterController::SetHeight(float height) {
    height_ = std::max(0.f, height);
    ShapeChanged();
}

void CharacterController::SetSlopeLimit(float degrees) {
    slopeLimit_ = std::clamp(degrees, 0.f, 180.f);
}
void CharacterController::SetStepOffset(float metres) {
    stepOffset_ = std::max(0.f, metres);
}
void CharacterController::SetSkinWidth(float metres) {
    skinWidth_ = std::max(1e-4f, metres);
}
void CharacterController::SetMinMoveDistance(float metres) {
    minMoveDistance_ = std::max(0.f, metres);
}

float CharacterController::ScaledRadius() const {
    const Vector3 s = glm::abs(GetTransform().LossyScale());
    return radius_ * std::max(s.x, s.z);
}

float CharacterController::ScaledHeight() const {
    return std::max(height_ * std::abs(GetTransform().LossyScale().y), 2 * ScaledRadius());
}

Vector3 CharacterController::WorldCenter() const {
    const Transform& t = GetTransform();
    return t.Position() + center_ * t.LossyScale();
}

void CharacterController::LocalTriangles(std::vector<Vector3>& points,
                                         std::vector<int>& triangles) const {
    const float r = ScaledRadius();
    // The capsule stays upright: undo the entity's rotation, which AppendWorldTriangles applies.
    const Quaternion undo = math::Inverse(GetTransform().Rotation());
    const std::size_t first = points.size();
    shape_geometry::AppendCapsule(center_ * GetTransform().LossyScale(), r,
                                  ScaledHeight() * 0.5f - r, 1, points, triangles);
    for (std::size_t i = first; i < points.size(); ++i) points[i] = undo * points[i];
}

platform::Bounds CharacterController::LocalBounds() const {
    platform::Bounds b;
    b.center = center_ * GetTransform().LossyScale();
    b.extents = Vector3(ScaledRadius(), ScaledHeight() * 0.5f, ScaledRadius());
    return b;
}

}  // namespace platform
