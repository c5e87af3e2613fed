#pragma once
// The renderer's drawing of effects: decals over the opaque surfaces, and particle systems,
// alpha-blended ones back to front, then additive ones. Private to spawnfield_gl.
#include <memory>
#include <vector>

#include "platform/core/Math.h"

namespace platform {
class Camera;
class ParticleSystem;
class RenderWorld;
class Texture;
}  // namespace platform

namespace app::gl {

class Batch;
class TextureCache;

class EffectsDrawer {
  public:
    EffectsDrawer(TextureCache& textures, Batch& batch);

    /// The live decals, if the camera sees their layer, over what is in the depth buffer:
    /// depth tested, not written, pulled towards the camera so they never fight the surface.
    /// The batch must have been begun with the camera's view-projection.
    void DrawDecals(const platform::RenderWorld& world, const platform::Camera& camera);
    /// Every particle system the camera sees. Blending is left on in the usual alpha mode.
    void DrawParticles(const platform::RenderWorld& world, const platform::Camera& camera);

  private:
    void DrawSystem(const platform::ParticleSystem& ps, const platform::Vector3& right,
                    const platform::Vector3& up, const platform::Vector3& eye);

    struct Sorted {
        const platform::ParticleSystem* system;
        float distance;
    };

    TextureCache& textures_;
    Batch& batch_;
    std::shared_ptr<platform::Texture> dot_;   ///< soft round particle
    std::shared_ptr<platform::Texture> hole_;  ///< default decal: a dark round hole
    std::vector<Sorted> blended_;              ///< kept between frames: no allocation
};

}  // namespace app::gl
