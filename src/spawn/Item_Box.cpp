#include "spawn/Item_Box.h"

#include "audio/SFXManager.h"
#include "core/flow/Player_Hp.h"
#include "core/vocabulary/Layers.h"
#include "frontline/Character.h"
#include "platform/core/Entity.h"
#include "platform/physics/Collider.h"
#include "spawn/Pooling_Item.h"

void Item_Box::OnTriggerEnter(platform::Collider& other) {
    platform::Entity& toucher = other.GetEntity();
    if (toucher.Layer() != GameLayer::player) return;
    if (title_Item == Title_Item::reload) {
        auto* character = toucher.GetComponentInParent<Solvane::Frontline::Character>();
        if (!character) character = Solvane::Frontline::Character::ins.Get();
        // PlayReload itself declines when no reload may start now: the pickup is used up.
        if (character) character->PlayReload();
    } else if (auto* hp = toucher.GetComponentInParent<Player_Hp>()) {
        hp->AddHealth();
    }
    if (SFXManager::ins) SFXManager::ins->PlayJeckpart();
    if (Pooling_Item::ins)
        Pooling_Item::ins->ReturnPoolItem(&GetTransform(), 0);
    else
        GetEntity().SetActive(false);  // a pickup placed by hand, with no pool to go back to
}
