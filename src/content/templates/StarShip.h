#pragma once
// The spaceship as the scene editor would put it on a landing pad: a hull with a glass cockpit,
// a side door, the pilot's seat, the camera pivot in the cockpit with the ship camera (off until
// someone boards), the nose gun with its muzzle and flash, and the glowing engines; the body
// that flies it, the trigger around it that offers boarding, and the ship's own bullet. The
// scene wires the ship to its player, controls and pools.
#include <memory>

namespace platform {
class Camera;
class Entity;
class Rigidbody;
class Template;
class Transform;
}  // namespace platform
class Gun_Fire_Ship;
class Star_Ship_Controller;
class Star_Ship_Sensor;

namespace content::templates {

/// Layer of the ship's hull: the ship's own bullets leave through it.
inline constexpr int kShipLayer = 14;

struct StarShipParts {
    platform::Entity* root = nullptr;  ///< "Star Ship": the body and the controller
    platform::Rigidbody* body = nullptr;
    Star_Ship_Controller* controller = nullptr;
    Star_Ship_Sensor* sensor = nullptr;  ///< on "Boarding Zone", a trigger round the ship
    Gun_Fire_Ship* gun = nullptr;        ///< on "Nose Gun"
    platform::Transform* seat = nullptr;
    platform::Transform* pivot = nullptr;  ///< "Camera Pivot", turned by drags
    platform::Camera* camera = nullptr;    ///< "Ship Camera", under the pivot
    platform::Entity* door = nullptr;
    platform::Entity* engineGlow = nullptr;
};

/// Builds the ship into root (a fresh entity of the scene being built), parked as it stands,
/// its nose along root's forward.
StarShipParts BuildStarShip(platform::Entity& root);

/// The nose gun's bullet: a glowing bolt that hurts the NPCs it meets and goes back to its
/// pool after its flight time.
std::shared_ptr<const platform::Template> ShipBulletTemplate();

}  // namespace content::templates
