#include "content/scenes/Services.h"

#include "content/ui/TurnPhoneScreen.h"

#include "platform/core/Entity.h"
#include "platform/core/Scene.h"
#include "services/AnalyticsLog.h"
#include "services/AttributionManager.h"
#include "services/ConfigRemote.h"
#include "services/ManagerAds.h"

namespace content::scenes {

using namespace platform;

Entity* EnsureServices(Scene& scene) {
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
    return &e;
}

}  // namespace content::scenes
