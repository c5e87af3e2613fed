#pragma once
// Tints the crosshair red while the centre of the view points at an NPC, and back to white
// when it points at anything else. Pointing at the sky changes nothing, so the tint stays
// until the view meets something that is not an NPC.
#include <cstdint>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/Ray.h"

namespace platform {
class Camera;
class Image;
}  // namespace platform

class Crosshair_ChangeColor : public platform::Component {
  public:
    /// How far the view is probed, metres.
    static constexpr float kReach = 1000.f;

    std::vector<platform::Ref<platform::Image>> images;  ///< the crosshair's pieces
    platform::Color red = platform::Color(1, 0, 0, 1);   ///< over an NPC
    platform::Color white = platform::Color::White();    ///< over anything else
    platform::Ray ray;                                   ///< this frame's view ray
    std::uint32_t npc = 0;                               ///< layers of the NPCs' colliders
    bool isColor = false;                                ///< the images show red
    platform::Ref<platform::Camera> camera;              ///< whose view is probed

    /// Probes the view and switches the tint when it meets an NPC, or something else.
    void Update() override;

  private:
    void Paint(bool toRed);
};
