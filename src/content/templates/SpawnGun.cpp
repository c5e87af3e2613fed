#include "content/templates/SpawnGun.h"

#include "platform/core/Entity.h"
#include "spawn/Gun_Spawn_NPC.h"
#include "tools/Weapon_Gary.h"

namespace content::templates {

void FitSpawnGun(platform::Entity& root) {
    for (Weapon_Gary* spawnGun : root.GetComponentsInChildren<Weapon_Gary>(true)) {
        platform::Entity& e = spawnGun->GetEntity();
        if (!e.GetComponent<Gun_Spawn_NPC>()) e.AddComponent<Gun_Spawn_NPC>();
        return;  // only the first: the inventory holds one spawn gun
    }
}

}  // namespace content::templates
