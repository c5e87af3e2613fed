#pragma once
// The melee hit of an ally: its attack animation opens a swing, and while the swing is on and
// the last hit is attack_rate seconds old, the striking hand's trigger is switched on. The
// first enemy or nextbot body (layer 7, with a controller) that enters it takes one hit and
// the trigger goes off again, so a swing lands at most one hit. The swing is paced to the
// record's attack_rate, so that every swing that meets a body lands its hit.
#include <memory>

#include "platform/anim/AnimationEvent.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace platform {
class AudioClip;
class Collider;
}  // namespace platform

class NPC_Charater_Control;

class Ally_Attack : public platform::Component, public platform::AnimationEventReceiver {
  public:
    platform::Ref<NPC_Charater_Control> control;  ///< the ally's controller
    float dame = 0;         ///< damage of one hit, from the record on the first frame
    float dameRate = 0;     ///< game time before which the trigger stays off, seconds
    bool isAttack = false;  ///< the swing is on
    platform::Ref<platform::Collider> collider;      ///< trigger of the striking hand
    std::shared_ptr<platform::AudioClip> attackSfx;  ///< optional, played at each hit
    /// Seconds of one swing of the attack state at pace 1; 0 leaves the pace alone.
    float swingSeconds = 0;

    /// The animator's float that scales the attack state's speed.
    static constexpr const char* kSwingPace = "SwingPace";
    /// Seconds one swing lasts beyond attack_rate: a hit is seen up to a frame and a physics
    /// step after the trigger opens, and a swing paced to the rate alone would start each
    /// next hit that much later in its swing, until one swing ends before its hit.
    static constexpr float kSwingSlack = 0.05f;

    /// Animation events "Attack" / "EndAttack": open the swing; close it and switch the
    /// trigger off.
    void Attack();
    void EndAttack();

    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnTriggerEnter(platform::Collider& other) override;
    void OnAnimationEvent(const platform::AnimationEvent& animationEvent) override;

  private:
    void PaceSwing();
};
