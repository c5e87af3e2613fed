#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/ui/KeyShortcut.h"
#include "content/ui/UiKit.h"
#include "platform/core/Entity.h"
#include "platform/core/Scene.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "support/EngineFixture.h"

namespace {

using namespace platform;
using content::ui::ButtonLook;
using content::ui::MakeButton;
using content::ui::MakePopup;
using content::ui::PopupParts;

// Two popups stacked over a button of the screen below, each popup with a close button in
// the same place and all three on Escape, the way the in-map popups share their keys. The
// shortcuts sit on one entity made first, the topmost first, so the one that acts first in a
// frame is the one whose action uncovers the others.
class KeyShortcutTest : public testing_support::EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine().RegisterScene("keys", [this](Scene& scene) {
            Entity& keys = scene.CreateEntity("Keys");
            Entity& canvas = content::ui::MakeCanvas(scene, "Canvas");
            std::vector<Button*> buttons;
            Button* under = MakeButton(canvas, "Pause", Vector2(0.5f), Vector2(0),
                                       Vector2(200, 100), ButtonLook{})
                                .button;
            under->onClick.AddListener([this] { journal += "pause;"; });
            buttons.push_back(under);
            for (const char* name : {"lower", "upper"}) {
                PopupParts popup =
                    MakePopup(canvas, name, Vector2(600, 400), name, content::ui::palette::kBlue);
                Button* close = MakeButton(*popup.card, "Close", Vector2(0.5f), Vector2(0),
                                           Vector2(200, 100), ButtonLook{})
                                    .button;
                Entity* root = popup.root;
                const std::string label = name;
                close->onClick.AddListener([this, root, label] {
                    journal += label + ";";
                    root->SetActive(false);
                });
                buttons.push_back(close);
                (label == "lower" ? lower : upper) = root;
            }
            for (auto it = buttons.rbegin(); it != buttons.rend(); ++it) {
                auto& shortcut = keys.AddComponent<content::ui::KeyShortcut>();
                shortcut.key = KeyCode::Escape;
                shortcut.button = Ref<Button>(**it);
            }
        });
        ASSERT_TRUE(engine().LoadSceneNow("keys"));
        Frames(1);
    }

    void PressEscape() {
        Input::InjectKey(KeyCode::Escape, true);
        Frames(1);
        Input::InjectKey(KeyCode::Escape, false);
        Frames(1);
    }

    std::string journal;
    Entity* lower = nullptr;
    Entity* upper = nullptr;
};

TEST_F(KeyShortcutTest, EachPressReachesOnlyTheTopmostShownButton) {
    PressEscape();
    EXPECT_EQ(journal, "upper;");
    EXPECT_TRUE(lower->ActiveSelf());
    PressEscape();
    EXPECT_EQ(journal, "upper;lower;");
    PressEscape();
    EXPECT_EQ(journal, "upper;lower;pause;");
}

TEST_F(KeyShortcutTest, AHeldKeyActsOnceAndAHiddenPopupNeverAnswers) {
    upper->SetActive(false);
    Input::InjectKey(KeyCode::Escape, true);
    Frames(5);
    EXPECT_EQ(journal, "lower;");
    Input::InjectKey(KeyCode::Escape, false);
    Frames(1);
    EXPECT_FALSE(upper->ActiveSelf());
}

}  // namespace
