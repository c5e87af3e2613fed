/*
 * Turns a kind's look and tuning into a builder that assembles a complete NPC on a given root.
 * SoldierBuilder and NextbotBuilder first create what all NPCs of the kind share (materials,
 * animator controller, sprites, sounds), then return a function that captures it. That function
 * builds the visible body, then the health bar, navigation and physics parts, voice and animator,
 * and only then the controller, which is wired to them by pointer. Tool effects follow, and the
 * layer is set last so that it reaches every child. The scale of a soldier's look applies to its
 * body child alone, so the parts on the root get sizes already multiplied out.
 */
#include "content/templates/NpcTemplates.h"

#include <algorithm>
#include <string>

#include "content/art/NpcArt.h"
#include "content/records/NpcAnimators.h"
#include "content/sound/SoundNames.h"
#include "content/templates/ElectricArcs.h"
#include "content/templates/HuntNameTag.h"
#include "content/worlds/Worlds.h"
#include "core/vocabulary/Layers.h"
#include "frontline/FaceCamera.h"
#include "npc/Ally_Attack.h"
#include "npc/Health_Bar_Npc.h"
#include "npc/NPC_Attack.h"
#include "npc/NPC_Charater_Control.h"
#include "npc/Npc_Tool_Control.h"
#include "npc/ReSurection.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Assets.h"
#include "platform/core/Entity.h"
#include "platform/core/Transform.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Ragdoll.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SpriteRenderer.h"

namespace content::templates {

using namespace platform;

namespace {

using MaterialRef = std::shared_ptr<Material>;

constexpr float kBarLift = 0.35f;       ///< bar centre above the head, metres
constexpr float kBodyMass = 80.f;       ///< kilograms of the standard figure
constexpr float kMarkLift = 0.7f;       ///< team mark above the head joint, metres
constexpr float kArcHeight = 1.05f;     ///< infection arcs reach this share of the height
constexpr float kArcClearance = 0.12f;  ///< metres between the body capsule and the arcs
// Attack ranges, metres from the centre beyond the body's width (a soldier's two radii, a
// nextbot's size). An enemy or nextbot strikes by distance and stops short of its range
// before the player, far enough for the player to see the whole of it: a standing figure at
// 1.6 m, a face as wide as a nextbot is tall a little further than that.
constexpr float kAllyReach = 1.4f;
constexpr float kSoldierReach = 1.6f;
constexpr float kNextbotReach = 0.6f;

// A joint is an empty entity that is moved but not scaled, so whatever hangs below it keeps
// offsets in the figure's own metres.
Entity& Joint(Entity& parent, const std::string& name, const Vector3& position) {
    Entity& joint = parent.CreateChild(name);
    joint.GetTransform().SetLocalPosition(position);
    return joint;
}

// A primitive on its own child of parent, centred at offset, sized and turned.
Entity& Piece(Entity& parent, const std::string& name, PrimitiveType shape, const Vector3& offset,
              const Vector3& size, const MaterialRef& material, const Vector3& euler = {0, 0, 0}) {
    // The size goes on a leaf entity of its own. Scaling the parent instead would also stretch and
    // shift the other pieces and joints below it.
    Entity& piece = parent.CreateChild(name);
    Transform& t = piece.GetTransform();
    t.SetLocalPosition(offset);
    t.SetLocalEulerAngles(euler);
    t.SetLocalScale(size);
    piece.AddComponent<MeshRenderer>(Mesh::Primitive(shape), material);
    return piece;
}

// Sizes given as the box around the piece; capsules and cylinders are two units tall.
Vector3 Tall(PrimitiveType shape, Vector3 size) {
    // A capsule 0.62 m tall gets a y scale of 0.31, as 0.31 times two units is 0.62. Other shapes
    // pass through unchanged.
    if (shape == PrimitiveType::Capsule || shape == PrimitiveType::Cylinder) size.y *= 0.5f;
    return size;
}

// The fields are shared pointers, so copying a Paint into a builder copies references and all NPCs
// of the kind draw with the same materials.
struct Paint {
    MaterialRef uniform, limbs, skin, gear, accent, ink, halo;
};

Paint MakePaint(const std::string& kind, const SoldierLook& look) {
    auto m = [&](const char* part, Color c) {
        return std::make_shared<Material>("npc/" + kind + "/" + part, c);
    };
    // The values fill Paint by position, so this order has to match the order of its fields. Ink
    // and halo are the same for every kind, while the rest comes from the look.
    Paint p{m("uniform", look.uniform),
            m("limbs", look.limbs),
            m("skin", look.skin),
            m("gear", look.gear),
            m("accent", look.accent),
            m("ink", {0.06f, 0.05f, 0.06f, 1}),
            m("halo", {1.f, 0.86f, 0.35f, 1})};
    p.halo->emissionColor = {0.55f, 0.42f, 0.1f, 1};
    return p;
}

// Offsets are measured from the head joint at the base of the skull. Allies get a round cap and
// enemies a boxy one where the gear uses the cap shape; the hood and beret look the same on both
// sides.
void AddHeadGear(Entity& head, const SoldierLook& look, const Paint& p, bool ally) {
    const PrimitiveType cap = ally ? PrimitiveType::Sphere : PrimitiveType::Cube;
    switch (look.head) {
        case HeadGear::Helmet:
            // The enemy's flat box ends at 0.335 m, just over the skull's top at 0.31 m. An ally's
            // round helmet has to be taller to cover a round skull, and ends at 0.4 m.
            Piece(head, "Helmet", cap, {0, 0.27f, -0.01f}, {0.36f, ally ? 0.26f : 0.13f, 0.36f},
                  p.gear);
            Piece(head, "Brim", PrimitiveType::Cube, {0, 0.22f, 0.05f}, {0.38f, 0.03f, 0.36f},
                  p.gear);
            break;
        case HeadGear::Visor:
            Piece(head, "Cap", cap, {0, 0.29f, 0}, {0.33f, 0.1f, 0.33f}, p.gear);
            Piece(head, "Visor", PrimitiveType::Cube, {0, 0.19f, 0.14f}, {0.32f, 0.08f, 0.05f},
                  p.accent);
            break;
        case HeadGear::Horns:
            Piece(head, "Cap", cap, {0, 0.28f, 0}, {0.34f, 0.12f, 0.34f}, p.gear);
            // The horns have mirrored positions and opposite turns, so both lean outwards.
            Piece(head, "LeftHorn", PrimitiveType::Cube, {-0.2f, 0.36f, 0}, {0.06f, 0.24f, 0.06f},
                  p.accent, {0, 0, 35});
            Piece(head, "RightHorn", PrimitiveType::Cube, {0.2f, 0.36f, 0}, {0.06f, 0.24f, 0.06f},
                  p.accent, {0, 0, -35});
            break;
        case HeadGear::Crest:
            Piece(head, "Helmet", cap, {0, 0.26f, -0.01f}, {0.36f, 0.26f, 0.36f}, p.gear);
            Piece(head, "Crest", PrimitiveType::Cube, {0, 0.38f, -0.02f}, {0.05f, 0.14f, 0.34f},
                  p.accent);
            break;
        case HeadGear::Hood:
            Piece(head, "Hood", PrimitiveType::Cube, {0, 0.19f, -0.08f}, {0.36f, 0.36f, 0.2f},
                  p.gear);
            Piece(head, "HoodTop", PrimitiveType::Cube, {0, 0.34f, 0}, {0.36f, 0.07f, 0.36f},
                  p.gear);
            break;
        case HeadGear::Beret:
            Piece(head, "Beret", PrimitiveType::Cylinder, {0.03f, 0.33f, 0},
                  Tall(PrimitiveType::Cylinder, {0.36f, 0.06f, 0.36f}), p.gear, {0, 0, -12});
            break;
    }
}

void AddWeapon(Entity& hand, Weapon weapon, const Paint& p) {
    // The grip runs along the hand's local y, turned to point forwards with the arm hanging.
    Entity& w = hand.CreateChild("Weapon");
    // With this turn a piece's y offset is its distance in front of the hand, so weapons are
    // described upright below.
    w.GetTransform().SetLocalEulerAngles({90, 0, 0});
    const auto cyl = PrimitiveType::Cylinder;
    switch (weapon) {
        case Weapon::Knife:
            Piece(w, "Handle", PrimitiveType::Cube, {0, 0.03f, 0}, {0.04f, 0.1f, 0.05f}, p.gear);
            Piece(w, "Blade", PrimitiveType::Cube, {0, 0.19f, 0}, {0.02f, 0.24f, 0.07f}, p.accent);
            break;
        case Weapon::Club:
            Piece(w, "Club", cyl, {0, 0.28f, 0}, Tall(cyl, {0.08f, 0.6f, 0.08f}), p.gear);
            Piece(w, "Knob", cyl, {0, 0.52f, 0}, Tall(cyl, {0.12f, 0.16f, 0.12f}), p.accent);
            break;
        case Weapon::Hammer:
            Piece(w, "Handle", cyl, {0, 0.28f, 0}, Tall(cyl, {0.06f, 0.7f, 0.06f}), p.gear);
            // The handle ends at 0.63 m, inside the head that spans 0.52 to 0.68 m, so no gap
            // shows.
            Piece(w, "Head", PrimitiveType::Cube, {0, 0.6f, 0}, {0.22f, 0.16f, 0.34f}, p.accent);
            break;
        case Weapon::Sword:
            Piece(w, "Grip", PrimitiveType::Cube, {0, 0, 0}, {0.04f, 0.14f, 0.04f}, p.gear);
            Piece(w, "Guard", PrimitiveType::Cube, {0, 0.08f, 0}, {0.24f, 0.04f, 0.06f}, p.gear);
            // The blade runs from 0.1 to 0.9 m and starts exactly at the guard's upper edge.
            Piece(w, "Blade", PrimitiveType::Cube, {0, 0.5f, 0}, {0.07f, 0.8f, 0.02f}, p.accent);
            break;
        case Weapon::Mace:
            Piece(w, "Handle", cyl, {0, 0.22f, 0}, Tall(cyl, {0.05f, 0.5f, 0.05f}), p.gear);
            Piece(w, "Head", PrimitiveType::Sphere, {0, 0.5f, 0}, Vector3(0.2f), p.accent);
            break;
        case Weapon::Staff:
            // The staff reaches 0.4 m behind the hand and 0.9 m ahead of it. The orb, centred at
            // 0.94 m with a radius of 0.075 m, swallows the tip.
            Piece(w, "Staff", cyl, {0, 0.25f, 0}, Tall(cyl, {0.05f, 1.3f, 0.05f}), p.gear);
            Piece(w, "Orb", PrimitiveType::Sphere, {0, 0.94f, 0}, Vector3(0.15f), p.halo);
            break;
    }
}

// The standard figure: hips carrying the pelvis and legs, the spine carrying torso, arms and
// head. Enemies are cut from boxes, allies from capsules and spheres.
void BuildFigure(Entity& body, const SoldierLook& look, const Paint& p, bool ally,
                 const std::shared_ptr<Sprite>& mark) {
    // These two shapes make the difference between the sides: the joints are the same for both, so
    // the same skeleton carries either figure.
    const PrimitiveType limb = ally ? PrimitiveType::Capsule : PrimitiveType::Cube;
    const PrimitiveType ball = ally ? PrimitiveType::Sphere : PrimitiveType::Cube;
    const float w = look.bulk;
    // The heights add up to put the soles on the ground: hips at 0.95, leg joint at 0.9, knee at
    // 0.47, boot centre at 0.05 and half a box boot of 0.05 below it. Changing one joint offset
    // means adjusting the others.
    Entity& hips = Joint(body, "Hips", {0, 0.95f, 0});
    Piece(hips, "Pelvis", ball, {0, -0.02f, 0},
          ally ? Vector3(0.42f * w, 0.24f, 0.27f * w) : Vector3(0.4f * w, 0.2f, 0.24f * w),
          p.limbs);
    Entity& spine = Joint(hips, "Spine", {0, 0.05f, 0});
    Piece(spine, "Torso", limb, {0, 0.3f, 0}, Tall(limb, {0.46f * w, 0.62f, 0.27f * w}), p.uniform);
    Piece(spine, "Belt", PrimitiveType::Cube, {0, 0.03f, 0}, {0.44f * w, 0.06f, 0.27f * w},
          p.accent);
    // Half the torso's depth plus half the thickness of the plate or chevron. With a bulk of 1
    // that is 0.145 m, so the plate's back lies on the chest at 0.135 m and its front at 0.155 m.
    const float chest = 0.135f * w + 0.01f;
    if (ally) {
        // A chevron on the chest, pointing up.
        Piece(spine, "ChevronLeft", PrimitiveType::Cube, {-0.055f, 0.36f, chest},
              {0.05f, 0.2f, 0.02f}, p.halo, {0, 0, -50});
        Piece(spine, "ChevronRight", PrimitiveType::Cube, {0.055f, 0.36f, chest},
              {0.05f, 0.2f, 0.02f}, p.halo, {0, 0, 50});
    } else {
        Piece(spine, "Plate", PrimitiveType::Cube, {0, 0.34f, chest}, {0.22f * w, 0.18f, 0.02f},
              p.gear);
    }
    if (look.backpack)
        Piece(spine, "Backpack", PrimitiveType::Cube, {0, 0.35f, -0.2f * w},
              {0.34f * w, 0.42f, 0.16f}, p.gear);

    Entity& head = Joint(spine, "Head", {0, 0.62f, 0});
    Piece(head, "Neck", PrimitiveType::Cube, {0, 0.03f, 0}, {0.12f, 0.08f, 0.12f}, p.skin);
    Piece(head, "Skull", ball, {0, 0.17f, 0}, Vector3(ally ? 0.31f : 0.28f), p.skin);
    for (float side : {-1.f, 1.f})
        Piece(head, side < 0 ? "LeftEye" : "RightEye", PrimitiveType::Cube,
              {0.065f * side, 0.19f, ally ? 0.15f : 0.14f}, {0.05f, 0.05f, 0.02f}, p.ink);
    AddHeadGear(head, look, p, ally);
    if (ally) {
        // The halo hangs at 0.46 m, above the ally's skull, which ends at 0.325 m.
        Piece(head, "Halo", PrimitiveType::Cylinder, {0, 0.46f, 0},
              Tall(PrimitiveType::Cylinder, {0.34f, 0.025f, 0.34f}), p.halo);
        Entity& markHolder = Joint(head, "TeamMark", {0, kMarkLift, 0});
        markHolder.AddComponent<Solvane::Frontline::FaceCamera>();
        // The fixed half turn sits on a child, apart from the holder whose rotation FaceCamera
        // drives.
        Entity& badge = markHolder.CreateChild("Badge");
        badge.GetTransform().SetLocalEulerAngles({0, 180, 0});
        auto& sprite = badge.AddComponent<SpriteRenderer>(mark);
        sprite.color = {1.f, 0.93f, 0.6f, 1};
    }

    // Half the torso's width plus room for the arm. With a bulk of 1 the joint is 0.3 m out, and
    // an arm 0.13 m thick starts at 0.235 m, just clear of the torso's side at 0.23 m.
    const float shoulder = 0.23f * w + 0.07f;
    for (float side : {-1.f, 1.f}) {
        const std::string which = side < 0 ? "Left" : "Right";
        // Arms hang from the spine and legs from the hips, so bending the spine carries the arms
        // and weapon along while the legs stay put.
        Entity& arm = Joint(spine, which + "Arm", {shoulder * side, 0.55f, 0});
        if (look.shoulderPads)
            Piece(arm, "Pad", ball, {0, 0.03f, 0}, {0.2f, 0.1f, 0.22f}, p.accent);
        Piece(arm, "Upper", limb, {0, -0.15f, 0}, Tall(limb, {0.13f, 0.33f, 0.13f}), p.limbs);
        Entity& elbow = Joint(arm, "Elbow", {0, -0.3f, 0});
        Piece(elbow, "Forearm", limb, {0, -0.14f, 0}, Tall(limb, {0.115f, 0.3f, 0.115f}),
              p.uniform);
        Entity& hand = Joint(elbow, "Hand", {0, -0.31f, 0});
        Piece(hand, "Fist", ball, {0, 0, 0}, Vector3(0.12f), p.skin);
        if (side > 0) {
            AddWeapon(hand, look.weapon, p);
            if (ally) {
                // The melee hit's trigger, off until a swing turns it on.
                Entity& melee = Joint(elbow, "Melee", {0, -0.4f, 0.25f});
                // AddController later looks this trigger up through kNpcMelee, so the name and
                // place of the joint have to agree with that constant.
                auto& hit = melee.AddComponent<BoxCollider>();
                hit.SetSize({0.35f, 0.5f, 0.7f});
                hit.SetIsTrigger(true);
                hit.SetEnabled(false);
            }
        }

        Entity& leg = Joint(hips, which + "Leg", {0.11f * w * side, -0.05f, 0});
        Piece(leg, "Thigh", limb, {0, -0.21f, 0}, Tall(limb, {0.16f, 0.44f, 0.16f}), p.limbs);
        Entity& knee = Joint(leg, "Knee", {0, -0.43f, 0});
        Piece(knee, "Shin", limb, {0, -0.2f, 0}, Tall(limb, {0.14f, 0.4f, 0.14f}), p.limbs);
        // The ally's boot is a capsule laid along z by the quarter turn: two units at a scale of
        // 0.14 make it 0.28 m long, close to the box boot's 0.27 m.
        Piece(knee, "Boot", ally ? PrimitiveType::Capsule : PrimitiveType::Cube, {0, -0.42f, 0.04f},
              ally ? Vector3(0.15f, 0.14f, 0.15f) : Vector3(0.16f, 0.1f, 0.27f), p.gear,
              ally ? Vector3{90, 0, 0} : Vector3{0, 0, 0});
    }
}

// The bar over the head: the frame, and the fill that the health bar scales along x. Both
// start hidden, as over an NPC at full health.
Health_Bar_Npc& AddHealthBar(Assets& assets, Entity& root, float height) {
    // The bar hangs from the root instead of the scaled body, so a wide or tall kind does not
    // stretch it. Height is the already scaled height.
    Entity& bar = Joint(root, "HealthBar", {0, height + kBarLift, 0});
    auto& frame = bar.AddComponent<SpriteRenderer>(art::HealthBarFrame(assets));
    frame.SetEnabled(false);
    // The joint sits half a fill's width to the left of the bar's middle. Scaling happens about
    // the joint, so the fill shortens towards that end. The small z offset and the higher sorting
    // order keep it over the frame.
    Entity& fill = Joint(bar, "Fill", {-art::kBarFillWidth / 2, 0, -0.005f});
    auto& fillSprite = fill.AddComponent<SpriteRenderer>(art::HealthBarFill(assets));
    fillSprite.color = {0.85f, 0.15f, 0.12f, 1};
    fillSprite.sortingOrder = 1;
    fillSprite.SetEnabled(false);
    auto& health = bar.AddComponent<Health_Bar_Npc>();
    health.sprite = &fillSprite;
    return health;
}

// Plain pointers to components the root owns, passed from AddBodyPieces to AddController while one
// NPC is being built. The struct itself owns nothing.
struct BodyPieces {
    NavMeshAgent* agent = nullptr;
    Rigidbody* body = nullptr;
    CapsuleCollider* capsule = nullptr;
    BoxCollider* revive = nullptr;
};

// The pieces every NPC root carries for its controller.
BodyPieces AddBodyPieces(Entity& root, float height, float radius, float mass) {
    auto& agent = root.AddComponent<NavMeshAgent>();
    agent.radius = radius;
    agent.height = height;
    // The chase sets where it stops, by the bodies of the NPC and of its opponent.
    agent.angularSpeed = 540.f;
    agent.acceleration = 24.f;
    // The agent starts off and the body kinematic, so neither path following nor forces move a
    // fresh NPC until these are switched.
    agent.SetEnabled(false);

    auto& body = root.AddComponent<Rigidbody>();
    body.SetMass(mass);
    body.SetIsKinematic(true);
    // Keeps the capsule from tipping over when the body is not kinematic.
    body.SetConstraints(RigidbodyConstraints::FreezeRotation);

    auto& capsule = root.AddComponent<CapsuleCollider>();
    // The root's origin is at the feet, so the capsule's centre lies half its height above it.
    capsule.SetCenter({0, height / 2, 0});
    capsule.SetHeight(height);
    capsule.SetRadius(radius);

    // A corpse lies on its back, head to -z.
    auto& revive = root.AddComponent<BoxCollider>();
    // For a height of 1.9 m the box runs along z from about -1.8 to 0.1 m, which covers the lying
    // body with a little room at the feet. It is 0.4 m high and rests on the ground.
    revive.SetCenter({0, 0.2f, -height * 0.45f});
    revive.SetSize({radius * 2.4f, 0.4f, height});
    // A trigger that is off at the start, so a living NPC neither blocks nor reports anything with
    // it.
    revive.SetIsTrigger(true);
    revive.SetEnabled(false);
    return {&agent, &body, &capsule, &revive};
}

// The brain, its health bar and the melee hit, wired to the parts of this clone. An ally
// strikes with the trigger on its right hand, the others by distance.
void AddController(Entity& root, TitleNpc side, const NpcTuning& tuning, const BodyPieces& parts,
                   AudioSource& voice, Animator& animator, Entity& body, Entity* ragdoll,
                   Health_Bar_Npc& bar, float reach, std::shared_ptr<AudioClip> attackSfx) {
    // The controller is added before the attack because the attack stores its address. The figure
    // must already exist too, since an ally's melee trigger is searched for below the root.
    auto& control = root.AddComponent<NPC_Charater_Control>();
    if (side == TitleNpc::alliance) {
        auto& hit = root.AddComponent<Ally_Attack>();
        hit.control = &control;
        hit.attackSfx = std::move(attackSfx);
        hit.swingSeconds = records::kAllySwingSeconds;
        // If the hand is not found, the attack's collider is simply left unset.
        if (Transform* hand = root.GetTransform().Find(kNpcMelee))
            hit.collider = hand->GetEntity().GetComponent<BoxCollider>();
    } else {
        auto& hit = root.AddComponent<NPC_Attack>();
        hit.control = &control;
        hit.attackSfx = std::move(attackSfx);
        // Enemies and nextbots look for converted allies and the player, so they do not pick
        // targets among themselves.
        hit.layerEnemy = LayerMask(1u << GameLayer::convertedAlly | 1u << GameLayer::player);
        control.npc_Attack = &hit;
    }
    bar.control = &control;
    control.health_bar = &bar;
    control.navMesh = parts.agent;
    control.rigidbody = parts.body;
    control.titleNpc = side;
    // Without a built ragdoll the state is forced to notragdoll, whatever the tuning says, so the
    // controller is not told to use a body that does not exist.
    control.stateRagdoll = ragdoll ? tuning.stateRagdoll : StateRagdoll::notragdoll;
    // The tuning holds the record weakly, so a builder does not keep it alive. If the record is
    // gone when an NPC is built, the lock yields an empty pointer.
    control.character_Data = tuning.record.lock();
    control.maxdis = 1.f;
    control.maxAttackDis = reach;
    control.layerGround = LayerMask(1u << worlds::kGroundLayer);
    control.layerBullet = LayerMask(LayerMask::GetMask("Bullet"));
    control.animator = &animator;
    control.colliderNpc = parts.capsule;
    control.reviveCollider = parts.revive;
    control.audioSource = &voice;
    control.defaultObj = &body;
    if (ragdoll) control.ragdollObj = ragdoll;
}

// The tool gun's effects with their raise hook, and the infection visual around the body,
// hidden until the NPC changes sides.
void AddToolEffects(Entity& root, float height, float radius) {
    Entity& fx = root.CreateChild(kNpcElectricity);
    auto& arcs = fx.AddComponent<ElectricArcs>();
    // A standard 1.9 m figure with a 0.3 m capsule gets arcs up to about 2 m high, 0.42 m from its
    // axis, so they run outside the body.
    arcs.height = height * kArcHeight;
    arcs.radius = radius + kArcClearance;
    fx.SetActive(false);
    auto& tools = root.AddComponent<Npc_Tool_Control>();
    tools.fx_Electricity = &fx;
    root.AddComponent<ReSurection>()._Control = &tools;
}

// The jointed body shown while the NPC is dragged, dressed in the kind's colours.
Entity& AddRagdoll(Entity& root, const Paint& p, float height, float mass) {
    // The holder is a child of the root, outside the scaled body. That is why the ragdoll is built
    // from the final height and mass and takes no scale of its own.
    Entity& holder = root.CreateChild(kNpcRagdoll);
    const Ragdoll& ragdoll = Ragdoll::BuildHumanoid(holder, {height, mass});
    for (const Ragdoll::Bone& bone : ragdoll.Bones()) {
        Entity& e = *bone.entity;
        PrimitiveType type = PrimitiveType::Cube;
        Vector3 scale = bone.size;
        if (bone.shape == ColliderShape::Sphere) type = PrimitiveType::Sphere;
        if (bone.shape == ColliderShape::Capsule) type = PrimitiveType::Capsule;
        // Bone sizes are full extents, so capsules need the same halving in y as the figure's
        // pieces.
        scale = Tall(type, scale);
        const std::string& n = e.Name();
        // The tests run in order: a sphere takes the skin colour whatever its name, then the name
        // decides, and a bone matching nothing is painted as uniform.
        const MaterialRef& m = bone.shape == ColliderShape::Sphere       ? p.skin
                               : n.find("Leg") != std::string::npos      ? p.limbs
                               : n.find("LowerArm") != std::string::npos ? p.limbs
                                                                         : p.uniform;
        // The mesh gets its own child, so its scale does not reach the bone or anything attached
        // to it.
        Entity& mesh = e.CreateChild(n + " Mesh");
        mesh.GetTransform().SetLocalScale(scale);
        mesh.AddComponent<MeshRenderer>(Mesh::Primitive(type), m);
    }
    // Switched off only after all bones are dressed; the standing figure is what shows at first.
    holder.SetActive(false);
    return holder;
}

// The clip's name is the side's base name with the variation added, so variation 2 asks for a name
// ending in "_2".
std::shared_ptr<AudioClip> AttackSound(Assets& assets, bool ally, int variation) {
    return assets.Get<AudioClip>(
        std::string(ally ? sound::names::kAllyAttack : sound::names::kNpcAttack) + "_" +
        std::to_string(variation));
}

// Default voice for every NPC: fully positional and silent until played. NextbotBuilder overrides
// the distances and the silent start afterwards.
AudioSource& AddVoice(Entity& root) {
    auto& voice = root.AddComponent<AudioSource>();
    voice.SetSpatialBlend(1.f);
    voice.SetMinDistance(3.f);
    voice.SetMaxDistance(40.f);
    voice.SetPlayOnAwake(false);
    return voice;
}

}  // namespace

// Everything made before the return is created once for each call and shared by the NPCs built
// from it. The returned function copies the look and tuning, because the references passed in may
// be gone when it runs. It keeps assets by reference, so those must outlive the builder.
Template::Builder SoldierBuilder(Assets& assets, const std::string& kind, const SoldierLook& look,
                                 TitleNpc side, const NpcTuning& tuning) {
    const bool ally = side == TitleNpc::alliance;
    Paint paint = MakePaint(kind, look);
    auto controller = ally ? records::AllyController(assets) : records::SoldierController(assets);
    auto mark = ally ? art::AllyMark(assets) : nullptr;
    auto attackSfx = AttackSound(assets, ally, tuning.attackSound);
    return [&assets, look, side, ally, paint, controller, mark, tuning, attackSfx](Entity& root) {
        const float height = kFigureHeight * look.scale.y;
        // The width follows the figure's scale and bulk but never drops below 0.22 m: a scale of
        // 0.7 with a bulk of 1 would give 0.21 and is raised to 0.22.
        const float radius = std::max(0.3f * look.scale.x * look.bulk, 0.22f);
        // Mass grows with width, height and bulk. A kind scaled 1.2 both ways with a bulk of 1
        // weighs 80 x 1.2 x 1.2 = 115.2 kg.
        const float mass = kBodyMass * look.scale.x * look.scale.y * look.bulk;
        Entity& body = root.CreateChild(kNpcBody);
        // Only the drawn body is scaled. Scaling the root would enlarge the capsule, agent and bar
        // a second time, as their sizes already include the scale.
        body.GetTransform().SetLocalScale(look.scale);
        BuildFigure(body, look, paint, ally, mark);
        Entity* ragdoll = tuning.stateRagdoll == StateRagdoll::ragdoll
                              ? &AddRagdoll(root, paint, height, mass)
                              : nullptr;
        Health_Bar_Npc& bar = AddHealthBar(assets, root, height);
        const BodyPieces parts = AddBodyPieces(root, height, radius, mass);
        AudioSource& voice = AddVoice(root);
        Animator& animator = root.AddComponent<Animator>(controller);
        // With a radius of 0.3 m the range is 1.4 + 0.6 = 2 m for an ally and 1.6 + 0.6 = 2.2 m
        // for an enemy, measured between centres.
        AddController(root, side, tuning, parts, voice, animator, body, ragdoll, bar,
                      (ally ? kAllyReach : kSoldierReach) + radius * 2.f, attackSfx);
        AddToolEffects(root, height, radius);
        if (!ally) AddHuntNameTag(root, height);
        // Must stay last, since a child added after this call would not get the side's layer.
        root.SetLayerRecursively(ally ? GameLayer::convertedAlly : GameLayer::enemyBody);
    };
}

// Works like SoldierBuilder, but the body is a flat picture with a shadow. There is no skeleton
// and no ragdoll, and most measures derive from look.size.
Template::Builder NextbotBuilder(Assets& assets, const std::string& kind, const NextbotLook& look,
                                 const NpcTuning& tuning) {
    auto face = art::NextbotFace(assets, kind, look);
    auto controller = records::NextbotController(assets);
    auto chase = assets.Get<AudioClip>(std::string(sound::names::kNextbotChase) + "_" +
                                       std::to_string(look.chaseVariation));
    auto shadow = std::make_shared<Material>("npc/" + kind + "/shadow", Color{0, 0, 0, 0.45f});
    // Unlit, so the shadow stays equally dark wherever the nextbot stands.
    shadow->unlit = true;
    auto attackSfx = AttackSound(assets, false, tuning.attackSound);
    return [&assets, look, face, controller, chase, shadow, tuning, attackSfx](Entity& root) {
        Entity& body = root.CreateChild(kNpcBody);
        Piece(body, "Shadow", PrimitiveType::Cylinder, {0, 0.01f, 0},
              Tall(PrimitiveType::Cylinder, {look.size * 0.7f, 0.01f, look.size * 0.7f}), shadow);
        // Centred at half the size, so the picture stands on the ground: at 2.2 m across, its
        // centre is 1.1 m up.
        Entity& holder = Joint(body, "Face", {0, look.size / 2, 0});
        holder.GetTransform().SetLocalScale(Vector3(look.size));
        holder.AddComponent<Solvane::Frontline::FaceCamera>();
        Entity& picture = holder.CreateChild("Sprite");
        picture.GetTransform().SetLocalEulerAngles({0, 180, 0});
        picture.AddComponent<SpriteRenderer>(face);
        Health_Bar_Npc& bar = AddHealthBar(assets, root, look.size);
        // The capsule is as tall as the picture and its radius is 0.35 of that, 0.77 m at a size
        // of 2.2. The mass is 120 kg at any size.
        const BodyPieces parts = AddBodyPieces(root, look.size, look.size * 0.35f, 120.f);
        AudioSource& voice = AddVoice(root);
        voice.SetClip(chase);
        voice.SetLoop(true);
        voice.SetPitch(look.chasePitch);
        voice.SetMinDistance(2.f);
        voice.SetMaxDistance(45.f);
        // Set after AddVoice, which turned this off, so the chase loop starts by itself when the
        // NPC appears.
        voice.SetPlayOnAwake(true);
        Animator& animator = root.AddComponent<Animator>(controller);
        // The null ragdoll makes AddController choose notragdoll. The range is 0.6 m beyond the
        // size, so 2.8 m for a nextbot of 2.2 m.
        AddController(root, TitleNpc::nextbox, tuning, parts, voice, animator, body, nullptr, bar,
                      kNextbotReach + look.size, attackSfx);
        AddToolEffects(root, look.size, look.size * 0.35f);
        root.SetLayerRecursively(GameLayer::enemyBody);
    };
}

}  // namespace content::templates
