#pragma once
// Small pieces the effect and projectile looks are built from: a material with a glow, a
// primitive model below a template's root, and a template's own return to its pool.
#include <memory>

#include "platform/core/Math.h"
#include "platform/render/Mesh.h"

#include <string>

namespace platform {
class Assets;
class Entity;
struct Material;
}  // namespace platform

namespace content::templates {

/// A material of colour that adds emission after lighting.
std::shared_ptr<platform::Material> Glow(const char* name, platform::Color color,
                                         platform::Color emission);
/// The material of assets under key, made as Glow(key, color, emission) the first time: every
/// look asking for the same key draws with one material.
std::shared_ptr<platform::Material> SharedGlow(platform::Assets& assets, const std::string& key,
                                               platform::Color color,
                                               platform::Color emission = platform::Color::Black());
/// A "Model" child of root drawing shape at scale (metres) and offset, with material m.
platform::Entity& Model(platform::Entity& root, platform::PrimitiveType shape,
                        platform::Vector3 scale, std::shared_ptr<platform::Material> m,
                        platform::Vector3 offset = platform::Vector3(0));
/// Each activation of root lasts seconds of game time, then it goes back to its pool.
void ReturnAfter(platform::Entity& root, float seconds);

}  // namespace content::templates
