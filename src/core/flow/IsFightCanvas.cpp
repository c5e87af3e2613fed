#include "core/flow/IsFightCanvas.h"

#include "npc/NPC_Charater_Control.h"
#include "platform/core/Entity.h"
#include "platform/core/Time.h"
#include "spawn/PoolingManager.h"

namespace {
constexpr float kCheckEvery = 0.25f;  // game seconds between two checks

// Calls fn on every active enemy and nextbot instance until it returns true. Allies are not
// looked at.
template <class Fn>
bool AnyActiveOpponent(Fn fn) {
    if (!PoolingManager::ins) return false;
    for (const auto* list :
         {&PoolingManager::ins->dataPoolings, &PoolingManager::ins->dataPoolingNextBox})
        for (const DataPooling& record : *list)
            for (const auto& npc : record.npcPool)
                if (npc && npc->ActiveInHierarchy() && fn(*npc)) return true;
    return false;
}
}  // namespace

platform::Ref<IsFightCanvas> IsFightCanvas::ins;

void IsFightCanvas::Awake() {
    ins = this;
}

void IsFightCanvas::Update() {
    nextUpdate += platform::Time::DeltaTime();
    if (nextUpdate < kCheckEvery) return;
    IsFight();
    nextUpdate = 0;  // the remainder is dropped on purpose
}

void IsFightCanvas::IsFight() {
    const bool show = IsNpcActive() && IsNpcAttack();
    if (fightButton) fightButton->SetActive(show);
}

bool IsFightCanvas::IsNpcActive() const {
    return AnyActiveOpponent([](platform::Entity&) { return true; });
}

bool IsFightCanvas::IsNpcAttack() const {
    return AnyActiveOpponent([](platform::Entity& npc) {
        const auto* control = npc.GetComponent<NPC_Charater_Control>();
        return control && !control->isAttack;
    });
}
