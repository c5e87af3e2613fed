#pragma once
namespace platform {
class Entity;
}

namespace content::templates {

/// Gives the spawn gun of the inventory below root (the never-firing weapon, inventory index 0)
/// its do-nothing gun. Nothing when root holds no spawn gun yet.
void FitSpawnGun(platform::Entity& root);

}  // namespace content::templates
