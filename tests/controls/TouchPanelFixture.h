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

class TouchPanelFixture : public testing_support::EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        using namespace platform;
        Screen::SetSize(1280, 720);
        Entity& root = engine().ActiveScene().CreateEntity("Canvas");
        root.AddComponent<Canvas>().scaleMode = Canvas::ScaleMode::ConstantPixelSize;

        Entity& area = root.CreateChild("Drag Joystick");
        auto& art = area.AddComponent<RectTransform>();
        art.anchorMin = art.anchorMax = art.pivot = Vector2(0);
        art.sizeDelta = Vector2(400, 400);
        area.AddComponent<Image>();
        Entity& bg = area.CreateChild("Background");
        auto& brt = bg.AddComponent<RectTransform>();
        brt.sizeDelta = Vector2(200, 200);
        Entity& knob = bg.CreateChild("Handle");
        auto& hrt = knob.AddComponent<RectTransform>();
        hrt.sizeDelta = Vector2(50, 50);
        joystick = &area.AddComponent<Drag_JoyStick>();
        joystick->background = Ref<RectTransform>(brt);
        joystick->handle = Ref<RectTransform>(hrt);
        background = &brt;

        Entity& look = root.CreateChild("Look Panel");
        auto& lrt = look.AddComponent<RectTransform>();
        lrt.anchorMin = Vector2(0.5f, 0);
        lrt.anchorMax = Vector2(1, 1);
        lrt.sizeDelta = Vector2(0);
        look.AddComponent<Image>();
        panel = &look.AddComponent<CameraInputHandle>();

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
