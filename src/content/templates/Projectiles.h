#pragma once
// The projectiles the player's weapons launch, as pooled templates: the bullet (also the tool
// guns' shot) with its tracer, the rocket with its smoke trail, the orbital strike's beam
// grenade with its beam and charge-up glow, and the hand grenade the player throws. Each
// template's look is one small function, so a better look can take its place.
#include <memory>

namespace platform {
class Entity;
class Template;
}  // namespace platform

namespace content::templates {

/// Layer of every projectile in flight: projectiles do not meet each other nor the player's
/// own body.
inline constexpr int kProjectileLayer = 12;

std::shared_ptr<const platform::Template> BulletTemplate();
std::shared_ptr<const platform::Template> RocketTemplate();
std::shared_ptr<const platform::Template> BeamGrenadeTemplate();
std::shared_ptr<const platform::Template> ThrownGrenadeTemplate();

/// The looks, on the template's root.
void BulletLook(platform::Entity& root);
void RocketLook(platform::Entity& root);
void BeamGrenadeLook(platform::Entity& root);
void ThrownGrenadeLook(platform::Entity& root);

}  // namespace content::templates
