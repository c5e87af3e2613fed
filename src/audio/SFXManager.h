#pragma once
// The game's sound front: the two player switches (effects and music), catalogue sounds by
// name, the pickup clip, and the chase music that is loud while some NPC chases the player
// and silent (still running) otherwise. The switches are not saved; each scene starts with
// its own values.
#include <memory>
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace platform {
class AudioClip;
class AudioSource;
class SoundCuePlayer;
}  // namespace platform

class SFXManager : public platform::Component {
  public:
    /// Chase music volume while an NPC chases the player.
    static constexpr float kChaseVolume = 0.5f;

    /// The last one created; never cleared, so test it before use.
    static platform::Ref<SFXManager> ins;

    bool isSFX = true;                                        ///< sound effects switch
    bool isMusic = true;                                      ///< music switch
    platform::Ref<platform::AudioSource> audioSourceUI;       ///< chase music; also the pickup clip
    platform::Ref<platform::SoundCuePlayer> soundController;  ///< plays catalogue sounds by name
    std::shared_ptr<platform::AudioClip> jeckpart;            ///< the pickup sound

    /// Plays the catalogue sound _name with default settings, when effects are on.
    void PLaySound(std::string_view _name);
    /// The UI tap sound.
    void PlayOnshotUI();
    /// The pickup clip once on audioSourceUI, when effects are on.
    void PlayJeckpart();
    /// Raises the chase music (called every 0.1 s by each NPC chasing the player). Outside the
    /// tutorial and survival it also starts the music when it is not playing.
    void PlayBgm();
    /// Silences the chase music; the source keeps running.
    void PauseBgm();
    /// The settings toggles. Music off also silences the chase music.
    void IsSFX(bool _isSfx);
    void IsMusic(bool _isMusic);

    void Awake() override;
};
