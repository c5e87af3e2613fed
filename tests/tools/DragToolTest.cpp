// The drag tool on a small baked floor: what the probe grabs and what it passes over, the
// carry towards the aim ray (its last step, the wall and the ground that hold it), the line,
// the release of a striking and of an idle NPC, the throw of an NPC and of a loose prop, a
// ragdoll swinging from the limb it is held by, the tutorial's step after every release, and
// the gun modes it works in.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "DragWorld.h"
#include "audio/SFXManager.h"
#include "npc/NPC_Attack.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Ragdoll.h"
#include "tools/Player_Gun_Controller.h"

namespace {

using namespace drag_test;
using platform::Quaternion;

// The case's sentence as the test's name.
const auto CaseName = [](const auto& info) { return std::string(info.param.name); };

// Counts exact matches of the whole name and returns an int, so that it compares with plain
// literals without a sign mismatch.
int Count(const std::vector<std::string>& events, const std::string& name) {
    return int(std::count(events.begin(), events.end(), name));
}

// --- the probe ---------------------------------------------------------------------------------

enum class Grabbed { npc, body, nothing };

// One target for the probe. The entity that place returns is the one the tool must report, which
// is not necessarily the one whose collider the ray meets.
struct ProbeCase {
    const char* name;
    // Places the thing at the crosshair (the eye looks along +z from (0, 1.2, -6)); returns it.
    std::function<Entity*(DragWorld&)> place;
    Grabbed grabbed;
    // Compared when something is grabbed; the cases that expect nothing leave it at 0.
    float distance = 0;  // metres from the eye to the surface hit
};

class DragProbe : public DragWorld, public testing::WithParamInterface<ProbeCase> {};

TEST_P(DragProbe, GrabsWhatTheCrosshairPointsAtWithinReach) {
    Make();
    Entity* thing = GetParam().place(*this);
    // Nothing is pressed here: a single frame is enough for the probe to fill Drag_Npc or
    // Drag_Body.
    Frames(1);
    switch (GetParam().grabbed) {
        case Grabbed::npc:
            // Must stop the test when empty, since the next line dereferences it. The other
            // reference is then checked to be empty, because a target is reported as an NPC or as
            // a body, not as both.
            ASSERT_TRUE(tool->Drag_Npc);
            EXPECT_EQ(&tool->Drag_Npc->GetEntity(), thing);
            EXPECT_FALSE(tool->Drag_Body);
            break;
        case Grabbed::body:
            ASSERT_TRUE(tool->Drag_Body);
            EXPECT_EQ(&tool->Drag_Body->GetEntity(), thing);
            EXPECT_FALSE(tool->Drag_Npc);
            break;
        case Grabbed::nothing:
            EXPECT_FALSE(tool->Drag_Npc);
            EXPECT_FALSE(tool->Drag_Body);
            break;
    }
    const bool reach = GetParam().grabbed != Grabbed::nothing;
    EXPECT_EQ(stick->ActiveSelf(), reach)
        << "the joystick shows exactly while something is in reach";
    if (reach) {
        // Within the physics' collision margin.
        EXPECT_NEAR(tool->distance, GetParam().distance, 0.01f);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Targets, DragProbe,
    testing::Values(ProbeCase{"an_enemys_own_capsule_gives_its_controller",
                              [](DragWorld& w) {
                                  // The eye is at z = -6 and the expected 5.6 m puts the capsule's
                                  // near side at z = -0.4.
                                  return w.Enemy({0, 0, 0});
                              },
                              Grabbed::npc, 5.6f},
                    ProbeCase{"a_child_collider_without_a_controller_gives_its_parents",
                              [](DragWorld& w) {
                                  Entity* npc = w.Enemy({0, 0, 0});
                                  // With the root's capsule off, the ray meets the child box
                                  // instead, and the controller has to be found from there on the
                                  // parent. The box is 1 m deep, so its near face is at z = -0.5
                                  // and the distance is 6 - 0.5 = 5.5 m.
                                  npc->GetComponent<platform::CapsuleCollider>()->SetEnabled(false);
                                  Entity& box = npc->CreateChild("Hit Box");
                                  box.SetLayer(7);
                                  box.GetTransform().SetLocalPosition({0, 1, 0});
                                  box.AddComponent<platform::BoxCollider>().SetSize({1, 2, 1});
                                  return npc;
                              },
                              Grabbed::npc, 5.5f},
                    ProbeCase{"a_loose_prop_gives_its_rigid_body",
                              [](DragWorld& w) {
                                  // The expected 5 m puts the near face at z = -1, a metre in
                                  // front of the prop's origin.
                                  return &w.Prop({0, 0, 0}, 2.f);
                              },
                              Grabbed::body, 5.f},
                    ProbeCase{"static_geometry_on_a_grabbable_layer_gives_nothing",
                              [](DragWorld& w) {
                                  // It has a collider on a grabbable layer but neither a rigid
                                  // body nor a controller, so the ray meets it and still finds
                                  // nothing to hold.
                                  Entity& e = w.ActiveScene().CreateEntity("Statue");
                                  e.SetLayer(kProps);
                                  e.GetTransform().SetPosition({0, 1, 0});
                                  e.AddComponent<platform::BoxCollider>().SetSize({1, 2, 1});
                                  return &e;
                              },
                              Grabbed::nothing},
                    ProbeCase{"a_body_on_a_layer_that_is_not_grabbable_gives_nothing",
                              [](DragWorld& w) {
                                  // The same prop as in the case that is grabbed, so the layer is
                                  // the one difference between the two.
                                  Entity& e = w.Prop({0, 0, 0}, 2.f);
                                  e.SetLayer(5);
                                  return &e;
                              },
                              Grabbed::nothing},
                    ProbeCase{"an_enemy_beyond_reach_gives_nothing",
                              [](DragWorld& w) {
                                  // Measured from the eye at z = -6, the enemy's near side is
                                  // kReach + 5.6 m away, well past the limit.
                                  return w.Enemy({0, 0, kReach});
                              },
                              Grabbed::nothing}),
    CaseName);

TEST_F(DragWorld, PressingWithNothingInReachDoesNothingAndLogsNothing) {
    Make();
    // Stands 3 m to the side of the aim ray, so a press or a release that wrongly reached an NPC
    // outside the crosshair would show in its state or its position.
    Entity* aside = Enemy({3, 0, 0});
    Grab();
    EXPECT_FALSE(tool->isDrag);
    EXPECT_EQ(Count(Events(), "SPAWNGUN_DRAG"), 0);
    EXPECT_EQ(Control(aside).stateNPC, StateNPC::idle);
    tool->EndDrag();  // a release of nothing neither
    Frames(2);
    EXPECT_EQ(Control(aside).stateNPC, StateNPC::idle);
    EXPECT_EQ(aside->GetTransform().Position(), Vector3(0 + 3, 0, 0));
}

// --- the carry ---------------------------------------------------------------------------------

TEST_F(DragWorld, AGrabbedNpcIsDraggedAlongTheAimRayWithTheLineFromTheGunToIt) {
    Make();
    Entity* npc = Enemy({0, 0, 0});
    Grab();
    ASSERT_TRUE(tool->isDrag);
    EXPECT_EQ(Count(Events(), "SPAWNGUN_DRAG"), 1);
    EXPECT_EQ(Control(npc).stateNPC, StateNPC::drag);
    EXPECT_TRUE(stick->ActiveSelf());
    Thinks(1);
    EXPECT_FALSE(Control(npc).colliderNpc->Enabled()) << "the drag state's actions ran";
    EXPECT_FALSE(Control(npc).rigidbody->UseGravity());

    // Pulled at 5 m/s from its feet to the point 5.6 m along the ray, 1.26 m away: there 0.25 s
    // after the grab (the think above took 0.1 s of it).
    const Vector3 target = Eye() + Vector3(0, 0, tool->distance);
    RunFor(0.1f);
    const float gap = platform::math::Distance(npc->GetTransform().Position(), target);
    // The feet start at (0, 0, 0) and the target is (0, 1.2, -0.4), so the gap is the root of 1.44
    // + 0.16, about 1.265 m. After 0.2 s at 5 m/s, 1 m is covered and 0.265 m is left. An eased
    // approach would leave a different remainder.
    EXPECT_NEAR(gap, std::hypot(kEye, 0.4f) - kSpeed * 0.2f, 0.01f) << "one speed, straight on";
    RunFor(0.1f);
    // The remaining 0.265 m is less than the 0.5 m that another 0.1 s allows, so the carry has to
    // stop on the point. The comparison is exact, with no tolerance for overshoot or jitter.
    EXPECT_EQ(npc->GetTransform().Position(), target);
    EXPECT_EQ(tool->targetPoint, target);

    // The line: from the gun to a metre over the NPC's feet, bent through a metre over the ray
    // at two thirds of the grab distance.
    ASSERT_TRUE(line->Enabled());
    const Vector3 up(0, 1, 0);
    const Vector3 p0 = Eye(), p1 = target + up,
                  c = Eye() + Vector3(0, 0, tool->distance * 2 / 3) + up;
    const auto& points = line->Positions();
    ASSERT_EQ(int(points.size()), curve->numPoints);
    EXPECT_EQ(points.front(), p0);
    EXPECT_EQ(points.back(), p1);
    const float t = 0.5f;  // the curve is drawn with an odd count below; here read its middle
    // At t = 0.5 a quadratic curve weighs its points by 0.25, 0.5 and 0.25. CalculateBezierPoint
    // takes the control point between the two ends, whereas OnlineRender takes it last.
    const Vector3 middle = 0.25f * p0 + 0.5f * c + 0.25f * p1;
    const Vector3 drawn = BezierCurveRender::CalculateBezierPoint(t, p0, c, p1);
    EXPECT_NEAR(platform::math::Distance(drawn, middle), 0, 1e-5f);
    EXPECT_NEAR(platform::math::Distance(curve->controlPoint->Position(), c), 0, 1e-4f);

    tool->EndDrag();
    Frames(1);
    EXPECT_FALSE(line->Enabled()) << "no line without a drag";
}

// One frame of carrying, described by how far it would move compared with the gap, so that the
// same share can be tried at different time scales.
struct StepCase {
    const char* name;
    float timeScale;
    // Speed times the scaled frame time, as a share of the gap to the carry point (the frame
    // itself is shorter at a higher time scale).
    float stepShare;
    bool lands;
};

class DragStep : public DragWorld, public testing::WithParamInterface<StepCase> {};

TEST_P(DragStep, TheLastStepLandsExactlyOnTheCarryPoint) {
    Make();
    Entity* npc = Enemy({0, 0, 0});
    Grab();
    // At 5 m/s, 0.6 s covers up to 3 m, more than the first gap of about 1.265 m. The NPC
    // therefore rests on the carry point before the measured step begins.
    RunFor(0.6f);
    ASSERT_EQ(npc->GetTransform().Position(), tool->targetPoint) << "landed";
    const Vector3 before = npc->GetTransform().Position();

    // The player steps aside by the gap: the carry point moves with it.
    const float gap = 0.2f;
    player->GetTransform().SetPosition(player->GetTransform().Position() + Vector3(gap, 0, 0));
    const StepCase& c = GetParam();
    platform::Time::SetTimeScale(c.timeScale);
    // A paused game has scale 0, which cannot be divided by. Using 1 keeps the frame's real length
    // above zero, so a carry that ignored the pause would move the NPC and fail the case.
    const float scaled = c.timeScale > 0 ? c.timeScale : 1.f;
    // With a gap of 0.2 m at 5 m/s, a share of 0.9 at scale 1 gives a frame of 0.036 s and a step
    // of 0.18 m, which falls short. A share of 1.1 at scale 2 gives 0.022 s real, 0.044 s of game
    // time and a step of 0.22 m, which is past the gap and must land.
    Frames(1, c.stepShare * gap / kSpeed / scaled);
    platform::Time::SetTimeScale(1);
    const Vector3 after = npc->GetTransform().Position();
    if (c.lands) {
        EXPECT_EQ(after, before + Vector3(gap, 0, 0));
        EXPECT_EQ(after, tool->targetPoint);
    } else {
        // Short steps must cover their full length, 0.18 m for a share of 0.9 and 0.08 m for 0.4,
        // while a paused game must give no movement at all.
        const float moved = c.timeScale > 0 ? c.stepShare * gap : 0.f;
        EXPECT_NEAR(after.x - before.x, moved, 1e-5f);
        EXPECT_EQ(after.y, before.y);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Steps, DragStep,
    testing::Values(StepCase{"a_step_short_of_the_gap_moves_a_full_step", 1, 0.9f, false},
                    StepCase{"a_step_past_the_gap_lands_on_the_point", 1, 1.1f, true},
                    StepCase{"at_double_speed_half_the_frame_time_lands", 2, 1.1f, true},
                    StepCase{"at_double_speed_a_short_step_falls_short", 2, 0.4f, false},
                    StepCase{"a_paused_game_does_not_move_it", 0, 1.1f, false}),
    CaseName);

TEST_F(DragWorld, AWallBetweenTheEyeAndTheCarryPointHoldsTheNpcUntilTheViewIsClear) {
    Make();
    Entity* npc = Enemy({0, 0, 0});
    Grab();
    RunFor(0.6f);
    const Vector3 held = npc->GetTransform().Position();
    Entity& wall = Wall({0, 1, -3}, {6, 3, 0.2f});
    // The step to x = 1 moves the carry point a metre to the right while the wall still covers the
    // ray. The NPC thus has somewhere to go and is held back by the blocked view alone.
    player->GetTransform().SetPosition({1, 0, -6});
    RunFor(0.5f);
    EXPECT_EQ(npc->GetTransform().Position(), held);
    EXPECT_EQ(tool->carryVelocity, Vector3(0)) << "held, it would not fly off if let go";
    wall.SetActive(false);
    // Once the view is clear, the missing metre takes 0.2 s at 5 m/s, so half a second is enough
    // to arrive exactly.
    RunFor(0.5f);
    EXPECT_EQ(npc->GetTransform().Position(), held + Vector3(1, 0, 0));
}

// The two heights lie 5 cm to either side of the half-metre limit, so a small shift of the limit
// makes one of the cases fail.
struct GroundCase {
    const char* name;
    float height;  // of the carry point above the floor
    bool held;
};

class DragGround : public DragWorld, public testing::WithParamInterface<GroundCase> {};

TEST_P(DragGround, ACarryPointUnderHalfAMetreAboveGroundHoldsTheNpc) {
    Make();
    Entity* npc = Enemy({0, 0, 0});
    Grab();
    const float d = tool->distance;
    const float drop = kEye - GetParam().height;
    // Places the point on the floor plan so that it is exactly the grab distance from the eye,
    // which makes it the carry point once looked at. For a height of 0.45 the drop is 0.75, and
    // with d = 5.6 the forward part is the root of 31.36 - 0.5625, about 5.55, so z is about
    // -0.45.
    const Vector3 point(0, GetParam().height, -6 + std::sqrt(d * d - drop * drop));
    LookAt(point);
    RunFor(0.6f);
    const Vector3 at = npc->GetTransform().Position();
    if (GetParam().held) {
        // Exactly where it started: the hold refuses the whole move instead of letting the NPC
        // rise part of the way.
        EXPECT_EQ(at, Vector3(0));
    } else {
        EXPECT_NEAR(platform::math::Distance(at, point), 0, 1e-4f);
    }
}

INSTANTIATE_TEST_SUITE_P(Heights, DragGround,
                         testing::Values(GroundCase{"just_under_half_a_metre", 0.45f, true},
                                         GroundCase{"just_over_half_a_metre", 0.55f, false}),
                         CaseName);

// --- the release -------------------------------------------------------------------------------

struct ReleaseCase {
    const char* name;
    bool striking;
    StateNPC after;
};

class DragRelease : public DragWorld, public testing::WithParamInterface<ReleaseCase> {};

TEST_P(DragRelease, TheReleaseReturnsTheBodyToPhysicsAndAStrikerToItsFight) {
    Make();
    Entity* npc = Enemy({0, 0, 0});
    NPC_Charater_Control& control = Control(npc);
    // This frame lets the probe find the NPC while it is still undisturbed. OnDrag is then called
    // directly, with no frame after the forced attack, so the NPC is still striking at the moment
    // of the press.
    Frames(1);
    if (GetParam().striking) {
        control.SetStateNPC(StateNPC::attack);
        control.npc_Attack->isAttack = true;
    }
    tool->OnDrag();
    RunFor(0.6f);
    // Confirms that the drag replaced the earlier state. Without this, a striker that had never
    // left its attack would pass the check after the release.
    ASSERT_EQ(control.stateNPC, StateNPC::drag);
    tool->EndDrag();
    EXPECT_FALSE(tool->isDrag);
    EXPECT_FALSE(tool->Drag_Npc);
    // Read straight after EndDrag, before a think can change it. After the think below, the test
    // asks merely that the NPC is not in the drag state, since it may have moved on by its own
    // logic.
    EXPECT_EQ(control.stateNPC, GetParam().after);
    EXPECT_FALSE(control.rigidbody->IsKinematic()) << "it falls under physics";
    Thinks(1);
    EXPECT_NE(control.stateNPC, StateNPC::drag) << "never left floating in the drag state";
    // The drag state switches gravity off, so the release has to lead to it being switched on
    // again.
    EXPECT_TRUE(control.rigidbody->UseGravity());
}

INSTANTIATE_TEST_SUITE_P(Releases, DragRelease,
                         testing::Values(ReleaseCase{"an_idle_npc_idles", false, StateNPC::idle},
                                         ReleaseCase{"a_striking_npc_goes_back_to_its_fight", true,
                                                     StateNPC::attack}),
                         CaseName);

struct ThrowCase {
    const char* name;
    bool npc;
};

class DragThrow : public DragWorld, public testing::WithParamInterface<ThrowCase> {};

TEST_P(DragThrow, AReleaseWhileMovingThrowsWithTheCarrysVelocity) {
    Make();
    Entity* thing = GetParam().npc ? Enemy({0, 0, 0}) : &Prop({0, 0.7f, 0}, 1.f);
    platform::Rigidbody& body = *thing->GetComponent<platform::Rigidbody>();
    Grab();
    ASSERT_TRUE(tool->isDrag);
    // Lifted 3 m up over the floor, then swept to the right.
    const float d = tool->distance;
    // The factor of 100 sets a far point to look at and does not change the direction. For the
    // enemy, held at 5.6 m, the carry point rises to about 1.2 + 5.6 * 1.8 / 5.31, or 3.1 m.
    LookAt(Eye() + platform::math::Normalized(Vector3(0, 3 - kEye, 5.f)) * 100.f);
    RunFor(1.f);
    // Each 3 degree turn moves the enemy's carry point by about 0.28 m, while a frame at 5 m/s
    // allows 0.083 m. The body therefore lags behind and moves at full speed throughout, which is
    // why the carry velocity can be compared with kSpeed.
    for (int i = 0; i < 6; ++i) {
        player->GetTransform().Rotate(Vector3(0, 3, 0));
        Frames(1);
    }
    // Copied before the release, so the comparison does not depend on what EndDrag leaves in the
    // tool.
    const Vector3 carry = tool->carryVelocity;
    EXPECT_GT(carry.x, 3.f) << "swept right at near full speed";
    EXPECT_NEAR(glm::length(carry), kSpeed, 0.01f);
    tool->EndDrag();
    EXPECT_FALSE(body.IsKinematic());
    EXPECT_NEAR(platform::math::Distance(body.Velocity(), carry), 0, 1e-4f);

    // It flies on to the right and falls to the floor.
    const Vector3 released = thing->GetTransform().Position();
    RunFor(0.25f);
    const Vector3 flying = thing->GetTransform().Position();
    // At constant speed 0.25 s covers 0.25 * carry.x, so asking for 0.2 leaves a fifth as slack.
    EXPECT_GT(flying.x - released.x, carry.x * 0.2f);
    EXPECT_LT(flying.y, released.y);
    RunFor(3.f);
    EXPECT_LT(thing->GetTransform().Position().y, GetParam().npc ? 1.5f : 0.6f) << "down";
    // An NPC has to come back from flying: its body is kinematic when it stands, and its collider
    // was switched off by the drag. A prop simply stays a dynamic body, so there is nothing more
    // to check for it.
    if (GetParam().npc) {
        EXPECT_TRUE(body.IsKinematic()) << "on the ground again";
        EXPECT_EQ(Control(thing).stateNPC, StateNPC::idle);
        EXPECT_TRUE(Control(thing).colliderNpc->Enabled());
    }
    (void)d;
}

INSTANTIATE_TEST_SUITE_P(Kinds, DragThrow,
                         testing::Values(ThrowCase{"an_enemy", true}, ThrowCase{"a_prop", false}),
                         CaseName);

TEST_F(DragWorld, ARagdollHangsAndSwingsFromTheLimbItIsHeldByAndFallsWhenLetGo) {
    Make();
    Entity& root = engine().ActiveScene().CreateEntity("Ragdoll");
    root.SetLayer(kProps);
    root.GetTransform().SetPosition({0, 0, 0});
    platform::Ragdoll& ragdoll = platform::Ragdoll::BuildHumanoid(root, {1.8f, 70.f});
    RunFor(2.f);  // it crumples onto the floor
    // Read after the fall, because the spine is no longer where the ragdoll was built and the aim
    // has to meet it on the floor.
    const Vector3 spine = ragdoll.GetBone(platform::HumanBone::Spine).body->Position();
    LookAt(spine);
    Grab();
    ASSERT_TRUE(tool->isDrag);
    platform::Rigidbody* held = tool->Drag_Body.Get();
    ASSERT_TRUE(held);
    // Another limb may lie in front of the spine, so the test accepts whichever bone the ray met
    // and works with that one from here on.
    const auto isBone = [&](const platform::Rigidbody* b) {
        for (const auto& bone : ragdoll.Bones())
            if (bone.body.Get() == b) return true;
        return false;
    };
    ASSERT_TRUE(isBone(held)) << "a limb of the ragdoll";

    // Lifted 2.5 m up: it hangs from the held limb, joints together.
    const float d = tool->distance;
    // Scaled by the grab distance, so the point looked at is also the carry point for the held
    // limb.
    const Vector3 up = Eye() + platform::math::Normalized(Vector3(0, 2.5f, 5.f)) * d;
    LookAt(up);
    RunFor(1.5f);
    // The held limb is moved by the tool and the others stay dynamic, so they can follow through
    // their joints alone. The joint gap shows whether lifting pulls the body apart.
    EXPECT_TRUE(held->IsKinematic());
    EXPECT_LT(platform::math::Distance(held->Position(), tool->targetPoint), 0.05f);
    EXPECT_LT(ragdoll.MaxJointGap(), 0.1f);
    float lowest = held->Position().y;
    for (const auto& bone : ragdoll.Bones()) {
        if (bone.body.Get() != held) {
            EXPECT_FALSE(bone.body->IsKinematic());
        }
        lowest = std::min(lowest, bone.body->Position().y);
    }
    // Half a metre of drop below the held limb tells a hanging body from one that is carried in
    // its lying pose.
    EXPECT_LT(lowest, held->Position().y - 0.5f) << "the rest hangs below";

    // A sweep to the right leaves the hanging limbs swinging after the hand has stopped.
    for (int i = 0; i < 10; ++i) {
        player->GetTransform().Rotate(Vector3(0, 2, 0));
        Frames(1);
    }
    // These frames pass without turning the view. The held limb is left out of the speed check
    // below, because it follows the carry point and its speed would say nothing about the swing.
    Frames(5);
    float fastest = 0;
    for (const auto& bone : ragdoll.Bones())
        if (bone.body.Get() != held)
            fastest = std::max(fastest, glm::length(bone.body->Velocity()));
    EXPECT_GT(fastest, 0.3f) << "swinging";

    tool->EndDrag();
    EXPECT_FALSE(held->IsKinematic());
    RunFor(2.5f);
    EXPECT_LT(ragdoll.CenterOfMass().y, 0.5f) << "fallen as a body";
    EXPECT_LT(ragdoll.MaxJointGap(), 0.1f);
}

TEST_F(DragWorld, ACarriedRagdollNpcHangsFromItsHipsAndLetGoItsBonesFallFree) {
    npc_test::WorldOptions o = npc_test::PlayerAt({0, 0, -6});
    o.enemy.ragdoll = true;
    Make(o);
    Entity* npc = Enemy({0, 0, 0});
    NPC_Charater_Control& control = Control(npc);
    // Builds the jointed body on the NPC's own ragdoll object, so the hips can be watched while
    // the NPC itself is what the tool carries.
    platform::Ragdoll& ragdoll = platform::Ragdoll::BuildHumanoid(*control.ragdollObj);
    platform::Rigidbody& hips = *ragdoll.GetBone(platform::HumanBone::Hips).body;
    Grab();
    ASSERT_TRUE(tool->isDrag);
    // Aims at about 1.2 + 5.6 * 2 / 5.39, or 3.3 m, at the grab distance of 5.6 m. The path there
    // is about 3.4 m, which a second at 5 m/s covers.
    LookAt(Eye() + platform::math::Normalized(Vector3(0, 2.f, 5.f)) * 100.f);
    RunFor(1.f);
    ASSERT_TRUE(control.ragdollObj->ActiveSelf()) << "the jointed body shows while dragged";
    EXPECT_TRUE(hips.IsKinematic());
    const Vector3 pivot = npc->GetTransform().Position();
    EXPECT_GT(pivot.y, 2.f) << "lifted";
    // The hips are expected a metre above the NPC's origin, which stands at its feet.
    EXPECT_NEAR(platform::math::Distance(hips.Position(), pivot + Vector3(0, 1, 0)), 0, 0.05f)
        << "the hips ride with the NPC";
    float lowest = hips.Position().y;
    for (const auto& bone : ragdoll.Bones()) lowest = std::min(lowest, bone.body->Position().y);
    // With the origin above 2 m, a leg still lying on the floor would be far below this bound, so
    // the check fails if the hips rise without the rest.
    EXPECT_GT(lowest, pivot.y - 0.3f) << "the legs hang from the hips, not on the floor";
    EXPECT_LT(ragdoll.MaxJointGap(), 0.1f);
    tool->EndDrag();
    // Checked with no frame in between, so EndDrag itself must have freed the hips.
    EXPECT_FALSE(hips.IsKinematic());
}

TEST_F(DragWorld, ACarriedNpcThatIsGoneEndsTheDrag) {
    Make();
    Entity* npc = Enemy({0, 0, 0});
    Grab();
    ASSERT_TRUE(tool->isDrag);
    // EndDrag is not called in this test. The tool has to notice by itself that its NPC is gone,
    // without using the dead reference, and clear isDrag.
    engine().Destroy(*npc);
    Frames(2);
    EXPECT_FALSE(tool->isDrag) << "the view turns by touch again";
}

// The music value has no effect in the case without an SFXManager, where the hum must play all the
// same.
struct HumCase {
    const char* name;
    bool sfxManager;
    bool music;
    bool plays;
};

class DragHum : public DragWorld, public testing::WithParamInterface<HumCase> {};

TEST_P(DragHum, TheHumPlaysWhileCarryingOnlyWithTheMusicSwitchOn) {
    Make();
    if (GetParam().sfxManager)
        ActiveScene().CreateEntity("Sound").AddComponent<SFXManager>().isMusic = GetParam().music;
    auto& hum = player->AddComponent<platform::AudioSource>();
    // The sound itself does not matter, just whether it plays. It loops so that the one-second
    // clip cannot end by itself and be taken for a pause.
    hum.SetClip(platform::AudioClip::Silence("hum", 1.f, 1, 8000));
    hum.SetLoop(true);
    tool->audioSource = &hum;
    Enemy({0, 0, 0});
    Frames(2);
    // The enemy has been in reach for two frames by now, so this also shows that aiming at
    // something does not start the hum.
    EXPECT_FALSE(hum.IsPlaying()) << "silent until a grab";
    tool->OnDrag();
    Frames(2);
    EXPECT_EQ(hum.IsPlaying(), GetParam().plays);
    tool->EndDrag();
    Frames(1);
    EXPECT_FALSE(hum.IsPlaying()) << "paused once let go";
}

INSTANTIATE_TEST_SUITE_P(Switches, DragHum,
                         testing::Values(HumCase{"music_on", true, true, true},
                                         HumCase{"music_off", true, false, false},
                                         HumCase{"no_sound_front_plays_as_on", false, true, true}),
                         CaseName);

// --- tutorial and gun modes --------------------------------------------------------------------

struct TutorialCase {
    const char* name;
    bool npc;
    float timeScale;
};

class DragTutorial : public DragWorld, public testing::WithParamInterface<TutorialCase> {};

TEST_P(DragTutorial, EveryReleaseStartsTheOneSecondStep) {
    // The test needs the tutorial map because it works on Game_Tutorial_Manager::ins below.
    npc_test::WorldOptions o = npc_test::PlayerAt({0, 0, -6});
    o.map = npc_test::Map::tutorial;
    Make(o);
    if (GetParam().npc)
        Enemy({0, 0, 0});
    else
        Prop({0, 0.2f, 0}, 2.f);
    Grab();
    ASSERT_TRUE(tool->isDrag);
    Game_Tutorial_Manager& tutorial = *Game_Tutorial_Manager::ins;
    // A known starting value, so that a single advance shows as 8 and a second one would show as
    // 9.
    tutorial._index = 7;
    const float scale = GetParam().timeScale;
    platform::Time::SetTimeScale(scale);
    tool->EndDrag();
    // RunFor counts real seconds, while the delay is in game time. At double speed it ends after
    // 0.5 s, so the checks fall at 0.45 and 0.55 s, which are 0.9 and 1.1 s of game time. A paused
    // game never gets there, so 5 s stands in as a long wait.
    const float real = scale > 0 ? 1.f / scale : 5.f;
    RunFor(real - 0.05f);
    EXPECT_EQ(tutorial._index, 7) << "not before a second of game time";
    RunFor(0.1f);
    EXPECT_EQ(tutorial._index, scale > 0 ? 8 : 7);
    platform::Time::SetTimeScale(1);
}

INSTANTIATE_TEST_SUITE_P(Releases, DragTutorial,
                         testing::Values(TutorialCase{"of_an_enemy", true, 1},
                                         TutorialCase{"of_a_prop", false, 1},
                                         TutorialCase{"at_double_speed", true, 2},
                                         TutorialCase{"while_paused_never", true, 0}),
                         CaseName);

TEST_F(DragWorld, OutsideSpawnGunModeTheToolOnlyHidesItsJoystick) {
    Make();
    Entity* npc = Enemy({0, 0, 0});
    auto& guns = player->AddComponent<Player_Gun_Controller>();
    guns.state_Gun = State_Gun::spawnGun;
    Grab();
    ASSERT_TRUE(tool->isDrag);
    // About 0.5 m of the 1.265 m way is covered when the mode changes. The NPC is still under way,
    // so a carry that went on would be plain to see in the position check.
    RunFor(0.1f);
    guns.state_Gun = State_Gun::toolGun;
    Frames(1);
    EXPECT_FALSE(stick->ActiveSelf());
    const Vector3 at = npc->GetTransform().Position();
    RunFor(0.5f);
    EXPECT_EQ(npc->GetTransform().Position(), at) << "not carried on";
    EXPECT_TRUE(tool->isDrag) << "the drag stays until its release";
    EXPECT_EQ(Control(npc).stateNPC, StateNPC::drag);
    // A release has to work in the other mode too, or the NPC would be stuck in its drag state
    // after a change of gun.
    tool->EndDrag();
    EXPECT_EQ(Control(npc).stateNPC, StateNPC::idle);
    Frames(1);
    EXPECT_FALSE(stick->ActiveSelf());
    // The enemy was not put out of reach, so the empty reference comes from the mode and not from
    // a lack of targets.
    EXPECT_FALSE(tool->Drag_Npc) << "no probe outside the spawn gun";
}

}  // namespace
