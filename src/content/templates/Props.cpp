/*
 * Turns a fixed table of prop descriptions into spawnable templates and fills the map's object
 * pool with them. Looks holds one row per prop, LookOf picks a row by the enum's value, and
 * BuildProp turns that row into a root with physics and children that only draw. PropTemplate
 * stores the result in the engine's assets under a name made from the row, and BuildObjectPool
 * walks kProps to pair each template with its icon. Table order, enum order and row names
 * therefore all carry meaning.
 */
#include "content/templates/Props.h"

#include <string>
#include <vector>

#include "content/art/PropIcons.h"
#include "core/vocabulary/Object_Data.h"
#include "platform/core/Assets.h"
#include "platform/core/Engine.h"
#include "platform/core/Entity.h"
#include "platform/core/Scene.h"
#include "platform/core/Template.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "spawn/PoolingObjectManager.h"

namespace content::templates {

using namespace platform;

namespace {

// A prop's body is one collider on its root: the look may be finer than the shape it rolls on.
enum class Shape { Box, Capsule, Sphere };

// One primitive of a prop's look: local centre and size in metres, Euler angles in degrees.
struct Part {
    PrimitiveType mesh;
    Vector3 centre;
    Vector3 size;
    Color color;
    Vector3 euler{0, 0, 0};
};

// Root is at floor level, so a part's centre is measured up from the floor. The collider uses size
// alone, never the parts: x gives the radius of a capsule or sphere, and y sets the collider's
// height above the floor for every shape.
struct PropLook {
    // Must be unique, because it forms the asset name: two rows sharing a name would share
    // whichever template was made first. The view needs text that outlives the table, as the
    // string literals do.
    std::string_view name;
    float mass;  ///< kilograms
    Shape shape;
    Vector3 size;  ///< box edges, or capsule diameter x height, or sphere diameter, metres
    std::vector<Part> parts;
};

const Color kWood{0.72f, 0.5f, 0.28f};
const Color kDarkWood{0.5f, 0.33f, 0.17f};
const Color kSteel{0.42f, 0.45f, 0.5f};
const Color kRedPaint{0.82f, 0.2f, 0.16f};
const Color kCarPaint{0.16f, 0.45f, 0.85f};
const Color kGlass{0.6f, 0.82f, 0.95f};
const Color kTyre{0.1f, 0.1f, 0.11f};
const Color kCream{0.95f, 0.9f, 0.78f};

// The cylinder primitive is 1 m across and 2 m tall: its y scale is half the height.
Vector3 CylinderSize(float diameter, float height) {
    // A barrel 1.0 m tall gets a y scale of 0.5, and its 0.06 m hoop gets 0.03.
    return {diameter, height / 2, diameter};
}

std::vector<Part> CrateParts(float e) {
    std::vector<Part> parts{{PrimitiveType::Cube, {0, e / 2, 0}, Vector3(e), kWood}};
    // Dark battens along the edges of the front and back faces and across them.
    const float t = e * 0.12f;
    for (float z : {-e / 2, e / 2}) {
        // Pulling each upright in by half its width keeps its outer edge flush with the crate's
        // side: for e = 0.8, t is 0.096 and x is 0.352, so the edge lands at 0.4. The extra 1% of
        // height keeps its ends from lying in the same plane as the crate's top and bottom.
        for (float x : {-e / 2 + t / 2, e / 2 - t / 2})
            parts.push_back(
                {PrimitiveType::Cube, {x, e / 2, z}, {t, e * 1.01f, t * 0.4f}, kDarkWood});
        // The diagonal brace for e = 0.8 is 1.08 m long, a little short of the face's 1.13 m
        // diagonal.
        parts.push_back(
            {PrimitiveType::Cube, {0, e / 2, z}, {e * 1.35f, t, t * 0.4f}, kDarkWood, {0, 0, 45}});
    }
    return parts;
}

// Rows must stay in the order of the Prop enum, since LookOf indexes by its value. The table is
// built once and never changed, so references to its rows stay valid for templates that keep them.
const std::vector<PropLook>& Looks() {
    // Trim is slightly larger than what it wraps so that it shows: the barrel's hoops are 0.72 m
    // on a 0.70 m body, the ball's band 0.71 m on 0.70 m. Car wheels are cylinders turned 90
    // degrees about z to lay the axle along x, and their centre height of 0.34 equals their
    // radius, so they touch the floor.
    static const std::vector<PropLook> looks{
        {"Crate", 20, Shape::Box, Vector3(0.8f), CrateParts(0.8f)},
        {"Big Crate", 60, Shape::Box, Vector3(1.4f), CrateParts(1.4f)},
        {"Barrel",
         40,
         Shape::Capsule,
         {0.7f, 1.0f, 0.7f},
         {{PrimitiveType::Cylinder, {0, 0.5f, 0}, CylinderSize(0.7f, 1.0f), kRedPaint},
          {PrimitiveType::Cylinder, {0, 0.2f, 0}, CylinderSize(0.72f, 0.06f), kSteel},
          {PrimitiveType::Cylinder, {0, 0.8f, 0}, CylinderSize(0.72f, 0.06f), kSteel},
          {PrimitiveType::Cylinder, {0, 1.0f, 0}, CylinderSize(0.6f, 0.02f), kSteel}}},
        {"Ball",
         4,
         Shape::Sphere,
         Vector3(0.7f),
         {{PrimitiveType::Sphere, {0, 0.35f, 0}, Vector3(0.7f), kCream},
          {PrimitiveType::Sphere, {0, 0.35f, 0}, {0.71f, 0.2f, 0.71f}, kRedPaint}}},
        {"Chair",
         8,
         Shape::Box,
         {0.5f, 1.0f, 0.5f},
         {{PrimitiveType::Cube, {0, 0.46f, 0}, {0.5f, 0.06f, 0.5f}, kWood},
          {PrimitiveType::Cube, {0, 0.75f, -0.22f}, {0.5f, 0.5f, 0.06f}, kWood},
          {PrimitiveType::Cube, {0.21f, 0.22f, 0.21f}, {0.06f, 0.44f, 0.06f}, kDarkWood},
          {PrimitiveType::Cube, {-0.21f, 0.22f, 0.21f}, {0.06f, 0.44f, 0.06f}, kDarkWood},
          {PrimitiveType::Cube, {0.21f, 0.22f, -0.21f}, {0.06f, 0.44f, 0.06f}, kDarkWood},
          {PrimitiveType::Cube, {-0.21f, 0.22f, -0.21f}, {0.06f, 0.44f, 0.06f}, kDarkWood}}},
        {"Table",
         25,
         Shape::Box,
         {1.4f, 0.78f, 0.8f},
         {{PrimitiveType::Cube, {0, 0.75f, 0}, {1.4f, 0.06f, 0.8f}, kWood},
          {PrimitiveType::Cube, {0.62f, 0.36f, 0.32f}, {0.08f, 0.72f, 0.08f}, kDarkWood},
          {PrimitiveType::Cube, {-0.62f, 0.36f, 0.32f}, {0.08f, 0.72f, 0.08f}, kDarkWood},
          {PrimitiveType::Cube, {0.62f, 0.36f, -0.32f}, {0.08f, 0.72f, 0.08f}, kDarkWood},
          {PrimitiveType::Cube, {-0.62f, 0.36f, -0.32f}, {0.08f, 0.72f, 0.08f}, kDarkWood}}},
        {"Shelf",
         35,
         Shape::Box,
         {1.0f, 1.8f, 0.4f},
         {{PrimitiveType::Cube, {0.47f, 0.9f, 0}, {0.06f, 1.8f, 0.4f}, kDarkWood},
          {PrimitiveType::Cube, {-0.47f, 0.9f, 0}, {0.06f, 1.8f, 0.4f}, kDarkWood},
          {PrimitiveType::Cube, {0, 0.9f, -0.18f}, {1.0f, 1.8f, 0.04f}, kWood},
          {PrimitiveType::Cube, {0, 0.05f, 0}, {0.88f, 0.06f, 0.38f}, kWood},
          {PrimitiveType::Cube, {0, 0.6f, 0}, {0.88f, 0.05f, 0.38f}, kWood},
          {PrimitiveType::Cube, {0, 1.15f, 0}, {0.88f, 0.05f, 0.38f}, kWood},
          {PrimitiveType::Cube, {0, 1.77f, 0}, {1.0f, 0.06f, 0.4f}, kDarkWood},
          {PrimitiveType::Cube, {-0.2f, 0.75f, 0.02f}, {0.2f, 0.25f, 0.25f}, kRedPaint},
          {PrimitiveType::Cube, {0.22f, 1.28f, 0.02f}, {0.3f, 0.2f, 0.22f}, kCarPaint}}},
        {"Car",
         900,
         Shape::Box,
         {1.8f, 1.45f, 3.9f},
         {{PrimitiveType::Cube, {0, 0.6f, 0}, {1.8f, 0.6f, 3.9f}, kCarPaint},
          {PrimitiveType::Cube, {0, 1.15f, -0.2f}, {1.6f, 0.55f, 2.0f}, kCarPaint},
          {PrimitiveType::Cube, {0, 1.15f, 0.81f}, {1.5f, 0.45f, 0.02f}, kGlass},
          {PrimitiveType::Cube, {0, 1.15f, -1.21f}, {1.5f, 0.45f, 0.02f}, kGlass},
          {PrimitiveType::Cube, {0.81f, 1.15f, -0.2f}, {0.02f, 0.42f, 1.8f}, kGlass},
          {PrimitiveType::Cube, {-0.81f, 1.15f, -0.2f}, {0.02f, 0.42f, 1.8f}, kGlass},
          {PrimitiveType::Cube, {0.6f, 0.7f, 1.96f}, {0.35f, 0.15f, 0.02f}, kCream},
          {PrimitiveType::Cube, {-0.6f, 0.7f, 1.96f}, {0.35f, 0.15f, 0.02f}, kCream},
          {PrimitiveType::Cylinder,
           {0.85f, 0.34f, 1.25f},
           CylinderSize(0.68f, 0.25f),
           kTyre,
           {0, 0, 90}},
          {PrimitiveType::Cylinder,
           {-0.85f, 0.34f, 1.25f},
           CylinderSize(0.68f, 0.25f),
           kTyre,
           {0, 0, 90}},
          {PrimitiveType::Cylinder,
           {0.85f, 0.34f, -1.25f},
           CylinderSize(0.68f, 0.25f),
           kTyre,
           {0, 0, 90}},
          {PrimitiveType::Cylinder,
           {-0.85f, 0.34f, -1.25f},
           CylinderSize(0.68f, 0.25f),
           kTyre,
           {0, 0, 90}}}},
    };
    return looks;
}

const PropLook& LookOf(Prop prop) {
    // The index is not checked: prop must be a named enumerator, from Crate at 0 to Car at 7.
    return Looks()[static_cast<std::size_t>(prop)];
}

void BuildProp(Entity& root, const PropLook& look) {
    Rigidbody& body = root.AddComponent<Rigidbody>();
    body.SetMass(look.mass);
    // Half the height lifts the collider so its bottom rests at the root's origin: the 0.8 m crate
    // is centred at y 0.4.
    const Vector3 centre(0, look.size.y / 2, 0);
    switch (look.shape) {
        case Shape::Box: {
            auto& box = root.AddComponent<BoxCollider>();
            box.SetSize(look.size);
            box.SetCenter(centre);
            break;
        }
        case Shape::Capsule: {
            auto& capsule = root.AddComponent<CapsuleCollider>();
            capsule.SetRadius(look.size.x / 2);
            capsule.SetHeight(look.size.y);
            capsule.SetCenter(centre);
            break;
        }
        case Shape::Sphere: {
            auto& sphere = root.AddComponent<SphereCollider>();
            sphere.SetRadius(look.size.x / 2);
            sphere.SetCenter(centre);
            break;
        }
    }
    root.AddComponent<Object_Data>();
    // Children get a renderer but no collider, so parts can be added or reshaped without changing
    // how the prop collides.
    for (std::size_t i = 0; i < look.parts.size(); ++i) {
        const Part& part = look.parts[i];
        Entity& child = root.CreateChild(std::string(look.name) + " Part " + std::to_string(i));
        Transform& t = child.GetTransform();
        t.SetLocalPosition(part.centre);
        t.SetLocalEulerAngles(part.euler);
        // The scale goes on the child because scaling root would also stretch the collider and the
        // other parts.
        t.SetLocalScale(part.size);
        child.AddComponent<MeshRenderer>(
            Mesh::Primitive(part.mesh),
            std::make_shared<Material>(std::string(look.name), part.color));
    }
}

}  // namespace

std::string_view PropName(Prop prop) {
    return LookOf(prop).name;
}

float PropMass(Prop prop) {
    return LookOf(prop).mass;
}

std::shared_ptr<const Template> PropTemplate(Assets& assets, Prop prop) {
    const PropLook& look = LookOf(prop);
    const std::string name = "prop/" + std::string(look.name);
    // The cache lives in the given assets, so each engine builds its own set, unlike a
    // function-local static shared by the whole process.
    if (auto made = assets.Get<Template>(name)) return made;
    // The lambda outlives this call, yet capturing look by reference works because it refers to a
    // row of the static table, not to a local object.
    return assets.AddTemplate(name, [&look](Entity& root) { BuildProp(root, look); });
}

PoolingObjectManager& BuildObjectPool(Scene& scene) {
    Assets& assets = scene.GetEngine().GetAssets();
    Entity& e = scene.CreateEntity("PoolingObjectManager");
    PoolingObjectManager& pool = e.AddComponent<PoolingObjectManager>();
    pool._parent_item = Ref<Transform>(scene.CreateEntity("Objects").GetTransform());
    // Records take the order of kProps, so a record's index matches the prop's enum value.
    for (Prop prop : kProps) {
        Data_Object record;
        record._item = PropTemplate(assets, prop);
        record.ui_sprite = art::PropIcon(assets, prop);
        pool.data_Objects.push_back(std::move(record));
    }
    return pool;
}

}  // namespace content::templates
