#pragma once
// A laser sight (or flashlight) under a weapon: a beam model stretched every frame to what it
// points at, switched by the laser input and hidden by the player while aiming or running.
#include <memory>

#include "frontline/AudioSettings.h"
#include "frontline/LaserBehaviour.h"
#include "frontline/LaserType.h"
#include "platform/core/Object.h"

namespace platform {
class AudioClip;
}

namespace Solvane::Frontline {

class Laser : public LaserBehaviour {
  public:
    std::shared_ptr<platform::Sprite> sprite;
    LaserType laserType = LaserType::Lasersight;
    bool active = true;  ///< the beam is switched on
    bool turnOffWhileRunning = true;
    bool turnOffWhileAiming = true;
    std::shared_ptr<platform::AudioClip> toggleClip;
    AudioSettings toggleAudioSettings;
    platform::Ref<platform::Transform> laserTransform;  ///< the beam model
    float beamThickness = 1.2f;
    float beamMaxDistance = 500.f;  ///< beam length (model units) when nothing is in its way
    platform::Ref<platform::Transform> beamParent;  ///< the beam's parent, found on creation

    void Awake() override;
    void Update() override;

    std::shared_ptr<platform::Sprite> GetSprite() override { return sprite; }
    bool GetTurnOffWhileRunning() override { return turnOffWhileRunning; }
    bool GetTurnOffWhileAiming() override { return turnOffWhileAiming; }
    void Toggle() override;
    void Reapply() override;
    void Hide() override;
};

}  // namespace Solvane::Frontline
