/*
 * Hands out audio sources for short sounds, making them on demand up to the capacity and then
 * taking over busy ones. Acquire readies the root entity, drops dead slots, picks one and wipes
 * its old settings.
 */
#include "platform/audio/SoundCuePool.h"

#include <algorithm>

#include "platform/audio/AudioSource.h"
#include "platform/core/Entity.h"
#include "platform/core/SceneManager.h"

namespace platform {

SoundCuePool::SoundCuePool(Engine& engine) : engine_(engine) {}

void SoundCuePool::SetCapacity(int capacity) {
    // Lowering the capacity destroys no source; it only stops new ones being made.
    capacity_ = std::max(1, capacity);
}

int SoundCuePool::Size() const {
    return static_cast<int>(std::count_if(slots_.begin(), slots_.end(),
                                          [](const Slot& s) { return s.source.Alive(); }));
}

Entity& SoundCuePool::Root() {
    if (!root_) {
        Entity& root = engine_.PersistentScene().CreateEntity("Sound Cue Pool");
        root_ = Ref<Entity>(root);
        slots_.clear();
    }
    return *root_;
}

AudioSource& SoundCuePool::Acquire() {
    Entity& root = Root();
    // Must run before the search below, which dereferences each source.
    std::erase_if(slots_, [](const Slot& s) { return !s.source.Alive(); });
    Slot* pick = nullptr;
    // A paused source counts as busy, as its sound may be resumed.
    for (Slot& s : slots_)
        if (!s.source->IsPlaying() && !s.source->IsPaused()) {
            pick = &s;
            break;
        }
    if (!pick && static_cast<int>(slots_.size()) < capacity_) {
        Entity& e = root.CreateChild("Sound Cue Source " + std::to_string(slots_.size()));
        auto& src = e.AddComponent<AudioSource>();
        src.SetPlayOnAwake(false);
        slots_.push_back({Ref<AudioSource>(src), 0});
        pick = &slots_.back();
    }
    if (!pick)
        pick = &*std::min_element(slots_.begin(), slots_.end(), [](const Slot& a, const Slot& b) {
            return a.lastUse < b.lastUse;
        });
    // With uses 1, 2, 3 on A, B, C, reusing A gives it 4, so B is now the oldest.
    pick->lastUse = ++uses_;
    AudioSource& src = *pick->source;
    src.Stop();
    src.SetClip(nullptr);
    src.SetVolume(1);
    src.SetPitch(1);
    src.SetLoop(false);
    src.SetSpatialBlend(0);
    src.SetMute(false);
    return src;
}

}  // namespace platform
