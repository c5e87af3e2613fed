#pragma once
// Picks one attachment of each kind when the weapon is made (a random one where asked) and
// shows only the picked ones. Without a picked scope the weapon's own sights are used.
#include <cstdint>
#include <vector>

#include "frontline/GripBehaviour.h"
#include "frontline/LaserBehaviour.h"
#include "frontline/Magazine.h"
#include "frontline/Muzzle.h"
#include "frontline/Scope.h"
#include "frontline/WeaponAttachmentManagerBehaviour.h"
#include "platform/core/Object.h"

namespace Solvane::Frontline {

class WeaponAttachmentManager : public WeaponAttachmentManagerBehaviour {
  public:
    bool scopeDefaultShow = true;                         ///< show the built-in sights when used
    platform::Ref<ScopeBehaviour> scopeDefaultBehaviour;  ///< the built-in sights
    std::int32_t scopeIndex = -1;
    std::int32_t scopeIndexFirst = -1;  ///< lowest random scope index; -1 may draw the sights
    bool scopeIndexRandom = false;
    std::vector<platform::Ref<Scope>> scopeArray;
    std::int32_t muzzleIndex = 0;
    bool muzzleIndexRandom = true;
    std::vector<platform::Ref<Muzzle>> muzzleArray;
    std::int32_t laserIndex = -1;
    bool laserIndexRandom = true;
    std::vector<platform::Ref<LaserBehaviour>> laserArray;
    std::int32_t gripIndex = -1;
    bool gripIndexRandom = true;
    std::vector<platform::Ref<GripBehaviour>> gripArray;
    std::int32_t magazineIndex = 0;
    bool magazineIndexRandom = true;
    std::vector<platform::Ref<Magazine>> magazineArray;

    platform::Ref<ScopeBehaviour> scopeBehaviour;
    platform::Ref<MuzzleBehaviour> muzzleBehaviour;
    platform::Ref<LaserBehaviour> laserBehaviour;
    platform::Ref<GripBehaviour> gripBehaviour;
    platform::Ref<MagazineBehaviour> magazineBehaviour;

    void Awake() override;

    ScopeBehaviour* GetEquippedScope() override { return scopeBehaviour.Get(); }
    ScopeBehaviour* GetEquippedScopeDefault() override { return scopeDefaultBehaviour.Get(); }
    MagazineBehaviour* GetEquippedMagazine() override { return magazineBehaviour.Get(); }
    MuzzleBehaviour* GetEquippedMuzzle() override { return muzzleBehaviour.Get(); }
    LaserBehaviour* GetEquippedLaser() override { return laserBehaviour.Get(); }
    GripBehaviour* GetEquippedGrip() override { return gripBehaviour.Get(); }
};

}  // namespace Solvane::Frontline
