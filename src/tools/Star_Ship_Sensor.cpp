/*
 * Trigger events from colliders on the player layer switch the boarding control on at entry and
 * off at exit; other layers return before touching it.
 */
#include "tools/Star_Ship_Sensor.h"

#include "core/vocabulary/Layers.h"
#include "platform/core/Entity.h"
#include "platform/physics/Collider.h"

void Star_Ship_Sensor::OnTriggerEnter(platform::Collider& other) {
    if (other.GetEntity().Layer() != GameLayer::player) return;
    if (open_Door_Ship) open_Door_Ship->SetActive(true);
}

void Star_Ship_Sensor::OnTriggerExit(platform::Collider& other) {
    if (other.GetEntity().Layer() != GameLayer::player) return;
    if (open_Door_Ship) open_Door_Ship->SetActive(false);
}
