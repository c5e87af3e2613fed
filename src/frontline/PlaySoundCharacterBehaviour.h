#pragma once
// An animator-state behaviour that plays the sound of its kind for the player: a grenade-throw
// or melee clip of the character, or one of the equipped weapon's clips, after `delay`.
#include <cstdint>

#include "frontline/AudioSettings.h"
#include "platform/anim/AnimatorStateBehaviour.h"
#include "platform/core/Object.h"

namespace Solvane::Frontline {

class CharacterBehaviour;
class InventoryBehaviour;
class IAudioManagerService;

class PlaySoundCharacterBehaviour : public platform::AnimatorStateBehaviour {
  public:
    /// Which clip the state plays.
    enum class SoundType : std::int32_t {
        GrenadeThrow = 0,  ///< a random one of the character's grenade-throw clips
        Melee = 1,         ///< a random one of the character's melee clips
        Holster = 2,       ///< the equipped weapon's clips from here on
        Unholster = 3,
        Reload = 4,
        ReloadEmpty = 5,
        ReloadOpen = 6,
        ReloadInsert = 7,
        ReloadClose = 8,
        Fire = 9,
        FireEmpty = 10,
        BoltAction = 11,
    };

    float delay = 0;  ///< seconds of scaled time before the sound
    SoundType soundType = SoundType::GrenadeThrow;
    AudioSettings audioSettings;                          ///< volume 1, flat, cleaned up
    platform::Ref<CharacterBehaviour> playerCharacter;    ///< cached
    platform::Ref<InventoryBehaviour> playerInventory;    ///< cached
    IAudioManagerService* audioManagerService = nullptr;  ///< cached

    void OnStateEnter(platform::Animator& animator, const platform::AnimatorStateInfo& stateInfo,
                      int layerIndex) override;
};

}  // namespace Solvane::Frontline
