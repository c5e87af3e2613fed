#include "content/templates/PlayerRig.h"

#include "content/templates/ArmsPose.h"
#include "content/templates/SpawnGun.h"

#include <memory>
#include <string>

#include "content/records/PlayerArmsController.h"
#include "content/records/WeaponAnimators.h"
#include "content/sound/GameSounds.h"
#include "content/sound/SoundNames.h"
#include "content/templates/ArsenalKit.h"
#include "content/templates/LookKit.h"
#include "content/templates/Projectiles.h"
#include "content/worlds/Worlds.h"
#include "core/vocabulary/Layers.h"
#include "frontline/CameraHeight.h"
#include "frontline/CameraLook.h"
#include "frontline/Character.h"
#include "frontline/CharacterAnimationEventHandler.h"
#include "frontline/CharacterKinematics.h"
#include "frontline/CrouchingInput.h"
#include "frontline/FootstepPlayer.h"
#include "frontline/Inventory.h"
#include "frontline/LaserToggleInput.h"
#include "frontline/LowerWeapon.h"
#include "frontline/Movement.h"
#include "frontline/WallAvoidance.h"
#include "frontline/Weapon.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Assets.h"
#include "platform/core/Engine.h"
#include "platform/core/Entity.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"
#include "platform/input/InputAction.h"
#include "platform/physics/CharacterController.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"

namespace content::templates {

using namespace platform;

namespace {

// Eye height of a standing player above the feet (where the camera height eases to).
constexpr float kEyeHeight = kPlayerHeight * Solvane::Frontline::CameraHeight::kEyeShare;
// The depth camera's view: narrower than the world's so the arms look their size.
constexpr float kArmsFieldOfView = 55.f;
// The world camera's near plane, metres. Its corners lie within 0.11 m of the eye even on a
// 21:9 screen, well inside the player's capsule, and every NPC keeps its body outside that
// capsule: no body is ever cut open by the near plane.
constexpr float kWorldNearPlane = 0.05f;
static_assert(kWorldNearPlane * 2.f < kPlayerRadius);
// The gun modes start with the spawn gun.
constexpr int kEquippedAtStart = arsenal::kSpawnGunIndex;

struct Palette {
    std::shared_ptr<Material> sleeve, cuff, skin, gunDark, blade;
};

std::shared_ptr<Material> Shared(Assets& assets, const std::string& name, Color color,
                                 Color emission = Color::Black()) {
    return SharedGlow(assets, "rig/" + name, color, emission);
}

Palette MakePalette(Assets& assets) {
    Palette p;
    p.sleeve = Shared(assets, "sleeve", Color(0.3f, 0.36f, 0.24f));
    p.cuff = Shared(assets, "cuff", Color(0.16f, 0.18f, 0.15f));
    p.skin = Shared(assets, "skin", Color(0.86f, 0.65f, 0.52f));
    p.gunDark = Shared(assets, "gun dark", Color(0.17f, 0.18f, 0.2f));
    p.blade = Shared(assets, "blade", Color(0.78f, 0.8f, 0.84f));
    return p;
}

// A drawn part: a primitive child of parent at a local pose, sized in metres.
Entity& Part(Entity& parent, const std::string& name, PrimitiveType type, Vector3 position,
             Vector3 size, std::shared_ptr<Material> material, Vector3 euler = Vector3(0)) {
    Entity& e = parent.CreateChild(name);
    Transform& t = e.GetTransform();
    t.SetLocalPosition(position);
    t.SetLocalEulerAngles(euler);
    t.SetLocalScale(size);
    e.AddComponent<MeshRenderer>(Mesh::Primitive(type), std::move(material));
    return e;
}

// A cylinder of radius and length metres laid along the parent's +z, starting at from.
Entity& Rod(Entity& parent, const std::string& name, float from, float length, float radius,
            std::shared_ptr<Material> material) {
    return Part(parent, name, PrimitiveType::Cylinder, Vector3(0, 0, from + length / 2),
                Vector3(2 * radius, length / 2, 2 * radius), std::move(material),
                Vector3(90, 0, 0));
}

// Upper arm in the sleeve, forearm with the cuff, a hand with fingers and thumb.
std::array<Transform*, 3> BuildArm(Entity& pivot, const std::string& side, const ArmPose& pose,
                                   const Palette& p, bool left) {
    const std::array<Quaternion, 3> rotation = ArmRotations(pose);
    const float upperLength = math::Distance(pose.shoulder, pose.elbow);
    const float foreLength = math::Distance(pose.elbow, pose.hand);

    Entity& upper = pivot.CreateChild(side + " Upper Arm");
    upper.GetTransform().SetLocalPosition(pose.shoulder);
    upper.GetTransform().SetLocalRotation(rotation[0]);
    Rod(upper, "Sleeve", -0.04f, upperLength + 0.06f, 0.062f, p.sleeve);

    Entity& fore = upper.CreateChild(side + " Forearm");
    fore.GetTransform().SetLocalPosition(Vector3(0, 0, upperLength));
    fore.GetTransform().SetLocalRotation(rotation[1]);
    Rod(fore, "Sleeve", 0, foreLength * 0.62f, 0.056f, p.sleeve);
    Rod(fore, "Cuff", foreLength * 0.58f, 0.05f, 0.06f, p.cuff);
    Rod(fore, "Wrist", foreLength * 0.6f, foreLength * 0.42f, 0.036f, p.skin);

    Entity& hand = fore.CreateChild(side + " Hand");
    hand.GetTransform().SetLocalPosition(Vector3(0, 0, foreLength));
    hand.GetTransform().SetLocalRotation(rotation[2]);
    const float thumbSide = left ? 1.f : -1.f;
    Part(hand, "Palm", PrimitiveType::Cube, Vector3(0, 0, 0.035f), Vector3(0.085f, 0.04f, 0.09f),
         p.skin);
    Part(hand, "Fingers", PrimitiveType::Cube, Vector3(0, -0.012f, 0.1f),
         Vector3(0.08f, 0.032f, 0.05f), p.skin, Vector3(25, 0, 0));
    Part(hand, "Thumb", PrimitiveType::Capsule, Vector3(0.045f * thumbSide, 0.01f, 0.05f),
         Vector3(0.026f, 0.035f, 0.026f), p.skin, Vector3(70, 25 * thumbSide, 0));
    return {&upper.GetTransform(), &fore.GetTransform(), &hand.GetTransform()};
}

// The inventory in the right hand: every item of the arsenal below one holder at the place
// the arms hold a weapon, each with the arms' controller to hand to the character.
void BuildInventory(Entity& pivot, PlayerRigParts& parts) {
    using namespace Solvane::Frontline;
    Assets& assets = pivot.GetEngine().GetAssets();
    content::RegisterGameSounds(assets);  // made once; the loading scene usually did it
    Entity& holder = pivot.CreateChild("Weapon");
    holder.GetTransform().SetLocalPosition(kWeaponRest);
    holder.GetTransform().SetLocalEulerAngles(Vector3(0, -3.f, 0));
    holder.GetTransform().SetLocalScale(Vector3(0.85f));
    parts.weapon = &holder;
    const auto controller = records::PlayerArmsController(assets);
    for (const arsenal::WeaponSpec& spec : arsenal::Arsenal()) {
        Weapon& weapon = arsenal::BuildArsenalWeapon(holder, spec);
        weapon.controller = controller;
        parts.weapons.push_back(&weapon);
    }
    parts.inventory = &holder.AddComponent<Inventory>();
    const Weapon& first = *parts.weapons[std::size_t(kEquippedAtStart)];
    parts.magazine = &first.GetTransform().Find(records::weapon_path::kMagazine)->GetEntity();
    parts.muzzle = &first.GetTransform().Find("Muzzle")->GetEntity();
}

void BuildCameras(Entity& root, PlayerRigParts& parts) {
    Entity& holder = root.CreateChild("Camera Holder");
    holder.GetTransform().SetLocalPosition(Vector3(0, kEyeHeight, 0));
    parts.cameraHolder = &holder;

    Entity& world = holder.CreateChild("Main Camera");
    world.SetTag("MainCamera");
    Camera& cameraWorld = world.AddComponent<Camera>();
    cameraWorld.SetFieldOfView(kWorldFieldOfView);
    cameraWorld.SetNearClipPlane(kWorldNearPlane);
    cameraWorld.SetCullingMask(~(1 << kArmsLayer));
    parts.cameraWorld = &cameraWorld;
    world.AddComponent<AudioListener>();
    world.AddComponent<Solvane::Frontline::CameraLook>();

    auto& height = holder.AddComponent<Solvane::Frontline::CameraHeight>();
    height.characterController = Ref<CharacterController>(*parts.controller);
    height.height = kEyeHeight;

    Entity& depth = world.CreateChild("Depth Camera");
    Camera& cameraDepth = depth.AddComponent<Camera>();
    cameraDepth.SetFieldOfView(kArmsFieldOfView);
    cameraDepth.SetNearClipPlane(0.01f);
    cameraDepth.SetFarClipPlane(5.f);
    cameraDepth.SetClearFlags(Camera::ClearFlags::Depth);
    cameraDepth.SetDepth(0.f);
    cameraDepth.SetCullingMask(1 << kArmsLayer);
    parts.cameraDepth = &cameraDepth;
}

void BuildArms(Entity& camera, PlayerRigParts& parts) {
    Assets& assets = camera.GetEngine().GetAssets();
    const Palette p = MakePalette(assets);

    Entity& arms = camera.CreateChild("Arms");
    parts.arms = &arms;
    parts.armsAnimator = &arms.AddComponent<Animator>(records::PlayerArmsController(assets));
    // One node per layer of the animator, nested (see arms_path).
    Entity& bob = arms.CreateChild("Bob");
    Entity& kick = bob.CreateChild("Kick");
    Entity& lower = kick.CreateChild("Lower");
    Entity& lowered = lower.CreateChild("Lowered");
    Entity& pivot = lowered.CreateChild("Pivot");

    BuildInventory(pivot, parts);
    FitSpawnGun(pivot);
    Entity& weapon = *parts.weapon;

    parts.armRight = BuildArm(pivot, "Right", kRightArmRest, p, false);
    parts.armLeft = BuildArm(pivot, "Left", kLeftArmRest, p, true);

    Entity& knife = parts.armLeft[2]->GetEntity().CreateChild("Knife");
    knife.GetTransform().SetLocalPosition(Vector3(0, 0, 0.06f));
    Part(knife, "Handle", PrimitiveType::Cube, Vector3(0, 0, 0), Vector3(0.025f, 0.03f, 0.1f),
         p.gunDark);
    Part(knife, "Blade", PrimitiveType::Cube, Vector3(0, 0.005f, 0.12f),
         Vector3(0.008f, 0.035f, 0.15f), p.blade);
    parts.knife = &knife;
    knife.SetActive(false);  // the knife attack shows it

    // The hands' places on the held weapon, for the inverse kinematics: the animator's two weights
    // hand the arms to it (0 while the clips move the arms themselves).
    auto& ik = arms.AddComponent<Solvane::Frontline::CharacterKinematics>();
    ik.characterAnimator = Ref<Animator>(*parts.armsAnimator);
    const auto target = [&weapon](const Transform& hand, const char* name) {
        Entity& t = weapon.CreateChild(name);
        t.GetTransform().SetPositionAndRotation(hand.Position(), hand.Rotation());
        return Ref<Transform>(t.GetTransform());
    };
    ik.armLeftTarget = target(*parts.armLeft[2], "Left Hand Target");
    ik.armRightTarget = target(*parts.armRight[2], "Right Hand Target");
    for (int i = 0; i < 3; ++i) {
        ik.armLeftHierarchy[std::size_t(i)] = Ref<Transform>(*parts.armLeft[std::size_t(i)]);
        ik.armRightHierarchy[std::size_t(i)] = Ref<Transform>(*parts.armRight[std::size_t(i)]);
    }

    arms.AddComponent<Solvane::Frontline::CharacterAnimationEventHandler>();
    arms.SetLayerRecursively(kArmsLayer);
}

// The subscriber of action name in the player's input map: handler's member on.
template <class T>
void Subscribe(const char* name, T& component, void (T::*on)(const InputActionContext&)) {
    const Ref<T> handler(component);
    Input::Actions()
        .AddMap("Player")
        .AddAction(name, InputActionType::Button)
        .SubscribeAll(
            [handler, on](const InputActionContext& context) {
                if (handler) (handler.Get()->*on)(context);
            },
            Ref<Object>(component));
}

// The weapon lowers near a wall or on the "Lower" input, and the "Laser" input switches the
// equipped weapon's laser, which hides itself while aiming.
void WireWeaponHandling(PlayerRigParts& parts) {
    using namespace Solvane::Frontline;
    Entity& camera = parts.cameraWorld->GetEntity();
    auto& wall = camera.AddComponent<WallAvoidance>();
    wall.playerCamera = Ref<Transform>(camera.GetTransform());
    wall.distance = 0.75f;
    wall.radius = 0.12f;
    wall.layerMask = LayerMask(worlds::kPlaceableLayers);

    auto& lower = parts.root->AddComponent<LowerWeapon>();
    lower.characterAnimator = Ref<Animator>(*parts.armsAnimator);
    lower.wallAvoidance = Ref<WallAvoidance>(wall);
    lower.inventoryBehaviour = Ref<InventoryBehaviour>(*parts.inventory);
    lower.characterBehaviour = Ref<CharacterBehaviour>(*parts.character);
    parts.character->lowerWeapon = Ref<LowerWeapon>(lower);
    parts.lowerWeapon = &lower;
    Subscribe("Lower", lower, &LowerWeapon::Lower);

    auto& laser = parts.root->AddComponent<LaserToggleInput>();
    laser.animator = Ref<Animator>(*parts.armsAnimator);
    laser.inventoryBehaviour = Ref<InventoryBehaviour>(*parts.inventory);
    parts.laserToggle = &laser;
    Subscribe("Laser", laser, &LaserToggleInput::Input);
}

// What the scene sets on the character: its inventory, cameras, animator and knife.
void WireCharacter(PlayerRigParts& parts) {
    using namespace Solvane::Frontline;
    Character& c = *parts.character;
    c.inventory = Ref<InventoryBehaviour>(*parts.inventory);
    c.cameraWorld = Ref<Camera>(*parts.cameraWorld);
    c.cameraDepth = Ref<Camera>(*parts.cameraDepth);
    c.characterAnimator = Ref<Animator>(*parts.armsAnimator);
    c.knife = Ref<Entity>(*parts.knife);
    c.fieldOfView = kWorldFieldOfView;
    Assets& assets = parts.root->GetEngine().GetAssets();
    c.clipNoShot = assets.Get<AudioClip>(content::sound::names::kFireEmpty);
    c.audioClipsMelee = {assets.Get<AudioClip>(content::sound::names::kMeleeKnife)};
    c.audioClipsGrenadeThrow = {assets.Get<AudioClip>(content::sound::names::kGrenadeThrow)};
    c.grenadePrefab = *ThrownGrenadeTemplate();

    // Footsteps and the jetpack's roar, on a source of their own at the feet.
    auto& steps = parts.root->AddComponent<FootstepPlayer>();
    auto& source = parts.root->AddComponent<AudioSource>();
    source.SetLoop(true);
    source.SetPlayOnAwake(false);
    source.SetVolume(0.6f);
    steps.audioSource = Ref<AudioSource>(source);
    steps.movementBehaviour = Ref<MovementBehaviour>(*parts.movement);
    steps.movement = Ref<Movement>(*parts.movement);
    steps.characterAnimator = Ref<Animator>(*parts.armsAnimator);
    steps.audioClipWalking = assets.Get<AudioClip>(content::sound::names::kFootstepWalk);
    steps.audioClipRunning = assets.Get<AudioClip>(content::sound::names::kFootstepRun);
    steps.audioClipFlying = assets.Get<AudioClip>(content::sound::names::kJetpack);

    c.weaponIndexEquippedAtStart = kEquippedAtStart;
    WireWeaponHandling(parts);

    // Crouch input: the "Crouch" action of the player's input map, held or toggled.
    auto& crouch = parts.root->AddComponent<CrouchingInput>();
    crouch.characterBehaviour = Ref<CharacterBehaviour>(c);
    crouch.movementBehaviour = Ref<MovementBehaviour>(*parts.movement);
    Subscribe("Crouch", crouch, &CrouchingInput::Crouch);
}

// Tuning of the movement: the framework's gravities are set for a jump of jumpForce metres.
void TuneMovement(Solvane::Frontline::Movement& m) {
    m.gravity = 22.f;
    m.jumpGravity = 18.f;
    m.jumpForce = 1.6f;  // metres of a jump from flat ground: onto a locker or a low wall
    m.crouchHeight = 1.f;
    m.crouchOverlapsMask = platform::LayerMask(worlds::kPlaceableLayers);
}

}  // namespace

std::array<Quaternion, 3> ArmRotations(const ArmPose& pose) {
    const Quaternion upper = math::LookRotation(pose.elbow - pose.shoulder);
    const Quaternion fore = math::LookRotation(pose.hand - pose.elbow);
    const Quaternion hand = math::LookRotation(pose.handForward);
    return {upper, math::Inverse(upper) * fore, math::Inverse(fore) * hand};
}

PlayerRigParts BuildPlayerRig(Entity& root) {
    PlayerRigParts parts;
    parts.root = &root;
    root.SetTag("Player");
    root.SetLayer(GameLayer::player);

    CharacterController& controller = root.AddComponent<CharacterController>();
    controller.SetHeight(kPlayerHeight);
    controller.SetRadius(kPlayerRadius);
    controller.SetCenter(Vector3(0, kPlayerHeight / 2, 0));
    parts.controller = &controller;

    parts.movement = &root.AddComponent<Solvane::Frontline::Movement>();
    TuneMovement(*parts.movement);
    parts.character = &root.AddComponent<Solvane::Frontline::Character>();

    BuildCameras(root, parts);
    BuildArms(parts.cameraWorld->GetEntity(), parts);
    WireCharacter(parts);
    return parts;
}

}  // namespace content::templates
