#pragma once
#include <cstdint>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Object.h"

namespace platform {

class AudioSource;
class Entity;

/// The engine's small pool of audio sources for catalogue sounds. The sources sit on children
/// of one entity, "Sound Cue Pool", kept across scene loads, so a cue started just before a
/// load plays to its end. Main thread.
class SoundCuePool : public EngineSystem {
  public:
    /// Made by `engine.System<SoundCuePool>()`.
    explicit SoundCuePool(Engine& engine);

    /// Most sources the pool makes (>= 1, default 8).
    int Capacity() const { return capacity_; }
    void SetCapacity(int capacity);
    /// Sources made so far that still exist.
    int Size() const;

    /// A source free for a new sound: a finished one is reused; otherwise a new one is made
    /// while below capacity; otherwise the one started longest ago is stopped and handed out.
    /// Its settings are reset to flat, once, volume 1, pitch 1, no clip.
    AudioSource& Acquire();

  private:
    struct Slot {
        Ref<AudioSource> source;
        std::uint64_t lastUse = 0;
    };
    Entity& Root();

    Engine& engine_;
    Ref<Entity> root_;
    std::vector<Slot> slots_;
    int capacity_ = 8;
    std::uint64_t uses_ = 0;
};

}  // namespace platform
