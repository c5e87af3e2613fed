#pragma once
// The end of the tutorial, started by switching its entity on: it marks the tutorial done
// and, 4.5 real seconds later (the tutorial may have stopped time), loads the menu behind a
// 3 s progress bar and lets time run again.
#include <memory>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "platform/core/SceneManager.h"

namespace platform {
class Entity;
class Image;
}  // namespace platform

class TutorialComplete : public platform::Component {
  public:
    platform::Ref<platform::Image> barImage;                   ///< progress bar
    platform::Ref<platform::Image> bgImage;                    ///< background; not animated
    platform::Ref<platform::Entity> loadingObj;                ///< the loading view
    std::shared_ptr<platform::AsyncOperation> asyncOperation;  ///< the menu load

    void OnEnable() override;

  private:
    platform::Routine LoadMenu();
};
