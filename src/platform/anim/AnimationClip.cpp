/*
 * Builds and stores the keyframe tracks of a clip. The chained authoring calls find or create the
 * track of their path (and property) and hand the key to its curve, which keeps keys in time
 * order, so calls may come in any order. Length depends on the keys unless a length was given.
 */
#include "platform/anim/AnimationClip.h"

#include <algorithm>
#include <cmath>

namespace platform {

// A length that is negative, zero or not finite is stored as 0, which Length reads as "follow the
// last key".
AnimationClip::AnimationClip(std::string name, float lengthSeconds)
    : name_(std::move(name)),
      length_(std::isfinite(lengthSeconds) && lengthSeconds > 0 ? lengthSeconds : 0.f) {}

// Without a fixed length this scans every track on each call, so the result grows as keys are
// added. The floor of 1e-4 keeps the length positive for a clip with no keys or with keys at 0
// alone.
float AnimationClip::Length() const {
    if (length_ > 0) return length_;
    float end = 0;
    for (const TransformTrack& t : tracks_)
        end = std::max({end, t.position.EndTime(), t.rotation.EndTime(), t.scale.EndTime()});
    for (const PropertyTrack& t : propertyTracks_) end = std::max(end, t.curve.EndTime());
    return std::max(end, 1e-4f);
}

// The reference points into tracks_, so it holds just until the next new path makes the vector
// grow; callers use it at once.
TransformTrack& AnimationClip::Track(std::string_view path) {
    for (TransformTrack& t : tracks_)
        if (t.path == path) return t;
    TransformTrack& t = tracks_.emplace_back();
    t.path = std::string(path);
    return t;
}

const TransformTrack* AnimationClip::FindTrack(std::string_view path) const {
    for (const TransformTrack& t : tracks_)
        if (t.path == path) return &t;
    return nullptr;
}

AnimationClip& AnimationClip::Position(std::string_view path, float time, const Vector3& value,
                                       KeyTangent tangent) {
    Track(path).position.AddKey(time, value, tangent);
    return *this;
}

AnimationClip& AnimationClip::Rotation(std::string_view path, float time, const Quaternion& value,
                                       KeyTangent tangent) {
    // Curves blend and return unit quaternions, so the key is brought to unit length on entry.
    Track(path).rotation.AddKey(time, math::Normalized(value), tangent);
    return *this;
}

AnimationClip& AnimationClip::EulerRotation(std::string_view path, float time,
                                            const Vector3& degrees, KeyTangent tangent) {
    return Rotation(path, time, math::Euler(degrees), tangent);
}

AnimationClip& AnimationClip::Scale(std::string_view path, float time, const Vector3& value,
                                    KeyTangent tangent) {
    Track(path).scale.AddKey(time, value, tangent);
    return *this;
}

const PropertyTrack* AnimationClip::FindPropertyTrack(std::string_view path,
                                                      std::string_view property) const {
    for (const PropertyTrack& t : propertyTracks_)
        if (t.path == path && t.property == property) return &t;
    return nullptr;
}

AnimationClip& AnimationClip::Property(std::string_view path, std::string_view property, float time,
                                       float value, KeyTangent tangent) {
    auto it = std::find_if(
        propertyTracks_.begin(), propertyTracks_.end(),
        [&](const PropertyTrack& t) { return t.path == path && t.property == property; });
    if (it == propertyTracks_.end()) {
        it = propertyTracks_.emplace(propertyTracks_.end());
        it->path = std::string(path);
        it->property = std::string(property);
    }
    it->curve.AddKey(time, value, tangent);
    return *this;
}

}  // namespace platform
