#pragma once
// Small questions asked of the attachment arrays and other tuning lists.
#include <cstdint>
#include <vector>

#include "platform/core/Random.h"

namespace Solvane::Frontline {

class UtilitiesArrays {
  public:
    /// The array is present and holds something.
    template <class T>
    static bool IsValid(const std::vector<T>* array) {
        return array && !array->empty();
    }
    template <class T>
    static bool IsValid(const std::vector<T>& array) {
        return !array.empty();
    }
    /// index names an element of array.
    template <class T>
    static bool IsValidIndex(const std::vector<T>& array, std::int32_t index) {
        return index >= 0 && index < static_cast<std::int32_t>(array.size());
    }
    /// A uniformly drawn element; a default value for an empty array.
    template <class T>
    static T GetRandom(const std::vector<T>& array) {
        if (array.empty()) return T{};
        return array[static_cast<std::size_t>(
            platform::Random::Range(0, static_cast<int>(array.size())))];
    }
};

}  // namespace Solvane::Frontline
