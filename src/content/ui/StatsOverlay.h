#pragma once
// The statistics overlay of a map: frame rate and frame time, the NPCs alive on each side, and
// where the last frame's time went (the game's own updates, physics, navigation, drawing), as
// the engine measured it. F3 or the pause panel's STATS button shows and hides it.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace platform {
class Text;
}

namespace content::ui {

class StatsOverlay : public platform::Component {
  public:
    /// What the overlay shows, read from the engine and the map's pools.
    struct Figures {
        float framesPerSecond = 0;                  ///< smoothed over the last frames
        double frameMs = 0;                         ///< the engine's step plus the drawing
        int enemies = 0, nextbots = 0, allies = 0;  ///< active and not dead
        double gameMs = 0, physicsMs = 0, navigationMs = 0, drawMs = 0;
    };

    platform::Ref<platform::Entity> panel;  ///< shown while on
    platform::Ref<platform::Text> text;

    /// Shows or hides the panel.
    void Toggle();
    bool Shown() const;
    /// The figures of the frame just finished.
    Figures Read() const;
    /// The panel's text for figures.
    static std::string Format(const Figures& f);

    void Start() override;
    void Update() override;

  private:
    float smoothedDelta_ = 0;
    float sinceRefresh_ = 0;
};

}  // namespace content::ui
