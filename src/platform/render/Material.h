#pragma once
#include <memory>
#include <string>

#include "platform/core/Math.h"

namespace platform {

class Texture;

/// How a surface looks: base colour times texture, lit by the scene's lights, plus an emitted
/// colour that lighting and fog leave alone. Shared between renderers unless a renderer makes
/// its own instance (MeshRenderer::GetMaterial).
struct Material {
    std::string name;                      ///< shown by tools; instances end in " (Instance)"
    Color color = Color::White();          ///< base colour; alpha below 1 draws it blended
    std::shared_ptr<Texture> mainTexture;  ///< may be null: plain colour
    Vector2 textureScale{1, 1};            ///< texture repeats across the uv range
    Vector2 textureOffset{0, 0};           ///< added to uv after scaling
    Color emissionColor = Color::Black();  ///< added after lighting; black emits nothing
    bool unlit = false;                    ///< ignores the lights (still tinted by colour and fog)

    Material() = default;
    explicit Material(std::string name, Color color = Color::White())
        : name(std::move(name)), color(color) {}
};

}  // namespace platform
