#pragma once
#include <memory>

#include "frontline/FeelPreset.h"
#include "platform/core/Component.h"

namespace Solvane::Frontline {

/// Holds the feel preset the motions read.
class FeelManager : public platform::Component {
  public:
    std::shared_ptr<const FeelPreset> preset;
};

}  // namespace Solvane::Frontline
