#pragma once
// Marker base of every service the service locator holds.

namespace Solvane::Frontline {

class IGameService {
  public:
    virtual ~IGameService() = default;
};

}  // namespace Solvane::Frontline
