#include "content/scenes/MapPools.h"

#include <string>

#include "content/templates/Effects.h"
#include "content/templates/Projectiles.h"
#include "content/worlds/Worlds.h"
#include "core/vocabulary/Layers.h"
#include "platform/core/Entity.h"
#include "platform/core/Scene.h"
#include "platform/physics/Physics.h"
#include "spawn/Pooling_FX.h"
#include "spawn/Pooling_Fx_Bullet.h"
#include "spawn/Pooling_Item.h"
#include "spawn/Pooling_Warm.h"

namespace content::scenes {

using namespace platform;

namespace {
// What a heavy fight keeps busy at once (a hundred NPCs under fifty automatic guns and twenty
// explosions a second peak at about 370 blood splashes, 330 impacts, 60 explosions and 55
// bullets), with room to spare: the pools start that full, so such a fight clones nothing.
constexpr int kWarmBlood = 480;
constexpr int kWarmImpacts = 480;
constexpr int kWarmExplosions = 80;
constexpr int kWarmBullets = 80;

void Warm(Data_Fx& kind, int count) {
    pool::Warm(kind._fx, kind.fx_List, kind._parent_fx, count);
}
}  // namespace

void BuildMapPools(Scene& scene) {
    namespace t = content::templates;
    Entity& holder = scene.CreateEntity("Pools");
    const auto parent = [&holder](const char* name) {
        return Ref<Transform>(holder.CreateChild(std::string(name)).GetTransform());
    };

    auto& fx = holder.AddComponent<Pooling_FX>();
    fx.data_Fx_Concrete = {t::ConcreteImpactTemplate(), {}, parent("Concrete")};
    fx.data_Fx_blood = {t::BloodTemplate(), {}, parent("Blood")};
    fx.data_Fx_Explosion = {t::ExplosionTemplate(), {}, parent("Explosions")};
    fx.data_Fx_Remove = {t::RemovalTemplate(), {}, parent("Removals")};
    Warm(fx.data_Fx_blood, kWarmBlood);
    Warm(fx.data_Fx_Concrete, kWarmImpacts);
    Warm(fx.data_Fx_Explosion, kWarmExplosions);

    auto& shots = holder.AddComponent<Pooling_Fx_Bullet>();
    shots.data_Bullet = {t::BulletTemplate(), {}, parent("Bullets")};
    pool::Warm(shots.data_Bullet._shotGun, shots.data_Bullet.shotGun_List,
               shots.data_Bullet._parent_ShotGun, kWarmBullets);
    shots.data_rocket = {t::RocketTemplate(), {}, parent("Rockets")};
    shots.data_grenade = {t::BeamGrenadeTemplate(), {}, parent("Beam Grenades")};
    shots.data_throwGrenade = {t::ThrownGrenadeTemplate(), {}, parent("Grenades")};

    auto& items = holder.AddComponent<Pooling_Item>();
    items.data_item_hp = {t::HealthPickupTemplate(), {}, parent("Health Pickups")};
    items.data_item_reload = {t::ReloadPickupTemplate(), {}, parent("Reload Pickups")};

    // Projectiles fly through each other and out of the player's own body; blasts shove bodies
    // but not projectiles, nor the player, nor the map (a blast sphere sunk in the map's mesh
    // would cost a deep-contact search against each of its triangles every step).
    Physics::IgnoreLayerCollision(t::kProjectileLayer, t::kProjectileLayer);
    Physics::IgnoreLayerCollision(t::kProjectileLayer, GameLayer::player);
    Physics::IgnoreLayerCollision(t::kBlastLayer, t::kProjectileLayer);
    Physics::IgnoreLayerCollision(t::kBlastLayer, GameLayer::player);
    Physics::IgnoreLayerCollision(t::kBlastLayer, t::kBlastLayer);
    Physics::IgnoreLayerCollision(t::kBlastLayer, worlds::kGroundLayer);
}

}  // namespace content::scenes
