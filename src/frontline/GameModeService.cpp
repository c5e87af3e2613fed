/*
 * Looks up the player character on demand and keeps a reference to it, so the entity scan runs
 * again only while that reference is empty.
 */
#include "frontline/GameModeService.h"

#include "frontline/CharacterBehaviour.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"

namespace Solvane::Frontline {

namespace {
CharacterBehaviour* FirstActiveCharacter(const platform::Scene& scene) {
    for (platform::Entity* e : scene.AllEntities(false))
        if (auto* character = e->GetComponent<CharacterBehaviour>()) return character;
    return nullptr;
}
}  // namespace

CharacterBehaviour* GameModeService::GetPlayerCharacter() {
    if (!playerCharacter) {
        platform::Engine& engine = platform::Engine::Current();
        CharacterBehaviour* found = FirstActiveCharacter(engine.ActiveScene());
        // The persistent scene is scanned second, so a character in the active scene wins when
        // both hold one.
        if (!found) found = FirstActiveCharacter(engine.PersistentScene());
        playerCharacter = found;
    }
    return playerCharacter.Get();
}

}  // namespace Solvane::Frontline
