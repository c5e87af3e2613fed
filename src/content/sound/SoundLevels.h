#pragma once
#include <string>

namespace platform {
class AudioClip;
}

namespace content::sound {

/// What a clip measures like, for checking sounds without hearing them.
struct SoundLevels {
    float seconds = 0;      ///< length
    float peak = 0;         ///< largest magnitude, 0..1 (1 is full scale)
    float rms = 0;          ///< root mean square over the whole clip
    float loudRms = 0;      ///< RMS of the loudest 50 ms window (how loud it sounds at its height)
    float quietRms = 0;     ///< RMS of the quietest 50 ms window (a drop-out shows here)
    float headRms = 0;      ///< RMS of the first 20 ms
    float tailRms = 0;      ///< RMS of the last 20 ms: with headRms, the level across a seam
    float dc = 0;           ///< mean value (an offset that should be about 0)
    int clipped = 0;        ///< samples at or beyond 0.999 magnitude
    float joinStep = 0;     ///< |first sample - last sample|: the jump a loop makes at its seam
    float typicalStep = 0;  ///< 99th percentile of |x[i] - x[i-1]| inside the clip
};

/// Measures every channel of clip together (an empty or missing clip measures all zeros).
SoundLevels Measure(const platform::AudioClip* clip);

/// Decibels of a linear magnitude (-120 for 0).
float Decibels(float linear);

/// One line: "name  len 0.42 s  peak -1.0 dBFS  rms -18.2 dBFS ...".
std::string Describe(const std::string& name, const SoundLevels& l);

}  // namespace content::sound
