/*
 * Builds a pad and a destination marker as two separate entities and links them through
 * Tele_start. Neither is a child of the other, so moving the pad later leaves the arrival point
 * where it was. The trigger sits on the same entity as Tele_start, while the beacon is a child
 * that turns without turning the pad. The returned pointers own nothing.
 */
#include "content/templates/Teleporter.h"

#include <string>

#include "content/templates/LookKit.h"
#include "platform/core/Entity.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "tools/LightRotEffect.h"
#include "tools/Tele_start.h"

namespace content::templates {

using namespace platform;

namespace {
constexpr float kPadDiameter = 2.4f;   // metres
constexpr float kTriggerHeight = 2.f;  // metres above the pad
constexpr float kBeaconHeight = 2.6f;  // metres
constexpr float kBeaconSpeed = 120.f;  // degrees per second
}  // namespace

TeleporterParts BuildTeleporter(Scene& scene, const char* name, Vector3 at, Vector3 to) {
    static const auto base = Glow("Teleporter Base", {0.25f, 0.27f, 0.32f, 1}, Color::Black());
    static const auto ring = Glow("Teleporter Ring", {0.3f, 1, 0.85f, 1}, {0.3f, 1.2f, 0.9f, 1});
    static const auto lamp = Glow("Teleporter Lamp", {1, 1, 1, 1}, {0.8f, 1.2f, 1, 1});
    TeleporterParts parts;
    Entity& pad = scene.CreateEntity(name);
    pad.GetTransform().SetPosition(at);
    Model(pad, PrimitiveType::Cylinder, {kPadDiameter, 0.08f, kPadDiameter}, base, {0, 0.04f, 0});
    // Narrower than the base, 1.92 m against 2.4, but thicker, so its top stands clear of the base
    // instead of being buried in it.
    Model(pad, PrimitiveType::Cylinder, {kPadDiameter * 0.8f, 0.1f, kPadDiameter * 0.8f}, ring,
          {0, 0.05f, 0});
    BoxCollider& trigger = pad.AddComponent<BoxCollider>();
    // 1.68 m wide, less than the disc, so brushing the pad's rim does not set it off.
    trigger.SetSize({kPadDiameter * 0.7f, kTriggerHeight, kPadDiameter * 0.7f});
    // Raised by half its height, so the box spans 0 to 2 m above the pad instead of reaching into
    // the ground.
    trigger.SetCenter({0, kTriggerHeight / 2, 0});
    trigger.SetIsTrigger(true);
    parts.pad = &pad;

    // The beacon's arm turns about its forward axis, which points up.
    Entity& beacon = pad.CreateChild("Beacon");
    beacon.GetTransform().SetLocalPosition({0, kBeaconHeight, 0});
    beacon.GetTransform().SetLocalRotation(math::Euler(-90, 0, 0));
    Model(beacon, PrimitiveType::Cube, {0.9f, 0.08f, 0.08f}, lamp);
    Light& light = beacon.AddComponent<Light>(Light::Type::Point);
    light.color = {0.35f, 1, 0.85f, 1};
    light.intensity = 2.5f;
    light.range = 7.f;
    parts.beacon = &beacon.AddComponent<LightRotEffect>();
    // One full turn takes 360 / 120 = 3 seconds.
    parts.beacon->speed = kBeaconSpeed;

    // A pad named "Roof" gets a marker named "Roof Destination".
    Entity& arrival = scene.CreateEntity(std::string(name) + " Destination");
    arrival.GetTransform().SetPosition(to);
    // The marker gets no trigger here, so it is just a place to arrive at.
    Model(arrival, PrimitiveType::Cylinder, {1.4f, 0.02f, 1.4f}, ring, {0, 0.02f, 0});
    parts.destination = &arrival.GetTransform();
    parts.tele = &pad.AddComponent<Tele_start>();
    parts.tele->pos_Tele = Ref<Transform>(arrival.GetTransform());
    return parts;
}

}  // namespace content::templates
