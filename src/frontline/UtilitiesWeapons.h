#pragma once
// The selection step of the attachment manager: one element of an attachment array shown and
// picked, every other one hidden.
#include <cstdint>
#include <vector>

#include "frontline/UtilitiesArrays.h"
#include "platform/core/Entity.h"
#include "platform/core/Object.h"

namespace Solvane::Frontline {

class UtilitiesWeapons {
  public:
    /// Hides the entity of every element, then shows and returns the one at index; nothing
    /// when the array is empty, the index names no element or that element is gone.
    template <class T>
    static platform::Ref<T> SelectAndSetActive(const std::vector<platform::Ref<T>>& array,
                                               std::int32_t index) {
        if (!UtilitiesArrays::IsValid(array)) return {};
        for (const auto& element : array)
            if (element) element->GetEntity().SetActive(false);
        if (!UtilitiesArrays::IsValidIndex(array, index) || !array[std::size_t(index)]) return {};
        const platform::Ref<T>& picked = array[std::size_t(index)];
        picked->GetEntity().SetActive(true);
        return picked;
    }
};

}  // namespace Solvane::Frontline
