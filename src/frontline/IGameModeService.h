#pragma once
// The service that knows the player character.
#include "frontline/IGameService.h"

namespace Solvane::Frontline {

class CharacterBehaviour;

class IGameModeService : public IGameService {
  public:
    /// The live player character of the loaded scenes, or nullptr when there is none.
    virtual CharacterBehaviour* GetPlayerCharacter() = 0;
};

}  // namespace Solvane::Frontline
