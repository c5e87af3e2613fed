/*
 * Builds the entity of an arsenal weapon from its table entry and gathers the table itself.
 * BuildArsenalWeapon lays out the drawn nodes, hangs the animator, magazine, muzzle and
 * attachments on them, then adds the weapon component, which the later steps fill with sounds,
 * casing and picture. One list of pieces serves twice: AddPieces turns it into primitives,
 * AddShapes flattens it into the side view of the picture. Materials and templates are asked for
 * by name, so weapons that share a tone or a casing ask for the same one.
 */
#include "content/templates/ArsenalKit.h"

#include <memory>
#include <string>

#include "content/art/WeaponPictures.h"
#include "content/sound/SoundNames.h"
#include "content/templates/CasingFlight.h"
#include "content/templates/EffectLooks.h"
#include "content/templates/LookKit.h"
#include "frontline/Grip.h"
#include "frontline/ItemAnimationData.h"
#include "frontline/Laser.h"
#include "frontline/Magazine.h"
#include "frontline/Muzzle.h"
#include "frontline/Scope.h"
#include "frontline/Weapon.h"
#include "frontline/WeaponAnimationEventHandler.h"
#include "frontline/WeaponAttachmentManager.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Assets.h"
#include "platform/core/Engine.h"
#include "platform/core/Entity.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "spawn/ReturnObjectPool.h"
#include "tools/Weapon_Gary.h"

namespace content::templates::arsenal {

using namespace platform;
namespace fl = Solvane::Frontline;

namespace {

// Layer 2 ("Ignore Raycast"): shots and lasers pass through spent casings.
constexpr int kCasingLayer = 2;
// Seconds a casing lies before it hands itself back.
constexpr float kCasingLife = 2.5f;
// The flash light of a shot, seconds.
constexpr float kFlashLightSeconds = 0.06f;

// Accent and Glow read the weapon's model and the other tones are fixed, which is why only those
// two need a material per weapon. The switch has no default, so a new Tone without a case here
// comes out white.
Color ToneColor(Tone tone, const WeaponModel& model) {
    switch (tone) {
        case Tone::Dark:
            return Color(0.16f, 0.17f, 0.19f);
        case Tone::Mid:
            return Color(0.36f, 0.37f, 0.4f);
        case Tone::Light:
            return Color(0.7f, 0.71f, 0.74f);
        case Tone::Wood:
            return Color(0.52f, 0.32f, 0.18f);
        case Tone::Polymer:
            return Color(0.27f, 0.25f, 0.21f);
        case Tone::Accent:
            return model.accent;
        case Tone::Glow:
            return model.glow;
        case Tone::Brass:
            return Color(0.85f, 0.66f, 0.3f);
        case Tone::Lens:
            return Color(0.25f, 0.5f, 0.6f);
    }
    return Color::White();
}

// The shared tones are one material each; the accent and the glow are the weapon's own.
std::shared_ptr<Material> ToneMaterial(Assets& assets, Tone tone, const WeaponSpec& spec) {
    const Color color = ToneColor(tone, spec.model);
    // The material's name must tell apart whatever its colour depends on: accent and glow carry
    // the slug, since two weapons may differ there, while the other tones leave it out.
    switch (tone) {
        case Tone::Accent:
            return SharedGlow(assets, std::string("arsenal/") + spec.slug + "/accent", color);
        case Tone::Glow:
            return SharedGlow(assets, std::string("arsenal/") + spec.slug + "/glow", color, color);
        case Tone::Lens:
            return SharedGlow(assets, "arsenal/lens", color, Color(0.1f, 0.2f, 0.25f));
        default:
            // The number is the enumerator's place in Tone, so Wood asks for "arsenal/tone 3".
            // Reordering Tone renumbers these names.
            return SharedGlow(assets, "arsenal/tone " + std::to_string(int(tone)), color);
    }
}

// Each piece becomes a child of node in list order, numbered from 0 again at every call, so a
// second call on the same node would repeat the names. An empty list adds nothing, which leaves
// the shell node bare on a weapon without a shell model.
void AddPieces(Entity& node, const Pieces& pieces, const WeaponSpec& spec) {
    Assets& assets = node.GetEngine().GetAssets();
    int n = 0;
    for (const Piece& p : pieces) {
        Entity& e = node.CreateChild("Part " + std::to_string(n++));
        e.GetTransform().SetLocalPosition(p.position);
        e.GetTransform().SetLocalEulerAngles(p.euler);
        // The size is used directly as the scale. A cylinder mesh is 2 tall at scale 1, so its y
        // here is half the height, which Tube and Disc already allow for.
        e.GetTransform().SetLocalScale(p.size);
        e.AddComponent<MeshRenderer>(Mesh::Primitive(p.type), ToneMaterial(assets, p.tone, spec));
    }
}

// The position is local to parent, so pieces added under the returned node are given relative to
// at.
Entity& Node(Entity& parent, const char* name, Vector3 at) {
    Entity& e = parent.CreateChild(name);
    e.GetTransform().SetLocalPosition(at);
    return e;
}

// The side view of pieces placed at offset, for the picture.
void AddShapes(std::vector<art::PictureShape>& out, const Pieces& pieces, Vector3 offset,
               const WeaponModel& model) {
    for (const Piece& p : pieces) {
        art::PictureShape s;
        const Vector3 at = p.position + offset;
        // Looking along x drops that coordinate: z runs across the picture and y up it. Parts on
        // the left and right sides of the weapon fall on the same spot.
        s.center = Vector2(at.z, at.y);
        s.color = ToneColor(p.tone, model);
        switch (p.type) {
            case PrimitiveType::Sphere:
                s.kind = art::PictureShape::Kind::Round;
                s.size = Vector2(p.size.z, p.size.y);
                break;
            // A cylinder keeps the kind a new PictureShape starts with, as a box does. Doubling
            // size.y restores the full length: the scope's main tube, 0.16 long with radius 0.018,
            // has size (0.036, 0.08, 0.036) and is drawn 0.16 by 0.036.
            case PrimitiveType::Cylinder:
                // Laid along z (turned 90 about x) it shows its length; standing, its height.
                s.size = std::abs(p.euler.x) > 45.f ? Vector2(p.size.y * 2, p.size.x)
                                                    : Vector2(p.size.x, p.size.y * 2);
                break;
            default:
                s.size = Vector2(p.size.z, p.size.y);
                // A turn about x lies in the plane of the picture, so it survives as the shape's
                // angle. Turns about y or z are not carried over.
                s.angle = p.euler.x;
                break;
        }
        out.push_back(s);
    }
}

// ---- Attachments ----------------------------------------------------------------------------

// The scope component of node with its aim tuning; with hidden, the lens material it swaps
// in while the player does not aim.
fl::Scope& AddScope(Entity& node, Vector3 offset, float sensitivity, float spread, float fov,
                    float fovWeapon, std::shared_ptr<Material> hidden = nullptr) {
    auto& scope = node.AddComponent<fl::Scope>();
    scope.offsetAimingLocation = offset;
    scope.multiplierMouseSensitivity = sensitivity;
    scope.multiplierSpread = spread;
    scope.fieldOfViewMultiplierAim = fov;
    scope.fieldOfViewMultiplierAimWeapon = fovWeapon;
    // The index is chosen from hidden before the next line moves it away. The other way round
    // hidden would already be null here and a sight with a lens would get -1 too.
    scope.materialIndex = hidden ? 0 : -1;
    scope.materialHidden = std::move(hidden);
    return scope;
}

// The lens of a sight: the first renderer below it, the material its scope swaps.
void Lens(Entity& body, PrimitiveType type, Vector3 position, Vector3 euler, Vector3 size,
          const WeaponSpec& spec) {
    // Call this before AddPieces on the same body: children are made in order, and the scope needs
    // the lens, not a piece of the housing, to be the first renderer.
    Entity& lens = body.CreateChild("Lens");
    lens.GetTransform().SetLocalPosition(position);
    lens.GetTransform().SetLocalEulerAngles(euler);
    lens.GetTransform().SetLocalScale(size);
    lens.AddComponent<MeshRenderer>(Mesh::Primitive(type),
                                    ToneMaterial(body.GetEngine().GetAssets(), Tone::Lens, spec));
}

// The node stays at the weapon's origin, since these pieces are given in model space. Aiming
// spread is double the spec's, 0.1 becoming 0.2, while sensitivity and field of view are fixed:
// changing fieldOfViewAim or aimSensitivity in a spec is felt only through MagnifiedScope.
fl::Scope& BuiltInSights(Entity& weapon, const WeaponSpec& spec) {
    Entity& sights = weapon.CreateChild("Sights");
    AddPieces(sights, spec.model.sights, spec);
    // Open sights: no lens to swap.
    return AddScope(sights, spec.aimOffset, 0.9f, spec.aimSpread * 2.f, 0.95f, 0.85f);
}

// The tube of a magnified scope and its rings, on the rail.
Pieces ScopeTube() {
    // Positions are relative to the rail point. The main tube runs from z -0.09 to 0.07, the front
    // bell goes on to 0.12, and the eyepiece overlaps the rear end, from -0.13 to -0.085.
    // AddPicture draws this same list, so the picture follows a change made here.
    return {Tube(0, 0.035f, -0.09f, 0.16f, 0.018f, Tone::Dark),
            Tube(0, 0.035f, 0.07f, 0.05f, 0.023f, Tone::Dark),
            Tube(0, 0.035f, -0.13f, 0.045f, 0.021f, Tone::Dark),
            Box(Vector3(0, 0.01f, -0.04f), Vector3(0.02f, 0.025f, 0.02f), Tone::Mid),
            Box(Vector3(0, 0.01f, 0.04f), Vector3(0.02f, 0.025f, 0.02f), Tone::Mid),
            Disc(Vector3(0, 0.06f, -0.01f), 0.008f, 0.016f, Tone::Accent)};
}

// A scope tube with its lens in front: the lens is the scope's own renderer, dark while the
// player does not look through it and lit with the reticle's glow while aiming.
fl::Scope& MagnifiedScope(Entity& weapon, const WeaponSpec& spec) {
    Assets& assets = weapon.GetEngine().GetAssets();
    Entity& body = Node(weapon, "Scope", spec.model.railAt);
    // At z 0.12 the disc closes the far end of the front bell, and its radius of 0.02 fits inside
    // the bell's 0.023. Moving the bell in ScopeTube means moving the lens too.
    Lens(body, PrimitiveType::Cylinder, Vector3(0, 0.035f, 0.12f), Vector3(90, 0, 0),
         Vector3(0.04f, 0.004f, 0.04f), spec);
    AddPieces(body, ScopeTube(), spec);
    // Of the sights built here, only this one takes all its aim values from the spec unchanged.
    return AddScope(body, spec.aimOffset, spec.aimSensitivity, spec.aimSpread, spec.fieldOfViewAim,
                    spec.fieldOfViewAimWeapon,
                    SharedGlow(assets, "arsenal/lens hidden", Color(0.05f, 0.06f, 0.07f)));
}

// A glass window framed by two posts and a bar across the top, standing on a low base at the rail
// point. The window is the lens, so it is made before the frame.
fl::Scope& RedDot(Entity& weapon, const WeaponSpec& spec) {
    Assets& assets = weapon.GetEngine().GetAssets();
    Entity& body = Node(weapon, "Red Dot", spec.model.railAt);
    Lens(body, PrimitiveType::Cube, Vector3(0, 0.03f, 0.02f), Vector3(0),
         Vector3(0.03f, 0.03f, 0.003f), spec);
    AddPieces(body,
              {Box(Vector3(0, 0.008f, 0), Vector3(0.03f, 0.016f, 0.06f), Tone::Dark),
               Box(Vector3(0.017f, 0.03f, 0.02f), Vector3(0.004f, 0.035f, 0.012f), Tone::Dark),
               Box(Vector3(-0.017f, 0.03f, 0.02f), Vector3(0.004f, 0.035f, 0.012f), Tone::Dark),
               Box(Vector3(0, 0.049f, 0.02f), Vector3(0.038f, 0.004f, 0.012f), Tone::Dark)},
              spec);
    // The aim offset is 1 cm lower than the spec's, so (0, 0, 0) becomes (0, -0.01, 0). The spread
    // is the spec's own, half that of the built-in sights; sensitivity and field of view are
    // fixed.
    return AddScope(body, spec.aimOffset + Vector3(0, -0.01f, 0), 0.85f, spec.aimSpread, 0.85f,
                    0.75f, SharedGlow(assets, "arsenal/red dot off", Color(0.15f, 0.2f, 0.22f)));
}

// The module's tip takes the weapon's glow, but the beam is the same red on each weapon and so can
// use one shared material.
fl::Laser& LaserModule(Entity& weapon, const WeaponSpec& spec) {
    Assets& assets = weapon.GetEngine().GetAssets();
    Entity& node = Node(weapon, "Laser", spec.model.laserAt);
    AddPieces(node,
              {Box(Vector3(0, 0, 0), Vector3(0.025f, 0.022f, 0.06f), Tone::Dark),
               Tube(0, 0, 0.03f, 0.008f, 0.007f, Tone::Glow)},
              spec);
    Entity& beamParent = Node(node, "Beam Parent", Vector3(0, 0, 0.035f));
    // The beam is 0.2 long and centred 0.1 ahead of its parent, so it starts exactly at the
    // parent's origin: 0.1 - 0.2 / 2 = 0. Changing the length means changing this offset to half
    // of it, or the beam no longer starts at the module.
    Entity& beam = Node(beamParent, "Beam", Vector3(0, 0, 0.1f));
    beam.GetTransform().SetLocalScale(Vector3(0.0015f, 0.0015f, 0.2f));
    beam.AddComponent<MeshRenderer>(
        Mesh::Primitive(PrimitiveType::Cube),
        SharedGlow(assets, "arsenal/laser beam", Color(1, 0.15f, 0.1f), Color(1, 0.1f, 0.05f)));
    auto& laser = node.AddComponent<fl::Laser>();
    // The component sits on the module but refers to the beam itself, not to Beam Parent.
    laser.laserTransform = Ref<Transform>(beam.GetTransform());
    laser.toggleClip = assets.Get<AudioClip>(std::string(sound::names::kLaserToggle) + "_1");
    return laser;
}

// Both grips are built at the same point and would overlap if shown together; they are
// alternatives for the attachment manager. The order returned is their index in gripArray:
// vertical 0, angled 1.
std::vector<Ref<fl::GripBehaviour>> Grips(Entity& weapon, const WeaponSpec& spec) {
    const Vector3 at = spec.model.gripAt;
    Entity& vertical = Node(weapon, "Vertical Grip", at);
    AddPieces(vertical,
              {Box(Vector3(0, -0.005f, 0), Vector3(0.03f, 0.012f, 0.05f), Tone::Dark),
               Disc(Vector3(0, -0.045f, 0), 0.014f, 0.075f, Tone::Polymer)},
              spec);
    Entity& angled = Node(weapon, "Angled Grip", at);
    AddPieces(angled,
              {Box(Vector3(0, -0.005f, 0), Vector3(0.03f, 0.012f, 0.07f), Tone::Dark),
               Box(Vector3(0, -0.025f, -0.01f), Vector3(0.028f, 0.035f, 0.05f), Tone::Polymer,
                   Vector3(-35, 0, 0))},
              spec);
    return {Ref<fl::GripBehaviour>(vertical.AddComponent<fl::Grip>()),
            Ref<fl::GripBehaviour>(angled.AddComponent<fl::Grip>())};
}

// ---- Muzzle and casings ---------------------------------------------------------------------

// The flash of the muzzle (its flame and its light) in the weapon's glow: fire for firearms,
// the tool's own colour for tool guns. The muzzle fires both itself at each shot.
Template FlashParticles(const WeaponSpec& spec) {
    // The lambda keeps copies of the tint and size instead of a reference to spec, so the template
    // does not depend on how long the spec lives.
    const Color tint = spec.model.glow;
    const float size = spec.flash;
    return Template(std::string("arsenal/") + spec.slug + "/flash", [tint, size](Entity& root) {
        MuzzleFlashParticlesLook(root, tint, size, false);
    });
}

Template FlashLight(const WeaponSpec& spec) {
    const Color tint = spec.model.glow;
    const float size = spec.flash;
    return Template(std::string("arsenal/") + spec.slug + "/flash light",
                    [tint, size](Entity& root) {
                        // Both scaled values grow with the flash size: a flash of 0.6 gives 1.5
                        // and 2.4. The duration is the same constant the muzzle gets in
                        // BuildArsenalWeapon, which keeps the two in step.
                        FlashLightLook(root, tint, 2.5f * size, 4.f * size, kFlashLightSeconds);
                    });
}

// Casing::None has no look of its own and would fall through to the rifle's brass, so the caller
// must rule it out first.
Template CasingTemplate(Casing casing) {
    struct Look {
        Vector3 size;
        Color color;
        float mass;
    };
    const Look look =
        casing == Casing::Shell    ? Look{{0.018f, 0.03f, 0.018f}, {0.75f, 0.12f, 0.1f}, 0.03f}
        : casing == Casing::Pistol ? Look{{0.01f, 0.01f, 0.01f}, {0.85f, 0.66f, 0.3f}, 0.008f}
                                   : Look{{0.009f, 0.022f, 0.009f}, {0.85f, 0.66f, 0.3f}, 0.012f};
    // The name depends on the casing alone, so weapons with rifle casings all ask for
    // "arsenal/casing 2". Nothing that differs between weapons may go into the template.
    const std::string name = "arsenal/casing " + std::to_string(int(casing));
    return Template(name, [look, name](Entity& root) {
        root.SetLayer(kCasingLayer);
        Assets& assets = root.GetEngine().GetAssets();
        Entity& model = root.CreateChild("Model");
        model.SetLayer(kCasingLayer);
        // The turn about z lays the upright cylinder along x, across the barrel. Only the model
        // child is turned and scaled; the root keeps a plain pose for the physics.
        model.GetTransform().SetLocalEulerAngles(Vector3(0, 0, 90));
        model.GetTransform().SetLocalScale(look.size);
        model.AddComponent<MeshRenderer>(Mesh::Primitive(PrimitiveType::Cylinder),
                                         SharedGlow(assets, name, look.color));
        auto& collider = root.AddComponent<BoxCollider>();
        // The collider belongs to the unturned root, so the cylinder's length goes into x by hand.
        // A rifle casing of size (0.009, 0.022, 0.009) gets a box of 0.044 by 0.009 by 0.009.
        collider.SetSize(Vector3(look.size.y * 2, look.size.x, look.size.z));
        auto& body = root.AddComponent<Rigidbody>();
        body.SetMass(look.mass);
        root.AddComponent<CasingFlight>();
        root.AddComponent<ReturnObjectPool>().timeDelay = kCasingLife;
    });
}

// ---- The weapon -----------------------------------------------------------------------------

std::shared_ptr<fl::ItemOffsets> Offsets(const WeaponSpec& spec) {
    // The aiming place comes from the same aimOffset the scopes use; the running and crouching
    // poses are alike for every weapon. Each call makes a new object, so tuning one weapon leaves
    // the others alone.
    auto offsets = std::make_shared<fl::ItemOffsets>();
    offsets->aimingLocation = spec.aimOffset;
    offsets->runningLocation = Vector3(0.02f, -0.03f, -0.04f);
    offsets->runningRotation = Vector3(10, -25, 10);
    offsets->crouchingLocation = Vector3(-0.01f, -0.01f, 0);
    return offsets;
}

void AddAnimationData(Entity& weapon, const WeaponSpec& spec) {
    auto& data = weapon.AddComponent<fl::ItemAnimationData>();
    data.itemOffsets = Offsets(spec);
    auto lower = std::make_shared<fl::LowerData>();
    lower->locationOffset = Vector3(0.02f, -0.08f, -0.04f);
    lower->rotationOffset = Vector3(28, -18, 8);
    data.lowerData = lower;
    // Leaning and the two recoils get objects with their default values, separate for each weapon,
    // rather than values from the spec.
    data.leaningData = std::make_shared<fl::LeaningData>();
    data.cameraRecoilData = std::make_shared<fl::RecoilData>();
    data.weaponRecoilData = std::make_shared<fl::RecoilData>();
}

// The spawn gun needs its own component, which is still handled as a fl::Weapon, so the tuning
// below applies to both. Tool guns take the ordinary weapon and differ by their spec, such as the
// bullet state. Sockets, casing, sounds and picture are filled in later by BuildArsenalWeapon.
fl::Weapon& AddWeapon(Entity& weapon, const WeaponSpec& spec) {
    fl::Weapon& w = spec.kind == Kind::SpawnGun ? weapon.AddComponent<Weapon_Gary>()
                                                : weapon.AddComponent<fl::Weapon>();
    w.weaponName = spec.name;
    w.state_Bullet = spec.bullet;
    w.isAds = spec.isAds;
    w.automatic = spec.automatic;
    w.boltAction = spec.boltAction;
    w.shotCount = spec.shotCount;
    w.spread = spec.spread;
    w.projectileImpulse = spec.projectileImpulse;
    w.roundsPerMinutes = spec.roundsPerMinutes;
    w.cycledReload = spec.cycledReload;
    w.canReloadWhenFull = spec.canReloadWhenFull;
    w.automaticReloadOnEmpty = spec.automaticReloadOnEmpty;
    w.automaticReloadOnEmptyDelay = spec.automaticReloadOnEmptyDelay;
    w.canReloadAimed = spec.canReloadAimed;
    w.dameAttack = spec.dameAttack;
    w.multiplierMovementSpeed = spec.movement;
    return w;
}

void AddSounds(fl::Weapon& w, fl::Muzzle& muzzle, const WeaponSpec& spec) {
    Assets& assets = w.GetEngine().GetAssets();
    const sound::WeaponClips clips = sound::WeaponSounds(assets, spec.slug, spec.voice);
    // The shot's clip belongs to the muzzle and the rest to the weapon, so both components must
    // exist before this runs.
    muzzle.audioClipFire = clips.fire;
    w.audioClipHolster = clips.holster;
    w.audioClipUnholster = clips.unholster;
    w.audioClipReload = clips.reload;
    w.audioClipReloadEmpty = clips.reloadEmpty;
    w.audioClipReloadOpen = clips.reloadOpen;
    w.audioClipReloadInsert = clips.reloadInsert;
    w.audioClipReloadClose = clips.reloadClose;
    w.audioClipFireEmpty = clips.fireEmpty;
    w.audioClipBoltAction = clips.bolt;
}

// Body, slide and sights are in model space and need no offset, while magazine and scope are
// shifted to their nodes. A scope piece at (0, 0.06, -0.01) on a rail at (0, 0.07, 0) is centred
// at (-0.01, 0.13) in the picture. Shell, laser and grips are left out.
void AddPicture(fl::Weapon& w, const WeaponSpec& spec) {
    const WeaponModel& m = spec.model;
    std::vector<art::PictureShape> shapes;
    AddShapes(shapes, m.body, Vector3(0), m);
    AddShapes(shapes, m.slide, Vector3(0), m);
    AddShapes(shapes, m.magazine, m.magazineAt, m);
    AddShapes(shapes, m.sights, Vector3(0), m);
    if (m.scope) AddShapes(shapes, ScopeTube(), m.railAt, m);  // always on, unlike a red dot
    w.spriteBody = art::WeaponPicture(w.GetEngine().GetAssets(), spec.slug, shapes);
}

}  // namespace

fl::Weapon& BuildArsenalWeapon(Entity& holder, const WeaponSpec& spec) {
    Assets& assets = holder.GetEngine().GetAssets();
    const WeaponModel& m = spec.model;
    Entity& weapon = holder.CreateChild(spec.name);
    AddPieces(weapon, m.body, spec);
    // The moving nodes are named by the constants that come with the animator records, not by
    // literals, so that names and animation paths cannot drift apart.
    AddPieces(Node(weapon, records::weapon_path::kSlide, Vector3(0)), m.slide, spec);
    Entity& magazineNode = Node(weapon, records::weapon_path::kMagazine, m.magazineAt);
    AddPieces(magazineNode, m.magazine, spec);
    // The round of a cycled reload (an empty node on the others: every weapon animator has
    // the cycled states), shown only while it goes in.
    Entity& shell = Node(weapon, records::weapon_path::kShell, m.shellAt);
    // Scale 0 hides the round along with the pieces below it, while the node itself stays in place
    // for the animator.
    shell.GetTransform().SetLocalScale(Vector3(0));
    AddPieces(shell, m.shell, spec);
    Entity& muzzleNode = Node(weapon, "Muzzle", m.muzzle);
    Entity& ejection = Node(weapon, "Ejection", m.ejection);

    // A copy, because spec is const and the rest places come from the model. They overwrite
    // whatever spec.motion holds, so the animated magazine and shell rest where their nodes were
    // placed above.
    records::WeaponMotion motion = spec.motion;
    motion.magazineRest = m.magazineAt;
    motion.shellRest = m.shellAt;
    weapon.AddComponent<Animator>(records::WeaponAnimator(assets, spec.name, motion));

    auto& magazine = magazineNode.AddComponent<fl::Magazine>();
    magazine.ammunitionTotal = spec.rounds;
    auto& muzzle = muzzleNode.AddComponent<fl::Muzzle>();
    muzzle.socket = Ref<Transform>(muzzleNode.GetTransform());
    muzzle.prefabFlashParticles = FlashParticles(spec);
    // The count is cut down to a whole number before 3 is added: a flash of 1 gives 8 particles,
    // 0.7 gives 3 + 3 = 6. The spawn gun asks for none but still has its flash light.
    muzzle.flashParticlesCount = spec.kind == Kind::SpawnGun ? 0 : int(5 * spec.flash) + 3;
    muzzle.prefabFlashLight = FlashLight(spec);
    muzzle.flashLightDuration = kFlashLightSeconds;
    muzzle.flashLightOffset = Vector3(0, 0, 0.05f);

    auto& attachments = weapon.AddComponent<fl::WeaponAttachmentManager>();
    // The built-in sights are made for every weapon, even one with a scope, and serve as the
    // default outside scopeArray.
    attachments.scopeDefaultBehaviour = Ref<fl::ScopeBehaviour>(BuiltInSights(weapon, spec));
    // A magnified scope rules out the red dot: with both flags set only the scope is built, and
    // index 0 selects it without a draw.
    if (m.scope) {
        attachments.scopeArray = {Ref<fl::Scope>(MagnifiedScope(weapon, spec))};
        attachments.scopeIndex = 0;
    } else if (m.redDot) {
        // A draw from [-1, 1): the built-in sights or the red dot.
        attachments.scopeArray = {Ref<fl::Scope>(RedDot(weapon, spec))};
        attachments.scopeIndexRandom = true;
    }
    attachments.magazineArray = {Ref<fl::Magazine>(magazine)};
    attachments.muzzleArray = {Ref<fl::Muzzle>(muzzle)};
    // A weapon without the flag gets no laser node at all, and its array stays as the manager
    // created it. The same goes for the grips.
    if (m.laser) attachments.laserArray = {Ref<fl::LaserBehaviour>(LaserModule(weapon, spec))};
    if (m.grips) attachments.gripArray = Grips(weapon, spec);

    fl::Weapon& w = AddWeapon(weapon, spec);
    w.controller = nullptr;  // the rig gives every weapon the arms' controller
    w.socketEjection = Ref<Transform>(ejection.GetTransform());
    // Without a casing the template is left unset.
    if (spec.casing != Casing::None) w.prefabCasing = CasingTemplate(spec.casing);
    AddSounds(w, muzzle, spec);
    AddPicture(w, spec);
    AddAnimationData(weapon, spec);
    weapon.AddComponent<fl::WeaponAnimationEventHandler>();
    return w;
}

// Position in this vector is the inventory index, so the order of the calls matters: one spawn
// gun, then the firearms, then the tool guns. Adding or removing a firearm shifts everything after
// it and needs kFirearms and kFirstToolGun changed to match.
std::vector<WeaponSpec> Arsenal() {
    std::vector<WeaponSpec> all;
    // 19 + 9 = 28 entries, which spares the vector from moving the large specs as it grows.
    all.reserve(kFirstToolGun + kToolGuns);
    all.push_back(SpawnGun());
    AddHandguns(all);
    AddLongGuns(all);
    AddHeavyWeapons(all);
    AddToolGuns(all);
    return all;
}

}  // namespace content::templates::arsenal

namespace content::templates::arsenal {

int ArsenalIndex(std::string_view name) {
    // The table is built once, at the first call, and kept for later lookups. Names are compared
    // by their text, case included, and the first match wins.
    static const std::vector<WeaponSpec> all = Arsenal();
    for (std::size_t i = 0; i < all.size(); ++i)
        if (name == all[i].name) return int(i);
    return -1;
}

}  // namespace content::templates::arsenal
