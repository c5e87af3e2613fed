#pragma once
#include "platform/core/Component.h"

namespace platform {

class AudioSystem;

/// The ears: the pose of the enabled listener's entity is where positional sounds are heard
/// from, its right vector the stereo axis. One listener is active at a time (the enabled one
/// enabled last); enabling a second one logs a warning.
class AudioListener : public Component {
  public:
    ~AudioListener() override;

    /// Global volume of everything heard, 0..1 (clamped), of the current engine.
    static float Volume();
    static void SetVolume(float volume);

    /// Becomes the active listener.
    void OnEnable() override;
    /// Stops being a listener; the one enabled before it (if any) takes over.
    void OnDisable() override;

  private:
    friend class AudioSystem;
    AudioSystem* system_ = nullptr;  ///< set while registered
};

}  // namespace platform
