#pragma once

namespace platform {
class Entity;
class Scene;
}  // namespace platform

namespace content::scenes {

/// Whether a scene that starts the services shows the ad banner once the ads are up, as the
/// menu does on the way in (Show), or leaves it hidden (the loading screen, Hide).
enum class ServicesBanner { Show, Hide };

/// Builds the services that live across scene loads (ads, attribution, remote config,
/// analytics) on one entity of scene, unless a live ads manager shows they already run, so a
/// scene opened directly from the command line has them too, banner and all. Returns the new
/// entity, or nullptr when they were already there. The cover that asks for the phone to be
/// turned (TurnPhoneScreen) is made with them, once.
platform::Entity* EnsureServices(platform::Scene& scene,
                                 ServicesBanner banner = ServicesBanner::Show);

}  // namespace content::scenes
