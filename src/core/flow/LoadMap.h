#pragma once
// The menu's map launcher: loads a map behind a 2 s progress bar, remembers it under "Map"
// and counts the launches of each map. One tap makes every map button inert.
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/SceneManager.h"

namespace platform {
class Button;
class Image;
}  // namespace platform

class LoadMap : public platform::Component {
  public:
    std::vector<platform::Ref<platform::Button>> buttonList;   ///< the menu's map buttons
    platform::Ref<platform::Image> image;                      ///< progress bar
    std::shared_ptr<platform::AsyncOperation> asyncOperation;  ///< the pending map load

    /// Bound to each map button with the map's scene name.
    void LoadSceneAsyncByName(const std::string& sceneName);
    /// Bound to the quit button.
    void ExitGame();

    /// The menu shows the banner.
    void Start() override;
};
