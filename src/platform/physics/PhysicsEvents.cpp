/*
 * Turns Bullet's contact manifolds into enter and exit callbacks on components. StepEvents gathers
 * the collider pairs that touch now, compares them with the pairs of the step before through a key
 * index, queues two events per change, swaps the two sets and only then dispatches. EndPairs does
 * the same for a single collider whose pairs must end at once. Vectors for touches, contacts,
 * events and recipients are borrowed from lists in Impl and given back, so their storage is
 * reused.
 */
#include "platform/physics/PhysicsWorldImpl.h"

#include <utility>

namespace platform {

using physics_detail::Event;
using physics_detail::FromBt;
using physics_detail::HandleOf;
using physics_detail::PairKey;
using physics_detail::PairState;
using physics_detail::Touch;

namespace {

// Contact points farther apart than this no longer count as touching.
constexpr float kTouchDistance = 0.01f;
// Further points of a pair are dropped in the order Bullet lists them; the pair itself still
// counts.
constexpr std::size_t kMaxContactsPerPair = 8;

// Orders the two by address, so that (x, y) and (y, x) give one key. Without it, a pair that
// Bullet lists the other way round would seem to end and begin again.
PairKey MakeKey(Collider* x, Collider* y) {
    return x < y ? PairKey{x, y} : PairKey{y, x};
}

// The collision as its receiver sees it: all references describe the other collider. Contacts stay
// empty here; AddPairEvents fills them for enter events.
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

// Rebuilds nextPairs and nextIndex from the manifolds. pairs and pairIndex must still describe the
// step before, as freshness is judged against them.
void PhysicsWorld::Impl::CollectPairs() {
    // The touching points of last step's pairs go back to be lent to this step's fresh ones.
    for (PairState& s : nextPairs)
        if (s.contacts.capacity() > 0) GiveBack(touchLists, s.contacts);
    nextPairs.clear();
    nextIndex.Clear();
    const int count = dispatcher.getNumManifolds();
    for (int i = 0; i < count; ++i) {
        btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
        const PhysicsHandle* ha = HandleOf(m->getBody0());
        const PhysicsHandle* hb = HandleOf(m->getBody1());
        // Without a handle on both sides the contact cannot be traced to colliders.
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
            // The pointer stays valid although emplace_back below may move nextPairs, because last
            // is set again right after each insertion.
            if (last && ca == lastA && cb == lastB) {
                AddTouch(*last, ca, pt);
                continue;
            }
            const bool trigger = ca->IsTrigger() || cb->IsTrigger();
            // Solid pairs need a dynamic side and no controller; pairs with a trigger are reported
            // whatever their bodies are.
            if (!trigger &&
                (ha->kind == HandleKind::Controller || hb->kind == HandleKind::Controller ||
                 (!ha->Dynamic() && !hb->Dynamic())))
                continue;
            const PairKey key = MakeKey(ca, cb);
            // The value offered is the slot a new pair is about to take. If an earlier manifold
            // already brought this pair, index is its existing slot and nothing is appended.
            const auto [index, inserted] = nextIndex.TryEmplace(key, nextPairs.size());
            if (inserted) {
                PairState& s = nextPairs.emplace_back();
                // a and b keep the manifold's order, not the key's. AddTouch compares against a to
                // tell whether a point must be turned round.
                s.a = ca;
                s.b = cb;
                s.trigger = trigger;
                s.fresh = !pairIndex.Contains(key);
                if (s.fresh) {
                    // Velocity of b relative to a; AddPairEvents negates it for b. With b at 3 and
                    // a at 5 along x, a is told -2 and b is told 2.
                    s.relativeVelocity = VelocityBeforeStep(*hb) - VelocityBeforeStep(*ha);
                    if (!trigger) s.contacts = Borrow(touchLists);
                }
            }
            PairState& s = nextPairs[index];
            lastA = ca;
            lastB = cb;
            last = &s;
            AddTouch(s, ca, pt);
        }
    }
}

// Stores a point for fresh solid pairs only, since enter events are the only ones that carry
// contacts.
void PhysicsWorld::Impl::AddTouch(PairState& s, const Collider* ca, const btManifoldPoint& pt) {
    if (!s.fresh || s.trigger || s.contacts.size() >= kMaxContactsPerPair) return;
    // Room for a pair's most, at once: the lists go round the pairs of every step, and one
    // grown a point at a time would keep growing as busier pairs borrow it.
    if (s.contacts.capacity() < kMaxContactsPerPair) s.contacts.reserve(kMaxContactsPerPair);
    // Another manifold may hold the same two colliders in reverse. Taking the point on A and
    // negating the normal then keeps each touch on the surface of s.b, with the normal towards
    // s.a.
    const bool flipped = s.a != ca;
    // Bullet's normal points from b towards a: out of b's surface.
    const Vector3 n = FromBt(pt.m_normalWorldOnB);
    s.contacts.push_back(
        Touch{FromBt(flipped ? pt.getPositionWorldOnA() : pt.getPositionWorldOnB()),
              flipped ? -n : n, pt.getDistance()});
}

// Appends one event for each side, a's first. The contact lists borrowed here travel inside the
// events until GiveBackEvents returns them.
void PhysicsWorld::Impl::AddPairEvents(const PairState& s, bool enter, std::vector<Event>& events) {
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
        if (enter && !s.contacts.empty()) {
            ea.collision.contacts = Borrow(contactLists);
            eb.collision.contacts = Borrow(contactLists);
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

// Callbacks may destroy or deactivate anything, so the collider, each recipient and a trigger's
// other side are looked up again through their Refs before use.
void PhysicsWorld::Impl::Dispatch(std::vector<Event>& events) {
    std::vector<Ref<Component>> recipients = Borrow(recipientLists);
    for (Event& e : events) {
        Collider* self = e.self.Get();
        if (!self || !self->world_ || !self->GetEntity().ActiveInHierarchy()) continue;
        if (e.trigger && !e.other) continue;
        recipients.clear();
        // The components are copied first, as a callback that adds or removes one would disturb a
        // loop over the live list.
        for (const auto& c : self->GetEntity().Components()) recipients.emplace_back(c.get());
        Rigidbody* rb = self->AttachedRigidbody();
        // The body's entity is told as well, but only when it is a different one, or its
        // components would be called twice.
        if (rb && &rb->GetEntity() != &self->GetEntity())
            for (const auto& c : rb->GetEntity().Components()) recipients.emplace_back(c.get());
        for (const Ref<Component>& r : recipients) {
            Component* comp = r.Get();
            if (!comp || !comp->GetEntity().ActiveInHierarchy()) continue;
            if (e.trigger) {
                Collider* other = e.other.Get();
                // Once the other collider is gone, no later recipient can be handed it either.
                if (!other) break;
                if (e.enter)
                    engine.SafeCall(*comp, "OnTriggerEnter", [&] { comp->OnTriggerEnter(*other); });
                else
                    engine.SafeCall(*comp, "OnTriggerExit", [&] { comp->OnTriggerExit(*other); });
            } else if (e.enter) {
                engine.SafeCall(*comp, "OnCollisionEnter",
                                [&] { comp->OnCollisionEnter(e.collision); });
            } else {
                engine.SafeCall(*comp, "OnCollisionExit",
                                [&] { comp->OnCollisionExit(e.collision); });
            }
        }
    }
    GiveBack(recipientLists, recipients);
}

// Contact lists must leave the events before the event vector itself goes back.
void PhysicsWorld::Impl::GiveBackEvents(std::vector<Event>& events) {
    for (Event& e : events)
        if (e.collision.contacts.capacity() > 0) GiveBack(contactLists, e.collision.contacts);
    GiveBack(eventLists, events);
}

void PhysicsWorld::Impl::StepEvents() {
    CollectPairs();
    std::vector<Event> events = Borrow(eventLists);
    // Exits are queued before enters, so they are also delivered first.
    for (const PairState& s : pairs)
        if (!nextIndex.Contains(MakeKey(s.a, s.b))) AddPairEvents(s, false, events);
    for (const PairState& s : nextPairs)
        if (s.fresh) AddPairEvents(s, true, events);
    // The swap comes before Dispatch: a callback that leads to EndPairs must find the current
    // pairs. The old ones wait in nextPairs until the next CollectPairs.
    std::swap(pairs, nextPairs);
    std::swap(pairIndex, nextIndex);
    if (!events.empty()) Dispatch(events);
    GiveBackEvents(events);
}

// Removes all pairs of c. With notify, the partners get their exit events, while c itself gets
// none.
void PhysicsWorld::Impl::EndPairs(Collider& c, bool notify) {
    std::vector<Event> events = Borrow(eventLists);
    for (std::size_t i = 0; i < pairs.size();) {
        PairState& s = pairs[i];
        if (s.a != &c && s.b != &c) {
            ++i;
            continue;
        }
        if (notify) {
            std::vector<Event> both = Borrow(eventLists);
            AddPairEvents(s, false, both);
            for (Event& e : both)
                if (e.self.Get() != &c) events.push_back(std::move(e));
            GiveBackEvents(both);
        }
        // Its touching points go back to be lent again: a collider leaving (a pooled shot that
        // hit) must not take the storage with it.
        if (s.contacts.capacity() > 0) GiveBack(touchLists, s.contacts);
        // The next pair slides into slot i, so i does not advance. Positions in pairIndex are
        // stale from here until the rebuild below.
        pairs.erase(pairs.begin() + static_cast<std::ptrdiff_t>(i));
    }
    pairIndex.Clear();
    for (std::size_t i = 0; i < pairs.size(); ++i)
        pairIndex.TryEmplace(MakeKey(pairs[i].a, pairs[i].b), i);
    // Dispatched last, when pairs and pairIndex agree again, because callbacks may re-enter this
    // code.
    if (!events.empty()) Dispatch(events);
    GiveBackEvents(events);
}

}  // namespace platform
