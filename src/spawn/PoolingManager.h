#pragma once
// The map's owner of every NPC, nextbot and ally instance. It places them where the spawn
// button aims, by the spawn mode: an inactive instance of the chosen kind is reused before a
// new one is cloned. It keeps the side lists that the NPCs search for opponents and offers the
// map-wide commands: fight, force idle, clear the map. A return to the pool ends after its
// delay with the instance deactivated. Instances are never destroyed while the map runs.
#include <cstdint>
#include <memory>
#include <vector>

#include "core/vocabulary/DataPooling.h"
#include "core/vocabulary/Enums.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"

namespace platform {
class Entity;
class Transform;
struct Sprite;
}  // namespace platform

class NPC_Charater_Control;
class Popup_Choose_Npc;
class Switch_Gun_Box;

class PoolingManager : public platform::Component {
  public:
    using EntityList = std::vector<platform::Ref<platform::Entity>>;
    using ControlList = std::vector<platform::Ref<NPC_Charater_Control>>;

    /// The last one created; never cleared, so test it before use.
    static platform::Ref<PoolingManager> ins;

    std::int32_t id_data = 0;               ///< chosen kind within the current mode's list
    std::vector<DataPooling> dataPoolings;  ///< one record per enemy kind
    EntityList npcpool;  ///< every enemy, plus NPCs the virus tool turned to the enemy side
    platform::Ref<platform::Transform> parentNPC;      ///< parent of every clone
    std::vector<DataPooling> dataPoolingNextBox;       ///< one record per nextbot kind
    EntityList nextboxpool;                            ///< every nextbot placed by the spawn button
    platform::Ref<platform::Transform> parentNextBox;  ///< held for the scene; unused
    std::vector<DataPooling> dataPoolingAlly;          ///< one record per ally kind
    EntityList allypool;  ///< every ally, plus NPCs the virus tool turned to the player's side
    platform::Ref<platform::Transform> parentAlly;  ///< held for the scene; unused
    std::vector<std::shared_ptr<const platform::Sprite>> sprite_Tool_Gun;  ///< tool menu icons
    std::vector<bool> ads_Tool_Gun;  ///< tools offered behind a rewarded ad
    /// The spawn menu's tabs: enemies, nextbots, allies, objects, tools.
    platform::Ref<Popup_Choose_Npc> popup, popup_nextBox, popup_ally, popup_object, popup_ToolGun;
    StateSpawn stateSpawn = StateSpawn::npc;           ///< what the spawn button places
    platform::Ref<Switch_Gun_Box> default_change_gun;  ///< the switch the tool menu drives

    /// Registers as `ins`, then lines up each record's controller list with the instances the
    /// scene already placed in it (enemies, nextbots, allies, in that order).
    void Awake() override;
    /// Fills the spawn menu's tabs from the kind records, the object pool and the tool icons.
    void Start() override;

    /// Sets the spawn mode; values outside 0-4 are ignored.
    void SetStateSpawn(std::int32_t _state);
    /// Spawn-button placement at pos by stateSpawn; objects come from the object pool, when
    /// the map has one.
    void Init(const platform::Vector3& pos);
    /// Places one enemy / nextbot / ally of kind id_data at pos, with its analytics event.
    /// Each returns the placed instance, or nullptr when the kind does not exist.
    platform::Entity* InitCharacter(const platform::Vector3& pos);
    platform::Entity* InitNextBox(const platform::Vector3& pos);
    platform::Entity* InitAlly(const platform::Vector3& pos);
    /// A game mode's enemy / nextbot of kind _id_data; no event. The nextbot joins no side list.
    platform::Entity* InitModNpc(std::int32_t _id_data, const platform::Vector3& pos);
    platform::Entity* InitModNextBot(std::int32_t _id_data, const platform::Vector3& pos);

    /// Deactivates npc after time seconds of game time (0: the next frame) and silences the
    /// chase music; not if by then the NPC's life has changed (it was handed out again, cleared
    /// or raised meanwhile), when the instance is another life's.
    void ReturnPoolNPC(platform::Entity& npc, float time);
    /// The fight command: every active instance of every kind, allies included, is told to
    /// fight. From the fight button (isbutton true) it is also reported as "BUTTON_FIGHT".
    void InitNPCAttack(bool isbutton);
    /// Every enemy and nextbot, active or not, runs its idle actions and idles.
    void InitNPCDefault();
    /// Deactivates every enemy and nextbot instance, ending their lives; allies stay.
    void ReSpawnMap();
    /// Some ally instance is active.
    bool IsActiveAlly() const;
    /// Every active enemy and nextbot chooses its opponent again.
    void IsTargetAlly();
    /// Moves npc between the side lists: isAlly tells that it was on the player's side.
    void Init_Title(platform::Entity& npc, bool isAlly);
    /// The return routine behind ReturnPoolNPC, for callers that start it themselves (the
    /// remove tool): waits time seconds of game time (0: the next frame), deactivates npc and
    /// silences the chase music, as ReturnPoolNPC says. Run it on the manager, so that
    /// deactivating npc cannot stop it.
    platform::Routine CouroutineReturnPoolFx(platform::Ref<platform::Entity> npc, float time);

    /// The controllers of side (npcpool, nextboxpool or allypool; any other list has none),
    /// entry for entry, for the opponent search. The manager keeps them in step with its own
    /// changes and lines them up again here when a list's length was changed from outside; an
    /// entry whose controller is gone or not on that entity is stale and must be looked up.
    const ControlList& SideControls(const EntityList& side);

  private:
    ControlList* ControlsBeside(const EntityList& side);
    void LineUp(const EntityList& side, ControlList& controls);
    platform::Entity* Place(std::vector<DataPooling>& kinds, std::int32_t index,
                            const platform::Vector3& pos, EntityList* sideList);
    // The side lists' controllers: looking a controller up on its entity costs more than the
    // rest of a candidate's test together.
    ControlList npcControls_, nextboxControls_, allyControls_;
};
