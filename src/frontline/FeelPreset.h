#pragma once
#include <memory>

#include "frontline/Feel.h"
#include "frontline/MotionType.h"

namespace Solvane::Frontline {

/// The camera's and the item's feel (authored record).
struct FeelPreset {
    std::shared_ptr<const Feel> cameraFeel;
    std::shared_ptr<const Feel> itemFeel;

    /// itemFeel for Item, cameraFeel for Camera (may be null).
    const Feel* GetFeel(MotionType type) const {
        return (type == MotionType::Item ? itemFeel : cameraFeel).get();
    }
};

}  // namespace Solvane::Frontline
