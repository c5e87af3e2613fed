/*
 * Each frame while the flag is up, this aims along the ship camera, waits out gun_rate, then takes
 * a pooled bullet, gives it the muzzle's rotation and sets its velocity. The base class raises the
 * flag; letting go clears both the flag and the wait.
 */
#include "tools/Gun_Fire_Ship.h"

#include "platform/core/Entity.h"
#include "platform/core/Math.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "spawn/Pooling_Fx_Bullet.h"

namespace {
// Muzzle and aim point closer than this give a bullet at rest rather than a random direction.
constexpr float kSamePoint = 0.00001f;
}  // namespace

void Gun_Fire_Ship::Update() {
    if (!isShot || !cameraShip) return;
    const platform::Transform& view = cameraShip->GetTransform();
    ray = platform::Ray(view.Position(), view.Forward());
    const platform::Vector3 aim = ray.GetPoint(distance);
    // Waiting and firing never share a frame: with a rate of 0.25 s and 0.125 s frames, two frames
    // count down to 0 and the third fires.
    if (gun_rate > 0) {
        gun_rate -= platform::Time::DeltaTime();
        return;
    }
    if (pooling_bullet && first_pos_bullet) {
        const platform::Vector3 muzzle = first_pos_bullet->Position();
        if (platform::Entity* bullet = pooling_bullet->GetShipBullet(muzzle)) {
            bullet->GetTransform().SetRotation(first_pos_bullet->Rotation());
            const platform::Vector3 toAim = aim - muzzle;
            const float length = glm::length(toAim);
            // Dividing by length leaves a pure direction, so (0, 0, 50) at power 20 gives (0, 0,
            // 20) however far the aim point is.
            const platform::Vector3 velocity =
                length > kSamePoint ? toAim / length * power : platform::Vector3(0);
            if (auto* body = bullet->GetComponent<platform::Rigidbody>())
                body->SetVelocity(velocity);
        }
    }
    gun_rate = gun_data ? gun_data->speed_rate : 0;
}

void Gun_Fire_Ship::End_Shot_Gun() {
    gun_rate = 0;
    Gun::End_Shot_Gun();
}
