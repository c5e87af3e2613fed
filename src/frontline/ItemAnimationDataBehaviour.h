#pragma once
// The motion records a held item brings: offsets, lowering, leaning and recoil.
#include "platform/core/Component.h"

namespace Solvane::Frontline {

enum class MotionType;
struct ItemOffsets;
struct LowerData;
struct LeaningData;
struct RecoilData;

class ItemAnimationDataBehaviour : public platform::Component {
  public:
    virtual const RecoilData* GetCameraRecoilData() = 0;
    virtual const RecoilData* GetWeaponRecoilData() = 0;
    /// The weapon's recoil for MotionType::Item, the camera's for any other.
    virtual const RecoilData* GetRecoilData(MotionType motionType) = 0;
    virtual const LowerData* GetLowerData() = 0;
    virtual const LeaningData* GetLeaningData() = 0;
    virtual const ItemOffsets* GetItemOffsets() = 0;
};

}  // namespace Solvane::Frontline
