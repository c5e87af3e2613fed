#pragma once
// Steps through the guns without the screen: the wheel (or its key) takes the next real weapon
// in the guns mode and the next tool gun in the tool-gun mode, through the mode controller as
// a weapon box or the tool menu would; a game controller's mode button presses the next mode's
// button. A paused game and a spawn gun in hand ignore the wheel.
#include <cstdint>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace platform {
class Button;
struct InputActionContext;
}  // namespace platform
class Player_Gun_Controller;

namespace content::ui {

class GunCycle : public platform::Component {
  public:
    /// Inventory indices of the real weapons and of the tool guns, at most.
    static constexpr std::int32_t kFirstWeapon = 1, kLastWeapon = 18;
    static constexpr std::int32_t kFirstTool = 19, kLastTool = 27;

    platform::Ref<Player_Gun_Controller> controller;
    std::vector<platform::Ref<platform::Button>> modeButtons;  ///< by gun mode

    /// Subscribes to the wheel's and the next mode's actions.
    void Awake() override;

    /// The index after current among first … last (back: before it), wrapping round; an index
    /// outside the range enters it at its first (back: last) end. -1 for an empty range.
    static std::int32_t Step(std::int32_t current, std::int32_t first, std::int32_t last,
                             bool back);

    /// The next (back: previous) weapon of the mode in hand.
    void NextWeapon(bool back);
    /// Presses the button of the mode after the one in hand.
    void NextMode();

  private:
    void OnWheel(const platform::InputActionContext& context);
};

}  // namespace content::ui
