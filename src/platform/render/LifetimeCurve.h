#pragma once
#include <algorithm>
#include <array>
#include <initializer_list>

#include "platform/core/Math.h"

namespace platform {

/// A value over a particle's life, from 0 (born) to 1 (dies): up to four keys joined by
/// straight lines, held flat before the first key and after the last. Fixed size, so copying and
/// evaluating it never allocates. With no keys it is 1 everywhere.
template <class T>
struct LifetimeCurve {
    struct Key {
        float time;  ///< 0..1 of the life, keys in rising order
        T value;
    };
    static constexpr int kMaxKeys = 4;

    std::array<Key, kMaxKeys> keys{};
    int count = 0;

    LifetimeCurve() = default;
    /// Keys beyond the fourth are dropped.
    LifetimeCurve(std::initializer_list<Key> list) {
        for (const Key& k : list)
            if (count < kMaxKeys) keys[std::size_t(count++)] = k;
    }
    /// From a at birth to b at death.
    static LifetimeCurve Linear(T a, T b) { return {{0.f, a}, {1.f, b}}; }

    T Evaluate(float t, T none) const {
        if (count == 0) return none;
        if (t <= keys[0].time) return keys[0].value;
        for (int i = 1; i < count; ++i) {
            const Key& a = keys[std::size_t(i - 1)];
            const Key& b = keys[std::size_t(i)];
            if (t <= b.time) {
                const float span = b.time - a.time;
                const float u = span > 0.f ? (t - a.time) / span : 1.f;
                return Mix(a.value, b.value, u);
            }
        }
        return keys[std::size_t(count - 1)].value;
    }

  private:
    static float Mix(float a, float b, float u) { return a + (b - a) * u; }
    static Color Mix(const Color& a, const Color& b, float u) {
        return {Mix(a.r, b.r, u), Mix(a.g, b.g, u), Mix(a.b, b.b, u), Mix(a.a, b.a, u)};
    }
};

/// A size multiplier over life (1 without keys).
struct FloatCurve : LifetimeCurve<float> {
    using LifetimeCurve::LifetimeCurve;
    FloatCurve(const LifetimeCurve& c) : LifetimeCurve(c) {}  // NOLINT: from Linear
    float Evaluate(float t) const { return LifetimeCurve::Evaluate(t, 1.f); }
};

/// A colour multiplier over life, alpha included (white without keys).
struct ColorCurve : LifetimeCurve<Color> {
    using LifetimeCurve::LifetimeCurve;
    ColorCurve(const LifetimeCurve& c) : LifetimeCurve(c) {}  // NOLINT: from Linear
    Color Evaluate(float t) const { return LifetimeCurve::Evaluate(t, Color::White()); }
};

}  // namespace platform
