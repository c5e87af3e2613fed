#pragma once
#include <vector>

#include "platform/core/Math.h"

namespace platform {

/// How a curve moves from a key to the next one (the key's outgoing segment).
enum class KeyTangent {
    Constant,  ///< holds the key's value until the next key
    Linear,    ///< straight line to the next key (slerp for rotations)
    Smooth,    ///< cubic Hermite, automatic Catmull-Rom slopes; flat at the ends unless looped
};

/// A key of a curve: a value at a time in seconds of its clip.
template <class T>
struct Keyframe {
    float time = 0;                           ///< seconds from the clip's start
    T value{};                                ///< the value at time
    KeyTangent tangent = KeyTangent::Smooth;  ///< shape of the segment to the next key
};

/// Keys of one value over time, kept sorted by time. Before the first key it holds the first
/// value, after the last key the last one. T is float, Vector3 or Quaternion; quaternion curves
/// interpolate along the shorter arc and return unit quaternions.
template <class T>
class Curve {
  public:
    /// Adds a key; a key at the same time as an existing one replaces it. A time that is not
    /// finite is ignored.
    void AddKey(float time, const T& value, KeyTangent tangent = KeyTangent::Smooth);
    /// The keys, sorted by time.
    const std::vector<Keyframe<T>>& Keys() const { return keys_; }
    /// True without keys.
    bool Empty() const { return keys_.empty(); }
    /// Time of the last key (0 without keys).
    float EndTime() const { return keys_.empty() ? 0.f : keys_.back().time; }
    /// The value at time seconds; T's zero (identity for rotations) without keys. With a period
    /// above 0 the curve is one cycle of a loop that long: smooth keys at its ends take their
    /// slopes across the seam, so a cycle whose first and last keys match turns without a
    /// pause.
    T Evaluate(float time, float period = 0) const;

  private:
    std::vector<Keyframe<T>> keys_;
};

/// A curve of one float.
using AnimationCurve = Curve<float>;

extern template class Curve<float>;
extern template class Curve<Vector3>;
extern template class Curve<Quaternion>;

}  // namespace platform
