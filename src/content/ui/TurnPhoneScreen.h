#pragma once
// The game plays in landscape only: its view, its menu and every popup are composed for a wide
// screen. While the screen is taller than it is wide (a phone held upright in a browser that
// cannot lock landscape, or a window made tall), a full-screen cover asks the player to turn
// the phone, takes every touch and click, and holds the game paused. It ends when the screen
// is turned: the cover goes and the time scale the game had, or set meanwhile, comes back.
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace platform {
class Entity;
class Scene;
}  // namespace platform

namespace content::ui {

/// True for a screen of width x height pixels that the game does not play on: taller than
/// wide (a square one plays).
bool Upright(int width, int height);

class TurnPhoneScreen : public platform::Component {
  public:
    /// Name of the cover's entity (shown while the screen is upright).
    static constexpr const char* kCoverName = "Turn Phone Cover";

    platform::Ref<platform::Entity> cover;  ///< shown while upright; takes every pointer

    /// Keeps the screen across scene loads, and covers at once on an upright screen.
    void Awake() override;
    /// After the frame's updates and routines, so a time scale set by them while the cover is
    /// up is held back before the next frame runs.
    void LateUpdate() override;

    /// The cover is up and the game held paused.
    bool Covering() const { return covering_; }

  private:
    void Follow();

    bool covering_ = false;
    float heldTimeScale_ = 1;  ///< given back when the screen is turned
};

/// The cover over every scene: built once, in scene, on a canvas over every other one (the
/// ads' included); it keeps itself across loads when it wakes. Returns the component, the one
/// already made when there is one.
TurnPhoneScreen& EnsureTurnPhoneScreen(platform::Scene& scene);

}  // namespace content::ui
