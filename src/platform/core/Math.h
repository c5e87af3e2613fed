#pragma once
// Vector maths on GLM with the engine's conventions: left-handed, y up, forward +z, angles in
// degrees, Euler angles applied Z, then X, then Y.

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace platform {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Quaternion = glm::quat;
using Matrix4 = glm::mat4;

/// RGBA colour with components in [0, 1] (not clamped).
struct Color {
    float r = 0, g = 0, b = 0, a = 1;
    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.f) : r(r_), g(g_), b(b_), a(a_) {}
    bool operator==(const Color&) const = default;
    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    static constexpr Color Red() { return {1, 0, 0, 1}; }
    static constexpr Color Green() { return {0, 1, 0, 1}; }
    static constexpr Color Blue() { return {0, 0, 1, 1}; }
    static constexpr Color Yellow() { return {1, 0.92f, 0.016f, 1}; }
};

namespace math {

inline constexpr float kPi = 3.14159265358979323846f;
inline constexpr float kDeg2Rad = kPi / 180.f;
inline constexpr float kRad2Deg = 180.f / kPi;
inline constexpr float kEpsilon = 1e-5f;

inline const Vector3 kForward{0, 0, 1};
inline const Vector3 kBack{0, 0, -1};
inline const Vector3 kUp{0, 1, 0};
inline const Vector3 kDown{0, -1, 0};
inline const Vector3 kRight{1, 0, 0};
inline const Vector3 kLeft{-1, 0, 0};
inline const Vector3 kZero{0, 0, 0};
inline const Vector3 kOne{1, 1, 1};

/// The identity rotation.
inline Quaternion Identity() {
    return Quaternion(1, 0, 0, 0);
}

/// Clamps v to [lo, hi].
float Clamp(float v, float lo, float hi);
/// Clamps an int to [lo, hi].
int Clamp(int v, int lo, int hi);
/// Clamps v to [0, 1].
float Clamp01(float v);
/// a + (b - a) * clamp01(t).
float Lerp(float a, float b, float t);
/// a + (b - a) * t with t not clamped.
float LerpUnclamped(float a, float b, float t);
/// Where v lies between a and b, clamped to [0, 1]; 0 when a == b.
float InverseLerp(float a, float b, float v);
/// Wraps t into [0, length).
float Repeat(float t, float length);
/// Shortest signed difference from angle a to angle b in degrees, in (-180, 180].
float DeltaAngle(float a, float b);
/// Lerp between angles along the shortest way, t clamped.
float LerpAngle(float a, float b, float t);
/// True when a and b differ by less than a relative tolerance (and a tiny absolute one).
bool Approximately(float a, float b);
/// Moves current towards target by at most maxDelta.
float MoveTowards(float current, float target, float maxDelta);
/// Critically damped approach of target; velocity is kept by the caller between calls.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed = 1e30f);
/// Sign of v: 1 for v >= 0, -1 otherwise.
float Sign(float v);
/// Hermite smooth step between a and b for t in [0, 1].
float SmoothStep(float a, float b, float t);
/// Ping-pongs t between 0 and length.
float PingPong(float t, float length);

/// Component-wise linear interpolation, t clamped.
Vector3 Lerp(const Vector3& a, const Vector3& b, float t);
Vector2 Lerp(const Vector2& a, const Vector2& b, float t);
Color Lerp(const Color& a, const Color& b, float t);
Vector3 LerpUnclamped(const Vector3& a, const Vector3& b, float t);
/// Moves current towards target by at most maxDistance metres.
Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDistance);
/// Vector form of SmoothDamp.
Vector3 SmoothDamp(const Vector3& current, const Vector3& target, Vector3& velocity,
                   float smoothTime, float deltaTime, float maxSpeed = 1e30f);
/// v with its component along the plane normal removed (normal need not be unit length).
Vector3 ProjectOnPlane(const Vector3& v, const Vector3& planeNormal);
/// Projection of v onto the direction onNormal.
Vector3 Project(const Vector3& v, const Vector3& onNormal);
/// Unsigned angle between two vectors in degrees, in [0, 180]; 0 when either is zero.
float Angle(const Vector3& from, const Vector3& to);
/// Signed angle from `from` to `to` around `axis`, in degrees.
float SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis);
/// Unit vector of v, or zero when v is (nearly) zero.
Vector3 Normalized(const Vector3& v);
Vector2 Normalized(const Vector2& v);
/// v with length at most maxLength.
Vector3 ClampMagnitude(const Vector3& v, float maxLength);
float Magnitude(const Vector3& v);
float SqrMagnitude(const Vector3& v);
float Distance(const Vector3& a, const Vector3& b);
float Dot(const Vector3& a, const Vector3& b);
/// Left-handed cross product as the engine defines it (same formula as the right-handed one).
Vector3 Cross(const Vector3& a, const Vector3& b);
/// Reflects a direction off a plane with the given unit normal.
Vector3 Reflect(const Vector3& direction, const Vector3& normal);
/// Component-wise product.
Vector3 Scale(const Vector3& a, const Vector3& b);

/// Rotation from Euler angles in degrees: about z, then x, then y.
Quaternion Euler(const Vector3& degrees);
inline Quaternion Euler(float x, float y, float z) {
    return Euler(Vector3(x, y, z));
}
/// Euler angles in degrees of q, each in [0, 360).
Vector3 EulerAngles(const Quaternion& q);
/// Rotation by angle degrees about axis (normalised inside).
Quaternion AngleAxis(float degrees, const Vector3& axis);
/// Rotation whose forward (+z) looks along forward and whose up is as near to up as it can be.
/// A zero forward gives the identity.
Quaternion LookRotation(const Vector3& forward, const Vector3& up = Vector3(0, 1, 0));
/// Shortest rotation that turns direction from into direction to.
Quaternion FromToRotation(const Vector3& from, const Vector3& to);
/// Spherical interpolation, t clamped to [0, 1], along the shortest arc.
Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t);
/// Normalised linear interpolation, t clamped, along the shortest arc.
Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t);
/// Rotates from towards to by at most maxDegrees.
Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees);
/// Angle in degrees between two rotations, in [0, 180].
float Angle(const Quaternion& a, const Quaternion& b);
/// Inverse of a unit rotation.
Quaternion Inverse(const Quaternion& q);
/// q normalised; the identity for a zero quaternion.
Quaternion Normalized(const Quaternion& q);

/// Translation, rotation and scale composed as T * R * S.
Matrix4 TRS(const Vector3& position, const Quaternion& rotation, const Vector3& scale);

}  // namespace math
}  // namespace platform
