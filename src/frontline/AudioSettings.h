#pragma once
// How a throw-away one-shot sound plays.

namespace Solvane::Frontline {

struct AudioSettings {
    /// Destroy the throw-away entity once its clip has stopped. The audio service does so for
    /// every one-shot; the flag stays for the callers that state it.
    bool automaticCleanup = true;
    float volume = 1.f;        ///< volume of the throw-away source, 0..1
    float spatialBlend = 0.f;  ///< 0 flat, 1 fully positional

    AudioSettings() = default;
    // The arguments come in a different order from the fields: volume first.
    AudioSettings(float volume, float spatialBlend, bool automaticCleanup)
        : automaticCleanup(automaticCleanup), volume(volume), spatialBlend(spatialBlend) {}

    bool AutomaticCleanup() const { return automaticCleanup; }
    float Volume() const { return volume; }
    float SpatialBlend() const { return spatialBlend; }
};

}  // namespace Solvane::Frontline
