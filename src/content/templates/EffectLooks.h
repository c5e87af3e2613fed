#pragma once
// How the game's effects look: each function adds one look to a given entity (the root of an
// effect template, or a child of a weapon), as children named after their parts. Effects play
// each time their entity is switched on, as a pool hands them out: they burst once it has been
// placed and turned in that frame, light their surroundings for a moment and leave marks on
// static geometry. The entity's forward is the way an effect points: along the barrel for a
// muzzle flash, out of the surface for an impact, along the flight for a tracer or a trail.
#include "platform/core/Math.h"

namespace platform {
class Entity;
}

namespace content::templates {

/// Colours of the looks, for callers that tint them.
inline constexpr platform::Color kFlameColor{1.f, 0.72f, 0.32f, 1};
inline constexpr platform::Color kTracerColor{1.f, 0.85f, 0.45f, 1};

/// Muzzle flash particles on e itself: a short cone of flame along the barrel. size scales it
/// (1: a rifle). With onEnable it bursts each time e is switched on; either way `Emit(n)` on
/// its ParticleSystem fires one flash of n particles (7 make a full one).
void MuzzleFlashParticlesLook(platform::Entity& e, platform::Color tint = kFlameColor,
                              float size = 1.f, bool onEnable = true);
/// A flash light on e itself: lights what is within range metres and fades out over duration
/// seconds after each switch-on, then switches itself off.
void FlashLightLook(platform::Entity& e, platform::Color color, float intensity, float range,
                    float duration);
/// Both: flame particles and a warm flash light of 0.06 s.
void MuzzleFlashLook(platform::Entity& e, platform::Color tint = kFlameColor, float size = 1.f);

/// A bullet striking concrete: a spray of sparks, a puff of grey dust and a bullet hole laid on
/// the surface behind the effect.
void ConcreteImpactLook(platform::Entity& e);
/// A bullet striking flesh: dark red droplets that fall and a red mist.
void BloodHitLook(platform::Entity& e, float size = 1.f);
/// An explosion of radius metres: a fireball, sparks flying out, smoke rising and spreading, a
/// bright light that fades in 0.6 s and a scorch mark on the ground below.
void ExplosionLook(platform::Entity& e, float radius = 3.f);
/// An NPC taken away by the tool gun: a puff and glitter of the gun's colour with a soft flash.
void RemovalPuffLook(platform::Entity& e, platform::Color color);
/// A rocket's exhaust: a flame at the nozzle (behind e), a small light, and smoke left along
/// its path while it flies.
void RocketTrailLook(platform::Entity& e);
/// A glowing streak length metres long behind a flying bullet, moving with it.
void TracerLook(platform::Entity& e, platform::Color color = kTracerColor, float length = 1.4f);

}  // namespace content::templates
