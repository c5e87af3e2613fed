#pragma once
#include <span>
#include <vector>

#include "platform/core/Math.h"

namespace platform {

class Light;

/// The most lights a frame can pick (the shaders take fewer).
inline constexpr int kMaxSelectedLights = 32;

/// Picks the lights that a frame's surfaces receive when a shader takes at most out.size()
/// (clamped to kMaxSelectedLights): directional lights first, in the order given; then flashes
/// (`Light::flash`), nearest the viewer first; then the steady point and spot lights, nearest
/// first. Lights that give nothing (no intensity, faded out, no range) are left out. Fills the
/// front of out and returns how many it picked; allocates nothing.
int SelectLights(const std::vector<Light*>& lights, const Vector3& viewer,
                 std::span<const Light*> out);

}  // namespace platform
