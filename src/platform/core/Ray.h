#pragma once
#include "platform/core/Math.h"

namespace platform {

/// A half-line: origin plus distance times a unit direction.
struct Ray {
    Vector3 origin{0};
    Vector3 direction{0, 0, 1};  ///< unit length (normalised by the constructor)
    Ray() = default;
    Ray(const Vector3& o, const Vector3& d) : origin(o), direction(math::Normalized(d)) {}
    /// The point at distance metres along the ray.
    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace platform
