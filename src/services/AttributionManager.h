#pragma once
// Starts the attribution service on its first frame and writes what it reports to the log.

#include <string>

#include "platform/core/Component.h"

class AttributionManager : public platform::Component {
  public:
    std::string appToken;  ///< identifies the app to the attribution service (settings)

    /// Takes the app token from the settings.
    AttributionManager();
    void Start() override;
};
