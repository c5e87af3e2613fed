/*
 * Reduces a clip to level figures and prints them as one line. Measure walks the interleaved
 * samples in separate passes for totals, sliding window, both ends and frame-to-frame steps.
 * Describe turns the levels into dB through Decibels but leaves dc and the step figures linear.
 */
#include "content/sound/SoundLevels.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace content::sound {

SoundLevels Measure(const platform::AudioClip* clip) {
    SoundLevels l;
    // An empty clip must leave here, since the means below divide by the sample count.
    if (!clip || clip->Samples() == 0) return l;
    const auto data = clip->Data();
    const int ch = clip->Channels();
    l.seconds = clip->Length();
    double sum = 0, sq = 0;
    for (float v : data) {
        l.peak = std::max(l.peak, std::abs(v));
        sum += v;
        sq += static_cast<double>(v) * v;
        if (std::abs(v) >= 0.999f) ++l.clipped;
    }
    l.dc = static_cast<float>(sum / data.size());
    l.rms = static_cast<float>(std::sqrt(sq / data.size()));

    // Counted in interleaved values: 48000 Hz stereo gives 2400 * 2 = 4800. A shorter clip becomes
    // a single window.
    const std::size_t window =
        std::min(data.size(), std::max<std::size_t>(1, clip->Frequency() / 20) * ch);
    double run = 0, loudest = 0, quietest = 0;
    for (std::size_t i = 0; i < data.size(); ++i) {
        run += static_cast<double>(data[i]) * data[i];
        if (i >= window) run -= static_cast<double>(data[i - window]) * data[i - window];
        if (i + 1 < window) continue;
        loudest = std::max(loudest, run);
        // The first full window seeds the minimum; starting from 0 would pin it there.
        quietest = i + 1 == window ? run : std::min(quietest, run);
    }
    // Adding and subtracting squares can round to just below zero, which sqrt would turn into NaN.
    l.loudRms = static_cast<float>(std::sqrt(std::max(0.0, loudest) / window));
    l.quietRms = static_cast<float>(std::sqrt(std::max(0.0, quietest) / window));

    const std::size_t edge =
        std::min(data.size(), std::max<std::size_t>(1, clip->Frequency() / 50) * ch);
    double head = 0, tail = 0;
    for (std::size_t i = 0; i < edge; ++i) {
        head += static_cast<double>(data[i]) * data[i];
        tail += static_cast<double>(data[data.size() - 1 - i]) * data[data.size() - 1 - i];
    }
    l.headRms = static_cast<float>(std::sqrt(head / edge));
    l.tailRms = static_cast<float>(std::sqrt(tail / edge));

    std::vector<float> steps;
    steps.reserve(data.size());
    // Starting at ch compares a sample with the previous one of its own channel.
    for (std::size_t i = ch; i < data.size(); ++i)
        steps.push_back(std::abs(data[i] - data[i - ch]));
    if (!steps.empty()) {
        // 200 steps pick index 198; nth_element places only that one and reorders the rest.
        auto p99 = steps.begin() + static_cast<std::ptrdiff_t>(steps.size() * 99 / 100);
        std::nth_element(steps.begin(), p99, steps.end());
        l.typicalStep = *p99;
    }
    for (int c = 0; c < ch; ++c)
        l.joinStep = std::max(l.joinStep, std::abs(data[c] - data[data.size() - ch + c]));
    return l;
}

// The floor is reached at 0.000001; half scale gives about -6 dB.
float Decibels(float linear) {
    return linear > 0 ? std::max(-120.f, 20.f * std::log10(linear)) : -120.f;
}

std::string Describe(const std::string& name, const SoundLevels& l) {
    char line[256];
    std::snprintf(line, sizeof line,
                  "%-20s %5.2f s  peak %5.1f dBFS  rms %5.1f  loud %5.1f  quiet %6.1f  dc %+.4f  "
                  "clipped %d  seam %.4f (step %.4f, %5.1f | %5.1f dB)",
                  name.c_str(), l.seconds, Decibels(l.peak), Decibels(l.rms), Decibels(l.loudRms),
                  Decibels(l.quietRms), l.dc, l.clipped, l.joinStep, l.typicalStep,
                  Decibels(l.tailRms), Decibels(l.headRms));
    return line;
}

}  // namespace content::sound
