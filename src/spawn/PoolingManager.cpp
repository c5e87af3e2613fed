/*
 * Places NPC instances from per-kind records, reusing an inactive one before cloning, and takes
 * them back by deactivating them. The spawn button's path runs from Init through the mode's own
 * method to Place, which the game-mode calls enter directly. Instances and controllers sit in
 * parallel lists, matched by index, both inside each record and for each side list, so a change to
 * one list needs the same change to the other. Awake has to come first, because it fills the
 * controller lists for instances the scene already holds. Delayed returns rely on the controller's
 * life number to tell whether the instance is still the one they were asked for.
 */
#include "spawn/PoolingManager.h"

#include <algorithm>

#include "audio/SFXManager.h"
#include "npc/NPC_Charater_Control.h"
#include "platform/core/Entity.h"
#include "platform/core/Log.h"
#include "platform/core/Template.h"
#include "platform/core/Transform.h"
#include "platform/sdk/Analytics.h"
#include "spawn/PoolingObjectManager.h"
#include "spawn/Popup_Choose_Npc.h"

platform::Ref<PoolingManager> PoolingManager::ins;

namespace {
// Calls fn(entity, controller) for every entry of every record of the lists.
template <class Fn>
void ForEachEntry(std::initializer_list<std::vector<DataPooling>*> lists, Fn fn) {
    // The index stops at the shorter of the two lists, so an instance without a controller entry
    // beside it is passed over.
    for (auto* list : lists)
        for (DataPooling& record : *list)
            for (std::size_t i = 0; i < record.npcPool.size() && i < record.npcControl.size(); ++i)
                fn(record.npcPool[i], record.npcControl[i]);
}

// Removes the first occurrence of npc from list, and the entry beside it from controls.
void RemoveFirst(PoolingManager::EntityList& list, PoolingManager::ControlList& controls,
                 const platform::Entity& npc) {
    auto it =
        std::find_if(list.begin(), list.end(), [&](const auto& e) { return e.Raw() == &npc; });
    if (it == list.end()) return;
    const auto at = it - list.begin();
    list.erase(it);
    // Erasing the same index keeps the later pairs together: taking index 1 out of four moves 2
    // and 3 down in both lists. The test covers a controller list that is shorter than its side
    // list.
    if (at < static_cast<std::ptrdiff_t>(controls.size())) controls.erase(controls.begin() + at);
}

// An empty result is stored by the callers like any other, so that a missing controller does not
// shift the entries after it.
platform::Ref<NPC_Charater_Control> ControlOf(const platform::Ref<platform::Entity>& npc) {
    return npc ? npc->GetComponent<NPC_Charater_Control>() : nullptr;
}
}  // namespace

void PoolingManager::Awake() {
    ins = this;
    // Entries are appended without clearing, one per instance, so npcControl has to be empty
    // beforehand for the indexes to match npcPool.
    for (auto* list : {&dataPoolings, &dataPoolingNextBox, &dataPoolingAlly})
        for (DataPooling& record : *list)
            for (const auto& npc : record.npcPool) record.npcControl.push_back(ControlOf(npc));
    // The scene may have filled the side lists too.
    LineUp(npcpool, npcControls_);
    LineUp(nextboxpool, nextboxControls_);
    LineUp(allypool, allyControls_);
}

void PoolingManager::Start() {
    if (popup) popup->Init(dataPoolings);
    if (popup_nextBox) popup_nextBox->Init(dataPoolingNextBox);
    if (popup_ally) popup_ally->Init(dataPoolingAlly);
    if (PoolingObjectManager::ins && popup_object)
        popup_object->InitObject(PoolingObjectManager::ins->data_Objects);
    if (popup_ToolGun) popup_ToolGun->InitToolGun(sprite_Tool_Gun, ads_Tool_Gun);
}

// The list is recognised by its address, not its contents: a copy of npcpool gets nullptr.
PoolingManager::ControlList* PoolingManager::ControlsBeside(const EntityList& side) {
    if (&side == &npcpool) return &npcControls_;
    if (&side == &nextboxpool) return &nextboxControls_;
    if (&side == &allypool) return &allyControls_;
    return nullptr;
}

void PoolingManager::LineUp(const EntityList& side, ControlList& controls) {
    controls.clear();
    controls.reserve(side.size());
    for (const auto& npc : side) controls.push_back(ControlOf(npc));
}

const PoolingManager::ControlList& PoolingManager::SideControls(const EntityList& side) {
    // Static because it is returned by reference and must outlive the call.
    static const ControlList none;
    ControlList* controls = ControlsBeside(side);
    if (!controls) return none;
    // Only the lengths are compared. One entry added and another removed from outside between two
    // calls goes unnoticed, which is why readers must check that a controller belongs to its
    // entity.
    if (controls->size() != side.size()) LineUp(side, *controls);
    return *controls;
}

void PoolingManager::SetStateSpawn(std::int32_t _state) {
    if (auto state = FromInt<StateSpawn>(_state)) stateSpawn = *state;
}

void PoolingManager::Init(const platform::Vector3& pos) {
    switch (stateSpawn) {
        case StateSpawn::npc:
            InitCharacter(pos);
            break;
        case StateSpawn::nextbox:
            InitNextBox(pos);
            break;
        case StateSpawn::ally:
            InitAlly(pos);
            break;
        case StateSpawn::objects:
            if (PoolingObjectManager::ins) PoolingObjectManager::ins->GetObject(pos, id_data);
            break;
        case StateSpawn::toolGun:
            break;
    }
}

platform::Entity* PoolingManager::InitCharacter(const platform::Vector3& pos) {
    platform::sdk::Analytics::LogEvent("SPAWNGUN_USE_ENEMY");
    return Place(dataPoolings, id_data, pos, &npcpool);
}

platform::Entity* PoolingManager::InitNextBox(const platform::Vector3& pos) {
    platform::sdk::Analytics::LogEvent("SPAWNGUN_USE_NEXTBOT");
    return Place(dataPoolingNextBox, id_data, pos, &nextboxpool);
}

platform::Entity* PoolingManager::InitAlly(const platform::Vector3& pos) {
    IsTargetAlly();
    platform::sdk::Analytics::LogEvent("SPAWNGUN_USE_ALLY");
    return Place(dataPoolingAlly, id_data, pos, &allypool);
}

platform::Entity* PoolingManager::InitModNpc(std::int32_t _id_data, const platform::Vector3& pos) {
    return Place(dataPoolings, _id_data, pos, &npcpool);
}

platform::Entity* PoolingManager::InitModNextBot(std::int32_t _id_data,
                                                 const platform::Vector3& pos) {
    return Place(dataPoolingNextBox, _id_data, pos, nullptr);
}

platform::Entity* PoolingManager::Place(std::vector<DataPooling>& kinds, std::int32_t index,
                                        const platform::Vector3& pos, EntityList* sideList) {
    if (index < 0 || static_cast<std::size_t>(index) >= kinds.size()) {
        platform::Log::Warning("PoolingManager: no kind " + std::to_string(index) + " to place");
        return nullptr;
    }
    DataPooling& record = kinds[static_cast<std::size_t>(index)];
    for (std::size_t i = 0; i < record.npcPool.size(); ++i) {
        platform::Entity* npc = record.npcPool[i].Get();
        // ActiveSelf asks about the instance's own flag, so one that is hidden only through an
        // inactive parent still counts as busy and is not handed out.
        if (!npc || npc->ActiveSelf()) continue;
        NPC_Charater_Control* control =
            i < record.npcControl.size() ? record.npcControl[i].Get() : nullptr;
        // Runs while the entity is still inactive, so whatever the activation sets off finds the
        // new life already begun. A return still waiting from the previous life then sees a
        // different number and leaves the instance alone.
        if (control) control->BeginPooledLife();
        npc->SetActive(true);
        if (control) control->Init();
        npc->GetTransform().SetPosition(pos);
        // Reuse leaves the side lists untouched; pushing here would give an instance that is
        // already listed a second entry.
        return npc;
    }
    // Reached only when every instance of the kind is active or gone. Each test guards the one
    // after it: the data, its template, then the template's validity.
    if (!record.npc_data || !record.npc_data->npc || !record.npc_data->npc->Valid()) {
        platform::Log::Warning("PoolingManager: kind " + record.Name + " has no template");
        return nullptr;
    }
    platform::Entity& clone = platform::Instantiate(
        *record.npc_data->npc, pos, platform::Quaternion(1, 0, 0, 0), parentNPC.Get());
    platform::Ref<NPC_Charater_Control> control = clone.GetComponent<NPC_Charater_Control>();
    if (sideList) {
        SideControls(*sideList);  // lined up first if changed from outside: the pair stays
        sideList->push_back(&clone);
        // Pushed even when null, to keep both lengths equal; otherwise the next SideControls call
        // would rebuild the whole list.
        ControlsBeside(*sideList)->push_back(control);
    }
    record.npcPool.push_back(&clone);
    record.npcControl.push_back(control);
    return &clone;
}

void PoolingManager::ReturnPoolNPC(platform::Entity& npc, float time) {
    StartRoutine(CouroutineReturnPoolFx(&npc, time));
}

platform::Routine PoolingManager::CouroutineReturnPoolFx(platform::Ref<platform::Entity> npc,
                                                         float time) {
    // The return is for the NPC's life of now. By the end of the wait the pool may have
    // cleared the instance or handed it out again, or the NPC may have been raised: then the
    // instance is someone else's and stays.
    const platform::Ref<NPC_Charater_Control> control = ControlOf(npc);
    // Read before the wait, as the number to compare with afterwards. If it is 3 now and Life()
    // gives 4 on resuming, nothing is deactivated and the music plays on.
    const std::uint32_t life = control ? control->Life() : 0;
    // A time of 0 or less resumes on the next frame. One await, not one per branch: clang 14
    // (the browser build's compiler) crashes splitting this coroutine with two.
    co_await platform::Seconds{time};
    // Without a controller there is no life to compare, so the deactivation goes ahead.
    if (!control || control->Life() == life) {
        // Ending the life also settles duplicates: a second return asked for during the same life
        // finds the number changed and does nothing.
        if (control) control->EndLife();
        if (npc) npc->SetActive(false);
        if (SFXManager::ins) SFXManager::ins->PauseBgm();
    }
}

void PoolingManager::InitNPCAttack(bool isbutton) {
    if (isbutton) platform::sdk::Analytics::LogEvent("BUTTON_FIGHT");
    ForEachEntry({&dataPoolings, &dataPoolingNextBox, &dataPoolingAlly},
                 [](const auto& npc, const auto& control) {
                     if (npc && npc->ActiveInHierarchy() && control) control->isAttack = true;
                 });
}

void PoolingManager::InitNPCDefault() {
    for (auto* list : {&dataPoolings, &dataPoolingNextBox})
        for (DataPooling& record : *list)
            for (const auto& control : record.npcControl)
                if (control) {
                    control->ActionIdle();
                    control->SetStateNPC(StateNPC::idle);
                }
}

void PoolingManager::ReSpawnMap() {
    for (auto* list : {&dataPoolings, &dataPoolingNextBox})
        for (DataPooling& record : *list)
            for (std::size_t i = 0; i < record.npcPool.size(); ++i) {
                // Ends the life as well as deactivating, so a return still waiting cannot take the
                // instance away once it has been placed again. An instance without a controller is
                // still deactivated below.
                if (i < record.npcControl.size() && record.npcControl[i])
                    record.npcControl[i]->EndLife();
                if (record.npcPool[i]) record.npcPool[i]->SetActive(false);
            }
}

bool PoolingManager::IsActiveAlly() const {
    // Searches the ally kinds' records, not allypool: an enemy that Init_Title moved to the
    // player's side does not count here, while an ally moved away still does.
    for (const DataPooling& record : dataPoolingAlly)
        for (const auto& npc : record.npcPool)
            if (npc && npc->ActiveInHierarchy()) return true;
    return false;
}

void PoolingManager::IsTargetAlly() {
    ForEachEntry({&dataPoolings, &dataPoolingNextBox}, [](const auto& npc, const auto& control) {
        if (npc && npc->ActiveInHierarchy() && control) control->IsTargetAttack();
    });
}

void PoolingManager::Init_Title(platform::Entity& npc, bool isAlly) {
    // The pushes below assume equal lengths. With 3 entities but 2 controllers, a new controller
    // would land at index 2, beside the wrong entity.
    SideControls(allypool);  // lined up before the pair moves
    SideControls(npcpool);
    const platform::Ref<NPC_Charater_Control> control = npc.GetComponent<NPC_Charater_Control>();
    // Only the side lists change. The instance stays in the record of its kind, so Place later
    // reuses it as that same kind.
    if (isAlly) {
        RemoveFirst(allypool, allyControls_, npc);
        npcpool.push_back(&npc);
        npcControls_.push_back(control);
    } else {
        allypool.push_back(&npc);
        allyControls_.push_back(control);
        RemoveFirst(npcpool, npcControls_, npc);
    }
}
