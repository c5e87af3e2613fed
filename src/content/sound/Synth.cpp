/*
 * Renders short mono sounds as float buffers at kRate. Generators such as Oscillator and Fm return
 * a new buffer, shapers such as Decay and Filtered rewrite one in place, and MixInto sums layers
 * into a buffer whose length is already set. SweepWalk steps moving pitches, FM indexes and
 * cut-offs frame by frame. MakeClip comes last: it centres and scales the finished buffer, then
 * hands it to an AudioClip.
 */
#include "content/sound/Synth.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioClip.h"

namespace content::sound {
namespace {

constexpr double kTwoPi = 6.283185307179586;

// Smooths the jump of a saw or square at its wrap (polynomial band-limited step).
double PolyBlep(double t, double dt) {
    // With a zero step the phase stands still, so there is no jump to smooth. Otherwise the
    // correction is -1 right after the wrap and nears +1 right before it: a saw at t = 0 gives -1
    // - (-1) = 0, and both sides meet at zero.
    if (dt <= 0) return 0;
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1;
    }
    if (t > 1 - dt) {
        t = (t - 1) / dt;
        return t * t + t + t + 1;
    }
    return 0;
}

// sin(2 pi cycles) from a table with linear interpolation (error below 1e-6): the oscillators
// call it for every sample.
double SinCycles(double cycles) {
    constexpr int kSize = 4096;
    static const auto table = [] {
        std::vector<double> t(kSize + 1);
        for (int i = 0; i <= kSize; ++i) t[i] = std::sin(kTwoPi * i / kSize);
        return t;
    }();
    const double x = (cycles - std::floor(cycles)) * kSize;
    // A tiny negative input can round up to a full cycle, x = 4096; the cap keeps i at 4095, where
    // the table's extra last entry makes table[i + 1] valid.
    const int i = std::min(static_cast<int>(x), kSize - 1);
    return table[i] + (table[i + 1] - table[i]) * (x - i);
}

// Walks a sweep over n frames: each Next() is the value at the following frame, got by one
// multiply (exponential) or add (linear) instead of a power per sample.
class SweepWalk {
  public:
    SweepWalk(const Sweep& sw, std::size_t n) {
        // Dividing by n - 1 puts the last frame on `to`: 100 to 400 over 3 frames multiplies by 2
        // and gives 100, 200, 400.
        const double steps = n > 1 ? static_cast<double>(n - 1) : 1.0;
        exponential_ = sw.exponential && sw.from > 0 && sw.to > 0;
        value_ = sw.from;
        step_ = exponential_ ? std::pow(static_cast<double>(sw.to) / sw.from, 1.0 / steps)
                             : (static_cast<double>(sw.to) - sw.from) / steps;
        constant_ = sw.from == sw.to;
    }
    double Next() {
        const double v = value_;
        value_ = exponential_ ? value_ * step_ : value_ + step_;
        return v;
    }
    bool Constant() const { return constant_; }

  private:
    double value_ = 0, step_ = 0;
    bool exponential_ = false, constant_ = false;
};

}  // namespace

int Frames(float seconds) {
    return std::max(0, static_cast<int>(std::lround(static_cast<double>(seconds) * kRate)));
}

Samples Silence(float seconds) {
    return Samples(Frames(seconds), 0.f);
}

Samples WhiteNoise(float seconds, platform::RandomGenerator& rng) {
    Samples s(Frames(seconds));
    for (float& v : s) v = rng.Next01() * 2.f - 1.f;
    return s;
}

Samples Oscillator(Wave wave, Sweep hz, float seconds, float phase) {
    Samples s(Frames(seconds));
    double ph = phase - std::floor(phase);
    SweepWalk f(hz, s.size());
    for (std::size_t i = 0; i < s.size(); ++i) {
        // At half a cycle per frame or less, the two PolyBlep ranges can't overlap and one
        // subtraction is enough to wrap ph. A negative frequency holds the phase still.
        const double dt = std::clamp(f.Next() / kRate, 0.0, 0.5);
        double v = 0;
        switch (wave) {
            case Wave::Sine:
                v = SinCycles(ph);
                break;
            case Wave::Triangle:
                v = 4.0 * std::abs(ph - 0.5) - 1.0;
                break;
            case Wave::Saw:
                v = 2.0 * ph - 1.0 - PolyBlep(ph, dt);
                break;
            case Wave::Square: {
                // The square also drops at half a cycle; this shifted phase wraps there, so the
                // second PolyBlep smooths the falling edge.
                double half = ph + 0.5;
                half -= std::floor(half);
                v = (ph < 0.5 ? 1.0 : -1.0) + PolyBlep(ph, dt) - PolyBlep(half, dt);
                break;
            }
        }
        s[i] = static_cast<float>(v);
        ph += dt;
        if (ph >= 1.0) ph -= 1.0;
    }
    return s;
}

Samples Supersaw(float hz, float seconds, int voices, float spreadCents) {
    voices = std::max(1, voices);
    Samples s(Frames(seconds), 0.f);
    for (int v = 0; v < voices; ++v) {
        // Spreads the voices evenly: 3 voices at 10 cents get -10, 0 and +10.
        const float offset = voices == 1 ? 0.f : (2.f * v / (voices - 1) - 1.f) * spreadCents;
        const float f = hz * std::pow(2.f, offset / 1200.f);
        MixInto(s, Oscillator(Wave::Saw, f, seconds, 0.37f * static_cast<float>(v)),
                1.f / std::sqrt(static_cast<float>(voices)), 0);
    }
    return s;
}

Samples Fm(Sweep hz, float ratio, Sweep index, float seconds) {
    Samples s(Frames(seconds));
    double carrier = 0, modulator = 0;
    SweepWalk fw(hz, s.size()), iw(index, s.size());
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double f = fw.Next();
        // The index is in radians but the table takes cycles: index 2 pushes the phase by up to
        // 0.32 cycles.
        s[i] = static_cast<float>(SinCycles(carrier + iw.Next() * SinCycles(modulator) / kTwoPi));
        carrier += f / kRate;
        modulator += f * ratio / kRate;
        // The frequency is not clamped here, so a step may pass several cycles or run backwards;
        // floor wraps both.
        if (carrier >= 1.0 || carrier < 0.0) carrier -= std::floor(carrier);
        if (modulator >= 1.0 || modulator < 0.0) modulator -= std::floor(modulator);
    }
    return s;
}

void Decay(Samples& s, float attack, float halfLife) {
    const double a = std::max(1, Frames(attack));
    const double k = std::log(2.0) / std::max(1e-4, static_cast<double>(halfLife) * kRate);
    const double fallStep = std::exp(-k);
    double fall = 1.0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double rise = std::min(1.0, (static_cast<double>(i) + 1) / a);
        s[i] = static_cast<float>(s[i] * rise * fall);
        // The fall waits for the rise to finish: a 4-frame attack gives gains 0.25, 0.5, 0.75, 1,
        // and frame 4 is the first to drop.
        if (static_cast<double>(i) + 1 >= a) fall *= fallStep;
    }
    // However much of the decay is left, the layer ends at zero: one cut while still sounding
    // would click.
    Fade(s, 0, static_cast<float>(s.size()) * 0.15f / kRate);
}

void Envelope(Samples& s, const Adsr& env, float hold) {
    const float a = std::max(1e-4f, env.attack), d = std::max(1e-4f, env.decay);
    const float r = std::max(1e-4f, env.release);
    for (std::size_t i = 0; i < s.size(); ++i) {
        const float t = static_cast<float>(i) / kRate;
        // Also evaluated at `hold`, so a release starts from the level reached: attack 0.1 s
        // released at 0.05 s falls from 0.5, without a jump.
        auto held = [&](float at) {
            if (at < a) return at / a;
            if (at < a + d) return 1.f - (1.f - env.sustain) * (at - a) / d;
            return env.sustain;
        };
        float g;
        if (t < hold)
            g = held(t);
        else
            g = held(hold) * std::max(0.f, 1.f - (t - hold) / r);
        s[i] *= g;
    }
}

void Tremolo(Samples& s, float hz, float depth) {
    for (std::size_t i = 0; i < s.size(); ++i) {
        // The swing starts at its midpoint: depth 0.4 opens at gain 0.8, then moves between 0.6
        // and 1.
        const double lfo = 0.5 + 0.5 * SinCycles(hz * static_cast<double>(i) / kRate);
        s[i] *= static_cast<float>(1.0 - depth * lfo);
    }
}

void Fade(Samples& s, float inSeconds, float outSeconds) {
    const std::size_t n = s.size();
    // Fades longer than the buffer are cut to its length; if the two overlap, their gains
    // multiply. A zero-length fade skips its loop, so nothing divides by zero.
    const std::size_t fi = std::min<std::size_t>(Frames(inSeconds), n);
    const std::size_t fo = std::min<std::size_t>(Frames(outSeconds), n);
    for (std::size_t i = 0; i < fi; ++i) s[i] *= static_cast<float>(i) / static_cast<float>(fi);
    for (std::size_t i = 0; i < fo; ++i)
        s[n - 1 - i] *= static_cast<float>(i) / static_cast<float>(fo);
}

void Filtered(Samples& s, Filter kind, Sweep hz, float q, bool loop) {
    // Trapezoidal state-variable filter: stable under fast cut-off changes.
    const double k = 1.0 / std::max(0.05f, q);
    // Declared outside the pass loop so that the state left by pass 0, which writes no samples,
    // carries into pass 1.
    double ic1 = 0, ic2 = 0;
    const std::size_t n = s.size();
    for (int pass = loop ? 0 : 1; pass < 2; ++pass) {
        SweepWalk cutoff(hz, n);
        double a1 = 0, a2 = 0, a3 = 0;
        for (std::size_t i = 0; i < n; ++i) {
            // The upper limit, 19845 Hz, keeps tan() below its pole at half the sample rate.
            // Next() must run on each frame, even when the coefficients are kept, because the call
            // itself advances the sweep.
            const double fc = std::clamp(cutoff.Next(), 10.0, kRate * 0.45);
            // The coefficients follow a moving cut-off every 8 frames; a fixed one is set once.
            if (i == 0 || (!cutoff.Constant() && i % 8 == 0)) {
                const double g = std::tan(kTwoPi * 0.5 * fc / kRate);
                a1 = 1.0 / (1.0 + g * (g + k));
                a2 = g * a1;
                a3 = g * a2;
            }
            const double v0 = s[i];
            const double v3 = v0 - ic2;
            const double v1 = a1 * ic1 + a2 * v3;
            const double v2 = ic2 + a2 * ic1 + a3 * v3;
            ic1 = 2 * v1 - ic1;
            ic2 = 2 * v2 - ic2;
            if (pass == 0) continue;
            switch (kind) {
                case Filter::LowPass:
                    s[i] = static_cast<float>(v2);
                    break;
                case Filter::HighPass:
                    s[i] = static_cast<float>(v0 - k * v1 - v2);
                    break;
                case Filter::BandPass:
                    s[i] = static_cast<float>(v1);
                    break;
            }
        }
    }
}

void RemoveDc(Samples& s, bool loop) {
    if (s.empty()) return;
    double mean = 0;
    for (float v : s) mean += v;
    mean /= static_cast<double>(s.size());
    // Taking the mean out first spares the high-pass a step at the first frame, which would ring
    // into the start of the clip.
    for (float& v : s) v = static_cast<float>(v - mean);
    Filtered(s, Filter::HighPass, 20.f, 0.5f, loop);
}

void Saturate(Samples& s, float drive) {
    drive = std::max(0.01f, drive);
    // Keeps an input of 1 at 1 while lifting quieter ones: with drive 2, 0.5 becomes about 0.79.
    const float norm = 1.f / std::tanh(drive);
    for (float& v : s) v = std::tanh(drive * v) * norm;
}

void Normalize(Samples& s, float peak) {
    float m = 0;
    for (float v : s) m = std::max(m, std::abs(v));
    if (m <= 0) return;
    const float g = peak / m;
    for (float& v : s) v *= g;
}

void MixInto(Samples& dst, const Samples& src, float gain, float atSeconds, bool wrap) {
    if (dst.empty()) return;
    const std::size_t start = Frames(atSeconds);
    for (std::size_t i = 0; i < src.size(); ++i) {
        std::size_t at = start + i;
        if (at >= dst.size()) {
            if (!wrap) break;
            // The modulo lets a source longer than dst go round more than once: 5 frames placed at
            // 8 in a 10-frame loop land on 8, 9, 0, 1, 2.
            at %= dst.size();
        }
        dst[at] += gain * src[i];
    }
}

void Echo(Samples& s, float delaySeconds, float feedback, float mix, bool loop) {
    const std::size_t n = s.size();
    const std::size_t d = std::max(1, Frames(delaySeconds));
    if (n == 0) return;
    Samples wet(n, 0.f);
    // The wet line is a feedback comb: wet[i] = s[i - d] + feedback * wet[i - d]. Round a loop
    // the taps wrap, and a few turns let the tail settle into the start.
    const int turns = loop ? 4 : 1;
    for (int t = 0; t < turns; ++t)
        for (std::size_t i = 0; i < n; ++i) {
            if (!loop && i < d) continue;
            // Reducing d first keeps the unsigned subtraction from going below zero when the delay
            // exceeds the loop: n = 10, d = 23, i = 1 reads frame 8.
            const std::size_t j = (i + n - d % n) % n;
            wet[i] = s[j] + feedback * wet[j];
        }
    for (std::size_t i = 0; i < n; ++i) s[i] += mix * wet[i];
}

float NoteHz(float midi) {
    return 440.f * std::pow(2.f, (midi - 69.f) / 12.f);
}

std::shared_ptr<platform::AudioClip> MakeClip(const std::string& name, Samples s, float peak,
                                              bool loop) {
    // The offset must go before scaling, since removing it changes the peak.
    RemoveDc(s, loop);
    Normalize(s, peak);
    return platform::AudioClip::Create(name, 1, kRate, std::move(s));
}

}  // namespace content::sound
