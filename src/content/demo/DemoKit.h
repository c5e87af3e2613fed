#pragma once
// Pieces the engine's demo scenes share.
#include <memory>
#include <string>

#include "platform/core/Math.h"

namespace platform {
class Entity;
struct Material;
class Scene;
class Text;
}  // namespace platform

namespace content {

/// A "Main Camera" at cameraAt looking at lookAt, and a directional "Sun" turned by sunEuler.
void AddViewer(platform::Scene& scene, const platform::Vector3& cameraAt,
               const platform::Vector3& lookAt, const platform::Vector3& sunEuler);

/// A static box: a unit cube collider and mesh scaled to size, at position and rotation.
platform::Entity& Solid(platform::Scene& scene, const std::string& name,
                        const platform::Vector3& position, const platform::Vector3& size,
                        const std::shared_ptr<platform::Material>& material,
                        const platform::Quaternion& rotation = platform::math::Identity());

/// A centred text of the given font size on e, letting pointers through to what lies below.
platform::Text& AddText(platform::Entity& e, std::string s, float size);

/// A "Canvas" scaled from 1280 x 720 with a "Title" text of the given font size at the top
/// middle.
struct TitleCanvas {
    platform::Entity& canvas;
    platform::Text& title;
};
TitleCanvas AddTitleCanvas(platform::Scene& scene, std::string title, float size);

/// v with two decimals, for the demos' log lines and labels.
std::string Fixed(float v);

}  // namespace content
