/*
 * Keeps one block of lighting and fog settings per scene and computes how much surface colour fog
 * leaves at a distance. The lookup goes through the scene's own engine, whose store creates the
 * block on first request.
 */
#include "platform/render/RenderSettings.h"

#include <cmath>
#include <map>

#include "platform/core/Engine.h"
#include "platform/core/Scene.h"

namespace platform {

namespace {

// Keeps each scene's settings until that scene unloads.
class RenderSettingsStore : public EngineSystem {
  public:
    explicit RenderSettingsStore(Engine&) {}
    void SceneUnloading(Scene& s) override { settings_.erase(&s); }
    SceneRenderSettings& Of(Scene& s) { return settings_[&s]; }

  private:
    // Map nodes do not move, so a reference from Of stays valid while other scenes are added.
    std::map<const Scene*, SceneRenderSettings> settings_;
};

}  // namespace

float SceneRenderSettings::FogFactor(float distance) const {
    if (!fog) return 1.f;
    float d = std::max(distance, 0.f);
    switch (fogMode) {
        case FogMode::Linear:
            // Avoids a zero or negative divisor: with both distances 50, 49 gives 1 and 50 gives
            // 0.
            if (fogEndDistance <= fogStartDistance) return d >= fogEndDistance ? 0.f : 1.f;
            return math::Clamp01((fogEndDistance - d) / (fogEndDistance - fogStartDistance));
        case FogMode::Exponential:
            return math::Clamp01(std::exp(-fogDensity * d));
        case FogMode::ExponentialSquared:
            return math::Clamp01(std::exp(-(fogDensity * d) * (fogDensity * d)));
    }
    return 1.f;
}

SceneRenderSettings& RenderSettings::Of(Scene& scene) {
    return scene.GetEngine().System<RenderSettingsStore>().Of(scene);
}

SceneRenderSettings& RenderSettings::Current() {
    return Of(Engine::Current().ActiveScene());
}

}  // namespace platform
