#include "content/sound/HuntChase.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace content::sound {

Samples HuntChase(int v) {
    v = std::clamp(v, 0, kHuntChaseClips - 1);
    constexpr float kLength = 2.f;  // seconds; every rate below fits whole cycles into it
    static constexpr std::array<float, kHuntChaseClips> kBass{41.2f, 46.2f, 36.7f, 51.9f};
    static constexpr std::array<float, kHuntChaseClips> kPulse{4.f, 6.f, 3.f, 8.f};
    static constexpr std::array<float, kHuntChaseClips> kWhistle{1200.f, 950.f, 1500.f, 780.f};
    Samples growl = Oscillator(Wave::Saw, kBass[std::size_t(v)], kLength);
    MixInto(growl, Oscillator(Wave::Square, kBass[std::size_t(v)] * 2.01f, kLength), 0.5f, 0);
    Filtered(growl, Filter::LowPass, 420.f, 2.f, true);
    Normalize(growl, 1.f);
    Tremolo(growl, kPulse[std::size_t(v)], 0.8f);
    // The whistle climbs an octave in the first second and falls back in the second.
    const Samples up = Oscillator(
        Wave::Sine, Sweep(kWhistle[std::size_t(v)], kWhistle[std::size_t(v)] * 2.f), kLength / 2);
    const Samples down = Oscillator(
        Wave::Sine, Sweep(kWhistle[std::size_t(v)] * 2.f, kWhistle[std::size_t(v)]), kLength / 2);
    Samples s = Silence(kLength);
    MixInto(s, growl, 0.7f, 0);
    MixInto(s, up, 0.25f, 0);
    MixInto(s, down, 0.25f, kLength / 2);
    Saturate(s, 1.8f);
    return s;
}

}  // namespace content::sound
