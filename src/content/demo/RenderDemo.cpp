// "demo/render": one of every renderer and UI element. A lit cube sits in the middle of the view
// (the button below cycles its colour), with a sphere the joystick moves, a textured floor, a
// sprite, a line, a particle fountain, point and spot lights, fog, a partly filled bar, a radial
// timer, and labels with an inline sprite.
#include <cmath>
#include <memory>
#include <string>

#include "content/demo/DemoScenes.h"
#include "platform/core/Assets.h"
#include "platform/core/Engine.h"
#include "platform/core/Entity.h"
#include "platform/core/Scene.h"
#include "platform/core/Texture.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/input/joystick/FixedJoystick.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace content {

using namespace platform;

namespace {

// Colours the cube cycles through when the button is clicked; the first is what it starts with.
const Color kCubeColors[] = {{1.f, 0.45f, 0.1f, 1}, {0.15f, 0.45f, 1.f, 1}, {0.2f, 0.85f, 0.3f, 1}};

// Rotates its entity at a fixed rate. Multiplying by the frame's delta keeps the speed the same at
// any frame rate. The cube keeps the default of 40 degrees per second about y, while the star
// sprite sets 60 about z so that it turns within its own plane.
class Spinner : public Component {
  public:
    Vector3 degreesPerSecond{0, 40, 0};
    void Update() override { GetTransform().Rotate(degreesPerSecond * Time::DeltaTime()); }
};

// Refills an image over and over. The remainder of game time divided by the period gives the
// position within the current turn, so at 9 s with a period of 4 the remainder is 1 and the fill
// is 0.25.
class RadialTimer : public Component {
  public:
    // Not owned. BuildUi points it at the Image on the same entity; while it is null, Update does
    // nothing.
    Image* image = nullptr;
    // Seconds for one full turn; it must stay above zero because Update divides by it.
    float period = 4.f;
    void Update() override {
        if (image) image->SetFillAmount(std::fmod(float(Time::GameTime()), period) / period);
    }
};

// Moves the target on the xz plane by the on-screen joystick (or, on the desktop, the
// keyboard and game-controller axes the joystick follows while no finger holds it).
class StickMover : public Component {
  public:
    Ref<Joystick> stick;
    // Not owned. BuildUi sets it to the sphere's transform, which belongs to the same scene as
    // this component.
    Transform* target = nullptr;
    float speed = 2.f;

    void Update() override {
        Joystick* j = stick.Get();
        if (!target || !j) return;
        const Vector2 axes = j->Direction();
        // The stick's y axis becomes world z, so pushing up moves the sphere away from the camera,
        // which looks towards positive z. A direction of length 1 gives 2 units per second.
        Vector3 p = target->Position() + Vector3(axes.x, 0, axes.y) * speed * Time::DeltaTime();
        // The new position is limited before it is written, one axis at a time, so a sphere held
        // against one edge can still slide along it.
        p.x = math::Clamp(p.x, -4.f, 4.f);
        p.z = math::Clamp(p.z, -3.f, 4.f);
        target->SetPosition(p);
    }
};

// Builds a 64 by 64 texture of 8-pixel squares, eight to a side.
std::shared_ptr<Texture> Checker(const std::string& name) {
    auto t = std::make_shared<Texture>(name, 64, 64);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            t->SetPixel(
                x, y,
                ((x / 8 + y / 8) % 2) ? Color(0.85f, 0.85f, 0.8f) : Color(0.35f, 0.4f, 0.45f));
    // Nearest filtering keeps the borders between squares sharp when the floor is seen close up.
    t->filter = Texture::Filter::Nearest;
    return t;
}

// Draws a round gradient from inner at the centre to outer at the rim. Pixels beyond the rim keep
// the clear colour the texture was created with.
std::shared_ptr<Texture> Disc(const std::string& name, int size, Color inner, Color outer) {
    auto t = std::make_shared<Texture>(name, size, size, Color::Clear());
    const float r = float(size) * 0.5f;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // Distance from the pixel's centre to the texture's centre, as a fraction of the
            // radius; the 0.5 moves from the pixel's corner to its middle.
            float d = std::hypot(float(x) + 0.5f - r, float(y) + 0.5f - r) / r;
            if (d <= 1.f) {
                Color c = math::Lerp(inner, outer, d);
                // Softens the rim. The product is the distance to the rim in pixels, so only the
                // outermost pixel fades: at size 128, d = 0.5 gives 32, clamped to 1, while half a
                // pixel from the rim gives 0.5.
                c.a *= math::Clamp01((1.f - d) * float(size) * 0.5f);
                t->SetPixel(x, y, c);
            }
        }
    return t;
}

// Draws a star in one flat colour by comparing each pixel's distance from the centre with the
// star's edge at that angle. Unlike Disc, it has no soft rim.
std::shared_ptr<Texture> Star(const std::string& name, int size, Color c) {
    auto t = std::make_shared<Texture>(name, size, size, Color::Clear());
    const float r = float(size) * 0.5f;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // dy is flipped so that row 0 counts as the top and one point of the star faces that
            // way.
            float dx = float(x) + 0.5f - r, dy = r - float(y) - 0.5f;
            float angle = std::atan2(dy, dx), d = std::hypot(dx, dy) / r;
            // Five points: the edge runs linearly between an inner and an outer radius.
            float phase = std::fabs(
                math::Repeat(angle - math::kPi / 2.f + math::kPi / 5.f, 2.f * math::kPi / 5.f) /
                    (math::kPi / 5.f) -
                1.f);
            // phase is 0 at a tip and 1 in a notch, so the edge runs from 0.95 of the radius down
            // to 0.42. Straight up, at 90 degrees, the wrapped angle is 36, phase is 0 and the
            // edge is 0.95; at 126 degrees phase is 1 and the edge is 0.42.
            float edge = 0.42f + 0.53f * (1.f - phase);
            if (d <= edge) t->SetPixel(x, y, c);
        }
    return t;
}

// Registers the textures and sprites of the demo once per engine.
void AddAssets(Assets& assets) {
    // The checker texture stands for the whole set: if it is present, the rest was added with it,
    // so opening the scene again adds nothing twice.
    if (assets.Has<Texture>("demo/checker")) return;
    assets.Add<Texture>("demo/checker", Checker("demo/checker"));
    auto disc = assets.Add<Texture>("demo/disc",
                                    Disc("demo/disc", 128, Color::White(), Color(1, 1, 1, 0.9f)));
    // The sprite shares its name with the texture; the type argument tells the two apart on
    // lookup.
    assets.Add<Sprite>("demo/disc", Sprite::Whole("demo/disc", disc));
    auto star = assets.Add<Texture>("demo/star", Star("demo/star", 128, Color(1.f, 0.85f, 0.2f)));
    auto starSprite = Sprite::Whole("demo/star", star);
    // Sets the star's size in the world: 128 pixels at 96 per unit is about 1.33 units.
    starSprite->pixelsPerUnit = 96.f;
    assets.Add<Sprite>("demo/star", starSprite);
    // The inline sprite atlas of labels: "sprites/<n>".
    assets.Add<Sprite>("sprites/0", Sprite::Whole("sprites/0", star));
    assets.Add<Sprite>("sprites/1", Sprite::Whole("sprites/1", disc));
}

// Creates an entity with a primitive mesh and returns its renderer, so that callers can go on to
// scale the entity or add components to it.
MeshRenderer& AddMesh(Scene& s, const std::string& name, PrimitiveType type, Vector3 pos,
                      std::shared_ptr<Material> m) {
    Entity& e = s.CreateEntity(name);
    e.GetTransform().SetPosition(pos);
    return e.AddComponent<MeshRenderer>(Mesh::Primitive(type), std::move(m));
}

// Both anchors are the same point, so the rectangle does not stretch with its parent: size is its
// actual size, and pos runs from the anchor to the pivot.
RectTransform& AddRect(Entity& e, Vector2 anchor, Vector2 pivot, Vector2 pos, Vector2 size) {
    auto& rt = e.AddComponent<RectTransform>();
    rt.SetAnchors(anchor, anchor);
    rt.pivot = pivot;
    rt.anchoredPosition = pos;
    rt.sizeDelta = size;
    return rt;
}

Image& AddImage(Entity& parent, const std::string& name, Vector2 anchor, Vector2 pivot, Vector2 pos,
                Vector2 size, Color color, std::shared_ptr<Sprite> sprite = nullptr) {
    Entity& e = parent.CreateChild(name);
    AddRect(e, anchor, pivot, pos, size);
    auto& image = e.AddComponent<Image>();
    image.color = color;
    image.sprite = std::move(sprite);
    return image;
}

Text& AddLabel(Entity& parent, const std::string& name, Vector2 anchor, Vector2 pivot, Vector2 pos,
               Vector2 size, const std::string& text, float fontSize, TextAlignment alignment) {
    Entity& e = parent.CreateChild(name);
    AddRect(e, anchor, pivot, pos, size);
    auto& label = e.AddComponent<Text>();
    label.text = text;
    label.fontSize = fontSize;
    label.alignment = alignment;
    // Labels take no pointer hits, so a press on the button's caption reaches the button image
    // beneath it.
    label.raycastTarget = false;
    return label;
}

// Builds everything that is not UI. AddAssets must have run, since the textures and sprites are
// fetched by name. The cube's material comes from the caller because the button's listener changes
// the same object.
void BuildWorld(Scene& s, Assets& assets, std::shared_ptr<Material> cubeMaterial) {
    SceneRenderSettings& rs = RenderSettings::Of(s);
    rs.ambientLight = {0.3f, 0.32f, 0.36f, 1};
    rs.fog = true;
    // Linear fog is absent up to 12 units and complete from 40; at 26 it is half strength.
    rs.fogMode = SceneRenderSettings::FogMode::Linear;
    rs.fogStartDistance = 12.f;
    rs.fogEndDistance = 40.f;
    rs.fogColor = {0.55f, 0.65f, 0.8f, 1};

    Entity& camEntity = s.CreateEntity("Main Camera");
    camEntity.SetTag("MainCamera");
    camEntity.GetTransform().SetPosition({0, 2.2f, -5.5f});
    // LookAt works from the current position, so the camera has to be placed first.
    camEntity.GetTransform().LookAt(Vector3(0, 0.6f, 0));
    auto& cam = camEntity.AddComponent<Camera>();
    cam.SetFieldOfView(55.f);
    // Matching the fog colour lets distant geometry fade into the background without a visible
    // edge.
    cam.SetBackgroundColor(rs.fogColor);

    Entity& sun = s.CreateEntity("Sun");
    sun.GetTransform().SetEulerAngles({40, 20, 0});
    auto& sunLight = sun.AddComponent<Light>(Light::Type::Directional);
    sunLight.intensity = 0.75f;
    sunLight.color = {1, 0.97f, 0.9f, 1};

    Entity& lamp = s.CreateEntity("Point Light");
    lamp.GetTransform().SetPosition({-2.2f, 1.6f, -0.8f});
    auto& point = lamp.AddComponent<Light>(Light::Type::Point);
    point.color = {0.4f, 0.6f, 1.f, 1};
    point.intensity = 1.5f;
    point.range = 4.f;

    Entity& spot = s.CreateEntity("Spot Light");
    spot.GetTransform().SetPosition({2.5f, 3.f, 1.f});
    spot.GetTransform().LookAt(Vector3(2.5f, 0, 1.f));
    auto& spotLight = spot.AddComponent<Light>(Light::Type::Spot);
    spotLight.color = {1.f, 0.5f, 0.8f, 1};
    spotLight.intensity = 2.f;
    spotLight.range = 6.f;
    spotLight.spotAngle = 50.f;

    auto floor = std::make_shared<Material>("Floor");
    floor->mainTexture = assets.Get<Texture>("demo/checker");
    // Four repeats of the eight-square pattern put 32 squares along each side of the floor.
    floor->textureScale = {4, 4};
    AddMesh(s, "Floor", PrimitiveType::Plane, {0, 0, 0}, floor)
        .GetTransform()
        .SetLocalScale({3, 1, 3});

    // At 1.2 units a side and centred at y 0.6, the cube rests exactly on the floor.
    auto& cube = AddMesh(s, "Cube", PrimitiveType::Cube, {0, 0.6f, 0}, std::move(cubeMaterial));
    cube.GetTransform().SetLocalScale(Vector3(1.2f));
    cube.GetEntity().AddComponent<Spinner>();

    auto sphereMat = std::make_shared<Material>("Sphere", Color(0.9f, 0.9f, 0.95f));
    sphereMat->emissionColor = {0.05f, 0.05f, 0.1f, 1};
    // RegisterRenderDemo finds this entity by the name "Sphere" to hand it to the joystick, so the
    // two must change together.
    AddMesh(s, "Sphere", PrimitiveType::Sphere, {-2.2f, 0.5f, 0}, sphereMat);

    auto glow = std::make_shared<Material>("Glow", Color(0.2f, 0.2f, 0.2f));
    glow->emissionColor = {0.9f, 0.3f, 0.1f, 1};
    auto& capsule = AddMesh(s, "Capsule", PrimitiveType::Capsule, {-3.6f, 1.f, 2.5f}, glow);
    capsule.GetTransform().SetLocalScale(Vector3(0.6f));
    AddMesh(s, "Cylinder", PrimitiveType::Cylinder, {3.8f, 0.5f, 3.f},
            std::make_shared<Material>("Cylinder", Color(0.6f, 0.5f, 0.9f)))
        .GetTransform()
        .SetLocalScale({0.8f, 0.5f, 0.8f});

    Entity& spriteEntity = s.CreateEntity("Star Sprite");
    spriteEntity.GetTransform().SetPosition({2.3f, 1.4f, 0.2f});
    spriteEntity.AddComponent<SpriteRenderer>(assets.Get<Sprite>("demo/star"));
    spriteEntity.AddComponent<Spinner>().degreesPerSecond = {0, 0, 60};

    Entity& wave = s.CreateEntity("Wave Line");
    auto& line = wave.AddComponent<LineRenderer>();
    line.SetPositionCount(40);
    for (int i = 0; i < 40; ++i) {
        // Dividing by 39, not 40, makes the last of the 40 points land on t = 1. x then runs from
        // -5 to 5, and the sine completes two waves between heights 1.8 and 2.6.
        float t = float(i) / 39.f;
        line.SetPosition(i, {-5.f + 10.f * t, 2.2f + 0.4f * std::sin(t * 4.f * math::kPi), 3.5f});
    }
    line.startWidth = 0.12f;
    line.endWidth = 0.04f;
    line.startColor = {0.1f, 0.9f, 1.f, 1};
    line.endColor = {1.f, 0.2f, 0.9f, 1};

    Entity& fountain = s.CreateEntity("Particles");
    fountain.GetTransform().SetPosition({1.6f, 0.05f, 2.f});
    // Tilts the emitter's forward axis to point upwards, so the particles rise.
    fountain.GetTransform().SetEulerAngles({-90, 0, 0});
    auto& ps = fountain.AddComponent<ParticleSystem>();
    ps.startSpeed = 3.f;
    ps.startSize = 0.18f;
    ps.startLifetime = 1.4f;
    // With a lifetime of 1.4 s, about 84 particles are alive at once.
    ps.emissionRate = 60.f;
    ps.gravityModifier = 0.4f;
    ps.shapeAngle = 15.f;
    ps.startColor = {1.f, 0.8f, 0.2f, 1};
}

// Builds the canvas and connects its controls to the world: the button to the cube's material and
// the joystick to the sphere.
void BuildUi(Scene& s, Assets& assets, std::shared_ptr<Material> cubeMaterial, Transform& sphere) {
    Entity& root = s.CreateEntity("Canvas");
    auto& canvas = root.AddComponent<Canvas>();
    canvas.referenceResolution = {1280, 720};
    // Zero scales the layout by screen width alone, so a screen 2560 wide shows it at twice the
    // size.
    canvas.matchWidthOrHeight = 0.f;
    root.AddComponent<RectTransform>().Stretch();

    AddLabel(root, "Title", {0, 1}, {0, 1}, {40, -40}, {900, 60}, "Spawnfield render demo", 40,
             TextAlignment::TopLeft)
        .color = Color::White();
    // Index 0 picks the star, registered as "sprites/0". The first voffset raises it by 0.3 em and
    // the second returns the text to its baseline.
    AddLabel(root, "Tag", {0, 1}, {0, 1}, {40, -100}, {900, 50},
             "<voffset=0.3em><sprite index=0><voffset=0em>Inline sprite tag", 30,
             TextAlignment::TopLeft)
        .color = {1, 0.95f, 0.7f, 1};

    // A bar filled 60 % from the left over a dark frame.
    AddImage(root, "Bar Frame", {0, 0}, {0, 0}, {36, 36}, {408, 48}, {0.08f, 0.08f, 0.1f, 1});
    // Added after the frame so that it draws on top, and inset by 4 on each side: 36 + 4 = 40, and
    // 408 - 8 = 400.
    Image& fill =
        AddImage(root, "Bar Fill", {0, 0}, {0, 0}, {40, 40}, {400, 40}, {0.2f, 0.85f, 0.3f, 1});
    fill.type = Image::Type::Filled;
    fill.fillMethod = Image::FillMethod::Horizontal;
    fill.fillOrigin = Image::kLeft;
    fill.SetFillAmount(0.6f);

    Image& vertical = AddImage(root, "Vertical Fill", {0, 0}, {0, 0}, {460, 40}, {40, 160},
                               {0.95f, 0.7f, 0.2f, 1});
    vertical.type = Image::Type::Filled;
    vertical.fillMethod = Image::FillMethod::Vertical;
    // Shows 64 of the 160 units of height.
    vertical.SetFillAmount(0.4f);

    Image& radial = AddImage(root, "Radial Timer", {1, 1}, {1, 1}, {-40, -40}, {120, 120},
                             {0.9f, 0.9f, 1.f, 0.9f}, assets.Get<Sprite>("demo/disc"));
    radial.type = Image::Type::Filled;
    radial.fillMethod = Image::FillMethod::Radial360;
    radial.GetEntity().AddComponent<RadialTimer>().image = &radial;

    Image& buttonImage = AddImage(root, "Colour Button", {1, 0}, {1, 0}, {-40, 40}, {260, 80},
                                  {0.25f, 0.3f, 0.4f, 1});
    auto& button = buttonImage.GetEntity().AddComponent<Button>();
    button.targetGraphic = &buttonImage;
    AddLabel(buttonImage.GetEntity(), "Label", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {260, 80},
             "Colour", 34, TextAlignment::Center);
    // The position in the colour list is shared so that it outlives this function and carries over
    // from click to click.
    auto index = std::make_shared<int>(0);
    // The modulo wraps from the last colour to the first: 2 becomes 3 % 3 = 0. The captured
    // material is the one the cube draws with, so the change shows without touching the renderer.
    button.onClick.AddListener([cubeMaterial, index] {
        *index = (*index + 1) % int(std::size(kCubeColors));
        cubeMaterial->color = kCubeColors[*index];
    });

    // The centre pivot makes (640, 140) the middle of the disc, halfway across the 1280-wide
    // layout.
    Image& stickBack = AddImage(root, "Joystick", {0, 0}, {0.5f, 0.5f}, {640, 140}, {180, 180},
                                {1, 1, 1, 0.35f}, assets.Get<Sprite>("demo/disc"));
    Image& stickHandle =
        AddImage(stickBack.GetEntity(), "Handle", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {80, 80},
                 {1, 1, 1, 0.9f}, assets.Get<Sprite>("demo/disc"));
    // The handle lets touches through to the background, whose entity carries the joystick.
    stickHandle.raycastTarget = false;
    auto& stick = stickBack.GetEntity().AddComponent<FixedJoystick>();
    stick.background = Ref<RectTransform>(stickBack.GetRectTransform());
    stick.handle = Ref<RectTransform>(stickHandle.GetRectTransform());
    stick.followInputAxes = true;
    auto& mover = stickBack.GetEntity().AddComponent<StickMover>();
    mover.stick = Ref<Joystick>(stick);
    mover.target = &sphere;
}

}  // namespace

// Registers the function that builds the scene. It captures nothing and reaches the engine through
// the scene it is given.
void RegisterRenderDemo(Engine& engine) {
    engine.RegisterScene("demo/render", [](Scene& s) {
        Assets& assets = s.GetEngine().GetAssets();
        AddAssets(assets);
        // The scene's own material, so clicks recolour this copy of the scene only.
        auto cubeMaterial = std::make_shared<Material>("Cube", kCubeColors[0]);
        BuildWorld(s, assets, cubeMaterial);
        // BuildWorld has to run first, because the sphere looked up here is created there.
        BuildUi(s, assets, cubeMaterial, s.Find("Sphere")->GetTransform());
    });
}

}  // namespace content
