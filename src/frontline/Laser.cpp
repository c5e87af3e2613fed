/*
 * Stretches a beam model to the distance of whatever lies ahead and switches it on and off. The
 * active flag holds the chosen state: Toggle flips it and Reapply shows it, while Hide turns the
 * model off without touching the flag, so a later Reapply brings the choice back.
 */
#include "frontline/Laser.h"

#include "frontline/IAudioManagerService.h"
#include "frontline/ServiceLocator.h"
#include "platform/core/Entity.h"
#include "platform/core/Transform.h"
#include "platform/physics/Physics.h"

namespace Solvane::Frontline {

namespace {
// The beam model is a fifth of a metre long: a hit at d metres stretches it d * 5 times.
constexpr float kBeamModelsPerMetre = 5.f;
}  // namespace

void Laser::Awake() {
    if (!laserTransform) return;
    beamParent = laserTransform->Parent();
}

void Laser::Update() {
    if (!laserTransform || !beamParent) return;
    // Already in model units, so it is not multiplied: the default 500 reaches 100 m, while a hit
    // at 12 m gives 60.
    float length = beamMaxDistance;
    if (const auto hit =
            platform::Physics::Raycast(laserTransform->Position(), beamParent->Forward()))
        length = hit->distance * kBeamModelsPerMetre;
    beamParent->SetLocalScale(platform::Vector3(beamThickness, beamThickness, length));
}

void Laser::Toggle() {
    active = !active;
    Reapply();
    if (!toggleClip) return;
    if (auto* audio = ServiceLocator::Current().Find<IAudioManagerService>(*this))
        audio->PlayOneShot(toggleClip, toggleAudioSettings);
}

void Laser::Reapply() {
    if (laserTransform) laserTransform->GetEntity().SetActive(active);
}

void Laser::Hide() {
    if (laserTransform) laserTransform->GetEntity().SetActive(false);
}

}  // namespace Solvane::Frontline
