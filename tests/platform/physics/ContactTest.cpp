/*
 * Checks which collider pairs tell their entities about touching, and with what data, by letting
 * small scenes run for a fixed number of physics steps. A test places boxes or spheres, attaches
 * recorders to the entities it wants to hear from, steps the world, and then compares the recorded
 * event names, in order, with the expected list. Recording has to be set up before the steps that
 * cause the contact. Table-driven tests cover the pairing rules, the removal of one side and
 * collider switching; the single tests cover contact data, child colliders, handlers that change
 * the scene, layers and a large number of pairs.
 */
#include <gmock/gmock.h>

#include "PhysicsFixture.h"

namespace physics_test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Strings = std::vector<std::string>;

// Two things vary here: whether the entity gets a Rigidbody and whether its collider is a trigger.
// Static and StaticTrigger get no body at all, which is how the tests make something static.
enum class Kind { Static, Dynamic, Kinematic, StaticTrigger, KinematicTrigger };

struct PairCase {
    const char* name;
    Kind floor;
    Kind box;
    // At 1.0 the unit box has its bottom at 0.5 and just touches the floor. At 0.9 the bottom is
    // at 0.4, so the shapes overlap by 0.1, which suits pairs where nothing pushes them apart.
    float boxY;  // the floor's top is at 0.5
    // Expected events of each side, oldest first. An empty list means that side must hear nothing.
    Strings floorEvents;
    Strings boxEvents;
    // Makes gtest print the case name in messages instead of the raw bytes of the struct.
    friend void PrintTo(const PairCase& c, std::ostream* os) { *os << c.name; }
};

class PairRuleTest : public PhysicsFixture, public ::testing::WithParamInterface<PairCase> {
  protected:
    // Builds one side of a pair from its Kind. The collider becomes a trigger before a body is
    // added, and the recorder goes on last, before the test has run a step, so the first enter
    // isn't missed.
    platform::Entity& Place(const std::string& name, Kind kind, const Vector3& at,
                            const Vector3& size) {
        platform::Entity& e = Box(name, at, size);
        if (kind == Kind::StaticTrigger || kind == Kind::KinematicTrigger)
            e.GetComponent<platform::BoxCollider>()->SetIsTrigger(true);
        if (kind == Kind::Dynamic) Body(e);
        // The second argument asks for a kinematic body, which gravity and contacts don't move, so
        // it stays at the height the case gives it.
        if (kind == Kind::Kinematic || kind == Kind::KinematicTrigger) Body(e, true);
        Record(e);
        return e;
    }
};

TEST_P(PairRuleTest, TouchingThenSeparatingGivesEnterAndExitOnlyWhenTheRulesAllow) {
    const PairCase& c = GetParam();
    Place("floor", c.floor, Vector3(0), Vector3(4, 1, 4));
    platform::Entity& box = Place("box", c.box, Vector3(0, c.boxY, 0), Vector3(1));
    // A trigger holds nothing up, so a dynamic box would sink through it. Without gravity it stays
    // in its overlap until the test moves it away. Boxes without a body skip this, since rb is
    // then null.
    if (auto* rb = box.GetComponent<platform::Rigidbody>(); rb && c.floor == Kind::StaticTrigger)
        rb->SetUseGravity(false);
    Steps(20);
    // Lifting the box by its transform ends the overlap at once, and from y = 20 it can't fall
    // back onto the floor in the five steps that follow.
    box.GetTransform().SetPosition(Vector3(0, 20, 0));
    Steps(5);
    // Whole lists are compared, so a second enter, a missing exit or a wrong order fails, as does
    // an event in a case that expects silence.
    EXPECT_EQ(EventsOf("floor"), c.floorEvents);
    EXPECT_EQ(EventsOf("box"), c.boxEvents);
}

// The table pairs kinds that must report with kinds that must not. A kinematic box sunk 0.1 into a
// static floor gives no events, yet the same overlap does once either collider is a trigger. Two
// colliders without any body stay silent even when one is a trigger. The case name becomes part of
// the test name, so it must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Pairs, PairRuleTest,
    ::testing::Values(
        PairCase{"DynamicOnStatic",
                 Kind::Static,
                 Kind::Dynamic,
                 1.0f,
                 {"CollisionEnter box", "CollisionExit box"},
                 {"CollisionEnter floor", "CollisionExit floor"}},
        PairCase{"DynamicOnKinematic",
                 Kind::Kinematic,
                 Kind::Dynamic,
                 1.0f,
                 {"CollisionEnter box", "CollisionExit box"},
                 {"CollisionEnter floor", "CollisionExit floor"}},
        PairCase{"KinematicOnStaticIsNothing", Kind::Static, Kind::Kinematic, 0.9f, {}, {}},
        PairCase{"StaticTriggerWithDynamicBody",
                 Kind::StaticTrigger,
                 Kind::Dynamic,
                 0.9f,
                 {"TriggerEnter box", "TriggerExit box"},
                 {"TriggerEnter floor", "TriggerExit floor"}},
        PairCase{"StaticTriggerWithKinematicBody",
                 Kind::StaticTrigger,
                 Kind::Kinematic,
                 0.9f,
                 {"TriggerEnter box", "TriggerExit box"},
                 {"TriggerEnter floor", "TriggerExit floor"}},
        PairCase{"StaticTriggerWithStaticColliderIsNothing",
                 Kind::StaticTrigger,
                 Kind::Static,
                 0.9f,
                 {},
                 {}},
        PairCase{"TriggerOnKinematicBodyWithStaticCollider",
                 Kind::Static,
                 Kind::KinematicTrigger,
                 0.9f,
                 {"TriggerEnter box", "TriggerExit box"},
                 {"TriggerEnter floor", "TriggerExit floor"}}),
    [](const auto& info) { return std::string(info.param.name); });

class ContactTest : public PhysicsFixture {};

// Drops a box on a static floor and compares the two records of the same impact, which must mirror
// each other in sign and in the side they name.
TEST_F(ContactTest, EnterCarriesContactsNormalsRelativeVelocityAndTheOtherSide) {
    platform::Entity& floor = Box("floor", Vector3(0), Vector3(10, 1, 10));
    platform::Entity& box = Box("box", Vector3(0, 3, 0), Vector3(1));
    platform::Rigidbody& rb = Body(box);
    Recorder& floorLog = Record(floor);
    Recorder& boxLog = Record(box);
    Steps(60);
    // Exactly one enter is expected in 60 steps, so a bounce that parts and meets again would
    // fail. The assert also guards the [0] accesses below.
    ASSERT_EQ(boxLog.collisions.size(), 1u);
    ASSERT_EQ(floorLog.collisions.size(), 1u);
    // Dropped from 2 m above contact: sqrt(2 * 9.81 * 2) = 6.26 m/s at impact.
    const platform::Collision& onBox = boxLog.collisions[0];
    // The box falls, yet its value is positive: each side gets the other's velocity minus its own,
    // here 0 - (-6.26). The 0.4 margin allows for speed that grows in whole steps and not
    // smoothly.
    EXPECT_NEAR(onBox.relativeVelocity.y, 6.26f, 0.4f);
    EXPECT_TRUE(onBox.collider == floor.GetComponent<platform::BoxCollider>());
    // The floor has a collider but no Rigidbody, so the box is told of a collider and an empty
    // body.
    EXPECT_FALSE(onBox.rigidbody);
    // Without this, an empty contact list would let the loop below pass with nothing checked.
    ASSERT_GT(onBox.ContactCount(), 0);
    for (const auto& cp : onBox.contacts) {
        // Normals point towards the entity that receives the event: up for the box, down for the
        // floor. The points lie at the floor's top, y = 0.5.
        EXPECT_NEAR(cp.normal.y, 1.f, 1e-3f);
        EXPECT_NEAR(cp.point.y, 0.5f, 0.05f);
    }
    const platform::Collision& onFloor = floorLog.collisions[0];
    EXPECT_TRUE(onFloor.rigidbody == &rb);
    EXPECT_TRUE(onFloor.entity == &box);
    EXPECT_NEAR(onFloor.relativeVelocity.y, -6.26f, 0.4f);
    EXPECT_NEAR(onFloor.GetContact(0).normal.y, -1.f, 1e-3f);
    // Floor top 0.5 plus half the box's height gives a resting centre of 1.0.
    EXPECT_NEAR(box.GetTransform().Position().y, 1.0f, 0.05f) << "the box rests on the floor";
}

// The cart has a body but no collider of its own; its shapes are two child spheres. An event goes
// to the child whose collider touched and also to the entity that holds the body.
TEST_F(ContactTest, ChildCollidersOfABodyReportToTheirEntityAndTheBodyEntity) {
    Box("floor", Vector3(0), Vector3(10, 1, 10));
    platform::Entity& cart = Make("cart", Vector3(0, 2, 0));
    Body(cart);
    platform::Entity& wheel = cart.CreateChild("wheel");
    wheel.GetTransform().SetLocalPosition(Vector3(1, 0, 0));
    wheel.AddComponent<platform::SphereCollider>().SetRadius(0.5f);
    platform::Entity& other = cart.CreateChild("other");
    other.GetTransform().SetLocalPosition(Vector3(-1, 0, 0));
    other.AddComponent<platform::SphereCollider>().SetRadius(0.5f);
    Record(cart);
    Record(wheel);
    Steps(60);
    // Only the wheel's own contact arrives here, not the one made by its sibling on the same body.
    EXPECT_THAT(EventsOf("wheel"), ElementsAre("CollisionEnter floor"));
    // The cart hears both wheels, each as its own pair.
    EXPECT_THAT(EventsOf("cart"), ElementsAre("CollisionEnter floor", "CollisionEnter floor"));
    // The spheres have radius 0.5 and sit level with the cart's centre, so the cart rests at 0.5 +
    // 0.5 = 1.0. With just one sphere working it would tip over.
    EXPECT_NEAR(cart.GetTransform().Position().y, 1.0f, 0.05f) << "both spheres hold the cart up";
}

// The sensor has no body of its own and depends on the ball's. If its shape stayed where it was
// made, it would never reach the floor.
TEST_F(ContactTest, TriggerCarriedByAFallingBodyMovesWithIt) {
    Box("floor", Vector3(0), Vector3(10, 1, 10));
    platform::Entity& ball = Make("ball", Vector3(0, 6, 0));
    ball.AddComponent<platform::SphereCollider>();
    Body(ball);
    platform::Entity& sensor = ball.CreateChild("sensor");
    sensor.GetTransform().SetLocalPosition(Vector3(0, -1, 0));
    sensor.AddComponent<platform::BoxCollider>().SetIsTrigger(true);
    Record(ball);
    // The sensor's centre starts at y = 5, well above the floor's top at 0.5. Checking after a
    // short fall catches an event sent too early, which the final list alone couldn't tell apart.
    Steps(30);
    EXPECT_THAT(EventsOf("ball"), IsEmpty()) << "still in the air";
    Steps(60);
    // The sensor, a metre under the ball, reaches the floor first; the body entity hears it.
    EXPECT_THAT(EventsOf("ball"), ElementsAre("TriggerEnter floor", "CollisionEnter floor"));
}

// trigger makes the floor a trigger instead of a solid, which also changes the box's height and
// gravity in the test.
struct EndCase {
    const char* name;
    bool trigger;
    bool destroy;  // else deactivate
    friend void PrintTo(const EndCase& c, std::ostream* os) { *os << c.name; }
};

class EndPairTest : public PhysicsFixture, public ::testing::WithParamInterface<EndCase> {};

TEST_P(EndPairTest, RemovingOneSideSendsTheSurvivorItsExitAndNothingToTheRemovedSide) {
    const EndCase& c = GetParam();
    platform::Entity& floor = Box("floor", Vector3(0), Vector3(10, 1, 10));
    floor.GetComponent<platform::BoxCollider>()->SetIsTrigger(c.trigger);
    // On a solid floor the box rests at 1.0. In the trigger case its centre is at the floor's top,
    // 0.5, so it is half sunk in, and with gravity off it stays there.
    platform::Entity& box = Box("box", Vector3(0, c.trigger ? 0.5f : 1.0f, 0), Vector3(1));
    Body(box).SetUseGravity(!c.trigger);
    Record(floor);
    Record(box);
    Steps(10);
    const std::string kind = c.trigger ? "Trigger" : "Collision";
    // The pair must exist before one side is removed, or the missing exit checked at the end would
    // prove nothing.
    ASSERT_THAT(EventsOf("box"), ElementsAre(kind + "Enter floor"));
    if (c.destroy)
        platform::Destroy(box);
    else
        box.SetActive(false);
    Steps(5);
    EXPECT_THAT(EventsOf("floor"), ElementsAre(kind + "Enter box", kind + "Exit box"));
    // The log is looked up by name, so it can still be read after the box is destroyed. It must
    // end with the enter, with no exit sent to the removed side.
    EXPECT_THAT(EventsOf("box"), ElementsAre(kind + "Enter floor"));
}

INSTANTIATE_TEST_SUITE_P(Ends, EndPairTest,
                         ::testing::Values(EndCase{"DestroyedBodyOnFloor", false, true},
                                           EndCase{"DeactivatedBodyOnFloor", false, false},
                                           EndCase{"DestroyedBodyInTrigger", true, true},
                                           EndCase{"DeactivatedBodyInTrigger", true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// The floor's handler removes entities whose own events from the same step may still be waiting,
// so sending has to cope with pairs that lose a side halfway.
TEST_F(ContactTest, HandlersMayDestroyAndDeactivateWhileEventsAreSent) {
    platform::Entity& floor = Box("floor", Vector3(0), Vector3(10, 1, 10));
    std::vector<platform::Entity*> boxes;
    for (int i = 0; i < 3; ++i) {
        // The boxes stand at x = -2, 0 and 2, a metre apart edge to edge, so each touches the
        // floor but not its neighbours.
        boxes.push_back(&Box("box" + std::to_string(i), Vector3(i * 2.f - 2, 1.0f, 0), Vector3(1)));
        Body(*boxes.back());
        Record(*boxes.back());
    }
    Recorder& log = Record(floor);
    // The first contact takes every box away: one destroyed, the others deactivated.
    log.onCollisionEnter = [&](const platform::Collision&) {
        platform::Destroy(*boxes[0]);
        boxes[1]->SetActive(false);
        boxes[2]->SetActive(false);
    };
    Steps(10);
    const Strings floorEvents = EventsOf("floor");
    // With no events at all, the comparison below would pass as 0 == 0.
    ASSERT_FALSE(floorEvents.empty());
    int enters = 0, exits = 0;
    // rfind with position 0 tests whether the text starts with "CollisionEnter"; anything else
    // counts as an exit. The test compares totals and doesn't fix how many boxes the floor entered
    // before they were gone.
    for (const auto& e : floorEvents) (e.rfind("CollisionEnter", 0) == 0 ? enters : exits)++;
    EXPECT_EQ(enters, exits) << "every pair the floor entered it also left";
    EXPECT_THAT(EventsOf("box1"), IsEmpty()) << "deactivated before its own enter was due";
}

// The last argument of Box is the layer. The pair is set as (9, 8) and read as (8, 9), and the
// other way round later, so the order of the two layers must not matter.
TEST_F(ContactTest, LayerMatrixDecidesWhetherBodiesCollide) {
    Box("floor", Vector3(0), Vector3(10, 1, 10), 9);
    platform::Entity& box = Box("box", Vector3(0, 1.0f, 0), Vector3(1), 8);
    Body(box);
    EXPECT_FALSE(platform::Physics::GetIgnoreLayerCollision(8, 9));
    Steps(50);
    // Proves the floor holds the box first; otherwise the fall below could have another cause.
    ASSERT_NEAR(box.GetTransform().Position().y, 1.0f, 0.05f);
    // Switched on while the box rests (and may sleep): it drops through.
    platform::Physics::IgnoreLayerCollision(9, 8);
    EXPECT_TRUE(platform::Physics::GetIgnoreLayerCollision(8, 9));
    Steps(50);
    // At -1 the box is wholly below the floor, whose underside is at -0.5, so it has passed
    // through and not just sunk in.
    EXPECT_LT(box.GetTransform().Position().y, -1.f);
    // The setting is changed through static functions and not through the fixture, so the test
    // puts the pair back to colliding.
    platform::Physics::IgnoreLayerCollision(8, 9, false);
    EXPECT_FALSE(platform::Physics::GetIgnoreLayerCollision(9, 8));
}

// One wide trigger overlaps 80 kinematic boxes at once, and its removal then ends all 80 pairs
// together.
TEST_F(ContactTest, ManyPairsEachEnterOnceAndLeaveOnce) {
    // More touching pairs than the pair index first holds: it grows while a step fills it.
    constexpr int kBodies = 80;
    platform::Entity& zone = Box("zone", Vector3(0), Vector3(40, 2, 40));
    zone.GetComponent<platform::BoxCollider>()->SetIsTrigger(true);
    for (int i = 0; i < kBodies; ++i) {
        // A grid nine wide with 4 m spacing: i = 79 gives column 7 and row 8, so x = 12 and z =
        // 16, inside the zone's reach of 20. The row relies on integer division before the cast.
        // Gaps of 3 m keep the boxes apart, so the zone is their one partner.
        platform::Entity& e =
            Box("b" + std::to_string(i), Vector3(float(i % 9) * 4 - 16, 0, float(i / 9) * 4 - 16),
                Vector3(1));
        Body(e, true);
        Record(e);
    }
    Steps(5);
    const std::string middle = "b" + std::to_string(kBodies / 2);
    for (const std::string& name : {std::string("b0"), middle, "b" + std::to_string(kBodies - 1)})
        EXPECT_THAT(EventsOf(name), ElementsAre("TriggerEnter zone")) << name;
    zone.SetActive(false);
    Steps(2);
    // After the zone is gone each body is checked, not just the three samples above, so one lost
    // or doubled pair is found.
    for (int i = 0; i < kBodies; ++i)
        ASSERT_THAT(EventsOf("b" + std::to_string(i)),
                    ElementsAre("TriggerEnter zone", "TriggerExit zone"))
            << i;
}

// A collider switched off and on again (a melee hit's trigger, every swing) comes back as the
// object it was: nothing is built again, and it is seen, touched and left as a new one would be.
class SwitchedColliderTest : public PhysicsFixture, public ::testing::WithParamInterface<bool> {
  protected:
    // A running count, so the test compares it with an earlier reading and not with a fixed
    // number.
    std::size_t Built() { return platform::PhysicsWorld::Of(engine()).ObjectsBuilt(); }
    // Whether a ray along +z from (x, 0, -10) meets the zone.
    bool RayMeetsZone(float x) {
        // Triggers are included in the query, because the zone is one in half of the runs.
        const auto hit = platform::Physics::Raycast(Vector3(x, 0, -10), Vector3(0, 0, 1), 100,
                                                    platform::Physics::kAllLayers,
                                                    platform::QueryTriggerInteraction::Collide);
        // The name matters, not just a hit: with the zone off, the ray at x = 0 goes on to the
        // visitor inside it and must still give false.
        return hit && hit->collider->Name() == "zone";
    }
};

TEST_P(SwitchedColliderTest, ComesBackAsItWasUnlessItsShapeChanged) {
    const bool trigger = GetParam();
    platform::Entity& zone = Box("zone", Vector3(0), Vector3(2));
    auto& box = *zone.GetComponent<platform::BoxCollider>();
    box.SetIsTrigger(trigger);
    // The visitor sits inside the zone. Being kinematic it isn't pushed out when the zone is
    // solid, so the overlap lasts through the rounds.
    platform::Entity& visitor = Box("visitor", Vector3(0, 0, 0.5f), Vector3(0.5f));
    Body(visitor, true);
    Record(visitor);
    Steps(3);
    const std::string enter = trigger ? "TriggerEnter zone" : "";
    // Taken after the first steps, so the first building of both objects isn't counted.
    const std::size_t built = Built();
    for (int round = 0; round < 3; ++round) {
        box.SetEnabled(false);
        EXPECT_FALSE(RayMeetsZone(0)) << "a switched-off collider is out of every query";
        // These steps let the exit be sent while the collider is off, so that switching it on
        // again counts as a new enter.
        Steps(2);
        box.SetEnabled(true);
        Steps(2);
        EXPECT_TRUE(RayMeetsZone(0));
    }
    EXPECT_EQ(Built(), built) << "switching it off and on builds nothing";
    if (trigger) {
        // One enter from the first steps, then an exit and an enter in each of three rounds: seven
        // events.
        const Strings expected = {"TriggerEnter zone", "TriggerExit zone",  "TriggerEnter zone",
                                  "TriggerExit zone",  "TriggerEnter zone", "TriggerExit zone",
                                  "TriggerEnter zone"};
        EXPECT_EQ(EventsOf("visitor"), expected);
    } else {
        EXPECT_THAT(EventsOf("visitor"), IsEmpty()) << "a kinematic body and a static solid";
    }

    // Moved while off: it comes back where it is now.
    box.SetEnabled(false);
    // No step runs between the move and the rays, so the new place must be known to the query as
    // soon as the collider is back on.
    zone.GetTransform().SetPosition(Vector3(20, 0, 0));
    box.SetEnabled(true);
    EXPECT_TRUE(RayMeetsZone(20));
    EXPECT_FALSE(RayMeetsZone(0));
    EXPECT_EQ(Built(), built);

    // Resized while off: built again, at its new size.
    box.SetEnabled(false);
    box.SetSize(Vector3(8));
    box.SetEnabled(true);
    // At its first size the zone would end at x = 21, so a ray at 23.5 meets it only if the new
    // size is in use.
    EXPECT_TRUE(RayMeetsZone(23.5f));
    EXPECT_EQ(Built(), built + 1);

    // Gone while off: nothing of it is left to meet.
    box.SetEnabled(false);
    // The collider is already off when its entity goes, so the object kept for its return has to
    // go with it.
    platform::Destroy(zone);
    Steps(2);
    EXPECT_FALSE(RayMeetsZone(20));
}

INSTANTIATE_TEST_SUITE_P(Kinds, SwitchedColliderTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Trigger" : "Static"; });

}  // namespace
}  // namespace physics_test
