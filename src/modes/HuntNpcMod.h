#pragma once
// The player of the hunt as a nextbot: a flat face with its own chase sound, steered by the
// joystick (or the movement keys that feed it). Every enemy its body touches dies at once,
// counts as a kill and is replaced by a new enemy at a random hunt point; the counter reads
// "KILL <n>", the 5th, 10th, 15th, 20th and 30th kills are reported, and each kill reaches the
// kill-streak announcer. The face changes only when the ad popup's reward says so.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace platform {
class AudioClip;
class AudioSource;
class Collider;
class Entity;
class Joystick;
class SpriteRenderer;
class Text;
class Transform;
struct Sprite;
}  // namespace platform

class HuntNpcMod : public platform::Component {
  public:
    std::uint32_t layerNpc = 0;  ///< layers of NPC bodies that die by touch
    std::vector<std::shared_ptr<platform::Sprite>> sprites;        ///< the faces on offer
    std::vector<std::shared_ptr<platform::AudioClip>> audioClips;  ///< their chase sounds
    platform::Ref<platform::AudioSource> audioSource;        ///< plays the current chase sound
    platform::Ref<platform::SpriteRenderer> spriteRenderer;  ///< shows the current face
    std::int32_t kill = 0;                                   ///< kills so far
    platform::Ref<platform::Text> text;                      ///< "KILL <n>"
    platform::Ref<platform::Transform> parentNpc;            ///< the container of every pooled NPC
    std::int32_t index_nextbot = 0;                          ///< the current face
    platform::Ref<platform::Joystick> joystick;              ///< the steering joystick
    float rotationSpeed = 8;                                 ///< share of the turn per second
    platform::Ref<platform::Transform> nextbox_rot;          ///< the face's pivot

    /// A random face, its sound and the counter.
    void Start() override;
    /// The chase sound follows the music switch; the face turns towards the steering.
    void Update() override;
    /// The touch kill.
    void OnTriggerEnter(platform::Collider& other) override;

    /// Becomes face index (its picture and its sound); the count stays.
    void InitNextBox(int index);
    /// Reports the milestone the count has just reached, if any.
    void CheckKillEvents();
    /// True when _posParent is the NPC container.
    bool IsParentGame(const platform::Transform* _posParent) const;
    static bool IsInLayerMask(const platform::Entity& obj, std::uint32_t mask);
    /// Sets the chase clip to audioClips[index] (nothing for an index out of the list).
    void SetClip(int index);

  private:
    void ShowCount();
};
