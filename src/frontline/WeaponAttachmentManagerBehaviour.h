#pragma once
// The attachments selected on a weapon: one of each kind, or none.
#include "platform/core/Component.h"

namespace Solvane::Frontline {

class ScopeBehaviour;
class MagazineBehaviour;
class MuzzleBehaviour;
class LaserBehaviour;
class GripBehaviour;

class WeaponAttachmentManagerBehaviour : public platform::Component {
  public:
    // Lifecycle: empty here; a manager that has no per-frame step is not stepped.
    void Awake() override {}
    void Start() override {}
    void Update() override { Component::Update(); }
    void LateUpdate() override { Component::LateUpdate(); }

    /// The selected scope, the built-in sights when none was selected.
    virtual ScopeBehaviour* GetEquippedScope() = 0;
    /// The built-in sights.
    virtual ScopeBehaviour* GetEquippedScopeDefault() = 0;
    virtual MagazineBehaviour* GetEquippedMagazine() = 0;
    virtual MuzzleBehaviour* GetEquippedMuzzle() = 0;
    virtual LaserBehaviour* GetEquippedLaser() = 0;
    virtual GripBehaviour* GetEquippedGrip() = 0;
};

}  // namespace Solvane::Frontline
