#pragma once
#include <vector>

#include "platform/core/Engine.h"
#include "platform/render/DecalList.h"

namespace platform {

class Camera;
class MeshRenderer;
class SpriteRenderer;
class LineRenderer;
class ParticleSystem;
class Light;

/// The engine's list of live render components (enabled, on active entities), in the order they
/// were enabled, the decals laid on surfaces, and the stepping of what changes with time
/// (PostUpdate): particles, the fades of flash lights, the ages of decals. Renderers read the
/// lists between frames; components add and remove themselves in OnEnable / OnDisable.
class RenderWorld : public EngineSystem {
  public:
    explicit RenderWorld(Engine& engine) : engine_(engine) {}

    /// After tweens and animators, so particles follow this frame's emitter positions.
    int Order() const override { return 100; }
    /// Steps every live particle system, light fade and decal by the frame's scaled delta time.
    void PostUpdate() override;

    const std::vector<Camera*>& Cameras() const { return cameras_; }
    const std::vector<MeshRenderer*>& MeshRenderers() const { return meshes_; }
    const std::vector<SpriteRenderer*>& SpriteRenderers() const { return sprites_; }
    const std::vector<LineRenderer*>& LineRenderers() const { return lines_; }
    const std::vector<ParticleSystem*>& ParticleSystems() const { return particles_; }
    const std::vector<Light*>& Lights() const { return lights_; }
    /// The marks on surfaces (bullet holes, scorches); game code places them.
    DecalList& Decals() { return decals_; }
    const DecalList& Decals() const { return decals_; }

    /// Registration, called by the components themselves.
    void Add(Camera& c) { cameras_.push_back(&c); }
    void Remove(Camera& c) { std::erase(cameras_, &c); }
    void Add(MeshRenderer& r) { meshes_.push_back(&r); }
    void Remove(MeshRenderer& r) { std::erase(meshes_, &r); }
    void Add(SpriteRenderer& r) { sprites_.push_back(&r); }
    void Remove(SpriteRenderer& r) { std::erase(sprites_, &r); }
    void Add(LineRenderer& r) { lines_.push_back(&r); }
    void Remove(LineRenderer& r) { std::erase(lines_, &r); }
    void Add(ParticleSystem& p) { particles_.push_back(&p); }
    void Remove(ParticleSystem& p) { std::erase(particles_, &p); }
    void Add(Light& l) { lights_.push_back(&l); }
    void Remove(Light& l) { std::erase(lights_, &l); }

  private:
    Engine& engine_;
    std::vector<Camera*> cameras_;
    std::vector<MeshRenderer*> meshes_;
    std::vector<SpriteRenderer*> sprites_;
    std::vector<LineRenderer*> lines_;
    std::vector<ParticleSystem*> particles_;
    std::vector<Light*> lights_;
    DecalList decals_;
};

}  // namespace platform
