#pragma once
#include "platform/core/Component.h"
#include "platform/input/Input.h"

namespace platform {
class Button;
}

namespace content::ui {

/// Presses a button when a key goes down, as a tap on the button's centre would: only while
/// the button is shown, interactable, and not covered there by something drawn over it (a
/// popup above). So one key can serve every popup's "close" and reach only the top one.
class KeyShortcut : public platform::Component {
  public:
    platform::KeyCode key = platform::KeyCode::None;
    platform::Ref<platform::Button> button;

    void Update() override;

    /// True when a tap on the centre of button would reach it.
    static bool Reachable(const platform::Button& button);
};

/// Adds a shortcut for button on its own entity.
KeyShortcut& AddKeyShortcut(platform::Button& button, platform::KeyCode key);

}  // namespace content::ui
