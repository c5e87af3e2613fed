#pragma once
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace platform {

/// A set of the 32 layers, one bit per layer. Converts to and from its 32-bit value.
struct LayerMask {
    std::uint32_t value = 0;  ///< bit i set: layer i is in the set

    constexpr LayerMask() = default;                          ///< the empty set
    constexpr LayerMask(std::uint32_t bits) : value(bits) {}  ///< the set of these bits
    constexpr operator std::uint32_t() const { return value; }
    /// True when layer (0-31) is in the set.
    constexpr bool Contains(int layer) const {
        return layer >= 0 && layer < 32 && (value >> layer) & 1u;
    }

    /// Layer number of a name in the current engine, or -1 when no layer has it. The standard
    /// layers are 0 "Default", 1 "TransparentFX", 2 "Ignore Raycast", 4 "Water", 5 "UI".
    static int NameToLayer(std::string_view name);
    /// Name of a layer (0-31) in the current engine; "" when unnamed or out of range.
    static std::string LayerToName(int layer);
    /// Names a layer (0-31) in the current engine, for content; "" clears the name.
    static void SetLayerName(int layer, std::string name);
    /// Mask of the named layers; unknown names add nothing.
    static std::uint32_t GetMask(std::initializer_list<std::string_view> names);
    /// Mask of the named layers, as GetMask({...}).
    template <class... Names>
    static std::uint32_t GetMask(const Names&... names) {
        return GetMask({std::string_view(names)...});
    }
};

}  // namespace platform
