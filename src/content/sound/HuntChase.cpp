#include "content/sound/HuntChase.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace content::sound {

namespace {
constexpr double kTwoPi = 6.283185307179586;
constexpr float kLength = 2.f;  // seconds; every rate below fits whole cycles into it
}  // namespace

Samples HuntChase(int v) {
    const auto i = std::size_t(std::clamp(v, 0, kHuntChaseClips - 1));
    // Multiples of 0.5 Hz, so that each layer ends where it starts and the loop has no seam.
    static constexpr std::array<float, kHuntChaseClips> kBass{41.f, 46.f, 36.5f, 52.f};
    static constexpr std::array<float, kHuntChaseClips> kPulse{4.f, 6.f, 3.f, 8.f};
    static constexpr std::array<float, kHuntChaseClips> kWhistle{1200.f, 950.f, 1500.f, 780.f};
    Samples growl = Oscillator(Wave::Saw, kBass[i], kLength);
    MixInto(growl, Oscillator(Wave::Square, kBass[i] * 2 + 0.5f, kLength), 0.5f, 0);
    Filtered(growl, Filter::LowPass, 420.f, 2.f, true);
    Normalize(growl, 1.f);
    Tremolo(growl, kPulse[i], 0.8f);
    // The whistle swings up and back once a loop: a sine whose phase is pushed by a slow sine.
    Samples s(std::size_t(Frames(kLength)), 0.f);
    for (std::size_t n = 0; n < s.size(); ++n) {
        const double t = double(n) / kRate;
        s[n] = float(0.25 *
                     std::sin(kTwoPi * kWhistle[i] * t + 200.0 * std::sin(kTwoPi * t / kLength)));
    }
    MixInto(s, growl, 0.7f, 0);
    Saturate(s, 1.8f);
    return s;
}

}  // namespace content::sound
