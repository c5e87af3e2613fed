#pragma once

namespace platform {
class Entity;
class Scene;
}  // namespace platform

namespace content::scenes {

/// Builds the services that live across scene loads (ads, attribution, remote config,
/// analytics) on one entity of scene, unless a live ads manager shows they already run, so a
/// scene opened directly from the command line has them too. Returns the new entity, or
/// nullptr when they were already there. The cover that asks for the phone to be turned
/// (TurnPhoneScreen) is made with them, once.
platform::Entity* EnsureServices(platform::Scene& scene);

}  // namespace content::scenes
