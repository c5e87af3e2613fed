/*
 * Holds the shared motion records of one weapon and hands them out as raw pointers through the
 * getters of the base interface.
 */
#pragma once
// The motion records a weapon brings along (shared, read-only assets).
#include <memory>

#include "frontline/ItemAnimationDataBehaviour.h"
#include "frontline/ItemOffsets.h"
#include "frontline/LeaningData.h"
#include "frontline/LowerData.h"
#include "frontline/MotionType.h"
#include "frontline/RecoilData.h"

namespace Solvane::Frontline {

class ItemAnimationData : public ItemAnimationDataBehaviour {
  public:
    // A record may be left unset; its getter then returns nullptr, so callers have to test the
    // result.
    std::shared_ptr<const ItemOffsets> itemOffsets;
    std::shared_ptr<const LowerData> lowerData;
    std::shared_ptr<const LeaningData> leaningData;
    std::shared_ptr<const RecoilData> cameraRecoilData;
    std::shared_ptr<const RecoilData> weaponRecoilData;

    // Ownership stays with the shared_ptr: a caller must not delete the pointer, nor use it after
    // the record has been replaced and its last owner is gone.
    const RecoilData* GetCameraRecoilData() override { return cameraRecoilData.get(); }
    const RecoilData* GetWeaponRecoilData() override { return weaponRecoilData.get(); }
    /// The weapon's recoil for the item, the camera's for anything else.
    const RecoilData* GetRecoilData(MotionType motionType) override {
        return motionType == MotionType::Item ? weaponRecoilData.get() : cameraRecoilData.get();
    }
    const LowerData* GetLowerData() override { return lowerData.get(); }
    const LeaningData* GetLeaningData() override { return leaningData.get(); }
    const ItemOffsets* GetItemOffsets() override { return itemOffsets.get(); }
};

}  // namespace Solvane::Frontline
