/*
 * Chooses the attachments once, in Awake: PickIndex settles an index for each kind,
 * SelectAndSetActive shows that element and hides the others, and the getters hand out the stored
 * result. Only the scope has a fallback.
 */
#include "frontline/WeaponAttachmentManager.h"

#include "frontline/UtilitiesWeapons.h"
#include "platform/core/Entity.h"
#include "platform/core/Random.h"

namespace Solvane::Frontline {

namespace {

// The kind's index: a fresh draw in [first, count) when it is random, else the stored one.
template <class T>
std::int32_t PickIndex(const std::vector<platform::Ref<T>>& array, bool random, std::int32_t first,
                       std::int32_t& stored) {
    // The upper bound is left out: with first -1 and 3 scopes the draw is -1, 0, 1 or 2, and -1
    // selects nothing. The draw overwrites the configured index.
    if (random && UtilitiesArrays::IsValid(array))
        stored = platform::Random::Range(first, static_cast<int>(array.size()));
    return stored;
}

}  // namespace

void WeaponAttachmentManager::Awake() {
    scopeBehaviour = UtilitiesWeapons::SelectAndSetActive(
        scopeArray, PickIndex(scopeArray, scopeIndexRandom, scopeIndexFirst, scopeIndex));
    // An index of -1, an empty array and a missing element all lead here.
    if (!scopeBehaviour) {
        scopeBehaviour = scopeDefaultBehaviour;
        if (scopeDefaultBehaviour) scopeDefaultBehaviour->GetEntity().SetActive(scopeDefaultShow);
    }
    muzzleBehaviour = UtilitiesWeapons::SelectAndSetActive(
        muzzleArray, PickIndex(muzzleArray, muzzleIndexRandom, 0, muzzleIndex));
    laserBehaviour = UtilitiesWeapons::SelectAndSetActive(
        laserArray, PickIndex(laserArray, laserIndexRandom, 0, laserIndex));
    gripBehaviour = UtilitiesWeapons::SelectAndSetActive(
        gripArray, PickIndex(gripArray, gripIndexRandom, 0, gripIndex));
    magazineBehaviour = UtilitiesWeapons::SelectAndSetActive(
        magazineArray, PickIndex(magazineArray, magazineIndexRandom, 0, magazineIndex));
}

}  // namespace Solvane::Frontline
