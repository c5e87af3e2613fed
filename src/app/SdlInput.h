#pragma once
#include <map>

#include "app/InputMapper.h"

union SDL_Event;
struct _SDL_GameController;

namespace app {

/// Feeds SDL's keyboard, mouse, touch and game-controller events to an InputMapper and keeps
/// the connected controllers open. Needs SDL's video and game-controller systems started.
class SdlInput {
  public:
    SdlInput();
    ~SdlInput();
    SdlInput(const SdlInput&) = delete;
    SdlInput& operator=(const SdlInput&) = delete;

    /// Hands an input event to mapper; false when the event is not an input event.
    bool Handle(const SDL_Event& event, InputMapper& mapper);

  private:
    std::map<int, _SDL_GameController*> controllers_;  ///< by joystick instance id
};

}  // namespace app
