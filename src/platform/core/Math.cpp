/*
 * Implements scalar, vector, colour and quaternion helpers as free functions with no shared state;
 * only SmoothDamp writes back through an argument. Degrees become radians just around the
 * trigonometric calls. Degenerate input such as a zero vector often gets a fixed answer instead of
 * a division by zero, and callers lean on that: AngleAxis, FromToRotation and LookRotation compare
 * the result of Normalized with exact zero. Euler and EulerAngles share one rotation order and
 * must change together.
 */
#include "platform/core/Math.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace platform::math {

float Clamp(float v, float lo, float hi) {
    return v < lo ? lo : (v > hi ? hi : v);
}
int Clamp(int v, int lo, int hi) {
    return v < lo ? lo : (v > hi ? hi : v);
}
float Clamp01(float v) {
    return Clamp(v, 0.f, 1.f);
}
float Lerp(float a, float b, float t) {
    return a + (b - a) * Clamp01(t);
}
float LerpUnclamped(float a, float b, float t) {
    return a + (b - a) * t;
}
float InverseLerp(float a, float b, float v) {
    return a == b ? 0.f : Clamp01((v - a) / (b - a));
}

float Repeat(float t, float length) {
    if (length == 0.f) return 0.f;
    // floor rounds down, so negatives wrap upwards: -30 with length 360 gives -30 + 360 = 330. The
    // clamp catches rounding just outside the range.
    return Clamp(t - std::floor(t / length) * length, 0.f, length);
}

float DeltaAngle(float a, float b) {
    // From 350 to 10 the difference -340 wraps to 20; from 10 to 350, 340 becomes -20.
    float d = Repeat(b - a, 360.f);
    if (d > 180.f) d -= 360.f;
    return d;
}

float LerpAngle(float a, float b, float t) {
    return a + DeltaAngle(a, b) * Clamp01(t);
}

bool Approximately(float a, float b) {
    // The tolerance scales with the larger magnitude, about 0.001 near 1000; the FLT_MIN term
    // keeps two zeros equal, since the comparison is strict.
    return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), FLT_MIN * 8.f);
}

float MoveTowards(float current, float target, float maxDelta) {
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + Sign(target - current) * maxDelta;
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed) {
    smoothTime = std::max(0.0001f, smoothTime);
    if (deltaTime <= 0.f) return current;
    const float omega = 2.f / smoothTime;
    const float x = omega * deltaTime;
    // Approximates exp(-x) without calling it: for x = 1 it gives 1 / 2.715 = 0.368.
    const float decay = 1.f / (1.f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float maxChange = maxSpeed * smoothTime;
    const float change = Clamp(current - target, -maxChange, maxChange);
    const float goal = target;
    // Aims at a nearer point when the gap exceeds maxSpeed * smoothTime, which limits the speed;
    // goal keeps the real target for the overshoot test.
    target = current - change;
    const float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    // From 0 to 10 at rest, with smoothTime 1 and deltaTime 0.5: change and temp are both -10, so
    // output is 10 - 20 * 0.368 = 2.63 and velocity 7.37.
    float output = target + (change + temp) * decay;
    // Never overshoot the goal.
    if ((goal - current > 0.f) == (output > goal)) {
        output = goal;
        velocity = (output - goal) / deltaTime;
    }
    return output;
}

float Sign(float v) {
    return v >= 0.f ? 1.f : -1.f;
}

float SmoothStep(float a, float b, float t) {
    t = Clamp01(t);
    t = -2.f * t * t * t + 3.f * t * t;
    return b * t + a * (1.f - t);
}

float PingPong(float t, float length) {
    t = Repeat(t, length * 2.f);
    // For length 5, t = 7 gives 5 - 2 = 3, and t = -1, wrapped to 9, gives 5 - 4 = 1.
    return length - std::fabs(t - length);
}

Vector3 Lerp(const Vector3& a, const Vector3& b, float t) {
    return a + (b - a) * Clamp01(t);
}
Vector2 Lerp(const Vector2& a, const Vector2& b, float t) {
    return a + (b - a) * Clamp01(t);
}
Color Lerp(const Color& a, const Color& b, float t) {
    t = Clamp01(t);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
            a.a + (b.a - a.a) * t};
}
Vector3 LerpUnclamped(const Vector3& a, const Vector3& b, float t) {
    return a + (b - a) * t;
}

Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDistance) {
    const Vector3 d = target - current;
    const float len = glm::length(d);
    if (len <= maxDistance || len == 0.f) return target;
    return current + d / len * maxDistance;
}

Vector3 SmoothDamp(const Vector3& current, const Vector3& target, Vector3& velocity,
                   float smoothTime, float deltaTime, float maxSpeed) {
    smoothTime = std::max(0.0001f, smoothTime);
    if (deltaTime <= 0.f) return current;
    const float omega = 2.f / smoothTime;
    const float x = omega * deltaTime;
    const float decay = 1.f / (1.f + x + 0.48f * x * x + 0.235f * x * x * x);
    Vector3 change = ClampMagnitude(current - target, maxSpeed * smoothTime);
    const Vector3 goal = target;
    const Vector3 moved = current - change;
    const Vector3 temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    Vector3 output = moved + (change + temp) * decay;
    // The product is positive once output has passed goal in the direction of travel.
    if (glm::dot(goal - current, output - goal) > 0.f) {
        output = goal;
        velocity = (output - goal) / deltaTime;
    }
    return output;
}

Vector3 ProjectOnPlane(const Vector3& v, const Vector3& n) {
    const float sq = glm::dot(n, n);
    // For a near-zero normal v comes back whole while Project returns zero, so the two parts still
    // add up to v.
    if (sq < FLT_MIN) return v;
    return v - n * (glm::dot(v, n) / sq);
}

Vector3 Project(const Vector3& v, const Vector3& onNormal) {
    const float sq = glm::dot(onNormal, onNormal);
    if (sq < FLT_MIN) return Vector3(0);
    return onNormal * (glm::dot(v, onNormal) / sq);
}

float Angle(const Vector3& from, const Vector3& to) {
    const float denom = std::sqrt(glm::dot(from, from) * glm::dot(to, to));
    if (denom < 1e-15f) return 0.f;
    // Rounding can push the quotient just past 1, where acos would return NaN.
    const float c = Clamp(glm::dot(from, to) / denom, -1.f, 1.f);
    return std::acos(c) * kRad2Deg;
}

float SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis) {
    const float a = Angle(from, to);
    // Only the side of the cross product that axis lies on matters: +z to +x about +y gives +90.
    return glm::dot(axis, glm::cross(from, to)) < 0.f ? -a : a;
}

Vector3 Normalized(const Vector3& v) {
    const float len = glm::length(v);
    return len > kEpsilon ? v / len : Vector3(0);
}
Vector2 Normalized(const Vector2& v) {
    const float len = glm::length(v);
    return len > kEpsilon ? v / len : Vector2(0);
}

Vector3 ClampMagnitude(const Vector3& v, float maxLength) {
    const float sq = glm::dot(v, v);
    if (sq > maxLength * maxLength) return v / std::sqrt(sq) * maxLength;
    return v;
}

float Magnitude(const Vector3& v) {
    return glm::length(v);
}
float SqrMagnitude(const Vector3& v) {
    return glm::dot(v, v);
}
float Distance(const Vector3& a, const Vector3& b) {
    return glm::length(a - b);
}
float Dot(const Vector3& a, const Vector3& b) {
    return glm::dot(a, b);
}
Vector3 Cross(const Vector3& a, const Vector3& b) {
    return glm::cross(a, b);
}
Vector3 Reflect(const Vector3& d, const Vector3& n) {
    return d - 2.f * glm::dot(d, n) * n;
}
Vector3 Scale(const Vector3& a, const Vector3& b) {
    return a * b;
}

Quaternion Euler(const Vector3& deg) {
    const Quaternion qx = glm::angleAxis(deg.x * kDeg2Rad, Vector3(1, 0, 0));
    const Quaternion qy = glm::angleAxis(deg.y * kDeg2Rad, Vector3(0, 1, 0));
    const Quaternion qz = glm::angleAxis(deg.z * kDeg2Rad, Vector3(0, 0, 1));
    return qy * qx * qz;
}

namespace {
float Wrap360(float deg) {
    float w = std::fmod(deg, 360.f);
    if (w < 0.f) w += 360.f;
    // A tiny negative angle plus 360 can round to 360 itself; this maps it to 0 and keeps the
    // result below 360.
    if (w >= 360.f - 1e-4f) w = 0.f;
    return w;
}
}  // namespace

Vector3 EulerAngles(const Quaternion& qIn) {
    const glm::mat3 m = glm::mat3_cast(Normalized(qIn));
    // m[col][row]; the rotation is Ry * Rx * Rz.
    const float m12 = m[2][1];
    float x, y, z;
    // In this product m12 is -sin(x); the elements read in the first branch share the factor
    // cos(x), which is positive there and cancels in atan2.
    const float sx = Clamp(-m12, -1.f, 1.f);
    if (std::fabs(sx) < 0.99999f) {
        x = std::asin(sx);
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Looking straight up or down, y and z turn about the same axis, so z is set to 0 and y
        // takes both: angles (90, 30, 10) come back as (90, 20, 0).
        x = sx > 0 ? kPi / 2 : -kPi / 2;
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0.f;
    }
    return {Wrap360(x * kRad2Deg), Wrap360(y * kRad2Deg), Wrap360(z * kRad2Deg)};
}

Quaternion AngleAxis(float degrees, const Vector3& axis) {
    const Vector3 a = Normalized(axis);
    if (a == Vector3(0)) return Identity();
    return glm::angleAxis(degrees * kDeg2Rad, a);
}

Quaternion FromToRotation(const Vector3& from, const Vector3& to) {
    const Vector3 f = Normalized(from), t = Normalized(to);
    if (f == Vector3(0) || t == Vector3(0)) return Identity();
    const float c = glm::dot(f, t);
    // Opposite directions leave both 1 + c and the cross product near zero, so a half turn about
    // some perpendicular axis is used, built from y when f lies along x.
    if (c < -0.999999f) {
        Vector3 axis = glm::cross(Vector3(1, 0, 0), f);
        if (glm::dot(axis, axis) < 1e-6f) axis = glm::cross(Vector3(0, 1, 0), f);
        return glm::angleAxis(kPi, glm::normalize(axis));
    }
    const Vector3 axis = glm::cross(f, t);
    // (1 + cos, sin * axis) is a multiple of (cos, sin * axis) taken at half the angle, so
    // normalising gives the rotation without trigonometry.
    return Normalized(Quaternion(1.f + c, axis.x, axis.y, axis.z));
}

Quaternion LookRotation(const Vector3& forward, const Vector3& up) {
    const Vector3 z = Normalized(forward);
    if (z == Vector3(0)) return Identity();
    Vector3 x = glm::cross(up, z);
    if (glm::dot(x, x) < 1e-12f) return FromToRotation(Vector3(0, 0, 1), z);
    x = glm::normalize(x);
    const Vector3 y = glm::cross(z, x);
    return Normalized(glm::quat_cast(glm::mat3(x, y, z)));
}

Quaternion Slerp(const Quaternion& a, const Quaternion& bIn, float t) {
    t = Clamp01(t);
    Quaternion b = bIn;
    float c = glm::dot(a, b);
    // q and -q are the same rotation; flipping the sign takes the shorter arc.
    if (c < 0.f) {
        b = -b;
        c = -c;
    }
    // sin(theta) nears zero here and would spoil the division below.
    if (c > 0.9995f) return Normalized(a + (b - a) * t);
    const float theta = std::acos(c);
    const float s = std::sin(theta);
    return Normalized(a * (std::sin((1.f - t) * theta) / s) + b * (std::sin(t * theta) / s));
}

Quaternion Lerp(const Quaternion& a, const Quaternion& bIn, float t) {
    t = Clamp01(t);
    const Quaternion b = glm::dot(a, bIn) < 0.f ? -bIn : bIn;
    return Normalized(a * (1.f - t) + b * t);
}

Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees) {
    const float angle = Angle(from, to);
    if (angle == 0.f) return to;
    return Slerp(from, to, std::min(1.f, maxDegrees / angle));
}

float Angle(const Quaternion& a, const Quaternion& b) {
    const float d = std::min(std::fabs(glm::dot(Normalized(a), Normalized(b))), 1.f);
    // The dot product is the cosine of half the angle, hence the doubling. Rotations less than
    // about 0.16 degrees apart count as equal, which makes RotateTowards finish on its target.
    return d > 1.f - 1e-6f ? 0.f : std::acos(d) * 2.f * kRad2Deg;
}

Quaternion Inverse(const Quaternion& q) {
    return glm::inverse(q);
}

Quaternion Normalized(const Quaternion& q) {
    const float len = std::sqrt(glm::dot(q, q));
    if (len < 1e-12f) return Identity();
    return q / len;
}

Matrix4 TRS(const Vector3& p, const Quaternion& r, const Vector3& s) {
    Matrix4 m = glm::mat4_cast(r);
    // Scaling the columns multiplies by the scale on the right, so scale acts before rotation.
    m[0] *= s.x;
    m[1] *= s.y;
    m[2] *= s.z;
    m[3] = Vector4(p, 1.f);
    return m;
}

}  // namespace platform::math
