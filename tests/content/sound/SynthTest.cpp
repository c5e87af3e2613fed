#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "content/sound/Synth.h"

using namespace content::sound;

namespace {

int UpwardCrossings(const Samples& s) {
    int n = 0;
    for (std::size_t i = 1; i < s.size(); ++i)
        if (s[i - 1] < 0 && s[i] >= 0) ++n;
    return n;
}

float Peak(const Samples& s, std::size_t from = 0) {
    float m = 0;
    for (std::size_t i = from; i < s.size(); ++i) m = std::max(m, std::abs(s[i]));
    return m;
}

TEST(Synth, OscillatorsRunAtTheirFrequencyAndSweep) {
    for (Wave w : {Wave::Sine, Wave::Triangle, Wave::Saw, Wave::Square}) {
        SCOPED_TRACE(static_cast<int>(w));
        const Samples s = Oscillator(w, 441.f, 1.f, 0.25f);
        ASSERT_EQ(s.size(), static_cast<std::size_t>(kRate));
        EXPECT_NEAR(UpwardCrossings(s), 441, 1);
        EXPECT_GT(Peak(s), 0.9f);
        EXPECT_LT(Peak(s), 1.2f);
    }
    // An exponential sweep from 100 to 1600 Hz spends equal time on each octave: the first
    // quarter runs at 100..200 Hz, about 36 cycles in 0.25 s.
    const Samples sweep = Oscillator(Wave::Sine, Sweep(100.f, 1600.f), 1.f);
    const Samples firstQuarter(sweep.begin(), sweep.begin() + kRate / 4);
    EXPECT_NEAR(UpwardCrossings(firstQuarter), 36, 2);
}

TEST(Synth, FiltersPassTheirBandAndStopTheRest) {
    struct Case {
        Filter kind;
        float toneHz;
        float minGain, maxGain;
    };
    const Case cases[] = {
        {Filter::LowPass, 100.f, 0.95f, 1.05f},   {Filter::LowPass, 10000.f, 0.f, 0.02f},
        {Filter::HighPass, 100.f, 0.f, 0.02f},    {Filter::HighPass, 10000.f, 0.95f, 1.05f},
        {Filter::BandPass, 1000.f, 0.65f, 0.75f},  // a band-pass of q 0.707 peaks at q
        {Filter::BandPass, 100.f, 0.f, 0.1f},     {Filter::BandPass, 10000.f, 0.f, 0.1f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.kind)) + " at " + std::to_string(c.toneHz) +
                     " Hz");
        Samples s = Oscillator(Wave::Sine, c.toneHz, 0.5f);
        Filtered(s, c.kind, 1000.f);
        const float gain = Peak(s, s.size() / 2);  // after the filter has settled
        EXPECT_GE(gain, c.minGain);
        EXPECT_LE(gain, c.maxGain);
    }
}

TEST(Synth, LoopedFilteringAndMixingCarryOverTheSeam) {
    // Mixed past the end of a loop, a sound continues at its start; otherwise it is cut.
    Samples ring(10, 0.f), cut(10, 0.f);
    const Samples four{1, 2, 3, 4};
    MixInto(ring, four, 1.f, 8.f / kRate, true);
    MixInto(cut, four, 1.f, 8.f / kRate, false);
    EXPECT_EQ(ring, (Samples{3, 4, 0, 0, 0, 0, 0, 0, 1, 2}));
    EXPECT_EQ(cut, (Samples{0, 0, 0, 0, 0, 0, 0, 0, 1, 2}));

    // A tone of whole cycles, low-passed round the loop, still joins end to start smoothly;
    // filtered once from a cold start it begins with the filter's settling instead.
    Samples looped = Oscillator(Wave::Saw, 50.f, 0.2f), once = looped;
    Filtered(looped, Filter::LowPass, 300.f, 0.707f, true);
    Filtered(once, Filter::LowPass, 300.f, 0.707f, false);
    const std::size_t n = looped.size();
    const float slope =
        std::max(std::abs(looped[1] - looped[0]), std::abs(looped[n - 1] - looped[n - 2]));
    EXPECT_LT(std::abs(looped.front() - looped.back()), 2 * slope + 1e-4f);
    EXPECT_GT(std::abs(once.front() - once.back()), 0.1f);
}

TEST(Synth, DecayHalvesEveryHalfLifeAndEndsAtZero) {
    Samples s(Frames(1.f), 1.f);
    Decay(s, 0.01f, 0.1f);
    EXPECT_NEAR(s[Frames(0.01f) - 1], 1.f, 0.01f);  // the top of the attack
    EXPECT_NEAR(s[Frames(0.11f)], 0.5f, 0.01f);
    EXPECT_NEAR(s[Frames(0.31f)], 0.125f, 0.005f);
    EXPECT_EQ(s.back(), 0.f);
}

}  // namespace
