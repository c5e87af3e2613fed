#pragma once
#include <string_view>

namespace platform {

/// Implemented by components whose named float properties animation clips may key, besides
/// the transform: `class Glow : public Component, public AnimatableProperties`. An animator
/// resolves each (path, property) its clips key to the first component on the entity at that
/// path whose FindAnimatedProperty knows the name, asks once for the slot, and then only reads
/// and writes by slot, so a frame costs two virtual calls per animated property. Components
/// are looked up again when the hierarchy changes; a destroyed one is let go of at once.
class AnimatableProperties {
  public:
    virtual ~AnimatableProperties() = default;
    /// The slot (>= 0) of the float property named name ("color.a"), or -1 when this
    /// component has none of that name. Called only while binding, never per frame.
    virtual int FindAnimatedProperty(std::string_view name) const = 0;
    /// The property's current value; slot is one FindAnimatedProperty returned.
    virtual float GetAnimatedProperty(int slot) const = 0;
    /// Sets the property from the animation; slot is one FindAnimatedProperty returned.
    virtual void SetAnimatedProperty(int slot, float value) = 0;
};

}  // namespace platform
