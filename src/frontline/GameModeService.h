#pragma once
// Finds the player character for the framework's components. The character is looked up on
// the first request and again whenever the one found has been destroyed, so the service
// follows the player from scene to scene.
#include "frontline/IGameModeService.h"
#include "platform/core/Object.h"

namespace Solvane::Frontline {

class GameModeService : public IGameModeService {
  public:
    /// The cached player; empty until first asked.
    platform::Ref<CharacterBehaviour> playerCharacter;

    /// The first active CharacterBehaviour of the loaded scenes (cached), or nullptr.
    CharacterBehaviour* GetPlayerCharacter() override;
};

}  // namespace Solvane::Frontline
