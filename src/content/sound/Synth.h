#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Random.h"

namespace platform {
class AudioClip;
}

namespace content::sound {

/// Sample rate of every synthesised clip.
inline constexpr int kRate = 44100;

/// Mono samples at kRate, built up by the functions below.
using Samples = std::vector<float>;

/// A value that moves from `from` to `to` over a span: exponentially when both are above zero
/// and `exponential` is set (pitches and cut-offs), else linearly.
struct Sweep {
    float from = 0;
    float to = 0;
    bool exponential = true;

    Sweep(float constant) : from(constant), to(constant) {}  // NOLINT: a plain number is flat
    Sweep(float from_, float to_, bool exponential_ = true)
        : from(from_), to(to_), exponential(exponential_) {}
};

/// Oscillator shapes.
enum class Wave { Sine, Triangle, Saw, Square };

/// Attack, decay, sustain level and release, in seconds; the note is held until `hold`
/// seconds from its start, then released.
struct Adsr {
    float attack = 0.005f;
    float decay = 0.1f;
    float sustain = 0.7f;
    float release = 0.1f;
};

/// Frames in seconds at kRate (never negative).
int Frames(float seconds);

/// Silence of seconds.
Samples Silence(float seconds);
/// White noise in [-1, 1] drawn from rng.
Samples WhiteNoise(float seconds, platform::RandomGenerator& rng);
/// A band-limited-enough oscillator whose frequency follows hz over the whole length; phase in
/// cycles (0..1) at the start.
Samples Oscillator(Wave wave, Sweep hz, float seconds, float phase = 0);
/// Several detuned saws (cents apart) summed and scaled to about [-1, 1]: a thick pad voice.
Samples Supersaw(float hz, float seconds, int voices, float spreadCents);
/// Frequency modulation: a sine carrier at hz whose phase is pushed by a sine at hz * ratio
/// with the given index (sweeping from index.from to index.to).
Samples Fm(Sweep hz, float ratio, Sweep index, float seconds);

/// Multiplies s by an exponential decay: a linear rise over attack seconds, then halving every
/// halfLife seconds; the last 15 % fade to zero, so the layer never stops while sounding.
void Decay(Samples& s, float attack, float halfLife);
/// Multiplies s by an ADSR envelope held for hold seconds from the start.
void Envelope(Samples& s, const Adsr& env, float hold);
/// Amplitude modulation by a sine at hz: gain swings between 1 - depth and 1.
void Tremolo(Samples& s, float hz, float depth);
/// Linear fades at both ends.
void Fade(Samples& s, float inSeconds, float outSeconds);

/// Filter kinds of the state-variable filter.
enum class Filter { LowPass, HighPass, BandPass };
/// Runs a resonant state-variable filter over s; the cut-off follows hz over the length, q is
/// the resonance (0.707 flat). With loop set the filter first runs once round the buffer so
/// its state at the start is the one it has at the end: a loop stays seamless.
void Filtered(Samples& s, Filter kind, Sweep hz, float q = 0.707f, bool loop = false);
/// Removes the constant offset and very low rumble (a gentle 20 Hz high-pass).
void RemoveDc(Samples& s, bool loop = false);
/// Soft saturation: tanh(drive * x) / tanh(drive).
void Saturate(Samples& s, float drive);
/// Scales s so its largest magnitude is peak (a silent buffer stays silent).
void Normalize(Samples& s, float peak);
/// Adds src * gain into dst starting at atSeconds. Past the end of dst the samples are cut,
/// or with wrap set, continue from the start of dst (for loops).
void MixInto(Samples& dst, const Samples& src, float gain, float atSeconds, bool wrap = false);
/// A simple feedback-delay echo / room: taps at delaySeconds with feedback, wet gain mix.
void Echo(Samples& s, float delaySeconds, float feedback, float mix, bool loop = false);
/// Equal-temperament frequency of a MIDI note number (69 = A4 = 440 Hz).
float NoteHz(float midi);

/// The finished clip named name: offset removed (round the loop when loop is set) and
/// normalised to peak.
std::shared_ptr<platform::AudioClip> MakeClip(const std::string& name, Samples s, float peak,
                                              bool loop = false);

}  // namespace content::sound
