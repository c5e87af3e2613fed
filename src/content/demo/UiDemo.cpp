/*
 * Builds a canvas with a title, two filling images, a button, a slider and a joystick, and
 * registers it as the scene "demo/ui". The builder creates the entities first and then hands
 * references to them to a driver component on the canvas root. From its start the driver runs two
 * endless loops side by side: a pair of tweens that refill the images, and a scripted finger that
 * presses the button, drags the slider and circles the joystick. The script only injects touches,
 * so label changes come through the same listeners that a real user's input would reach.
 */
#include <cmath>
#include <string>

#include "content/demo/DemoKit.h"
#include "content/demo/DemoScenes.h"
#include "platform/core/Engine.h"
#include "platform/core/Entity.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/input/Input.h"
#include "platform/input/joystick/FixedJoystick.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace content {
namespace {

using namespace platform;

// Fills the bars with tweens, reacts to the button and the slider, and, so that the scene
// also shows something when nobody touches it (headless runs), plays a short script of taps
// and drags through the same input injection the desktop app uses.
class UiDemoDriver : public Component {
  public:
    // BuildUiDemo fills these references; they must all be set before Start runs, since Start and
    // the script dereference them directly.
    Ref<Image> bar, dial;
    Ref<Button> button;
    Ref<Text> label, sliderLabel;
    Ref<Slider> slider;
    Ref<Joystick> joystick;
    int clicks = 0;

    void Start() override {
        // Both listeners capture this, so the driver has to live as long as they can fire. It sits
        // on the canvas root, the parent of the button and the slider.
        button->onClick.AddListener([this] {
            ++clicks;
            label->SetText("Clicked " + std::to_string(clicks));
            Log::Info("demo/ui: button clicked, label now '" + label->GetText() + "'");
        });
        slider->onValueChanged.AddListener([this](float v) {
            // Rounds to the nearest integer before the cast, which alone would cut 6.9 down to 6.
            sliderLabel->SetText("Speed " + std::to_string(static_cast<int>(std::lround(v))));
        });
        FillBars();
        StartRoutine(Script());
    }

  private:
    // One touch id serves the whole script because its gestures run one after another: each touch
    // ends before the next begins.
    static constexpr int kFinger = 900;

    // Empties both images and fills them over 3 seconds. The bar's completion calls this again, so
    // the bar sets the rhythm for both; the two durations should stay equal, or the dial would be
    // reset early or sit full.
    void FillBars() {
        bar->SetFillAmount(0);
        dial->SetFillAmount(0);
        Tween::FillAmount(*dial, 1, 3.f).SetEase(Ease::InOutSine);
        Tween::FillAmount(*bar, 1, 3.f).SetEase(Ease::Linear).OnComplete([this] {
            Log::Info("demo/ui: bar filled");
            FillBars();
        });
    }

    static Vector2 CentreOf(const Component& c) {
        return c.GetComponent<RectTransform>()->GetScreenRect().Center();
    }

    // Plays one touch from begin to end, with a frame after each injected event so that every step
    // is seen in a frame of its own. It takes steps + 2 frames.
    Routine Drag(Vector2 from, Vector2 to, int steps) {
        Input::InjectTouchBegin(kFinger, from);
        co_await NextFrame{};
        for (int i = 1; i <= steps; ++i) {
            // The cast keeps the division in floating point: step 5 of 20 gives 0.25, where
            // integers would give 0. The last step gives 1 and lands on the target.
            Input::InjectTouchMove(kFinger, from + (to - from) * (static_cast<float>(i) / steps));
            co_await NextFrame{};
        }
        Input::InjectTouchEnd(kFinger, to);
        co_await NextFrame{};
    }

    // One round takes about 2 seconds of pauses plus 51 frames: 2 for the tap, 22 for the slider
    // and 27 for the joystick.
    Routine Script() {
        for (;;) {
            co_await Seconds{1.f};
            const Vector2 b = CentreOf(*button);
            // With 0 steps the move loop is skipped, and with it the division by steps, leaving a
            // plain press and release on one spot.
            co_await Drag(b, b, 0);

            co_await Seconds{0.5f};
            // Screen positions are read anew each round, so the script follows the canvas if its
            // size changes.
            const ScreenRect s = slider->GetComponent<RectTransform>()->GetScreenRect();
            const float y = s.Center().y;
            // Starts and ends 2 pixels inside the edges so that the touch hits the slider. If a
            // canvas unit is one pixel, the 420 wide slider gives a 416 pixel drag, 20.8 per step.
            co_await Drag(Vector2(s.min.x + 2, y), Vector2(s.Max().x - 2, y), 20);
            Log::Info("demo/ui: slider dragged to " + std::to_string(slider->Value()));

            co_await Seconds{0.5f};
            const Vector2 c = CentreOf(*joystick);
            Input::InjectTouchBegin(kFinger, c);
            co_await NextFrame{};
            // 25 moves make a closed circle of radius 80 pixels, since steps 0 and 24 share an
            // angle. The stick is logged at every quarter turn, five times in all, after a frame
            // has passed for the move to take effect.
            for (int i = 0; i <= 24; ++i) {
                const float a = static_cast<float>(i) / 24 * 2 * math::kPi;
                Input::InjectTouchMove(kFinger, c + Vector2(std::cos(a), std::sin(a)) * 80.f);
                co_await NextFrame{};
                if (i % 6 == 0) {
                    Log::Info("demo/ui: joystick " + std::to_string(joystick->Horizontal()) + ", " +
                              std::to_string(joystick->Vertical()));
                }
            }
            Input::InjectTouchEnd(kFinger, c);
            co_await NextFrame{};
        }
    }
};

RectTransform& Place(Entity& e, Vector2 anchor, Vector2 position, Vector2 size) {
    RectTransform& rt = e.AddComponent<RectTransform>();
    // With both anchors on one point the size does not depend on the parent, so sizeDelta is the
    // full width and height.
    rt.anchorMin = rt.anchorMax = anchor;
    rt.anchoredPosition = position;
    rt.sizeDelta = size;
    return rt;
}

// Images ignore touches unless asked; here only the button, the slider's background and the
// joystick's area take them.
Image& AddImage(Entity& e, Color c, bool raycast = false) {
    Image& image = e.AddComponent<Image>();
    image.color = c;
    image.raycastTarget = raycast;
    return image;
}

void BuildUiDemo(Scene& scene) {
    Entity& root = scene.CreateEntity("Canvas");
    Canvas& canvas = root.AddComponent<Canvas>();
    canvas.referenceResolution = Vector2(1280, 720);
    canvas.matchWidthOrHeight = 0.5f;
    Place(root, Vector2(0.5f), Vector2(0), Vector2(0));
    UiDemoDriver& driver = root.AddComponent<UiDemoDriver>();

    Entity& title = root.CreateChild("Title");
    Place(title, Vector2(0.5f, 1), Vector2(0, -50), Vector2(800, 60));
    AddText(title, "UI demo: tweens, button, slider, joystick", 36);

    Entity& barBack = root.CreateChild("Bar Background");
    Place(barBack, Vector2(0.5f, 1), Vector2(0, -130), Vector2(600, 40));
    AddImage(barBack, Color(0.15f, 0.15f, 0.18f));
    Entity& barFill = barBack.CreateChild("Bar Fill");
    barFill.AddComponent<RectTransform>().Stretch();
    Image& bar = AddImage(barFill, Color(0.2f, 0.8f, 0.3f));
    // The fill amount the driver animates shows through this type: at 0.25, 150 of the bar's 600
    // units are visible.
    bar.type = Image::Type::Filled;
    bar.fillMethod = Image::FillMethod::Horizontal;

    Entity& dialEntity = root.CreateChild("Dial");
    Place(dialEntity, Vector2(1, 1), Vector2(-120, -180), Vector2(140, 140));
    Image& dial = AddImage(dialEntity, Color(0.95f, 0.7f, 0.2f));
    dial.type = Image::Type::Filled;
    dial.fillMethod = Image::FillMethod::Radial360;
    dial.fillOrigin = Image::FillOrigin::Origin2;  // from the top

    Entity& buttonEntity = root.CreateChild("Button");
    Place(buttonEntity, Vector2(0.5f), Vector2(0, 60), Vector2(260, 90));
    Image& buttonImage = AddImage(buttonEntity, Color(0.25f, 0.45f, 0.9f), true);
    Button& button = buttonEntity.AddComponent<Button>();
    button.targetGraphic = Ref<Graphic>(buttonImage);
    Entity& labelEntity = buttonEntity.CreateChild("Label");
    labelEntity.AddComponent<RectTransform>().Stretch();
    Text& label = AddText(labelEntity, "Press me", 32);

    Entity& sliderEntity = root.CreateChild("Slider");
    Place(sliderEntity, Vector2(0.5f), Vector2(0, -70), Vector2(420, 30));
    AddImage(sliderEntity, Color(0.15f, 0.15f, 0.18f), true);
    Slider& slider = sliderEntity.AddComponent<Slider>();
    slider.SetMinValue(1);
    slider.SetMaxValue(10);
    slider.SetWholeNumbers(true);
    Entity& fillArea = sliderEntity.CreateChild("Fill Area");
    fillArea.AddComponent<RectTransform>().Stretch();
    Entity& fill = fillArea.CreateChild("Fill");
    fill.AddComponent<RectTransform>().Stretch();
    AddImage(fill, Color(0.9f, 0.4f, 0.3f));
    slider.fillRect = Ref<RectTransform>(*fill.GetComponent<RectTransform>());
    Entity& handleArea = sliderEntity.CreateChild("Handle Area");
    handleArea.AddComponent<RectTransform>().Stretch();
    Entity& handle = handleArea.CreateChild("Handle");
    RectTransform& hrt = handle.AddComponent<RectTransform>();
    hrt.sizeDelta = Vector2(24, 0);
    AddImage(handle, Color::White());
    slider.handleRect = Ref<RectTransform>(hrt);
    Entity& sliderText = root.CreateChild("Slider Label");
    Place(sliderText, Vector2(0.5f), Vector2(0, -115), Vector2(300, 40));
    // Matches the slider's minimum of 1, as the driver rewrites this text only when the value
    // changes.
    Text& sliderLabel = AddText(sliderText, "Speed 1", 28);

    Entity& stickArea = root.CreateChild("Joystick");
    RectTransform& art = Place(stickArea, Vector2(0), Vector2(180, 180), Vector2(300, 300));
    art.pivot = Vector2(0.5f);
    // The faint 300 unit square catches the touches, so a press may start outside the 200 unit
    // ring.
    AddImage(stickArea, Color(1, 1, 1, 0.05f), true);
    Entity& ring = stickArea.CreateChild("Background");
    RectTransform& ringRect = Place(ring, Vector2(0.5f), Vector2(0), Vector2(200, 200));
    AddImage(ring, Color(1, 1, 1, 0.3f));
    Entity& knob = ring.CreateChild("Handle");
    RectTransform& knobRect = Place(knob, Vector2(0.5f), Vector2(0), Vector2(80, 80));
    AddImage(knob, Color(1, 1, 1, 0.8f));
    FixedJoystick& joystick = stickArea.AddComponent<FixedJoystick>();
    joystick.background = Ref<RectTransform>(ringRect);
    joystick.handle = Ref<RectTransform>(knobRect);
    joystick.SetDeadZone(0.1f);

    driver.bar = Ref<Image>(bar);
    driver.dial = Ref<Image>(dial);
    driver.button = Ref<Button>(button);
    driver.label = Ref<Text>(label);
    driver.slider = Ref<Slider>(slider);
    driver.sliderLabel = Ref<Text>(sliderLabel);
    driver.joystick = Ref<Joystick>(joystick);
}

}  // namespace

void RegisterUiDemo(Engine& engine) {
    engine.RegisterScene("demo/ui", BuildUiDemo);
}

}  // namespace content
