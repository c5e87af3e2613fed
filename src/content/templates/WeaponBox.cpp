/*
 * Builds a weapon crate with a trigger, two floor pads, and a picture with a marker floating above
 * it. Switch_Gun_Box goes on the root and holds Refs to the picture, the marker and both pads, so
 * it can change them without searching the tree. The picture gets no sprite while building;
 * FitPicture waits for one and rescales when a different one appears, which gives pictures of
 * different sizes the same width.
 */
#include "content/templates/WeaponBox.h"

#include <memory>

#include "content/templates/LookKit.h"
#include "content/ui/UiArt.h"
#include "platform/core/Entity.h"
#include "platform/core/Scene.h"
#include "platform/core/Texture.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "tools/Switch_Gun_Box.h"
#include "tools/WeaponSpriteRotation.h"

namespace content::templates {

using namespace platform;

namespace {
constexpr Vector3 kCrate{0.9f, 0.55f, 0.6f};  // the crate's size, metres
constexpr float kTriggerSize = 1.4f;          // edge of the trigger round the crate, metres
constexpr float kPictureHeight = 1.35f;       // the picture's centre above the floor, metres
constexpr float kMarkerHeight = 0.55f;        // the video marker above the picture, metres
constexpr float kMarkerSize = 0.4f;           // metres
constexpr float kPadRadius = 0.8f;            // metres

// A pad's paint glows at six tenths of its colour.
std::shared_ptr<Material> PadGlow(const char* name, Color color) {
    return Glow(name, color, Color(color.r * 0.6f, color.g * 0.6f, color.b * 0.6f, 1));
}

Entity& Part(Entity& parent, const char* name, PrimitiveType shape, Vector3 at, Vector3 scale,
             std::shared_ptr<Material> material) {
    Entity& e = parent.CreateChild(name);
    e.GetTransform().SetLocalPosition(at);
    e.GetTransform().SetLocalScale(scale);
    e.AddComponent<MeshRenderer>(Mesh::Primitive(shape), std::move(material));
    return e;
}
}  // namespace

// Runs after the frame's Update calls, so a sprite set in one of them is fitted before it is
// drawn. Sprites are told apart by address: changing the contents of the current one does not
// cause a new fit.
void FitPicture::LateUpdate() {
    if (!picture || !picture->sprite || picture->sprite.get() == fitted_) return;
    // Noted before the size check, so a sprite without a usable size is looked at once and the
    // scale stays as it was.
    fitted_ = picture->sprite.get();
    const Sprite& s = *picture->sprite;
    if (s.pixelsPerUnit <= 0 || s.NativeSize().x <= 0) return;
    // A sprite 200 pixels wide at 100 pixels per unit is 2 units wide; for a width of 1 the scale
    // is 1 * 100 / 200 = 0.5. All axes get the same factor, which keeps the proportions.
    GetTransform().SetLocalScale(Vector3(width * s.pixelsPerUnit / s.NativeSize().x));
}

Switch_Gun_Box& BuildWeaponBox(Scene& scene, const std::string& name, Vector3 spot,
                               Transform* player) {
    const auto steel = std::make_shared<Material>("Weapon Box", Color(0.3f, 0.34f, 0.4f));
    const auto trim = std::make_shared<Material>("Weapon Box Trim", Color(0.9f, 0.9f, 0.86f));
    const auto free = PadGlow("Weapon Box Free", Color(0.22f, 0.85f, 0.4f));
    const auto paid = PadGlow("Weapon Box Ad", Color(1.f, 0.6f, 0.14f));

    Entity& box = scene.CreateEntity(name);
    box.GetTransform().SetPosition(spot);
    auto& trigger = box.AddComponent<BoxCollider>();
    trigger.SetSize(Vector3(kTriggerSize));
    // Lifted by half its edge so it stands on the floor, from 0 to 1.4 m. It reaches 0.25 m past
    // the crate at the sides and 0.4 m at front and back.
    trigger.SetCenter(Vector3(0, kTriggerSize / 2, 0));
    trigger.SetIsTrigger(true);

    Part(box, "Crate", PrimitiveType::Cube, Vector3(0, kCrate.y / 2 + 0.05f, 0), kCrate, steel);
    // The crate spans 0.05 to 0.6 m in height and the lid 0.59 to 0.65, so they overlap by a
    // centimetre and no gap shows.
    Part(box, "Lid", PrimitiveType::Cube, Vector3(0, kCrate.y + 0.07f, 0),
         Vector3(kCrate.x + 0.06f, 0.06f, kCrate.z + 0.06f), trim);
    // One centimetre proud of the crate on each side; flush faces would flicker.
    Part(box, "Band", PrimitiveType::Cube, Vector3(0, kCrate.y / 2 + 0.05f, 0),
         Vector3(kCrate.x + 0.02f, 0.1f, kCrate.z + 0.02f), trim);
    // Both pads have the same place and size and differ in paint. Neither is switched off here;
    // Switch_Gun_Box receives both.
    Entity& freePortal = Part(box, "Free Portal", PrimitiveType::Cylinder, Vector3(0, 0.02f, 0),
                              Vector3(kPadRadius * 2, 0.02f, kPadRadius * 2), free);
    Entity& adsPortal = Part(box, "Ads Portal", PrimitiveType::Cylinder, Vector3(0, 0.02f, 0),
                             Vector3(kPadRadius * 2, 0.02f, kPadRadius * 2), paid);

    // The picture and the marker over it turn together to the player's heading.
    Entity& turn = box.CreateChild("Weapon Picture");
    turn.GetTransform().SetLocalPosition(Vector3(0, kPictureHeight, 0));
    auto& rotation = turn.AddComponent<WeaponSpriteRotation>();
    // A null player is allowed: the Ref then stays empty until someone sets it.
    if (player) rotation.player = Ref<Transform>(*player);
    // A child of the turning entity, so the scale FitPicture sets here does not reach the marker
    // beside it.
    Entity& picture = turn.CreateChild("Icon Gun");
    auto& icon = picture.AddComponent<SpriteRenderer>();
    auto& fit = picture.AddComponent<FitPicture>();
    fit.picture = Ref<SpriteRenderer>(icon);

    Entity& marker = turn.CreateChild("Ads Marker");
    marker.GetTransform().SetLocalPosition(Vector3(0, kMarkerHeight, 0));
    auto& video = marker.AddComponent<SpriteRenderer>(ui::IconSprite(ui::Icon::Video));
    video.color = Color(1.f, 0.6f, 0.14f);
    // The same formula as in FitPicture, used once because this icon is known now. It needs a
    // sprite with a width above zero.
    marker.GetTransform().SetLocalScale(
        Vector3(kMarkerSize * video.sprite->pixelsPerUnit / video.sprite->NativeSize().x));

    auto& gunBox = box.AddComponent<Switch_Gun_Box>();
    gunBox.iconGun = Ref<SpriteRenderer>(icon);
    gunBox.spriteRenderer = Ref<SpriteRenderer>(video);
    gunBox.adsPortal = Ref<Entity>(adsPortal);
    gunBox.freePortal = Ref<Entity>(freePortal);
    return gunBox;
}

}  // namespace content::templates
