/*
 * Stores keys in time order and interpolates between them for floats, vectors and rotations.
 * Evaluate finds the segment around a time by binary search and lets its left key choose the
 * shape. The small templates at the top hide what differs for quaternions: the identity as zero,
 * the sign flip for the shorter arc, slerp, and the final normalisation.
 */
#include "platform/anim/AnimationCurve.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

template <class T>
T Zero() {
    return T(0);
}
template <>
Quaternion Zero<Quaternion>() {
    return Quaternion(1, 0, 0, 0);
}

// Brings b onto a's hemisphere so that blending them takes the shorter arc.
template <class T>
T Near(const T& /*a*/, const T& b) {
    return b;
}
template <>
inline Quaternion Near<Quaternion>(const Quaternion& a, const Quaternion& b) {
    const float d = a.w * b.w + a.x * b.x + a.y * b.y + a.z * b.z;
    return d < 0 ? Quaternion(-b.w, -b.x, -b.y, -b.z) : b;
}

template <class T>
T Finish(const T& v) {
    return v;
}
template <>
inline Quaternion Finish<Quaternion>(const Quaternion& q) {
    // Weighted sums of unit quaternions are not unit length, so each result is rescaled; one too
    // close to zero, or NaN, becomes the identity.
    const float sq = q.w * q.w + q.x * q.x + q.y * q.y + q.z * q.z;
    if (!(sq > 1e-24f)) return Quaternion(1, 0, 0, 0);
    const float inv = 1.f / std::sqrt(sq);
    return Quaternion(q.w * inv, q.x * inv, q.y * inv, q.z * inv);
}

template <class T>
T Straight(const T& a, const T& b, float u) {
    return a + (b - a) * u;
}
template <>
Quaternion Straight<Quaternion>(const Quaternion& a, const Quaternion& b, float u) {
    return glm::slerp(a, b, u);
}

}  // namespace

template <class T>
void Curve<T>::AddKey(float time, const T& value, KeyTangent tangent) {
    // A NaN time would break the ordering that both binary searches rely on.
    if (!std::isfinite(time)) return;
    auto it = std::lower_bound(keys_.begin(), keys_.end(), time,
                               [](const Keyframe<T>& k, float t) { return k.time < t; });
    if (it != keys_.end() && it->time == time) {
        it->value = value;
        it->tangent = tangent;
        return;
    }
    keys_.insert(it, Keyframe<T>{time, value, tangent});
}

template <class T>
T Curve<T>::Evaluate(float time, float period) const {
    if (keys_.empty()) return Zero<T>();
    // Written as a negated comparison so that a NaN time also lands on the first key. Past this
    // and the next line, time lies strictly inside the keys, so keys i and i + 1 both exist.
    if (!(time > keys_.front().time)) return Finish(keys_.front().value);
    if (time >= keys_.back().time) return Finish(keys_.back().value);
    const auto next = std::upper_bound(keys_.begin(), keys_.end(), time,
                                       [](float t, const Keyframe<T>& k) { return t < k.time; });
    const std::size_t n = keys_.size();
    const std::size_t i = static_cast<std::size_t>(next - keys_.begin()) - 1;
    const Keyframe<T>& k0 = keys_[i];
    const Keyframe<T>& k1 = keys_[i + 1];
    const float span = k1.time - k0.time;
    const float u = (time - k0.time) / span;
    switch (k0.tangent) {
        case KeyTangent::Constant:
            return Finish(k0.value);
        case KeyTangent::Linear:
            return Finish(Straight(k0.value, Near(k0.value, k1.value), u));
        case KeyTangent::Smooth:
            break;
    }
    // Cubic Hermite; a key's slope is the chord between its neighbours (Catmull-Rom on uneven
    // spacing). At the ends the neighbour comes from the other end of a loop (skipping a last
    // key that repeats the first a period later), else the slope is flat so that a two-key
    // curve eases in and out.
    const bool loops = period > 0 && n > 2;
    // With keys at 0, 0.5 and 1 and a period of 1, the last key repeats the first, so the
    // neighbour before the first is the key at 0.5, moved back to -0.5.
    const bool seam = loops && keys_.back().time - keys_.front().time >= period - 1e-4f;
    const T a = k0.value;
    const T b = Near(a, k1.value);
    T m0 = a * 0.f, m1 = a * 0.f;
    // Slopes are scaled to the segment's length: for times 0, 1, 3 and values 0, 2, 6, the segment
    // from 1 to 3 gets m0 = (6 - 0) * 2 / 3 = 4.
    if (i > 0) {
        const Keyframe<T>& kp = keys_[i - 1];
        m0 = (b - Near(a, kp.value)) * (span / (k1.time - kp.time));
    } else if (loops) {
        const Keyframe<T>& kp = keys_[seam ? n - 2 : n - 1];
        m0 = (b - Near(a, kp.value)) * (span / (k1.time - (kp.time - period)));
    }
    if (i + 2 < n) {
        const Keyframe<T>& kn = keys_[i + 2];
        m1 = (Near(b, kn.value) - a) * (span / (kn.time - k0.time));
    } else if (loops) {
        const Keyframe<T>& kn = keys_[seam ? 1 : 0];
        m1 = (Near(b, kn.value) - a) * (span / (kn.time + period - k0.time));
    }
    const float u2 = u * u, u3 = u2 * u;
    const float h00 = 2 * u3 - 3 * u2 + 1, h10 = u3 - 2 * u2 + u;
    const float h01 = -2 * u3 + 3 * u2, h11 = u3 - u2;
    return Finish(a * h00 + m0 * h10 + b * h01 + m1 * h11);
}

template class Curve<float>;
template class Curve<Vector3>;
template class Curve<Quaternion>;

}  // namespace platform
