#pragma once
// A weapon box as it stands in a map: a steel crate on a glowing pad (green when free, orange
// when it asks for an ad), the picture of the weapon it offers turning over it to face the
// player, a video marker over the picture on an ad box, and the trigger the player walks into.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace platform {
class Scene;
class SpriteRenderer;
class Transform;
}  // namespace platform
class Switch_Gun_Box;

namespace content::templates {

/// Width the weapon's picture is shown at over its box, metres, whatever its pixels.
inline constexpr float kWeaponPictureWidth = 0.9f;

/// Scales its entity so its sprite renderer's picture is `width` metres wide, again whenever
/// the picture changes (the box chooses its weapon on its first frame).
class FitPicture : public platform::Component {
  public:
    platform::Ref<platform::SpriteRenderer> picture;
    float width = kWeaponPictureWidth;  ///< metres

    void LateUpdate() override;

  private:
    const void* fitted_ = nullptr;  ///< the sprite the scale was worked out for
};

/// Builds a box named name standing on spot (the floor under it) into scene, its picture
/// turning with player. Candidates and the mode controller are the caller's to set.
Switch_Gun_Box& BuildWeaponBox(platform::Scene& scene, const std::string& name,
                               platform::Vector3 spot, platform::Transform* player);

}  // namespace content::templates
