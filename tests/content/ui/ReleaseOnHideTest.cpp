/*
 * Checks that a control hidden while it is held ends each hold with a single pointer up. The
 * finger's press is invoked straight on the control, while the key's goes through the input system
 * and the action hold attached to the control. Both end in the same listeners, which write to one
 * journal in the order the events arrive.
 */
#include <gtest/gtest.h>

#include <string>

#include "content/ui/ActionHold.h"
#include "content/ui/TouchControls.h"
#include "content/ui/UiKit.h"
#include "platform/core/Entity.h"
#include "platform/core/Scene.h"
#include "platform/input/Input.h"
#include "platform/input/InputAction.h"
#include "platform/ui/EventTrigger.h"
#include "support/EngineFixture.h"

namespace {

using namespace platform;

// A round control in a panel, held by a finger and by a key's action, the panel hidden while
// held: each hold hears its pointer up exactly once.
class ReleaseOnHideTest : public testing_support::EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine().RegisterScene("hold", [this](Scene& scene) {
            Entity& canvas = content::ui::MakeCanvas(scene, "Canvas");
            panel = &canvas.CreateChild("Panel");
            control = content::ui::RoundControl(*panel, "Hold Button", Vector2(0.5f), Vector2(0),
                                                200, nullptr, "HOLD", Color(1, 1, 1, 1), 20);
            control->onPointerDown.AddListener(
                [this](const PointerEventData& e) { journal += "down" + Id(e) + ";"; });
            control->onPointerUp.AddListener(
                [this](const PointerEventData& e) { journal += "up" + Id(e) + ";"; });
            content::ui::AddActionHold(*control, "Test/Hold");
        });
        // The action has to exist before the load below, which runs the scene builder that refers
        // to it as "Test/Hold".
        Input::Actions()
            .AddMap("Test")
            .AddAction("Hold", InputActionType::Button)
            .AddBinding(InputBinding::Key(KeyCode::H));
        ASSERT_TRUE(engine().LoadSceneNow("hold"));
        Frames(1);
    }

    // The finger below uses pointer id 2 and so logs F; a hold by the key is told apart by its
    // negative id.
    static std::string Id(const PointerEventData& e) { return e.pointerId >= 0 ? "F" : "K"; }

    Entity* panel = nullptr;
    EventTrigger* control = nullptr;
    std::string journal;
};

TEST_F(ReleaseOnHideTest, AHiddenControlLetsGoOfEachHoldOnce) {
    struct Case {
        const char* name;
        bool finger, key;
        const char* expected;
    };
    // With both held, the finger goes down first because it is invoked before the frame that
    // handles the key.
    for (const Case& c :
         {Case{"finger", true, false, "downF;upF;"}, Case{"key", false, true, "downK;upK;"},
          Case{"both", true, true, "downF;downK;upF;upK;"}}) {
        SCOPED_TRACE(c.name);
        journal.clear();
        if (c.finger) {
            PointerEventData finger;
            finger.pointerId = 2;
            control->onPointerDown.Invoke(finger);
        }
        if (c.key) Input::InjectKey(KeyCode::H, true);
        Frames(1);
        // The finger is never lifted by the test, so its "upF;" can only come from this hiding.
        panel->SetActive(false);
        Frames(1);
        // The real key release comes after the hold has already ended; a second "upK;" here would
        // fail the comparison.
        if (c.key) Input::InjectKey(KeyCode::H, false);
        Frames(1);
        EXPECT_EQ(journal, c.expected);
        // The scene is loaded once for all cases, so the panel must be shown again before the next
        // press.
        panel->SetActive(true);
        Frames(1);
    }
}

}  // namespace
