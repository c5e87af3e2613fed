#include <gtest/gtest.h>

#include <optional>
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
        RegisterKeysScene(engine());
        ASSERT_TRUE(engine().LoadSceneNow("keys"));
        Frames(1);
    }

    void RegisterKeysScene(Engine& engine) {
        engine.RegisterScene("keys", [this](Scene& scene) {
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
    }

    void PressEscape() { PressEscape(engine()); }
    static void PressEscape(Engine& engine) {
        Input::InjectKey(KeyCode::Escape, true);
        engine.Step(1.f / 60);
        Input::InjectKey(KeyCode::Escape, false);
        engine.Step(1.f / 60);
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

// A game made after another one ended, in the very same memory, counts its frames from the
// start again: a press the first one saw must not hold back the second one's press in the
// frame of the same number.
TEST_F(KeyShortcutTest, AGameMadeWhereTheLastOneEndedAnswersItsFirstPress) {
    engine_.reset();
    std::optional<Engine> game;
    const Engine* firstAddress = nullptr;
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        EngineOptions o;
        o.dataDir = (dir_ / "data").string();
        o.configDir = (dir_ / "config").string();
        o.stateDir = (dir_ / "state").string();
        game.emplace(o);
        if (round == 0) firstAddress = &*game;
        ASSERT_EQ(&*game, firstAddress);
        journal.clear();
        RegisterKeysScene(*game);
        ASSERT_TRUE(game->LoadSceneNow("keys"));
        game->Step(1.f / 60);
        PressEscape(*game);
        EXPECT_EQ(journal, "upper;");
        game.reset();
    }
}

}  // namespace
