#pragma once
#include <memory>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Texture.h"

namespace platform {

/// Draws a sprite as a flat picture on the entity's xy plane, facing -z, sized by the sprite's
/// pixels per unit and the transform's scale, blended with its alpha.
class SpriteRenderer : public Component {
  public:
    SpriteRenderer() = default;
    explicit SpriteRenderer(std::shared_ptr<Sprite> sprite) : sprite(std::move(sprite)) {}

    std::shared_ptr<Sprite> sprite;  ///< nothing is drawn while null
    Color color = Color::White();    ///< multiplies the sprite's pixels
    bool flipX = false;              ///< mirrors the picture left to right
    bool flipY = false;              ///< mirrors the picture top to bottom
    int sortingOrder = 0;            ///< higher draws later (on top) among sprites

    /// Local corners of the picture in metres: bottom-left and top-right (pivot at the origin).
    /// Both zero without a sprite.
    void LocalRect(Vector2& min, Vector2& max) const;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace platform
