#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/AnimationCurve.h"
#include "platform/core/Math.h"

namespace platform {

/// The curves of one transform of a clip, addressed by its path below the animator's entity.
struct TransformTrack {
    std::string path;            ///< "Arms/RightHand"; "" for the animator's own entity
    Curve<Vector3> position;     ///< local position; empty when not animated
    Curve<Quaternion> rotation;  ///< local rotation; empty when not animated
    Curve<Vector3> scale;        ///< local scale; empty when not animated
};

/// The curve of one named float property of a component below the animator's entity (see
/// AnimatableProperties), such as a UI graphic's "color.a".
struct PropertyTrack {
    std::string path;      ///< "Overlay/Vignette"; "" for the animator's own entity
    std::string property;  ///< the name the component knows it by
    AnimationCurve curve;  ///< its value over time
};

/// Keyframed local poses of child transforms, and float properties of their components, over
/// time, shared read-only by any number of
/// animator states. Authored in code, keys in seconds:
///
///     auto swing = std::make_shared<AnimationClip>("Walk", 1.f);
///     swing->EulerRotation("Body/LeftLeg", 0.f, {30, 0, 0})
///          .EulerRotation("Body/LeftLeg", 0.5f, {-30, 0, 0})
///          .EulerRotation("Body/LeftLeg", 1.f, {30, 0, 0});
///     fade->Property("Flash", "color.a", 0.f, 1.f).Property("Flash", "color.a", 0.5f, 0.f);
///
/// A state playing it maps its normalised time n to clip time n * Length(), so a clip is
/// stretched to the length of the state that plays it.
class AnimationClip {
  public:
    /// A clip of this name; lengthSeconds <= 0 makes its length follow its last key.
    explicit AnimationClip(std::string name, float lengthSeconds = 0);

    /// The clip name (reported by the animator's clip info).
    const std::string& Name() const { return name_; }
    /// Seconds of one play: the length given, else the time of the last key (at least a tiny
    /// positive span).
    float Length() const;

    /// Keys a local position of the transform at path.
    AnimationClip& Position(std::string_view path, float time, const Vector3& value,
                            KeyTangent tangent = KeyTangent::Smooth);
    /// Keys a local rotation.
    AnimationClip& Rotation(std::string_view path, float time, const Quaternion& value,
                            KeyTangent tangent = KeyTangent::Smooth);
    /// Keys a local rotation given as Euler degrees (engine order); stored and interpolated as
    /// a quaternion, so consecutive keys turn by the shorter way.
    AnimationClip& EulerRotation(std::string_view path, float time, const Vector3& degrees,
                                 KeyTangent tangent = KeyTangent::Smooth);
    /// Keys a local scale.
    AnimationClip& Scale(std::string_view path, float time, const Vector3& value,
                         KeyTangent tangent = KeyTangent::Smooth);

    /// Keys the float property of a component of the entity at path (see
    /// AnimatableProperties); sampled with the same key kinds as the transform curves.
    AnimationClip& Property(std::string_view path, std::string_view property, float time,
                            float value, KeyTangent tangent = KeyTangent::Smooth);

    /// The transform tracks, one per animated path, in the order first keyed.
    const std::vector<TransformTrack>& Tracks() const { return tracks_; }
    /// The transform track of path, or nullptr.
    const TransformTrack* FindTrack(std::string_view path) const;
    /// The property tracks, one per animated (path, property), in the order first keyed.
    const std::vector<PropertyTrack>& PropertyTracks() const { return propertyTracks_; }
    /// The property track of (path, property), or nullptr.
    const PropertyTrack* FindPropertyTrack(std::string_view path, std::string_view property) const;

  private:
    TransformTrack& Track(std::string_view path);

    std::string name_;
    float length_ = 0;
    std::vector<TransformTrack> tracks_;
    std::vector<PropertyTrack> propertyTracks_;
};

}  // namespace platform
