/*
 * Turns steady rates of fire into whole launches per frame. Each update adds the elapsed share of
 * rounds and explosions to two running sums, then spends them one unit at a time, asking Target
 * for a point on every launch and the pools for the objects.
 */
#include "content/demo/Barrage.h"

#include <cmath>

#include "frontline/legacy/Projectile.h"
#include "npc/NPC_Charater_Control.h"
#include "platform/core/Entity.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/physics/Rigidbody.h"
#include "spawn/PoolingManager.h"
#include "spawn/Pooling_FX.h"
#include "spawn/Pooling_Fx_Bullet.h"

namespace content {

using namespace platform;

namespace {
constexpr float kGunHeight = 1.5f;   // metres above the ground, where the shooters hold them
constexpr float kChestHeight = 1.f;  // where they aim at an NPC
}  // namespace

Vector3 Barrage::Target() {
    if (PoolingManager* pools = PoolingManager::ins.Get()) {
        // The player's side fires at the enemies (its bullets do not stop at allies).
        const auto& side = pools->npcpool;
        if (!side.empty()) {
            // One draw only: if the chosen NPC is gone or inactive, the shot goes to a ground
            // point instead of trying another.
            const Entity* npc = side[std::size_t(Random::Range(0, int(side.size())))].Get();
            if (npc && npc->ActiveInHierarchy())
                return npc->GetTransform().Position() + Vector3(0, kChestHeight, 0);
        }
    }
    const float a = Random::Range(0.f, 6.2831853f);
    // Drawing the radius evenly crowds points towards the centre: half of them fall within half
    // the radius, a quarter of the area.
    const float r = Random::Range(0.f, radius);
    return centre + Vector3(std::cos(a) * r, 0, std::sin(a) * r);
}

void Barrage::Update() {
    // The ring is laid out once, on the first update, so later changes to centre or radius do not
    // move it. With no shooters it stays empty, but then no round falls due either.
    if (gunPoints_.empty())
        for (int i = 0; i < shooters; ++i) {
            const float a = 6.2831853f * float(i) / float(shooters);
            gunPoints_.push_back(centre +
                                 Vector3(std::cos(a) * radius, kGunHeight, std::sin(a) * radius));
        }
    const float dt = Time::DeltaTime();
    // With the defaults this is 50 * 600 / 60 = 500 rounds a second; a frame of 0.02 s adds 10.
    bulletDue_ += dt * float(shooters) * roundsPerMinute / 60.f;
    explosionDue_ += dt * explosionsPerSecond;
    Pooling_Fx_Bullet* shots = Pooling_Fx_Bullet::ins.Get();
    for (; bulletDue_ >= 1 && shots; bulletDue_ -= 1) {
        const Vector3 from = gunPoints_[std::size_t(Random::Range(0, int(gunPoints_.size())))];
        const Vector3 to = Target();
        const Vector3 along = math::Normalized(to - from);
        Entity* bullet = shots->GetBullet(from);
        // Leaving here skips the decrement, so the round stays due for the next frame.
        if (!bullet) break;
        bullet->GetTransform().SetRotation(math::LookRotation(along));
        if (auto* body = bullet->GetComponent<Rigidbody>()) body->SetVelocity(along * bulletSpeed);
        if (auto* shot = bullet->GetComponent<Solvane::Frontline::Legacy::Projectile>()) {
            shot->dameAttack = bulletDamage;
            shot->state = State_Bullet::bullet;
        }
    }
    for (; explosionDue_ >= 1 && Pooling_FX::ins; explosionDue_ -= 1) {
        Vector3 at = Target();
        // Target may return chest height on an NPC; explosions are put back on the centre's ground
        // level.
        at.y = centre.y;
        Pooling_FX::ins->GetFxExplosion(at);
    }
}

}  // namespace content
