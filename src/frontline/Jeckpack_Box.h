#pragma once
// A jetpack pickup: a trigger that fills the player's jetpack when the player walks into it,
// then hides itself until something (the holder manager) brings it back.
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace Solvane::Frontline {

class Movement;
class JeckpackHolderManager;

class Jeckpack_Box : public platform::Component {
  public:
    /// Physics layer of the player; only it takes pickups.
    static constexpr int kPlayerLayer = 6;

    /// The movement whose jetpack is filled; the live movement when not set.
    platform::Ref<Movement> movement;
    /// The manager that brings taken pickups back; not used by the box itself.
    platform::Ref<JeckpackHolderManager> holderManager;

    void OnTriggerEnter(platform::Collider& other) override;
};

}  // namespace Solvane::Frontline
