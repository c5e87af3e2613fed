#pragma once
#include <functional>
#include <string>

#include "platform/core/Engine.h"
#include "platform/core/Object.h"
#include "platform/ui/RectTransform.h"

namespace platform {
class Entity;
class Text;
class Button;
class RectTransform;
}  // namespace platform

namespace platform::sdk {

/// A full-screen ad to present.
struct FullScreenAdSpec {
    std::string title = "Advertisement";  ///< label of the card
    float length = 5;                     ///< real seconds the ad runs
    float closableAfter = 0;              ///< real seconds before the close control works
    bool closeAtEnd = false;              ///< closes itself when its length is over (splash)
    std::function<void()> onFinished;     ///< the full length has run (rewards)
    std::function<void()> onClosed;       ///< the card was closed
};

/// What the local ad services draw over the game, on a canvas that survives scene loads: one
/// full-screen ad card at a time (countdown and close control), the bottom banner and the
/// consent dialog. The game is paused (time scale 0) while a card or the dialog is up, and the
/// earlier time scale comes back when it goes. Escape closes a card as its close control does;
/// cards and the dialog free the pointer from mouse look (PointerRelease). Everything runs on
/// real time. Main thread only.
class AdOverlay : public EngineSystem {
  public:
    explicit AdOverlay(Engine& engine);
    /// The overlay of the current engine.
    static AdOverlay& Current();

    /// Shows a card; false (nothing shown) while another card or the dialog is up.
    bool Present(FullScreenAdSpec spec);
    /// True while a card is up.
    bool Showing() const { return showing_; }
    /// Real seconds left of the card's length (0 when none is up).
    float Remaining() const;
    /// True when the close control works now.
    bool Closable() const;
    /// Closes the card as its close control does; false when not closable or none is up.
    bool Close();
    /// "services.ads.autoClose": closes each card as soon as it may (headless runs).
    bool AutoClose() const { return autoClose_; }

    /// Shows or hides the bottom banner (height in canvas units, label text).
    void SetBanner(bool visible, float heightPixels, const std::string& label);
    /// True while the banner is shown.
    bool BannerVisible() const { return bannerVisible_; }
    /// The screen pixels the shown banner covers, from the bottom left (the whole width of the
    /// screen along its bottom edge); an empty rectangle at the origin while it is hidden.
    /// Layouts read it to keep their controls above the banner.
    ScreenRect BannerRect() const;

    /// Shows the consent dialog; answer(accepted) runs once when a button is pressed. False when
    /// something else is up.
    bool ShowConsentDialog(std::function<void(bool accepted)> answer);
    /// True while the dialog is up.
    bool ConsentDialogShowing() const { return dialogShowing_; }
    /// Presses Accept (true) or Reject (false) on the dialog; false when none is up.
    bool AnswerConsent(bool accept);

    /// Counts the card down.
    void EarlyUpdate() override;
    /// Escape closes the card, as its close control does.
    void PostUpdate() override;

  private:
    void Build();
    void Pause();
    void Resume();
    void FinishCard(bool closed);
    void UpdateTexts(float elapsed);
    void HoldPause();

    Engine& engine_;
    Ref<Entity> root_, card_, banner_, dialog_;
    Ref<Text> countdown_, closeLabel_, bannerLabel_, cardTitle_;
    Ref<Button> close_;
    FullScreenAdSpec spec_;
    std::function<void(bool)> answer_;
    double shownAt_ = 0;
    float savedTimeScale_ = 1;
    int pauses_ = 0;
    bool showing_ = false, finished_ = false, bannerVisible_ = false, dialogShowing_ = false;
    bool autoClose_ = false;
};

}  // namespace platform::sdk
