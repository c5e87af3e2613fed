/*
 * Creates the flash particles and light once under the socket and reuses them for every effect.
 * Effect emits a burst and switches the light on, then DisableLight switches it off after
 * flashLightDuration. Without a socket, Awake creates neither.
 */
#include "frontline/Muzzle.h"

#include "platform/core/Entity.h"
#include "platform/core/Transform.h"
#include "platform/render/Light.h"
#include "platform/render/ParticleSystem.h"

namespace Solvane::Frontline {

void Muzzle::Awake() {
    if (!socket) return;
    if (prefabFlashParticles.Valid()) {
        platform::Entity& flash = platform::Instantiate(prefabFlashParticles, socket.Get());
        flash.GetTransform().SetLocalPosition(platform::Vector3(0));
        flash.GetTransform().SetLocalRotation(platform::math::Identity());
        particles = flash.GetComponent<platform::ParticleSystem>();
    }
    if (prefabFlashLight.Valid()) {
        platform::Entity& light = platform::Instantiate(prefabFlashLight, socket.Get());
        light.GetTransform().SetLocalPosition(flashLightOffset);
        light.GetTransform().SetLocalRotation(platform::math::Identity());
        flashLight = light.GetComponent<platform::Light>();
        // Keeps the new light dark until the first Effect.
        if (flashLight) flashLight->SetEnabled(false);
    }
}

void Muzzle::Effect() {
    // Particles and light are tested separately, so a muzzle may have just one of them.
    if (particles) particles->Emit(flashParticlesCount);
    if (flashLight) {
        flashLight->SetEnabled(true);
        StartRoutine(DisableLight());
    }
}

platform::Routine Muzzle::DisableLight() {
    co_await platform::Seconds{flashLightDuration};
    // Tested again because the light may have gone during the wait.
    if (flashLight) flashLight->SetEnabled(false);
}

}  // namespace Solvane::Frontline
