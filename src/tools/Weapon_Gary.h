#pragma once
// An inventory item held like a weapon that never shoots: the spawn gun is one. Everything but
// firing is the framework weapon's.
#include "frontline/Weapon.h"

class Weapon_Gary : public Solvane::Frontline::Weapon {
  public:
    /// Does nothing: no projectile, no ammunition spent, no effect.
    void Fire(float spreadMultiplier) override;
};
