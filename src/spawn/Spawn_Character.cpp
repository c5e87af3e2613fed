/*
 * Decides from the camera's aim whether something can be placed, and places it on request. Update
 * and Spawn_NPC both go through Aim: the first only shows or hides the button, the second casts
 * again so that the pooling manager gets the point aimed at now.
 */
#include "spawn/Spawn_Character.h"

#include "frontline/IAudioManagerService.h"
#include "frontline/ServiceLocator.h"
#include "platform/core/Entity.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "spawn/PoolingManager.h"

std::optional<platform::RaycastHit> Spawn_Character::Aim() {
    if (!_camera) return std::nullopt;
    const platform::Transform& eye = _camera->GetTransform();
    ray = platform::Ray(eye.Position(), eye.Forward());
    auto hit = platform::Physics::Raycast(ray, maxdis);
    // The layer is tested after the cast, so a nearer collider on another layer blocks a placeable
    // surface behind it.
    if (!hit || !hit->collider || !IsInLayerMask(hit->collider->GetEntity(), layerMask))
        return std::nullopt;
    return hit;
}

void Spawn_Character::Update() {
    const bool placeable = Aim().has_value();
    if (button_spawn) button_spawn->SetActive(placeable);
}

void Spawn_Character::Spawn_NPC() {
    const auto hit = Aim();
    if (!hit) return;
    // A found service is kept; a failed lookup is tried again next time, and placement goes on
    // without sound.
    if (!audioManagerService)
        audioManagerService = Solvane::Frontline::ServiceLocator::Current()
                                  .Find<Solvane::Frontline::IAudioManagerService>(*this);
    if (audioManagerService) audioManagerService->PlayOneShot(clip, audioSettings);
    if (pooling) pooling->Init(hit->point);
}

bool Spawn_Character::IsInLayerMask(const platform::Entity& obj, platform::LayerMask mask) {
    return mask.Contains(obj.Layer());
}
