#include <array>
#include <cmath>

#include "content/sound/SoundRecipes.h"

namespace content::sound {
namespace {

constexpr float kBeat = 0.5f;        // 120 beats a minute
constexpr float kBar = 4 * kBeat;    // four beats a bar
constexpr float kLength = 4 * kBar;  // four bars: 8 seconds

// A plucked, growling bass note.
Samples Bass(float midi, float seconds) {
    const float hz = NoteHz(midi);
    Samples s = Oscillator(Wave::Saw, hz, seconds);
    MixInto(s, Oscillator(Wave::Saw, hz * 1.004f, seconds), 0.6f, 0);
    Filtered(s, Filter::LowPass, Sweep(1400.f, 220.f), 2.2f);
    MixInto(s, Oscillator(Wave::Sine, hz * 0.5f, seconds), 0.6f, 0);
    Decay(s, 0.003f, 0.09f);
    Fade(s, 0, 0.02f);
    return s;
}

// A heartbeat kick.
Samples Kick(float level) {
    Samples s = Oscillator(Wave::Sine, Sweep(120.f, 42.f), 0.3f);
    Decay(s, 0.001f, 0.05f);
    Samples click = Oscillator(Wave::Sine, Sweep(1800.f, 300.f), 0.01f);
    Decay(click, 0.0003f, 0.002f);
    MixInto(s, click, 0.3f, 0);
    for (float& v : s) v *= level;
    return s;
}

// A ticking closed hat.
Samples Tick(platform::RandomGenerator& rng, float level) {
    Samples s = WhiteNoise(0.06f, rng);
    Filtered(s, Filter::HighPass, 7500.f, 0.9f);
    Decay(s, 0.0005f, 0.008f);
    for (float& v : s) v *= level;
    return s;
}

// A swelling, uneasy chord of detuned saws.
Samples Pad(std::initializer_list<float> notes, float seconds) {
    Samples s = Silence(seconds);
    for (float n : notes) MixInto(s, Supersaw(NoteHz(n), seconds, 3, 14.f), 0.5f, 0);
    Filtered(s, Filter::LowPass, Sweep(500.f, 1600.f), 0.9f);
    Envelope(s, {seconds * 0.45f, 0.2f, 0.8f, seconds * 0.3f}, seconds * 0.7f);
    return s;
}

// A drone that runs through the whole loop: every voice makes whole cycles in the loop's length,
// so it carries on over the seam without a break.
Samples Drone(std::initializer_list<float> notes) {
    Samples s = Silence(kLength);
    for (float n : notes)
        for (float cents : {-12.f, 0.f, 12.f}) {
            const float hz = NoteHz(n) * std::pow(2.f, cents / 1200.f);
            const float whole = std::round(hz * kLength) / kLength;
            MixInto(s, Oscillator(Wave::Saw, whole, kLength, 0.31f * cents), 0.4f, 0);
        }
    Filtered(s, Filter::LowPass, 700.f, 0.8f, true);
    Tremolo(s, 0.25f, 0.4f);  // two slow breaths in the loop
    return s;
}

// A trembling high string.
Samples Tremolando(float midi, float seconds) {
    Samples s = Supersaw(NoteHz(midi), seconds, 2, 8.f);
    Filtered(s, Filter::LowPass, 2500.f, 0.8f);
    Tremolo(s, 8.f, 0.7f);
    Envelope(s, {0.3f, 0.2f, 0.8f, 0.5f}, seconds - 0.5f);
    return s;
}

}  // namespace

Samples ChaseMusic() {
    platform::RandomGenerator rng(0xC4A5E);
    Samples mix = Silence(kLength);

    // Eighth-note ostinato on D, a half-step lean to E flat, then B flat and A pulling back.
    static constexpr std::array<std::array<float, 8>, 4> kBassLine{{
        {{38, 38, 38, 38, 38, 38, 39, 38}},
        {{38, 38, 38, 38, 38, 41, 39, 38}},
        {{34, 34, 34, 34, 34, 34, 35, 34}},
        {{33, 33, 33, 33, 39, 39, 37, 37}},
    }};
    for (int bar = 0; bar < 4; ++bar)
        for (int n = 0; n < 8; ++n) {
            const float at = bar * kBar + n * kBeat * 0.5f;
            MixInto(mix, Bass(kBassLine[bar][n], 0.26f), n % 2 ? 0.7f : 0.9f, at, true);
        }

    // Da-dum heartbeat on the first beat and the "and" after it; louder in the last bar.
    for (int bar = 0; bar < 4; ++bar) {
        const float level = bar == 3 ? 1.f : 0.8f;
        MixInto(mix, Kick(level), 1.f, bar * kBar, true);
        MixInto(mix, Kick(level * 0.7f), 1.f, bar * kBar + kBeat * 0.5f, true);
        MixInto(mix, Kick(level * 0.8f), 1.f, bar * kBar + 2 * kBeat, true);
        MixInto(mix, Kick(level * 0.6f), 1.f, bar * kBar + 2.5f * kBeat, true);
    }

    // Sixteenth ticks, accented off the beat.
    for (int i = 0; i < 64; ++i)
        MixInto(mix, Tick(rng, i % 4 == 2 ? 0.35f : 0.15f + 0.05f * (i % 2)), 1.f,
                i * kBeat * 0.25f, true);

    // A low D and A under everything, and over it a moving pair of a bar and a half each, so
    // each swells into the next and the last into the first.
    MixInto(mix, Drone({38, 45}), 0.35f, 0, true);
    MixInto(mix, Pad({53, 63}, kBar * 1.5f), 0.5f, 0, true);
    MixInto(mix, Pad({53, 62}, kBar * 1.5f), 0.5f, kBar, true);
    MixInto(mix, Pad({50, 59}, kBar * 1.5f), 0.5f, 2 * kBar, true);
    MixInto(mix, Pad({49, 58}, kBar * 1.5f), 0.55f, 3 * kBar, true);

    // The strings shiver a half step above the tonic in bars two and four.
    MixInto(mix, Tremolando(75, kBar * 1.2f), 0.25f, kBar, true);
    MixInto(mix, Tremolando(76, kBar * 1.2f), 0.3f, 3 * kBar, true);

    Echo(mix, kBeat * 0.75f, 0.3f, 0.2f, true);  // dotted-eighth echo, round the ring
    Normalize(mix, 1.f);
    Saturate(mix, 1.3f);
    return mix;
}

}  // namespace content::sound
