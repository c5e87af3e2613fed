#include "content/scenes/Services.h"

#include "content/ui/TurnPhoneScreen.h"
#include "platform/core/Component.h"
#include "platform/core/Entity.h"
#include "platform/core/Scene.h"
#include "platform/sdk/Mediation.h"
#include "services/AnalyticsLog.h"
#include "services/AttributionManager.h"
#include "services/ConfigRemote.h"
#include "services/ManagerAds.h"

namespace content::scenes {

using namespace platform;

namespace {

// On the way in through the loading screen, the banner is hidden when the ad mediation starts
// and shown again by the menu. A scene opened directly shows it as soon as the mediation has
// started, so its layout (controls above the banner) is the one the player sees.
class BannerOnceAdsStart : public Component {
  public:
    void Update() override {
        if (!sdk::Mediation::IsInitialized()) return;
        if (ManagerAds::ins) ManagerAds::ins->ShowBannerAd();
        SetEnabled(false);
    }
};

}  // namespace

Entity* EnsureServices(Scene& scene, ServicesBanner banner) {
    // Every scene that starts the game holds it paused behind a cover while the phone is held
    // upright.
    ui::EnsureTurnPhoneScreen(scene);
    if (ManagerAds::ins) return nullptr;
    // The ads manager keeps this entity across loads when it wakes.
    Entity& e = scene.CreateEntity("Services");
    e.AddComponent<ManagerAds>();
    e.AddComponent<AttributionManager>();
    e.AddComponent<ConfigRemote>();
    e.AddComponent<AnalyticsLog>();
    if (banner == ServicesBanner::Show)
        scene.CreateEntity("Banner Start").AddComponent<BannerOnceAdsStart>();
    return &e;
}

}  // namespace content::scenes
