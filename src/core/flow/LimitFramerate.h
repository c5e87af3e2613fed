#pragma once
#include "platform/core/Component.h"

namespace Solvane::Frontline {

/// Caps the frame rate while `limit` is set (vertical sync off, target `framerate`) and
/// restores the platform's own pacing, remembered at creation, while it is not.
class LimitFramerate : public platform::Component {
  public:
    bool limit = true;
    int framerate = 15;  ///< frames per second while limited
    int defaultVSync = 0;
    int defaultTargetFramerate = 0;

    void Awake() override;
    void Update() override;
};

}  // namespace Solvane::Frontline
