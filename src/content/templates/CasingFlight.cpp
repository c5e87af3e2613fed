/*
 * Throws a casing whenever its component is enabled, replacing the body's velocity and spin with
 * random values around the set speed and lift; without a Rigidbody it does nothing.
 */
#include "content/templates/CasingFlight.h"

#include "platform/core/Entity.h"
#include "platform/core/Random.h"
#include "platform/core/Transform.h"
#include "platform/physics/Rigidbody.h"

namespace content::templates {

using namespace platform;

void CasingFlight::OnEnable() {
    auto* body = GetComponent<Rigidbody>();
    if (!body) return;
    const Transform& t = GetTransform();
    // With the default speed of 1.6 the sideways part lies between 1.28 and 1.92.
    body->SetVelocity(t.Right() * (speed * Random::Range(0.8f, 1.2f)) +
                      t.Up() * (lift * Random::Range(0.8f, 1.2f)) +
                      t.Forward() * Random::Range(-0.3f, 0.3f));
    body->SetAngularVelocity(Vector3(Random::Range(-20.f, 20.f), Random::Range(-20.f, 20.f),
                                     Random::Range(-20.f, 20.f)));
}

}  // namespace content::templates
