#pragma once
// A spent casing leaving the ejection port: each time it is thrown (enabled) its body is sent
// to the right and up with a tumble, a little different every time.
#include "platform/core/Component.h"

namespace content::templates {

class CasingFlight : public platform::Component {
  public:
    float speed = 1.6f;  ///< metres per second to the right of the port
    float lift = 1.1f;   ///< metres per second up

    void OnEnable() override;
};

}  // namespace content::templates
