#pragma once
#include <memory>
#include <vector>

#include "platform/core/Math.h"

namespace platform {

class Texture;

/// Marks laid on surfaces (bullet holes, scorches, splats): square pictures flat on a surface at
/// a point, drawn over it (never fighting its depth), fading out at the end of their life. The
/// list holds a fixed number; when it is full the oldest mark is taken for the new one, so
/// nothing is allocated per decal once the capacity is set. RenderWorld owns one and ages it
/// with scaled time; renderers draw the live ones.
class DecalList {
  public:
    /// How a decal looks and how long it stays. Sizes in metres, times in seconds.
    struct Style {
        float size = 0.1f;  ///< metres across
        Color color = Color::White();
        std::shared_ptr<Texture> texture;  ///< null: a round dark hole
        float lifetime = 10.f;             ///< seconds it lives in all, fade included
        float fadeTime = 2.f;              ///< seconds of fading out at the end of its life
    };

    /// One mark: a style laid somewhere.
    struct Decal {
        Vector3 position{0};
        Vector3 normal{0, 1, 0};   ///< unit, out of the surface
        Vector3 tangent{1, 0, 0};  ///< unit, along the surface: the picture's right
        Style style;
        float age = 0.f;
        bool live = false;

        /// Colour with alpha scaled by the fade at the end of its life.
        Color CurrentColor() const;
    };

    static constexpr int kDefaultCapacity = 128;

    int layer = 0;  ///< drawn by the cameras that see this layer (the world's, not the arms')

    DecalList() { SetCapacity(kDefaultCapacity); }

    /// Keeps at most capacity (>= 1) decals; clears the list (the one allocation).
    void SetCapacity(int capacity);
    int Capacity() const { return int(decals_.size()); }

    /// Lays a decal at point, flat on the surface whose normal is given (any length but 0),
    /// turned by spinDegrees about the normal. Takes a free slot, else the oldest. Returns it.
    Decal& Place(const Vector3& point, const Vector3& normal, const Style& style,
                 float spinDegrees = 0.f);
    /// Removes every decal.
    void Clear();

    /// Ages every decal by dt seconds (>= 0); ended ones stop being live.
    void Step(float dt);

    /// Every slot, live or not (renderers skip the ones that are not).
    const std::vector<Decal>& Slots() const { return decals_; }
    int LiveCount() const { return live_; }

  private:
    std::vector<Decal> decals_;
    int next_ = 0;  ///< slot of the oldest decal, or of the next free one
    int live_ = 0;
};

}  // namespace platform
