#pragma once
// What the tool gun does to one NPC, nextbot or ally. A tool shot hands its State_Bullet to
// Set_Tool, which applies one effect: levitate (a toggle; the NPC floats a metre up with its
// brain, animator and gravity off, tumbling every frame), shrink or grow by steps, raise,
// infect (switch sides, with the electricity shown while the side differs from the first
// one), remove to the pool, make immortal (a toggle) or kill. Levitation and immortality share
// one half-second guard, so toggling either blocks both for 0.5 s of game time. The side and
// size of the first frame are kept for good; a pool reuse resets side, size and the spin only
// when the side had been switched.
#include "core/vocabulary/Enums.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace platform {
class Animator;
class Entity;
class Rigidbody;
}  // namespace platform

class NPC_Charater_Control;

class Npc_Tool_Control : public platform::Component {
  public:
    platform::Ref<NPC_Charater_Control> control;   ///< the brain on the same entity
    platform::Ref<platform::Animator> animator;    ///< the brain's animator
    platform::Ref<platform::Rigidbody> rigidbody;  ///< the entity's body
    TitleNpc default_Title = TitleNpc::enemy;      ///< the side on the first frame
    float scaleDefault = 1;                        ///< local scale x on the first frame
    bool islevitation = false;                     ///< levitating (and tumbling)
    /// Game time before which levitation and immortality toggles are ignored, seconds.
    float timedelay = 0;
    platform::Ref<platform::Entity> fx_Electricity;  ///< optional infection visual

    /// Captures the defaults and hides the electricity.
    void Start() override;
    /// Tumbles while levitating.
    void Update() override;

    /// Applies the effect of a State_Bullet value; other values (the orbital strike included,
    /// which is a grenade) do nothing.
    void Set_Tool(int state);
    /// Toggles levitation, unless within the guard.
    void Levitation();
    /// Shrinks by 0.8, never to half the first size or less; the scale becomes uniform.
    void MinusScale();
    /// Grows by 1.2, never to 1.5 times the first size or more; the scale becomes uniform.
    void PlusScale();
    /// Switches sides: an ally back to its first side (the enemy side for a spawned ally), an
    /// enemy to the player's; a nextbot is immune. Moves layers and side lists along. An enemy
    /// turned to the player's side is counted out of the survival round.
    void Virus();
    /// Hands the NPC back to its pool on the next frame, counted out of the survival round.
    void Removed();
    /// Toggles the brain's immortality, unless within the guard.
    void Immortality();
    /// 1000 damage, not a hunt kill.
    void Death();
    /// The brain's stand-up: 100 health and the stand-up animation, dead or not.
    void ReSurection();
    /// On a pool reuse: undoes a side switch, with the size and the spin.
    void Init();
    /// Puts entity and all its descendants on layer.
    static void SetLayerRecursively(platform::Entity& entity, int layer);

  private:
    /// Game time is past the guard; if so, the guard moves 0.5 s on.
    bool PassGuard();

    bool started_ = false;
};
