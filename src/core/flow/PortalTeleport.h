#pragma once
// A scene portal of the shooter framework: the player walking into its trigger fades in a
// loading screen, loads the destination in place of the current scene, fades the screen out
// and switches the portal off.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"

namespace platform {
class CanvasGroup;
class Entity;
class Text;
}  // namespace platform

namespace Solvane::Frontline {

class PortalTeleport : public platform::Component {
  public:
    std::string displayName;                           ///< shown while loading
    std::string sceneToLoad;                           ///< destination scene name
    platform::Ref<platform::Entity> loadingScreen;     ///< switched on when the player enters
    platform::Ref<platform::CanvasGroup> canvasGroup;  ///< fades the loading screen
    platform::Ref<platform::Text> sceneText;           ///< receives displayName
    float fadeDuration = 1.f;                          ///< seconds of each fade

    void Start() override;
    void OnTriggerEnter(platform::Collider& other) override;

  private:
    platform::Routine Teleport();
    /// Moves the group's alpha to target over fadeDuration of game time, frame by frame.
    platform::Routine Fade(float target);
};

}  // namespace Solvane::Frontline
