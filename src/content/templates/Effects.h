#pragma once
// The short-lived effects the pools hand out, as templates: the impact of a bullet on the
// world, blood, the explosion (its blast, flash and sound), the removal effect of the remove
// tool, and the two pickups NPCs drop in survival. Each template's look is one function call,
// so a better look can take its place.
#include <memory>

namespace platform {
class Entity;
class Template;
}  // namespace platform

namespace content::templates {

/// Layer of the explosions' blast spheres: they meet bodies, not projectiles nor the player.
inline constexpr int kBlastLayer = 13;

std::shared_ptr<const platform::Template> ConcreteImpactTemplate();
std::shared_ptr<const platform::Template> BloodTemplate();
std::shared_ptr<const platform::Template> ExplosionTemplate();
std::shared_ptr<const platform::Template> RemovalTemplate();
std::shared_ptr<const platform::Template> HealthPickupTemplate();
std::shared_ptr<const platform::Template> ReloadPickupTemplate();

/// The pickups' looks, on the template's root (the effects' looks are in EffectLooks.h).
void HealthPickupLook(platform::Entity& root);
void ReloadPickupLook(platform::Entity& root);

}  // namespace content::templates
