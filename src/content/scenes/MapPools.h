#pragma once
// The effect, projectile and pickup pools of a map: one entity with the three managers, each
// kind with its template and a parent of its own to keep the scene's list tidy, and the layer
// rules of projectiles and blasts.
namespace platform {
class Scene;
}

namespace content::scenes {

/// Adds the "Pools" entity with Pooling_FX, Pooling_Fx_Bullet and Pooling_Item to scene.
void BuildMapPools(platform::Scene& scene);

}  // namespace content::scenes
