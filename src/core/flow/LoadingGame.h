#pragma once
// The loading screen of the first scene. It loads the tutorial on a first start and the menu
// afterwards, holding the new scene back until the progress bar is full (8.5 s) or, sooner,
// until the app-open ad offered at 8 s is closed. The bar fills on real time, the offer waits
// on game time.
#include <memory>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "platform/core/SceneManager.h"

namespace platform {
class Image;
}
class ManagerAds;

class LoadingGame : public platform::Component {
  public:
    platform::Ref<platform::Image> image;                      ///< progress bar, filled to 1
    std::shared_ptr<platform::AsyncOperation> asyncOperation;  ///< the pending scene load

    void Start() override;
    /// Drops the app-open subscription: it must not outlive this screen.
    void OnDestroy() override;

  private:
    platform::Routine OfferAppOpenAd();
    void AllowActivation();

    platform::Ref<ManagerAds> subscribedTo_;
    int subscription_ = 0;
};
