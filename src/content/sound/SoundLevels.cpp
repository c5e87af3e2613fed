#include "content/sound/SoundLevels.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace content::sound {

SoundLevels Measure(const platform::AudioClip* clip) {
    SoundLevels l;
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

    const std::size_t window = std::max<std::size_t>(1, clip->Frequency() / 20) * ch;
    double run = 0, best = 0;
    for (std::size_t i = 0; i < data.size(); ++i) {
        run += static_cast<double>(data[i]) * data[i];
        if (i >= window) run -= static_cast<double>(data[i - window]) * data[i - window];
        best = std::max(best, run);
    }
    l.loudRms = static_cast<float>(std::sqrt(best / std::min(window, data.size())));

    std::vector<float> steps;
    steps.reserve(data.size());
    for (std::size_t i = ch; i < data.size(); ++i)
        steps.push_back(std::abs(data[i] - data[i - ch]));
    if (!steps.empty()) {
        auto p99 = steps.begin() + static_cast<std::ptrdiff_t>(steps.size() * 99 / 100);
        std::nth_element(steps.begin(), p99, steps.end());
        l.typicalStep = *p99;
    }
    for (int c = 0; c < ch; ++c)
        l.joinStep = std::max(l.joinStep, std::abs(data[c] - data[data.size() - ch + c]));
    return l;
}

float Decibels(float linear) {
    return linear > 0 ? std::max(-120.f, 20.f * std::log10(linear)) : -120.f;
}

std::string Describe(const std::string& name, const SoundLevels& l) {
    char line[256];
    std::snprintf(line, sizeof line,
                  "%-22s %5.2f s  peak %6.1f dBFS  rms %6.1f  loud %6.1f  dc %+.4f  clipped %d  "
                  "seam %.4f (step %.4f)",
                  name.c_str(), l.seconds, Decibels(l.peak), Decibels(l.rms), Decibels(l.loudRms),
                  l.dc, l.clipped, l.joinStep, l.typicalStep);
    return line;
}

}  // namespace content::sound
