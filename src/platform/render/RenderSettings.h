#pragma once
#include "platform/core/Math.h"

namespace platform {

class Scene;

/// Lighting and fog of one scene. Each scene starts with the defaults below; a scene builder
/// sets its own through `RenderSettings::Of(scene)`.
struct SceneRenderSettings {
    enum class FogMode { Linear, Exponential, ExponentialSquared };

    Color ambientLight{0.21f, 0.23f, 0.26f, 1.f};  ///< added to every lit surface
    bool fog = false;                              ///< distance fog on or off
    Color fogColor{0.5f, 0.5f, 0.5f, 1.f};
    FogMode fogMode = FogMode::ExponentialSquared;
    float fogDensity = 0.01f;      ///< per metre, exponential modes
    float fogStartDistance = 0.f;  ///< metres, linear mode: no fog nearer
    float fogEndDistance = 300.f;  ///< metres, linear mode: full fog beyond
    /// Fraction of the surface colour kept at distance metres (1 = no fog), for this mode.
    float FogFactor(float distance) const;
};

/// Static view of the active scene's settings of the current engine.
class RenderSettings {
  public:
    /// The settings of scene, made with defaults on first use and dropped when it unloads.
    static SceneRenderSettings& Of(Scene& scene);
    /// The active scene's settings.
    static SceneRenderSettings& Current();

    static Color AmbientLight() { return Current().ambientLight; }
    static void SetAmbientLight(const Color& c) { Current().ambientLight = c; }
    static bool Fog() { return Current().fog; }
    static void SetFog(bool on) { Current().fog = on; }
    static Color FogColor() { return Current().fogColor; }
    static void SetFogColor(const Color& c) { Current().fogColor = c; }
    static float FogDensity() { return Current().fogDensity; }
    static void SetFogDensity(float d) { Current().fogDensity = d; }
    static float FogStartDistance() { return Current().fogStartDistance; }
    static void SetFogStartDistance(float m) { Current().fogStartDistance = m; }
    static float FogEndDistance() { return Current().fogEndDistance; }
    static void SetFogEndDistance(float m) { Current().fogEndDistance = m; }
};

}  // namespace platform
