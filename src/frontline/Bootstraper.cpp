/*
 * Fills the service locator that the gameplay code queries, from a hook that runs ahead of the
 * first scene.
 */
#include "frontline/Bootstraper.h"

#include "frontline/AudioManagerService.h"
#include "frontline/GameModeService.h"
#include "frontline/ServiceLocator.h"
#include "platform/core/Engine.h"
#include "platform/core/Entity.h"

namespace Solvane::Frontline {

void Bootstraper::Initialize() {
    // Has to come first, because the registrations below go into the locator that Current returns.
    ServiceLocator::Initialize();
    ServiceLocator& locator = ServiceLocator::Current();
    locator.Register<IGameModeService>(std::make_unique<GameModeService>());

    platform::Entity& soundManager = platform::Entity::Create(kSoundManagerName);
    auto& audio = soundManager.AddComponent<AudioManagerService>();
    // The locator is handed this entity's component by reference.
    platform::DontDestroyOnLoad(soundManager);
    locator.Register<IAudioManagerService>(audio);
}

void Bootstraper::InstallOn(platform::Engine& engine) {
    engine.BeforeFirstSceneLoad([] { Initialize(); });
}

}  // namespace Solvane::Frontline
