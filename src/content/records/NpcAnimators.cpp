#include "content/records/NpcAnimators.h"

#include <string>

#include "core/vocabulary/Constant.h"
#include "npc/Ally_Attack.h"
#include "platform/anim/AnimationClip.h"
#include "platform/anim/AnimatorController.h"
#include "platform/anim/AnimatorControllerBuilder.h"
#include "platform/core/Assets.h"

namespace content::records {

using namespace platform;

namespace {

// One pose of the standard figure: every joint the clips move, in Euler degrees, and the
// heights of the body and hips in metres (of the unscaled figure).
struct Pose {
    Vector3 body{0, 0, 0};  ///< position of the whole figure over its feet
    Vector3 bodyTurn{0, 0, 0};
    float hips = 0.95f;
    Vector3 hipsTurn{0, 0, 0};
    Vector3 spine{0, 0, 0}, head{0, 0, 0};
    Vector3 leftArm{0, 0, -5}, leftElbow{-10, 0, 0}, rightArm{0, 0, 5}, rightElbow{-10, 0, 0};
    Vector3 leftLeg{0, 0, 0}, leftKnee{0, 0, 0}, rightLeg{0, 0, 0}, rightKnee{0, 0, 0};
};

constexpr const char* kBody = "Body";
constexpr const char* kHips = "Body/Hips";
constexpr const char* kSpine = "Body/Hips/Spine";
constexpr const char* kHead = "Body/Hips/Spine/Head";
constexpr const char* kLeftArm = "Body/Hips/Spine/LeftArm";
constexpr const char* kLeftElbow = "Body/Hips/Spine/LeftArm/Elbow";
constexpr const char* kRightArm = "Body/Hips/Spine/RightArm";
constexpr const char* kRightElbow = "Body/Hips/Spine/RightArm/Elbow";
constexpr const char* kLeftLeg = "Body/Hips/LeftLeg";
constexpr const char* kLeftKnee = "Body/Hips/LeftLeg/Knee";
constexpr const char* kRightLeg = "Body/Hips/RightLeg";
constexpr const char* kRightKnee = "Body/Hips/RightLeg/Knee";

// Keys every joint, so a cross-fade between any two states always has both poses to blend.
void Key(AnimationClip& c, float t, const Pose& p) {
    c.Position(kBody, t, p.body)
        .EulerRotation(kBody, t, p.bodyTurn)
        .Position(kHips, t, {0, p.hips, 0})
        .EulerRotation(kHips, t, p.hipsTurn)
        .EulerRotation(kSpine, t, p.spine)
        .EulerRotation(kHead, t, p.head)
        .EulerRotation(kLeftArm, t, p.leftArm)
        .EulerRotation(kLeftElbow, t, p.leftElbow)
        .EulerRotation(kRightArm, t, p.rightArm)
        .EulerRotation(kRightElbow, t, p.rightElbow)
        .EulerRotation(kLeftLeg, t, p.leftLeg)
        .EulerRotation(kLeftKnee, t, p.leftKnee)
        .EulerRotation(kRightLeg, t, p.rightLeg)
        .EulerRotation(kRightKnee, t, p.rightKnee);
}

// Breathing: the chest rises, the head nods a little, the arms drift out and back.
std::shared_ptr<AnimationClip> IdleClip() {
    auto c = std::make_shared<AnimationClip>("npc_idle", 2.4f);
    Pose in, out;
    out.hips = 0.94f;
    out.spine = {-3, 0, 0};
    out.head = {4, 0, 0};
    out.leftArm = {3, 0, -9};
    out.rightArm = {3, 0, 9};
    out.leftElbow = out.rightElbow = {-16, 0, 0};
    Key(*c, 0, in);
    Key(*c, 1.2f, out);
    Key(*c, 2.4f, in);
    return c;
}

// A run: the left foot lands at a quarter, the right at three quarters; the body leans in,
// the arms pump with bent elbows and the hips drop at each footfall.
std::shared_ptr<AnimationClip> RunClip() {
    auto c = std::make_shared<AnimationClip>("npc_run", 1.f);
    const float swing[] = {0, -1, 0, 1, 0};
    const float leftKnee[] = {95, 15, 20, 15, 95};
    const float rightKnee[] = {20, 15, 95, 15, 20};
    for (int k = 0; k < 5; ++k) {
        Pose p;
        p.hips = (k == 1 || k == 3) ? 0.86f : 0.93f;
        p.spine = {14, swing[k] * -8, 0};
        p.head = {-8, swing[k] * 6, 0};
        p.leftLeg = {swing[k] * 48, 0, 0};
        p.rightLeg = {-swing[k] * 48, 0, 0};
        p.leftKnee = {leftKnee[k], 0, 0};
        p.rightKnee = {rightKnee[k], 0, 0};
        p.leftArm = {-swing[k] * 55, 0, -8};
        p.rightArm = {swing[k] * 55, 0, 8};
        p.leftElbow = p.rightElbow = {-80, 0, 0};
        Key(*c, k * 0.25f, p);
    }
    return c;
}

// A swing of the right hand: on guard, wound up over the head, brought down forwards with a
// step of the left foot, back on guard.
std::shared_ptr<AnimationClip> AttackClip() {
    auto c = std::make_shared<AnimationClip>("npc_attack", 1.f);
    Pose guard;
    guard.hips = 0.9f;
    guard.spine = {6, -12, 0};
    guard.leftArm = {-45, 0, -10};
    guard.leftElbow = {-70, 0, 0};
    guard.rightArm = {-40, 0, 12};
    guard.rightElbow = {-65, 0, 0};
    guard.leftLeg = {-12, 0, 0};
    guard.rightLeg = {10, 0, 0};
    guard.leftKnee = {18, 0, 0};
    guard.rightKnee = {12, 0, 0};
    Pose windUp = guard;
    windUp.spine = {-12, 20, 0};
    windUp.head = {-8, -10, 0};
    windUp.rightArm = {-165, 0, 20};
    windUp.rightElbow = {-45, 0, 0};
    windUp.leftArm = {-70, 0, -20};
    Pose strike = guard;
    strike.hips = 0.84f;
    strike.spine = {28, -25, 0};
    strike.head = {-15, 10, 0};
    strike.rightArm = {-30, 0, -10};
    strike.rightElbow = {-5, 0, 0};
    strike.leftArm = {-10, 0, -25};
    strike.leftLeg = {-38, 0, 0};
    strike.leftKnee = {45, 0, 0};
    strike.rightLeg = {22, 0, 0};
    Key(*c, 0, guard);
    Key(*c, 0.35f, windUp);
    Key(*c, 0.55f, strike);
    Key(*c, 0.72f, strike);
    Key(*c, 1.f, guard);
    return c;
}

// Flat on its back, arms and legs spread: where the death ends and the stand-up begins.
Pose LyingPose() {
    Pose lying;
    lying.bodyTurn = {-90, 12, 0};
    lying.body = {0, 0.16f, 0};
    lying.head = {-12, 20, 0};
    lying.leftArm = {-20, 0, -75};
    lying.rightArm = {-30, 0, 85};
    lying.leftLeg = {-6, 0, -10};
    lying.rightLeg = {-14, 0, 8};
    lying.leftKnee = {8, 0, 0};
    lying.rightKnee = {20, 0, 0};
    return lying;
}

// Struck down: a jolt backwards with the arms thrown up, the knees give, and the figure falls
// on its back, arms and legs spread.
std::shared_ptr<AnimationClip> DeathClip() {
    auto c = std::make_shared<AnimationClip>("npc_death", 1.2f);
    Pose stand;
    Pose jolt;
    jolt.hips = 0.88f;
    jolt.spine = {-22, 10, 0};
    jolt.head = {-25, 0, 0};
    jolt.leftArm = {-110, 0, -35};
    jolt.rightArm = {-120, 0, 40};
    jolt.leftElbow = jolt.rightElbow = {-30, 0, 0};
    jolt.leftKnee = jolt.rightKnee = {30, 0, 0};
    Pose falling = jolt;
    falling.bodyTurn = {-55, 8, 0};
    falling.body = {0, 0.05f, 0};
    falling.hips = 0.8f;
    falling.leftLeg = {-35, 0, 0};
    falling.rightLeg = {-20, 0, 0};
    falling.leftKnee = falling.rightKnee = {55, 0, 0};
    Pose lying = LyingPose();
    lying.spine = {-4, 0, 0};
    lying.leftElbow = lying.rightElbow = {-15, 0, 0};
    Key(*c, 0, stand);
    Key(*c, 0.25f, jolt);
    Key(*c, 0.7f, falling);
    Key(*c, 1.05f, lying);
    Key(*c, 1.2f, lying);
    return c;
}

// Back on its feet: from lying on its back it props itself up, gathers into a crouch and
// straightens, over the whole stand-up.
std::shared_ptr<AnimationClip> StandupClip() {
    auto c = std::make_shared<AnimationClip>("npc_standup", kStandupSeconds);
    const Pose lying = LyingPose();
    Pose propped;
    propped.bodyTurn = {-55, 0, 0};
    propped.body = {0, 0.05f, -0.35f};
    propped.hips = 0.6f;
    propped.spine = {30, 0, 0};
    propped.head = {20, 0, 0};
    propped.leftArm = {40, 0, -20};
    propped.rightArm = {40, 0, 20};
    propped.leftElbow = propped.rightElbow = {0, 0, 0};
    propped.leftLeg = propped.rightLeg = {-70, 0, 0};
    propped.leftKnee = propped.rightKnee = {120, 0, 0};
    Pose crouch;
    crouch.hips = 0.55f;
    crouch.spine = {35, 0, 0};
    crouch.head = {-20, 0, 0};
    crouch.leftArm = {-30, 0, -15};
    crouch.rightArm = {-30, 0, 15};
    crouch.leftElbow = crouch.rightElbow = {-40, 0, 0};
    crouch.leftLeg = crouch.rightLeg = {-80, 0, 0};
    crouch.leftKnee = crouch.rightKnee = {130, 0, 0};
    Pose stand;
    Key(*c, 0, lying);
    Key(*c, 0.25f * kStandupSeconds, lying);
    Key(*c, 0.5f * kStandupSeconds, propped);
    Key(*c, 0.75f * kStandupSeconds, crouch);
    Key(*c, kStandupSeconds, stand);
    return c;
}

constexpr const char* kFaceSprite = "Body/Face/Sprite";

// One pose of the nextbot's picture: where it floats in its face frame, how far it rolls
// about the view axis (degrees) and how it is squashed or stretched.
void FaceKey(AnimationClip& c, float t, Vector3 position, float roll, Vector3 scale) {
    c.Position(kFaceSprite, t, position)
        .EulerRotation(kFaceSprite, t, {0, 180, roll})
        .Scale(kFaceSprite, t, scale);
}

// Flat on the ground, a quarter turn rolled: where the death ends and the stand-up begins.
void FaceLying(AnimationClip& c, float t) {
    FaceKey(c, t, {0.2f, -0.46f, 0}, 90, {0.08f, 1.15f, 1});
}

// Positions are in units of the face's size; the picture is one unit across, so it touches
// the ground at -0.5. Lying flat it rolls a quarter turn with its width squeezed, which then
// stands upright as its thickness.

// Hovering: a slow bob, a lazy tilt and a breath of size.
std::shared_ptr<AnimationClip> FaceIdleClip() {
    auto c = std::make_shared<AnimationClip>("nextbot_idle", 2.f);
    FaceKey(*c, 0, {0, 0, 0}, -3, {1, 1, 1});
    FaceKey(*c, 0.5f, {0, 0.03f, 0}, 0, {1.02f, 1.02f, 1});
    FaceKey(*c, 1, {0, 0.05f, 0}, 3, {1.04f, 1.04f, 1});
    FaceKey(*c, 1.5f, {0, 0.03f, 0}, 0, {1.02f, 1.02f, 1});
    FaceKey(*c, 2, {0, 0, 0}, -3, {1, 1, 1});
    return c;
}

// Charging: quick hops with a squash at each landing and a rocking roll.
std::shared_ptr<AnimationClip> FaceRunClip() {
    auto c = std::make_shared<AnimationClip>("nextbot_run", 1.f);
    FaceKey(*c, 0, {0, -0.03f, 0}, -9, {1.08f, 0.92f, 1});
    FaceKey(*c, 0.25f, {0, 0.09f, 0}, 0, {0.95f, 1.06f, 1});
    FaceKey(*c, 0.5f, {0, -0.03f, 0}, 9, {1.08f, 0.92f, 1});
    FaceKey(*c, 0.75f, {0, 0.09f, 0}, 0, {0.95f, 1.06f, 1});
    FaceKey(*c, 1, {0, -0.03f, 0}, -9, {1.08f, 0.92f, 1});
    return c;
}

// A bite: it rears back small, then lunges at the camera swollen and shaking; still short
// enough that the player sees the whole face bite from where it stops.
std::shared_ptr<AnimationClip> FaceAttackClip() {
    auto c = std::make_shared<AnimationClip>("nextbot_attack", 1.f);
    FaceKey(*c, 0, {0, 0, 0}, 0, {1, 1, 1});
    FaceKey(*c, 0.3f, {0, 0.04f, -0.12f}, -6, {0.9f, 0.93f, 1});
    FaceKey(*c, 0.5f, {0, 0.06f, 0.12f}, 8, {1.15f, 1.13f, 1});
    FaceKey(*c, 0.6f, {0.03f, 0.06f, 0.12f}, -8, {1.14f, 1.14f, 1});
    FaceKey(*c, 0.7f, {-0.03f, 0.06f, 0.11f}, 6, {1.13f, 1.12f, 1});
    FaceKey(*c, 1, {0, 0, 0}, 0, {1, 1, 1});
    return c;
}

// Killed: it reels, topples over sideways and goes flat on the ground.
std::shared_ptr<AnimationClip> FaceDeathClip() {
    auto c = std::make_shared<AnimationClip>("nextbot_death", 1.2f);
    FaceKey(*c, 0, {0, 0, 0}, 0, {1, 1, 1});
    FaceKey(*c, 0.25f, {0, 0.06f, 0}, -15, {0.92f, 1.08f, 1});
    FaceKey(*c, 0.75f, {0.15f, -0.2f, 0}, 65, {0.6f, 1.05f, 1});
    FaceLying(*c, 1.05f);
    FaceLying(*c, 1.2f);
    return c;
}

// Raised: it peels off the ground, wobbles upright and snaps to full size.
std::shared_ptr<AnimationClip> FaceStandupClip() {
    auto c = std::make_shared<AnimationClip>("nextbot_standup", kStandupSeconds);
    const float s = kStandupSeconds;
    FaceLying(*c, 0);
    FaceKey(*c, 0.3f * s, {0.18f, -0.38f, 0}, 78, {0.25f, 1.1f, 1});
    FaceKey(*c, 0.6f * s, {0.06f, -0.12f, 0}, 25, {0.8f, 0.95f, 1});
    FaceKey(*c, 0.8f * s, {0, 0.05f, 0}, -10, {0.95f, 1.1f, 1});
    FaceKey(*c, s, {0, 0, 0}, 0, {1, 1, 1});
    return c;
}

struct Clips {
    std::shared_ptr<AnimationClip> idle, run, attack, death, standup;
};

// The five states over clips. Run and attack play at the lengths given; the others last as
// long as their clips. A swing with events (the ally's) is paced by a float parameter.
std::shared_ptr<AnimatorController> Make(const char* name, const Clips& clips, float runSeconds,
                                         float attackSeconds, bool swingEvents) {
    AnimatorControllerBuilder b(name);
    if (swingEvents) b.Float(Ally_Attack::kSwingPace, 1);
    b.Layer("Base Layer")
        .State(std::string(Constant::idle), clips.idle->Length())
        .Loop()
        .Clip(clips.idle)
        .State(std::string(Constant::run), runSeconds)
        .Loop()
        .Clip(clips.run)
        .State(std::string(Constant::attack), attackSeconds)
        .Loop()
        .Clip(clips.attack);
    if (swingEvents)
        b.SpeedParameter(Ally_Attack::kSwingPace)
            .Event(kSwingStart, "Attack")
            .Event(kSwingEnd, "EndAttack");
    b.State(std::string(Constant::death), clips.death->Length())
        .Clip(clips.death)
        .State(std::string(Constant::standup), clips.standup->Length())
        .Clip(clips.standup)
        .DefaultState(std::string(Constant::idle));
    return b.Build();
}

std::shared_ptr<AnimatorController> Once(Assets& assets, const char* name,
                                         std::shared_ptr<AnimatorController> (*make)()) {
    if (auto c = assets.Get<AnimatorController>(name)) return c;
    return assets.Add<AnimatorController>(name, make());
}

Clips HumanoidClips() {
    return {IdleClip(), RunClip(), AttackClip(), DeathClip(), StandupClip()};
}

}  // namespace

std::shared_ptr<AnimatorController> SoldierController(Assets& assets) {
    return Once(assets, kSoldierController,
                [] { return Make(kSoldierController, HumanoidClips(), 0.62f, 0.9f, false); });
}

std::shared_ptr<AnimatorController> AllyController(Assets& assets) {
    return Once(assets, kAllyController, [] {
        return Make(kAllyController, HumanoidClips(), 0.6f, kAllySwingSeconds, true);
    });
}

std::shared_ptr<AnimatorController> NextbotController(Assets& assets) {
    return Once(assets, kNextbotController, [] {
        return Make(
            kNextbotController,
            {FaceIdleClip(), FaceRunClip(), FaceAttackClip(), FaceDeathClip(), FaceStandupClip()},
            0.4f, 0.7f, false);
    });
}

}  // namespace content::records
