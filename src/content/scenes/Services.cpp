#include "content/scenes/Services.h"

#include "platform/core/Entity.h"
#include "platform/core/Scene.h"
#include "services/AnalyticsLog.h"
#include "services/AttributionManager.h"
#include "services/ConfigRemote.h"
#include "services/ManagerAds.h"

namespace content::scenes {

using namespace platform;

Entity* EnsureServices(Scene& scene) {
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
