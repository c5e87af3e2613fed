/*
 * Plays one sound, chosen by soundType, from the player character or the equipped weapon when an
 * animator state is entered. OnStateEnter resolves a chain in order: game mode service, character,
 * inventory, equipped weapon, audio service; an absent link ends the call without a sound. The
 * links are cached in members, except the weapon, which is read anew on each entry so that a
 * weapon change is followed. ClipOf then maps the type to a clip, and AnyOf draws one where the
 * character holds a list.
 */
#include "frontline/PlaySoundCharacterBehaviour.h"

#include <vector>

#include "frontline/CharacterBehaviour.h"
#include "frontline/IAudioManagerService.h"
#include "frontline/IGameModeService.h"
#include "frontline/InventoryBehaviour.h"
#include "frontline/ServiceLocator.h"
#include "frontline/WeaponBehaviour.h"
#include "platform/core/Random.h"

namespace Solvane::Frontline {

namespace {
using Clip = std::shared_ptr<platform::AudioClip>;

Clip AnyOf(const std::vector<Clip>& clips) {
    // An empty list gives a null clip, so the draw below has at least one element to pick from.
    if (clips.empty()) return nullptr;
    return clips[static_cast<std::size_t>(
        platform::Random::Range(0, static_cast<int>(clips.size())))];
}

Clip ClipOf(PlaySoundCharacterBehaviour::SoundType type, CharacterBehaviour& character,
            WeaponBehaviour& weapon) {
    using T = PlaySoundCharacterBehaviour::SoundType;
    switch (type) {
        case T::GrenadeThrow:
            return AnyOf(character.GetAudioClipsGrenadeThrow());
        case T::Melee:
            return AnyOf(character.GetAudioClipsMelee());
        case T::Holster:
            return weapon.GetAudioClipHolster();
        case T::Unholster:
            return weapon.GetAudioClipUnholster();
        case T::Reload:
            return weapon.GetAudioClipReload();
        case T::ReloadEmpty:
            return weapon.GetAudioClipReloadEmpty();
        case T::ReloadOpen:
            return weapon.GetAudioClipReloadOpen();
        case T::ReloadInsert:
            return weapon.GetAudioClipReloadInsert();
        case T::ReloadClose:
            return weapon.GetAudioClipReloadClose();
        case T::Fire:
            return weapon.GetAudioClipFire();
        case T::FireEmpty:
            return weapon.GetAudioClipFireEmpty();
        case T::BoltAction:
            return weapon.GetAudioClipBoltAction();
    }
    // Reached only by a value outside the named types, since each of those returns above.
    return nullptr;
}
}  // namespace

void PlaySoundCharacterBehaviour::OnStateEnter(platform::Animator&,
                                               const platform::AnimatorStateInfo&, int) {
    // Without a service (the locator says so) the state stays silent.
    ServiceLocator& locator = ServiceLocator::Current();
    if (!playerCharacter)
        if (auto* modes = locator.Find<IGameModeService>(*this))
            playerCharacter = modes->GetPlayerCharacter();
    if (!playerCharacter) return;
    if (!playerInventory) playerInventory = playerCharacter->GetInventory();
    if (!playerInventory) return;
    // Checked for every sound type, so even a grenade throw or melee sound needs an equipped
    // weapon; ClipOf takes it by reference.
    if (!playerInventory->GetEquipped()) return;
    if (!audioManagerService) audioManagerService = locator.Find<IAudioManagerService>(*this);
    if (!audioManagerService) return;
    WeaponBehaviour* weapon = playerInventory->GetEquipped();

    audioManagerService->PlayOneShotDelayed(ClipOf(soundType, *playerCharacter, *weapon),
                                            audioSettings, delay);
}

}  // namespace Solvane::Frontline
