#pragma once
// A 1280 x 720 screen-space canvas laid out as the touch controls are: the drag joystick's
// 400 x 400 area at the bottom left (its ring, radius 100, centred at (200, 200) on the
// screen) and the look panel over the right half.
#include "controls/CameraInputHandle.h"
#include "controls/Drag_JoyStick.h"
#include "platform/core/Entity.h"
#include "platform/core/Scene.h"
#include "platform/core/Screen.h"
#include "platform/input/Input.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "support/EngineFixture.h"
#include "support/JoystickLayout.h"

class TouchPanelFixture : public testing_support::EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        using namespace platform;
        Entity& root = testing_support::ScreenCanvas(engine().ActiveScene());
        joystick = &testing_support::AddJoystick<Drag_JoyStick>(root, "Drag Joystick");
        background = joystick->background.Get();

        Entity& look = root.CreateChild("Look Panel");
        auto& lrt = look.AddComponent<RectTransform>();
        lrt.anchorMin = Vector2(0.5f, 0);
        lrt.anchorMax = Vector2(1, 1);
        lrt.sizeDelta = Vector2(0);
        look.AddComponent<Image>();
        panel = &look.AddComponent<CameraInputHandle>();
        // One look unit a pixel, so that the cases read in pixels.
        panel->unitsPerScreenWidth = float(Screen::Width());

        EventSystem::Current().dragThreshold = 0;
    }

    static void Down(int finger, platform::Vector2 at) {
        platform::Input::InjectTouchBegin(finger, at);
    }
    static void Move(int finger, platform::Vector2 at) {
        platform::Input::InjectTouchMove(finger, at);
    }
    static void Up(int finger, platform::Vector2 at) {
        platform::Input::InjectTouchEnd(finger, at);
    }

    Drag_JoyStick* joystick = nullptr;
    platform::RectTransform* background = nullptr;
    CameraInputHandle* panel = nullptr;
};
