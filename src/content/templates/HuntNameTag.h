#pragma once
// The floating name tag over an enemy: a small world-space label that always faces the camera
// and shows, in the hunt only, an icon and a player-like name.
namespace platform {
class Entity;
}

namespace content::templates {

/// Adds "Name Tag" to an enemy's root, just over its head at height metres.
void AddHuntNameTag(platform::Entity& root, float height);

}  // namespace content::templates
