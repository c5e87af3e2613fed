#include "frontline/WeaponAttachmentManager.h"

#include "platform/core/Entity.h"
#include "platform/core/Random.h"

namespace Solvane::Frontline {

namespace {

// Hides every element, then shows and returns the one at index (or nothing).
template <class T>
platform::Ref<T> SelectAndSetActive(const std::vector<platform::Ref<T>>& array,
                                    std::int32_t index) {
    if (array.empty()) return {};
    for (const auto& element : array)
        if (element) element->GetEntity().SetActive(false);
    if (index < 0 || index >= static_cast<std::int32_t>(array.size()) || !array[index]) return {};
    array[index]->GetEntity().SetActive(true);
    return array[index];
}

template <class T>
std::int32_t PickIndex(const std::vector<platform::Ref<T>>& array, bool random, std::int32_t first,
                       std::int32_t& stored) {
    if (random && !array.empty())
        stored = platform::Random::Range(first, static_cast<int>(array.size()));
    return stored;
}

}  // namespace

void WeaponAttachmentManager::Awake() {
    scopeBehaviour = SelectAndSetActive(
        scopeArray, PickIndex(scopeArray, scopeIndexRandom, scopeIndexFirst, scopeIndex));
    if (!scopeBehaviour) {
        scopeBehaviour = scopeDefaultBehaviour;
        if (scopeDefaultBehaviour) scopeDefaultBehaviour->GetEntity().SetActive(scopeDefaultShow);
    }
    muzzleBehaviour =
        SelectAndSetActive(muzzleArray, PickIndex(muzzleArray, muzzleIndexRandom, 0, muzzleIndex));
    laserBehaviour =
        SelectAndSetActive(laserArray, PickIndex(laserArray, laserIndexRandom, 0, laserIndex));
    gripBehaviour =
        SelectAndSetActive(gripArray, PickIndex(gripArray, gripIndexRandom, 0, gripIndex));
    magazineBehaviour = SelectAndSetActive(
        magazineArray, PickIndex(magazineArray, magazineIndexRandom, 0, magazineIndex));
}

}  // namespace Solvane::Frontline
