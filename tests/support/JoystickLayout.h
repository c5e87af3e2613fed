#pragma once
// The on-screen joystick as the touch controls lay it out, for the tests of the engine's
// joysticks and of the game's: a 1280 x 720 screen-space canvas, and under it a 400 x 400
// touch area at the bottom left whose background ring (radius 100) is centred at (200, 200)
// on the screen, with a 50-pixel handle in it.
#include <string>

#include "platform/core/Entity.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/core/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace testing_support {

/// Sets the screen to 1280 x 720 and makes a canvas named "Canvas" in scene that measures in
/// screen pixels.
inline platform::Entity& ScreenCanvas(platform::Scene& scene) {
    platform::Screen::SetSize(1280, 720);
    platform::Entity& root = scene.CreateEntity("Canvas");
    root.AddComponent<platform::Canvas>().scaleMode =
        platform::Canvas::ScaleMode::ConstantPixelSize;
    return root;
}

/// Adds the touch area named name under canvas with a J on it, wired to its ring and handle.
template <class J>
J& AddJoystick(platform::Entity& canvas, const std::string& name) {
    using platform::RectTransform;
    using platform::Vector2;
    platform::Entity& area = canvas.CreateChild(name);
    auto& art = area.AddComponent<RectTransform>();
    art.anchorMin = art.anchorMax = art.pivot = Vector2(0);
    art.sizeDelta = Vector2(400, 400);
    area.AddComponent<platform::Image>();
    platform::Entity& bg = area.CreateChild("Background");
    auto& brt = bg.AddComponent<RectTransform>();
    brt.sizeDelta = Vector2(200, 200);
    platform::Entity& knob = bg.CreateChild("Handle");
    auto& hrt = knob.AddComponent<RectTransform>();
    hrt.sizeDelta = Vector2(50, 50);
    J& joystick = area.AddComponent<J>();
    joystick.background = platform::Ref<RectTransform>(brt);
    joystick.handle = platform::Ref<RectTransform>(hrt);
    return joystick;
}

}  // namespace testing_support
