#pragma once
// A teleporter pad: a glowing disc with a beacon light spinning over it. Stepping on it moves
// the player to its destination, a marker the scene places (a ring on the ground where the
// player arrives).
#include "platform/core/Math.h"

namespace platform {
class Entity;
class Scene;
class Transform;
}  // namespace platform
class LightRotEffect;
class Tele_start;

namespace content::templates {

struct TeleporterParts {
    platform::Entity* pad = nullptr;  ///< the pad, with its trigger
    Tele_start* tele = nullptr;
    LightRotEffect* beacon = nullptr;
    platform::Transform* destination = nullptr;  ///< where the player arrives
};

/// Builds a pad named name standing at at, and its destination marker at to, into scene.
TeleporterParts BuildTeleporter(platform::Scene& scene, const char* name, platform::Vector3 at,
                                platform::Vector3 to);

}  // namespace content::templates
