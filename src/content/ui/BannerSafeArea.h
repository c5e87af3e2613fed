#pragma once
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace content::ui {

/// Keeps the layer on its entity clear of the ad banner at the bottom of the screen, as a
/// phone's safe area keeps a layout clear of its notch: the layer spans the screen's width from
/// the banner's top edge (the screen's bottom while no banner shows) to the top of the canvas.
/// Where that room is lower than the canvas's reference height, the layer keeps the reference
/// height and is scaled down to fit, so a layout made for the reference screen keeps its
/// proportions and its controls neither meet each other nor the banner, whatever the screen's
/// shape. Follows the banner every frame.
class BannerSafeArea : public platform::Component {
  public:
    void Awake() override;
    void LateUpdate() override;

  private:
    void Fit();

    // What the layer was last fitted to: the layout is only touched when one of them changes,
    // so a steady screen costs no re-layout of the controls every frame.
    platform::Vector2 fittedSize_{-1, -1};
    float fittedCover_ = -1;
};

}  // namespace content::ui
