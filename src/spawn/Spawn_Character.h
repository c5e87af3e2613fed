#pragma once
// The spawn button: shown while the crosshair's ray from the player's camera meets a layer on
// which something may be placed; a tap plays the placement sound and hands the aimed point to
// the pooling manager.
#include <memory>
#include <optional>

#include "frontline/AudioSettings.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Ray.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/RaycastHit.h"

namespace platform {
class AudioClip;
class Camera;
class Entity;
}  // namespace platform

namespace Solvane::Frontline {
class IAudioManagerService;
}

class PoolingManager;

class Spawn_Character : public platform::Component {
  public:
    platform::Ref<PoolingManager> pooling;
    platform::Ref<platform::Camera> _camera;  ///< the player's camera
    float maxdis = 50.f;                      ///< reach of the aim ray, metres
    platform::Ray ray;                        ///< the aim ray, rebuilt every frame
    platform::LayerMask layerMask;            ///< layers on which something may be placed
    platform::Ref<platform::Entity> button_spawn;
    /// Looked up on first use.
    Solvane::Frontline::IAudioManagerService* audioManagerService = nullptr;
    std::shared_ptr<platform::AudioClip> clip;  ///< placement sound
    Solvane::Frontline::AudioSettings audioSettings{1.f, 0.f, true};

    /// Bound to the spawn button: places at the aimed point, if it may be placed on.
    void Spawn_NPC();
    /// The bit of obj's layer is set in mask.
    static bool IsInLayerMask(const platform::Entity& obj, platform::LayerMask mask);

    void Update() override;

  private:
    /// The aim ray's hit, when it meets a placeable layer.
    std::optional<platform::RaycastHit> Aim();
};
