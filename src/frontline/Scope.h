#pragma once
// A sight. Its lens material is hidden while not aiming and shown again while aiming.
#include <cstdint>
#include <memory>

#include "frontline/ScopeBehaviour.h"
#include "platform/core/Object.h"

namespace platform {
struct Material;
class MeshRenderer;
}  // namespace platform

namespace Solvane::Frontline {

class Scope : public ScopeBehaviour {
  public:
    float multiplierMouseSensitivity = 0.8f;  ///< look factor while aiming
    float multiplierSpread = 0.1f;            ///< scatter factor while aiming
    std::shared_ptr<platform::Sprite> sprite;
    float swayMultiplier = 1.f;
    platform::Vector3 offsetAimingLocation{0};  ///< metres
    platform::Vector3 offsetAimingRotation{0};  ///< degrees
    float fieldOfViewMultiplierAim = 0.9f;
    float fieldOfViewMultiplierAimWeapon = 0.7f;
    std::int32_t materialIndex = 3;                       ///< slot of the lens material
    std::shared_ptr<platform::Material> materialHidden;   ///< shown in the slot while not aiming
    platform::Ref<platform::MeshRenderer> meshRenderer;   ///< found on creation
    std::shared_ptr<platform::Material> materialDefault;  ///< remembered on creation

    void Awake() override;
    void Start() override;

    float GetMultiplierMouseSensitivity() override { return multiplierMouseSensitivity; }
    float GetMultiplierSpread() override { return multiplierSpread; }
    platform::Vector3 GetOffsetAimingLocation() override { return offsetAimingLocation; }
    platform::Vector3 GetOffsetAimingRotation() override { return offsetAimingRotation; }
    float GetFieldOfViewMultiplierAim() override { return fieldOfViewMultiplierAim; }
    float GetFieldOfViewMultiplierAimWeapon() override { return fieldOfViewMultiplierAimWeapon; }
    std::shared_ptr<platform::Sprite> GetSprite() override { return sprite; }
    float GetSwayMultiplier() override { return swayMultiplier; }
    void OnAim() override;
    void OnAimStop() override;

  private:
    bool ValidMaterialIndex() const;
    void SetLens(std::shared_ptr<platform::Material> material);
};

}  // namespace Solvane::Frontline
